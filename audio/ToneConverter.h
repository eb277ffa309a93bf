#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace korvala {

// Turns the clips' samples, as the tone stream hands them out, into a sound output's own
// frames, for an output that plays only its own format (Windows' audio engine in shared
// mode): band-limited interpolation from the clips' rate to the output's, the same value in
// every channel. The samples form one stream, so a clip cut off by the next runs into it as
// the Linux server plays them.
class ToneConverter
{
public:
    // Frames of `channels` interleaved values at `rate` Hz, each a 32-bit float or a
    // little-endian signed integer of `bits` bits (16, 24 or 32).
    ToneConverter(int rate, int channels, bool isFloat, int bits);
    // Appends unsigned 8-bit samples at the clips' rate to the stream.
    void push(const char *samples, qsizetype count);
    // Up to maxFrames frames into out, as far as the samples pushed reach; how many.
    qsizetype pull(unsigned char *out, qsizetype maxFrames);
    // Silence after the last samples pushed, enough to make their last frames.
    void finish();
    // Forgets everything pushed: the next sample is again the first.
    void reset();
    // A whole clip on its own, from its first sample to its last frame, for an output that
    // hands each clip over whole (the Linux server's); forgets what was pushed before.
    QByteArray convert(const QByteArray &clip);
    int frameBytes() const { return frameBytes_; }
    int rate() const { return rate_; }

private:
    double frameValue(std::int64_t frame) const;

    const int rate_;
    const int channels_;
    const bool isFloat_;
    const int bits_;
    const int frameBytes_;
    const int phases_;          // distinct fractional positions of a frame between samples
    const int step_;            // a frame's step, in samples times phases_
    std::vector<float> kernel_; // per phase, the taps' weights
    std::vector<float> samples_; // pushed samples, centred, from firstSample_ on
    std::int64_t firstSample_ = 0; // index of samples_[0] since the last reset
    std::int64_t nextFrame_ = 0;   // frames made since the last reset
};

} // namespace korvala
