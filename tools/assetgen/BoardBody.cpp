#include "tools/assetgen/BoardBody.h"

#include "tools/assetgen/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvala::assetgen {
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

// The concave fillet where one side of the handle (the line x = edge) meets the disc: the
// points between the disc, that line and a circle of radius 16 touching both. outward is
// -1 for the left side of the handle, +1 for the right.
bool inFillet(double x, double y, double edge, int outward)
{
    const double fx = edge + outward * FilletRadius;
    const double dx = fx - DiscX;
    const double fy = DiscY + std::sqrt((DiscRadius + FilletRadius) * (DiscRadius + FilletRadius) - dx * dx);
    if (y > fy || x < std::min(fx, edge) || x > std::max(fx, edge))
        return false;
    // Only on the handle's side of the line from the fillet circle's centre to the disc
    // centre; beyond it the white surround goes on.
    auto side = [&](double px, double py) { return (DiscX - fx) * (py - fy) - (DiscY - fy) * (px - fx); };
    if (side(x, y) * side(edge, fy) < 0)
        return false;
    return dist(x, y, fx, fy) >= FilletRadius;
}

} // namespace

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

} // namespace korvala::assetgen
