/*
 * Reads the toolkit's controls as a screen reader would, through Qt's accessible interfaces:
 * roles, names, descriptions, states, child order and the press action. The fixture builds and
 * shows one panel window, and its tests change the widgets and then read an interface they already
 * hold, so the answers have to follow the widgets' present state. The frame test needs no fixture
 * and builds two windows that are not shown.
 */
#include "toolkit/AccessibleControls.h"

#include "toolkit/Announcement.h"
#include "toolkit/GroupedToggleButton.h"
#include "toolkit/PictureControl.h"
#include "toolkit/PictureStack.h"
#include "toolkit/ToggleGroup.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

using namespace korvala;

namespace {

// The events a screen reader is sent (a change of a stack's name, of a button's checked
// state) go only to a real accessibility bridge: the real-window accessibility test reads them.

// A panel window with, bottom to top: a picture with no role, a stack of two pictures, a
// label, an icon and two toggle buttons of one group.
class Accessible : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before the widgets are made, because Qt keeps the interface it first creates for an
        // object. It is called again for each test, so repeated calls must do no harm.
        AccessibleControls::install();
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        AccessibleControls::showAsPanel(window.get());
        // Gets neither role nor name, and covers the whole window, so it also lies under the point
        // where the panel is later asked for the icon.
        body = new PictureControl(window.get());
        body->setGeometry(0, 0, 200, 100);
        for (int i = 0; i < 2; ++i) {
            faces[i] = new PictureControl(window.get());
            // Both faces take the same place, which is the rectangle the stack is expected to
            // report.
            faces[i]->setGeometry(20, 30, 34, 34);
            faces[i]->setAccessibleName(i == 0 ? "Neutral face" : "Happy face");
        }
        // Hidden explicitly before the window is shown; otherwise the window's show() would show
        // this face too.
        faces[1]->hide();
        stack = new PictureStack(QAccessible::Graphic, {faces[0], faces[1]});
        label = new QLabel(QStringLiteral("GAME"), window.get());
        icon = new PictureControl(window.get());
        icon->setGeometry(100, 10, 32, 32);
        icon->setAccessibleName(QStringLiteral("Info"));
        icon->setAccessibleRole(QAccessible::Button);
        group = new ToggleGroup(window.get());
        for (int i = 0; i < 2; ++i) {
            buttons[i] = new GroupedToggleButton(QString::number(i + 1), window.get());
            // The buttons stand side by side, 16 wide: the first from x = 140, the second from x =
            // 156.
            buttons[i]->setGeometry(140 + 16 * i, 10, 16, 16);
            group->addButton(buttons[i]);
        }
        // Named first, as the window does: the name's change makes the interface before the role is given.
        buttons[1]->setAccessibleName(QStringLiteral("Game 2"));
        buttons[1]->setAccessibleRole(QAccessible::CheckBox);
        window->show();
        // The tests compare screen positions and visibility, which need the window to be really on
        // the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Qt's cache owns the interface returned, so the tests never delete it.
    static QAccessibleInterface *of(QObject *o) { return QAccessible::queryAccessibleInterface(o); }

    // Owns the widgets and the group created with it as parent; the raw pointers to those are
    // valid only while it lives.
    std::unique_ptr<QWidget> window;
    PictureControl *body = nullptr;
    PictureControl *faces[2] = {};
    PictureStack *stack = nullptr;
    QLabel *label = nullptr;
    PictureControl *icon = nullptr;
    ToggleGroup *group = nullptr;
    GroupedToggleButton *buttons[2] = {};
};

TEST_F(Accessible, ThePanelListsItsControlsInOrderEachStackOnceAndNoBarePicture)
{
    QAccessibleInterface *panel = of(window.get());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->role(), QAccessible::Window);
    // The order is that of creation, with the stack in the place of its two faces. The body is
    // missing because it has no role.
    const QList<QObject *> expected{stack, label, icon, buttons[0], buttons[1]};
    ASSERT_EQ(panel->childCount(), expected.size());
    for (int i = 0; i < panel->childCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface *child = panel->child(i);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->object(), expected[i]);
        // child(), indexOfChild() and parent() must agree, since a client may walk the tree in
        // either direction.
        EXPECT_EQ(panel->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), panel);
    }
    // -1 is the answer for an object that is not among the children.
    EXPECT_EQ(panel->indexOfChild(of(body)), -1);
    // (110, 20) lies inside the icon, which spans x 100 to 131 and y 10 to 41, but also inside the
    // body. The answer must be the listed control. childAt() takes screen coordinates, hence the
    // mapping.
    EXPECT_EQ(panel->childAt(window->mapToGlobal(QPoint(110, 20)).x(), window->mapToGlobal(QPoint(110, 20)).y()),
              of(icon));
}

