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
        // The sound service's own buffer, asked for short: a new clip waits behind what the
        // service holds ahead of the speaker.
        int bufferMs = 30;
        // Quiet time after a clip's end before the output is paused.
        int suspendAfterMs = 1000;
    };

    static constexpr int kSampleRate = 11025;

    virtual ~ToneOutputApi() = default;

    // Any thread, returns at once.
    virtual void request(int colour) = 0;
    virtual Status status() const = 0;
    // True once the output has been paused after a quiet spell; the next request resumes it.
    virtual bool isSuspended() const = 0;

    // On the player's thread: opens the sound output and plays the requests until stop(),
    // or until the output cannot open or goes away (the status is then Unavailable); closes
    // the output, disconnected from the server, before it returns.
    virtual void run() = 0;
    // Any thread, returns at once; also before run().
    virtual void stop() = 0;
};

// The sound module's one entry point: makes the output, which opens nothing until run().
using MakeToneOutput = ToneOutputApi *(*)(const std::array<QByteArray, 4> &clips,
                                          const ToneOutputApi::Settings &settings);
inline constexpr char kSoundModule[] = "korvala-sound";
inline constexpr char kMakeToneOutput[] = "korvala_make_tone_output";

} // namespace korvala
