#pragma once

#include <QByteArray>

#include <array>
#include <atomic>

namespace korvala {

// What the tone player hands to the audio output: one pad's clip at a time, played once
// from its first sample. A request may come from any thread and only marks the clip to
// start; the audio thread's next read switches to it, which is what cuts a sounding tone
// off at once. Between clips there is nothing to hand out, and the output falls silent.
class ToneStream
{
public:
    // One clip per colour code 1..4, unsigned 8-bit samples without any header. An empty
    // clip makes its colour silent.
    explicit ToneStream(std::array<QByteArray, 4> clips);

    // Where a clip's tone ends: after its last sample that is not silence (128).
    static qint64 toneEnd(const QByteArray &clip);

    // Any thread. Starts the clip of the given colour at the next read; other colour codes,
    // and colours without a clip, are ignored. True when the request was taken.
    bool request(int colour);
    // Any thread. True while a request waits for the next read.
    bool hasRequest() const { return requested_.load() != 0; }

    // Audio thread. The colour requested since the last call, or 0, for an output that hands
    // each clip over whole in samples of its own instead of reading them here.
    int takeRequest() { return requested_.exchange(0); }

    // Audio thread. Up to maxSize bytes of the sounding clip, the requested one from its
    // first sample; 0 once the clip has ended and nothing waits.
    qint64 read(char *data, qint64 maxSize);
    // Audio thread. True while a clip has samples left to hand out, or one waits.
    bool isSounding() const { return current_ != 0 || hasRequest(); }
    // Audio thread. Ends the sounding clip once all of its tone, up to its last sample that is
    // not silence (128), has been handed out, as if its silent half had been too; a request
    // waiting still starts its clip at the next read. True when it ended a clip.
    bool skipSilence();

private:
    const std::array<QByteArray, 4> clips_;
    std::array<qint64, 4> toneEnds_{}; // where each clip's silent half begins
    std::atomic<int> requested_{0};
    // Audio thread only.
    int current_ = 0;
    qint64 position_ = 0;
};

} // namespace korvala
