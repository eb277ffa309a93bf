#include "tools/assetgen/Icons.h"

#include "tools/assetgen/Raster.h"
#include "tools/assetgen/Shapes.h"

#include <algorithm>
#include <cmath>

namespace korvala::assetgen {
namespace {

constexpr QRgb Red = rgb(255, 0, 0);
constexpr QRgb Green = rgb(0, 255, 0);
constexpr QRgb Blue = rgb(0, 0, 255);
constexpr QRgb Yellow = rgb(255, 255, 0);
constexpr QRgb Cyan = rgb(0, 255, 255);
constexpr QRgb Silver = rgb(192, 192, 192);

bool inDisc(int x, int y, double radius) { return dist(x, y, 15.5, 15.5) < radius; }

} // namespace

QImage drawStartGlyphs()
{
    QImage img = whiteImage(GlyphSize * GlyphCount, GlyphSize);
    const QRgb colours[GlyphCount] = {Silver, Silver, Red, Red};
    for (int i = 0; i < GlyphCount; ++i)
        for (int y = 1; y < GlyphSize - 1; ++y)
            for (int x = 1; x < GlyphSize - 1; ++x)
                img.setPixel(i * GlyphSize + x, y, colours[i]);
    return img;
}

QImage drawProgramIcon(int size)
{
    // The board in miniature: four coloured quarters split by a black cross. Every size is
    // the 32 px geometry scaled and decided per pixel centre, so each one is as crisp as the
    // original and the 32 px icon is the original itself.
    const double scale = size / double(IconSize);
    const double centre = size / 2.0 - 0.5;     // between the two middle pixels
    const double radius = 14 * scale;           // pixels 2 to 29 at 32 px
    // Whole pixels, so that lines stay sharp: the outline, the cross's half-width and the
    // centre square's frame are one pixel at 32 px; the white square is 4 pixels across.
    const int line = std::max(1, static_cast<int>(std::lround(scale)));
    const int whiteHalf = static_cast<int>(std::lround(2 * scale));
    const int frameHalf = whiteHalf + line;

    auto inside = [&](int x, int y) { return dist(x, y, centre, centre) < radius; };
    // A disc pixel with a pixel outside the disc within `line` of it (at 32 px: a side
    // neighbour), which gives the same outline width all round the circle.
    auto onOutline = [&](int x, int y) {
        if (dist(x, y, centre, centre) < radius - line - 1)
            return false;
        for (int dy = -line; dy <= line; ++dy)
            for (int dx = -line; dx <= line; ++dx)
                if (dx * dx + dy * dy <= line * line && !inside(x + dx, y + dy))
                    return true;
        return false;
    };
    auto within = [centre](int v, int half) { return std::abs(v - centre) < half; };

    QImage img = clearIcon(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y))
                continue;
            QRgb px;
            if (within(x, frameHalf) && within(y, frameHalf))
                px = within(x, whiteHalf) && within(y, whiteHalf) ? White : Black;
            else if (onOutline(x, y) || within(x, line) || within(y, line))
                px = Black;
            else if (y < centre)
                px = x < centre ? Red : Blue;
            else
                px = x < centre ? Green : Yellow;
            img.setPixel(x, y, px);
        }
    }
    return img;
}

QImage drawInfoIcon()
{
    QImage img = clearIcon(IconSize);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            if (!inDisc(x, y, 16))
                continue;
            QRgb px = Green;
            const double dot = dist(x, y, 15.5, 4);
            if (dot < 1.2)
                px = Black;
            else if (dot < 3.6)
                px = Blue;
            const bool serif = y == 9 || (y >= 24 && y <= 26);
            if (y >= 9 && y <= 26 && x >= (serif ? 9 : 12) && x <= (serif ? 22 : 19))
                px = Blue;
            img.setPixel(x, y, px);
        }
    }
    return img;
}

QImage drawHelpIcon()
{
    auto yellowAt = [](int x, int y) { return sdQuestionMark(QPointF(x, y), QPointF(15.5, 3.6), 1.0) <= 0; };
    QImage img = clearIcon(IconSize);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            if (!inDisc(x, y, 15))
                continue;
            // The question mark is yellow, ringed by every pixel that touches it.
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || yellowAt(x + dx, y + dy);
            img.setPixel(x, y, yellowAt(x, y) ? Yellow : touches ? Black : Cyan);
        }
    }
    return img;
}

} // namespace korvala::assetgen
