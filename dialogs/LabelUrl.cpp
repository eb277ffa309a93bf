#include "dialogs/LabelUrl.h"

#include "dialogs/OpenAddress.h"
#include "dialogs/SecondaryWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>

#include <exception>
#include <utility>

namespace korvala {

LabelUrl::LabelUrl(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // an address is shown as it is, never read as markup
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setUrl(QString());
    setText(QStringLiteral("Http://"));
}

void LabelUrl::setUrl(const QString &url)
{
    url_ = url;
    setText(url);
}

void LabelUrl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        leftPressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void LabelUrl::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The press grabbed the pointer, so the release arrives here wherever it happens;
    // only a release back inside the label makes a click.
    const bool wasPressed = std::exchange(leftPressed_, false);
    if (wasPressed && rect().contains(event->position().toPoint()))
        click();
}

void LabelUrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: its first click has opened the address already,
    // so this press makes no click of its own.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

void LabelUrl::click()
{
    // An error in the callback cancels the opening. Qt cannot carry an exception through its
    // event loop, so it is reported here in the standard error box instead.
    try {
        if (onClick_)
            onClick_(this);
    } catch (const std::exception &error) {
        QMessageBox::critical(this, QString::fromLatin1(kProgramTitle),
                              QString::fromUtf8(error.what()));
        return;
    } catch (...) {
        QMessageBox::critical(this, QString::fromLatin1(kProgramTitle),
                              QApplication::translate("Info", "Unknown error."));
        return;
    }
    openAddress(url_);
}

} // namespace korvala
