#pragma once
// The four pad clips for the tone tests and the tone benchmark: the committed clips when
// they exist, otherwise the same clips computed from their formula.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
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

} // namespace korvala::test
