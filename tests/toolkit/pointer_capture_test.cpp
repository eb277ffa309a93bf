/*
 * Sends synthetic mouse events through a real window to find out which of two picture controls
 * hears of a press and of its release. The events go to the native window and not to a control, so
 * Qt's own choice of a target takes part, and the tests then read signal spies on both controls.
 * The fixture builds a new window for each test and checks afterwards that neither the left nor
 * the middle button is still held. A test that presses one of those must therefore release it
 * before it ends.
 */
#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PointerCapture.h"
#include "toolkit/Wait.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// Two picture controls side by side, like two pads: A at (0, 0) and B at (60, 0), 50 x 50.
class Capture : public ::testing::Test {
protected:
    // Order matters here: the controls must exist before the spies that watch them, and the window
    // must be on screen before a test sends it events. If the last assertion fails, googletest
    // skips the test's body.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(120, 60);
        a = new PictureControl(window.get());
        a->setGeometry(0, 0, 50, 50);
        b = new PictureControl(window.get());
        b->setGeometry(60, 0, 50, 50);
        releasedA = std::make_unique<QSignalSpy>(a, &PictureControl::released);
        releasedB = std::make_unique<QSignalSpy>(b, &PictureControl::released);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Runs before the fixture's members are destroyed, so the controls still exist while the
    // holder is asked for.
    void TearDown() override
    {
        // No test may leave a capture behind.
        EXPECT_EQ(PointerCapture::holder(Qt::LeftButton), nullptr);
        EXPECT_EQ(PointerCapture::holder(Qt::MiddleButton), nullptr);
    }

    // Null until the window has been created natively, so it is of use only after show(). Points
    // sent to it are window coordinates.
    QWindow *handle() { return window->windowHandle(); }

    // Owns a and b as their parent. Being declared before the spies it is destroyed after them.
    std::unique_ptr<QWidget> window;
    PictureControl *a = nullptr;
    PictureControl *b = nullptr;
    std::unique_ptr<QSignalSpy> releasedA, releasedB;
};

struct CaptureCase {
    const char *name;
    Qt::MouseButton button;
    bool hideOnPress;
    // A covers 0 to 49 in both directions and B columns 60 to 109, so (70, 10) lies over B, while
    // (115, 55) lies over neither but still inside the 120 x 60 window.
    QPoint releaseAt; // window coordinates
};

// googletest finds this function by its name and argument type and shows the case's name in
// messages instead of its raw bytes.
void PrintTo(const CaptureCase &c, std::ostream *os) { *os << c.name; }

class CaptureCases : public Capture, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureCases, ReleaseGoesOnceToTheControlThatTookThePress)
{
    const CaptureCase &c = GetParam();
    bool capturedBeforeHandler = false;
    QObject::connect(a, &PictureControl::pressed, [&](Qt::MouseButton button, QPoint) {
        // The slot runs while the signal is being emitted, so this records whether the capture was
        // in place before any handler could act. It is read before A hides itself.
        capturedBeforeHandler = PointerCapture::holder(button) == a;
        if (c.hideOnPress)
            a->hide();
    });
    QTest::mousePress(handle(), c.button, {}, QPoint(20, 20));
    EXPECT_TRUE(capturedBeforeHandler);
    QTest::mouseRelease(handle(), c.button, {}, c.releaseAt);

    // Fatal, because the next lines index the first recorded signal.
    ASSERT_EQ(releasedA->count(), 1);
    EXPECT_EQ((*releasedA)[0][0].value<Qt::MouseButton>(), c.button);
    // A sits at the window's origin, so its coordinates equal the window's: a release at (70, 10)
    // must be reported as (70, 10), although that is outside A's 50 x 50.
    EXPECT_EQ((*releasedA)[0][1].toPoint(), c.releaseAt) << "point in A's coordinates";
    EXPECT_EQ(releasedB->count(), 0);
}

// The case names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PointerCapture, CaptureCases,
    ::testing::Values(CaptureCase{"LeftInside", Qt::LeftButton, false, QPoint(25, 25)},
                      CaptureCase{"LeftOverAnotherControl", Qt::LeftButton, false, QPoint(70, 10)},
                      CaptureCase{"LeftOutsideEveryControl", Qt::LeftButton, false, QPoint(115, 55)},
                      CaptureCase{"LeftControlHidItself", Qt::LeftButton, true, QPoint(20, 20)},
                      CaptureCase{"LeftControlHidItselfReleasedOverAnother", Qt::LeftButton, true, QPoint(70, 10)},
                      CaptureCase{"MiddleControlHidItself", Qt::MiddleButton, true, QPoint(20, 20)},
                      CaptureCase{"MiddleOverAnotherControl", Qt::MiddleButton, false, QPoint(70, 10)}),
    [](const auto &param) { return std::string(param.param.name); });

