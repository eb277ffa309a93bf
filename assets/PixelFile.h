#pragma once
// A picture stored as its pixels lie in memory: a 16-byte header (a tag, the width, the
// height and the QImage format, native byte order), then the rows, 4 bytes a pixel. The
// build makes one from each committed PNG (tools/pixels_main.cpp), and the program shows
// them where they lie in its resources, with nothing to decode at start-up.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

namespace korvala {

// The picture in the format it is kept in: Format_ARGB32 (straight alpha) where it has an
// alpha channel, else Format_RGB32; no colour space. A null image gives an empty result.
QByteArray pixelFile(const QImage &picture);

// The picture in file, which must be in the given format (Format_RGB32 or Format_ARGB32):
// read-only over file's own bytes where the rows are 4-byte aligned, so those bytes must
// outlive the image (the program's resources do), else a copy. Null when file is not
// such a picture.
QImage pixelImage(QByteArrayView file, QImage::Format format);

} // namespace korvala
