// The tone player against a real sound server (the private PulseAudio null sink started by
// scripts/with-services.sh, recorded through its monitor) and without any server at all. The
// Windows build runs the same tests under Wine, whose sound driver plays into that server;
// those about the PulseAudio client itself are Linux's alone.
#include "audio/TonePlayer.h"
#include "tests/audio/ToneMonitor.h"
#include "tests/audio/ToneTestClips.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifndef Q_OS_WIN
#include <QLocalServer>

#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

using korvala::TonePlayer;
using namespace korvala::test;

namespace {

constexpr int kLoud = 1000;  // a sounding tone is about 20000 at full scale
constexpr int kQuiet = 300;
// The recording's rate, the sink's own.
int rate()
{
    return MonitorRecording::rate();
}

// A tone's 378 ms at that rate.
std::size_t toneLength()
{
    return std::size_t{kToneSamples} * static_cast<std::size_t>(rate()) / kClipRate;
}

std::size_t samplesIn(double ms)
{
    return static_cast<std::size_t>(ms * rate() / 1000.0);
}

bool waitUntilOpen(const TonePlayer &player, int ms = 5000)
{
    const QDeadlineTimer deadline(ms);
    while (player.status() == TonePlayer::Status::Starting && !deadline.hasExpired())
        pumpEvents(5);
    return player.status() != TonePlayer::Status::Starting;
}

double power(const std::vector<qint16> &x, std::size_t begin, std::size_t end, double freq)
{
    return tonePower(x, begin, end, freq, rate());
}

double likeness(const std::vector<qint16> &x, std::size_t at, std::size_t length, double f)
{
    return toneLikeness(x, at, length, f, rate());
}

std::size_t bestStart(const std::vector<qint16> &x, std::size_t from, std::size_t to, double f)
{
    return bestToneStart(x, from, to, f, rate());
}

int loudest(const std::vector<qint16> &x, std::size_t begin, std::size_t end)
{
    int peak = 0;
    for (std::size_t k = begin; k < std::min(end, x.size()); ++k)
        peak = std::max(peak, std::abs(static_cast<int>(x[k])));
    return peak;
}

TEST(TonePlayerWithServer, NextToneCutsTheFirstOffAndSoundsWholeThenSilence)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);

    TonePlayer player(padClips());
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);
    pumpEvents(100);

    player.play(1);
    pumpEvents(100);
    player.play(2);
    pumpEvents(800);
    recording.stop();
    const std::vector<qint16> &x = recording.samples();

    const std::size_t onset = recording.onsetFrom(0, kLoud);
    ASSERT_NE(onset, MonitorRecording::npos) << "nothing sounded";
    ASSERT_GT(x.size(), onset + samplesIn(600));

    // B from its first sample, then J from its first sample about 100 ms later.
    const std::size_t startB = bestStart(x, onset - std::min(onset, samplesIn(2)), onset + 1, 550);
    const std::size_t startJ = bestStart(x, startB + samplesIn(40), startB + samplesIn(170), 670);
    const double msB = static_cast<double>(startJ - startB) * 1000.0 / rate();
    EXPECT_GT(msB, 60.0);
    EXPECT_LT(msB, 140.0);
    EXPECT_GT(likeness(x, startB, startJ - startB, 550), 0.95) << "B is not B from its start";
    EXPECT_GT(likeness(x, startJ, toneLength(), 670), 0.95) << "J does not sound whole";

    // B's own partials: 2f strongest, then 3f, then f; nothing of J's yet.
    const std::size_t from = startB + samplesIn(3);
    const std::size_t to = startJ - samplesIn(1);
    const double p550 = power(x, from, to, 550);
    const double p1100 = power(x, from, to, 1100);
    const double p1650 = power(x, from, to, 1650);
    EXPECT_GT(p1100, p1650);
    EXPECT_GT(p1650, p550);
    EXPECT_GT(p550, 20 * power(x, from, to, 1340));

    // Silence before B and after J's 378 ms.
    EXPECT_LT(loudest(x, 0, startB - std::min(startB, samplesIn(1))), kQuiet);
    EXPECT_LT(loudest(x, startJ + toneLength() + samplesIn(2), x.size()), kQuiet);
}

