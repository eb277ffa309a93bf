#pragma once
// How a stored picture becomes something to draw: pictures without an alpha channel leave
// out exactly their pure white pixels, so what lies below shows through; pictures with an
// alpha channel (icons) are drawn through that channel.

#include <QImage>
#include <QPixmap>
#include <QRegion>

#include <functional>

namespace korvala {

// Draws a picture anew for a device pixel ratio other than 1, from what the picture shows
// rather than by enlarging its pixels: premultiplied alpha, with that device pixel ratio
// set. A control given none shows its 1x picture at every ratio.
using DrawAtRatio = std::function<QImage(qreal ratio)>;

// The picture as drawn: pure white (255,255,255) made fully transparent unless the picture
// carries its own alpha channel. Any other colour, near-white included, stays as it is.
QImage drawableImage(const QImage &picture);
QPixmap drawablePixmap(const QImage &picture);

// The pixels of a picture without an alpha channel that are drawn: all but the pure white
// ones. Copying the picture's pixels in each rectangle of this region, opaque (or drawing
// it through the region as a clip), gives what drawableImage() gives, without a converted
// copy of the picture. Empty for a picture with an alpha channel.
QRegion drawnRegion(const QImage &picture);

} // namespace korvala
