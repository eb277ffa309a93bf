#include "toolkit/PictureControl.h"

#include "toolkit/FocusFrame.h"
#include "toolkit/PointerCapture.h"
#include "toolkit/TransparentPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <utility>

namespace korvala {

PictureControl::PictureControl(QWidget *parent)
    : QWidget(parent)
{
    PointerCapture::install();
    FocusFrame::install();
}

void PictureControl::setPicture(const QImage &picture, DrawAtRatio drawAt)
{
    source_ = picture;
    drawAt_ = std::move(drawAt);
    sharp_ = QImage();
    sharpRatio_ = 0;
    drawn_.reset();
    drawable_ = QPixmap();
    update();
}

void PictureControl::setProportional(bool proportional)
{
    if (proportional_ == proportional)
        return;
    proportional_ = proportional;
    update();
}

std::optional<QRgb> PictureControl::pixel(int x, int y) const
{
    if (!source_.valid(x, y))
        return std::nullopt;
    return source_.pixel(x, y);
}

QSize PictureControl::sizeHint() const
{
    return source_.isNull() ? QWidget::sizeHint() : source_.size();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter);
    FocusFrame::paint(painter, this);
}

void PictureControl::paintPicture(QPainter &painter)
{
    if (source_.isNull())
        return;
    const QSize own = source_.size();
    const bool tooLarge = own.width() > width() || own.height() > height();
    const bool scaled = proportional_ && tooLarge;
    const qreal ratio = devicePixelRatioF();
    if (drawAt_ && !scaled && ratio != 1.0) {
        // Screens with more pixels than the picture get it drawn at their own resolution;
        // moved to another screen, it is drawn again for that one.
        if (sharpRatio_ != ratio) {
            sharp_ = drawAt_(ratio);
            sharpRatio_ = ratio;
        }
        painter.drawImage(QPointF(0, 0), sharp_);
        return;
    }
    if (!scaled && !source_.hasAlphaChannel()) {
        if (!drawn_)
            drawn_ = drawnRegion(source_);
        // Unscaled from the top-left corner; the widget's own clip cuts what overhangs. Each
        // run of drawn pixels is copied on its own: through the region as a clip, the
        // toolkit's painter blends a picture of a hundred rows or more on helper threads,
        // which costs more than the copying (and starts those threads at the first frame).
        for (const QRect &run : *drawn_)
            painter.drawImage(run.topLeft(), source_, run);
        return;
    }
    if (drawable_.isNull())
        drawable_ = drawablePixmap(source_);
    if (scaled) {
        const QSize fitted = own.scaled(size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), fitted), drawable_);
    } else {
        // Unscaled from the top-left corner; the widget's own clip cuts what overhangs.
        painter.drawPixmap(0, 0, drawable_);
    }
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        leftPressedInside_ = rect().contains(point);
    emit pressed(event->button(), point);
}

void PictureControl::pressByKey(QPoint point) { emit pressed(Qt::LeftButton, point); }

void PictureControl::releaseByKey(QPoint point) { emit released(Qt::LeftButton, point); }

void PictureControl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Space || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && isVisible() && isEnabled())
        emit clicked();
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    handleRelease(event->button(), event->position().toPoint());
}

void PictureControl::handleRelease(Qt::MouseButton button, QPoint point)
{
    const bool wasClick = button == Qt::LeftButton && leftPressedInside_ && isVisible() && isEnabled()
        && rect().contains(point);
    if (button == Qt::LeftButton)
        leftPressedInside_ = false;
    const QPointer<PictureControl> self(this);
    emit released(button, point);
    if (wasClick && self)
        emit clicked();
}

} // namespace korvala
