// The real main window on the offscreen platform: layout, rendering, the pads' hit test
// through real mouse routing, the hidden shortcut, and closing in the middle of a game.
// Run at device pixel ratio 1 and again at 2 (tests/CMakeLists.txt): positions, sizes and
// the hit test are the same logical pixels at both.
#include "toolkit/GroupedToggleButton.h"
#include "board/MainWindow.h"
#include "toolkit/PictureControl.h"
#include "assets/Pictures.h"
#include "toolkit/ResponseTimer.h"
#include "toolkit/ToggleGroup.h"
#include "dialogs/HelpWindow.h"
#include "dialogs/InfoWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

// Texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace korvala {
namespace {

// A settings store in memory, so tests never touch the user's record.
class MemoryStore : public SettingsStore {
public:
    // The store only borrows the string. Whoever passes it in must keep it alive for as long as
    // the window that owns the store.
    explicit MemoryStore(QString *record) : record_(record) {}
    QString read() const override { return *record_; }
    // Replaces the whole record, so a test can read what the window saved straight from its own
    // string, even after the window has closed.
    void write(const QString &record) override { *record_ = record; }

private:
    QString *record_;
};

// Googletest builds a new fixture for each test, so each one starts with an empty record and a
// newly built window, and nothing a test clicks, lights or saves reaches the next one. An empty
// record gives game 1, level 1 and best scores of zero.
class Window : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(std::make_unique<MemoryStore>(&record));
        window->show();
        // The window applies its record at its first activation, so activation is asked for here.
        // The wait below is only for exposure: a test that sends keys must also wait for the
        // window to be active before its first key.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // The native window behind the widget, which exists once the window has been shown. Events
    // sent to it pass through Qt's own routing to a child control, so hit tests, mouse grabs and
    // shortcuts take part; sending them to a control directly would bypass that.
    QWindow *handle() { return window->windowHandle(); }
    // A point of the client area, through the window as a real mouse would come.
    void click(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(handle(), b, {}, p); }
    // Press and release are also available apart, for tests that must look at the window while a
    // button is held or release it somewhere else.
    void press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(handle(), b, {}, p); }
    void release(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseRelease(handle(), b, {}, p); }
    // A control's geometry is in its parent's coordinates. The selectors are direct children of
    // the window, so the result can go to click() as it is: L1 at 176,376 with size 16 x 16 gives
    // 183,383.
    QPoint centre(Selector s) { return window->selector(s)->geometry().center(); }
    // The colour at the middle of window pixel p, whatever the device pixel ratio.
    QColor at(const QImage &shot, QPoint p)
    {
        // A grabbed picture is in device pixels while p is logical. For x = 165 the sample is
        // column 165 at ratio 1 and column 331 at ratio 2, inside the block 330 to 331 that the
        // logical pixel covers.
        const qreal r = window->devicePixelRatioF();
        return shot.pixelColor(static_cast<int>((p.x() + 0.5) * r), static_cast<int>((p.y() + 0.5) * r));
    }

    // Must stay declared before the window. Members are destroyed in reverse order, so the window
    // and its store go first and the store's pointer into this string never dangles.
    QString record;
    std::unique_ptr<MainWindow> window;
};