// Where the play's first sample lies, searched around the recording's first loud sound from
// `from` on; negative when nothing sounded.
double playStart(const MonitorRecording &recording, const ExpectedPlay &play, std::size_t from = 0)
{
    const std::size_t onset = recording.onsetFrom(from, kLoud);
    if (onset == MonitorRecording::npos)
        return -1;
    const std::size_t early = std::min(onset - from, samplesIn(10));
    return bestPlayStart(recording.samples(), play, onset - early, onset + samplesIn(1), rate());
}

#ifdef Q_OS_WIN
// The number of samples of the clip sounding from t0 after which the next one, starting from
// its first sample, fits the recording best, searched around `aboutMs`.
int cutAfter(const std::vector<qint16> &x, const ExpectedPlay &before, const QByteArray &clip, int clipSamples,
             const QByteArray &next, double t0, double aboutMs)
{
    const int about = static_cast<int>(aboutMs * kClipRate / 1000);
    const int reach = 60 * kClipRate / 1000;
    int best = about;
    double bestMisfit = -1;
    for (int m = std::max(1, about - reach); m <= std::min(clipSamples, about + reach); ++m) {
        ExpectedPlay play = before;
        play.append(clip, m);
        play.append(next, kClipSamples);
        const double switchMs = (play.size() - kClipSamples) * 1000.0 / kClipRate;
        const double f = misfit(x, play, t0, rate(), switchMs - 5, switchMs + 10);
        if (bestMisfit < 0 || f < bestMisfit) {
            bestMisfit = f;
            best = m;
        }
    }
    return best;
}
#endif

std::string describe(const PlayMatch &m)
{
    return "worst residual " + std::to_string(m.worstError) + " of a tone's level, " + std::to_string(m.worstAtMs)
           + " ms after the first sample";
}

// A tone after some quiet, or the first one after the output opened: it must sound from its
// clip's first sample, nothing lost, nothing late inside it.
class ToneAfterQuiet : public ::testing::TestWithParam<int>
{
};

TEST_P(ToneAfterQuiet, MatchesItsClipSampleForSampleFromItsFirstSample)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);
    const int quietMs = GetParam();
    const std::array<QByteArray, 4> clips = padClips();
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);
    TonePlayer player(clips);
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    if (quietMs > 0) {
        // Quiet from the end of a tone.
        QElapsedTimer sinceTone;
        player.play(1);
        sinceTone.start();
        while (sinceTone.elapsed() < 378 + quietMs)
            pumpEvents(1);
    }
    const std::size_t atRequest = recording.samples().size();
    player.play(4);
    pumpEvents(900);
    recording.stop();

    ExpectedPlay play;
    play.append(clips[3], kClipSamples);
    const double t0 = playStart(recording, play, atRequest - std::min(atRequest, samplesIn(50)));
    ASSERT_GE(t0, 0) << "nothing sounded";
    const PlayMatch m = matchAt(recording.samples(), play, t0, rate());
    EXPECT_LT(m.worstError, kMatched) << describe(m);
}

INSTANTIATE_TEST_SUITE_P(TonePlayerWithServer, ToneAfterQuiet, ::testing::Values(0, 1000, 10000),
                         [](const ::testing::TestParamInfo<int> &quiet) {
                             return quiet.param == 0 ? std::string("RightAfterOpening")
                                                     : "After" + std::to_string(quiet.param) + "msOfQuiet";
                         });

