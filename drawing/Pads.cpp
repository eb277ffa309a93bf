#include "drawing/Pads.h"

#include "drawing/Raster.h"
#include "drawing/Sharp.h"

#include <algorithm>
#include <cmath>

namespace korvala::drawing {
namespace {

constexpr int Last = PadSize - 1;

// B's ring centre and radii. The white test uses a centre nudged by 0.01 px: B is
// symmetric about its diagonal, so a symmetric rule can only give an even count inside
// the inner arc and an odd one beyond the outer arc; the nudge breaks the tie by one
// pixel each way and gives the pad its exact outline.
constexpr double RingX = -11.8;
constexpr double RingY = 133.8;
constexpr double WhiteRingX = -11.79;
constexpr double OuterRadius = 135.25;
constexpr double InnerRadius = 30.61;
constexpr double DarkInnerRadius = 32.8;
// The rims as bands, in 1x pixels: the dark rim covers the first two columns and the last
// two rows of B, the light rim the outer arc's last pixel and the top row and last column
// where the arc meets the picture's edges.
constexpr double DarkEdgeX = 1.5;
constexpr double DarkEdgeY = Last - 1.5;
constexpr double LightRimWidth = 1;
constexpr double LightEdgeY = 0.5;
constexpr double LightEdgeX = Last - 0.5;
constexpr double HighlightRadius = 42;

bool beyondOuterArc(int x, int y)
{
    // Just outside the top and right edges counts as beyond the arc, so the light rim
    // reaches the outer ends of the straight edges.
    if (y < 0 || x > Last)
        return true;
    if (x < 0 || y > Last)
        return false;
    return dist(x, y, WhiteRingX, RingY) > OuterRadius;
}

} // namespace

int PadShape::count(PadRegion r) const
{
    return static_cast<int>(std::count(cells_.begin(), cells_.end(), r));
}

PadShape PadShape::forColour(Colour c)
{
    // Pad B, inner corner bottom-left; the others are derived from it.
    std::array<PadRegion, PadSize * PadSize> b{};
    for (int y = 0; y < PadSize; ++y) {
        for (int x = 0; x < PadSize; ++x) {
            const double d = dist(x, y, WhiteRingX, RingY);
            PadRegion r;
            if (d > OuterRadius) {
                r = PadRegion::BeyondOuterArc;
            } else if (d < InnerRadius) {
                r = PadRegion::InsideInnerArc;
            } else {
                bool light = false;
                for (int dy = -1; dy <= 1 && !light; ++dy)
                    for (int dx = -1; dx <= 1 && !light; ++dx)
                        light = (dx != 0 || dy != 0) && beyondOuterArc(x + dx, y + dy);
                if (light)
                    r = PadRegion::LightRim;
                else if (x <= 1 || y >= Last - 1 || dist(x, y, RingX, RingY) < DarkInnerRadius)
                    r = PadRegion::DarkRim;
                else
                    r = PadRegion::Fill;
            }
            b[static_cast<std::size_t>(y * PadSize + x)] = r;
        }
    }

    const bool flipX = c == 3 || c == 4; // V: half turn; R: left-right mirror
    const bool flipY = c == 3 || c == 2; // V: half turn; J: top-bottom mirror
    PadShape shape;
    for (int y = 0; y < PadSize; ++y) {
        for (int x = 0; x < PadSize; ++x) {
            const int bx = flipX ? Last - x : x;
            const int by = flipY ? Last - y : y;
            shape.cells_[static_cast<std::size_t>(y * PadSize + x)] =
                b[static_cast<std::size_t>(by * PadSize + bx)];
        }
    }
    // In R and J the bottom-left pixel is the outer end of a straight edge. It must be
    // white anyway: the picture's transparent colour is read from that pixel.
    if (c == 2 || c == 4)
        shape.cells_[static_cast<std::size_t>(Last * PadSize)] = PadRegion::BeyondOuterArc;
    return shape;
}

PadColours padColours(Colour c)
{
    switch (c) {
    case 2:
        return {rgb(180, 180, 0), rgb(255, 255, 0), rgb(125, 125, 0), rgb(255, 255, 125), {52, 47}};
    case 3:
        return {rgb(0, 180, 0), rgb(0, 255, 0), rgb(0, 128, 0), rgb(125, 255, 125), {72, 50}};
    case 4:
        return {rgb(180, 0, 0), rgb(255, 0, 0), rgb(125, 0, 0), rgb(255, 125, 125), {71, 75}};
    default:
        return {rgb(0, 0, 180), rgb(0, 0, 255), rgb(0, 0, 128), rgb(125, 125, 255), {47.5, 72}};
    }
}

int highlightLevel(Colour c, double d)
{
    static constexpr std::array<double, 10> Ds = {0, 10, 20, 25, 30, 35, 38, 40, 41, 42};
    // B falls off a little faster than V and R, J a little slower.
    static constexpr std::array<double, 10> KB = {125, 122, 108, 95, 79, 60, 47, 34, 17, 3};
    static constexpr std::array<double, 10> KJ = {125, 124, 122, 118, 108, 91, 76, 60, 33, 8};
    static constexpr std::array<double, 10> KVR = {125, 124, 118, 110, 97, 78, 63, 48, 26, 6};
    const auto &ks = c == 1 ? KB : c == 2 ? KJ : KVR;

    if (d < 0 || d > Ds.back())
        return 0;
    for (std::size_t i = 1; i < Ds.size(); ++i) {
        if (d <= Ds[i]) {
            const double t = (d - Ds[i - 1]) / (Ds[i] - Ds[i - 1]);
            return static_cast<int>(std::lround(ks[i - 1] + t * (ks[i] - ks[i - 1])));
        }
    }
    return 0;
}

QImage drawPad(Colour c, PadPicture state)
{
    const PadShape shape = PadShape::forColour(c);
    const PadColours colours = padColours(c);
    QImage img = whiteImage(PadSize, PadSize);
    for (int y = 0; y < PadSize; ++y) {
        for (int x = 0; x < PadSize; ++x) {
            const PadRegion r = shape.at(x, y);
            if (isOutside(r))
                continue;
            QRgb px = Black;
            if (state != PadPicture::Out) {
                switch (r) {
                case PadRegion::DarkRim:
                    px = colours.darkRim;
                    break;
                case PadRegion::LightRim:
                    px = colours.lightRim;
                    break;
                default:
                    px = state == PadPicture::Off ? colours.offFill : colours.onFill;
                    if (state == PadPicture::On) {
                        const int k = highlightLevel(
                            c, dist(x, y, colours.highlightCentre.x(), colours.highlightCentre.y()));
                        // Only the channels that are dark in the full colour light up.
                        px = rgb(qRed(px) == 0 ? k : qRed(px), qGreen(px) == 0 ? k : qGreen(px),
                                 qBlue(px) == 0 ? k : qBlue(px));
                    }
                    break;
                }
            }
            img.setPixel(x, y, px);
        }
    }
    return img;
}

namespace {

struct SharpPad {
    Colour colour;
    PadPicture state;
    PadColours colours;
    bool flipX, flipY;
    double ratio;