TEST_F(Window, IsLaidOutAsDesigned)
{
    EXPECT_EQ(window->windowTitle(), "KORVALA V1.1");
    EXPECT_EQ(window->size(), QSize(344, 474));
    // Equal minimum and maximum sizes are what pin the window to 344 x 474. The missing maximise
    // button is checked apart, as it is a separate window flag.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The place of the whole window, frame included (the same as the client area's here,
    // where no window manager draws a frame).
    EXPECT_EQ(window->pos(), QPoint(199, 107));

    struct Control {
        const char *name;
        QRect geometry; // an empty size: sized to its text
        bool shown;
        const char *caption; // labels and selectors; nullptr for pictures
    };
    // The order of the rows matters as much as their contents: row i is compared with the i-th
    // child from the bottom. The pictures of one pad share a rectangle, as do the three faces, so
    // which of them is seen depends on the shown flags and this order. A control added, removed or
    // raised needs its row moved too.
    const Control controls[] = {
        {"ImageFond", {16, 8, 305, 441}, true, nullptr},      {"ImageJOUT", {173, 167, 125, 125}, false, nullptr},
        {"ImageJoff", {173, 167, 125, 125}, true, nullptr},   {"ImageJOn", {173, 167, 125, 125}, false, nullptr},
        {"ImageVOUT", {36, 167, 125, 125}, false, nullptr},   {"ImageBOUT", {173, 30, 125, 125}, false, nullptr},
        {"ImageROUT", {36, 30, 125, 125}, false, nullptr},    {"ImageVisageHo", {149, 143, 34, 34}, false, nullptr},
        {"ImageBOff", {173, 30, 125, 125}, true, nullptr},    {"ImageROff", {36, 30, 125, 125}, true, nullptr},
        {"ImageVOff", {36, 167, 125, 125}, true, nullptr},    {"ImageBOn", {173, 30, 125, 125}, false, nullptr},
        {"ImageVOn", {36, 167, 125, 125}, false, nullptr},    {"ImageROn", {36, 30, 125, 125}, false, nullptr},
        {"ImageVisage", {149, 143, 34, 34}, true, nullptr},   {"ImageVisageHa", {149, 143, 34, 34}, false, nullptr},
        {"Label1", {148, 312, 0, 0}, true, "START"},          {"SpeedbuttonStart", {156, 328, 21, 21}, true, ""},
        {"Label2", {192, 360, 0, 0}, true, "LEVEL"},          {"SpeedButtonL1", {176, 376, 16, 16}, true, "1"},
        {"SpeedButtonL2", {192, 376, 16, 16}, true, "2"},     {"SpeedButtonL3", {208, 376, 16, 16}, true, "3"},
        {"SpeedButtonL4", {224, 376, 16, 16}, true, "4"},     {"Image1", {277, 392, 32, 32}, true, nullptr},
        {"Label3", {104, 360, 0, 0}, true, "GAME"},           {"SpeedButtonG1", {96, 376, 16, 16}, true, "1"},
        {"SpeedButtonG2", {112, 376, 16, 16}, true, "2"},     {"SpeedButtonG3", {128, 376, 16, 16}, true, "3"},
        {"Imagehelp", {29, 392, 32, 32}, true, nullptr},      {"Label4", {8, 442, 0, 0}, false, ""},
        {"Label5", {8, 456, 0, 0}, false, ""},
    };
    // Children in stacking order, bottom first.
    std::vector<QWidget *> stack;
    // Qt keeps child widgets in stacking order in this list, and raising one moves it to the end.
    // Children that are not widgets, and those that are windows of their own, are not part of the
    // board and are left out.
    for (QObject *o : window->children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            stack.push_back(w);
    // Fatal on purpose: the loop below uses one index for both lists and would read past the end
    // of the table if the window had more children than rows.
    ASSERT_EQ(stack.size(), std::size(controls));
    for (std::size_t i = 0; i < stack.size(); ++i) {
        SCOPED_TRACE(controls[i].name);
        EXPECT_EQ(stack[i]->objectName(), controls[i].name);
        EXPECT_EQ(stack[i]->pos(), controls[i].geometry.topLeft());
        // The captions' labels have a 0 x 0 size in the table because their real size depends on
        // the installed font; for them only the position is compared.
        if (!controls[i].geometry.size().isEmpty()) {
            EXPECT_EQ(stack[i]->size(), controls[i].geometry.size());
        }
        EXPECT_EQ(!stack[i]->isHidden(), controls[i].shown);
        if (!controls[i].caption)
            continue;
        if (auto *label = qobject_cast<QLabel *>(stack[i]))
            EXPECT_EQ(label->text(), controls[i].caption);
        else if (auto *button = qobject_cast<GroupedToggleButton *>(stack[i]))
            EXPECT_EQ(button->caption(), controls[i].caption);
        else
            ADD_FAILURE() << "neither a label nor a selector";
    }
    // With an empty record the window starts on game 1 and level 1, with no game running and so no
    // time limit on an answer.
    EXPECT_TRUE(window->isDown(Selector::G1));
    EXPECT_TRUE(window->isDown(Selector::L1));
    EXPECT_FALSE(window->isDown(Selector::Start));
    EXPECT_FALSE(window->responseTimerEnabled());
    // The icons' tool tips still begin with "info", and name the keys after it.
    EXPECT_EQ(window->findChild<QWidget *>("Image1")->toolTip(), "info (Tab to it, then Space)");
    EXPECT_EQ(window->findChild<QWidget *>("Imagehelp")->toolTip(), "info (help: F1)");
    // Every board control names its keys.
    EXPECT_EQ(window->findChild<QWidget *>("ImageROff")->toolTip(), "Red pad: R or keypad 7");
    // Red is looked up by its unlit picture and yellow by its lit one, so the tip is checked on
    // both kinds of picture and does not depend on which is showing.
    EXPECT_EQ(window->findChild<QWidget *>("ImageJOn")->toolTip(), "Yellow pad: Y or keypad 3");
    EXPECT_EQ(window->selector(Selector::Start)->toolTip(), "Start or stop a game: Return");
    EXPECT_EQ(window->selector(Selector::G2)->toolTip(), "Game 2: Tab to it, then Space");
}

TEST_F(Window, TheInfoIconOpensTheInfoWindowWithTheCaptionAndTheBestScores)
{
    // The scores are put into the state after the window was built. The labels can show them only
    // if the info window's texts are brought up to date later than construction.
    GameState &s = window->engine().state();
    s.BestG1 = 7;
    s.BestG2 = 12;
    s.BestG3 = 3;
    click(window->findChild<QWidget *>("Image1")->geometry().center());
    InfoWindow *info = window->infoWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(info));
    EXPECT_EQ(info->titleLabel()->text(), "KORVALA V1.1");
    QStringList scores;
    for (int game = 1; game <= 3; ++game)
        scores.append(info->bestScoreLabel(game)->text());
    EXPECT_EQ(scores, QStringList({"7 colors", "12 colors", "3 colors"}));

    // A best score the engine reaches while the window is open shows there at once.
    static_cast<Board &>(*window).setBestScoreText(2, "13 colors");
    // The state still holds 12 for game 2, so 13 can only have come from the call above. The next
    // check shows that the call changed that game's label and left its neighbour alone.
    EXPECT_EQ(info->bestScoreLabel(2)->text(), "13 colors");
    EXPECT_EQ(info->bestScoreLabel(1)->text(), "7 colors");
}

