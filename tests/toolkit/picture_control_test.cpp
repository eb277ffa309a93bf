/*
 * Tests a control that shows a picture: which pixels it draws, the colour it reports for a pixel,
 * and the signals that mouse and keys cause. Drawing is judged from outside, by grabbing a magenta
 * parent and seeing where the magenta still shows; this works without a window on the screen. The
 * mouse tests do need a shown window, because their events go in through its native handle and are
 * routed by Qt to the control.
 */
#include "toolkit/PictureControl.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

constexpr QRgb background = 0xffff00ff; // magenta, in no picture below
constexpr QRgb white = 0xffffffff;
constexpr QRgb nearWhite = 0xfffffeff; // (255,254,255)
constexpr QRgb blue = 0xff0000b4;

// A 4 x 3 picture: top row white, near-white, blue, blue; the rest blue.
QImage smallPicture(QImage::Format format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(blue);
    image.setPixel(0, 0, white);
    image.setPixel(1, 0, nearWhite);
    // Three colours fit in the table of an 8-bit image, so they stay the same in each format and
    // can be compared exactly.
    return image.convertToFormat(format);
}

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture control on a magenta parent; grabbing the parent shows what the control lets
// through.
struct Scene {
    explicit Scene(QSize controlSize)
    {
        parent.resize(40, 40);
        parent.setAutoFillBackground(true);
        QPalette p = parent.palette();
        p.setColor(QPalette::Window, QColor::fromRgb(background));
        parent.setPalette(p);
        control = new PictureControl(&parent);
        // The offset (5, 5) is added again in at(), and the two must agree. The 40 x 40 parent
        // leaves room around the control, so at() can also be asked about points beyond its edge.
        control->setGeometry(QRect(QPoint(5, 5), controlSize));
    }
    // Colour at point (x, y) of the control, as drawn over the parent.
    QRgb at(int x, int y) { return parent.grab().toImage().pixel(5 + x, 5 + y); }

    QWidget parent;
    PictureControl *control = nullptr;
};

class PictureFormats : public ::testing::TestWithParam<QImage::Format> {};

TEST_P(PictureFormats, DrawsUnscaledLeavingOutOnlyPureWhite)
{
    // Two columns and two rows larger than the 4 x 3 picture, so a picture stretched to the
    // control would colour (4, 2) and (0, 3).
    Scene scene(QSize(6, 5));
    scene.control->setPicture(smallPicture(GetParam()));
    EXPECT_EQ(scene.at(0, 0), background) << "pure white is left out";
    EXPECT_EQ(scene.at(1, 0), nearWhite) << "near-white is drawn";
    EXPECT_EQ(scene.at(2, 0), blue);
    EXPECT_EQ(scene.at(3, 2), blue) << "last pixel of the picture, unscaled";
    EXPECT_EQ(scene.at(4, 2), background) << "control beyond the picture stays empty";
    EXPECT_EQ(scene.at(0, 3), background);
}

// An indexed image stores table positions, not colours, so white has to be found by its colour,
// whatever the format.
INSTANTIATE_TEST_SUITE_P(PictureControl, PictureFormats,
                         ::testing::Values(QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8));

TEST(PictureControl, ANewPictureIsDrawnWithItsOwnWhiteLeftOut)
{
    Scene scene(QSize(6, 5));
    scene.control->setPicture(solid(4, 3, blue));
    EXPECT_EQ(scene.at(1, 1), blue);
    // The first picture has no white at all. Anything worked out from it and kept would fill the
    // hole in this one.
    QImage holed = solid(4, 3, blue);
    holed.setPixel(1, 1, white); // between drawn pixels of its row
    scene.control->setPicture(holed);
    EXPECT_EQ(scene.at(0, 1), blue);
    EXPECT_EQ(scene.at(1, 1), background);
    EXPECT_EQ(scene.at(2, 1), blue);
}

TEST(PictureControl, PictureLargerThanControlIsCutAtItsEdge)
{
    Scene scene(QSize(4, 4));
    scene.control->setPicture(solid(10, 10, blue));
    EXPECT_EQ(scene.at(3, 3), blue);
    EXPECT_EQ(scene.at(4, 3), background);
    EXPECT_EQ(scene.at(3, 4), background);
}

TEST(PictureControl, IconIsDrawnThroughItsAlphaOnly)
{
    Scene scene(QSize(4, 4));
    // The format decides here: the same pure white that is left out of a picture without alpha is
    // drawn when it comes with an alpha channel.
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, white); // opaque white in an icon is drawn
    scene.control->setPicture(icon);
    EXPECT_EQ(scene.at(0, 0), background);
    EXPECT_EQ(scene.at(1, 0), white);
}

TEST(PictureControl, ProportionalShrinksToFitKeepingTheAspect)
{
    Scene scene(QSize(20, 20));
    scene.control->setProportional(true);
    // The smaller of 20/40 and 20/20 sets the scale, 0.5. Stretching to the full control would
    // colour row 15 too.
    scene.control->setPicture(solid(40, 20, blue)); // fits as 20 x 10 at the top-left
    EXPECT_EQ(scene.at(15, 5), blue);
    EXPECT_EQ(scene.at(15, 15), background);
    EXPECT_EQ(scene.at(5, 15), background);
}

