// The help window: its layout, the stored lines of the rules, and a text that can be read,
// selected and copied but never changed.
#include "dialogs/BuildSettings.h"
#include "toolkit/Fonts.h"
#include "dialogs/HelpText.h"
#include "dialogs/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace korvala {
namespace {

// Each test gets a fresh fixture, and so a window of its own that has not been opened yet. The
// window is a plain member, not a heap object, so it must never delete itself on close.
class HelpWindowTest : public ::testing::Test
{
protected:
    // Tests that send keys or measure the layout start here, because focus and geometry need a
    // shown window. A failed ASSERT leaves this helper, not the test that called it.
    void openAndFocus()
    {
        window.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        box()->setFocus();
    }

    QTextEdit *box() const { return window.textBox(); }

    // Stored line n (from 1), as the text box holds it.
    QTextBlock line(int n) const { return box()->document()->findBlockByNumber(n - 1); }

    HelpWindow window;
};

// Reads everything from the window before it is opened, so the size and place come from its
// construction alone, and the last check shows that constructing it does not show it.
TEST_F(HelpWindowTest, IsAFixedKorvalaWindowWithoutMaximiseAtItsPlace)
{
    EXPECT_EQ(window.windowTitle(), "Korvala");
    EXPECT_EQ(window.size(), QSize(439, 601));
    // Equal minimum and maximum sizes are what keep the user from resizing it.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.pos(), QPoint(550, 107));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // With this attribute off, the window does not count when Qt decides whether closing the last
    // window ends the application.
    EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(HelpWindowTest, TextBoxLooksAsLaidOut)
{
    EXPECT_EQ(box()->objectName(), "RichEditAide");
    EXPECT_EQ(box()->geometry(), QRect(16, 8, 401, 577));
    // The background is compared with the window's own tooltip colour instead of a fixed value, so
    // the check holds under any system palette.
    EXPECT_EQ(box()->palette().color(QPalette::Base), window.palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(box()->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_TRUE(box()->font().bold());
    EXPECT_EQ(box()->font().pixelSize(), 11);
    EXPECT_EQ(box()->font().family(), installedFamily("MS Sans Serif"));
    EXPECT_EQ(box()->lineWrapMode(), QTextEdit::WidgetWidth);
    EXPECT_EQ(box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(box()->isReadOnly());
    EXPECT_EQ(box()->textInteractionFlags(),
              Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

TEST_F(HelpWindowTest, HoldsTheSeventySevenStoredLinesEachAParagraph)
{
    const QStringList lines = helpLines();
    // These two must stop the test on failure, because the loop below indexes lines up to 76.
    ASSERT_EQ(lines.size(), 77);
    ASSERT_EQ(box()->document()->blockCount(), 77);
    for (int n = 1; n <= 77; ++n)
        EXPECT_EQ(line(n).text(), lines[n - 1]) << "line " << n;
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(lines[n - 1].trimmed().isEmpty()) << "opening line " << n;
}

TEST_F(HelpWindowTest, KeepsTheStoredLinesExactly)
{
    const std::pair<int, QString> expected[] = {
        {4, "This program will train your visual memory and your audio memory."},
        {6, ""},
        {7, "Game 1 :"},
        {8, "======"},
        {11, "the computer. "},
        {19, "The full length of the sequence is 8 colours at level 1,  14 colours "},
        {24, "You succeed when you replay exactly  the full sequence at a "},
        {26, "You loose when you click a false colour or if you wait beyond the "},
        {28, ""},
        {29, "Game 2 :"},
        {30, "======"},
        {52, " "},
        {53, "Game 3 :"},
        {54, "======"},
        {68, "If the case of three players, start the game normally but DON'T "},
        {73, "with them. If one of his color is elimanated, he continues playing "},
        {75, ""},
        {76, "Enjoy the game."},
        {77, QString::fromUtf8(build::Author) + " "},
    };
    for (const auto &[n, text] : expected)
        EXPECT_EQ(line(n).text(), text) << "line " << n;
}

TEST_F(HelpWindowTest, UnderlinesAndBlankLinesStandOnLinesOfTheirOwn)
{
    openAndFocus();
    box()->document()->adjustSize();
    for (int n : {6, 8, 28, 30, 52, 54, 75}) {
        const QTextBlock block = line(n);
        ASSERT_TRUE(block.layout());
        EXPECT_EQ(block.layout()->lineCount(), 1) << "line " << n;
        // Each sits below the line before it, not beside it.
        const QRectF here = box()->document()->documentLayout()->blockBoundingRect(block);
        const QRectF before = box()->document()->documentLayout()->blockBoundingRect(line(n - 1));
        EXPECT_GE(here.top(), before.bottom()) << "line " << n;
        EXPECT_GT(here.height(), 0) << "line " << n;
    }
}

TEST_F(HelpWindowTest, TypingCutAndPasteChangeNothing)
{
    openAndFocus();
    const QString before = box()->toPlainText();
    // Gives the later Ctrl+V something to insert; with an empty clipboard the paste check would
    // prove nothing.
    QGuiApplication::clipboard()->setText("pasted");
    // Edits are tried at the end, at the start and on a full selection, since each could change
    // the text in its own way.
    QTest::keyClick(box(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box(), "typed text");
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClick(box(), Qt::Key_Backspace);
    QTest::keyClick(box(), Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Delete);
    QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(box(), Qt::Key_Delete);
    EXPECT_EQ(box()->toPlainText(), before);
    EXPECT_EQ(box()->document()->blockCount(), 77);
}

TEST_F(HelpWindowTest, TextCanBeSelectedAndCopiedFromTheKeyboard)
{
    openAndFocus();
    // Emptied first so that text left by another test cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(box()->textCursor().hasSelection());
    QTest::keyClick(box(), Qt::Key_C, Qt::ControlModifier);
    // The copy joins the paragraphs with plain newlines: 77 lines, 76 breaks.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), helpLines().join('\n'));
}

TEST_F(HelpWindowTest, TextCanBeSelectedWithTheMouse)
{
    openAndFocus();
    // From the start of line 4 to just after its second word.
    QTextCursor at(box()->document());
    // Offset 12 is the length of "This program": 4 letters, a space and 7 letters. cursorRect
    // answers in viewport coordinates, which is why the mouse events go to the viewport and not to
    // the box.
    at.setPosition(line(4).position());
    const QPoint start = box()->cursorRect(at).center();
    at.setPosition(line(4).position() + 12);
    const QPoint end = box()->cursorRect(at).center();
    QTest::mousePress(box()->viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(box()->viewport(), end);
    QTest::mouseRelease(box()->viewport(), Qt::LeftButton, {}, end);
    EXPECT_EQ(box()->textCursor().selectedText(), "This program");
}

TEST_F(HelpWindowTest, TabStaysInTheTextBox)
{
    // Made before the window opens so that it is shown along with it; a hidden field could not
    // take the focus and the test would pass for the wrong reason. The window owns and deletes it.
    auto *other = new QLineEdit(&window); // a second place the focus could go to
    other->setGeometry(0, 0, 10, 10);
    openAndFocus();
    ASSERT_TRUE(box()->hasFocus());
    QTest::keyClick(box(), Qt::Key_Tab);
    EXPECT_TRUE(box()->hasFocus());
    QTest::keyClick(box(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->document()->blockCount(), 77);
}

TEST_F(HelpWindowTest, TextBoxIsTheOnlyControlThatTakesTheFocus)
{
    QList<QWidget *> focusable;
    // The search is recursive, so the text box's inner parts, such as its scroll bars and
    // viewport, are checked too.
    for (QWidget *child : window.findChildren<QWidget *>())
        if (child->focusPolicy() != Qt::NoFocus)
            focusable.append(child);
    EXPECT_EQ(focusable, QList<QWidget *>({box()}));
}

TEST_F(HelpWindowTest, OpeningShowsOrBringsToFrontAndClosingOnlyHides)
{
    openAndFocus();
    EXPECT_TRUE(window.isVisible());
    // A scroll position away from the top shows that a second open leaves the view as the reader
    // left it.
    box()->verticalScrollBar()->setValue(40);
    window.open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(box()->verticalScrollBar()->value(), 40);

    // QPointer turns null when its object is destroyed, so it tells a hidden window from a deleted
    // one.
    QPointer<HelpWindow> alive(&window);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(alive);
    window.open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(box()->document()->blockCount(), 77);
}

} // namespace
} // namespace korvala
