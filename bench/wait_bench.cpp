// How much the event-handling wait costs: CPU used while waiting with nothing to do, and
// how far past its time a wait returns. Run by hand on an idle machine; prints figures.

#include "bench/Measure.h"
#include "toolkit/Wait.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using korvala::bench::cpuSeconds;
using korvala::bench::quantile;

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}


} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    {
        const double cpuBefore = cpuSeconds();
        const auto start = Clock::now();
        korvala::Wait(10000);
        const double wall = secondsSince(start);
        const double cpu = cpuSeconds() - cpuBefore;
        std::printf("Wait(10000) with no events: wall %.3f s (overshoot %.3f ms), CPU %.4f s = %.3f%% of one core"
                    " (target < 1%%)\n",
                    wall, (wall - 10.0) * 1000.0, cpu, 100.0 * cpu / wall);
    }

    // The same lengths slept by a plain blocking sleep: what the machine's scheduling alone
    // adds at this moment, to read the figures above against.
    auto measure = [](const char *what, int ms, int runs, auto &&wait) {
        std::vector<double> overshoot;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            wait(ms);
            overshoot.push_back(secondsSince(start) * 1000.0 - ms);
        }
        std::printf("  %s(%d) x%d: min %.3f ms, median %.3f ms, p99 %.3f ms, max %.3f ms\n", what, ms, runs,
                    *std::min_element(overshoot.begin(), overshoot.end()), quantile(overshoot, 0.5),
                    quantile(overshoot, 0.99), *std::max_element(overshoot.begin(), overshoot.end()));
    };
    std::printf("Overshoot (target for Wait: median < 1 ms, 99th percentile < 3 ms)\n");
    for (int ms : {100, 200, 500})
        measure("Wait", ms, 50, [](int t) { korvala::Wait(t); });
    for (int ms : {100, 200, 500})
        measure("sleep", ms, 10, [](int t) { std::this_thread::sleep_for(std::chrono::milliseconds(t)); });
    return 0;
}
