/*
 * Converts between a QImage and its stored form, a header followed by rows without padding.
 * pixelFile settles on one of two 32-bit formats and writes it; pixelImage checks each header
 * field and the exact length before it makes an image from the bytes.
 */
#include "assets/PixelFile.h"

#include <QColorSpace>

#include <cstring>

namespace korvala {
namespace {

// Copied to and from the file byte for byte, so the order and sizes of the fields are the file
// format.
struct Header {
    quint32 tag;
    quint32 width;
    quint32 height;
    quint32 format;
};
static_assert(sizeof(Header) == 16);

constexpr quint32 Tag = 0x5849504b; // "KPIX" read as a little-endian number
// At this limit the rows take 16384 * 4 * 16384 = 2^30 bytes, so the size worked out in pixelImage
// cannot overflow.
constexpr quint32 MaxSide = 16384;   // far beyond any picture of the game

} // namespace

QByteArray pixelFile(const QImage &picture)
{
    if (picture.isNull())
        return {};
    QImage image = picture;
    // Clears the tag without converting, so the pixel values stay as they were.
    image.setColorSpace(QColorSpace());
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const Header header{Tag, static_cast<quint32>(image.width()), static_cast<quint32>(image.height()),
                        static_cast<quint32>(image.format())};
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray file(reinterpret_cast<const char *>(&header), sizeof header);
    file.reserve(file.size() + rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        file.append(reinterpret_cast<const char *>(image.constScanLine(y)), rowBytes);
    return file;
}

QImage pixelImage(QByteArrayView file, QImage::Format format)
{
    Header header{};
    if (file.size() < qsizetype(sizeof header)
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32))
        return {};
    // Copied out because file may start at an address not aligned for a quint32.
    std::memcpy(&header, file.data(), sizeof header);
    if (header.tag != Tag || header.format != static_cast<quint32>(format) || header.width == 0
        || header.height == 0 || header.width > MaxSide || header.height > MaxSide)
        return {};
    const int width = static_cast<int>(header.width);
    const int height = static_cast<int>(header.height);
    const qsizetype rowBytes = qsizetype(width) * 4;
    // Neither missing nor trailing bytes pass: a 123 x 123 picture must be 16 + 492 * 123 = 60532
    // bytes.
    if (file.size() != qsizetype(sizeof header) + rowBytes * height)
        return {};

    const auto *rows = reinterpret_cast<const uchar *>(file.data()) + sizeof header;
    if (reinterpret_cast<quintptr>(rows) % 4 == 0)
        return QImage(rows, width, height, rowBytes, format);
    // The toolkit reads pixels a word at a time: rows that are not aligned are copied.
    QImage copy(width, height, format);
    for (int y = 0; y < height; ++y)
        std::memcpy(copy.scanLine(y), rows + y * rowBytes, static_cast<std::size_t>(rowBytes));
    return copy;
}

} // namespace korvala
