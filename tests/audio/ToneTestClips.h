#pragma once
// The four pad clips for the tone tests and the tone benchmark: the committed clips when
// they exist, otherwise the same clips computed from their formula.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

namespace korvala::test {

inline constexpr int kClipRate = 11025;
inline constexpr int kClipSamples = 8333;
inline constexpr int kToneSamples = 4165;      // the audible first half of a clip
inline constexpr std::array<double, 4> kFundamental{550.0, 670.0, 800.0, 880.0};

// Sample value of a pad's tone, before rounding, at a (possibly fractional) sample index.
inline double toneValue(double f, double i)
{
    if (i < 0 || i >= kToneSamples)
        return 0.0;
    const double phi = 2.0 * std::numbers::pi * f * i / kClipRate;
    const double w = 19.42 * std::sin(phi) + 50.48 * std::sin(2 * phi) + 20.68 * std::sin(3 * phi);
    double e = 1.0;
    if (i < 24)
        e = i / 24.0;
    else if (i > 4115)
        e = (kToneSamples - i) / 50.0;
    return e * w;
}

// Normalised correlation of a recording at `rate` Hz, from sample `at`, with the tone of
// fundamental f from its first sample, over `length` samples.
inline double toneLikeness(const std::vector<qint16> &x, std::size_t at, std::size_t length,
                           double f, int rate)
{
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t k = 0; k < length && at + k < x.size(); ++k) {
        const double y = toneValue(f, static_cast<double>(k) * kClipRate / rate);
        const double v = x[at + k];
        xy += v * y;
        xx += v * v;
        yy += y * y;
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

// The sample in [from, to) at which the recording's next 30 ms are most like the start of
// the tone of fundamental f.
inline std::size_t bestToneStart(const std::vector<qint16> &x, std::size_t from, std::size_t to,
                                 double f, int rate)
{
    const std::size_t window = static_cast<std::size_t>(rate) * 30 / 1000;
    std::size_t best = from;
    double bestLikeness = -1;
    for (std::size_t at = from; at < to && at < x.size(); ++at) {
        const double l = toneLikeness(x, at, window, f, rate);
        if (l > bestLikeness) {
            bestLikeness = l;
            best = at;
        }
    }
    return best;
}

inline QByteArray synthesiseClip(double f)
{
    QByteArray clip(kClipSamples, static_cast<char>(128));
    for (int i = 0; i < kToneSamples; ++i)
        clip[i] = static_cast<char>(128 + static_cast<int>(std::floor(toneValue(f, i))));
    return clip;
}

// The committed clip of colour code 1..4 without its 44-byte header, or the formula's.
inline QByteArray clipSamples(int colour)
{
    static const char *const names[] = {"sonB", "sonJ", "sonV", "sonR"};
    QFile file(qEnvironmentVariable("KORVALA_SOURCE_DIR") + QStringLiteral("/assets/")
               + QLatin1String(names[colour - 1]) + QStringLiteral(".wav"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray wave = file.readAll();
        if (wave.size() == 44 + kClipSamples && wave.startsWith("RIFF"))
            return wave.mid(44);
    }
    return synthesiseClip(kFundamental[colour - 1]);
}

inline std::array<QByteArray, 4> padClips()
{
    return {clipSamples(1), clipSamples(2), clipSamples(3), clipSamples(4)};
}

// What the sink should have played: clips, each from its first sample for a number of its
// samples (the whole clip, or up to the sample at which the next one cut it off), back to
// back, in the clips' own rate and unsigned 8-bit samples.
class ExpectedPlay
{
public:
    void append(const QByteArray &clip, int samples)
    {
        samples_.append(clip.left(samples));
    }
    int size() const { return static_cast<int>(samples_.size()); }

    // The played samples as a sink running `rate` Hz gives them at 16 bits, at output sample
    // k when the first played sample lies at output sample t0 (fractional): band-limited
    // interpolation, as a resampler does it, within the clips' band.
    double at(double k, double t0, int rate) const
    {
        const double i = (k - t0) * kClipRate / rate;
        const int centre = static_cast<int>(std::floor(i));
        constexpr int kTaps = 24;
        double sum = 0;
        for (int j = centre - kTaps + 1; j <= centre + kTaps; ++j) {
            if (j < 0 || j >= size())
                continue;
            const double d = i - j;
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / kTaps);
            const double sinc = d == 0 ? 1.0 : std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
            sum += (static_cast<std::uint8_t>(samples_[j]) - 128) * 256.0 * sinc * window;
        }
        return sum;
    }

private:
    QByteArray samples_;
};

// What an output plays that converts each clip on its own to the sink's rate and hands it
// over whole (the Linux output): the clip's frames from its first, the next clip's first frame
// right after the last frame of it that sounded. The frames are the clip's band-limited
// interpolation, as ExpectedPlay gives it for a clip alone.
class ExpectedFrames
{
public:
    explicit ExpectedFrames(int rate)
        : rate_(rate)
    {
    }
    // All of the clip's frames, or its first `frames`.
    void append(const QByteArray &clip, int frames = -1)
    {
        const std::vector<double> &all = clipFrames(clip);
        const std::size_t n = frames < 0 ? all.size() : std::min(all.size(), static_cast<std::size_t>(frames));
        values_.insert(values_.end(), all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n));
    }
    std::size_t size() const { return values_.size(); }
    double operator[](std::size_t k) const { return values_[k]; }

    // A clip's frames at this rate, worked out once.
    const std::vector<double> &clipFrames(const QByteArray &clip)
    {
        for (const auto &[samples, frames] : made_)
            if (samples == clip)
                return frames;
        ExpectedPlay one;
        one.append(clip, static_cast<int>(clip.size()));
        std::vector<double> frames(static_cast<std::size_t>((clip.size() * qint64{rate_} + kClipRate - 1) / kClipRate));
        for (std::size_t k = 0; k < frames.size(); ++k)
            frames[k] = one.at(static_cast<double>(k), 0, rate_);
        made_.push_back({clip, std::move(frames)});
        return made_.back().second;
    }

private:
    int rate_;
    std::vector<double> values_;
    std::vector<std::pair<QByteArray, std::vector<double>>> made_;
};

// The recording's frame at which the expected frames, placed there, fit the start of
// [from, to) best: least squares over their first 20 ms.
inline std::size_t bestFramesStart(const std::vector<qint16> &x, const ExpectedFrames &play, std::size_t from,
                                   std::size_t to, int rate)
{
    const std::size_t span = std::min(play.size(), static_cast<std::size_t>(rate / 50));
    std::size_t best = from;
    double bestMisfit = -1;
    for (std::size_t at = from; at < to && at + span <= x.size(); ++at) {
        double sum = 0;
        for (std::size_t k = 0; k < span; ++k) {
            const double r = x[at + k] - play[k];
            sum += r * r;
        }
        if (bestMisfit < 0 || sum < bestMisfit) {
            bestMisfit = sum;
            best = at;
        }
    }
    return best;
}

// The largest difference, in 16-bit steps, between the recording from frame `at` on and the
// expected frames, and where it lies; the recording must hold all of them.
struct FramesMatch
{
    double worstSteps = 1e9;
    std::size_t worstAt = 0; // frames from `at`
};

inline FramesMatch matchFramesAt(const std::vector<qint16> &x, const ExpectedFrames &play, std::size_t at)
{
    if (at + play.size() > x.size())
        return {1e9, x.size() - std::min(x.size(), at)};
    FramesMatch m{0, 0};
    for (std::size_t k = 0; k < play.size(); ++k)
        if (const double d = std::abs(x[at + k] - play[k]); d > m.worstSteps) {
            m.worstSteps = d;
            m.worstAt = k;
        }
    return m;
}

// How closely a played clip must follow its samples: the worst millisecond's residual, as a
// share of a steady tone's level. The sink's resampling leaves about 0.02 in a steady tone
// and up to about 0.05 where one clip cuts another off at full level; a start or a stretch
// missing, or a clip placed off its sample grid, leaves 0.2 and more.
inline constexpr double kMatched = 0.1;

// How a recording matches what should have been played, from the first played sample on.
struct PlayMatch
{
    double t0 = 0;            // output sample of the first played sample
    double worstError = 1e9;  // the worst 1 ms stretch: its residual's RMS over a steady tone's RMS
    double worstAtMs = 0;     // where that stretch starts, from t0
};

// The residual, 1 ms at a time, of the recording against the expected play placed at t0,
// from `before` ms ahead of t0 (where the recording must be silent) to the play's end.
inline PlayMatch matchAt(const std::vector<qint16> &x, const ExpectedPlay &play, double t0, int rate,
                         double before = 2.0)
{
    constexpr double kToneRms = 10500; // a steady tone at full scale, in 16-bit steps
    const double span = static_cast<double>(play.size()) * rate / kClipRate;
    const auto window = static_cast<std::size_t>(rate / 1000);
    PlayMatch m{t0, 0, 0};
    for (double from = t0 - before * rate / 1000; from < t0 + span; from += static_cast<double>(window)) {
        double sum = 0;
        std::size_t n = 0;
        for (std::size_t j = 0; j < window; ++j) {
            const double k = std::floor(from) + static_cast<double>(j);
            if (k < 0 || k >= static_cast<double>(x.size()))
                return {t0, 1e9, (k - t0) * 1000 / rate};
            const double r = x[static_cast<std::size_t>(k)] - play.at(k, t0, rate);
            sum += r * r;
            ++n;
        }
        const double error = std::sqrt(sum / static_cast<double>(n)) / kToneRms;
        if (error > m.worstError) {
            m.worstError = error;
            m.worstAtMs = (from - t0) * 1000 / rate;
        }
    }
    return m;
}

// Sum of squared differences between the recording and the play placed at t0, over
// [fromMs, toMs) from t0.
inline double misfit(const std::vector<qint16> &x, const ExpectedPlay &play, double t0, int rate,
                     double fromMs, double toMs)
{
    double sum = 0;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(t0 + fromMs * rate / 1000)));
    const auto last = static_cast<std::size_t>(std::max(0.0, t0 + toMs * rate / 1000));
    for (std::size_t k = first; k < last && k < x.size(); ++k) {
        const double r = x[k] - play.at(static_cast<double>(k), t0, rate);
        sum += r * r;
    }
    return sum;
}

// Where in [from, to) the play fits the recording best: the output sample, to an eighth of
// one, at which its first sample lies.
inline double bestPlayStart(const std::vector<qint16> &x, const ExpectedPlay &play, std::size_t from,
                            std::size_t to, int rate)
{
    double best = static_cast<double>(from);
    double bestMisfit = -1;
    // Every other sample first, then to an eighth of one around the best.
    for (std::size_t k = from; k < to; k += 2) {
        const double f = misfit(x, play, static_cast<double>(k), rate, -2, 5);
        if (bestMisfit < 0 || f < bestMisfit) {
            bestMisfit = f;
            best = static_cast<double>(k);
        }
    }
    const double coarse = best;
    bestMisfit = -1;
    for (double t = coarse - 2; t <= coarse + 2; t += 0.125) {
        const double f = misfit(x, play, t, rate, -2, 20);
        if (bestMisfit < 0 || f < bestMisfit) {
            bestMisfit = f;
            best = t;
        }
    }
    return best;
}

} // namespace korvala::test
