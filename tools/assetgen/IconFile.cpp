/*
 * Builds an icon file in memory, encoding every image to PNG before writing anything, because the
 * directory entries precede the data yet hold its lengths and offsets.
 */
#include "tools/assetgen/IconFile.h"

#include "tools/assetgen/AssetSet.h"

#include <QtEndian>

namespace korvala::assetgen {
namespace {

constexpr int HeaderSize = 6;
// Four single bytes, two 16-bit and two 32-bit fields, 4 + 4 + 8; must match what the entry loop
// appends.
constexpr int EntrySize = 16;

void append16(QByteArray &out, int v)
{
    char b[2];
    qToLittleEndian(static_cast<quint16>(v), b);
    out.append(b, 2);
}

void append32(QByteArray &out, qsizetype v)
{
    char b[4];
    qToLittleEndian(static_cast<quint32>(v), b);
    out.append(b, 4);
}

} // namespace

QByteArray encodeIconFile(const std::vector<QImage> &images)
{
    std::vector<QByteArray> pngs;
    for (const QImage &img : images) {
        if (img.width() != img.height() || img.width() < 1 || img.width() > 256)
            return {};
        pngs.push_back(encodePng(img));
        if (pngs.back().isEmpty())
            return {};
    }
    QByteArray out;
    append16(out, 0); // reserved
    append16(out, 1); // an icon, not a cursor
    append16(out, static_cast<int>(images.size()));
    // Image data begins right after the directory: with two images, at 6 + 16 * 2 = 38.
    qsizetype offset = HeaderSize + EntrySize * static_cast<qsizetype>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int side = images[i].width();
        out.append(static_cast<char>(side == 256 ? 0 : side)); // 0 stands for 256
        out.append(static_cast<char>(side == 256 ? 0 : side));
        out.append('\0'); // no palette
        out.append('\0'); // reserved
        append16(out, 1);  // colour planes
        append16(out, 32); // bits per pixel
        append32(out, pngs[i].size());
        append32(out, offset);
        // If the first of two PNGs takes 500 bytes, the second starts at 538, so the loop below
        // must append them in this order, without padding.
        offset += pngs[i].size();
    }
    for (const QByteArray &png : pngs)
        out.append(png);
    return out;
}

} // namespace korvala::assetgen
