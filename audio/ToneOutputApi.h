#pragma once
// What the tone player asks of its audio output. The output lives in the sound module, which
// the player loads on its own thread: the sound system's libraries are many, and loading them
// with the program would hold up its first frame.

#include <QByteArray>

#include <array>

namespace korvala {

class ToneOutputApi
{
public:
    enum class Status { Starting, Ready, Unavailable };

    struct Settings
    {
        // The sound server's own buffer, asked for short, so that the server plays in small
        // steps.
        int bufferMs = 30;
        // What a sounding clip keeps written ahead of the speaker, so that it does not run
        // dry when the player's thread is held up. A new clip waits behind what is written,
        // so this is also about how late it starts.
        int aheadMs = 30;
        // The first clip after the sink opens starts with this much of it written at once,
        // and the span ahead shrinks back as it plays: the thread is most likely held up
        // right then (the sound system's code runs for the first time, the server sets the
        // stream up). Only a clip cut off in its first moments starts any later for it.
        int firstAfterOpenMs = 100;
        // How often a sounding clip is topped up; well inside the span ahead. A clip cutting
        // another off starts behind what is written, between aheadMs - feedMs and aheadMs
        // after its request, so a rarer top-up costs it nothing; it leaves the thread less
        // time to be held up before the clip runs dry.
        int feedMs = 15;
        // Quiet time after a clip's end before the sink is suspended.
        int suspendAfterMs = 1000;
        // How often a suspended output looks for a request. Waking a thread that has slept
        // for long can cost the requesting thread a tenth of a millisecond; looking now and
        // then costs next to nothing, and a first tone after a quiet spell is so much later.
        int suspendedPollMs = 30;
    };

    static constexpr int kSampleRate = 11025;

    virtual ~ToneOutputApi() = default;

    // Any thread, returns at once.
    virtual void request(int colour) = 0;
    virtual Status status() const = 0;
    // True once the sink has been suspended after a quiet spell; the next request resumes it.
    virtual bool isSuspended() const = 0;
};

// The sound module's one entry point: makes the output on the calling thread, which from
// then on runs it, and opens the sound output, which may block as long as the sound server
// does. Deleted on the same thread.
using OpenToneOutput = ToneOutputApi *(*)(const std::array<QByteArray, 4> &clips,
                                          const ToneOutputApi::Settings &settings);
inline constexpr char kSoundModule[] = "korvala-sound";
inline constexpr char kOpenToneOutput[] = "korvala_open_tone_output";

} // namespace korvala