TEST_F(Window, TheHelpIconOpensTheHelpWindow)
{
    click(window->findChild<QWidget *>("Imagehelp")->geometry().center());
    HelpWindow *help = window->helpWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
    // Guards against the two icons being wired to each other's window.
    EXPECT_FALSE(window->infoWindow()->isVisible());
}

TEST_F(Window, RendersTheBoardWithTheBackgroundThroughWhite)
{
    const QImage shot = window->grab().toImage();
    // Taken from the palette, as the window colour differs between styles and themes. A fixed
    // colour here would tie the test to one of them.
    const QColor background = window->palette().color(QPalette::Window);
    // The points are chosen between pictures. Column 165 lies after the red pad's last column,
    // 160, and before the blue pad's first, 173, so only the board's body can be seen there.
    EXPECT_EQ(at(shot, {165, 100}), QColor(Qt::black)) << "the body between the pads";
    EXPECT_EQ(at(shot, {100, 160}), QColor(Qt::black));
    // Right of the face, which ends at column 182, and between the blue pad's last row, 154, and
    // the yellow pad's first, 167. No pad or face covers the point, so the background must come
    // through the board picture itself.
    EXPECT_EQ(at(shot, {186, 160}), background) << "the hole";
    // The corners of every pad's square, R and J included, show what lies below.
    for (QPoint corner : {QPoint{37, 31}, QPoint{296, 31}, QPoint{37, 290}, QPoint{296, 290}})
        EXPECT_EQ(at(shot, corner), background) << corner.x() << "," << corner.y();
    // Each point is 60,60 inside its pad's own square, for example 233 - 173 and 90 - 30 for blue,
    // well away from the rim, where smoothing at higher ratios could change the colour.
    const std::pair<QPoint, QColor> fills[] = {{{233, 90}, {0, 0, 180}},
                                               {{233, 227}, {180, 180, 0}},
                                               {{96, 227}, {0, 180, 0}},
                                               {{96, 90}, {180, 0, 0}}};
    for (const auto &[p, colour] : fills)
        EXPECT_EQ(at(shot, p), colour);
    EXPECT_EQ(at(shot, {149 + 16, 143 + 19}), QColor(221, 221, 219)) << "the neutral face";
}

