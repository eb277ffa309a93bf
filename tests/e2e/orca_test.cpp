// The real program as a player who does not see the board hears it: Debian's screen reader,
// Orca, reads it on a private X server and accessibility bus (tests/e2e/ScreenReader), and
// the test plays by keys alone and listens to what Orca says. The board is looked at only to
// know which colour the program played, as a player hears it by its tone.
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

using namespace korvala::e2e;
using namespace std::chrono_literals;

static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }

namespace {

using Clock = std::chrono::steady_clock;

const QString kCaption = QStringLiteral("KORVALA V1.1");
// Generous: the words come within a second on a quiet machine.
constexpr auto kSaid = 20s;

class Orca : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(dirs_.isValid());
        ASSERT_TRUE(display_.start(&error)) << error;
        ASSERT_TRUE(reader_.start(display_, dirs_.filePath(QStringLiteral("reader")), &error)) << error;
        QProcessEnvironment environment = reader_.programEnvironment();
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs_.filePath(QStringLiteral("config")));
        ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, environment, &error)) << error;
        board_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(board_, 0u) << "no window; the program said:\n" << program_.output();
        // The focus starts on START: once Orca has said so, it reads the program.
        heard(QStringLiteral("Start"));
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cerr << reader_.diagnostics() << "\nThe program said:\n" << program_.output() << '\n';
        program_.end();
        reader_.end();
    }

    // Expects Orca to say `words` after what it said last time; what it said from then on
    // is what the next call listens to.
    void heard(const QString &words, std::chrono::milliseconds limit = kSaid)
    {
        const qsizetype at = reader_.waitFor(words, limit, next_);
        EXPECT_GE(at, 0) << "Orca did not say \"" << words << "\"; it said: " << reader_.saidSince(next_);
        if (at >= 0)
            next_ = at + 1;
    }
    // Whether Orca says `words` within `limit`, from where heard() listens, without moving on.
    bool says(const QString &words, std::chrono::milliseconds limit) { return reader_.waitFor(words, limit, next_) >= 0; }

    void key(const QString &name)
    {
        QString error;
        ASSERT_TRUE(display_.keyboard({QStringLiteral("key"), name}, &error)) << error;
    }

    QTemporaryDir dirs_;
    VirtualDisplay display_;
    ScreenReader reader_;
    ChildProcess program_;
    WindowId board_ = 0;
    qsizetype next_ = 0;
};

// F1 opens the rules; Orca's say-all (keypad plus) reads them through.
TEST_F(Orca, ReadsTheRulesOpenedByF1)
{
    key(QStringLiteral("F1"));
    heard(QStringLiteral("Korvala"));
    // The text has the focus, and its first line is said.
    heard(QStringLiteral("read only text"));
    heard(QStringLiteral("Korvala is a memory game"));
    key(QStringLiteral("KP_Add"));
    heard(QStringLiteral("Korvala is a memory game"));
    heard(QStringLiteral("Game 1"));
}

} // namespace
