#pragma once
// How a stored picture becomes something to draw: pictures without an alpha channel leave
// out exactly their pure white pixels, so what lies below shows through; pictures with an
// alpha channel (icons) are drawn through that channel.

#include <QImage>
#include <QPixmap>

namespace korvala {

// The picture as drawn: pure white (255,255,255) made fully transparent unless the picture
// carries its own alpha channel. Any other colour, near-white included, stays as it is.
QImage drawableImage(const QImage &picture);
QPixmap drawablePixmap(const QImage &picture);

} // namespace korvala
