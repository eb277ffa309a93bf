/*
 * Checks when the focus frame appears and which pixels it touches, by comparing pictures of a
 * control grabbed before and after focus changes and key presses. FocusFrame::shown() is checked
 * beside the pixels, so the reported state and the drawing must agree. The fixture supplies two
 * different controls in one active window, between which the focus can move.
 */
#include "toolkit/FocusFrame.h"

#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// A selector and an icon that take the focus by the Tab key, in an active window.
class Focus : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(100, 60);
        button = new GroupedToggleButton(QStringLiteral("1"), window.get());
        button->setGeometry(10, 10, 16, 16);
        icon = new PictureControl(window.get());
        icon->setGeometry(40, 10, 32, 32);
        QImage picture(32, 32, QImage::Format_RGB32);
        // On solid black only the white dots of the frame change a pixel, which the count of
        // changed pixels has to allow for.
        picture.fill(Qt::black);
        icon->setPicture(picture);
        // Lets the Tab key reach the icon, as the last test needs.
        icon->setFocusPolicy(Qt::TabFocus);
        window->show();
        window->activateWindow();
        // A widget has the focus only while its window is active, so the tests cannot start
        // earlier.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // One fixed pixel format keeps the pictures comparable. grab() renders the widget itself, so
    // windows lying over it do not matter.
    QImage look(QWidget *w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    std::unique_ptr<QWidget> window;
    GroupedToggleButton *button = nullptr;
    PictureControl *icon = nullptr;
};

TEST_F(Focus, IsNotDrawnBeforeTheFirstKey)
{
    const QImage unfocused = look(button);
    button->setFocus(Qt::ActiveWindowFocusReason);
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button, Qt::Key_Shift); // a modifier alone is no use of the keyboard
    EXPECT_FALSE(FocusFrame::shown(button));
    EXPECT_EQ(look(button), unfocused);
}

TEST_F(Focus, IsADottedFrameInsideTheFocusedControlOnceAKeyIsPressed)
{
    for (QWidget *control : {static_cast<QWidget *>(button), static_cast<QWidget *>(icon)}) {
        SCOPED_TRACE(control->metaObject()->className());
        const QImage before = look(control);
        control->setFocus(Qt::ActiveWindowFocusReason);
        QTest::keyClick(control, Qt::Key_A);
        ASSERT_TRUE(FocusFrame::shown(control));
        const QImage after = look(control);
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        bool black = false, white = false;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (after.pixel(x, y) == before.pixel(x, y))
                    continue;
                ++changed;
                // The picture is in device pixels, so the margin of 2 is scaled: at a ratio of 1.5
                // it becomes 3.
                const int edge = static_cast<int>(2 * control->devicePixelRatioF());
                const bool inside = x >= edge && y >= edge && x < after.width() - edge && y < after.height() - edge;
                EXPECT_TRUE(inside) << "changed at the edge: " << x << "," << y;
            }
        // The frame's top line is expected in the first row inside the margin.
        const int row = static_cast<int>(2 * control->devicePixelRatioF());
        for (int x = row; x < after.width() - row; ++x) {
            black |= after.pixel(x, row) == qRgb(0, 0, 0);
            white |= after.pixel(x, row) == qRgb(255, 255, 255);
        }
        // At ratio 1 the icon is 32 wide, so more than 52 pixels must change. A frame 28 by 28 has
        // 108, of which about half, the white ones, differ from the black picture.
        EXPECT_GT(changed, 2 * (after.width() - 6)) << "no frame drawn";
        EXPECT_TRUE(black && white) << "a dotted line in black and white shows on any picture";
    }
}

TEST_F(Focus, MovesWithTheTabKeyAndLeavesTheControlItLeft)
{
    button->setFocus(Qt::ActiveWindowFocusReason);
    // The button's look without focus, taken while the icon has it and before this test presses a
    // key.
    const QImage plain = [&] {
        icon->setFocus(Qt::ActiveWindowFocusReason);
        return look(button);
    }();
    button->setFocus(Qt::ActiveWindowFocusReason);
    // Tab is also the first key pressed here, so this one press must both move the focus and bring
    // up the frame.
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_TRUE(icon->hasFocus());
    EXPECT_TRUE(FocusFrame::shown(icon));
    EXPECT_FALSE(FocusFrame::shown(button));
    EXPECT_EQ(look(button), plain);
}

} // namespace
