#include "board/TransparentPicture.h"

namespace korvala {

QImage drawableImage(const QImage &picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    constexpr QRgb pureWhite = qRgb(255, 255, 255);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == pureWhite)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

QPixmap drawablePixmap(const QImage &picture)
{
    return QPixmap::fromImage(drawableImage(picture));
}

} // namespace korvala