    // The point in B's picture, of which every other pad is a turn or a mirror.
    QPointF inB(QPointF p) const { return {flipX ? Last - p.x() : p.x(), flipY ? Last - p.y() : p.y()}; }

    QRgb shade(QPointF p) const
    {
        const QPointF b = inB(p);
        const double d = dist(b.x(), b.y(), WhiteRingX, RingY);
        const double square = std::max({-0.5 - b.x(), b.x() - (Last + 0.5), -0.5 - b.y(), b.y() - (Last + 0.5)});
        const double a = coverage(std::max({d - OuterRadius, InnerRadius - d, square}), ratio);
        if (a <= 0)
            return 0;
        if (state == PadPicture::Out)
            return covered(Black, a);
        QRgb px = state == PadPicture::Off ? colours.offFill : colours.onFill;
        if (state == PadPicture::On) {
            const int k = highlightLevel(colour, dist(p.x(), p.y(), colours.highlightCentre.x(),
                                                      colours.highlightCentre.y()));
            px = rgb(qRed(px) == 0 ? k : qRed(px), qGreen(px) == 0 ? k : qGreen(px), qBlue(px) == 0 ? k : qBlue(px));
        }
        const double dark = std::min({b.x() - DarkEdgeX, DarkEdgeY - b.y(), dist(b.x(), b.y(), RingX, RingY) - DarkInnerRadius});
        px = mix(px, colours.darkRim, coverage(dark, ratio));
        const double light = std::min({OuterRadius - LightRimWidth - d, b.y() - LightEdgeY, LightEdgeX - b.x()});
        return covered(mix(px, colours.lightRim, coverage(light, ratio)), a);
    }

    // Distance from p to the nearest edge of any band, or to the highlight, whose colours
    // change from pixel to pixel.
    double flatWithin(QPointF p) const
    {
        const QPointF b = inB(p);
        const double d = dist(b.x(), b.y(), WhiteRingX, RingY);
        double near = std::min({std::abs(d - OuterRadius), std::abs(d - InnerRadius),
                                std::abs(b.x() + 0.5), std::abs(b.x() - (Last + 0.5)),
                                std::abs(b.y() + 0.5), std::abs(b.y() - (Last + 0.5))});
        if (state == PadPicture::Out)
            return near;
        near = std::min({near, std::abs(d - (OuterRadius - LightRimWidth)),
                         std::abs(dist(b.x(), b.y(), RingX, RingY) - DarkInnerRadius), std::abs(b.x() - DarkEdgeX),
                         std::abs(b.y() - DarkEdgeY), std::abs(b.y() - LightEdgeY), std::abs(b.x() - LightEdgeX)});
        if (state == PadPicture::On)
            near = std::min(near, std::max(0.0, dist(p.x(), p.y(), colours.highlightCentre.x(),
                                                     colours.highlightCentre.y()) - HighlightRadius));
        return near;
    }
};

} // namespace

QImage drawPadAt(Colour c, PadPicture state, double ratio)
{
    if (!isPadColour(c))
        c = 1;
    const SharpPad pad{c, state, padColours(c), c == 3 || c == 4, c == 3 || c == 2, ratio};
    return drawSharp(QSize(PadSize, PadSize), ratio, [&pad](QPointF p, int, int) { return pad.shade(p); },
                     [&pad](QPointF p) { return pad.flatWithin(p); });
}

} // namespace korvala::drawing
