// Tone player figures: the cost of a tone request on the calling thread, the delay from a
// request to the clip's first sample at the null sink's monitor, and the processor time
// of an idle player.
//
// Needs the private PulseAudio server: run it under scripts/with-services.sh, e.g.
//   bash scripts/with-services.sh build/tone_bench [bufferMs silenceChunkMs quietAfterMs]
// (the optional arguments override the player's output settings, for comparisons).

#include "bench/Measure.h"
#include "board/TonePlayer.h"
#include "tests/board/ToneMonitor.h"
#include "tests/board/ToneTestClips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <algorithm>
#include <cstdio>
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    ToneOutput::Settings settings;
    if (argc > 1)
        settings.bufferMs = std::atoi(argv[1]);
    if (argc > 2)
        settings.silenceChunkMs = std::atoi(argv[2]);
    if (argc > 3)
        settings.quietAfterMs = std::atoi(argv[3]);
    std::printf("settings: buffer %d ms, silence chunk %d ms, suspend after %d ms of silence\n",
                settings.bufferMs, settings.silenceChunkMs, settings.quietAfterMs);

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

    // Requests while the sink streams (450 ms apart, like a playback) and after it has
    // been suspended (2500 ms apart).
    struct Request { qint64 atNs; bool fromIdle; };
    std::vector<Request> requests;
    std::vector<double> requestUs;
    int foundSuspended = 0;
    const int streaming = 40;
    const int fromIdle = 10;
    for (int n = 0; n < streaming + fromIdle; ++n) {
        const bool idle = n >= streaming;
        pumpEvents(idle ? 2500 : 450);
        foundSuspended += player.isSuspended() ? 1 : 0;
        const qint64 t0 = steadyNs();
        player.play(n % 4 + 1);
        const qint64 t1 = steadyNs();
        requests.push_back({t0, idle});
        requestUs.push_back(static_cast<double>(t1 - t0) / 1e3);
        if (qEnvironmentVariableIsSet("KORVALA_BENCH_VERBOSE"))
            std::printf("request %d: %.2f us\n", n, requestUs.back());
    }

    pumpEvents(500);
    recording.stop();
    // Idle processor time, without the recording: streaming silence before the suspension,
    // then 2 s after the last tone ended.
    player.play(1);
    pumpEvents(400);
    const double streamingCpu = cpuPercentOver(800);
    pumpEvents(1200);
    const bool idleSuspended = player.isSuspended();
    const double idleCpu = cpuPercentOver(3000);

    std::vector<double> latencyStreaming;
    std::vector<double> latencyIdle;
    std::size_t from = 0;
    int missing = 0;
    for (const Request &r : requests) {
        // The clip's first loud sample after the request's own time.
        while (from < recording.samples().size() && recording.arrivalNs(from) < r.atNs)
            ++from;
        const std::size_t onset = recording.onsetFrom(from, 1000);
        if (onset == MonitorRecording::npos) {
            ++missing;
            continue;
        }
        const double ms = static_cast<double>(recording.arrivalNs(onset) - r.atNs) / 1e6;
        (r.fromIdle ? latencyIdle : latencyStreaming).push_back(ms);
        from = onset + MonitorRecording::kRate * 3 / 10; // past this clip's tone
    }

    // A burst of requests back to back, as the calling thread sees them.
    std::vector<double> burstUs;
    for (int n = 0; n < 20000; ++n) {
        const qint64 t0 = steadyNs();
        player.play(n % 4 + 1);
        burstUs.push_back(static_cast<double>(steadyNs() - t0) / 1e3);
    }

    std::printf("request on the calling thread, spaced like a game (%zu): median %.2f us, "
                "99th percentile %.2f us, max %.2f us\n",
                requestUs.size(), quantile(requestUs, 0.5), quantile(requestUs, 0.99),
                quantile(requestUs, 1.0));
    // Waking the resting output's thread is the dear part of a request.
    const std::vector<double> streamingUs(requestUs.begin(), requestUs.begin() + streaming);
    const std::vector<double> wakingUs(requestUs.begin() + streaming, requestUs.end());
    std::printf("  of which to a streaming output (%zu): median %.2f us, max %.2f us; "
                "waking a suspended one (%zu): median %.2f us, max %.2f us\n",
                streamingUs.size(), quantile(streamingUs, 0.5), quantile(streamingUs, 1.0),
                wakingUs.size(), quantile(wakingUs, 0.5), quantile(wakingUs, 1.0));
    std::printf("request on the calling thread, back to back (%zu): median %.2f us, "
                "99th percentile %.2f us, max %.2f us\n",
                burstUs.size(), quantile(burstUs, 0.5), quantile(burstUs, 0.99),
                quantile(burstUs, 1.0));
    std::printf("request to first sample at the monitor, sink streaming (%zu): median %.1f ms, "
                "95th percentile %.1f ms, min %.1f ms, max %.1f ms\n",
                latencyStreaming.size(), quantile(latencyStreaming, 0.5),
                quantile(latencyStreaming, 0.95), quantile(latencyStreaming, 0.0),
                quantile(latencyStreaming, 1.0));
    std::printf("request to first sample at the monitor, sink suspended (%zu): median %.1f ms, "
                "95th percentile %.1f ms, min %.1f ms, max %.1f ms\n",
                latencyIdle.size(), quantile(latencyIdle, 0.5), quantile(latencyIdle, 0.95),
                quantile(latencyIdle, 0.0), quantile(latencyIdle, 1.0));
    std::vector<double> all = latencyStreaming;
    all.insert(all.end(), latencyIdle.begin(), latencyIdle.end());
    std::printf("request to first sample, all (%zu): median %.1f ms, 95th percentile %.1f ms\n",
                all.size(), quantile(all, 0.5), quantile(all, 0.95));
    if (missing > 0)
        std::printf("clips not found in the recording: %d\n", missing);
    std::printf("requests that found the output suspended: %d (expected %d)\n", foundSuspended,
                fromIdle);
    std::printf("processor, one core = 100%%: streaming silence %.2f%%, idle 2 s after the last "
                "tone %.2f%% (output %s)\n",
                streamingCpu, idleCpu, idleSuspended ? "suspended" : "NOT suspended");
    return missing == 0 ? 0 : 1;
}
