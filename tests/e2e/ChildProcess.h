#pragma once
// A program the end-to-end tests start: the X server, the game itself. It dies with the test
// program even when that is killed, and is ended when it goes out of scope.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace korvala::e2e {

class ChildProcess
{
public:
    ChildProcess();
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // keepFd: a descriptor of ours the program inherits (-1 for none).
    bool start(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               QString *error, int keepFd = -1);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    qint64 pid() const { return process_.processId(); }
    // Waits for the program to end by itself; false if it still runs after `limit`.
    bool waitForExit(std::chrono::milliseconds limit);
    // Asks the program to end, then forces it.
    void end();
    // Sends the running program a signal.
    bool signal(int signal);
    bool exitedNormally() const;
    int exitCode() const { return process_.exitCode(); }
    // What it wrote on its output and error channels so far.
    QString output();

private:
    QProcess process_;
    QByteArray output_;
};

} // namespace korvala::e2e
