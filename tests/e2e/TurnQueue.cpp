#include "tests/e2e/TurnQueue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <unistd.h>

namespace korvala::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// The machine's monotonic clock, which every process reads alike, in fixed-width digits so that
// the tickets' names sort as they came.
QString now()
{
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return QStringLiteral("%1").arg(qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec, 20, 10, QLatin1Char('0'));
}

// A name that holds no process number is no ticket of a waiter's (kill() would signal a group).
bool running(qint64 pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH); }

} // namespace

TurnQueue::TurnQueue(QString folder)
    : folder_(std::move(folder))
{
}

TurnQueue::~TurnQueue()
{
    if (!ticket_.isEmpty())
        QFile::remove(ticket_);
}

bool TurnQueue::wait(std::chrono::milliseconds limit, QString *error)
{
    const QFileInfo folder(folder_);
    if (!QDir().mkpath(folder_) || !folder.isDir() || folder.isSymLink() || folder.ownerId() != ::getuid()) {
        *error = QStringLiteral("no folder of this user's for the turns: ") + folder_;
        return false;
    }
    const qint64 self = QCoreApplication::applicationPid();
    ticket_ = QDir(folder_).filePath(now() + QLatin1Char('-') + QString::number(self));
    QFile ticket(ticket_);
    if (!ticket.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = QStringLiteral("cannot leave a ticket in ") + folder_;
        ticket_.clear();
        return false;
    }
    ticket.close();

    const auto deadline = Clock::now() + limit;
    QString holder;
    for (;;) {
        holder.clear();
        for (const QString &name : QDir(folder_).entryList(QDir::Files, QDir::Name)) {
            const qint64 pid = name.section(QLatin1Char('-'), 1).toLongLong();
            if (pid != self && !running(pid)) {
                QFile::remove(QDir(folder_).filePath(name)); // its process ended without giving up its place
                continue;
            }
            holder = name;
            break;
        }
        if (QDir(folder_).filePath(holder) == ticket_)
            return true;
        if (Clock::now() >= deadline)
            break;
        QCoreApplication::processEvents();
        QThread::msleep(50);
    }
    QFile::remove(ticket_);
    ticket_.clear();
    *error = QStringLiteral("the turn was still another process's after %1 ms (its ticket: %2 in %3)")
                 .arg(limit.count())
                 .arg(holder, folder_);
    return false;
}

} // namespace korvala::e2e
