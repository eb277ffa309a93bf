#pragma once
// The four colour pads: one quarter-ring shape, turned and mirrored per pad, painted in
// three states (unlit Off, lit On, eliminated OUT).

#include "game/Board.h"

#include <QImage>
#include <QPointF>
#include <array>
#include <cstdint>

namespace korvala::drawing {

inline constexpr int PadSize = 123;

// What a pixel of a pad picture is part of.
enum class PadRegion : std::uint8_t { BeyondOuterArc, InsideInnerArc, Fill, DarkRim, LightRim };

inline constexpr bool isOutside(PadRegion r)
{
    return r == PadRegion::BeyondOuterArc || r == PadRegion::InsideInnerArc;
}

class PadShape {
public:
    // Shape of pad c (1 B, 2 J, 3 V, 4 R); any other code gives B's shape.
    static PadShape forColour(Colour c);

    PadRegion at(int x, int y) const { return cells_[static_cast<std::size_t>(y * PadSize + x)]; }
    int count(PadRegion r) const;

private:
    std::array<PadRegion, PadSize * PadSize> cells_{};
};

struct PadColours {
    QRgb offFill;
    QRgb onFill;
    QRgb darkRim;
    QRgb lightRim;
    QPointF highlightCentre;
};
PadColours padColours(Colour c);

// Level k the zero channels of the On fill are raised to, at distance d from the
// highlight's centre; 0 beyond the highlight.
int highlightLevel(Colour c, double d);

QImage drawPad(Colour c, PadPicture state);

// The same pad drawn at a device pixel ratio (see Sharp.h): the 1x picture's shape, rims and
// highlight, with smooth edges and transparency instead of white.
QImage drawPadAt(Colour c, PadPicture state, double ratio);

} // namespace korvala::drawing