// B cut by J, J cut by J again (the same clip restarts), then J whole, as the sink played them.
void recordCutOffs(const std::array<QByteArray, 4> &clips, std::unique_ptr<MonitorRecording> *played)
{
    TonePlayer player(clips);
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    auto recording = std::make_unique<MonitorRecording>();
    QString error;
    ASSERT_TRUE(recording->start(&error)) << qPrintable(error);
    pumpEvents(300);
    player.play(1);
    pumpEvents(150);
    player.play(2);
    pumpEvents(200);
    player.play(2);
    pumpEvents(900);
    recording->stop();
    *played = std::move(recording);
}

#ifdef Q_OS_WIN
TEST(TonePlayerWithServer, CutOffSwitchesToTheNextClipAtASampleBoundaryWithNoGap)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);
    const std::array<QByteArray, 4> clips = padClips();
    std::unique_ptr<MonitorRecording> played;
    recordCutOffs(clips, &played);
    if (HasFatalFailure())
        return;
    const MonitorRecording &recording = *played;
    const std::vector<qint16> &x = recording.samples();

    // The Windows output converts the clips as one stream: a clip runs into the next at one
    // of its own samples, and the engine resamples nothing.
    ExpectedPlay first;
    first.append(clips[0], kClipSamples);
    const double t0 = playStart(recording, first);
    ASSERT_GE(t0, 0) << "nothing sounded";
    ExpectedPlay play;
    const int cutB = cutAfter(x, play, clips[0], kClipSamples, clips[1], t0, 150);
    play.append(clips[0], cutB);
    const int cutJ = cutAfter(x, play, clips[1], kClipSamples, clips[1], t0, 200);
    play.append(clips[1], cutJ);
    play.append(clips[1], kClipSamples);
    SCOPED_TRACE("B sounded " + std::to_string(cutB) + " samples, the first J " + std::to_string(cutJ));
    const PlayMatch m = matchAt(x, play, t0, rate());
    EXPECT_LT(m.worstError, kMatched) << describe(m);
    // Each cut came about when asked (the presses were 150 and 200 ms apart).
    EXPECT_NEAR(cutB * 1000.0 / kClipRate, 150, 40);
    EXPECT_NEAR(cutJ * 1000.0 / kClipRate, 200, 40);
}
#else
TEST(TonePlayerWithServer, CutOffSwitchesToTheNextClipAtAFrameWithNoGapSampleForSample)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);
    const std::array<QByteArray, 4> clips = padClips();
    std::unique_ptr<MonitorRecording> played;
    recordCutOffs(clips, &played);
    if (HasFatalFailure())
        return;
    const MonitorRecording &recording = *played;
    const std::vector<qint16> &x = recording.samples();

    // Each clip starts from its first frame, where its first 20 ms fit nowhere else.
    ExpectedFrames b(rate());
    b.append(clips[0]);
    ExpectedFrames j(rate());
    j.append(clips[1]);
    const std::size_t onset = recording.onsetFrom(0, kLoud);
    ASSERT_NE(onset, MonitorRecording::npos) << "nothing sounded";
    const std::size_t startB = bestFramesStart(x, b, onset - std::min(onset, samplesIn(10)), onset + 1, rate());
    const std::size_t startJ = bestFramesStart(x, j, startB + samplesIn(100), startB + samplesIn(200), rate());
    const std::size_t startJ2 = bestFramesStart(x, j, startJ + samplesIn(150), startJ + samplesIn(250), rate());
    const double cutBms = static_cast<double>(startJ - startB) * 1000 / rate();
    const double cutJms = static_cast<double>(startJ2 - startJ) * 1000 / rate();
    SCOPED_TRACE("on " + soundServerName().toStdString() + ", B sounded " + std::to_string(cutBms)
                 + " ms, the first J " + std::to_string(cutJms) + " ms");

    // Sample for sample: the sink mixes the stream at its own rate, resampling nothing.
    ExpectedFrames play(rate());
    play.append(clips[0], static_cast<int>(startJ - startB));
    play.append(clips[1], static_cast<int>(startJ2 - startJ));
    play.append(clips[1]);
    const FramesMatch m = matchFramesAt(x, play, startB);
    EXPECT_LE(m.worstSteps, 2.0) << "at " << static_cast<double>(m.worstAt) * 1000 / rate() << " ms from B's first frame";
    // Each cut came about when asked (the presses were 150 and 200 ms apart).
    EXPECT_NEAR(cutBms, 150, 40);
    EXPECT_NEAR(cutJms, 200, 40);
}
#endif

