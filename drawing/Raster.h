#pragma once
// Small pixel helpers shared by the drawing code. Every shape is decided per pixel
// centre, so the result is exact and the same on every run.

#include <QColor>
#include <QImage>
#include <cmath>

namespace korvala::drawing {

inline constexpr QRgb White = 0xffffffffu;   // transparent colour of every bitmap
inline constexpr QRgb Black = 0xff000000u;

inline constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

// Length of vector (dx, dy); a plain root, far quicker than std::hypot, and exact enough
// for the small distances of these pictures.
inline double length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Distance of pixel centre (x, y) from point (cx, cy).
inline double dist(double x, double y, double cx, double cy) { return length(x - cx, y - cy); }

// An opaque 24-bit picture, all pure white.
inline QImage whiteImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB888);
    img.fill(QColor(255, 255, 255));
    return img;
}

// An icon canvas, fully transparent.
inline QImage clearIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

} // namespace korvala::drawing
