#pragma once
// The face in the middle of the board, in its three moods.

#include "game/Board.h"

#include <QImage>

namespace korvala::assetgen {

inline constexpr int FaceSize = 34;

// True when pixel (x, y) lies on the face's disc (not white).
bool faceDiscAt(int x, int y);

QImage drawFace(Face mood);

} // namespace korvala::assetgen
