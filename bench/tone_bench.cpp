// Tone player figures: the cost of a tone request on the calling thread, the delay from a
// request to the clip's first sample at the null sink's monitor, the processor time of the
// player while tones sound and when idle, and how many of many tones played beside two busy
// loops (this process and the loops kept to two processors) are not whole.
//
// Needs the private PulseAudio server: run it under scripts/with-services.sh, e.g.
//   bash scripts/with-services.sh build/bench/tone_bench [tones [quiet]]
// (500 tones by default; "quiet" plays them without the busy loops).

#include "bench/Measure.h"
#include "audio/TonePlayer.h"
#include "tests/audio/ToneMonitor.h"
#include "tests/audio/ToneTestClips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace korvala;
using namespace korvala::test;
using namespace korvala::bench;

namespace {

// Share of one core the process uses over `ms` milliseconds of handling events.
double cpuPercentOver(int ms)
{
    const double cpu0 = cpuSeconds();
    const qint64 t0 = steadyNs();
    pumpEvents(ms);
    return 100.0 * (cpuSeconds() - cpu0) / (static_cast<double>(steadyNs() - t0) / 1e9);
}

// When a request comes: while the previous clip still sounds (it is cut off), after it
// has ended, or after the output has been suspended.
enum Kind { Sounding, Ended, Suspended, kKinds };
constexpr const char *kKindNames[kKinds] = {"cutting off a sounding clip (250 ms apart)",
                                            "after the clip ended (600 ms apart)",
                                            "output suspended (2500 ms apart)"};
constexpr int kGapMs[kKinds] = {250, 600, 2500};
// How long the idle processor time is measured.
constexpr int kIdleMs = 5000;

void report(const char *what, const std::vector<double> &v, const char *unit)
{
    std::printf("  %-44s (%3zu): median %7.2f %s, p95 %7.2f, p99 %7.2f, max %7.2f\n", what,
                v.size(), quantile(v, 0.5), unit, quantile(v, 0.95), quantile(v, 0.99),
                quantile(v, 1.0));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    TonePlayer::Settings settings;
    const int busyTones = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    const bool quiet = argc > 2 && std::string(argv[2]) == "quiet";
    std::printf("settings: server buffer %d ms, paused after %d ms of quiet\n", settings.bufferMs,
                settings.suspendAfterMs);

    if (const QString problem = soundServerProblem(); !problem.isEmpty()) {
        std::printf("no figures: %s\n", qPrintable(problem));
        return 1;
    }

    TonePlayer player(padClips(), settings);
    const QDeadlineTimer ready(5000);
    while (player.status() == TonePlayer::Status::Starting && !ready.hasExpired())
        pumpEvents(5);
    if (player.status() != TonePlayer::Status::Ready) {
        std::printf("no figures: the player could not open the sound output\n");
        return 1;
    }

    MonitorRecording recording;
    QString error;
    if (!recording.start(&error)) {
        std::printf("no figures: %s\n", qPrintable(error));
        return 1;
    }
    pumpEvents(300);

    // Blocks of each kind in turn; consecutive requests differ in colour, so that a clip
    // cut off by the next one can be told from it.
    struct Request { qint64 atNs; int colour; Kind kind; };
    std::vector<Request> requests;
    std::vector<double> requestUs[kKinds];
    int suspendedFound = 0;
    int colour = 0;
    constexpr int kPerBlock[kKinds] = {8, 5, 3};
    for (int block = 0; block < 5; ++block) {
        for (int kind = 0; kind < kKinds; ++kind) {
            for (int n = 0; n < kPerBlock[kind]; ++n) {
                pumpEvents(n == 0 && kind == Sounding ? 600 : kGapMs[kind]);
                suspendedFound += kind == Suspended && player.isSuspended() ? 1 : 0;
                colour = colour % 4 + 1;
                const qint64 t0 = steadyNs();
                player.play(colour);
                const qint64 t1 = steadyNs();
                // The first of a cutting-off block follows silence; it is not counted.
                if (n == 0 && kind == Sounding)
                    continue;
                requests.push_back({t0, colour, static_cast<Kind>(kind)});
                requestUs[kind].push_back(static_cast<double>(t1 - t0) / 1e3);
            }
        }
    }
    pumpEvents(600);
    recording.stop();

    // Processor time without the recording: tones 400 ms apart for 10 s, then idle from
    // 2 s after the last clip ended.
    const double soundCpu0 = cpuSeconds();
    const qint64 sound0 = steadyNs();
    for (int n = 0; n < 25; ++n) {
        player.play(n % 4 + 1);
        pumpEvents(400);
    }
    const double soundingCpu =
        100.0 * (cpuSeconds() - soundCpu0) / (static_cast<double>(steadyNs() - sound0) / 1e9);
    pumpEvents(400 + 2000);
    const bool idleSuspended = player.isSuspended();
    // For a watcher outside the process (bench/wine-tones.sh reads the Wine server's share).
    std::printf("idle: quiet since 2 s after the last tone, for the next %d ms\n", kIdleMs);
    std::fflush(stdout);
    const double idleCpu = cpuPercentOver(kIdleMs);

    // Where each clip starts: the recording most like its tone's first 30 ms, searched
    // from just before the request to well past any expected delay.
    const std::vector<qint16> &x = recording.samples();
    std::vector<double> latencyMs[kKinds];
    std::size_t from = 0;
    for (const Request &r : requests) {
        while (from < x.size() && recording.arrivalNs(from) < r.atNs)
            ++from;
        const std::size_t begin = from - std::min<std::size_t>(from, MonitorRecording::rate() / 500);
        const std::size_t end = std::min(x.size(), from + MonitorRecording::rate() / 5);
        const std::size_t start =
            bestToneStart(x, begin, end, kFundamental[r.colour - 1], MonitorRecording::rate());
        latencyMs[r.kind].push_back(static_cast<double>(recording.arrivalNs(start) - r.atNs) / 1e6);
    }

    // A burst of requests back to back, as the calling thread sees them.
    std::vector<double> burstUs;
    for (int n = 0; n < 20000; ++n) {
        const qint64 t0 = steadyNs();
        player.play(n % 4 + 1);
        burstUs.push_back(static_cast<double>(steadyNs() - t0) / 1e3);
    }

    std::printf("request on the calling thread:\n");
    std::vector<double> allUs;
    for (int kind = 0; kind < kKinds; ++kind) {
        report(kKindNames[kind], requestUs[kind], "us");
        allUs.insert(allUs.end(), requestUs[kind].begin(), requestUs[kind].end());
    }
    report("all of the above", allUs, "us");
    report("back to back", burstUs, "us");
    std::printf("request to the clip's first sample at the monitor:\n");
    std::vector<double> allMs;
    for (int kind = 0; kind < kKinds; ++kind) {
        report(kKindNames[kind], latencyMs[kind], "ms");
        allMs.insert(allMs.end(), latencyMs[kind].begin(), latencyMs[kind].end());
    }
    report("all of the above", allMs, "ms");
    std::printf("requests that found the output suspended: %d of %zu\n", suspendedFound,
                requestUs[Suspended].size());
    std::printf("processor, one core = 100%%: tones 400 ms apart %.2f%%; idle 2 s after the last tone "
                "%.2f%% (output %s)\n",
                soundingCpu, idleCpu, idleSuspended ? "paused" : "NOT paused");
    std::fflush(stdout);

    // Tones beside two busy loops, each checked whole against its clip from its first
    // sample to its last and the silence after it.
    std::vector<std::size_t> requested;
    MonitorRecording busyRecording;
    if (!busyRecording.start(&error)) {
        std::printf("no figures: %s\n", qPrintable(error));
        return 1;
    }
    {
        std::unique_ptr<TwoBusyCores> busy;
        if (!quiet)
            busy = std::make_unique<TwoBusyCores>();
        // The monitor's first piece may carry what the sink played before the recording.
        pumpEvents(1000);
        for (int n = 0; n < busyTones; ++n) {
            requested.push_back(busyRecording.samples().size());
            player.play(n % 4 + 1);
            pumpEvents(450);
        }
        pumpEvents(300);
        busyRecording.stop();
    }
    const std::array<QByteArray, 4> clips = padClips();
    const std::vector<qint16> &y = busyRecording.samples();
    const int kRate = MonitorRecording::rate();
    int broken = 0;
    int unheard = 0;
    from = 0;
    for (int n = 0; n < busyTones; ++n) {
        ExpectedPlay tone;
        tone.append(clips[n % 4], kToneSamples + 110);
        from = std::max(from, requested[n] - std::min<std::size_t>(requested[n], kRate / 20));
        const std::size_t onset = busyRecording.onsetFrom(from, 1000);
        if (onset == MonitorRecording::npos) {
            ++unheard;
            continue;
        }
        const std::size_t early = std::min<std::size_t>(onset - from, kRate / 100);
        const double start = bestPlayStart(y, tone, onset - early, onset + kRate / 1000, kRate);
        const PlayMatch m = matchAt(y, tone, start, kRate);
        if (m.worstError >= kMatched) {
            ++broken;
            std::printf("  tone %d not whole: worst residual %.3f of a tone's level, %.1f ms after its first sample\n",
                        n + 1, m.worstError, m.worstAtMs);
        }
        from = static_cast<std::size_t>(start) + static_cast<std::size_t>(kToneSamples) * kRate / kClipRate
               + kRate / 50;
    }
    std::printf("tones %s, 450 ms apart: %d of %d not whole, %d not heard\n",
                quiet ? "on a quiet machine" : "beside two busy loops on two processors", broken, busyTones, unheard);
    return 0;
}