TEST_F(Capture, RightPressIsReportedButNotCaptured)
{
    QSignalSpy pressedA(a, &PictureControl::pressed);
    QTest::mousePress(handle(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(pressedA.count(), 1);
    // Asked between press and release, when a left or middle press would have a holder. The
    // release that follows is sent to the same point over A, so its arrival does not depend on a
    // capture.
    EXPECT_EQ(PointerCapture::holder(Qt::RightButton), nullptr);
    QTest::mouseRelease(handle(), Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(releasedA->count(), 1);
}

TEST_F(Capture, CaptureEndsWithItsRelease)
{
    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(20, 20));
    // This click lies over B. A capture left over from the first click could draw its release to
    // A, and the counts would no longer be one each.
    QTest::mouseClick(handle(), Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(releasedA->count(), 1);
    EXPECT_EQ(releasedB->count(), 1);
}

TEST_F(Capture, ReleaseDuringThePressHandlersWaitArrivesInsideIt)
{
    // The pad's press handler goes on waiting (a playback); the user lets go meanwhile.
    bool releasedInsidePress = false;
    // True just while the press handler runs; the released slot copies it, which tells a release
    // inside the wait from one after it.
    bool inPress = false;
    QObject::connect(a, &PictureControl::pressed, [&] {
        inPress = true;
        a->hide();
        // The release is due 5 ms into a 30 ms wait, so it comes while the handler is still on the
        // stack. It is sent over B with A already hidden, so neither position nor visibility
        // points to A.
        QTimer::singleShot(5, [&] { QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(70, 10)); });
        Wait(30);
        inPress = false;
    });
    QObject::connect(a, &PictureControl::released, [&] { releasedInsidePress = inPress; });
    QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(releasedA->count(), 1);
    EXPECT_TRUE(releasedInsidePress);
    EXPECT_EQ(releasedB->count(), 0);
}

// A toggle button clicked while A holds the middle button: Qt gives the left press to A when A
// is still shown, and the left release to neither when A hid itself; the click must still be
// the button's, and A must still get its middle release only.
TEST_F(Capture, ClickOnAToggleButtonWhileAControlHoldsTheMiddleButton)
{
    // Lies exactly over B, so the clicks at (80, 20) meet the button. A child added to a window
    // that is already shown stays hidden until its own show().
    auto *toggle = new GroupedToggleButton(window.get());
    toggle->setGeometry(60, 0, 50, 50);
    toggle->raise();
    toggle->show();
    QSignalSpy clicked(toggle, &GroupedToggleButton::clicked);
    QSignalSpy pressedA(a, &PictureControl::pressed);
    // Read at each press, so one connection serves all the rounds below.
    bool hide = false;
    QObject::connect(a, &PictureControl::pressed, [&] {
        if (hide)
            a->hide();
    });
    const struct {
        const char *name;
        bool hides;
        bool middleUpFirst;
    } orders[] = {{"A hid itself, middle held through the click", true, false},
                  {"A hid itself, middle let go during the click", true, true},
                  {"A stays shown, middle held through the click", false, false}};
    // The button keeps its state from round to round, so the expected value runs true, false,
    // true.
    bool down = false;
    for (const auto &order : orders) {
        SCOPED_TRACE(order.name);
        hide = order.hides;
        // An earlier round may have hidden A, and the middle press has to land on it.
        a->show();
        clicked.clear();
        pressedA.clear();
        releasedA->clear();
        QTest::mousePress(handle(), Qt::MiddleButton, {}, QPoint(20, 20));
        QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(80, 20));
        // With middleUpFirst the order is middle down, left down, middle up, left up; otherwise
        // the two releases change places.
        if (order.middleUpFirst)
            QTest::mouseRelease(handle(), Qt::MiddleButton, {}, QPoint(80, 20));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(80, 20));
        if (!order.middleUpFirst)
            QTest::mouseRelease(handle(), Qt::MiddleButton, {}, QPoint(80, 20));
        EXPECT_EQ(clicked.count(), 1);
        down = !down;
        EXPECT_EQ(toggle->isDown(), down) << "each click flips the button";
        // If the left press that Qt hands to A were reported by A as well, this would be 2.
        EXPECT_EQ(pressedA.count(), 1) << "A takes the middle press only";
        ASSERT_EQ(releasedA->count(), 1);
        EXPECT_EQ((*releasedA)[0][0].value<Qt::MouseButton>(), Qt::MiddleButton);
    }
}

TEST_F(Capture, DoubleClickWhileAnotherButtonIsHeldIsTwoPresses)
{
    QSignalSpy pressedB(b, &PictureControl::pressed);
    QTest::mousePress(handle(), Qt::MiddleButton, {}, QPoint(20, 20));
    // Sends press, release, press, release. Qt delivers the second press to a widget as a
    // double-click event, so a count of two shows that it is reported like a plain press.
    QTest::mouseDClick(handle(), Qt::LeftButton, {}, QPoint(80, 20));
    QTest::mouseRelease(handle(), Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(pressedB.count(), 2);
    EXPECT_EQ(releasedB->count(), 2);
    EXPECT_EQ(releasedA->count(), 1);
}

TEST_F(Capture, ControlDeletedWhileCapturingIsSafe)
{
    // deleteLater() just posts an event, so A outlives the emission of its own signal.
    QObject::connect(a, &PictureControl::pressed, a, &QObject::deleteLater);
    QTest::mousePress(handle(), Qt::LeftButton, {}, QPoint(20, 20));
    // Carries out the posted deletion now, between press and release. The pointer a dangles from
    // here on, so the rest reads B's spy alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(releasedB->count(), 0);
}

} // namespace
