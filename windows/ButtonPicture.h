#pragma once

#include <QImage>
#include <QPixmap>

namespace korvala {

// A picture as a button shows it: its pure white (255,255,255) pixels are left out so the
// button face shows through; every other colour, near-white included, is drawn. A null
// picture gives a null pixmap, which shows nothing.
QPixmap withoutPureWhite(const QImage &picture);

} // namespace korvala
