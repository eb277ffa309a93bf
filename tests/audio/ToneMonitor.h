#pragma once
// Records what the "korvala" null sink of the private PulseAudio server plays, through its
// monitor, for the tone tests and the tone benchmark (run them under
// scripts/with-services.sh, which starts that server). The Windows build's tests run under
// Wine, whose sound driver plays into the same server, and record it with the same programs.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sched.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace korvala::test {

// Power of one frequency over samples [begin, end) of a recording, Hann-windowed (Goertzel).
inline double tonePower(const std::vector<qint16> &x, std::size_t begin, std::size_t end, double hz, double rate)
{
    const double n = static_cast<double>(end - begin);
    const double coeff = 2.0 * std::cos(2.0 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0;
    for (std::size_t k = begin; k < end; ++k) {
        const double hann = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(k - begin) / n);
        const double s0 = hann * x[k] + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

inline qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Handles events for the given time, sleeping in between.
inline void pumpEvents(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

#ifdef Q_OS_WIN
// Under Wine a Windows program can start this machine's own programs, but it neither reads
// what they print nor learns how they end: Wine starts them detached from it. So they run
// under the machine's shell, which writes their output and their end into a folder of
// XDG_RUNTIME_DIR, seen by both sides.
class HostShell
{
public:
    HostShell()
        : dir_(QStringLiteral("Z:") + qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/korvala-test-XXXXXX"))
    {
    }
    bool isValid() const { return dir_.isValid(); }
    // A file of the folder, as this program names it and as the shell does.
    QString path(const char *name) const { return dir_.filePath(QLatin1String(name)); }
    QString hostPath(const char *name) const { return path(name).mid(2); }
    bool start(const QString &script) const
    {
        return QProcess::startDetached(QStringLiteral("Z:/bin/sh"), {QStringLiteral("-c"), script});
    }
    bool waitFor(const char *name, int ms) const
    {
        const QDeadlineTimer deadline(ms);
        while (!QFile::exists(path(name)))
            if (deadline.hasExpired())
                return false;
            else
                QThread::msleep(5);
        return true;
    }

private:
    QTemporaryDir dir_;
};
#endif

// The rate of the "korvala" sink in the server's short list of sinks (a line such as
// "0\tkorvala\tmodule-null-sink.c\ts16le 2ch 44100Hz\tIDLE"), 0 when it is not there.
inline int korvalaSinkRate(const QByteArray &sinks)
{
    for (const QByteArray &line : sinks.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 4 || fields[1] != "korvala")
            continue;
        for (const QByteArray &word : fields[3].split(' '))
            if (word.endsWith("Hz"))
                return word.chopped(2).toInt();
    }
    return 0;
}

// The null sink's rate, as last read by soundServerProblem().
inline int &knownSinkRate()
{
    static int rate = 0;
    return rate;
}

// Which server the tests hear (scripts/with-services.sh says), for their messages.
inline QString soundServerName()
{
    const QString name = qEnvironmentVariable("KORVALA_SOUND_SERVER");
    return name.isEmpty() ? QStringLiteral("the sound server") : name;
}

// Empty when the private server answers and has the null sink, otherwise why not.
inline QString soundServerProblem()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return QStringLiteral("XDG_RUNTIME_DIR is not set: run under scripts/with-services.sh");
#ifdef Q_OS_WIN
    HostShell shell;
    const bool answered = shell.isValid()
        && shell.start(QStringLiteral("pactl list short sinks >'%1' 2>&1; echo $? >'%2.new'; mv '%2.new' '%2'")
                           .arg(shell.hostPath("sinks"), shell.hostPath("status")))
        && shell.waitFor("status", 3000);
    QFile status(shell.path("status"));
    QFile sinks(shell.path("sinks"));
    if (!answered || !status.open(QIODevice::ReadOnly) || status.readAll().trimmed() != "0"
        || !sinks.open(QIODevice::ReadOnly))
        return QStringLiteral("no PulseAudio server answers (pactl failed): run under "
                              "scripts/with-services.sh");
    knownSinkRate() = korvalaSinkRate(sinks.readAll());
    if (knownSinkRate() <= 0)
        return QStringLiteral("the PulseAudio server has no \"korvala\" null sink");
#else
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("short"),
                                          QStringLiteral("sinks")});
    if (!pactl.waitForFinished(3000) || pactl.exitStatus() != QProcess::NormalExit
        || pactl.exitCode() != 0) {
        pactl.kill();
        pactl.waitForFinished(1000);
        return QStringLiteral("no PulseAudio server answers (pactl failed): run under "
                              "scripts/with-services.sh");
    }
    knownSinkRate() = korvalaSinkRate(pactl.readAllStandardOutput());
    if (knownSinkRate() <= 0)
        return QStringLiteral("the PulseAudio server has no \"korvala\" null sink");
#endif
    return {};
}

