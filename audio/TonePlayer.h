#pragma once

#include "audio/ToneOutputApi.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <array>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace korvala {

// Sounds the pads' tones. play() returns at once; the clip sounds on the player's own
// thread, so a busy user-interface thread never breaks a tone. A new request cuts off the
// sounding clip and starts the new one from its beginning, the same clip too; a clip plays
// once; nothing else stops it. Without a working sound server requests do nothing.
class TonePlayer : public QObject
{
    Q_OBJECT

public:
    using Status = ToneOutputApi::Status;
    using Settings = ToneOutputApi::Settings;

    // When the sound output is opened: at once, or when open() is called (the board opens
    // it once its first frame is on screen, so that loading the sound system does not hold
    // that frame up). Requests made before keep the latest colour for the opened output.
    enum class Opening { AtOnce, WhenAsked };

    // One clip per colour code 1..4 (B, J, V, R): unsigned 8-bit mono samples at 11025 Hz,
    // without the wave header. The clips are held in memory for the player's lifetime.
    explicit TonePlayer(std::array<QByteArray, 4> pcmClips, Settings settings = {},
                        Opening opening = Opening::AtOnce, QObject *parent = nullptr);
    // Stops the sound at once and closes the output, disconnected from the sound server.
    // Waits only a moment for an output stuck in a sound server that does not answer.
    ~TonePlayer() override;

    // Opens the sound output on the player's thread, unless it is open or opening already.
    void open();

    // Starts the tone of colour code 1..4; other codes are ignored.
    void play(int colour);

    // Starting until the audio output is open, then Ready or Unavailable.
    Status status() const;
    // True once the output has been suspended after a quiet spell; the next request wakes it.
    bool isSuspended() const;

private:
    // What the player's thread works on; it may outlive the player when an output is stuck
    // in a sound server that does not answer.
    struct Shared
    {
        const std::array<QByteArray, 4> clips;
        const Settings settings;
        const QStringList modulePaths; // where the sound module may lie, in order
        std::atomic<ToneOutputApi *> output{nullptr};
        std::atomic<bool> unavailable{false};
        std::atomic<bool> quitting{false};
        std::atomic<int> early{0}; // a request made before the output was made
        std::mutex mutex{};
        std::condition_variable ended{};
        bool done = false; // under mutex: the thread has nothing left to do but end
    };
    static void runOutput(Shared &shared);

    std::shared_ptr<Shared> shared_;
    // Joined, not only waited for: a thread that has finished its work still frees what the
    // toolkit keeps for it as it ends, and the process must not end before that.
    std::thread thread_;
    bool opening_ = false;
};

} // namespace korvala