TEST_F(Window, PadsTakePressesOnTheirShapeOnly)
{
    // The edge is searched for in the picture the program uses, so the test follows the drawing if
    // the pad's outline changes.
    const QImage &off = Pictures::instance().padOff(1);
    // Along row 60 of pad B, the last pad pixel (the light rim) and the white one after it.
    int rim = 60;
    // Walks right from column 60, which lies on the pad, until the next pixel is white. The mask
    // drops the alpha byte, so the comparison is on colour alone. Afterwards rim is the last pad
    // column and rim + 1 the first white one.
    while (rim + 1 < off.width() && (off.pixel(rim + 1, 60) & 0xFFFFFF) != 0xFFFFFF)
        ++rim;
    // If the row had no white pixel, the loop would stop at the picture's last column and the
    // "just outside" case would point beyond the control.
    ASSERT_LT(rim + 1, off.width());
    const QPoint b{173, 30};
    struct Case {
        const char *what;
        QPoint point; // in pad B's control
        bool onPad;
    };
    // Points in the control's own coordinates; pad B's corner, 173,30, is added before the click.
    // The control is 125 wide, so column 124 is its last. Pad B is the upper right one, so 0,122
    // is near the corner that faces the middle of the board.
    const Case cases[] = {{"light rim", {rim, 60}, true},
                          {"white just outside", {rim + 1, 60}, false},
                          {"inner cut-off corner", {0, 122}, false},
                          {"two-pixel strip", {124, 20}, true},
                          {"inside", {60, 60}, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The engine writes this label when it takes a press. Emptied first, it tells whether this
        // case's press got as far as the engine, where text left by an earlier case would look the
        // same.
        window->label(TextLabel::Positions)->clear();
        press(b + c.point);
        EXPECT_EQ(window->padPictureVisible(1, PadPicture::On), c.onPad);
        release(b + c.point);
        EXPECT_FALSE(window->padPictureVisible(1, PadPicture::On));
        EXPECT_EQ(window->label(TextLabel::Positions)->text().isEmpty(), !c.onPad);
    }
}

TEST_F(Window, AReleaseAnywhereUnlightsThePadThatTookThePress)
{
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton}) {
        // Pressed on the blue pad and released at 10,10, which is outside the pad and even left of
        // the board picture. Qt sends the release to the control that took the press, and this is
        // what puts the light out; without it the pad would stay lit.
        press({233, 90}, button);
        EXPECT_TRUE(window->padPictureVisible(1, PadPicture::On));
        release({10, 10}, button);
        EXPECT_FALSE(window->padPictureVisible(1, PadPicture::On)) << "middle presses capture too";
        EXPECT_TRUE(window->padPictureVisible(1, PadPicture::Off));
    }
    press({233, 90}, Qt::RightButton);
    EXPECT_FALSE(window->padPictureVisible(1, PadPicture::On));
    // Ends the right button's press too, so that no button is left held when the test finishes.
    release({233, 90}, Qt::RightButton);
}

