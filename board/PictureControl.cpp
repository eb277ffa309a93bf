#include "board/PictureControl.h"

#include "board/PointerCapture.h"
#include "board/TransparentPicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace korvala {

PictureControl::PictureControl(QWidget *parent)
    : QWidget(parent)
{
    PointerCapture::install();
}

void PictureControl::setPicture(const QImage &picture)
{
    m_source = picture;
    m_drawn.reset();
    m_drawable = QPixmap();
    update();
}

void PictureControl::setProportional(bool proportional)
{
    if (m_proportional == proportional)
        return;
    m_proportional = proportional;
    update();
}

std::optional<QRgb> PictureControl::pixel(int x, int y) const
{
    if (!m_source.valid(x, y))
        return std::nullopt;
    return m_source.pixel(x, y);
}

QSize PictureControl::sizeHint() const
{
    return m_source.isNull() ? QWidget::sizeHint() : m_source.size();
}

void PictureControl::paintEvent(QPaintEvent *)
{
    if (m_source.isNull())
        return;
    QPainter painter(this);
    const QSize own = m_source.size();
    const bool tooLarge = own.width() > width() || own.height() > height();
    const bool scaled = m_proportional && tooLarge;
    if (!scaled && !m_source.hasAlphaChannel()) {
        if (!m_drawn)
            m_drawn = drawnRegion(m_source);
        // Unscaled from the top-left corner; the widget's own clip cuts what overhangs. Each
        // run of drawn pixels is copied on its own: through the region as a clip, the
        // toolkit's painter blends a picture of a hundred rows or more on helper threads,
        // which costs more than the copying (and starts those threads at the first frame).
        for (const QRect &run : *m_drawn)
            painter.drawImage(run.topLeft(), m_source, run);
        return;
    }
    if (m_drawable.isNull())
        m_drawable = drawablePixmap(m_source);
    if (scaled) {
        const QSize fitted = own.scaled(size(), Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(QPoint(0, 0), fitted), m_drawable);
    } else {
        // Unscaled from the top-left corner; the widget's own clip cuts what overhangs.
        painter.drawPixmap(0, 0, m_drawable);
    }
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        m_leftPressedInside = rect().contains(point);
    emit pressed(event->button(), point);
}

void PictureControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    handleRelease(event->button(), event->position().toPoint());
}

void PictureControl::handleRelease(Qt::MouseButton button, QPoint point)
{
    const bool wasClick = button == Qt::LeftButton && m_leftPressedInside && isVisible() && isEnabled()
        && rect().contains(point);
    if (button == Qt::LeftButton)
        m_leftPressedInside = false;
    const QPointer<PictureControl> self(this);
    emit released(button, point);
    if (wasClick && self)
        emit clicked();
}

} // namespace korvala
