#pragma once
// Debian's screen reader, Orca, for one test, as a player who does not see the board runs it:
// a private D-Bus session with the accessibility bus, speech-dispatcher with its dummy output
// (libao's null driver: no sound device), and Orca on the test's X server, whose debug log
// tells what it says. Everything is started by start() and ended with the object.
//
// Orca refuses to start while another Orca of the same user runs: its tests run one at a time,
// also across suites run at once by the same user (a turn of the user's, held from start() until
// end()).

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/TurnQueue.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace korvala::e2e {

class VirtualDisplay;

class ScreenReader
{
public:
    ScreenReader() = default;
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    // Starts the services and Orca, keeping their files in `folder`, and waits until Orca
    // speaks.
    bool start(const VirtualDisplay &display, const QString &folder, QString *error);
    // The environment of a program the screen reader reads: the same session bus and display.
    QProcessEnvironment programEnvironment() const { return program_; }

    // What Orca has said so far, one utterance an entry, in order: its speech and what its
    // say-all reads.
    QStringList spoken();
    // Waits until an utterance after the first `from` ones holds `words` (is `words`, with
    // `whole`), case aside; returns its index, or -1 when none comes within `limit`.
    qsizetype waitFor(const QString &words, std::chrono::milliseconds limit, qsizetype from = 0, bool whole = false);
    // What Orca said after the first `from` utterances, for failure messages.
    QString saidSince(qsizetype from);
    // Orca's own output and the tail of its log, for failure messages; the whole log is
    // written into the folder as orca.log.
    QString diagnostics();

    void end();

private:
    void readLog();

    QString folder_;
    std::unique_ptr<TurnQueue> turn_; // this user's one Orca at a time
    // Orca writes its log through a terminal of ours, so that each line comes as it is written
    // (to a file or a pipe it would come in blocks of some kilobytes); a thread of ours reads
    // it as it comes, so that Orca never waits on a full terminal.
    int terminal_ = -1;
    int terminalEnd_ = -1;
    std::thread logReader_;
    std::atomic<bool> stopReading_{false};
    std::mutex logLock_;
    QByteArray log_;
    ChildProcess bus_;
    ChildProcess speech_;
    ChildProcess orca_;
    QProcessEnvironment program_;
};

} // namespace korvala::e2e