TEST_F(Window, APressOnALitPadDoesNothing)
{
    // Lit and unlit are two pictures with separate visibility, so lighting a pad by hand takes
    // both calls. No press is behind this light.
    window->setPadPictureVisible(3, PadPicture::On, true);
    window->setPadPictureVisible(3, PadPicture::Off, false);
    window->label(TextLabel::Positions)->clear();
    press({96, 227});
    EXPECT_TRUE(window->label(TextLabel::Positions)->text().isEmpty());
    release({96, 227});
    // The press was not taken, so its release has nothing to undo and the light set by hand stays
    // on.
    EXPECT_TRUE(window->padPictureVisible(3, PadPicture::On));
}

TEST_F(Window, CtrlAltTRevealsTheDiagnostics)
{
    // Keys reach shortcuts only in the active window, and the fixture has waited for exposure
    // alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(handle(), Qt::Key_T, Qt::ControlModifier);
    // Shift on top of the right keys must not count: the shortcut needs exactly Ctrl and Alt. Both
    // near misses come before the real shortcut, while the labels are still hidden and a false
    // match would show.
    QTest::keyClick(handle(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(window->label(TextLabel::Sequence)->isHidden());
    EXPECT_TRUE(window->label(TextLabel::Positions)->isHidden());
    QTest::keyClick(handle(), Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(window->label(TextLabel::Sequence)->isHidden());
    EXPECT_FALSE(window->label(TextLabel::Positions)->isHidden());
    // Revealed before they have a caption, they are as large as an empty caption.
    for (TextLabel l : {TextLabel::Sequence, TextLabel::Positions})
        EXPECT_EQ(window->label(l)->size(), window->label(l)->sizeHint());
}

// Each pad's two keys go the mouse's way: the pad lights and sounds, the engine writes its
// positions label, and the release puts the light out.
TEST_F(Window, PadKeysPressAndReleaseThePadsAsTheLeftButtonDoes)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Colour pad;
    };
    // Letters work with or without Shift. The keypad keys lie as the pads do: 7 red, 9 blue, 1
    // green, 3 yellow. With Num Lock off the same keys arrive as Page Up for 9 and End for 1, so
    // both forms are tried.
    const Key keys[] = {{Qt::Key_R, {}, 4},                    {Qt::Key_B, {}, 1},
                        {Qt::Key_G, {}, 3},                    {Qt::Key_Y, Qt::ShiftModifier, 2},
                        {Qt::Key_7, Qt::KeypadModifier, 4},    {Qt::Key_PageUp, Qt::KeypadModifier, 1},
                        {Qt::Key_End, Qt::KeypadModifier, 3},  {Qt::Key_3, Qt::KeypadModifier, 2}};
    for (const Key &k : keys) {
        SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
        window->label(TextLabel::Positions)->clear();
        QTest::keyPress(handle(), k.key, k.modifiers);
        // Looks at all four pads, so a key that lights a second pad, or one still lit from the key
        // before, fails as well.
        for (Colour c = 1; c <= 4; ++c)
            EXPECT_EQ(window->padPictureVisible(c, PadPicture::On), c == k.pad) << "pad " << c;
        EXPECT_FALSE(window->label(TextLabel::Positions)->text().isEmpty());
        QTest::keyRelease(handle(), k.key, k.modifiers);
        EXPECT_FALSE(window->padPictureVisible(k.pad, PadPicture::On));
        EXPECT_TRUE(window->padPictureVisible(k.pad, PadPicture::Off));
    }
}

// A key pressed while a mouse button holds another pad is a second press, as a second
// button is; each release puts out its own pad.
TEST_F(Window, AKeyWhileTheMouseHoldsAPadIsASecondPress)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    press({233, 90}); // B
    QTest::keyPress(handle(), Qt::Key_R);
    EXPECT_TRUE(window->padPictureVisible(1, PadPicture::On));
    EXPECT_TRUE(window->padPictureVisible(4, PadPicture::On));
    release({233, 90});
    EXPECT_FALSE(window->padPictureVisible(1, PadPicture::On));
    EXPECT_TRUE(window->padPictureVisible(4, PadPicture::On)) << "the key still holds red";
    QTest::keyRelease(handle(), Qt::Key_R);
    EXPECT_FALSE(window->padPictureVisible(4, PadPicture::On));
}

