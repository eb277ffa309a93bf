#include "drawing/BoardBody.h"

#include "drawing/Raster.h"
#include "drawing/Shapes.h"
#include "drawing/Sharp.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvala::drawing {
namespace {

constexpr double DiscX = 149.5;
constexpr double DiscY = 150.5;
constexpr double DiscRadius = 148.85; // pixel centres within it span columns 1 to 298

constexpr int HandleLeft = 68;
constexpr int HandleRight = 229;
constexpr int HandleBottom = 425;
// The handle's bottom corners are rounded: rows 422 to 425 lose this many pixels per side.
constexpr std::array<int, 4> CornerTrim = {1, 1, 2, 4};

constexpr double FilletRadius = 16;

constexpr double HoleX = 149;
constexpr double HoleY = 152;
constexpr double HoleRadius = 25;

bool inDisc(double x, double y) { return dist(x, y, DiscX, DiscY) < DiscRadius; }

bool inHandle(int x, int y)
{
    if (y < static_cast<int>(DiscY) || y > HandleBottom)
        return false;
    const int trim = y >= HandleBottom - 3 ? CornerTrim[static_cast<std::size_t>(y - (HandleBottom - 3))] : 0;
    return x >= HandleLeft + trim && x <= HandleRight - trim;
}

// The fillet's circle for one side of the handle (the line x = edge); outward as below.
QPointF filletCentre(double edge, int outward)
{
    const double fx = edge + outward * FilletRadius;
    const double dx = fx - DiscX;
    return {fx, DiscY + std::sqrt((DiscRadius + FilletRadius) * (DiscRadius + FilletRadius) - dx * dx)};
}

// The concave fillet where one side of the handle (the line x = edge) meets the disc: the
// points between the disc, that line and a circle of radius 16 touching both. outward is
// -1 for the left side of the handle, +1 for the right.
bool inFillet(double x, double y, double edge, int outward)
{
    const QPointF centre = filletCentre(edge, outward);
    const double fx = centre.x();
    const double fy = centre.y();
    if (y > fy || x < std::min(fx, edge) || x > std::max(fx, edge))
        return false;
    // Only on the handle's side of the line from the fillet circle's centre to the disc
    // centre; beyond it the white surround goes on.
    auto side = [&](double px, double py) { return (DiscX - fx) * (py - fy) - (DiscY - fy) * (px - fx); };
    if (side(x, y) * side(edge, fy) < 0)
        return false;
    return dist(x, y, fx, fy) >= FilletRadius;
}

// The handle's bottom corners lose 1, 1, 2 and 4 pixels: about a quarter circle this big.
constexpr double HandleCornerRadius = 4.5;

// Distance to the fillet's part of the body, inside the region inFillet() looks at; far
// away elsewhere.
double filletDistance(QPointF p, double edge, QPointF c)
{
    const double x = p.x(), y = p.y();
    if (y > c.y() || x < std::min(c.x(), edge) || x > std::max(c.x(), edge))
        return 1e9;
    auto side = [&](double px, double py) { return (DiscX - c.x()) * (py - c.y()) - (DiscY - c.y()) * (px - c.x()); };
    if (side(x, y) * side(edge, c.y()) < 0)
        return 1e9;
    return FilletRadius - dist(x, y, c.x(), c.y());
}

} // namespace

double boardBodyDistance(QPointF p)
{
    const double left = HandleLeft - 0.5;
    const double right = HandleRight + 0.5;
    const double top = static_cast<int>(DiscY) - 0.5;
    const double bottom = HandleBottom + 0.5;
    const double handle = sdRoundBox(p, {(left + right) / 2, (top + bottom) / 2},
                                     {(right - left) / 2, (bottom - top) / 2}, HandleCornerRadius);
    static const QPointF leftFillet = filletCentre(left, -1);
    static const QPointF rightFillet = filletCentre(right, +1);
    const double body = std::min({sdCircle(p, {DiscX, DiscY}, DiscRadius), handle, filletDistance(p, left, leftFillet),
                                  filletDistance(p, right, rightFillet)});
    return std::max(body, -sdCircle(p, {HoleX, HoleY}, HoleRadius));
}

QImage drawBoardAt(double ratio)
{
    return drawSharp(
        QSize(BoardWidth, BoardHeight), ratio,
        [ratio](QPointF p, int, int) { return covered(Black, coverage(boardBodyDistance(p), ratio)); },
        [](QPointF p) { return std::abs(boardBodyDistance(p)); });
}

bool boardBodyAt(int x, int y)
{
    if (dist(x, y, HoleX, HoleY) <= HoleRadius)
        return false;
    return inDisc(x, y) || inHandle(x, y) || inFillet(x, y, HandleLeft - 0.5, -1) ||
           inFillet(x, y, HandleRight + 0.5, +1);
}

QImage drawBoard()
{
    QImage img = whiteImage(BoardWidth, BoardHeight);
    for (int y = 0; y < BoardHeight; ++y)
        for (int x = 0; x < BoardWidth; ++x)
            if (boardBodyAt(x, y))
                img.setPixel(x, y, Black);
    return img;
}

} // namespace korvala::drawing
