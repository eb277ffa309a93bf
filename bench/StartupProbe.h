#pragma once
// Shared by the two start-up programs (startup_board, startup_bare): waits for the first
// painting of a top-level window, prints when it ended and the peak memory at that moment
// on one line, and ends the process at once.
//
// The line reads
//   first-paint spawn_ms=<a> main_ms=<b> stat_ms=<c> maxrss_kb=<d>
// a: from the moment the launcher took just before starting this process (CLOCK_MONOTONIC
//    in nanoseconds, in KORVALA_SPAWN_NS; -1 without it), so loading the libraries counts;
// b: from the first statement of main() (the steady clock);
// c: from the process start time the kernel keeps in /proc/self/stat (10 ms steps);
// d: the peak memory in kB (getrusage's ru_maxrss; on Windows the peak working set);
// then any steps the program marked on the way, as <name>_ms=<ms from main()>.
// A Windows build run under Wine cannot read the launcher's clock: a and c are then -1, and
// the launcher times the line's arrival instead.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN
#include <windows.h>
#include <psapi.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace korvala::bench {

#ifdef Q_OS_WIN
inline long long steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double msSinceProcessStart() { return -1.0; }

inline long peakMemoryKb()
{
    PROCESS_MEMORY_COUNTERS counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}
#else
inline long long clockNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

// The clock the launcher reads too.
inline long long steadyNs() { return clockNs(CLOCK_MONOTONIC); }

inline long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Milliseconds since the kernel started this process, or -1 when it cannot be read.
inline double msSinceProcessStart()
{
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold blanks: the fields that follow start after its ')'.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
        if (i == 22) {
            const double startS = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
            return static_cast<double>(clockNs(CLOCK_BOOTTIME)) / 1e6 - startS * 1e3;
        }
    }
    return -1.0;
}
#endif

// An application-wide filter: the first time the top-level window handles an expose or an
// update request that makes the widget paint, the handling is run from here so that its
// end, after the backing store has been flushed to the platform, can be timed.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget *topLevel, long long mainNs) : topLevel_(topLevel), mainNs_(mainNs)
    {
        qApp->installEventFilter(this);
    }

    // Notes that a step of the start-up has ended, to show where the time goes.
    void mark(const char *name, long long atNs = steadyNs()) { marks_.emplace_back(name, atNs); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == topLevel_ && type == QEvent::Paint) {
            painted_ = true;
            return false;
        }
        const bool ours = watched == topLevel_ || watched == topLevel_->windowHandle();
        if (!ours || handling_ || (type != QEvent::Expose && type != QEvent::UpdateRequest))
            return false;
        painted_ = false;
        handling_ = true;
        watched->event(event);
        handling_ = false;
        if (painted_)
            report();
        return true;
    }

private:
    void report()
    {
        const long long now = steadyNs();
        double spawnMs = -1.0;
#ifndef Q_OS_WIN
        if (const char *spawn = std::getenv("KORVALA_SPAWN_NS"))
            spawnMs = static_cast<double>(now - std::atoll(spawn)) / 1e6;
#endif
        std::printf("first-paint spawn_ms=%.3f main_ms=%.3f stat_ms=%.0f maxrss_kb=%ld", spawnMs,
                    static_cast<double>(now - mainNs_) / 1e6, msSinceProcessStart(), peakMemoryKb());
        for (const auto &[name, ns] : marks_)
            std::printf(" %s_ms=%.3f", name.c_str(), static_cast<double>(ns - mainNs_) / 1e6);
        std::printf("\n");
        std::fflush(stdout);
        // Nothing after the first frame is measured: leave without tearing anything down.
        std::_Exit(0);
    }

    QWidget *topLevel_;
    long long mainNs_;
    bool painted_ = false;
    bool handling_ = false;
    std::vector<std::pair<std::string, long long>> marks_;
};

} // namespace korvala::bench