TEST_F(Window, TabGoesRoundTheControlsInReadingOrder)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    const QStringList order{"SpeedbuttonStart", "SpeedButtonG1", "SpeedButtonG2", "SpeedButtonG3", "SpeedButtonL1",
                            "SpeedButtonL2",    "SpeedButtonL3", "SpeedButtonL4", "Imagehelp",     "Image1"};
    window->selector(Selector::Start)->setFocus(Qt::OtherFocusReason);
    QStringList forward, backward;
    // Notes the focus before each Tab, so the list begins with Start and the tenth Tab leads back
    // to it.
    for (int i = 0; i < order.size(); ++i) {
        forward.append(QApplication::focusWidget()->objectName());
        QTest::keyClick(handle(), Qt::Key_Tab);
    }
    EXPECT_EQ(forward, order);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), order.front()) << "round again";
    // Here the step comes before the note. The first Shift+Tab from Start lands on the last
    // control, Image1, and each later one is put in front of it, so the finished list reads
    // forwards and can be compared with the same order.
    for (int i = 0; i < order.size(); ++i) {
        QTest::keyClick(handle(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward.prepend(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(backward, order);
}

TEST_F(Window, SpaceClicksTheFocusedSelectorAndIcon)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->selector(Selector::L3)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle(), Qt::Key_Space);
    EXPECT_TRUE(window->isDown(Selector::L3));
    EXPECT_FALSE(window->isDown(Selector::L1));
    // The longest sequence follows the level: 8 for level 1, 14 for level 2, 20 for level 3 and 31
    // for level 4. The check shows that the key reached the engine and did not merely change the
    // button's look.
    EXPECT_EQ(window->engine().state().MaxSeq, 20);
    window->findChild<QWidget *>("Image1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window->infoWindow()));
}

TEST_F(Window, ReturnAndEnterClickStartAndF1OpensTheHelpWhichEscapeCloses)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Focus sits on a selector that is up. Had Return or Enter clicked the focused control, game 2
    // would be down at the end; game 1 still being down shows that the keys went to Start.
    window->selector(Selector::G2)->setFocus(Qt::TabFocusReason); // from anywhere in the window
    QTest::keyClick(handle(), Qt::Key_Return); // returns once the first colour has been played
    EXPECT_TRUE(window->engine().state().Running);
    EXPECT_TRUE(window->isDown(Selector::Start));
    QTest::keyClick(handle(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(window->engine().state().Running);
    EXPECT_FALSE(window->isDown(Selector::Start));
    EXPECT_TRUE(window->isDown(Selector::G1)) << "the focused control was not clicked";

    QTest::keyClick(handle(), Qt::Key_F1);
    HelpWindow *help = window->helpWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // Escape is a key for the help window, so that window must be active, and the key goes to its
    // own native window instead of the board's.
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// What a screen reader reads of the board: each control once, with its role and a name of
// its own, the chosen game and level checked, the face named by the face that shows.
TEST_F(Window, ScreenReadersSeeEachControlOnceByRoleAndName)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(board);
    struct Seen {
        QAccessible::Role role;
        QString name;
        bool checked;
    };
    // Takes a fresh list on each call, in the order of the accessible children. Invisible ones are
    // skipped, as a screen reader would, which leaves out the hidden diagnostics and a notice line
    // that has said nothing yet.
    const auto read = [&] {
        std::vector<Seen> seen;
        for (int i = 0; i < board->childCount(); ++i) {
            QAccessibleInterface *c = board->child(i);
            if (!c->state().invisible)
                seen.push_back({c->role(), c->text(QAccessible::Name), c->state().checked != 0});
        }
        return seen;
    };
    using R = QAccessible::Role;
    const std::vector<std::tuple<R, const char *, bool>> expected{
        {R::Button, "Yellow pad", false}, {R::Button, "Green pad", false}, {R::Button, "Blue pad", false},
        {R::Button, "Red pad", false},    {R::Graphic, "Neutral face", false}, {R::StaticText, "START", false},
        {R::CheckBox, "Start", false},    {R::StaticText, "LEVEL", false},  {R::CheckBox, "Level 1", true},
        {R::CheckBox, "Level 2", false},  {R::CheckBox, "Level 3", false},  {R::CheckBox, "Level 4", false},
        {R::Button, "Info", false},       {R::StaticText, "GAME", false},   {R::CheckBox, "Game 1", true},
        {R::CheckBox, "Game 2", false},   {R::CheckBox, "Game 3", false},   {R::Button, "Help", false}};
    std::vector<Seen> seen = read();
    // Fatal, as the loop and the fixed indices further down rely on the two lists being equally
    // long.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].role, std::get<0>(expected[i]));
        EXPECT_EQ(seen[i].name, std::get<1>(expected[i]));
        EXPECT_EQ(seen[i].checked, std::get<2>(expected[i]));
    }

    // A pad lit is the same control; the face after a loss is the sad one.
    window->setPadPictureVisible(4, PadPicture::On, true);
    window->setPadPictureVisible(4, PadPicture::Off, false);
    // This click must come before the sad face is set: done the other way round, it would bring
    // the neutral face back and entry 4 would not change.
    click(centre(Selector::L3)); // which puts the neutral face back
    window->engine().setFace(Face::Sad);
    seen = read();
    ASSERT_EQ(seen.size(), expected.size());
    EXPECT_EQ(seen[3].name, "Red pad");
    EXPECT_EQ(seen[4].name, "Sad face");
    // Entries 8 and 10 are levels 1 and 3 in the list above: the click has moved the check mark
    // from one to the other.
    EXPECT_FALSE(seen[8].checked);
    EXPECT_TRUE(seen[10].checked);
}

// What each control does, said after its name: short, its own text, not its tool tip.
TEST_F(Window, ScreenReadersHearWhatEachControlDoes)
{
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.get());
    const std::pair<const char *, const char *> expected[] = {
        {"Red pad", "Key R"},
        {"Start", "Starts or stops a game, Return"},
        {"Level 2", "14 colours in game 1"},
        {"Game 3", "Two to four players, a colour each"},
        {"Help", "Rules of the three games, F1"},
        {"Info", "Best scores and links"},
    };
    for (const auto &[name, description] : expected) {
        SCOPED_TRACE(name);
        // Takes the first child whose name matches exactly, capitals included. That matters for
        // "Start", since the caption "START" is an earlier child and has a different role.
        QAccessibleInterface *control = nullptr;
        for (int i = 0; i < board->childCount() && !control; ++i)
            if (board->child(i)->text(QAccessible::Name) == QLatin1String(name))
                control = board->child(i);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->text(QAccessible::Description), description);
    }
}

