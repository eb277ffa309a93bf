#pragma once
// Figures the benchmarks share: quantiles of their samples and the CPU time they use.

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace korvala::bench {

// Value at fraction q of the samples (nearest rank); 0 for none.
inline double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5), v.size() - 1)];
}

// User and system time the process has used so far, in seconds.
inline double cpuSeconds()
{
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ticks = [](const FILETIME &t) {
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 1e7; // in 100 ns
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
#endif
}

#ifndef Q_OS_WIN
// What each thread of the process has used so far, by "name (id)", from the kernel's
// scheduler figures: its time on the processor, and how many times it was put on it (about
// its wake-ups), which varies far less from run to run on a busy or virtual machine.
struct ThreadUse
{
    double ms = 0;
    long long runs = 0;
};

inline std::map<std::string, ThreadUse> threadUse()
{
    std::map<std::string, ThreadUse> use;
    std::error_code error;
    for (const auto &task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        std::ifstream comm(task.path() / "comm");
        double runNs = 0;
        double waitNs = 0;
        long long runs = 0;
        std::string name;
        if (schedstat >> runNs >> waitNs >> runs && std::getline(comm, name))
            use[name + " (" + task.path().filename().string() + ")"] = {runNs / 1e6, runs};
    }
    return use;
}

#endif

} // namespace korvala::bench
