#pragma once
// Signed distances of the few shapes the freer drawings are built from: negative inside,
// positive outside, in pixels.

#include <QPointF>

namespace korvala::drawing {

double sdCircle(QPointF p, QPointF centre, double radius);
// Approximate for ellipses that are not too flat; exact on the axes.
double sdEllipse(QPointF p, QPointF centre, double rx, double ry);
// A stroke of half-width radius from a to b, with round ends.
double sdCapsule(QPointF p, QPointF a, QPointF b, double radius);
// An axis-aligned box with corners rounded by radius.
double sdRoundBox(QPointF p, QPointF centre, QPointF halfSize, double radius);

// A question mark whose glyph is about 23 by 14 units at scale 1, top centre at origin,
// y downwards: a hook, a neck, a short stem and a dot.
double sdQuestionMark(QPointF p, QPointF topCentre, double scale);

} // namespace korvala::drawing
