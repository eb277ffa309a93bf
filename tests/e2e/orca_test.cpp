// The real program as a player who does not see the board hears it: Debian's screen reader,
// Orca, reads it on a private X server and accessibility bus (tests/e2e/ScreenReader), and
// the test plays by keys alone and listens to what Orca says. The board is looked at only to
// know which colour the program played, as a player knows it by its tone.
#include "tests/e2e/BoardLook.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/ScreenReader.h"
#include "tests/e2e/VirtualDisplay.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <vector>

using namespace korvala::e2e;
using namespace std::chrono_literals;

static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

const QString kCaption = QStringLiteral("KORVALA V1.1");
// Generous: the words come within a second on a quiet machine.
constexpr Ms kSaid = 20s;
// After a playback's last colour goes dark the turn opens some 100 ms later; a key pressed
// earlier would be a press during the playback.
constexpr Ms kTurnOpens = 400ms;
// A correct colour's light is gone by then.
constexpr Ms kOwnPressGone = 150ms;

// The pad keys by colour code (1 B, 2 J, 3 V, 4 R): the letters, which Orca leaves to the
// program; its desktop layout keeps the keypad for its own commands.
QString letter(int colour) { return QStringList{"", "b", "y", "g", "r"}[colour]; }
QString colourName(int colour) { return QStringList{"", "Blue", "Yellow", "Green", "Red"}[colour]; }

void pause(Ms ms)
{
    const auto until = Clock::now() + ms;
    while (Clock::now() < until) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

class Orca : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(dirs_.isValid());
        ASSERT_TRUE(display_.start(&error)) << error;
        if (onADesktop()) {
            ASSERT_TRUE(display_.startWindowManager(dirs_.filePath(QStringLiteral("desktop")), &error)) << error;
        }
        ASSERT_TRUE(reader_.start(display_, dirs_.filePath(QStringLiteral("reader")), &error)) << error;
        QProcessEnvironment environment = reader_.programEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs_.filePath(QStringLiteral("config")));
        ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, environment, &error)) << error;
        board_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(board_, 0u) << "no window; the program said:\n" << program_.output();
        // The focus starts on START: its description is the last Orca says of it.
        heard(QStringLiteral("Starts or stops a game, Return."), kSaid, true);
    }

    // With a window manager, which gives the keyboard back to the board when a window closes.
    virtual bool onADesktop() const { return false; }

    void TearDown() override
    {
        if (HasFailure()) {
            // The folder stays for a look at the whole log.
            dirs_.setAutoRemove(false);
            std::cerr << reader_.diagnostics() << "\nThe program said:\n" << program_.output() << '\n';
        }
        program_.end();
        reader_.end();
    }

    // Expects Orca to say `words` (exactly that, with `whole`) after what it said last
    // time; what it says from then on is what the next call listens to.
    void heard(const QString &words, Ms limit = kSaid, bool whole = false)
    {
        const qsizetype at = reader_.waitFor(words, limit, next_, whole);
        EXPECT_GE(at, 0) << "Orca did not say \"" << words << "\"; it said: " << reader_.saidSince(next_);
        if (at >= 0)
            next_ = at + 1;
    }
    void heardExactly(const QString &words, Ms limit = kSaid) { heard(words, limit, true); }

    void keys(const QStringList &steps)
    {
        QString error;
        ASSERT_TRUE(display_.keyboard(steps, &error)) << error;
    }
    void key(const QString &name) { keys({QStringLiteral("key"), name}); }

    std::vector<int> litPadsNow() { return litPads(display_.grab(board_)); }

    // The next `count` colours the program plays, each lit then dark, as a player hears them;
    // fewer if they do not come within `limit`.
    std::vector<int> played(std::size_t count, Ms limit)
    {
        std::vector<int> colours;
        int current = 0;
        const auto deadline = Clock::now() + limit;
        while (colours.size() < count && Clock::now() < deadline) {
            const std::vector<int> lit = litPadsNow();
            const int now = lit.size() == 1 ? lit.front() : 0;
            if (current != 0 && now != current)
                colours.push_back(current);
            current = now;
            QThread::msleep(5);
        }
        return colours;
    }

    // Waits until no pad has lit for `quiet`: the end of a buzz, whose notes come 100 ms apart.
    bool quietFor(Ms quiet, Ms limit)
    {
        const auto deadline = Clock::now() + limit;
        auto dark = Clock::now();
        while (Clock::now() < deadline) {
            if (!litPadsNow().empty())
                dark = Clock::now();
            else if (Clock::now() - dark >= quiet)
                return true;
            QThread::msleep(5);
        }
        return false;
    }

    // A colour the player can give that is not `due`: one whose pad is not out of play.
    int wrongColour(int due, const std::vector<int> &out)
    {
        for (int c = due % 4 + 1;; c = c % 4 + 1)
            if (c != due && std::find(out.begin(), out.end(), c) == out.end())
                return c;
    }

    QTemporaryDir dirs_;
    VirtualDisplay display_;
    ScreenReader reader_;
    ChildProcess program_;
    WindowId board_ = 0;
    qsizetype next_ = 0;
};

