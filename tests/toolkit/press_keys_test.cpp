/*
 * Tests that keys press and release the picture controls they stand for, as the left mouse button
 * would at a fixed point. Events go to a child widget that leaves them alone, Qt passes them up to
 * the window, and spies on the controls record what came of them. The later tests rest on one
 * rule: a press is remembered until its own key comes up, through repeats, other keys and hiding,
 * or until the window loses the keyboard.
 */
#include "toolkit/PressKeys.h"

#include "toolkit/PictureControl.h"

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// Two picture controls with their keys in a shown window, and a focusable child that takes
// no keys, where the events are sent: the keys reach the window from the control that leaves them.
class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(100, 60);
        focus = new QWidget(window.get());
        focus->setFocusPolicy(Qt::StrongFocus);
        for (int i = 0; i < 2; ++i) {
            controls[i] = new PictureControl(window.get());
            controls[i]->setGeometry(10 + 40 * i, 10, 30, 30);
            pressed[i] = std::make_unique<QSignalSpy>(controls[i], &PictureControl::pressed);
            released[i] = std::make_unique<QSignalSpy>(controls[i], &PictureControl::released);
            clicked[i] = std::make_unique<QSignalSpy>(controls[i], &PictureControl::clicked);
        }
        keys = new PressKeys(window.get());
        // Each control gets the point to report, its letter, and its keypad key under both names:
        // 7 with Num Lock, Home without. One letter is given small and one capital to show that
        // case does not matter.
        keys->addControl(controls[0], {6, 7}, QLatin1Char('r'), {Qt::Key_7, Qt::Key_Home});
        keys->addControl(controls[1], {8, 9}, QLatin1Char('B'), {Qt::Key_9, Qt::Key_PageUp});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // A key event as the platform gives it: the key, its modifiers and the text it types.
    bool send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool repeat = false,
              quint32 scanCode = 0)
    {
        // A new key event counts as accepted. QWidget's own key handler ignores it, and Qt then
        // offers it to the parent; the flag left at the end tells whether anybody took the key.
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, repeat);
        QCoreApplication::sendEvent(focus, &event);
        return event.isAccepted();
    }
    void press(int key, Qt::KeyboardModifiers m, const QString &text, bool repeat = false)
    {
        send(QEvent::KeyPress, key, m, text, repeat);
    }
    void release(int key, Qt::KeyboardModifiers m, const QString &text, bool repeat = false)
    {
        send(QEvent::KeyRelease, key, m, text, repeat);
    }
    int presses(int i) const { return static_cast<int>(pressed[i]->count()); }
    int releases(int i) const { return static_cast<int>(released[i]->count()); }

    std::unique_ptr<QWidget> window;
    QWidget *focus = nullptr;
    PictureControl *controls[2] = {};
    PressKeys *keys = nullptr;
    std::unique_ptr<QSignalSpy> pressed[2], released[2], clicked[2];
};

struct KeyCase {
    const char *name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    int control; // -1: none
};

void PrintTo(const KeyCase &c, std::ostream *os) { *os << c.name; }

class KeyCases : public Keys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyCases, PressAndReleaseTheirControlWithTheLeftButton)
{
    const KeyCase &c = GetParam();
    press(c.key, c.modifiers, QString::fromUtf8(c.text));
    release(c.key, c.modifiers, QString::fromUtf8(c.text));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const int expected = i == c.control ? 1 : 0;
        // Fatal, because at(0) below needs a recorded signal.
        ASSERT_EQ(presses(i), expected);
        ASSERT_EQ(releases(i), expected);
        EXPECT_EQ(clicked[i]->count(), 0) << "a key's press and release are no click";
        if (expected) {
            const QPoint point = i == 0 ? QPoint(6, 7) : QPoint(8, 9);
            EXPECT_EQ(pressed[i]->at(0), (QVariantList{QVariant::fromValue(Qt::LeftButton), point}));
            EXPECT_EQ(released[i]->at(0), (QVariantList{QVariant::fromValue(Qt::LeftButton), point}));
        }
    }
}

