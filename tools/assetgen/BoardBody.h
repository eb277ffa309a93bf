#pragma once
// The black board body: a disc on a short handle, with a hole for the face.

#include <QImage>

namespace korvala::assetgen {

inline constexpr int BoardWidth = 300;
inline constexpr int BoardHeight = 450;

// True when pixel (x, y) belongs to the body (black); false for the white surround and
// the hole.
bool boardBodyAt(int x, int y);

QImage drawBoard();

} // namespace korvala::assetgen
