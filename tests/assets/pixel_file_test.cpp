// Pictures as they lie in memory: what the build writes from the committed PNGs and the
// program reads back from its resources.
#include "assets/PixelFile.h"

#include <gtest/gtest.h>

#include <QColorSpace>

#include <cstring>

namespace korvala {
namespace {

QImage sample(QImage::Format format)
{
    QImage image(5, 3, format);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 80 * y, 255 - 10 * x, x == 2 ? 0 : 255));
    return image;
}

TEST(PixelFile, OpaquePicturesAreKeptAsRgb32AndTheRestWithStraightAlpha)
{
    // The images read use the files' bytes: the files are kept while they are looked at.
    const QImage opaque = sample(QImage::Format_RGB32);
    const QByteArray opaqueFile = pixelFile(opaque);
    EXPECT_TRUE(pixelImage(opaqueFile, QImage::Format_RGB32) == opaque);

    // A fully transparent pixel keeps its colour: no premultiplying on the way.
    const QImage masked = sample(QImage::Format_ARGB32);
    const QByteArray maskedFile = pixelFile(masked);
    const QImage icon = pixelImage(maskedFile, QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.pixel(2, 1), qRgba(80, 80, 235, 0));
    EXPECT_TRUE(icon == masked);

    // A PNG as the reader hands it over: its colour space is dropped, the values kept.
    QImage withSpace = opaque;
    withSpace.setColorSpace(QColorSpace::SRgb);
    const QByteArray withSpaceFile = pixelFile(withSpace);
    EXPECT_TRUE(pixelImage(withSpaceFile, QImage::Format_RGB32) == opaque);
    EXPECT_TRUE(pixelFile(QImage()).isEmpty());
}

TEST(PixelFile, AlignedRowsAreUsedWhereTheyLieOthersAreCopied)
{
    const QImage opaque = sample(QImage::Format_RGB32);
    const QByteArray file = pixelFile(opaque);
    // QByteArray's own bytes are aligned; one byte further on they are not.
    const QImage inPlace = pixelImage(file, QImage::Format_RGB32);
    EXPECT_EQ(inPlace.constBits(), reinterpret_cast<const uchar *>(file.constData()) + 16);

    const QByteArray shifted = QByteArray(1, '\0') + file;
    const QImage copied = pixelImage(QByteArrayView(shifted).sliced(1), QImage::Format_RGB32);
    EXPECT_NE(copied.constBits(), reinterpret_cast<const uchar *>(shifted.constData()) + 17);
    EXPECT_TRUE(copied == opaque);
}

TEST(PixelFile, AnythingElseReadsAsNoPicture)
{
    const QByteArray good = pixelFile(sample(QImage::Format_RGB32));
    auto withWord = [&good](int index, quint32 value) {
        QByteArray file = good;
        std::memcpy(file.data() + 4 * index, &value, sizeof value);
        return file;
    };
    const struct {
        const char *what;
        QByteArray file;
        QImage::Format asked;
    } cases[] = {
        {"empty", QByteArray(), QImage::Format_RGB32},
        {"header cut short", good.left(12), QImage::Format_RGB32},
        {"rows cut short", good.chopped(4), QImage::Format_RGB32},
        {"bytes past the rows", good + QByteArray(4, '\0'), QImage::Format_RGB32},
        {"wrong tag", withWord(0, 0x474e5089), QImage::Format_RGB32},
        {"no width", withWord(1, 0), QImage::Format_RGB32},
        {"no height", withWord(2, 0), QImage::Format_RGB32},
        {"absurd size", withWord(1, 0x40000001), QImage::Format_RGB32},
        {"another format than asked", good, QImage::Format_ARGB32},
        {"a format that is not 4 bytes a pixel", withWord(3, QImage::Format_Indexed8), QImage::Format_Indexed8},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(pixelImage(c.file, c.asked).isNull()) << c.what;
    EXPECT_FALSE(pixelImage(good, QImage::Format_RGB32).isNull());
}

} // namespace
} // namespace korvala
