// The copies' turn at the record, alone: a lock file in a folder of the test's own.
#include "settings/RecordLock.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>

namespace korvala {
namespace {

using namespace std::chrono_literals;

class RecordLockTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    const QString path_ = dir_.path() + QStringLiteral("/Zendrik/velmora.lock");
};

TEST_F(RecordLockTest, MakesItsFolderHoldsTheFileAndRemovesItWhenDone)
{
    {
        const RecordLock turn(path_);
        EXPECT_TRUE(turn.held());
        EXPECT_TRUE(QFileInfo::exists(path_));
        // Nobody else has the turn meanwhile.
        QLockFile other(path_);
        EXPECT_FALSE(other.tryLock(0));
    }
    EXPECT_FALSE(QFileInfo::exists(path_));
    QLockFile other(path_);
    EXPECT_TRUE(other.tryLock(0));
}

TEST_F(RecordLockTest, WaitsForATurnHeldElsewhereNoLongerThanItsWait)
{
    QLockFile other(path_);
    ASSERT_TRUE(RecordLock(path_).held()); // the folder is made
    ASSERT_TRUE(other.tryLock(0));
    QElapsedTimer clock;
    clock.start();
    const RecordLock turn(path_, 300ms);
    EXPECT_FALSE(turn.held());
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(other.isLocked()); // taken from nobody
}

// Older than RecordLock's stale time, younger than Qt's own (30 s): left by a copy that hung
// or by another machine sharing the folder.
TEST_F(RecordLockTest, TakesOverALockFileLeftSecondsAgoAtOnce)
{
    ASSERT_TRUE(RecordLock(path_).held());
    QFile left(path_);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("12345\nvelmora\nelsewhere\n");
    ASSERT_TRUE(left.flush());
    ASSERT_TRUE(left.setFileTime(QDateTime::currentDateTimeUtc().addMSecs(-2 * RecordLock::kStaleAfter.count()),
                                 QFileDevice::FileModificationTime));
    left.close();
    EXPECT_TRUE(RecordLock(path_, 0ms).held());
}

TEST_F(RecordLockTest, AFolderThatCannotBeMadeGivesNoTurnWithoutWaiting)
{
    QFile blocker(dir_.path() + QStringLiteral("/Zendrik"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(RecordLock(path_).held());
    EXPECT_LT(clock.elapsed(), RecordLock::kWait.count() / 2);
}

} // namespace
} // namespace korvala