TEST(PictureControl, ProportionalNeverEnlarges)
{
    Scene scene(QSize(20, 20));
    scene.control->setProportional(true);
    // Fitting alone would give a scale of 2 and colour (12, 12). The picture keeps its size
    // instead, ending at (9, 9).
    scene.control->setPicture(solid(10, 10, blue));
    EXPECT_EQ(scene.at(9, 9), blue);
    EXPECT_EQ(scene.at(12, 12), background);
}

TEST(PictureControl, HiddenControlDrawsNothing)
{
    Scene scene(QSize(6, 5));
    scene.control->setPicture(smallPicture(QImage::Format_RGB32));
    scene.control->hide();
    EXPECT_EQ(scene.at(2, 0), background);
    scene.control->show();
    EXPECT_EQ(scene.at(2, 0), blue);
}

TEST(PictureControl, PixelGivesTheStoredColourAndNoneOutside)
{
    // The control is neither sized nor shown: the answer comes from the picture, columns 0 to 3
    // and rows 0 to 2. White is reported here although drawing leaves it out.
    PictureControl control;
    control.setPicture(smallPicture(QImage::Format_RGB888));
    EXPECT_EQ(control.pixel(0, 0), std::optional<QRgb>(white));
    EXPECT_EQ(control.pixel(1, 0), std::optional<QRgb>(nearWhite));
    EXPECT_EQ(control.pixel(3, 2), std::optional<QRgb>(blue));
    for (QPoint outside : {QPoint(4, 0), QPoint(0, 3), QPoint(-1, 0), QPoint(0, -1), QPoint(124, 124)})
        EXPECT_EQ(control.pixel(outside.x(), outside.y()), std::nullopt) << outside.x() << "," << outside.y();
    EXPECT_EQ(PictureControl().pixel(0, 0), std::nullopt) << "no picture at all";
}

// Mouse through the window, as a real pointer: the control at (5, 5) in a 40 x 40 window.
class PictureMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(40, 40);
        control = new PictureControl(&window);
        // Covers window points 5 to 24 both ways, so (35, 35) is off the control but still in the
        // window.
        control->setGeometry(5, 5, 20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWindow *handle() { return window.windowHandle(); }

    QWidget window;
    PictureControl *control = nullptr;
};

TEST_F(PictureMouse, ReportsButtonAndPointInControlCoordinates)
{
    QSignalSpy pressed(control, &PictureControl::pressed);
    QSignalSpy released(control, &PictureControl::released);
    QSignalSpy clicked(control, &PictureControl::clicked);
    // Points are given in the window and reported less the control's corner: (8, 9) becomes (3,
    // 4), and (10, 12) becomes (5, 7). Press and release differ, yet both are inside, so this is a
    // click.
    QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(8, 9));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(10, 12));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed[0][1].toPoint(), QPoint(3, 4));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(released[0][1].toPoint(), QPoint(5, 7));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(PictureMouse, ClickNeedsLeftPressAndReleaseInside)
{
    QSignalSpy clicked(control, &PictureControl::clicked);
    QSignalSpy released(control, &PictureControl::released);
    QTest::mouseClick(handle(), Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(handle(), Qt::MiddleButton, {}, QPoint(10, 10));
    QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(10, 10));
    // Qt keeps sending to the pressed widget, so the release arrives with a point beyond the 20 x
    // 20 control: 35 - 5 = 30. It is reported but makes no click.
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(35, 35));
    EXPECT_EQ(clicked.count(), 0);
    ASSERT_EQ(released.count(), 3) << "every release is still reported";
    EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(released[1][0].value<Qt::MouseButton>(), Qt::MiddleButton);
    EXPECT_EQ(released[2][1].toPoint(), QPoint(30, 30));
}

TEST_F(PictureMouse, DoubleClickIsTwoPressesAndTwoReleases)
{
    QSignalSpy pressed(control, &PictureControl::pressed);
    QSignalSpy released(control, &PictureControl::released);
    QSignalSpy clicked(control, &PictureControl::clicked);
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(released.count(), 2);
    EXPECT_EQ(clicked.count(), 2);
}

TEST_F(PictureMouse, SpaceClicksItWithoutAPressAndAKeyPressIsReportedAsTheLeftButtons)
{
    QSignalSpy pressed(control, &PictureControl::pressed);
    QSignalSpy released(control, &PictureControl::released);
    QSignalSpy clicked(control, &PictureControl::clicked);
    QTest::keyClick(control, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    // The repeat of a held key is sent by hand and must not add to the one click.
    QCoreApplication::sendEvent(control, &repeat);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(control, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1) << "Ctrl+Space is another key";
    EXPECT_EQ(pressed.count(), 0);

    control->pressByKey(QPoint(6, 7));
    control->releaseByKey(QPoint(6, 7));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(pressed[0][1].toPoint(), QPoint(6, 7));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1) << "a key's press and release are no click";

    control->hide();
    // The key is addressed to the control itself, so it is the control that has to refuse it while
    // hidden.
    QTest::keyClick(control, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1) << "a hidden control takes no click";
}

} // namespace
