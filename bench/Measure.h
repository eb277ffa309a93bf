#pragma once
// Figures the benchmarks share: quantiles of their samples and the CPU time they use.

#include <sys/resource.h>

#include <algorithm>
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
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace korvala::bench