// Where the recording is not silent, from frame `from` to `to`: the first frame that is not
// exactly zero, or npos.
std::size_t firstSound(const std::vector<qint16> &x, std::size_t from, std::size_t to)
{
    for (std::size_t k = from; k < std::min(to, x.size()); ++k)
        if (x[k] != 0)
            return k;
    return MonitorRecording::npos;
}

// The largest step from one frame to the next over [from, to).
int largestStep(const std::vector<qint16> &x, std::size_t from, std::size_t to)
{
    int step = 0;
    for (std::size_t k = from; k + 1 < std::min(to, x.size()); ++k)
        step = std::max(step, std::abs(int{x[k + 1]} - int{x[k]}));
    return step;
}

// The same over a clip's expected frames, shifted to where they lie in the recording.
int largestStep(const std::vector<double> &frames, std::size_t from, std::size_t to)
{
    double step = 0;
    for (std::size_t k = from; k + 1 < std::min(to, frames.size()); ++k)
        step = std::max(step, std::abs(frames[k + 1] - frames[k]));
    return static_cast<int>(std::ceil(step));
}

// The stream in every state it goes through in a game: opened and idle, paused after a quiet
// spell, resumed by a tone, tones in play with quiet between them, paused again after the
// last, resumed, closed. Whatever the server fills the stream with when it has nothing must
// be silence: not one frame off zero outside the tones, and nothing steeper at a tone's start
// or end than the clip's own.
TEST(TonePlayerWithServer, SilenceIsExactlyZeroAroundEveryToneAndEveryPauseAndResume)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);
    SCOPED_TRACE("on " + soundServerName().toStdString());
    const std::array<QByteArray, 4> clips = padClips();
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);
    const std::size_t opened = recording.samples().size();
    TonePlayer::Settings settings;
    settings.suspendAfterMs = 300;
    auto player = std::make_unique<TonePlayer>(clips, settings);
    ASSERT_TRUE(waitUntilOpen(*player));
    ASSERT_EQ(player->status(), TonePlayer::Status::Ready);
    const auto waitUntilPaused = [&] {
        const QDeadlineTimer deadline(3000);
        while (!player->isSuspended() && !deadline.hasExpired())
            pumpEvents(5);
        return player->isSuspended();
    };
    ASSERT_TRUE(waitUntilPaused()) << "the idle stream was not paused";

    // Resumed by B; J and V in play, each after some quiet; paused after V; resumed by R.
    const int order[] = {1, 2, 3, 4};
    for (const int colour : order) {
        player->play(colour);
        pumpEvents(500);
        if (colour == 3) {
            ASSERT_TRUE(waitUntilPaused()) << "the stream was not paused after the last tone";
        }
    }
    // Closed while the server still holds the silent half of R's clip.
    player.reset();
    pumpEvents(600);
    recording.stop();
    const std::vector<qint16> &x = recording.samples();

    const std::size_t edge = samplesIn(5);
    std::size_t quietFrom = opened;
    for (const int colour : order) {
        SCOPED_TRACE("colour " + std::to_string(colour));
        // The tone and the first moments of silence after it.
        ExpectedFrames tone(rate());
        tone.append(clips[colour - 1], static_cast<int>(toneLength() + edge));
        const std::size_t onset = recording.onsetFrom(quietFrom, kLoud);
        ASSERT_NE(onset, MonitorRecording::npos) << "not heard";
        const std::size_t start = bestFramesStart(x, tone, onset - std::min(onset, samplesIn(10)), onset + 1, rate());
        const std::size_t end = start + toneLength();
        const std::size_t noise = firstSound(x, quietFrom, start - std::min(start, edge));
        EXPECT_EQ(noise, MonitorRecording::npos)
            << "a frame of " << x[std::min(noise, x.size() - 1)] << " in the quiet before the tone, "
            << static_cast<double>(start - std::min(start, noise)) * 1000 / rate() << " ms before it";
        // A click is a step of thousands beyond the clip's own; a sink that resamples the
        // stream (under Wine) steepens a step by a fraction of a percent.
        const std::vector<double> &frames = tone.clipFrames(clips[colour - 1]);
        const auto clipStep = [&](std::size_t from, std::size_t to) { return largestStep(frames, from, to) * 1.05 + 2; };
        EXPECT_LE(largestStep(x, start - std::min(start, edge), start + edge), clipStep(0, edge))
            << "a click at the tone's start";
        EXPECT_LE(largestStep(x, end - edge, end + edge), clipStep(toneLength() - edge, toneLength() + edge))
            << "a click at the tone's end";
#ifndef Q_OS_WIN
        // The sink mixes the stream at its own rate: the tone is its clip sample for sample.
        const FramesMatch m = matchFramesAt(x, tone, start);
        EXPECT_LE(m.worstSteps, 2.0) << "at " << static_cast<double>(m.worstAt) * 1000 / rate() << " ms";
#endif
        quietFrom = end + edge;
    }
    // After the last tone, through the pause and the close.
    const std::size_t noise = firstSound(x, quietFrom, x.size());
    EXPECT_EQ(noise, MonitorRecording::npos) << "a frame of " << x[std::min(noise, x.size() - 1)]
                                             << " after the last tone";
    EXPECT_GT(x.size(), quietFrom + samplesIn(500)) << "the recording ended too soon to hear the close";
}