// What the player is told, in the words said, on the notification the window lists last.
TEST_F(Window, NoticesAreSaidInPlainWords)
{
    // In these cases the flag chooses between "wrong colour" and "too late". A best score adds its
    // sentence only when given, and a score of 1 uses the singular "colour". Kinds that need no
    // details are given alone, with the rest left at their defaults.
    const std::pair<Notice, const char *> cases[] = {
        {{NoticeKind::Won, 1, NoColour, false, 8}, "You won. Best score for game 1: 8 colours."},
        {{NoticeKind::Won, 2}, "You won."},
        {{NoticeKind::Lost, 1, 4, false, 7}, "Wrong colour, game over. Best score for game 1: 7 colours."},
        {{NoticeKind::Lost, 2, 1, true}, "Too late, game over."},
        {{NoticeKind::Lost, 2, 1, false, 1}, "Wrong colour, game over. Best score for game 2: 1 colour."},
        {{NoticeKind::ColourOut, 3, 4}, "Red out, wrong colour."},
        {{NoticeKind::ColourOut, 3, 2, true}, "Yellow out, too late."},
        {{NoticeKind::Winner, 3, 1}, "Blue wins."},
        {{NoticeKind::LevelForced}, "Level 4, levels 1 to 3 unavailable."},
        {{NoticeKind::LevelsFreed}, "Levels 1 to 4 available."},
    };
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(window.get());
    QAccessibleInterface *line = board->child(board->childCount() - 1);
    ASSERT_EQ(line->role(), QAccessible::Notification);
    EXPECT_TRUE(line->state().invisible) << "nothing said yet";
    for (const auto &[notice, words] : cases) {
        // Each notice replaces the words of the one before on the same line, so the order of the
        // cases does not matter. From the first one on, the line is visible to screen readers.
        window->notice(notice);
        EXPECT_EQ(line->text(QAccessible::Name), words);
        EXPECT_FALSE(line->state().invisible);
    }
}

