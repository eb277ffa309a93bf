/*
 * Remembers for each window, in a dynamic property, whether a key has been used there, and draws
 * the focus frame accordingly. An application-wide event filter sets the property and repaints the
 * focused control, whose paint event then finds shown() true.
 */
#include "toolkit/FocusFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace korvala {

namespace {

constexpr char kKeyboardUsed[] = "korvalaKeyboardUsed";

class FirstKeyWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the events of all the application's objects, and only a widget can lead
        // to the window to mark.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Alt: case Qt::Key_Meta:
        case Qt::Key_AltGr: case Qt::Key_Super_L: case Qt::Key_Super_R:
            return false;
        default:
            break;
        }
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (!window->property(kKeyboardUsed).toBool()) {
            window->setProperty(kKeyboardUsed, true);
            if (QWidget *focus = window->focusWidget())
                focus->update();
        }
        // The key is only watched, never taken, so it still does its work.
        return false;
    }
};

FirstKeyWatch *g_watch = nullptr;

} // namespace

void FocusFrame::install()
{
    auto *app = QCoreApplication::instance();
    if (g_watch || !app)
        return;
    g_watch = new FirstKeyWatch(app);
    app->installEventFilter(g_watch);
    // The application owns the watch. Clearing the pointer lets install() work again with a later
    // application object.
    QObject::connect(g_watch, &QObject::destroyed, [] { g_watch = nullptr; });
}

bool FocusFrame::shown(const QWidget *control)
{
    return control->hasFocus() && control->window()->property(kKeyboardUsed).toBool();
}

void FocusFrame::paint(QPainter &painter, const QWidget *control)
{
    if (!shown(control))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    // The half pixels put a one-pixel line exactly on a pixel row: in a control 20 wide the sides
    // run at 2.5 and 17.5 and fill columns 2 and 17.
    const QRectF frame = QRectF(control->rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    painter.setPen(QPen(Qt::white, 1.0));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 1.0, Qt::DotLine));
    painter.drawRect(frame);
    painter.restore();
}

} // namespace korvala
