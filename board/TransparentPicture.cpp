/*
 * Makes the pure white of pictures without an alpha channel see-through, either as a converted
 * image or as the region of the other pixels. Both ways compare whole 32-bit pixels, alpha byte
 * included, so they convert to a 32-bit format first.
 */
#include "board/TransparentPicture.h"

#include <vector>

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

QRegion drawnRegion(const QImage &picture)
{
    // A picture with alpha also gives an empty region, so empty does not mean that nothing is
    // drawn.
    if (picture.isNull() || picture.hasAlphaChannel())
        return {};
    const QImage rgb = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    constexpr QRgb pureWhite = qRgb(255, 255, 255);
    // One rectangle per run of drawn pixels, row by row: already in the order setRects()
    // takes, so the region is made in one pass.
    std::vector<QRect> runs;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width();) {
            if (line[x] == pureWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < rgb.width() && line[x] != pureWhite)
                ++x;
            // x already stands past the run: with pixels 1 to 3 drawn, start is 1, x is 4 and the
            // width 3.
            runs.emplace_back(start, y, x - start, 1);
        }
    }
    QRegion region;
    region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

QPixmap drawablePixmap(const QImage &picture)
{
    return QPixmap::fromImage(drawableImage(picture));
}

} // namespace korvala
