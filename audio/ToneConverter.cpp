/*
 * Resamples the 8-bit clips by weighting nearby samples with a windowed-sinc table built once in
 * the constructor. Samples enter through push, wait in samples_, and leave as frames through pull,
 * which makes a frame only when its 48 taps are covered. Positions are whole numbers, in samples
 * times phases_, so no rounding error builds up over a long stream. The last frames stay unmade
 * until finish is called, and convert runs the whole sequence for one clip.
 */
#include "audio/ToneConverter.h"

#include "audio/ToneOutputApi.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

namespace korvala {

namespace {

constexpr int kClipRate = ToneOutputApi::kSampleRate;
// Taps on each side of a frame's position: the clips' band (up to 5.5 kHz) passes whole.
constexpr int kHalfTaps = 24;

} // namespace

// Dividing both rates by their common divisor keeps the table small: at 44100 Hz phases_ is 4 and
// step_ is 1, so each frame moves on a quarter sample.
ToneConverter::ToneConverter(int rate, int channels, bool isFloat, int bits)
    : rate_(rate),
      channels_(channels),
      isFloat_(isFloat),
      bits_(bits),
      frameBytes_(channels * bits / 8),
      phases_(rate / std::gcd(rate, kClipRate)),
      step_(kClipRate / std::gcd(rate, kClipRate))
{
    // A windowed sinc at the clips' own rate, for each fractional position a frame can take.
    kernel_.resize(static_cast<std::size_t>(phases_) * 2 * kHalfTaps);
    for (int phase = 0; phase < phases_; ++phase)
        for (int tap = 0; tap < 2 * kHalfTaps; ++tap) {
            // Distance in samples from the tap to the frame: tap 23 is the sample at or just
            // before the frame, tap 24 the next one.
            const double d = static_cast<double>(phase) / phases_ + (kHalfTaps - 1 - tap);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * d / kHalfTaps);
            const double sinc = d == 0 ? 1.0 : std::sin(std::numbers::pi * d) / (std::numbers::pi * d);
            kernel_[static_cast<std::size_t>(phase * 2 * kHalfTaps + tap)] = static_cast<float>(sinc * window);
        }
}

void ToneConverter::push(const char *samples, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i)
        samples_.push_back((static_cast<float>(static_cast<unsigned char>(samples[i])) - 128.0f) / 128.0f);
}

void ToneConverter::finish()
{
    // pull wants 24 samples beyond a frame's centre, so this many zeros release exactly the frames
    // that start before the clip's end.
    samples_.insert(samples_.end(), kHalfTaps, 0.0f);
}

void ToneConverter::reset()
{
    samples_.clear();
    firstSample_ = 0;
    nextFrame_ = 0;
}

QByteArray ToneConverter::convert(const QByteArray &clip)
{
    reset();
    push(clip.constData(), clip.size());
    finish();
    // Rounded up to match what pull makes: 3 samples at 48000 Hz span 13.06 frames, so 14 are
    // made.
    QByteArray frames(static_cast<qsizetype>((clip.size() * qint64{rate_} + kClipRate - 1) / kClipRate) * frameBytes_,
                      Qt::Uninitialized);
    const qsizetype made = pull(reinterpret_cast<unsigned char *>(frames.data()), frames.size() / frameBytes_);
    frames.resize(made * frameBytes_);
    reset();
    return frames;
}

double ToneConverter::frameValue(std::int64_t frame) const
{
    const std::int64_t position = frame * step_;
    const std::int64_t centre = position / phases_;
    const float *weights = &kernel_[static_cast<std::size_t>(position % phases_) * 2 * kHalfTaps];
    double sum = 0;
    for (int tap = 0; tap < 2 * kHalfTaps; ++tap) {
        // Before the first sample pushed lies silence.
        const std::int64_t at = centre - kHalfTaps + 1 + tap - firstSample_;
        if (at >= 0)
            sum += weights[tap] * samples_[static_cast<std::size_t>(at)];
    }
    // Interpolation can overshoot full scale between samples, which would overflow the 32-bit
    // integer in pull.
    return std::clamp(sum, -1.0, 1.0);
}

qsizetype ToneConverter::pull(unsigned char *out, qsizetype maxFrames)
{
    const std::int64_t pushedUpTo = firstSample_ + static_cast<std::int64_t>(samples_.size());
    qsizetype made = 0;
    // A frame is made once every sample its taps reach has been pushed.
    while (made < maxFrames && (nextFrame_ * step_) / phases_ + kHalfTaps < pushedUpTo) {
        const double value = frameValue(nextFrame_++);
        for (int channel = 0; channel < channels_; ++channel, out += bits_ / 8) {
            if (isFloat_) {
                const float f = static_cast<float>(value);
                std::memcpy(out, &f, sizeof f);
            } else {
                // Left-aligned in its container, little-endian.
                const auto v = static_cast<std::int32_t>(std::lround(value * 2147483647.0));
                // Keeps the top bits_ bits, lowest byte first: for 24 bits the shifts are 8, 16
                // and 24.
                for (int byte = 0; byte < bits_ / 8; ++byte)
                    out[byte] = static_cast<unsigned char>(v >> (32 - bits_ + 8 * byte));
            }
        }
        ++made;
    }
    // Samples no later frame reaches.
    const std::int64_t needed = (nextFrame_ * step_) / phases_ - kHalfTaps + 1;
    if (const std::int64_t drop = std::min<std::int64_t>(needed - firstSample_, static_cast<std::int64_t>(samples_.size()));
        drop > 0) {
        // Reached only once the next frame's centre is at sample 24 or later; firstSample_ moves
        // by the same amount, so stream positions still find their samples.
        samples_.erase(samples_.begin(), samples_.begin() + drop);
        firstSample_ += drop;
    }
    return made;
}

} // namespace korvala
