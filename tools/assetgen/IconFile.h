#pragma once
// The Windows icon file (.ico) that the program's executable carries as its icon.

#include <QByteArray>
#include <QImage>
#include <vector>

namespace korvala::assetgen {

// An icon file holding the given images, in that order, each stored as a PNG (which Windows
// reads in icon files since Vista). Every image must be square, 1 to 256 pixels; an empty
// array is returned otherwise.
QByteArray encodeIconFile(const std::vector<QImage> &images);

} // namespace korvala::assetgen
