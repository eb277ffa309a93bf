/*
 * Wraps one child process with merged output channels and an ending that cannot hang for long.
 * Starting prepares the child before its program runs, and destruction goes through the same
 * polite-then-forced ending that callers can ask for earlier.
 */
#include "tests/e2e/ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>

namespace korvala::e2e {

ChildProcess::ChildProcess() { process_.setProcessChannelMode(QProcess::MergedChannels); }

ChildProcess::~ChildProcess() { end(); }

bool ChildProcess::start(const QString &program, const QStringList &arguments,
                         const QProcessEnvironment &environment, QString *error, int keepFd)
{
    process_.setProcessEnvironment(environment);
    process_.setChildProcessModifier([keepFd] {
        // A test killed on its timeout must not leave an X server or a game behind.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Clears close-on-exec in the child alone, so other programs we start do not inherit the
        // descriptor.
        if (keepFd >= 0)
            ::fcntl(keepFd, F_SETFD, 0);
    });
    process_.start(program, arguments);
    if (process_.waitForStarted(5000))
        return true;
    *error = program + QStringLiteral(" does not start: ") + process_.errorString();
    return false;
}

bool ChildProcess::waitForExit(std::chrono::milliseconds limit)
{
    if (!running())
        return true;
    return process_.waitForFinished(static_cast<int>(limit.count()));
}

void ChildProcess::end()
{
    if (!running())
        return;
    // Two seconds to end by itself, then a kill and two more, so this blocks for about four at
    // most.
    process_.terminate();
    if (!process_.waitForFinished(2000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

bool ChildProcess::signal(int signal)
{
    return running() && ::kill(static_cast<pid_t>(process_.processId()), signal) == 0;
}

bool ChildProcess::exitedNormally() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit;
}

QString ChildProcess::output()
{
    // Reading empties the process's buffer, so the text is gathered here and each call returns all
    // of it.
    output_ += process_.readAll();
    return QString::fromLocal8Bit(output_);
}

} // namespace korvala::e2e
