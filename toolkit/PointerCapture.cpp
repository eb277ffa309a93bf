#include "toolkit/PointerCapture.h"

#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

namespace korvala {

PointerCapture *PointerCapture::s_instance = nullptr;

PointerCapture::PointerCapture(QObject *parent)
    : QObject(parent)
{
}

void PointerCapture::install()
{
    auto *app = QCoreApplication::instance();
    if (s_instance || !app)
        return;
    s_instance = new PointerCapture(app);
    app->installEventFilter(s_instance);
    connect(s_instance, &QObject::destroyed, [] { s_instance = nullptr; });
}

QWidget *PointerCapture::holder(Qt::MouseButton button)
{
    if (!s_instance || !capturesButton(button))
        return nullptr;
    const Capture &c = s_instance->slot(button);
    return c.active ? c.control.data() : nullptr;
}

PointerCapture::Capture &PointerCapture::slot(Qt::MouseButton button)
{
    return button == Qt::MiddleButton ? middle_ : left_;
}

bool PointerCapture::handRelease(Qt::MouseButton button, QPointF globalPosition)
{
    Capture &c = slot(button);
    if (!c.active)
        return false;
    c.active = false;
    const QPointer<QWidget> control = c.control;
    c.control = nullptr;
    if (!control)
        return false; // the control is gone: let Qt route the release as usual
    const QPoint at = control->mapFromGlobal(globalPosition).toPoint();
    if (auto *picture = qobject_cast<PictureControl *>(control.data())) {
        picture->handleRelease(button, at);
    } else if (auto *toggle = qobject_cast<GroupedToggleButton *>(control.data())) {
        toggle->handleRelease(button, at);
    } else {
        // Any other widget that took a press we placed ourselves gets its release as Qt sends one.
        QMouseEvent release(QEvent::MouseButtonRelease, at, globalPosition, button,
                            QGuiApplication::mouseButtons() & ~button, QGuiApplication::keyboardModifiers());
        delivering_ = true;
        QCoreApplication::sendEvent(control, &release);
        delivering_ = false;
    }
    return true;
}

bool PointerCapture::pressWhereThePointerIs(QWindow *window, QMouseEvent *mouse)
{
    // While another button is held, Qt gives a press to the widget that took the first one,
    // wherever the pointer is. A press goes to the shown control under the pointer instead.
    QWidget *target = QApplication::widgetAt(mouse->globalPosition().toPoint());
    if (!target || target->window()->windowHandle() != window)
        return false;
    // Qt follows the press of a double-click with a double-click event; the press placed here
    // already counts, once, as it does for a widget that takes no double-clicks.
    if (mouse->type() == QEvent::MouseButtonDblClick)
        return true;
    QMouseEvent press(mouse->type(), target->mapFromGlobal(mouse->globalPosition()), mouse->scenePosition(),
                      mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                      mouse->pointingDevice());
    press.setTimestamp(mouse->timestamp());
    rerouting_ = true;
    QCoreApplication::sendEvent(target, &press);
    rerouting_ = false;
    return true;
}

bool PointerCapture::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick
        && type != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const Qt::MouseButton button = mouse->button();
    if (!capturesButton(button))
        return false;

    if (delivering_)
        return false; // a release we hand over ourselves

    if (watched->isWindowType()) {
        // The release as it enters a window, before Qt picks a widget for it: hand it to
        // the holder now, then let Qt finish its own bookkeeping for the release.
        if (type == QEvent::MouseButtonRelease && handRelease(button, mouse->globalPosition()))
            handed_ = {button, mouse->timestamp()};
        else
            handed_ = {};
        if (type != QEvent::MouseButtonRelease && (mouse->buttons() & ~button) != 0)
            return pressWhereThePointerIs(static_cast<QWindow *>(watched), mouse);
        return false;
    }

    if (type == QEvent::MouseButtonRelease) {
        if (handed_.button == button && handed_.timestamp == mouse->timestamp()) {
            mouse->accept();
            return true;
        }
        // A release sent straight to a widget, bypassing the window.
        if (handRelease(button, mouse->globalPosition())) {
            mouse->accept();
            return true;
        }
        return false;
    }

    // A press: capture for the control that is about to receive it.
    auto *control = qobject_cast<QWidget *>(watched);
    const bool ours = qobject_cast<PictureControl *>(watched) || qobject_cast<GroupedToggleButton *>(watched);
    if ((ours || rerouting_) && control && control->isVisible() && control->isEnabled()) {
        Capture &c = slot(button);
        c.control = control;
        c.active = true;
    }
    return false;
}

} // namespace korvala
