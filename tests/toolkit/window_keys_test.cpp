#include "toolkit/WindowKeys.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// A window answering Return and F1, with a focused child that leaves every key to it.
class Keys : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        focus = new QWidget(window.get());
        focus->setFocusPolicy(Qt::StrongFocus);
        auto *keys = new WindowKeys(window.get());
        keys->add(Qt::Key_Return, [this] { ++returns; });
        keys->add(Qt::Key_F1, [this] { ++helps; });
    }
    // A press sent to the focused child, as the platform or a screen reader hands it on;
    // whether someone took it.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), repeat);
        QCoreApplication::sendEvent(focus, &event);
        return event.isAccepted();
    }

    std::unique_ptr<QWidget> window;
    QWidget *focus = nullptr;
    int returns = 0;
    int helps = 0;
};

TEST_F(Keys, TheWindowsKeysRunTheirCommandFromTheFocusedControl)
{
    EXPECT_TRUE(press(Qt::Key_Return));
    EXPECT_TRUE(press(Qt::Key_F1));
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(helps, 1);
}

TEST_F(Keys, AKeyWithAModifierOrRepeatedRunsNothing)
{
    EXPECT_FALSE(press(Qt::Key_Return, Qt::ControlModifier)) << "left to whoever wants it";
    EXPECT_TRUE(press(Qt::Key_Return, Qt::NoModifier, true)) << "taken, but runs nothing";
    EXPECT_FALSE(press(Qt::Key_Escape));
    EXPECT_EQ(returns, 0);
}

} // namespace
