// The pictures' geometry and colours: the drawn shapes have the counts and colours the game
// relies on (the pad hit test reads pure white, transparency comes from the bottom-left
// pixel), and drawn at other ratios they follow the 1x pictures.
#include "drawing/BoardBody.h"
#include "drawing/Donation.h"
#include "drawing/Faces.h"
#include "drawing/Icons.h"
#include "drawing/Pads.h"
#include "drawing/Raster.h"
#include "drawing/Sharp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace korvala::drawing {
namespace {

// Opaque white with its alpha byte, so a transparent white pixel doesn't match it.
constexpr QRgb WhitePx = 0xffffffffu;

// Brings pictures of different formats to one layout, so pixel values can be compared as whole
// numbers, alpha included.
QImage argb(const QImage &img) { return img.convertToFormat(QImage::Format_ARGB32); }

// Counts exact matches only; a pixel off by one level in one channel is not counted.
int countColour(const QImage &img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == colour ? 1 : 0;
    return n;
}

// Colours run from 1 to 4 and index the letters from 0, so 1 gives B and 4 gives R. Other values
// are outside the string's letters.
QString letter(Colour c) { return QString(QLatin1Char("BJVR"[c - 1])); }

// The state is a string so that it can double as the trace text in failure messages. Anything
// other than "off" and "on" gives the Out picture.
QImage pad(Colour c, const char *state)
{
    const std::string s = state;
    return argb(drawPad(c, s == "off" ? PadPicture::Off : s == "on" ? PadPicture::On : PadPicture::Out));
}

// ---------------------------------------------------------------- board body

TEST(BoardBody, IsBlackOnWhiteWithTheStatedCounts)
{
    const QImage img = argb(drawBoard());
    ASSERT_EQ(img.size(), QSize(300, 450));
    // The two counts add up to 135000 = 300 x 450, so together they also prove that the board has
    // no third colour, such as a smoothed edge.
    EXPECT_EQ(countColour(img, 0xff000000u), 89352);
    EXPECT_EQ(countColour(img, WhitePx), 45648);
    EXPECT_EQ(img.pixel(0, 449), WhitePx);
}

TEST(BoardBody, HasTheStatedOutline)
{
    const QImage img = argb(drawBoard());
    auto black = [&img](int x, int y) { return img.pixel(x, y) == 0xff000000u; };
    // The start values lie outside the picture on the far side, so the first black pixel replaces
    // them, and a picture without black can't pass.
    int top = -1, left = 300, right = -1, bottom = -1;
    for (int y = 0; y < 450; ++y)
        for (int x = 0; x < 300; ++x)
            if (black(x, y)) {
                // Rows are scanned downwards, so the first one with black fixes the top, while
                // bottom is overwritten until the last one.
                if (top < 0)
                    top = y;
                bottom = y;
                // The sides are measured on rows 0 to 299 only, whereas top and bottom take in all
                // 450 rows.
                if (y < 300) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
    EXPECT_EQ(top, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 298);
    EXPECT_EQ(bottom, 425);
    // The handle: columns 68 to 229 below the disc, its corners rounded on rows 422 to 425.
    EXPECT_TRUE(black(68, 400) && black(229, 400));
    // Each edge is pinned by a black pixel and its white neighbour, so a shift of one pixel either
    // way fails. On the last row the handle is 4 columns narrower at both ends: 72 instead of 68
    // and 225 instead of 229.
    EXPECT_FALSE(black(67, 400) || black(230, 400));
    EXPECT_TRUE(black(72, 425) && black(225, 425));
    EXPECT_FALSE(black(71, 425) || black(226, 425));
    // The hole around (149, 152), radius 25.
    EXPECT_FALSE(black(149, 152) || black(149, 177) || black(124, 152));
    // The hole ends exactly at its radius: 152 + 25 = 177 is still white and 178 black; 149 - 25 =
    // 124 is white and 123 black.
    EXPECT_TRUE(black(149, 178) && black(123, 152));
}

// ---------------------------------------------------------------- pads

struct PadCase {
    Colour colour;
    // Number of pixels in the picture's square that lie beyond the pad's outer arc; together with
    // insideInner it makes up all the white ones.
    int beyondOuter;
    int insideInner;
};
void PrintTo(const PadCase &pc, std::ostream *os) { *os << "pad " << pc.colour; }

class PadPictures : public ::testing::TestWithParam<PadCase> {};

// Compares two sources of the same shape: the regions that PadShape computes and the white pixels
// actually drawn. They have to agree in all three states, because white is what the hit test reads
// as outside the pad.
TEST_P(PadPictures, WhiteMarksExactlyThePointsOutsideThePad)
{
    const PadCase pc = GetParam();
    const PadShape shape = PadShape::forColour(pc.colour);
    EXPECT_EQ(shape.count(PadRegion::BeyondOuterArc), pc.beyondOuter);
    EXPECT_EQ(shape.count(PadRegion::InsideInnerArc), pc.insideInner);
    for (const char *state : {"off", "on", "out"}) {
        SCOPED_TRACE(state);
        const QImage img = pad(pc.colour, state);
        ASSERT_EQ(img.size(), QSize(PadSize, PadSize));
        EXPECT_EQ(countColour(img, WhitePx), pc.beyondOuter + pc.insideInner);
        // The total alone would accept white pixels in the wrong places, so each point is checked
        // in both directions: outside must be white, and inside must not be.
        for (int y = 0; y < PadSize; ++y)
            for (int x = 0; x < PadSize; ++x)
                ASSERT_EQ(img.pixel(x, y) == WhitePx, isOutside(shape.at(x, y))) << x << "," << y;
        EXPECT_EQ(img.pixel(0, PadSize - 1), WhitePx);
        EXPECT_NE(img.pixel(60, 60), WhitePx);
    }
}

TEST_P(PadPictures, OffHasFlatFillAndRaisedRims)
{
    const PadCase pc = GetParam();
    const PadColours colours = padColours(pc.colour);
    const QImage off = pad(pc.colour, "off");
    EXPECT_EQ(countColour(off, colours.offFill), 10538);
    // Every pad pixel is one of the three Off colours.
    const int pixels = PadSize * PadSize - pc.beyondOuter - pc.insideInner;
    // The three colours together must account for all pixels that aren't white, which rules out
    // any blended shade between fill and rim.
    EXPECT_EQ(countColour(off, colours.offFill) + countColour(off, colours.darkRim) + countColour(off, colours.lightRim),
              pixels);
}

TEST_P(PadPictures, OnKeepsTheRimsAndGlowsInsideTheFill)
{
    const PadCase pc = GetParam();
    const PadColours colours = padColours(pc.colour);
    const QImage off = pad(pc.colour, "off");
    const QImage on = pad(pc.colour, "on");
    int lit = 0;
    int litLeft = PadSize, litRight = -1;
    for (int y = 0; y < PadSize; ++y) {
        for (int x = 0; x < PadSize; ++x) {
            const QRgb o = off.pixel(x, y);
            const QRgb n = on.pixel(x, y);
            // The Off picture serves as the map: wherever it doesn't have the fill, the On picture
            // must be identical, and only fill pixels go on to the glow check.
            if (o != colours.offFill) {
                ASSERT_EQ(n, o) << "rim or white changed at " << x << "," << y;
                continue;
            }
            // Full colour, its dark channels raised to one level k.
            const int k = std::max({qRed(n) == 255 ? 0 : qRed(n), qGreen(n) == 255 ? 0 : qGreen(n),
                                    qBlue(n) == 255 ? 0 : qBlue(n)});
            auto channel = [k](int full) { return full == 0 ? k : full; };
            ASSERT_EQ(n, qRgb(channel(qRed(colours.onFill)), channel(qGreen(colours.onFill)), channel(qBlue(colours.onFill))));
            if (k > 0) {
                ++lit;
                // The glow's width is taken on the single row through its centre, where a round
                // glow is widest; the cast drops the fraction of the centre's position.
                if (y == static_cast<int>(colours.highlightCentre.y())) {
                    litLeft = std::min(litLeft, x);
                    litRight = std::max(litRight, x);
                }
            }
        }
    }
    EXPECT_GT(lit, 5000);
    // Both end columns count, hence the + 1. If nothing on that row were lit, the start values
    // would give a negative width, which fails.
    const int across = litRight - litLeft + 1;
    EXPECT_TRUE(across == 84 || across == 85) << across;
    // At the centre the glow is the light rim's colour.
    const QPointF c = colours.highlightCentre;
    EXPECT_EQ(on.pixel(static_cast<int>(c.x()), static_cast<int>(c.y())), colours.lightRim);
}

TEST_P(PadPictures, OutIsAllBlack)
{
    const PadCase pc = GetParam();
    const QImage out = pad(pc.colour, "out");
    // Black and white must fill the whole square. Where the white lies is already settled by the
    // test of the points outside the pad.
    EXPECT_EQ(countColour(out, 0xff000000u) + countColour(out, WhitePx), PadSize * PadSize);
}

// Pads 2 and 4 have one more pixel beyond the outer arc than 1 and 3. It is the bottom-left
// corner, which is white in all four pictures; the mirror test below shows the same difference.
INSTANTIATE_TEST_SUITE_P(AllPads, PadPictures,
                         ::testing::Values(PadCase{1, 3690, 189}, PadCase{2, 3691, 189}, PadCase{3, 3690, 189},
                                           PadCase{4, 3691, 189}),
                         [](const auto &tp) { return letter(tp.param.colour).toStdString(); });

// What each pixel of an Off picture is, independent of the pad's colours.
std::vector<int> offRoles(Colour c)
{
    const PadColours colours = padColours(c);
    // Maps colours to roles so that pads of different colours can be compared. at() throws for a
    // colour not in the map, so a stray shade ends the test instead of passing as some role.
    const std::map<QRgb, int> roles = {{WhitePx, 0}, {colours.offFill, 1}, {colours.darkRim, 2}, {colours.lightRim, 3}};
    const QImage img = pad(c, "off");
    std::vector<int> out;
    // Roles are stored row by row, so the point (x, y) is found at y * PadSize + x.
    for (int y = 0; y < PadSize; ++y)
        for (int x = 0; x < PadSize; ++x)
            out.push_back(roles.at(img.pixel(x, y)));
    return out;
}

TEST(PadPictures, OtherPadsAreTurnsAndMirrorsOfB)
{
    constexpr int L = PadSize - 1;
    const std::vector<int> b = offRoles(1);
    // Says how a pad is obtained from pad B: flipping one axis gives a mirror image, flipping both
    // gives a half turn.
    struct Mirror {
        Colour colour;
        bool flipX, flipY;
    };
    for (const Mirror m : {Mirror{2, false, true}, Mirror{3, true, true}, Mirror{4, true, false}}) {
        SCOPED_TRACE(m.colour);
        const std::vector<int> other = offRoles(m.colour);
        int differences = 0;
        for (int y = 0; y < PadSize; ++y)
            for (int x = 0; x < PadSize; ++x) {
                // Finds the pixel of B that lands on (x, y) once flipped. For pad 2, which is
                // flipped vertically, the bottom-left corner (0, L) looks at B's (0, 0).
                const int bx = m.flipX ? L - x : x;
                const int by = m.flipY ? L - y : y;
                if (other[static_cast<std::size_t>(y * PadSize + x)] != b[static_cast<std::size_t>(by * PadSize + bx)]) {
                    ++differences;
                    EXPECT_EQ(QPoint(x, y), QPoint(0, L)) << "only the bottom-left corner may differ";
                }
            }
        // The bottom-left corner must be white in every pad. In pads 2 and 4 it mirrors an outer
        // end of B's straight edges, which has the light rim, so that one pixel differs. In pad 3
        // it mirrors B's corner beyond the outer arc, which is white already.
        EXPECT_EQ(differences, m.colour == 3 ? 0 : 1);
    }
}

TEST(PadPictures, EdgesOfThePadB)
{
    const QImage off = pad(1, "off");
    const PadColours colours = padColours(1);
    // Along the diagonal outwards: the last light-rim pixel, then white.
    int x = 60;
    // Starts inside the pad at (60, 62) and walks up and to the right, looking one step ahead, so
    // x stops on the last pixel before the white begins.
    while (off.pixel(x + 1, 122 - (x + 1)) != WhitePx)
        ++x;
    EXPECT_EQ(off.pixel(x, 122 - x), colours.lightRim);
    // The inner corner is cut off; the dark rim follows the straight edges and inner arc.
    EXPECT_EQ(off.pixel(0, 122), WhitePx);
    EXPECT_EQ(off.pixel(0, 60), colours.darkRim);
    EXPECT_EQ(off.pixel(60, 122), colours.darkRim);
    // Two columns in from the edge the fill has already begun, which limits the width of the dark
    // rim.
    EXPECT_EQ(off.pixel(2, 60), colours.offFill);
    // At the outer ends of the straight edges the light rim wins.
    EXPECT_EQ(off.pixel(0, 0), colours.lightRim);
    EXPECT_EQ(off.pixel(122, 122), colours.lightRim);
}

TEST(PadPictures, LeaveTheFaceSquareClear)
{
    // On the main window the face's 34 x 34 control sits at (149, 143) in the hole; no pad
    // may cover any of it.
    const QRect face(149, 143, 34, 34);
    // Top-left corners of the pads on the main window, indexed by colour minus one.
    const QPoint padOrigin[] = {{173, 30}, {173, 167}, {36, 167}, {36, 30}}; // B, J, V, R
    for (Colour c = 1; c <= 4; ++c)
        for (const char *state : {"off", "on", "out"}) {
            const QImage img = pad(c, state);
            // Moves the face into the pad's own coordinates. For pad B that is (149 - 173, 143 -
            // 30) = (-24, 113), so only the face's columns from 0 to 9 can fall on the picture.
            const QRect overlap = face.translated(-padOrigin[c - 1]).intersected(img.rect());
            // Guards the loops below: with an empty overlap they would check nothing and pass.
            EXPECT_FALSE(overlap.isEmpty());
            for (int y = overlap.top(); y <= overlap.bottom(); ++y)
                for (int x = overlap.left(); x <= overlap.right(); ++x)
                    ASSERT_EQ(img.pixel(x, y), WhitePx) << "pad " << c << " " << state << " at " << x << "," << y;
        }
}

// ---------------------------------------------------------------- faces, glyphs, icons

TEST(Faces, DiscOnWhite)
{
    struct FaceCase {
        Face face;
        QRgb fill;
    };
    for (const FaceCase fc : {FaceCase{Face::Neutral, qRgb(221, 221, 219)}, FaceCase{Face::Happy, qRgb(255, 255, 0)},
                              FaceCase{Face::Sad, qRgb(255, 72, 72)}}) {
        SCOPED_TRACE(static_cast<int>(fc.face));
        const QImage img = argb(drawFace(fc.face));
        ASSERT_EQ(img.size(), QSize(34, 34));
        // The same count for all three faces shows that they share one disc, and that no pure
        // white appears in the features of one face alone.
        EXPECT_EQ(countColour(img, WhitePx), 345);
        EXPECT_EQ(img.pixel(0, 33), WhitePx);
        EXPECT_EQ(img.pixel(16, 6), fc.fill);
        // The disc covers pixels 1 to 32 in both directions.
        EXPECT_NE(img.pixel(1, 16), WhitePx);
        EXPECT_NE(img.pixel(32, 16), WhitePx);
        EXPECT_NE(img.pixel(16, 1), WhitePx);
        EXPECT_NE(img.pixel(16, 32), WhitePx);
        // Eyes: 4 x 7 ovals, two pixels wide at top and bottom.
        for (int left : {11, 19}) {
            EXPECT_EQ(img.pixel(left, 9), fc.fill);
            EXPECT_NE(img.pixel(left + 1, 9), fc.fill);
            EXPECT_NE(img.pixel(left, 12), fc.fill);
            EXPECT_NE(img.pixel(left + 3, 12), fc.fill);
            EXPECT_EQ(img.pixel(left + 4, 12), fc.fill);
        }
    }
}

TEST(StartGlyphs, FourFramedSquares)
{
    const QImage img = argb(drawStartGlyphs());
    ASSERT_EQ(img.size(), QSize(68, 17));
    const QRgb colours[4] = {qRgb(192, 192, 192), qRgb(192, 192, 192), qRgb(255, 0, 0), qRgb(255, 0, 0)};
    // Glyph i starts at column 17 * i, so the third, the first red one, begins at 34. The frame is
    // the outermost pixel on all four sides of its square.
    for (int i = 0; i < 4; ++i)
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x) {
                const bool frame = x == 0 || y == 0 || x == 16 || y == 16;
                ASSERT_EQ(img.pixel(i * 17 + x, y), frame ? WhitePx : colours[i]) << i << ": " << x << "," << y;
            }
}

TEST(Icons, MaskedAndOpaqueOnly)
{
    struct IconCase {
        const char *name;
        QImage (*draw)();
        QPoint probe;
        QRgb colour;
    };
    // A lambda without captures converts to the plain function pointer that IconCase stores.
    const auto program = [] { return drawProgramIcon(); };
    for (const IconCase ic : {IconCase{"program", program, {8, 8}, qRgb(255, 0, 0)}, IconCase{"program", program, {23, 8}, qRgb(0, 0, 255)},
                              IconCase{"program", program, {8, 23}, qRgb(0, 255, 0)}, IconCase{"program", program, {23, 23}, qRgb(255, 255, 0)},
                              IconCase{"program", program, {15, 15}, qRgb(255, 255, 255)}, IconCase{"info", drawInfoIcon, {15, 18}, qRgb(0, 0, 255)},
                              IconCase{"info", drawInfoIcon, {5, 16}, qRgb(0, 255, 0)}, IconCase{"help", drawHelpIcon, {4, 16}, qRgb(0, 255, 255)}}) {
        SCOPED_TRACE(ic.name);
        const QImage img = ic.draw();
        ASSERT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(img.pixel(ic.probe), ic.colour);
        // The corner is transparent, and the loop below accepts no partial alpha, so these icons
        // have hard edges, unlike the smooth program icons tested further down.
        EXPECT_EQ(qAlpha(img.pixel(0, 31)), 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_TRUE(qAlpha(img.pixel(x, y)) == 0 || qAlpha(img.pixel(x, y)) == 255);
    }
}

TEST(Icons, HelpQuestionMarkIsYellowOutlinedInBlack)
{
    const QImage img = drawHelpIcon();
    int top = 32, bottom = -1, left = 32, right = -1, yellow = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == qRgb(255, 255, 0))
                ++yellow;
            // The box takes in yellow and black alike, so the measured extent includes the
            // outline. Rows 3 to 28 make the mark 26 pixels high.
            if (p == qRgb(255, 255, 0) || p == qRgb(0, 0, 0)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(yellow, 60);
    EXPECT_EQ(top, 3);
    EXPECT_EQ(bottom, 28);
    EXPECT_NEAR(right - left + 1, 17, 1);
}

TEST(Donation, PiggyBankOnWhiteWithSoftEdges)
{
    const QImage img = argb(drawDonation());
    ASSERT_EQ(img.size(), QSize(101, 100));
    EXPECT_EQ(img.pixel(0, 99), WhitePx);
    EXPECT_GT(countColour(img, qRgb(254, 204, 203)), 1000);
    EXPECT_GT(countColour(img, qRgb(128, 0, 0)), 60);
    int nearWhite = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Counts pixels that are almost white but not pure white, the soft edge of the
            // drawing. Leaving out pure white alone, as the button does, keeps these visible.
            nearWhite += p != WhitePx && qRed(p) >= 230 && qGreen(p) >= 230 && qBlue(p) >= 230 ? 1 : 0;
        }
    EXPECT_GT(nearWhite, 20);
}

// ---------------------------------------------------------------- at other ratios

TEST(SharpPictures, SquaresFilledFromTheirCentreGiveWhatEachPixelGives)
{
    // The board is the picture that relies most on the shortcut: compared with shading
    // every device pixel of it one by one.
    for (const double ratio : {1.25, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        const QImage quick = drawBoardAt(ratio);
        // Works out the cover of each device pixel from its own distance to the board's edge, with
        // no shortcut, and so serves as the reference for drawBoardAt().
        const QImage each = drawSharp(QSize(300, 450), ratio, [ratio](QPointF p, int, int) {
            return covered(Black, coverage(boardBodyDistance(p), ratio));
        });
        // The images must be identical, not merely close: the shortcut may save work but not
        // change a pixel. The ratio 1.25 adds a case in which device pixels don't line up with the
        // picture's own.
        EXPECT_TRUE(quick == each);
    }
}

// At ratio 1 the smooth drawing covers the 1x picture's own pixels: the two differ only
// where an edge crosses a pixel, the outline or a rim's, and agree on every colour inside.
TEST(SharpPictures, DrawnAtRatioOneTheyFollowThe1xPictures)
{
    struct Case {
        const char *what;
        QImage sharp;
        QImage exact;
        int mostOutline; // pixels drawn in one and not in the other
        int mostColour;  // pixels drawn in both but of another colour
    };
    const Case cases[] = {
        {"board", drawBoardAt(1), drawBoard(), 60, 800},
        {"pad B off", drawPadAt(1, PadPicture::Off, 1), pad(1, "off"), 10, 450},
        {"pad J on", drawPadAt(2, PadPicture::On, 1), pad(2, "on"), 10, 450},
        {"pad R out", drawPadAt(4, PadPicture::Out, 1), pad(4, "out"), 10, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QImage sharp = c.sharp.convertToFormat(QImage::Format_ARGB32);
        const QImage exact = c.exact.convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(sharp.size(), exact.size());
        int outline = 0, colour = 0;
        for (int y = 0; y < exact.height(); ++y)
            for (int x = 0; x < exact.width(); ++x) {
                // The two pictures mark the outside differently: the 1x one is white there, the
                // smooth one transparent. A smooth pixel counts as drawn from an alpha of 128,
                // about half covered.
                const bool drawn = exact.pixel(x, y) != WhitePx;
                outline += drawn != (qAlpha(sharp.pixel(x, y)) >= 128) ? 1 : 0;
                // Pixels that are white in the 1x picture are left out, so a smoothed edge
                // spilling outwards counts towards the outline and not as a wrong colour.
                colour += drawn && sharp.pixel(x, y) != exact.pixel(x, y) ? 1 : 0;
            }
        EXPECT_LE(outline, c.mostOutline);
        EXPECT_LE(colour, c.mostColour);
    }
}

// ---------------------------------------------------------------- program icon sizes

class ProgramIcon : public ::testing::TestWithParam<int> {};

TEST_P(ProgramIcon, IsTheBoardInMiniatureDrawnSmoothAtItsOwnSize)
{
    const int n = GetParam();
    // Positions are given on a 32-pixel grid and scaled by s; an icon of 64 pixels has s = 2.
    const double s = n / 32.0;
    const QImage img = drawSmoothProgramIcon(n);
    ASSERT_EQ(img.size(), QSize(n, n));
    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0), yellow = qRgb(255, 255, 0);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);

    // Quarters laid out as on the board, a white square framed in black at the centre, the
    // disc's outline black; transparent outside the disc (pixels 2 to 29 of 32, scaled).
    EXPECT_EQ(img.pixel(n / 4, n / 4), red);
    EXPECT_EQ(img.pixel(3 * n / 4, n / 4), blue);
    EXPECT_EQ(img.pixel(n / 4, 3 * n / 4), green);
    EXPECT_EQ(img.pixel(3 * n / 4, 3 * n / 4), yellow);
    EXPECT_EQ(img.pixel(n / 2, n / 2), white);
    EXPECT_EQ(img.pixel(n / 2, n / 4), black) << "the cross";
    int edge = 0;
    // Walks in from the left, past the transparent and the partly covered pixels, to the first
    // opaque one, which has to belong to the outline.
    while (edge < n && qAlpha(img.pixel(edge, n / 4)) < 255)
        ++edge;
    const QRgb rim = img.pixel(edge, n / 4);
    // The outline may already be blending into the red quarter there, so some red is allowed, up
    // to 160, but no green or blue.
    EXPECT_TRUE(qRed(rim) <= 160 && qGreen(rim) == 0 && qBlue(rim) == 0) << "no dark outline before the red quarter, at " << edge;
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    // A point just outside the disc, which begins at 2 on the 32-pixel grid. For 32 pixels 1.2
    // gives column 1; for 64 it gives 2, where the disc begins at 4.
    EXPECT_EQ(qAlpha(img.pixel(static_cast<int>(1.2 * s), n / 2)), 0);

    // Smooth: along the rim the pixels are partly covered, about one per pixel of its length
    // (2 pi 14 s, some 2.75 n), and the icon is not the 32 px one enlarged.
    int partial = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            partial += qAlpha(img.pixel(x, y)) > 0 && qAlpha(img.pixel(x, y)) < 255 ? 1 : 0;
    // The bound lies below the estimate of 2.75 n: a 32-pixel icon should have about 88 such
    // pixels and needs more than 64.
    EXPECT_GT(partial, 2 * n) << "the disc's edge is not smoothed";
    // At 32 pixels or fewer there is no enlargement to tell the icon apart from, so the comparison
    // is made for larger sizes only.
    if (n > 32) {
        const QImage enlarged = drawProgramIcon().scaled(n, n).convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(img.convertToFormat(QImage::Format_ARGB32) == enlarged);
    }
}

// Test names may not begin with punctuation or contain spaces, so the size is followed by plain
// letters; 48 would give "48px".
INSTANTIATE_TEST_SUITE_P(AllSizes, ProgramIcon, ::testing::ValuesIn(ProgramIconSizes),
                         [](const auto &tp) { return std::to_string(tp.param) + "px"; });

} // namespace
} // namespace korvala::drawing