TEST(TonePlayerWithServer, ToneAfterAnIdleSpellSoundsWholeFromItsStart)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);

    TonePlayer::Settings settings;
    settings.suspendAfterMs = 1000;
    TonePlayer player(padClips(), settings);
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    const QDeadlineTimer deadline(3000);
    while (!player.isSuspended() && !deadline.hasExpired())
        pumpEvents(10);
    ASSERT_TRUE(player.isSuspended()) << "the idle output was not suspended";
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);

    player.play(4);
    pumpEvents(600);
    recording.stop();
    const std::vector<qint16> &x = recording.samples();

    const std::size_t onset = recording.onsetFrom(0, kLoud);
    ASSERT_NE(onset, MonitorRecording::npos) << "nothing sounded";
    ASSERT_GT(x.size(), onset + toneLength() + samplesIn(100));
    const std::size_t start = bestStart(x, onset - std::min(onset, samplesIn(2)), onset + 1, 880);
    EXPECT_GT(likeness(x, start, toneLength(), 880), 0.95) << "R does not sound whole";
    EXPECT_LT(loudest(x, start + toneLength() + samplesIn(2), x.size()), kQuiet);
}

TEST(TonePlayerWithServer, OpenedWhenAskedSoundsTheToneRequestedBefore)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);

    TonePlayer player(padClips(), {}, TonePlayer::Opening::WhenAsked);
    pumpEvents(200);
    EXPECT_EQ(player.status(), TonePlayer::Status::Starting) << "opened before it was asked to";
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);

    player.play(3);
    player.open();
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    pumpEvents(600);
    recording.stop();
    const std::vector<qint16> &x = recording.samples();

    const std::size_t onset = recording.onsetFrom(0, kLoud);
    ASSERT_NE(onset, MonitorRecording::npos) << "the early request was lost";
    const std::size_t start = bestStart(x, onset - std::min(onset, samplesIn(2)), onset + 1, 800);
    EXPECT_GT(likeness(x, start, toneLength(), 800), 0.95) << "V does not sound whole";
}

