/*
 * Turns an image into a pixmap with exact white masked out.
 */
#include "windows/ButtonPicture.h"

#include <QBitmap>

namespace korvala {

QPixmap withoutPureWhite(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(picture.convertToFormat(QImage::Format_ARGB32));
    // MaskInColor makes the matching pixels transparent; MaskOutColor would keep only those.
    pixmap.setMask(pixmap.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    return pixmap;
}

} // namespace korvala
