#include "dialogs/ButtonPicture.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace korvala {

QPixmap withoutPureWhite(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(picture.convertToFormat(QImage::Format_ARGB32));
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    return pixmap;
}

PictureButton::PictureButton(QWidget *parent)
    : QToolButton(parent)
{
}

void PictureButton::setPicture(const QImage &picture)
{
    picture_ = picture;
    drawn_ = picture.devicePixelRatio() == 1.0 ? withoutPureWhite(picture) : QPixmap::fromImage(picture);
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    // The toolkit draws the button itself, empty; the picture goes on top as it is. (Given
    // as the button's icon, it would be shrunk and smoothed to fit inside the frame.)
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    if (drawn_.isNull())
        return;
    const QSize size = drawn_.deviceIndependentSize().toSize();
    QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        at += QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                     style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawPixmap(at, drawn_);
}

void PictureButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click: the first click has done what the button does.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QToolButton::mouseDoubleClickEvent(event);
}

} // namespace korvala
