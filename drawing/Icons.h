#pragma once
// The START lamp's glyph strip and the three 32 x 32 icons; the program icon also at the
// sizes desktops and Windows ask for.

#include <QImage>
#include <array>

namespace korvala::drawing {

inline constexpr int GlyphSize = 17;
inline constexpr int GlyphCount = 4;
inline constexpr int IconSize = 32;
// The program icon's sizes for desktop themes and the Windows icon file, smallest first.
inline constexpr std::array<int, 5> ProgramIconSizes = {32, 48, 64, 128, 256};

// Four 17 x 17 images side by side: up, disabled, held down, down.
QImage drawStartGlyphs();

// Icons are ARGB, each pixel fully opaque or fully transparent (the mask).
// The program icon at size x size pixels; 32 is the window's own icon.
QImage drawProgramIcon(int size = IconSize);
QImage drawInfoIcon();
QImage drawHelpIcon();

// The same pictures drawn at a device pixel ratio (see Sharp.h), smooth, with real
// transparency: the glyph strip's four images each drawn in its own square of
// sharpSide(17, ratio) device pixels, side by side.
QImage drawStartGlyphsAt(double ratio);
QImage drawProgramIconAt(double ratio);
QImage drawInfoIconAt(double ratio);
QImage drawHelpIconAt(double ratio);

// The program icon as the desktop and the window manager show it, size x size pixels: the
// 32 px geometry drawn smooth at that size.
QImage drawSmoothProgramIcon(int size);

} // namespace korvala::drawing
