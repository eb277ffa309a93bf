// The link label: its look, what a click opens, in which order, and what it never opens.
#include "UrlRecorder.h"

#include "dialogs/LabelUrl.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

namespace korvala {
namespace {

using test::ModalCloser;
using test::UrlRecorder;

// A shown window holding one link label away from its corner, so clicks are routed by the
// window system as the player's would be.
class LabelUrlTest : public ::testing::Test
{
protected:
    // ASSERT macros return from the function and can't be used in a constructor, so a window that
    // doesn't appear is recorded by EXPECT. The label belongs to the host as its child and is
    // deleted with it.
    LabelUrlTest()
    {
        host.resize(300, 100);
        label = new LabelUrl(&host);
        label->setGeometry(40, 30, 200, 20);
        host.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    }

    // Turns label coordinates into host coordinates: with the label at (40, 30), the default point
    // (10, 10) becomes (50, 40).
    QPoint inLabel(QPoint local = QPoint(10, 10)) const { return label->mapTo(&host, local); }

    void clickLabel() { QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, inLabel()); }

    // Declared before the recorder, which is given its address. Callbacks can write to it as well,
    // which puts both kinds of event in one sequence.
    std::vector<std::string> log;
    UrlRecorder recorder{test::interceptedSchemes(), &log};
    QWidget host;
    LabelUrl *label = nullptr;
};

TEST_F(LabelUrlTest, NewLabelShowsHttpInBlueUnderlinedWithHandCursorAndNoAddress)
{
    EXPECT_EQ(label->text(), "Http://");
    EXPECT_TRUE(label->Url().isEmpty());
    EXPECT_FALSE(label->OnClick());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(label->font().underline());
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(LabelUrlTest, ClickWithoutAddressOpensNothingNotEvenTheCaption)
{
    bool called = false;
    label->setOnClick([&](LabelUrl *) { called = true; });
    clickLabel();
    EXPECT_TRUE(called);
    EXPECT_TRUE(recorder.opened().isEmpty());
}

TEST_F(LabelUrlTest, CaptionFollowsUrlButSettingCaptionKeepsTheAddress)
{
    // Setting the address also replaces the caption, so a caption of its own has to be set
    // afterwards, as here.
    label->setUrl("korvalatest://example.org/group");
    EXPECT_EQ(label->text(), "korvalatest://example.org/group");

    label->setText("Our group");
    EXPECT_EQ(label->text(), "Our group");
    EXPECT_EQ(label->Url(), "korvalatest://example.org/group");

    clickLabel();
    ASSERT_EQ(recorder.opened().size(), 1);
    EXPECT_EQ(recorder.opened().front(), QUrl("korvalatest://example.org/group"));
}

TEST_F(LabelUrlTest, ADoubleClickIsOneClick)
{
    label->setUrl("https://example.org/page");
    int callbacks = 0;
    label->setOnClick([&](LabelUrl *) { ++callbacks; });
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, inLabel());
    EXPECT_EQ(recorder.opened().size(), 1);
    EXPECT_EQ(callbacks, 1);
    // The next single click is a click again.
    clickLabel();
    EXPECT_EQ(recorder.opened().size(), 2);
}

TEST_F(LabelUrlTest, CallbackRunsWithTheLabelBeforeTheAddressOpens)
{
    label->setUrl("https://example.org/page");
    LabelUrl *sender = nullptr;
    // The callback and the recorder append to the same log, so the order of its entries is the
    // order in which things happened.
    label->setOnClick([&](LabelUrl *s) {
        sender = s;
        log.push_back("callback");
    });
    clickLabel();
    EXPECT_EQ(sender, label);
    EXPECT_EQ(log, (std::vector<std::string>{"callback", "open https://example.org/page"}));
}

TEST_F(LabelUrlTest, WithoutCallbackAClickOnlyOpensTheAddress)
{
    label->setUrl("https://example.org/page");
    clickLabel();
    EXPECT_EQ(log, (std::vector<std::string>{"open https://example.org/page"}));
}

TEST_F(LabelUrlTest, ErrorInCallbackIsReportedAndOpensNothing)
{
    label->setUrl("https://example.org/page");
    label->setOnClick([](LabelUrl *) { throw std::runtime_error("The group is closed."); });
    // The closer must stand ready before the click, because a modal box would hold clickLabel()
    // until something closes it.
    ModalCloser closer;
    clickLabel();
    EXPECT_TRUE(closer.seen());
    EXPECT_EQ(closer.text(), "The group is closed.");
    EXPECT_TRUE(recorder.opened().isEmpty());
    // The label keeps working after the error.
    label->setOnClick({});
    clickLabel();
    EXPECT_EQ(recorder.opened().size(), 1);
}

TEST_F(LabelUrlTest, MalformedAddressOpensNothingAndReportsNothing)
{
    // The bracket opens an IP address literal that is never closed, so the address can't be
    // parsed. The caption still shows it exactly as given.
    label->setUrl("korvalatest://[broken");
    ModalCloser closer;
    clickLabel();
    QTest::qWait(30); // give the closer a chance to see any box
    EXPECT_TRUE(recorder.opened().isEmpty());
    EXPECT_FALSE(closer.seen());
    EXPECT_EQ(label->text(), "korvalatest://[broken");
}

// Only a left press and release that both fall inside the label make a click.
struct Gesture
{
    const char *name;
    Qt::MouseButton button;
    QPoint release; // in label coordinates
    bool opens;
};

// Lets GoogleTest name the gesture in its messages instead of dumping the bytes of the struct.
void PrintTo(const Gesture &gesture, std::ostream *os)
{
    *os << gesture.name;
}

// The base fixture already derives from Test, so the parameter is added through
// WithParamInterface; TestWithParam would bring in Test a second time.
class LabelUrlGestureTest : public LabelUrlTest, public ::testing::WithParamInterface<Gesture>
{
};

TEST_P(LabelUrlGestureTest, OpensOnlyOnALeftClickInside)
{
    const Gesture g = GetParam();
    label->setUrl("https://example.org/page");
    QTest::mousePress(host.windowHandle(), g.button, {}, inLabel());
    QTest::mouseRelease(host.windowHandle(), g.button, {}, inLabel(g.release));
    EXPECT_EQ(recorder.opened().size(), g.opens ? 1 : 0);
}

// The label is 200 x 20, so (190, 15) is still inside, while (210, 15) lies 10 pixels beyond its
// right edge and (10, -5) above its top. Both outside points still fall within the host, at (250,
// 45) and (50, 25).
INSTANTIATE_TEST_SUITE_P(
    Gestures, LabelUrlGestureTest,
    ::testing::Values(Gesture{"LeftInside", Qt::LeftButton, QPoint(190, 15), true},
                      Gesture{"LeftReleasedOutside", Qt::LeftButton, QPoint(210, 15), false},
                      Gesture{"LeftReleasedAbove", Qt::LeftButton, QPoint(10, -5), false},
                      Gesture{"Right", Qt::RightButton, QPoint(10, 10), false},
                      Gesture{"Middle", Qt::MiddleButton, QPoint(10, 10), false}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
} // namespace korvala
