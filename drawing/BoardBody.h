#pragma once
// The black board body: a disc on a short handle, with a hole for the face.

#include <QImage>
#include <QPointF>

namespace korvala::drawing {

inline constexpr int BoardWidth = 300;
inline constexpr int BoardHeight = 450;

// True when pixel (x, y) belongs to the body (black); false for the white surround and
// the hole.
bool boardBodyAt(int x, int y);

QImage drawBoard();

// Signed distance (1x pixels, negative inside) from point p to the body's outline: the
// same disc, handle, fillets and hole as boardBodyAt(), as smooth shapes.
double boardBodyDistance(QPointF p);

// The body drawn at a device pixel ratio (see Sharp.h), transparent around it.
QImage drawBoardAt(double ratio);

} // namespace korvala::drawing
