// Start-up time to the first painted frame, and peak memory at that moment, of the real
// program (startup_board) against a bare Qt window of the same size (startup_bare), both
// from this build. Each run is a whole fresh process; the two alternate, bare then board,
// after one unrecorded run of each to warm the file cache. The time counts from just
// before the process is started (CLOCK_MONOTONIC, handed over in KORVALA_SPAWN_NS) to the
// end of the window's first paint. Targets: at most 1.3 times the bare window's time and
// at most 15 MB more memory.
//
// The platform is whatever QT_QPA_PLATFORM and DISPLAY say; bench/run.sh runs it under
// Xvfb and offscreen. With KORVALA_BENCH_RUNNER naming a program (the Windows build's
// wine-run), each program is started through it: the Windows build's two programs under Wine,
// timed until their line arrives here, since a Windows program cannot read this clock.
// Usage: startup_bench [pairs] [baseline program] [program]   (default 15 pairs, startup_bare
// and startup_board from this build). Given two programs, it pairs them instead: two builds
// of the board, to see what a change to the start-up is worth; the ratio is then program
// over baseline, against the same 1.3 and 15 MB marks, which mean nothing there.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace {

struct Run {
    double spawnMs = 0; // as the program measured it, or when its line arrived here
    double arrivedMs = 0;
    double mainMs = 0;
    double rssMb = 0;
    std::vector<std::pair<std::string, double>> marks; // steps the program marked, from main()
};

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

