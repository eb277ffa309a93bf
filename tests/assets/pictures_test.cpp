// The pictures and clips as the running program sees them, from its resources, with every
// stored colour read back exactly (the pad hit test compares with pure white).
#include "assets/Pictures.h"
#include "drawing/BoardBody.h"
#include "drawing/Faces.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"

#include <gtest/gtest.h>

#include <QColorSpace>
#include <QResource>

#include <vector>

namespace korvala {
namespace {

// The alpha byte counts too: QImage::pixel() reports opaque pixels with alpha ff, so comparing
// with this value matches opaque white only.
constexpr QRgb White = 0xffffffffu;

// The tests share this one instance, so a drawing kept for one test is still there for the next in
// the same process.
const Pictures &pics() { return Pictures::instance(); }

TEST(Pictures, EveryAssetIsInTheResources)
{
    EXPECT_TRUE(pics().missing().isEmpty()) << pics().missing().join(QLatin1String(", ")).toStdString();
}

TEST(Pictures, FormatsAndSizes)
{
    for (Colour c = 1; c <= 4; ++c)
        for (const QImage *img : {&pics().padOff(c), &pics().padOn(c), &pics().padOut(c)}) {
            EXPECT_EQ(img->size(), QSize(123, 123));
            // Image equality also compares formats, so the later comparisons depend on the pads
            // being plain opaque 32-bit pixels.
            EXPECT_EQ(img->format(), QImage::Format_RGB32);
        }
    EXPECT_EQ(pics().board().size(), QSize(300, 450));
    EXPECT_EQ(pics().face(Face::Sad).size(), QSize(34, 34));
    // Four 17-pixel squares side by side, 4 x 17 = 68. The colour probe at x = 59 therefore falls
    // in the fourth square, which starts at 51, 8 pixels in.
    EXPECT_EQ(pics().startGlyphs().size(), QSize(68, 17));
    EXPECT_EQ(pics().donation().size(), QSize(101, 100));
    EXPECT_EQ(pics().donation().format(), QImage::Format_RGB32);
    for (const QImage *icon : {&pics().iconProgram(), &pics().iconInfo(), &pics().iconHelp()}) {
        EXPECT_EQ(icon->size(), QSize(32, 32));
        // The icons need an alpha channel, unlike the pads: the mask probe below expects a pixel
        // with alpha 0, which RGB32 cannot hold.
        EXPECT_EQ(icon->format(), QImage::Format_ARGB32);
    }
}

// The image is borrowed, not owned: the pointer is taken from a reference that the shared instance
// hands out.
struct Probe {
    const char *what;
    const QImage *image;
    QPoint at;
    QRgb colour;
};

TEST(Pictures, ColoursReadBackExactly)
{
    // Points are x then y from the top left. A pad spans 0 to 122 both ways, so {0, 122} is its
    // bottom left corner and {122, 0} its top right.
    const Probe probes[] = {
        {"B off fill", &pics().padOff(1), {60, 60}, qRgb(0, 0, 180)},
        {"B off light rim", &pics().padOff(1), {0, 0}, qRgb(125, 125, 255)},
        {"B off dark rim", &pics().padOff(1), {0, 60}, qRgb(0, 0, 128)},
        {"B off cut-off corner", &pics().padOff(1), {0, 122}, White},
        {"B off beyond the arc", &pics().padOff(1), {122, 0}, White},
        {"B on glow centre", &pics().padOn(1), {47, 72}, qRgb(125, 125, 255)},
        {"J off fill", &pics().padOff(2), {60, 60}, qRgb(180, 180, 0)},
        {"J off corner", &pics().padOff(2), {0, 122}, White},
        {"J on rim", &pics().padOn(2), {1, 60}, qRgb(125, 125, 0)},
        {"V off dark rim", &pics().padOff(3), {122, 60}, qRgb(0, 128, 0)},
        {"V out", &pics().padOut(3), {60, 60}, qRgb(0, 0, 0)},
        {"R off light rim", &pics().padOff(4), {122, 0}, qRgb(255, 125, 125)},
        {"R off corner", &pics().padOff(4), {0, 122}, White},
        {"board body", &pics().board(), {149, 10}, qRgb(0, 0, 0)},
        {"board hole", &pics().board(), {149, 152}, White},
        {"neutral face", &pics().face(Face::Neutral), {16, 6}, qRgb(221, 221, 219)},
        {"happy face", &pics().face(Face::Happy), {16, 6}, qRgb(255, 255, 0)},
        {"sad face", &pics().face(Face::Sad), {16, 6}, qRgb(255, 72, 72)},
        {"START up", &pics().startGlyphs(), {8, 8}, qRgb(192, 192, 192)},
        {"START down", &pics().startGlyphs(), {59, 8}, qRgb(255, 0, 0)},
        {"donation corner", &pics().donation(), {0, 99}, White},
        {"program icon red", &pics().iconProgram(), {8, 8}, qRgb(255, 0, 0)},
        {"program icon white", &pics().iconProgram(), {15, 15}, White},
        {"program icon mask", &pics().iconProgram(), {0, 31}, qRgba(0, 0, 0, 0)},
        {"help icon", &pics().iconHelp(), {4, 16}, qRgb(0, 255, 255)},
    };
    for (const Probe &p : probes)
        EXPECT_EQ(p.image->pixel(p.at), p.colour) << p.what;
}

TEST(Pictures, PureWhiteSurvivesLoadingExactly)
{
    // The pads' white sets carry the hit test: a single pixel lost or gained shows here.
    for (Colour c = 1; c <= 4; ++c) {
        int white = 0;
        const QImage &img = pics().padOff(c);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                white += img.pixel(x, y) == White ? 1 : 0;
        // Out of 123 x 123 = 15129 pixels. The condition groups as (c == 1 || c == 3), giving 3879
        // for pads 1 and 3 and 3880 for 2 and 4. The count says nothing of where the pixels lie;
        // the comparison with the PNG files does.
        EXPECT_EQ(white, c == 1 || c == 3 ? 3879 : 3880) << "pad " << c;
    }
}

TEST(Pictures, LoadedOnceAndSharedAfterwards)
{
    EXPECT_EQ(&Pictures::instance(), &Pictures::instance());
    EXPECT_EQ(&pics().padOff(2), &pics().padOff(2));
    // constBits() and constData() never detach, so equal pointers prove shared storage; bits()
    // could make a copy and spoil the check.
    EXPECT_EQ(pics().padOff(2).constBits(), Pictures::instance().padOff(2).constBits());
    EXPECT_EQ(pics().clip(3).constData(), Pictures::instance().clip(3).constData());
    EXPECT_EQ(pics().clipSamples(3).constData(), Pictures::instance().clipSamples(3).constData());
}

// The name is a file's base name, used for both :/assets/<name>.png and :/pixels/<name>.pixels.
struct Named {
    const char *name;
    const QImage *image;
};

// Gives 9 single pictures and 4 x 3 pads, 21 in all. The two tests that walk this list check
// nothing else, so a new picture must be added here to be covered.
std::vector<Named> everyPicture()
{
    std::vector<Named> all = {
        {"board", &pics().board()},
        {"face-neutral", &pics().face(Face::Neutral)},
        {"face-happy", &pics().face(Face::Happy)},
        {"face-sad", &pics().face(Face::Sad)},
        {"start-glyphs", &pics().startGlyphs()},
        {"donation", &pics().donation()},
        {"icon-program", &pics().iconProgram()},
        {"icon-info", &pics().iconInfo()},
        {"icon-help", &pics().iconHelp()},
    };
    // Rows follow colour codes 1 to 4, columns the numeric values of Off, On and Out, which must
    // stay 0, 1 and 2. Colour 3 with On reads PadNames[2][1], "pad-V-on".
    static const char *const PadNames[4][3] = {{"pad-B-off", "pad-B-on", "pad-B-out"},
                                               {"pad-J-off", "pad-J-on", "pad-J-out"},
                                               {"pad-V-off", "pad-V-on", "pad-V-out"},
                                               {"pad-R-off", "pad-R-on", "pad-R-out"}};
    for (Colour c = 1; c <= 4; ++c)
        for (PadPicture state : {PadPicture::Off, PadPicture::On, PadPicture::Out})
            all.push_back({PadNames[c - 1][static_cast<int>(state)], &pics().pad(c, state)});
    return all;
}

TEST(Pictures, EachPictureIsItsCommittedFilePixelForPixel)
{
    for (const Named &p : everyPicture()) {
        QImage committed(QStringLiteral(":/assets/%1.png").arg(QLatin1String(p.name)));
        ASSERT_FALSE(committed.isNull()) << p.name;
        // Only the colour space label is dropped; setColorSpace() leaves the pixel values as they
        // are, where a conversion would recompute them.
        committed.setColorSpace(QColorSpace());
        // The PNG reader picks its own format, and images of different formats compare unequal, so
        // the file is brought to the picture's format first.
        EXPECT_TRUE(*p.image == committed.convertToFormat(p.image->format())) << p.name;
    }
}

TEST(Pictures, PicturesAreShownFromTheProgramsOwnCopyWithoutDecoding)
{
    // Nothing copied at start-up: every image reads the resource's bytes in place.
    for (const Named &p : everyPicture()) {
        const QResource stored(QStringLiteral(":/pixels/%1.pixels").arg(QLatin1String(p.name)));
        ASSERT_TRUE(stored.isValid()) << p.name;
        // The 16 bytes skipped are the header of four 32-bit words. Equal addresses also require
        // the resource to be stored uncompressed, since data() would otherwise point at compressed
        // bytes.
        EXPECT_EQ(p.image->constBits(), stored.data() + 16) << p.name;
    }
}

TEST(Pictures, ClipsAreWholeWavFilesWithTheirSamples)
{
    for (Colour c = 1; c <= 4; ++c) {
        const QByteArray &wav = pics().clip(c);
        ASSERT_EQ(wav.size(), 8377) << c;
        EXPECT_TRUE(wav.startsWith("RIFF"));
        // The samples start after the 44-byte WAV header, which leaves 8377 - 44 = 8333 bytes.
        EXPECT_EQ(pics().clipSamples(c), wav.mid(44));
        // 128 is the silent midpoint of unsigned 8-bit sound. Without the cast, a signed char
        // would read as -128 and the comparison would fail.
        EXPECT_EQ(static_cast<unsigned char>(pics().clipSamples(c).at(0)), 128);
    }
    EXPECT_NE(pics().clip(1), pics().clip(4));
}

TEST(Pictures, AtOtherRatiosTheGeneratorsDrawingsAreGivenAndKept)
{
    // Drawn ahead on their own threads or when first asked for, the same drawing.
    pics().drawAhead(1.5, Pictures::Ahead::FirstFrame);
    // Nothing waits for the drawing here: the comparisons below must hold whether or not it has
    // finished.
    pics().drawAhead(1.5, Pictures::Ahead::Board);
    EXPECT_TRUE(pics().boardAt(1.5) == drawing::drawBoardAt(1.5));
    EXPECT_TRUE(pics().padAt(3, PadPicture::Off, 1.5) == drawing::drawPadAt(3, PadPicture::Off, 1.5));
    EXPECT_TRUE(pics().padAt(4, PadPicture::Out, 1.5) == drawing::drawPadAt(4, PadPicture::Out, 1.5));
    EXPECT_TRUE(pics().faceAt(Face::Sad, 1.5) == drawing::drawFaceAt(Face::Sad, 1.5));
    const QImage lit = pics().padAt(2, PadPicture::On, 2);
    EXPECT_TRUE(lit == drawing::drawPadAt(2, PadPicture::On, 2));
    EXPECT_EQ(lit.size(), QSize(246, 246));
    EXPECT_EQ(lit.devicePixelRatio(), 2.0);
    // A second drawing could have equal pixels but would have another cache key, so equal keys
    // show that the kept image came back.
    EXPECT_EQ(pics().padAt(2, PadPicture::On, 2).cacheKey(), lit.cacheKey()) << "drawn once";
    // Each square is rounded up on its own: 17 x 1.25 = 21.25 becomes 22, so the width is 88, not
    // the 85 that rounding the whole strip would give.
    EXPECT_EQ(pics().startGlyphsAt(1.25).size(), QSize(4 * 22, 22)) << "four squares of 17 x 1.25, rounded up";
    EXPECT_TRUE(pics().padAt(5, PadPicture::Off, 2).isNull());
}

TEST(Pictures, WindowIconHoldsTheProgramIconDrawnAtEveryInstalledSize)
{
    const QIcon icon = Pictures::windowIcon();
    ASSERT_EQ(icon.availableSizes().size(), static_cast<qsizetype>(drawing::ProgramIconSizes.size()));
    for (const int n : drawing::ProgramIconSizes) {
        SCOPED_TRACE(n);
        // Checked first because QIcon may scale another size down to fill a request, and the
        // comparison would then fail for a less obvious reason.
        ASSERT_TRUE(icon.availableSizes().contains(QSize(n, n)));
        EXPECT_TRUE(icon.pixmap(QSize(n, n), 1.0).toImage().convertToFormat(QImage::Format_ARGB32)
                    == drawing::drawSmoothProgramIcon(n).convertToFormat(QImage::Format_ARGB32));
    }
}

TEST(Pictures, OtherColourCodesGiveNothing)
{
    // 0 and 5 lie just outside the valid codes 1 to 4. Such codes must give a null image or empty
    // bytes, so callers can test the result.
    for (Colour c : {0, 5, -1}) {
        EXPECT_TRUE(pics().padOff(c).isNull());
        EXPECT_TRUE(pics().padOut(c).isNull());
        EXPECT_TRUE(pics().clip(c).isEmpty());
        EXPECT_TRUE(pics().clipSamples(c).isEmpty());
    }
}

} // namespace
} // namespace korvala