// START says whether a game runs: on focus, and as Return starts and stops the game.
TEST_F(Orca, StartSaysWhetherAGameRuns)
{
    EXPECT_TRUE(reader_.spoken().contains(QStringLiteral("Start check box not checked.")))
        << reader_.saidSince(0);
    key(QStringLiteral("Return"));
    heardExactly(QStringLiteral("checked"));
    key(QStringLiteral("Return"));
    heardExactly(QStringLiteral("not checked"));
}

// A game 1 lost on its first turn, by a wrong colour and by the turn's five seconds: said
// once, wherever the focus is, with no best score, which one colour does not reach.
struct Loss
{
    const char *name;
    bool late;
    const char *said;
};

void PrintTo(const Loss &l, std::ostream *os) { *os << l.name; }

class Lost : public Orca, public ::testing::WithParamInterface<Loss>
{
};

TEST_P(Lost, GameOneLostIsSaidOnce)
{
    key(QStringLiteral("Tab")); // the focus away from START, on GAME 1
    heard(QStringLiteral("Game 1 check box checked."));
    key(QStringLiteral("Return"));
    const std::vector<int> first = played(1, 10s);
    ASSERT_EQ(first.size(), 1u) << "no colour played";
    if (!GetParam().late) {
        pause(kTurnOpens);
        key(letter(wrongColour(first.front(), {})));
    }
    heardExactly(QString::fromLatin1(GetParam().said));
    // Through the two seconds of buzz to the game's end, nothing more is said of the loss.
    pause(2500ms);
    const QStringList after = reader_.spoken().mid(next_);
    EXPECT_FALSE(after.contains(QString::fromLatin1(GetParam().said), Qt::CaseInsensitive)) << after.join(" | ");
}

INSTANTIATE_TEST_SUITE_P(Orca, Lost,
                         ::testing::Values(Loss{"WrongColour", false, "notification Wrong colour, game over."},
                                           Loss{"Late", true, "notification Too late, game over."}),
                         [](const auto &p) { return std::string(p.param.name); });

// Level 1 played through by keys: eight turns, then the win and its best score.
TEST_F(Orca, GameOneWonIsSaidWithItsBestScore)
{
    key(QStringLiteral("Return"));
    std::vector<int> sequence;
    for (std::size_t turn = 1; turn <= 8; ++turn) {
        const std::vector<int> colours = played(turn, 20s);
        ASSERT_EQ(colours.size(), turn) << "turn " << turn;
        ASSERT_TRUE(std::equal(sequence.begin(), sequence.end(), colours.begin())) << "turn " << turn;
        sequence = colours;
        pause(kTurnOpens);
        for (int c : sequence) {
            key(letter(c));
            pause(kOwnPressGone);
        }
    }
    heardExactly(QStringLiteral("notification You won. Best score for game 1: 8 colours."));
}

