// Two copies of the program that reach a best score at the same moment, each in a game of its
// own: both scores are kept, whichever writes last.
#include "UserStoreTest.h"

#include "common/FakeBoard.h"
#include "game/Engine.h"
#include "settings/RecordLock.h"
#include "settings/SettingsRecord.h"
#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QProcess>

#include <array>
#include <memory>

namespace korvala::test {
namespace {

using TwoCopiesTest = UserStoreTest;

// A copy started and waiting to be told to write.
std::unique_ptr<QProcess> readyCopy(int game, int score)
{
    auto copy = std::make_unique<QProcess>();
    copy->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy->start(QStringLiteral(KORVALA_RECORD_WRITER),
                {QString::number(game), QString::number(score), QStringLiteral("150")});
    EXPECT_TRUE(copy->waitForStarted(30000));
    while (!copy->canReadLine() && copy->waitForReadyRead(30000)) {
    }
    EXPECT_EQ(copy->readLine().trimmed(), "ready");
    return copy;
}

TEST_F(TwoCopiesTest, BothKeepTheBestScoreTheyReachAtTheSameMoment)
{
    storeByHand("1,1,2,3,4");
    const std::array copies{readyCopy(1, 9), readyCopy(3, 8)};
    if (HasFailure())
        return;
    // Both told before either is waited for: QProcess hands its input over only when asked.
    for (const auto &copy : copies) {
        copy->write("go\n");
        ASSERT_TRUE(copy->waitForBytesWritten(30000));
    }
    for (const auto &copy : copies) {
        ASSERT_TRUE(copy->waitForFinished(30000));
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0);
    }
    EXPECT_EQ(storedRecord().toStdString(), "1,1,9,3,8");
}

// A copy that keeps its turn far longer than a write takes (stopped in a debugger, say)
// delays another's write by RecordLock::kWait at most, and does not stop it.
TEST_F(TwoCopiesTest, AWriteGoesAheadWhenAnotherCopyKeepsItsTurnTooLong)
{
    UserSettingsStore store;
    store.write(QStringLiteral("1,1,2,3,4"));
    // The other copy's turn, taken as a copy takes it: on a machine where no copy ever wrote,
    // the lock's folder is made then.
    const RecordLock stuck(store.lockPath());
    ASSERT_TRUE(stuck.held());
    FakeBoard board;
    Engine engine(board);
    board.attach(engine);
    loadSettings(engine, store);
    engine.state().BestG2 = 9;

    QElapsedTimer clock;
    clock.start();
    saveSettings(engine, store);
    EXPECT_GE(clock.elapsed(), RecordLock::kWait.count());
    EXPECT_LT(clock.elapsed(), RecordLock::kWait.count() + 2000);
    EXPECT_EQ(storedRecord().toStdString(), "1,1,2,9,4");
    EXPECT_TRUE(stuck.held());
}

} // namespace
} // namespace korvala::test