// Under Wine the sound server's stream is named after the program's file whatever the session's
// display name says, and the process's session asked for by another client reads no name: the
// mixer's names are a test of the Linux output.
#ifndef Q_OS_WIN
// The desktop's mixer lists the tone stream by the properties the server holds for it.
TEST(TonePlayerWithServer, TheStreamCarriesTheProgramsNameIconAndRoleForTheMixer)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);

    TonePlayer player(padClips());
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    player.play(1);
    pumpEvents(100);

    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    ASSERT_TRUE(pactl.waitForFinished(3000));
    const QString listing = QString::fromUtf8(pactl.readAllStandardOutput());
    // The block of our own stream: the one of this process.
    const QString pid = QStringLiteral("application.process.id = \"%1\"").arg(QCoreApplication::applicationPid());
    QString ours;
    for (const QString &block : listing.split(QStringLiteral("Sink Input #")))
        if (block.contains(pid))
            ours = block;
    ASSERT_FALSE(ours.isEmpty()) << "no stream of this process in:\n" << listing.toStdString();
    const QString appId = QStringLiteral(KORVALA_APP_ID);
    for (const QString &line : {QStringLiteral("application.name = \"Korvala\""),
                                QStringLiteral("application.icon_name = \"%1\"").arg(appId),
                                QStringLiteral("media.role = \"event\""), QStringLiteral("media.name = \"Tones\"")})
        EXPECT_TRUE(ours.contains(line)) << line.toStdString() << " missing from:\n" << ours.toStdString();
}
#endif

TEST(TonePlayerWithServer, QuitsAtOnceWhileAToneSounds)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);

    auto player = std::make_unique<TonePlayer>(padClips());
    ASSERT_TRUE(waitUntilOpen(*player));
    player->play(3);
    pumpEvents(50);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    EXPECT_LT(clock.elapsed(), 200);
}

TEST(TonePlayer, QuitsRightAfterStartingRepeatedly)
{
    // Quitting may overtake the opening of the output; neither may hang or crash.
    for (int n = 0; n < 10; ++n) {
        QElapsedTimer clock;
        clock.start();
        {
            TonePlayer player(padClips());
            player.play(n % 4 + 1);
        }
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

TEST(TonePlayer, NotOpenedPlaysNothingAndQuitsAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    {
        TonePlayer player(padClips(), {}, TonePlayer::Opening::WhenAsked);
        player.play(1);
        pumpEvents(100);
        EXPECT_EQ(player.status(), TonePlayer::Status::Starting);
        EXPECT_FALSE(player.isSuspended());
    }
    EXPECT_LT(clock.elapsed(), 1000);
}

#ifndef Q_OS_WIN
// The player closes its connection to the sound server itself, when it goes, so that
// nothing of the sound system is left to be torn down at exit. This program stands in for
// the call that closes it, to count the calls and see whether one comes once the child's
// test is over.
constexpr char kTornDownAtExit[] = "korvala-test: the sound system was torn down at exit";
std::atomic<bool> g_childTestOver{false};
std::atomic<int> g_disconnects{0};

} // namespace

struct pa_context;
extern "C" void pa_context_disconnect(pa_context *context)
{
    ++g_disconnects;
    if (g_childTestOver.load())
        std::fprintf(stderr, "%s\n", kTornDownAtExit);
    // The sound system's library was loaded with the sound module, out of this program's
    // sight, so it is asked for by name.
    using Disconnect = void (*)(pa_context *);
    static const auto disconnect = reinterpret_cast<Disconnect>(
        dlsym(dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD), "pa_context_disconnect"));
    disconnect(context);
}

