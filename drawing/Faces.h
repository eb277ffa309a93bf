#pragma once
// The face in the middle of the board, in its three moods.

#include "game/Board.h"

#include <QImage>

namespace korvala::drawing {

inline constexpr int FaceSize = 34;

// True when pixel (x, y) lies on the face's disc (not white).
bool faceDiscAt(int x, int y);

QImage drawFace(Face mood);

// The face drawn at a device pixel ratio (see Sharp.h): the same disc, outline, eyes and
// mouth as smooth shapes, the dark colours still mixed pixel by pixel, transparent around.
QImage drawFaceAt(Face mood, double ratio);

} // namespace korvala::drawing
