// Tone latency: from a pad press in the real window to the tone's first sample at the null
// sink's monitor, against a bare QAudioSink started on the same clip, in the same process
// and the same recording, the two ways taking turns. Target: at most 1.2 times the bare
// sink's latency. The Windows build, without the toolkit's sink, measures the presses alone.
//
// Two kinds of repetition: after an idle spell (the board's output has been suspended, the
// bare sink is stopped), and in quick succession, 600 ms apart like a playback at its
// slowest tempo (the board's output is awake; the bare sink is stopped and started again
// for each clip).
//
// Needs the private PulseAudio server; runs offscreen unless told otherwise:
//   bash scripts/with-services.sh build/press_tone_bench [idlePairs quickBlocks [busy]]
// With "busy", this process and two busy loops are kept to two processors throughout.

#include "bench/PressSupport.h"
#include "board/MainWindow.h"
#include "assets/Pictures.h"
#include "audio/TonePlayer.h"
#include "tests/audio/ToneMonitor.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QTest>
#ifdef KORVALA_BENCH_BARE_SINK
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace korvala;
using namespace korvala::bench;
using korvala::test::MonitorRecording;
using korvala::test::pumpEvents;
using korvala::test::steadyNs;

namespace {

enum class Way { Board, Bare };
enum class Kind { Idle, Quick, Lead }; // Lead: first of a quick block, not counted

struct Trial {
    qint64 atNs;
    Way way;
    Kind kind;
};

// A tone lasts 377.8 ms; at the monitor's rate that many samples hold the previous tone.
std::size_t toneAtMonitor()
{
    return static_cast<std::size_t>(MonitorRecording::rate()) * 3778 / 10000;
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-44s (%2zu): median %6.1f ms, p95 %6.1f ms, min %6.1f, max %6.1f\n", what, ms.size(),
                quantile(ms, 0.5), quantile(ms, 0.95), quantile(ms, 0.0), quantile(ms, 1.0));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int idlePairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 24;
    const int quickBlocks = argc > 2 ? std::max(1, std::atoi(argv[2])) : 4;
    constexpr int kPerBlock = 6;
    const bool busy = argc > 3 && std::string(argv[3]) == "busy";

    if (const QString problem = test::soundServerProblem(); !problem.isEmpty()) {
        std::printf("no figures: %s\n", qPrintable(problem));
        return 1;
    }

    // The window's own tone player, made as the window makes it by default.
    const Pictures &pic = Pictures::instance();
    auto tones = std::make_unique<TonePlayer>(
        std::array<QByteArray, 4>{pic.clipSamples(1), pic.clipSamples(2), pic.clipSamples(3), pic.clipSamples(4)});
    const TonePlayer *player = tones.get();
    MainWindow window(std::make_unique<MemoryStore>(), std::move(tones));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("no figures: the window is not shown\n");
        return 1;
    }
    const QDeadlineTimer ready(5000);
    while (player->status() == TonePlayer::Status::Starting && !ready.hasExpired())
        pumpEvents(5);
    if (player->status() != TonePlayer::Status::Ready) {
        std::printf("no figures: the window's tone player could not open the sound output\n");
        return 1;
    }

#ifdef KORVALA_BENCH_BARE_SINK
    // The bare way: one sink in the clips' own format on the default output, started on
    // the blue clip held in memory.
    QAudioFormat format;
    format.setSampleRate(11025);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    std::unique_ptr<QAudioSink> bareSink;
    QBuffer clip;
    clip.setData(pic.clipSamples(1));
    clip.open(QIODevice::ReadOnly);
#endif

    MonitorRecording recording;
    QString error;
    if (!recording.start(&error)) {
        std::printf("no figures: %s\n", qPrintable(error));
        return 1;
    }
    std::unique_ptr<test::TwoBusyCores> loops;
    if (busy)
        loops = std::make_unique<test::TwoBusyCores>();
    pumpEvents(300);

    std::vector<Trial> trials;
    const QPoint blue = padCentre(1);
    // Returns when the tone has had time to sound; the pad is released again.
    auto boardPress = [&](Kind kind, int soundMs) {
        const qint64 t0 = steadyNs();
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, blue);
        trials.push_back({t0, Way::Board, kind});
        pumpEvents(100);
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, blue); // waits 50 ms itself
        pumpEvents(soundMs - 150);
    };
#ifdef KORVALA_BENCH_BARE_SINK
    // A fresh sink for every clip: stopping a sink and starting it again at once loses or
    // delays clips here (Qt 6.4, PulseAudio), which would not be a fair yardstick.
    auto bareStart = [&](Kind kind, int soundMs) {
        bareSink.reset();
        clip.seek(0);
        const qint64 t0 = steadyNs();
        bareSink = std::make_unique<QAudioSink>(device, format);
        bareSink->start(&clip);
        trials.push_back({t0, Way::Bare, kind});
        pumpEvents(soundMs);
    };
    auto bareStop = [&] { bareSink.reset(); };
    constexpr int kWays = 2;
