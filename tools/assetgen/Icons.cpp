#include "tools/assetgen/Icons.h"

#include "tools/assetgen/Raster.h"
#include "tools/assetgen/Shapes.h"

namespace korvala::assetgen {
namespace {

constexpr QRgb Red = rgb(255, 0, 0);
constexpr QRgb Green = rgb(0, 255, 0);
constexpr QRgb Blue = rgb(0, 0, 255);
constexpr QRgb Yellow = rgb(255, 255, 0);
constexpr QRgb Cyan = rgb(0, 255, 255);
constexpr QRgb Silver = rgb(192, 192, 192);

bool inDisc(int x, int y, double radius) { return dist(x, y, 15.5, 15.5) < radius; }

// A pixel of the disc with a side neighbour outside it.
bool onDiscEdge(int x, int y, double radius)
{
    return inDisc(x, y, radius) && (!inDisc(x - 1, y, radius) || !inDisc(x + 1, y, radius) ||
                                    !inDisc(x, y - 1, radius) || !inDisc(x, y + 1, radius));
}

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

QImage drawProgramIcon()
{
    // The board in miniature: four coloured quarters split by a black cross.
    constexpr double Radius = 14; // pixels 2 to 29
    QImage img = clearIcon(IconSize);
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            if (!inDisc(x, y, Radius))
                continue;
            QRgb px;
            if (onDiscEdge(x, y, Radius) || x == 15 || x == 16 || y == 15 || y == 16)
                px = Black;
            else if (y < 15)
                px = x < 15 ? Red : Blue;
            else
                px = x < 15 ? Green : Yellow;
            if (x >= 13 && x <= 18 && y >= 13 && y <= 18) {
                const bool inner = x >= 14 && x <= 17 && y >= 14 && y <= 17;
                px = inner ? White : Black;
            }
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
