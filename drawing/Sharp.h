#pragma once
// Drawing a picture at a device pixel ratio other than 1, from the same geometry as its 1x
// picture: each device pixel is shaded at its own centre, given in the 1x picture's
// coordinates (pixel centres on whole numbers), and every edge is smoothed by how far that
// centre lies from it. Such pictures carry real transparency (premultiplied alpha) instead
// of pure white, so their smooth edges blend with whatever lies below.

#include <QImage>
#include <QPointF>
#include <QSize>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace korvala::drawing {

// Device pixels across a side of `logical` 1x pixels at `ratio`.
inline int sharpSide(int logical, double ratio)
{
    return static_cast<int>(std::ceil(logical * ratio - 1e-6));
}

// The share of a device pixel inside a shape whose signed distance (1x pixels, negative
// inside) at the pixel's centre is sd.
inline double coverage(double sd, double ratio) { return std::clamp(0.5 - sd * ratio, 0.0, 1.0); }

// Straight colour `over` laid on `under` with share t.
inline QRgb mix(QRgb under, QRgb over, double t)
{
    if (t <= 0)
        return under;
    if (t >= 1)
        return over;
    auto channel = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return qRgb(channel(qRed(under), qRed(over)), channel(qGreen(under), qGreen(over)),
                channel(qBlue(under), qBlue(over)));
}

// A device pixel of straight colour c covering share a of it, premultiplied.
inline QRgb covered(QRgb c, double a)
{
    const int alpha = static_cast<int>(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    return qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), alpha));
}

// A picture of `logical` 1x pixels drawn at `ratio`: shade(p, i, j) gives the premultiplied
// device pixel (i, j) centred at p. flatWithin(p) is a distance (1x pixels) around p
// within which shade gives one colour, 0 when it cannot say: squares of device pixels far
// from every edge are filled from their centre alone, which leaves the result unchanged
// and spares most of the work on large, plain pictures.
template <typename Shade, typename Flat>
QImage drawSharp(QSize logical, double ratio, Shade shade, Flat flatWithin)
{
    QImage img(sharpSide(logical.width(), ratio), sharpSide(logical.height(), ratio),
               QImage::Format_ARGB32_Premultiplied);
    constexpr int Tile = 8;
    // Half a tile's diagonal plus a pixel and a half, in 1x pixels.
    const double reach = (Tile * std::sqrt(0.5) + 1.5) / ratio;
    auto point = [ratio](double i, double j) { return QPointF(i / ratio - 0.5, j / ratio - 0.5); };
    uchar *const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    const int width = img.width();
    const int height = img.height();
    auto drawRows = [&](int from, int to) {
        for (int ty = from; ty < to; ty += Tile) {
            const int h = std::min(Tile, height - ty);
            for (int tx = 0; tx < width; tx += Tile) {
                const int w = std::min(Tile, width - tx);
                const QPointF centre = point(tx + Tile / 2.0, ty + Tile / 2.0);
                const bool flat = flatWithin(centre) > reach;
                const QRgb one = flat ? shade(centre, tx + Tile / 2, ty + Tile / 2) : 0;
                for (int j = ty; j < ty + h; ++j) {
                    auto *line = reinterpret_cast<QRgb *>(bits + j * stride) + tx;
                    if (flat)
                        std::fill_n(line, w, one);
                    else
                        for (int i = 0; i < w; ++i)
                            line[i] = shade(point(tx + i + 0.5, j + 0.5), tx + i, j);
                }
            }
        }
    };
    // A large picture is drawn in bands on a few threads at once: the board at a high ratio
    // takes several milliseconds on one.
    const int bands = width * height >= 30'000 ? static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u)) : 1;
    const int bandRows = (height / Tile + bands) / bands * Tile;
    std::vector<std::thread> helpers;
    for (int b = 1; b < bands && b * bandRows < height; ++b)
        helpers.emplace_back(drawRows, b * bandRows, std::min(height, (b + 1) * bandRows));
    drawRows(0, std::min(height, bandRows));
    for (std::thread &t : helpers)
        t.join();
    img.setDevicePixelRatio(ratio);
    return img;
}

template <typename Shade>
QImage drawSharp(QSize logical, double ratio, Shade shade)
{
    return drawSharp(logical, ratio, shade, [](QPointF) { return 0.0; });
}

} // namespace korvala::drawing