// Letters go by the text typed, keypad keys by key code together with the keypad modifier. So
// Key_7 with the text 7 presses control 0 from the keypad and nothing from the digit row, and
// Ctrl+R types a control character that matches no letter.
INSTANTIATE_TEST_SUITE_P(
    PressKeys, KeyCases,
    ::testing::Values(KeyCase{"Letter", Qt::Key_R, Qt::NoModifier, "r", 0},
                      KeyCase{"CapitalLetter", Qt::Key_R, Qt::ShiftModifier, "R", 0},
                      KeyCase{"LetterGivenInCapitals", Qt::Key_B, Qt::NoModifier, "b", 1},
                      // Another layout: the key is the one that types the letter, whatever it is called.
                      KeyCase{"TheCharacterTypedNotTheKey", Qt::Key_P, Qt::NoModifier, "r", 0},
                      KeyCase{"TheKeyWithoutTheCharacter", Qt::Key_R, Qt::NoModifier, "\u043a", -1},
                      KeyCase{"KeypadWithNumLock", Qt::Key_7, Qt::KeypadModifier, "7", 0},
                      KeyCase{"KeypadWithoutNumLock", Qt::Key_PageUp, Qt::KeypadModifier, "", 1},
                      KeyCase{"DigitOutsideTheKeypad", Qt::Key_7, Qt::NoModifier, "7", -1},
                      KeyCase{"HomeOutsideTheKeypad", Qt::Key_Home, Qt::NoModifier, "", -1},
                      KeyCase{"LetterWithControl", Qt::Key_R, Qt::ControlModifier, "\x12", -1}),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(Keys, AHeldKeyIsOnePressWhateverItRepeats)
{
    press(Qt::Key_R, Qt::NoModifier, "r");
    for (int i = 0; i < 3; ++i) {
        // Auto-repeat comes here as pairs of release and press marked as repeats. Taken at face
        // value, three pairs would make 4 presses and 3 releases.
        release(Qt::Key_R, Qt::NoModifier, "r", true);
        press(Qt::Key_R, Qt::NoModifier, "r", true);
    }
    EXPECT_EQ(presses(0), 1);
    EXPECT_EQ(releases(0), 0) << "the control is released while the key is held";
    release(Qt::Key_R, Qt::NoModifier, "r");
    EXPECT_EQ(presses(0), 1);
    EXPECT_EQ(releases(0), 1);
}

TEST_F(Keys, ASecondKeyHeldMeanwhileIsASecondPressEachReleasedByItsOwnKey)
{
    // The scan code names the physical key and stays the same from press to release, while the key
    // code may not: keypad 9 goes down here as PageUp and comes up as 9.
    constexpr quint32 kR = 27, kKeypad9 = 81, kKeypad7 = 79; // scan codes as X11 gives them
    send(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r", false, kR);
    send(QEvent::KeyPress, Qt::Key_PageUp, Qt::KeypadModifier, "", false, kKeypad9);
    EXPECT_EQ(presses(0), 1);
    EXPECT_EQ(presses(1), 1);
    // Num Lock and Shift may change what the keys say by the time they come up.
    send(QEvent::KeyRelease, Qt::Key_9, Qt::KeypadModifier, "9", false, kKeypad9);
    EXPECT_EQ(releases(0), 0);
    EXPECT_EQ(releases(1), 1);
    // Keypad 7 never went down, so its release finds no press to end, and R still holds control 0.
    send(QEvent::KeyRelease, Qt::Key_7, Qt::KeypadModifier, "7", false, kKeypad7);
    EXPECT_EQ(releases(0), 0) << "another key, though it stands for the same control";
    send(QEvent::KeyRelease, Qt::Key_R, Qt::ShiftModifier, "R", false, kR);
    EXPECT_EQ(releases(0), 1);
}

TEST_F(Keys, AKeyOnAHiddenControlPressesNothingAndItsReleaseNothingEither)
{
    controls[0]->hide();
    press(Qt::Key_R, Qt::NoModifier, "r");
    // Shown again before the release, so what counts is that the press was refused, not whether
    // the control is visible when the key comes up.
    controls[0]->show();
    release(Qt::Key_R, Qt::NoModifier, "r");
    EXPECT_EQ(presses(0), 0);
    EXPECT_EQ(releases(0), 0);
}

TEST_F(Keys, AControlHiddenByItsPressIsReleasedByTheKey)
{
    // As a pad hides its unlit picture in its press handler.
    QObject::connect(controls[0], &PictureControl::pressed, controls[0], &QWidget::hide);
    press(Qt::Key_R, Qt::NoModifier, "r");
    EXPECT_FALSE(controls[0]->isVisible());
    // The control to release is the one that was pressed, even if it can no longer be seen;
    // otherwise its pressed signal would have no released signal to match.
    release(Qt::Key_R, Qt::NoModifier, "r");
    EXPECT_EQ(releases(0), 1);
}

TEST_F(Keys, KeysStillHeldAreReleasedWhenTheWindowLosesTheKeyboard)
{
    press(Qt::Key_R, Qt::NoModifier, "r");
    press(Qt::Key_B, Qt::NoModifier, "b");
    // Key events go to the active window, so a release after this could be missed and the controls
    // would stay pressed.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(window.get(), &deactivate);
    EXPECT_EQ(releases(0), 1);
    EXPECT_EQ(releases(1), 1);
    release(Qt::Key_R, Qt::NoModifier, "r");
    EXPECT_EQ(releases(0), 1) << "released once";
}

TEST_F(Keys, OtherKeysGoOnToTheWindow)
{
    // The unknown key comes back ignored even after the window has seen it, so it stays free for
    // other uses; a key that presses a control is used up.
    EXPECT_FALSE(send(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"));
    EXPECT_TRUE(send(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, "r"));
}

} // namespace