// Starts the program, reads its one line and waits for it to end; nothing on failure.
std::optional<Run> runOnce(const std::string &program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // Qt's own notes (no sound server, no raise() offscreen) would bury the figures.
    if (std::getenv("KORVALA_BENCH_VERBOSE") == nullptr)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> env;
    for (char **e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "KORVALA_SPAWN_NS=", 17) != 0)
            env.emplace_back(*e);
    env.emplace_back();
    std::vector<char *> envp;
    std::string path = program;
    const char *runner = std::getenv("KORVALA_BENCH_RUNNER");
    std::string runnerPath = runner != nullptr ? runner : "";
    char *direct[] = {path.data(), nullptr};
    char *through[] = {runnerPath.data(), path.data(), nullptr};
    char **argv = runner != nullptr ? through : direct;

    // The clock is read last, right before the process is started.
    const long long spawnNs = monotonicNs();
    env.back() = "KORVALA_SPAWN_NS=" + std::to_string(spawnNs);
    for (std::string &s : env)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }

    std::string text;
    long long arrivedNs = 0;
    const long long deadline = monotonicNs() + 30'000'000'000LL;
    char buffer[512];
    for (;;) {
        const long long left = (deadline - monotonicNs()) / 1'000'000;
        pollfd p{out[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            kill(pid, SIGKILL); // a window that never paints
            break;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (arrivedNs == 0 && text.find("first-paint ") != std::string::npos
            && text.find('\n', text.find("first-paint ")) != std::string::npos)
            arrivedNs = monotonicNs();
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    Run run;
    long rssKb = 0;
    const std::size_t at = text.find("first-paint ");
    if (at == std::string::npos
        || std::sscanf(text.c_str() + at, "first-paint spawn_ms=%lf main_ms=%lf stat_ms=%*f maxrss_kb=%ld",
                       &run.spawnMs, &run.mainMs, &rssKb) != 3)
        return std::nullopt;
    run.rssMb = static_cast<double>(rssKb) / 1024.0;
    run.arrivedMs = static_cast<double>(arrivedNs - spawnNs) / 1e6;
    if (run.spawnMs < 0)
        run.spawnMs = run.arrivedMs;
    std::istringstream rest(text.substr(at, text.find('\n', at) - at));
    std::string field;
    while (rest >> field) {
        const std::size_t suffix = field.find("_ms=");
        if (suffix == std::string::npos || field.starts_with("spawn_") || field.starts_with("main_")
            || field.starts_with("stat_"))
            continue;
        run.marks.emplace_back(field.substr(0, suffix), std::atof(field.c_str() + suffix + 4));
    }
    return run;
}

void printSeries(const char *name, const std::vector<Run> &runs)
{
    std::vector<double> spawn, fromMain, rss;
    for (const Run &r : runs) {
        spawn.push_back(r.spawnMs);
        fromMain.push_back(r.mainMs);
        rss.push_back(r.rssMb);
    }
    std::printf("  %-6s (%zu runs): start to first frame median %7.1f ms (min %.1f, max %.1f); "
                "from main() median %.1f ms; peak RSS median %.1f MB (min %.1f, max %.1f)\n",
                name, runs.size(), median(spawn), *std::min_element(spawn.begin(), spawn.end()),
                *std::max_element(spawn.begin(), spawn.end()), median(fromMain), median(rss),
                *std::min_element(rss.begin(), rss.end()), *std::max_element(rss.begin(), rss.end()));
    std::printf("         steps, median ms from main():");
    for (std::size_t m = 0; m < runs.front().marks.size(); ++m) {
        std::vector<double> at;
        for (const Run &r : runs)
            if (m < r.marks.size())
                at.push_back(r.marks[m].second);
        std::printf(" %s %.1f,", runs.front().marks[m].first.c_str(), median(at));
    }
    std::printf(" first frame %.1f\n", median(fromMain));
}

} // namespace

int main(int argc, char **argv)
{
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string bare = argc > 3 ? std::string(argv[2]) : (here / "startup_bare").string();
    const std::string board = argc > 3 ? std::string(argv[3]) : (here / "startup_board").string();
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    const char *runner = std::getenv("KORVALA_BENCH_RUNNER");
    std::printf("start-up, platform %s%s%s, %d pairs alternated bare/board%s%s\n",
                runner != nullptr ? "(the Windows build's)" : platform != nullptr ? platform : "(Qt's default)",
                display != nullptr ? ", DISPLAY=" : "", display != nullptr ? display : "", pairs,
                runner != nullptr ? ", started through " : "", runner != nullptr ? runner : "");
    if (argc > 3)
        std::printf("  bare: %s\n  board: %s\n", bare.c_str(), board.c_str());

    std::vector<Run> bareRuns, boardRuns;
    std::vector<double> pairRatios;
    int failures = 0;
    for (int i = -1; i < pairs; ++i) {
        const std::optional<Run> a = runOnce(bare);
        const std::optional<Run> b = runOnce(board);
        if (!a || !b) {
            ++failures;
            continue;
        }
        if (i < 0)
            continue; // warming up
        bareRuns.push_back(*a);
        boardRuns.push_back(*b);
        pairRatios.push_back(b->spawnMs / a->spawnMs);
    }
    if (bareRuns.empty()) {
        std::printf("  no figures: the programs did not report a first frame (%d failed pairs)\n", failures);
        return 1;
    }
    printSeries("bare", bareRuns);
    printSeries("board", boardRuns);

    auto medianOf = [](const std::vector<Run> &runs, double Run::*field) {
        std::vector<double> v;
        for (const Run &r : runs)
            v.push_back(r.*field);
        return median(v);
    };
    const double ratio = medianOf(boardRuns, &Run::spawnMs) / medianOf(bareRuns, &Run::spawnMs);
    const double extraMb = medianOf(boardRuns, &Run::rssMb) - medianOf(bareRuns, &Run::rssMb);
    std::printf("  board/bare start-up: ratio of medians %.3f (median of pair ratios %.3f), target <= 1.30: %s\n",
                ratio, median(pairRatios), ratio <= 1.3 ? "met" : "MISSED");
    std::printf("  board-bare peak RSS: %+.1f MB, target <= 15 MB: %s\n", extraMb,
                extraMb <= 15.0 ? "met" : "MISSED");
    if (failures > 0)
        std::printf("  pairs left out because a run failed: %d\n", failures);
    return 0;
}
