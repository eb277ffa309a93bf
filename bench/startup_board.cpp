// Start-up of the real program: the program's own start-up (runProgram, as main() calls
// it) up to the end of the main window's first painted frame; prints one line (see
// StartupProbe.h) and ends. Also marks when the application object, the accessibility
// support and the main window were ready.
// Run by startup_bench, or by hand.

#include "bench/StartupProbe.h"
#include "board/MainWindow.h"
#include "app/Startup.h"

#include <memory>
#include <utility>
#include <vector>

int main(int argc, char **argv)
{
    const long long mainNs = korvala::bench::steadyNs();
    std::vector<std::pair<const char *, long long>> steps;
    std::unique_ptr<korvala::bench::FirstPaintProbe> probe;
    korvala::StartupHooks hooks;
    hooks.stepDone = [&](const char *step) { steps.emplace_back(step, korvala::bench::steadyNs()); };
    hooks.beforeShow = [&](korvala::MainWindow &window) {
        probe = std::make_unique<korvala::bench::FirstPaintProbe>(&window, mainNs);
        for (const auto &[name, ns] : steps)
            probe->mark(name, ns);
    };
    return korvala::runProgram(argc, argv, hooks);
}
