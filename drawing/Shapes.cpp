/*
 * Each function turns a point into a signed distance by plain arithmetic, with no shared state, so
 * calls can come in any order. The question mark is composed from circles and capsules by taking
 * the smallest distance, which is the union of the parts.
 */
#include "drawing/Shapes.h"

#include "drawing/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvala::drawing {

double sdCircle(QPointF p, QPointF centre, double radius)
{
    return length(p.x() - centre.x(), p.y() - centre.y()) - radius;
}

double sdEllipse(QPointF p, QPointF centre, double rx, double ry)
{
    const double dx = p.x() - centre.x();
    const double dy = p.y() - centre.y();
    // Zero on the outline; dividing by the gradient's length g turns it into pixels. With rx 4, a
    // point 5 right of the centre gives 0.5625 / 0.625 = 0.9. Both radii must be non-zero.
    const double f = dx * dx / (rx * rx) + dy * dy / (ry * ry) - 1;
    const double gx = 2 * dx / (rx * rx);
    const double gy = 2 * dy / (ry * ry);
    const double g = length(gx, gy);
    // First-order distance from the implicit form; at the very centre, the short radius.
    return g > 1e-9 ? f / g : -std::min(rx, ry);
}

double sdCapsule(QPointF p, QPointF a, QPointF b, double radius)
{
    const QPointF ab = b - a;
    const QPointF ap = p - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point on the segment, which rounds the ends; when a equals b, t
    // is 0 and the result is a circle.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = ap - ab * t;
    return length(d.x(), d.y()) - radius;
}

double sdRoundBox(QPointF p, QPointF centre, QPointF halfSize, double radius)
{
    // Measured from the box shrunk by radius, which the last line adds back.
    const double qx = std::abs(p.x() - centre.x()) - halfSize.x() + radius;
    const double qy = std::abs(p.y() - centre.y()) - halfSize.y() + radius;
    const double outside = length(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double sdQuestionMark(QPointF p, QPointF topCentre, double scale)
{
    // Work in glyph units.
    const QPointF q = (p - topCentre) / scale;
    constexpr double HookY = 7;
    constexpr double HookRadius = 5.1;
    constexpr double Half = 2; // half the stroke width
    constexpr double HookEnd = 50 * std::numbers::pi / 180; // below the right-hand side
    const QPointF hookCentre(0, HookY);
    const QPointF leftEnd(-HookRadius, HookY);
    const QPointF rightEnd(HookRadius * std::cos(HookEnd), HookY + HookRadius * std::sin(HookEnd));

    // The hook runs over the top from the left end round to the right end.
    const QPointF r = q - hookCentre;
    const double angle = std::atan2(r.y(), r.x()); // y down: positive below the centre
    double hook;
    // Past 50 degrees below the right side the ring is open, so the nearer round end counts
    // instead.
    if (r.y() <= 0 || (angle >= 0 && angle <= HookEnd))
        hook = std::abs(length(r.x(), r.y()) - HookRadius) - Half;
    else
        hook = std::min(sdCircle(q, leftEnd, Half), sdCircle(q, rightEnd, Half));

    // The neck starts at the hook's right end with the same half-width, so the strokes join
    // without a gap.
    const QPointF neckEnd(0, 14);
    const double neck = sdCapsule(q, rightEnd, neckEnd, Half);
    const double stem = sdCapsule(q, neckEnd, QPointF(0, 15.5), Half);
    // The dot's top is at 19.2 and the stem ends at 17.5, leaving 1.7 units between them.
    const double dot = sdCircle(q, QPointF(0, 21.4), 2.2);
    // Scaling back restores pixels; scale must be positive.
    return std::min({hook, neck, stem, dot}) * scale;
}

} // namespace korvala::drawing
