/*
 * Exercises turns taken through ticket files in a shared folder. A wait times out while an earlier
 * holder keeps its ticket, but gets past one whose process is gone. Both tests list the folder
 * directly to see which tickets remain.
 */
#include "tests/e2e/TurnQueue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvala::e2e;
using namespace std::chrono_literals;

namespace {

// The tickets waiting in the folder, oldest first.
QStringList tickets(const QTemporaryDir &dir) { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

} // namespace

TEST(TurnQueue, ALaterWaiterHasItsTurnOnlyOnceTheFirstGivesItUp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString error;
    // Held by pointer so that reset() can destroy it mid-test, which is what gives up the turn.
    auto first = std::make_unique<TurnQueue>(dir.path());
    ASSERT_TRUE(first->wait(1s, &error)) << error.toStdString();

    TurnQueue second(dir.path());
    // Both queues live in this same process, so the turn belongs to the object, not the process.
    EXPECT_FALSE(second.wait(200ms, &error));
    EXPECT_TRUE(error.contains(tickets(dir).value(0))) << "names the holder: " << error.toStdString();
    EXPECT_EQ(tickets(dir).size(), 1) << "a waiter that gave up leaves no ticket";

    first.reset();
    EXPECT_TRUE(tickets(dir).isEmpty()) << "the turn given up leaves no ticket";
    EXPECT_TRUE(second.wait(1s, &error)) << error.toStdString();
}

TEST(TurnQueue, AnOlderTicketOfNoRunningProcessIsPassedOverAndRemoved)
{
    // A process that has ended, whose number no process holds now.
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList{});
    ASSERT_TRUE(ended.waitForStarted(5000));
    // Read before waitForFinished(), as QProcess reports 0 once the process has ended.
    const qint64 pid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished(5000));

    // The zero-padded 1 sorts these first; the second name carries no process number.
    for (const QString &stale : {QStringLiteral("00000000000000000001-%1").arg(pid),
                                 QStringLiteral("00000000000000000001-left-by-hand")}) {
        SCOPED_TRACE(stale.toStdString());
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QFile file(QDir(dir.path()).filePath(stale));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();

        TurnQueue queue(dir.path());
        QString error;
        EXPECT_TRUE(queue.wait(1s, &error)) << error.toStdString();
        // The folder need not be empty here, as queue still holds its own ticket.
        EXPECT_FALSE(tickets(dir).contains(stale));
    }
}
