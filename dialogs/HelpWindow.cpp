#include "dialogs/HelpWindow.h"

#include "dialogs/HelpText.h"
#include "dialogs/SecondaryWindow.h"
#include "assets/Pictures.h"

#include <QKeyEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace korvala {

namespace {

// A read-only QTextEdit lets Tab move the focus on; the help text keeps it, as an editor would,
// and being read-only does nothing with it.
class HelpTextBox : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                key->accept();
                return true;
            }
        }
        return QTextEdit::event(event);
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Formhelp"));
    setUpSecondaryWindow(this, QSize(439, 601), QPoint(550, 107), QStringLiteral(":/assets/icon-help.png"),
                         [](qreal r) { return Pictures::instance().iconHelpAt(r); });

    richEditAide_ = new HelpTextBox(this);
    richEditAide_->setObjectName(QStringLiteral("RichEditAide"));
    richEditAide_->setGeometry(16, 8, 401, 577);
    richEditAide_->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11, true));
    QPalette pal = richEditAide_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QColor(0, 0, 128));
    richEditAide_->setPalette(pal);
    richEditAide_->setLineWrapMode(QTextEdit::WidgetWidth);
    richEditAide_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEditAide_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    richEditAide_->setTabChangesFocus(false);
    richEditAide_->setFocusPolicy(Qt::StrongFocus);
    // Each stored line becomes one paragraph; plain text keeps every blank as it is.
    richEditAide_->setPlainText(helpLines().join(QLatin1Char('\n')));
    // A language written right to left runs every paragraph so, aligned to the right, even one
    // that begins with the program's name in Latin letters.
    if (dialogsDirection() == Qt::RightToLeft) {
        setLayoutDirection(Qt::RightToLeft);
        QTextCursor all(richEditAide_->document());
        all.select(QTextCursor::Document);
        QTextBlockFormat rightToLeft;
        rightToLeft.setLayoutDirection(Qt::RightToLeft);
        all.mergeBlockFormat(rightToLeft);
    }
    richEditAide_->setReadOnly(true);
    richEditAide_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void HelpWindow::open()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace korvala
