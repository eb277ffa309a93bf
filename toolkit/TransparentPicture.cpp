#include "toolkit/TransparentPicture.h"

#include <vector>

namespace korvala {
namespace {

constexpr QRgb PureWhite = qRgb(255, 255, 255);

} // namespace

QImage drawableImage(const QImage &picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == PureWhite)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

QRegion drawnRegion(const QImage &picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32); // shared, not copied, when already so
    // One rectangle per run of drawn pixels, row by row: already in the order setRects()
    // takes, so the region is made in one pass.
    std::vector<QRect> runs;
    const int width = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < width;) {
            if (line[x] == PureWhite) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && line[x] != PureWhite)
                ++x;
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
