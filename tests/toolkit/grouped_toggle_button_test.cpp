/*
 * Drives toggle buttons and their group with mouse events sent to the window, key events sent to a
 * button, and direct calls, and compares the down states with the number of clicked signals. One
 * fixture builds three grouped buttons with a spy for each, so state and signal can be checked
 * together. Two tables run a shared body over many starting states: one for the mouse, one for
 * setDown. The last fixture reads pixels from a grab of a lone button, since the image drawn is
 * what matters there.
 */
#include "toolkit/GroupedToggleButton.h"
#include "toolkit/ToggleGroup.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// Three 16 x 16 buttons of one group in a shown window; the mouse goes through the window
// so that Qt routes it like a real pointer.
class ToggleGroupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is the parent handed to the group and the buttons, which are therefore held
        // as plain pointers. The spies are declared after the window and so are destroyed before
        // it.
        window = std::make_unique<QWidget>();
        window->resize(100, 40);
        group = new ToggleGroup(window.get());
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GroupedToggleButton(QString::number(i + 1), window.get());
            // The buttons touch without overlapping: columns 10 to 25, 26 to 41 and 42 to 57, all
            // in rows 10 to 25. Tests that need a point off the buttons use (90, 35), still inside
            // the 100 x 40 window.
            buttons[i]->setGeometry(10 + 16 * i, 10, 16, 16);
            group->addButton(buttons[i]);
            spies[i] = std::make_unique<QSignalSpy>(buttons[i], &GroupedToggleButton::clicked);
        }
        window->show();
        // windowHandle() is null until the native window exists, so the mouse helpers need show()
        // first. A failed assertion here makes GoogleTest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QWindow *handle() { return window->windowHandle(); }
    QPoint centreOf(int i) { return buttons[i]->geometry().center(); }
    int clicks(int i) { return static_cast<int>(spies[i]->count()); }

    std::unique_ptr<QWidget> window;
    ToggleGroup *group = nullptr;
    GroupedToggleButton *buttons[3] = {};
    std::unique_ptr<QSignalSpy> spies[3];
};

struct PointerCase {
    const char *name;
    bool targetDownBefore; // button 0 is the target; otherwise button 2 is down
    bool targetEnabled;
    Qt::MouseButton mouseButton;
    bool releaseInside;
    bool targetDownAfter;
    bool otherDownAfter;
    int targetClicks;
};

void PrintTo(const PointerCase &c, std::ostream *os) { *os << c.name; }

class PointerCases : public ToggleGroupFixture, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerCases, FollowTheGroupRules)
{
    const PointerCase &c = GetParam();
    buttons[0]->setDown(c.targetDownBefore);
    // Just one of buttons 0 and 2 starts down, so a row shows both what happens to the target and
    // whether the other is raised. Setting this up by code leaves the click counts at 0.
    buttons[2]->setDown(!c.targetDownBefore);
    buttons[0]->setEnabled(c.targetEnabled);

    const QPoint releaseAt = c.releaseInside ? centreOf(0) : QPoint(90, 35);
    QTest::mousePress(handle(), c.mouseButton, {}, centreOf(0));
    // Qt sends the release to the widget that got the press even when the pointer has left it, so
    // the button itself has to tell a release outside from one inside.
    QTest::mouseRelease(handle(), c.mouseButton, {}, releaseAt);

    EXPECT_EQ(buttons[0]->isDown(), c.targetDownAfter);
    EXPECT_EQ(buttons[2]->isDown(), c.otherDownAfter);
    EXPECT_FALSE(buttons[1]->isDown());
    EXPECT_EQ(clicks(0), c.targetClicks);
    EXPECT_EQ(clicks(1) + clicks(2), 0) << "no handler runs for the other buttons";
}

