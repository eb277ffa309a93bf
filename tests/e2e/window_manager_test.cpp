// The real program under a window manager, which frames its windows and places them as
// they ask: each window's frame, not its client area, lies at the window's place. With the
// Windows build named (WindowsProgram), its program under Wine, framed by the same manager.
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/e2e/WindowsProgram.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <iostream>

using namespace korvala::e2e;
using namespace std::chrono_literals;

// Declared in the global namespace, where QString lives, so that gtest's templates find it by
// argument-dependent lookup when a text is streamed into an assertion.
static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }

// Places and sizes in failure messages.
inline void PrintTo(const QPoint &p, std::ostream *os) { *os << "(" << p.x() << "," << p.y() << ")"; }
inline void PrintTo(const QSize &s, std::ostream *os) { *os << s.width() << "x" << s.height(); }

namespace {

const QString kCaption = QStringLiteral("KORVALA V1.1");
// Both secondary windows carry this same title, so a title alone can't tell one from the other;
// open() goes by window ids as well.
const QString kSecondaryCaption = QStringLiteral("Korvala");
// Icon points count from the corner of the board's client area, not from its frame or the screen.
constexpr QPoint kInfoIcon{293, 408};
constexpr QPoint kHelpIcon{45, 408};

class UnderWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(dirs_.isValid());
        ASSERT_TRUE(display_.start(&error)) << error;
        ASSERT_TRUE(QDir(dirs_.path()).mkpath(QStringLiteral("wm")));
        ASSERT_TRUE(display_.startWindowManager(dirs_.filePath(QStringLiteral("wm")), &error)) << error;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        display_.showProgramsHere(environment);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs_.filePath(QStringLiteral("config")));
        if (windows_) {
            ASSERT_TRUE(windows_->prepare(display_.name(), &error)) << error;
            windows_->runHere(environment);
            ASSERT_TRUE(program_.start(windows_->program(), windows_->arguments(), environment, &error)) << error;
        } else {
            ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, environment, &error)) << error;
        }
        board_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(board_, 0u) << "no window titled " << kCaption << " (titles shown: "
                              << display_.shownTitles().join(QStringLiteral(" | ")) << "); the program "
                              << (program_.running() ? "runs" : "has ended") << " and said:\n"
                              << program_.output();
    }

    void TearDown() override
    {
        if (HasFailure() && program_.running())
            std::cerr << "The program said:\n" << program_.output() << '\n';
        program_.end();
        windows_.reset();
    }

    // The window's frame lies at its place: exactly, as the program asks; for the Windows
    // program under Wine, within the pixels by which Wine, which lets the manager draw the
    // frame, guesses the manager's border.
    void expectAt(WindowId window, QPoint place)
    {
        const QPoint at = display_.frameRect(window).topLeft();
        const int slack = windows_ ? 3 : 0;
        EXPECT_TRUE(std::abs(at.x() - place.x()) <= slack && std::abs(at.y() - place.y()) <= slack)
            << "frame at (" << at.x() << "," << at.y() << "), not at (" << place.x() << "," << place.y() << ")"
            << (slack > 0 ? " within 3 pixels" : "") << "; client area at (" << display_.clientRect(window).x() << ","
            << display_.clientRect(window).y() << ")";
    }

    // Clicks a point of the board's client area and returns the secondary window that appears.
    WindowId open(QPoint onBoard, WindowId other = 0)
    {
        QString error;
        // The client corner is asked for at each click, since the frame shifts it: with the frame
        // at (199,107), the title bar puts the client area lower than y = 107.
        EXPECT_TRUE(display_.click(display_.clientRect(board_).topLeft() + onBoard, &error)) << error;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        do {
            for (WindowId w : display_.shownWindows())
                if (w != board_ && w != other && display_.title(w) == kSecondaryCaption)
                    return w;
            QThread::msleep(20);
        } while (std::chrono::steady_clock::now() < deadline);
        ADD_FAILURE() << "no new window titled " << kSecondaryCaption << " (titles shown: "
                      << display_.shownTitles().join(QStringLiteral(" | ")) << ")";
        return 0;
    }

    QTemporaryDir dirs_;
    VirtualDisplay display_;
    std::unique_ptr<WindowsProgram> windows_ = WindowsProgram::fromEnvironment();
    ChildProcess program_;
    WindowId board_ = 0;
};

TEST_F(UnderWindowManager, EachWindowsFrameOpensAtItsPlace)
{
    const QRect frame = display_.frameRect(board_);
    const QRect client = display_.clientRect(board_);
    EXPECT_EQ(client.size(), QSize(344, 474));
    // Without a title bar above the client area this test would prove nothing.
    ASSERT_GT(client.top(), frame.top()) << "the window manager drew no frame";
    EXPECT_TRUE(frame.contains(client));
    expectAt(board_, QPoint(199, 107));

    const WindowId info = open(kInfoIcon);
    ASSERT_NE(info, 0u);
    EXPECT_EQ(display_.clientRect(info).size(), QSize(304, 397));
    expectAt(info, QPoint(553, 106));

    const WindowId help = open(kHelpIcon, info);
    ASSERT_NE(help, 0u);
    EXPECT_EQ(display_.clientRect(help).size(), QSize(439, 601));
    expectAt(help, QPoint(550, 107));
}

} // namespace