TEST_F(Window, GamesTwoAndThreeDisableLevelsOneToThree)
{
    // A level other than the starting one is chosen first. Coming back to game 1 must then restore
    // level 2 with its 14 colours; starting from level 1, a plain reset would pass unnoticed.
    click(centre(Selector::L2));
    EXPECT_TRUE(window->isDown(Selector::L2));
    click(centre(Selector::G3));
    EXPECT_TRUE(window->isDown(Selector::G3));
    EXPECT_TRUE(window->isDown(Selector::L4));
    for (Selector l : {Selector::L1, Selector::L2, Selector::L3}) {
        EXPECT_FALSE(window->selector(l)->isEnabled());
        // A click on a disabled selector must change nothing, which the check after the loop
        // confirms: level 4 is still down.
        click(centre(l));
    }
    EXPECT_TRUE(window->isDown(Selector::L4));
    click(centre(Selector::G1));
    EXPECT_TRUE(window->isDown(Selector::L2));
    EXPECT_EQ(window->engine().state().MaxSeq, 14);
}

TEST_F(Window, StartPlaysThroughThePadsAndOpensTheTurn)
{
    click(centre(Selector::Start)); // returns once the first colour has been played
    const GameState &s = window->engine().state();
    EXPECT_TRUE(s.Running);
    EXPECT_TRUE(window->isDown(Selector::Start));
    EXPECT_EQ(s.ISeq, 1);
    EXPECT_TRUE(window->responseTimerEnabled());
    // The first colour was shown by lighting a pad, and that light must be out again by the time
    // the player's turn opens.
    for (Colour c = 1; c <= 4; ++c)
        EXPECT_FALSE(window->padPictureVisible(c, PadPicture::On));
    // The same button stops a running game, and the response timer has to stop with it, or it
    // would run out on a game that is over.
    click(centre(Selector::Start));
    EXPECT_FALSE(s.Running);
    EXPECT_FALSE(window->responseTimerEnabled());
}

TEST_F(Window, ClosingDuringAPlaybackEndsPromptlyAfterSavingTheRecord)
{
    window->engine().pressByCode(Selector::L4);
    QElapsedTimer clock;
    // Set up before the click on Start, since that click does not return during the playback. The
    // timer fires from the events handled meanwhile, 200 ms later, and closes the window from
    // inside the running playback.
    QTimer::singleShot(200, window.get(), [this, &clock] {
        clock.start();
        window->close();
    });
    window->engine().state().LSeq = 0;
    click(centre(Selector::Start)); // the playback is cut short by the close
    // The clock starts at the close, so this measures only how long the interrupted playback takes
    // to give control back, not how long it had been playing.
    EXPECT_LT(clock.elapsed(), 500);
    // Game 1, level 4 and three best scores of zero: the level chosen at the top was saved
    // although a game was still in progress.
    EXPECT_EQ(record, "1,4,0,0,0");
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace korvala
