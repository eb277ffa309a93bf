#include "drawing/Icons.h"

#include "drawing/Raster.h"
#include "drawing/Shapes.h"
#include "drawing/Sharp.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace korvala::drawing {
namespace {

constexpr QRgb Red = rgb(255, 0, 0);
constexpr QRgb Green = rgb(0, 255, 0);
constexpr QRgb Blue = rgb(0, 0, 255);
constexpr QRgb Yellow = rgb(255, 255, 0);
constexpr QRgb Cyan = rgb(0, 255, 255);
constexpr QRgb Silver = rgb(192, 192, 192);

bool inDisc(int x, int y, double radius) { return dist(x, y, 15.5, 15.5) < radius; }

constexpr QPointF Middle(15.5, 15.5);

// A box of pixel columns x0 to x1 and rows y0 to y1, as a smooth shape.
double sdPixels(QPointF p, double x0, double y0, double x1, double y1)
{
    return sdRoundBox(p, {(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0 + 1) / 2, (y1 - y0 + 1) / 2}, 0);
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

} // namespace korvala::drawing

namespace korvala::drawing {

QImage drawStartGlyphsAt(double ratio)
{
    const int side = sharpSide(GlyphSize, ratio);
    QImage strip(side * GlyphCount, side, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    const QRgb colours[GlyphCount] = {Silver, Silver, Red, Red};
    QPainter painter(&strip);
    for (int i = 0; i < GlyphCount; ++i) {
        QImage glyph = drawSharp(QSize(GlyphSize, GlyphSize), ratio, [&](QPointF p, int, int) {
            return covered(colours[i], coverage(sdPixels(p, 1, 1, GlyphSize - 2, GlyphSize - 2), ratio));
        });
        glyph.setDevicePixelRatio(1);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(i * side, 0, glyph);
    }
    painter.end();
    strip.setDevicePixelRatio(ratio);
    return strip;
}

QImage drawProgramIconAt(double ratio)
{
    return drawSharp(QSize(IconSize, IconSize), ratio, [ratio](QPointF p, int, int) {
        const double r = dist(p.x(), p.y(), Middle.x(), Middle.y());
        const double a = coverage(r - 14, ratio);
        if (a <= 0)
            return QRgb(0);
        QRgb px = p.y() < Middle.y() ? (p.x() < Middle.x() ? Red : Blue) : (p.x() < Middle.x() ? Green : Yellow);
        px = mix(px, Black, coverage(13 - r, ratio)); // the outline
        const double cross = std::min(std::abs(p.x() - Middle.x()), std::abs(p.y() - Middle.y())) - 1;
        px = mix(px, Black, coverage(cross, ratio));
        px = mix(px, Black, coverage(sdPixels(p, 13, 13, 18, 18), ratio));
        px = mix(px, White, coverage(sdPixels(p, 14, 14, 17, 17), ratio));
        return covered(px, a);
    });
}

QImage drawSmoothProgramIcon(int size)
{
    QImage icon = drawProgramIconAt(size / double(IconSize)).convertToFormat(QImage::Format_ARGB32);
    icon.setDevicePixelRatio(1);
    return icon;
}

QImage drawInfoIconAt(double ratio)
{
    return drawSharp(QSize(IconSize, IconSize), ratio, [ratio](QPointF p, int, int) {
        const double a = coverage(sdCircle(p, Middle, 16), ratio);
        if (a <= 0)
            return QRgb(0);
        const double dot = dist(p.x(), p.y(), 15.5, 4);
        QRgb px = mix(Green, Blue, coverage(dot - 3.6, ratio));
        px = mix(px, Black, coverage(dot - 1.2, ratio));
        const double letter = std::min({sdPixels(p, 12, 9, 19, 26), sdPixels(p, 9, 9, 22, 9), sdPixels(p, 9, 24, 22, 26)});
        return covered(mix(px, Blue, coverage(letter, ratio)), a);
    });
}

QImage drawHelpIconAt(double ratio)
{
    return drawSharp(QSize(IconSize, IconSize), ratio, [ratio](QPointF p, int, int) {
        const double a = coverage(sdCircle(p, Middle, 15), ratio);
        if (a <= 0)
            return QRgb(0);
        // Yellow, ringed in black as wide as the pixels that touch it at 1x.
        const double mark = sdQuestionMark(p, QPointF(15.5, 3.6), 1.0);
        const QRgb px = mix(mix(Cyan, Black, coverage(mark - 1.2, ratio)), Yellow, coverage(mark, ratio));
        return covered(px, a);
    });
}

} // namespace korvala::drawing