TEST_F(Accessible, AStackIsOneControlNamedByThePictureThatShows)
{
    QAccessibleInterface *face = of(stack);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->role(), QAccessible::Graphic);
    EXPECT_EQ(face->text(QAccessible::Name), "Neutral face");
    EXPECT_EQ(face->rect(), QRect(window->mapToGlobal(QPoint(20, 30)), QSize(34, 34)));
    EXPECT_FALSE(face->state().invisible);

    // As the board switches faces: the new one shown, then the old one hidden.
    faces[1]->show();
    // Between these two calls both faces show; the name is read only after the switch is complete.
    faces[0]->hide();
    EXPECT_EQ(face->text(QAccessible::Name), "Happy face");
    EXPECT_FALSE(face->state().invisible);

    faces[1]->hide();
    EXPECT_TRUE(face->state().invisible) << "none of its pictures shows";
    EXPECT_EQ(face->text(QAccessible::Name), "Neutral face") << "the first picture's name while none shows";
    faces[1]->show();
    EXPECT_EQ(face->text(QAccessible::Name), "Happy face");
}

TEST_F(Accessible, APictureHasItsOwnersRoleAndName)
{
    EXPECT_EQ(of(icon)->role(), QAccessible::Button);
    EXPECT_EQ(of(icon)->text(QAccessible::Name), "Info");
}

TEST_F(Accessible, AToggleButtonIsCheckedWhileDownAndItsPressActionClicksIt)
{
    QAccessibleInterface *first = of(buttons[0]);
    QAccessibleInterface *second = of(buttons[1]);
    EXPECT_EQ(first->role(), QAccessible::Button);
    EXPECT_EQ(second->role(), QAccessible::CheckBox);
    EXPECT_EQ(first->text(QAccessible::Name), "1") << "its caption, without a name of its own";
    EXPECT_EQ(second->text(QAccessible::Name), "Game 2");
    EXPECT_TRUE(first->state().checkable);
    EXPECT_FALSE(first->state().checked);

    // Counts real clicks, so that the action is seen to go through the button's click and not just
    // to change its state.
    QSignalSpy clicked(buttons[0], &GroupedToggleButton::clicked);
    QAccessibleActionInterface *actions = first->actionInterface();
    ASSERT_TRUE(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(first->state().checked);

    buttons[1]->setDown(true); // raises the first
    EXPECT_FALSE(first->state().checked);
    EXPECT_TRUE(second->state().checked);
    buttons[0]->setEnabled(false);
    // The second button is checked at this point, so a toggle that got through would change both
    // buttons, not just the disabled one.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(first->state().checked) << "a disabled button takes no click";
    EXPECT_TRUE(second->state().checked);
    // Still the one click from the press action: neither being raised by the group nor the refused
    // action added another.
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace

namespace {

TEST_F(Accessible, AnAnnouncementIsListedLastAndReadsAsAHiddenNotificationUntilItsFirstLine)
{
    auto *announcement = new Announcement(window.get());
    QAccessibleInterface *panel = of(window.get());
    // The fixture's five controls take indexes 0 to 4, so the new line is expected at 5.
    ASSERT_EQ(panel->child(panel->childCount() - 1), of(announcement));
    QAccessibleInterface *line = of(announcement);
    EXPECT_EQ(line->role(), QAccessible::Notification);
    EXPECT_EQ(line->parent(), panel);
    // The line is in the tree before it has any text, but marked invisible. The same interface is
    // read again after say(), which must both reveal it and give it its name.
    EXPECT_TRUE(line->state().invisible);
    EXPECT_EQ(line->text(QAccessible::Name), "");

    announcement->say(QStringLiteral("Too late, game over."));
    EXPECT_FALSE(line->state().invisible);
    EXPECT_EQ(line->text(QAccessible::Name), "Too late, game over.");
}

TEST_F(Accessible, AStacksDescriptionIsItsPicturesOwnOrElseTheirToolTip)
{
    // Both faces get the same tool tip, so the first check holds whichever picture the stack asks.
    faces[0]->setToolTip(QStringLiteral("info"));
    faces[1]->setToolTip(QStringLiteral("info"));
    EXPECT_EQ(of(stack)->text(QAccessible::Description), "info");
    // The tool tip stays set, so this shows that a description of the picture's own takes
    // precedence over it.
    faces[0]->setAccessibleDescription(QStringLiteral("Key R"));
    EXPECT_EQ(of(stack)->text(QAccessible::Description), "Key R");
}

TEST(AccessibleFrame, AWindowShownAsAFrameIsAWindowNamedByItsTitle)
{
    AccessibleControls::install();
    QWidget plain;
    QWidget frame;
    frame.setWindowTitle(QStringLiteral("Korvala"));
    AccessibleControls::showAsFrame(&frame);
    // The plain window is the comparison: it shows that the Window role comes from showAsFrame()
    // and not from install() alone.
    EXPECT_NE(QAccessible::queryAccessibleInterface(&plain)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&frame)->text(QAccessible::Name), "Korvala");
}

} // namespace