// parec on the sink's monitor, signed 16-bit at the sink's own rate (44.1 kHz on the suite's
// PulseAudio, 48 kHz on its PipeWire) and in its two channels, so that what each speaker
// gets is recorded as the sink mixed it (mixed down to one channel, PipeWire would add the
// two), with the time each piece of the recording reached us.
class MonitorRecording
{
public:
    // The recording's rate: the sink's.
    static int rate()
    {
        if (knownSinkRate() <= 0)
            soundServerProblem();
        return knownSinkRate() > 0 ? knownSinkRate() : 44100;
    }

    MonitorRecording()
    {
#ifdef Q_OS_WIN
        // What parec has written is read as it comes.
        poll_.setTimerType(Qt::PreciseTimer);
        poll_.setInterval(1);
        QObject::connect(&poll_, &QTimer::timeout, [this] { collect(); });
#else
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { collect(); });
#endif
    }
    ~MonitorRecording() { stop(); }

    // Starts recording and waits for the monitor's first data, which comes late.
    bool start(QString *error)
    {
        const QStringList arguments{QStringLiteral("-d"), QStringLiteral("korvala.monitor"),
                                    QStringLiteral("--latency-msec=5"), QStringLiteral("--rate=%1").arg(rate()),
                                    QStringLiteral("--channels=2"), QStringLiteral("--format=s16le"),
                                    QStringLiteral("--raw")};
#ifdef Q_OS_WIN
        // parec writes into a file until the stop file appears, or the folder goes with a
        // program that ended first.
        const QString script = QStringLiteral(
            "timeout 900 parec %1 >'%2' & p=$!; "
            "while [ -d '%5' ] && [ ! -e '%3' ] && kill -0 $p 2>/dev/null; do sleep 0.05; done; "
            "kill $p 2>/dev/null; wait $p; touch '%4'")
                                   .arg(arguments.join(QLatin1Char(' ')), shell_.hostPath("recording"),
                                        shell_.hostPath("stop"), shell_.hostPath("stopped"), shell_.hostPath("."));
        if (!shell_.isValid() || !shell_.start(script) || !shell_.waitFor("recording", 3000)) {
            *error = QStringLiteral("parec does not start");
            return false;
        }
        file_.setFileName(shell_.path("recording"));
        if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            *error = QStringLiteral("parec's recording cannot be read");
            return false;
        }
        running_ = true;
        poll_.start();
#else
        parec_.start(QStringLiteral("parec"), arguments);
        if (!parec_.waitForStarted(3000)) {
            *error = QStringLiteral("parec does not start");
            return false;
        }
#endif
        const QDeadlineTimer deadline(5000);
        while (samples_.empty() && !deadline.hasExpired())
            pumpEvents(5);
        if (samples_.empty()) {
            *error = QStringLiteral("the monitor gives no data");
            return false;
        }
        return true;
    }

    void stop()
    {
#ifdef Q_OS_WIN
        if (!running_)
            return;
        running_ = false;
        collect();
        poll_.stop();
        QFile(shell_.path("stop")).open(QIODevice::WriteOnly);
        shell_.waitFor("stopped", 3000);
        file_.close();
#else
        if (parec_.state() == QProcess::NotRunning)
            return;
        collect();
        parec_.terminate();
        if (!parec_.waitForFinished(2000)) {
            parec_.kill();
            parec_.waitForFinished(2000);
        }
#endif
    }

    const std::vector<qint16> &samples() const { return samples_; }

    // When sample k reached us, on the steady clock in nanoseconds: when the piece of the
    // recording that holds it came. The server hands over what it has mixed within a few
    // milliseconds, so this is when the sample was mixed, at most that much late. (The
    // recording's own timeline cannot date it: a server that mixes ahead and then mixes a
    // stretch again for a new clip hands over both.)
    qint64 arrivalNs(std::size_t k) const
    {
        const auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), k,
                                            [](std::size_t at, const Piece &p) { return at < p.end; });
        return piece == pieces_.end() ? std::numeric_limits<qint64>::max() : piece->atNs;
    }

    // Index of the first sample louder than threshold from index `from`, or npos.
    std::size_t onsetFrom(std::size_t from, int threshold) const
    {
        for (std::size_t k = from; k < samples_.size(); ++k)
            if (std::abs(int{samples_[k]}) > threshold)
                return k;
        return npos;
    }

    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