namespace {
#endif

// The tests below need a process of their own, whose end they watch, or whose sound server
// is missing or frozen: the sound system binds to its server once per process. They run
// this test program again with the test named in KORVALA_TONE_CHILD, and the server
// replaced unless pulseServer is empty.
bool inChild(const char *name)
{
    return qEnvironmentVariable("KORVALA_TONE_CHILD") == QLatin1String(name);
}

void runInChild(const char *name, const QString &pulseServer, int withinMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    QTemporaryDir runtimeDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORVALA_TONE_CHILD"), QLatin1String(name));
    if (!pulseServer.isEmpty()) {
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
        env.insert(QStringLiteral("PULSE_SERVER"), pulseServer);
    }
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2").arg(QLatin1String(info->test_suite_name()),
                                                           QLatin1String(info->name()))});
    ASSERT_TRUE(child.waitForFinished(withinMs + 15000)) << "the child test hangs";
    EXPECT_LT(clock.elapsed(), withinMs) << "the child test ends late";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << qPrintable(output);
    EXPECT_EQ(child.exitCode(), 0) << qPrintable(output);
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << qPrintable(output);
#ifndef Q_OS_WIN
    EXPECT_FALSE(output.contains(QLatin1String(kTornDownAtExit))) << qPrintable(output);
#endif
}

// Requests made in a burst: the 99th percentile and the slowest, in microseconds. A request
// that waited on the sound system would take hundreds of milliseconds; a busy machine can
// still preempt any single one for a millisecond or two, which the percentile allows.
struct RequestTimes {
    double p99Us;
    double slowestUs;
};

RequestTimes requestTimes(TonePlayer &player, int count)
{
    std::vector<double> us;
    for (int n = 0; n < count; ++n) {
        const qint64 t0 = steadyNs();
        player.play(n % 4 + 1);
        us.push_back(static_cast<double>(steadyNs() - t0) / 1e3);
    }
    std::sort(us.begin(), us.end());
    return {us[static_cast<std::size_t>(count * 99 / 100)], us.back()};
}

void expectRequestsReturnAtOnce(TonePlayer &player)
{
    const RequestTimes t = requestTimes(player, 1000);
    EXPECT_LT(t.p99Us, 1000.0);
    EXPECT_LT(t.slowestUs, 50000.0);
}

TEST(TonePlayerWithServer, RequestsReturnAtOnceWhileTonesSound)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty())
        GTEST_SKIP() << qPrintable(problem);
    TonePlayer player(padClips());
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    expectRequestsReturnAtOnce(player);
}

#ifndef Q_OS_WIN
// The child's server is replaced through its environment. Under Wine the sound driver of a
// Windows child does not see it: given a server that does not exist, the child's output
// still opened on the private one.
TEST(TonePlayerWithoutServer, RequestsDoNothingAndReturnAtOnce)
{
    if (!inChild("missing")) {
        runInChild("missing", QStringLiteral("unix:/nonexistent/korvala/native"));
        return;
    }
    auto player = std::make_unique<TonePlayer>(padClips());
    expectRequestsReturnAtOnce(*player);
    ASSERT_TRUE(waitUntilOpen(*player));
    EXPECT_EQ(player->status(), TonePlayer::Status::Unavailable);
    expectRequestsReturnAtOnce(*player);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    EXPECT_LT(clock.elapsed(), 200);
}

// Also covers the end of the process: the sound system's clean-up must not wait on the
// stuck output either.
TEST(TonePlayerWithoutServer, FrozenServerBlocksNeitherRequestsNorQuitting)
{
    if (!inChild("frozen")) {
        // A server that takes connections and never answers them.
        QTemporaryDir dir;
        QLocalServer server;
        ASSERT_TRUE(server.listen(dir.filePath(QStringLiteral("native"))));
        runInChild("frozen", QStringLiteral("unix:") + server.fullServerName());
        return;
    }
    auto player = std::make_unique<TonePlayer>(padClips());
    pumpEvents(300);
    ASSERT_EQ(player->status(), TonePlayer::Status::Starting) << "the server did not freeze the output";
    expectRequestsReturnAtOnce(*player);
    QElapsedTimer clock;
    clock.start();
    player.reset();
    EXPECT_LT(clock.elapsed(), 800);
}