// Game 3 by keys: each colour put out by a wrong one, then the last colour left wins.
TEST_F(Orca, GameThreeSaysEachColourOutAndTheWinner)
{
    for (int i = 0; i < 3; ++i)
        key(QStringLiteral("Tab"));
    heard(QStringLiteral("Game 3 check box not checked."));
    key(QStringLiteral("space"));
    heardExactly(QStringLiteral("notification Level 4, levels 1 to 3 unavailable."));
    key(QStringLiteral("Return"));
    std::vector<int> out;
    for (int round = 1; round <= 3; ++round) {
        const std::vector<int> colour = played(1, 15s);
        ASSERT_EQ(colour.size(), 1u) << "round " << round;
        pause(kTurnOpens);
        key(letter(wrongColour(colour.front(), out)));
        heardExactly(QStringLiteral("notification %1 out, wrong colour.").arg(colourName(colour.front())));
        out.push_back(colour.front());
        // The buzz plays the colour put out; the next sequence begins two seconds after it.
        ASSERT_TRUE(quietFor(600ms, 15s)) << "the buzz does not end";
    }
    int winner = 0;
    for (int c = 1; c <= 4; ++c)
        if (std::find(out.begin(), out.end(), c) == out.end())
            winner = c;
    heardExactly(QStringLiteral("notification %1 wins.").arg(colourName(winner)));
}

// GAME 2 forces level 4, and GAME 1 gives every level back; the forced levels leave the
// focus order.
TEST_F(Orca, GameTwosForcedLevelIsSaidAndItsUndoing)
{
    keys({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("key"), QStringLiteral("Tab")});
    heard(QStringLiteral("Game 2 check box not checked."));
    key(QStringLiteral("space"));
    heardExactly(QStringLiteral("checked"));
    heardExactly(QStringLiteral("notification Level 4, levels 1 to 3 unavailable."));
    keys({QStringLiteral("key"), QStringLiteral("Tab"), QStringLiteral("key"), QStringLiteral("Tab")});
    heard(QStringLiteral("Level 4 check box checked."));
    keys({QStringLiteral("key"), QStringLiteral("shift+Tab"), QStringLiteral("key"), QStringLiteral("shift+Tab"),
          QStringLiteral("key"), QStringLiteral("shift+Tab")});
    heard(QStringLiteral("Game 1 check box not checked."));
    key(QStringLiteral("space"));
    heardExactly(QStringLiteral("notification Levels 1 to 4 available."));
}

class OrcaOnADesktop : public Orca
{
protected:
    bool onADesktop() const override { return true; }
};

// F1 opens the rules, a window Orca names, whose text its say-all (keypad plus) reads
// through; Escape closes it, and the info icon's window is one too.
TEST_F(OrcaOnADesktop, TheHelpAndInfoWindowsAreWindowsAndTheRulesAreReadThrough)
{
    key(QStringLiteral("F1"));
    heardExactly(QStringLiteral("Korvala frame."));
    // The text has the focus, and its first line is said.
    heard(QStringLiteral("read only text"));
    heard(QStringLiteral("Korvala is a memory game"));
    key(QStringLiteral("KP_Add"));
    heard(QStringLiteral("Korvala is a memory game"));
    heard(QStringLiteral("Game 1"));
    heard(QStringLiteral("Game 3"));

    key(QStringLiteral("Escape"));
    heardExactly(QStringLiteral("KORVALA V1.1 frame."));
    key(QStringLiteral("shift+Tab"));
    heardExactly(QStringLiteral("Info push button."));
    heardExactly(QStringLiteral("Best scores and links."));
    key(QStringLiteral("space"));
    heardExactly(QStringLiteral("Korvala frame."));
}

// Keypad Enter is Orca's own "where am I" in its desktop layout: Orca says where the focus
// is, and no game starts. The letters still play.
TEST_F(Orca, KeypadEnterIsLeftToOrcaAndTheLettersStillPlay)
{
    key(QStringLiteral("KP_Enter"));
    heardExactly(QStringLiteral("Starts or stops a game, Return."));
    pause(1500ms);
    EXPECT_EQ(describe(colourAt(display_.grab(board_), kStartLamp)), describe(kSilver)) << "a game has started";
    EXPECT_FALSE(reader_.spoken().contains(QStringLiteral("checked"), Qt::CaseInsensitive)) << reader_.saidSince(0);

    keys({QStringLiteral("keydown"), letter(4)});
    std::vector<int> lit;
    const auto deadline = Clock::now() + 5s;
    while (lit.empty() && Clock::now() < deadline)
        lit = litPadsNow();
    keys({QStringLiteral("keyup"), letter(4)});
    EXPECT_EQ(lit, std::vector<int>{4}) << "R does not press the red pad";
}

} // namespace
