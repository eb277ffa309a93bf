#pragma once
// The START lamp's glyph strip and the three 32 x 32 icons.

#include <QImage>

namespace korvala::assetgen {

inline constexpr int GlyphSize = 17;
inline constexpr int GlyphCount = 4;
inline constexpr int IconSize = 32;

// Four 17 x 17 images side by side: up, disabled, held down, down.
QImage drawStartGlyphs();

// Icons are ARGB, each pixel fully opaque or fully transparent (the mask).
QImage drawProgramIcon();
QImage drawInfoIcon();
QImage drawHelpIcon();

} // namespace korvala::assetgen