INSTANTIATE_TEST_SUITE_P(
    GroupedToggleButton, PointerCases,
    ::testing::Values(
        PointerCase{"LeftClickOnUpGoesDownAndRaisesTheOther", false, true, Qt::LeftButton, true, true, false, 1},
        PointerCase{"LeftClickOnDownComesUpLeavingNoneDown", true, true, Qt::LeftButton, true, false, false, 1},
        PointerCase{"ReleaseOutsideChangesNothing", false, true, Qt::LeftButton, false, false, true, 0},
        PointerCase{"ReleaseOutsideOfDownButtonChangesNothing", true, true, Qt::LeftButton, false, true, false, 0},
        PointerCase{"DisabledButtonIgnoresTheClick", false, false, Qt::LeftButton, true, false, true, 0},
        PointerCase{"MiddleButtonDoesNothing", false, true, Qt::MiddleButton, true, false, true, 0},
        PointerCase{"RightButtonDoesNothing", true, true, Qt::RightButton, true, true, false, 0}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(ToggleGroupFixture, ClickedRunsAfterTheDownStateFlipped)
{
    std::vector<bool> seen;
    // The lambda reads the state while the signal is being emitted; a signal sent before the flip
    // would give false, true instead. It refers to a local, so nothing may click button 1 after
    // the body ends.
    QObject::connect(buttons[1], &GroupedToggleButton::clicked, [&] { seen.push_back(buttons[1]->isDown()); });
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(1));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ToggleGroupFixture, DoubleClickIsTwoClicks)
{
    // Qt delivers the second press as a double-click event rather than a press. It must count all
    // the same: the first click puts the button down, the second brings it up again.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(clicks(1), 2);
    EXPECT_FALSE(buttons[1]->isDown());
}

TEST_F(ToggleGroupFixture, PressInsideMovedOutAndBackInStillClicks)
{
    QTest::mousePress(handle(), Qt::LeftButton, {}, centreOf(0));
    QTest::mouseMove(handle(), QPoint(90, 35));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_TRUE(buttons[0]->isDown());
    EXPECT_EQ(clicks(0), 1);
}

TEST_F(ToggleGroupFixture, ButtonDisabledWhileHeldDoesNotClickLater)
{
    QTest::mousePress(handle(), Qt::LeftButton, {}, centreOf(0));
    // Disabling has to drop the hold for good. If it survived until the button is enabled again,
    // the release inside would complete a click begun before the button was disabled.
    buttons[0]->setEnabled(false);
    buttons[0]->setEnabled(true);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_FALSE(buttons[0]->isDown());
    EXPECT_EQ(clicks(0), 0);
}

struct CodeCase {
    const char *name;
    int downBefore; // index of the down button, -1 for none
    int target;
    bool value;
    int downAfter;
};

void PrintTo(const CodeCase &c, std::ostream *os) { *os << c.name; }

class SetDownByCode : public ToggleGroupFixture, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(SetDownByCode, AppliesTheGroupRulesSilently)
{
    const CodeCase &c = GetParam();
    if (c.downBefore >= 0)
        buttons[c.downBefore]->setDown(true);
    buttons[c.target]->setDown(c.value);
    for (int i = 0; i < 3; ++i) {
        // With downAfter at -1 no index matches, so all three buttons are expected to be up.
        EXPECT_EQ(buttons[i]->isDown(), i == c.downAfter) << "button " << i;
        EXPECT_EQ(clicks(i), 0) << "button " << i;
    }
    EXPECT_EQ(group->downButton(), c.downAfter >= 0 ? buttons[c.downAfter] : nullptr);
}

// UpOnAnUpButtonChangesNothing guards the group's record: button 2 is down, button 0 is told to
// come up, and button 2 must remain the down button.
INSTANTIATE_TEST_SUITE_P(
    GroupedToggleButton, SetDownByCode,
    ::testing::Values(CodeCase{"DownRaisesTheOther", 2, 0, true, 0},
                      CodeCase{"DownInEmptyGroup", -1, 1, true, 1},
                      CodeCase{"UpLeavesNoneDown", 1, 1, false, -1},
                      CodeCase{"UpOnAnUpButtonChangesNothing", 2, 0, false, 2},
                      CodeCase{"DownOnADownButtonChangesNothing", 1, 1, true, 1}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(ToggleGroupFixture, ClickByCodeEmitsAndKeepsTheDownState)
{
    for (bool down : {false, true}) {
        buttons[0]->setDown(down);
        spies[0]->clear();
        // Unlike a mouse click, click() emits without flipping the state. The spy is cleared in
        // each pass, or the second would count 2.
        buttons[0]->click();
        EXPECT_EQ(clicks(0), 1);
        EXPECT_EQ(buttons[0]->isDown(), down);
    }
}

// Space on the focused button, and a click from the keyboard by code: the group rules of a
// user click, one click for a held key.
TEST_F(ToggleGroupFixture, SpaceClicksAsTheMouseDoes)
{
    buttons[2]->setDown(true);
    QTest::keyClick(buttons[0], Qt::Key_Space);
    QTest::keyPress(buttons[0], Qt::Key_Space);
    // QTest::keyPress sends no repeats, so one is built by hand with the last argument, the
    // auto-repeat flag, set.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QCoreApplication::sendEvent(buttons[0], &repeat); // the second press held
    QTest::keyRelease(buttons[0], Qt::Key_Space);
    EXPECT_EQ(clicks(0), 2) << "two presses, and the repeat ignored";
    EXPECT_FALSE(buttons[0]->isDown()) << "down, then up again";
    EXPECT_FALSE(buttons[2]->isDown()) << "raised by the first";

    // clickByUser() flips the state as well as emitting, which sets it apart from click(). Once
    // the button is disabled, neither it nor Space may change what this first call left.
    buttons[1]->clickByUser();
    EXPECT_TRUE(buttons[1]->isDown());
    EXPECT_EQ(clicks(1), 1);
    buttons[1]->setEnabled(false);
    buttons[1]->clickByUser();
    QTest::keyClick(buttons[1], Qt::Key_Space);
    EXPECT_TRUE(buttons[1]->isDown());
    EXPECT_EQ(clicks(1), 1) << "a disabled button takes no click";
}

TEST_F(ToggleGroupFixture, TakesTheFocusByTheTabKeyOnly)
{
    EXPECT_EQ(buttons[0]->focusPolicy(), Qt::TabFocus);
    QTest::mouseClick(handle(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_FALSE(buttons[1]->hasFocus());
}

TEST(GroupedToggleButton, ButtonsOfDifferentGroupsDoNotRaiseEachOther)
{
    ToggleGroup a, b;
    GroupedToggleButton x, y;
    a.addButton(&x);
    b.addButton(&y);
    x.setDown(true);
    y.setDown(true);
    EXPECT_TRUE(x.isDown());
    EXPECT_TRUE(y.isDown());
}

TEST(GroupedToggleButton, DisabledCaptionIsGreyed)
{
    // A long caption of solid strokes so that some pixels carry the full text colour.
    auto render = [](bool enabled) {
        GroupedToggleButton button(QStringLiteral("IIII"));
        button.resize(60, 20);
        button.setEnabled(enabled);
        return button.grab().toImage();
    };
    auto contains = [](const QImage &image, QColor colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colour.rgb())
                    return true;
        return false;
    };
    const QPalette palette = GroupedToggleButton().palette();
    const QColor active = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor greyed = palette.color(QPalette::Disabled, QPalette::WindowText);
    // If both colours were equal, finding one in the image would say nothing about the other, so
    // the test stops here.
    ASSERT_NE(active.rgb(), greyed.rgb());
    EXPECT_TRUE(contains(render(true), active));
    EXPECT_FALSE(contains(render(false), active));
    EXPECT_TRUE(contains(render(false), greyed));
}

// START: a 68 x 17 strip of four 17 x 17 glyphs in a pure white frame, each in its own
// colour here so that the test can tell them apart.
class StartGlyphs : public ::testing::Test {
protected:
    // In strip order: up, disabled, held by the mouse, down.
    static constexpr QRgb colours[4] = {0xff102030, 0xff405060, 0xffa00000, 0xffff0000};

    void SetUp() override
    {
        strip = QImage(68, 17, QImage::Format_RGB32);
        strip.fill(Qt::white);
        // Glyph 2, for example, is coloured in columns 35 to 49 and leaves 34 and 50 white; rows 0
        // and 16 stay white throughout.
        for (int i = 0; i < 4; ++i)
            for (int y = 1; y < 16; ++y)
                for (int x = 1; x < 16; ++x)
                    strip.setPixel(17 * i + x, y, colours[i]);
        window = std::make_unique<QWidget>();
        window->resize(60, 60);
        start = new GroupedToggleButton(window.get());
        start->setGlyphStrip(strip);
        // A 17 pixel glyph in a 21 pixel button leaves 2 pixels on each side. The button's middle,
        // pixel 10, is point 30 of the window, where the mouse test presses.
        start->setGeometry(20, 20, 21, 21);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QRgb centre() { return start->grab().toImage().pixel(10, 10); }

    QImage strip;
    std::unique_ptr<QWidget> window;
    GroupedToggleButton *start = nullptr;
};

TEST_F(StartGlyphs, ShowTheImageOfEachState)
{
    EXPECT_EQ(centre(), colours[0]) << "up";

    start->setDown(true);
    EXPECT_EQ(centre(), colours[3]) << "down";
    start->setDown(false);

    start->setEnabled(false);
    EXPECT_EQ(centre(), colours[1]) << "disabled";
    start->setEnabled(true);

    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(centre(), colours[2]) << "held by the left button";
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(centre(), colours[3]) << "down after the click";
}

TEST_F(StartGlyphs, FrameIsTransparentAndGlyphCentred)
{
    for (bool down : {false, true}) {
        start->setDown(down);
        const QImage withGlyph = start->grab().toImage();
        // An empty strip takes the glyph away, which gives the bare panel in the same down state
        // to compare with. The strip is put back for the next pass.
        start->setGlyphStrip(QImage());
        const QImage panel = start->grab().toImage();
        start->setGlyphStrip(strip);
        // The white frame of the glyph (button pixels 2 and 18) shows the panel beneath.
        for (QPoint p : {QPoint(2, 2), QPoint(18, 18), QPoint(2, 10), QPoint(10, 18)})
            EXPECT_EQ(withGlyph.pixel(p), panel.pixel(p)) << p.x() << "," << p.y();
        // The solid square spans button pixels 3 to 17.
        const QRgb colour = down ? colours[3] : colours[0];
        for (QPoint p : {QPoint(3, 3), QPoint(17, 17), QPoint(3, 17), QPoint(17, 3)})
            EXPECT_EQ(withGlyph.pixel(p), colour) << p.x() << "," << p.y();
    }
}

} // namespace