#else
    auto bareStart = [](Kind, int) {};
    auto bareStop = [] {};
    constexpr int kWays = 1;
#endif

    // Idle spells: the board's output is suspended after 1 s of quiet past its clip's end, so
    // each of its presses here finds it resting.
    for (int i = 0; i < idlePairs; ++i) {
        const bool boardFirst = i % 2 == 0 || kWays == 1;
        for (int half = 0; half < kWays; ++half) {
            pumpEvents(1100);
            if ((half == 0) == boardFirst)
                boardPress(Kind::Idle, 900);
            else
                bareStart(Kind::Idle, 900);
        }
        bareStop();
    }
    for (int b = 0; b < quickBlocks; ++b) {
        const bool boardFirst = b % 2 == 0 || kWays == 1;
        for (int half = 0; half < kWays; ++half) {
            pumpEvents(1100);
            for (int k = 0; k < kPerBlock; ++k) {
                const Kind kind = k == 0 ? Kind::Lead : Kind::Quick;
                if ((half == 0) == boardFirst)
                    boardPress(kind, 600);
                else
                    bareStart(kind, 600);
            }
            bareStop();
        }
    }
    pumpEvents(300);
    recording.stop();
    loops.reset();

    // The first loud sample that reached us after each trial began, past the previous tone.
    std::vector<double> ms[2][3];
    std::size_t from = 0;
    int missing = 0;
    int missingWay[2] = {0, 0};
    for (std::size_t n = 0; n < trials.size(); ++n) {
        const Trial &t = trials[n];
        while (from < recording.samples().size() && recording.arrivalNs(from) < t.atNs)
            ++from;
        std::size_t onset = recording.onsetFrom(from, 1000);
        // A tone heard only after the next trial began is not this trial's.
        if (onset != MonitorRecording::npos && n + 1 < trials.size()
            && recording.arrivalNs(onset) >= trials[n + 1].atNs)
            onset = MonitorRecording::npos;
        if (onset == MonitorRecording::npos) {
            ++missing;
            ++missingWay[static_cast<int>(t.way)];
            continue;
        }
        if (qEnvironmentVariableIsSet("KORVALA_BENCH_VERBOSE"))
            std::printf("trial at %.3f s, %s, kind %d: onset %.1f ms after\n",
                        static_cast<double>(t.atNs - trials.front().atNs) / 1e9, t.way == Way::Board ? "board" : "bare",
                        static_cast<int>(t.kind), static_cast<double>(recording.arrivalNs(onset) - t.atNs) / 1e6);
        ms[static_cast<int>(t.way)][static_cast<int>(t.kind)].push_back(
            static_cast<double>(recording.arrivalNs(onset) - t.atNs) / 1e6);
        from = onset + toneAtMonitor();
    }

    std::printf("tone latency, press (or sink start) to the first sample at the monitor; platform %s%s\n",
                qPrintable(QGuiApplication::platformName()), busy ? "; beside two busy loops on two processors" : "");
    const TonePlayer::Settings settings;
    std::printf("  board: the window's tone player (output buffer %d ms, suspended after %d ms of quiet)%s\n",
                settings.bufferMs, settings.suspendAfterMs,
                kWays > 1 ? "; bare: a new QAudioSink on the default output for each clip, Qt's default buffer" : "");
    const char *kinds[2] = {"after an idle spell", "600 ms apart"};
    for (int k = 0; k < 2; ++k) {
        const std::vector<double> &board = ms[0][k];
        const std::vector<double> &bare = ms[1][k];
        report((std::string("board press, ") + kinds[k]).c_str(), board);
        if (kWays > 1)
            report((std::string("bare sink start, ") + kinds[k]).c_str(), bare);
        if (!board.empty() && !bare.empty()) {
            const double ratio = quantile(board, 0.5) / quantile(bare, 0.5);
            std::printf("  board/bare, %s: median ratio %.2f (p95 ratio %.2f), target <= 1.20: %s\n", kinds[k],
                        ratio, quantile(board, 0.95) / quantile(bare, 0.95), ratio <= 1.2 ? "met" : "MISSED");
        }
    }
    if (missing > 0)
        std::printf("  tones not found in the recording before the next trial: %d of %zu (board %d, bare %d)\n",
                    missing, trials.size(), missingWay[0], missingWay[1]);
    return missing == 0 ? 0 : 1;
}