TEST(TonePlayerWithServer, DisconnectsWhenItGoesAndTheProcessEndsNormally)
{
    if (!inChild("exit")) {
        if (const QString problem = soundServerProblem(); !problem.isEmpty())
            GTEST_SKIP() << qPrintable(problem);
        runInChild("exit", {});
        return;
    }
    auto player = std::make_unique<TonePlayer>(padClips());
    ASSERT_TRUE(waitUntilOpen(*player));
    ASSERT_EQ(player->status(), TonePlayer::Status::Ready);
    player->play(2);
    pumpEvents(50);
    const int before = g_disconnects.load();
    player.reset();
    EXPECT_EQ(g_disconnects.load(), before + 1) << "the player did not disconnect from the server";
    g_childTestOver = true;
}

// As for a user whom the system allows neither real-time scheduling nor a raised priority:
// from now on this process and the threads it starts run at ordinary priority.
void runAtOrdinaryPriority()
{
    const rlimit none{0, 0};
    setrlimit(RLIMIT_RTPRIO, &none);
    setrlimit(RLIMIT_NICE, &none);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct caps[2]{};
    if (syscall(SYS_capget, &header, caps) == 0) {
        caps[0].effective &= ~(1u << CAP_SYS_NICE);
        caps[0].permitted &= ~(1u << CAP_SYS_NICE);
        caps[0].inheritable &= ~(1u << CAP_SYS_NICE);
        syscall(SYS_capset, &header, caps);
    }
}
#else
// Under Wine every thread runs at the user's ordinary priority already.
void runAtOrdinaryPriority() {}
#endif

TEST(TonePlayerWithServer, TwentyTonesBesideTwoBusyLoopsSoundWhole)
{
    if (!inChild("busy")) {
        if (const QString problem = soundServerProblem(); !problem.isEmpty())
            GTEST_SKIP() << qPrintable(problem);
        runInChild("busy", {}, 90000);
        return;
    }
    runAtOrdinaryPriority();
    const std::array<QByteArray, 4> clips = padClips();
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << qPrintable(error);
    auto busy = std::make_unique<TwoBusyCores>();
    TonePlayer player(clips);
    ASSERT_TRUE(waitUntilOpen(player));
    ASSERT_EQ(player.status(), TonePlayer::Status::Ready);
    pumpEvents(200);

    constexpr int kTones = 20;
    for (int n = 0; n < kTones; ++n) {
        player.play(n % 4 + 1);
        pumpEvents(450);
    }
    pumpEvents(300);
    recording.stop();
    busy.reset();

    // Each tone whole, from its first sample to its last and the silence after it.
    std::size_t from = 0;
    for (int n = 0; n < kTones; ++n) {
        SCOPED_TRACE("tone " + std::to_string(n + 1) + " on " + soundServerName().toStdString());
#ifdef Q_OS_WIN
        ExpectedPlay tone;
        tone.append(clips[n % 4], kToneSamples + 110);
        const double t0 = playStart(recording, tone, from);
        ASSERT_GE(t0, 0) << "not heard";
        const PlayMatch m = matchAt(recording.samples(), tone, t0, rate());
        EXPECT_LT(m.worstError, kMatched) << describe(m);
#else
        // Sample for sample: the sink mixes the stream at its own rate.
        ExpectedFrames tone(rate());
        tone.append(clips[n % 4], static_cast<int>(toneLength() + samplesIn(10)));
        const std::size_t onset = recording.onsetFrom(from, kLoud);
        ASSERT_NE(onset, MonitorRecording::npos) << "not heard";
        const std::size_t t0 =
            bestFramesStart(recording.samples(), tone, onset - std::min(onset - from, samplesIn(10)), onset + 1, rate());
        const FramesMatch m = matchFramesAt(recording.samples(), tone, t0);
        EXPECT_LE(m.worstSteps, 2.0) << "at " << static_cast<double>(m.worstAt) * 1000 / rate() << " ms";
#endif
        from = static_cast<std::size_t>(t0) + toneLength() + samplesIn(20);
    }
}

} // namespace