private:
    void collect()
    {
        const qint64 now = steadyNs();
#ifdef Q_OS_WIN
        pending_ += file_.readAll();
#else
        pending_ += parec_.readAllStandardOutput();
#endif
        // Both channels of a frame hold the same tone: their mean is each one's value.
        const qsizetype whole = pending_.size() / 4 * 4;
        const auto sample = [this](qsizetype at) {
            const auto lo = static_cast<std::uint8_t>(pending_[at]);
            const auto hi = static_cast<std::uint8_t>(pending_[at + 1]);
            return int{static_cast<qint16>(static_cast<std::uint16_t>(lo | (hi << 8)))};
        };
        for (qsizetype i = 0; i < whole; i += 4)
            samples_.push_back(static_cast<qint16>((sample(i) + sample(i + 2)) / 2));
        pending_.remove(0, whole);
        if (whole > 0)
            pieces_.push_back({now, samples_.size()});
    }

    struct Piece
    {
        qint64 atNs;      // when it reached us
        std::size_t end;  // samples recorded up to and including it
    };

#ifdef Q_OS_WIN
    HostShell shell_;
    QFile file_;
    QTimer poll_;
    bool running_ = false;
#else
    QProcess parec_;
#endif
    QByteArray pending_;
    std::vector<qint16> samples_;
    std::vector<Piece> pieces_;
};

// Keeps this process and what it starts from now on to two processors, and two busy loops
// on them, until it goes.
class TwoBusyCores
{
#ifdef Q_OS_WIN
public:
    TwoBusyCores()
    {
        DWORD_PTR mine = 0;
        DWORD_PTR system = 0;
        GetProcessAffinityMask(GetCurrentProcess(), &mine, &system);
        DWORD_PTR two = 0;
        QStringList cpus;
        for (int cpu = 0; cpu < 64 && cpus.size() < 2; ++cpu)
            if (mine & (DWORD_PTR{1} << cpu)) {
                two |= DWORD_PTR{1} << cpu;
                cpus << QString::number(cpu);
            }
        SetProcessAffinityMask(GetCurrentProcess(), two);
        // Wine numbers the processors as the machine does. The loops end with the stop file,
        // or with the folder should this program end without it.
        const QString loop = QStringLiteral("taskset -c %1 timeout 900 sh -c 'while :; do :; done' & ")
                                 .arg(cpus.join(QLatin1Char(',')));
        shell_.start(loop + QStringLiteral("a=$!; ") + loop + QStringLiteral("b=$!; ")
                     + QStringLiteral("while [ -d '%3' ] && [ ! -e '%1' ]; do sleep 0.1; done; "
                                      "kill $a $b; wait; touch '%2'")
                           .arg(shell_.hostPath("stop"), shell_.hostPath("stopped"), shell_.hostPath(".")));
    }
    ~TwoBusyCores()
    {
        QFile(shell_.path("stop")).open(QIODevice::WriteOnly);
        shell_.waitFor("stopped", 3000);
    }

private:
    HostShell shell_;
#else
public:
    TwoBusyCores()
    {
        cpu_set_t mine;
        CPU_ZERO(&mine);
        sched_getaffinity(0, sizeof mine, &mine);
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
            if (CPU_ISSET(cpu, &mine)) {
                CPU_SET(cpu, &two);
                ++taken;
            }
        sched_setaffinity(0, sizeof two, &two);
        for (QProcess &loop : loops_) {
            loop.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            loop.waitForStarted(3000);
        }
    }
    ~TwoBusyCores()
    {
        for (QProcess &loop : loops_) {
            loop.kill();
            loop.waitForFinished(3000);
        }
    }

private:
    QProcess loops_[2];
#endif
};

} // namespace korvala::test
