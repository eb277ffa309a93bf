#pragma once

#include "board/ToneOutput.h"

#include <QByteArray>
#include <QObject>

#include <array>

class QThread;

namespace korvala {

// Sounds the pads' tones. play() returns at once; the clip sounds on the player's own
// thread, so a busy user-interface thread never breaks a tone. A new request cuts off the
// sounding clip and starts the new one from its beginning, the same clip too; a clip plays
// once; nothing else stops it. Without a working sound server requests do nothing.
class TonePlayer : public QObject
{
    Q_OBJECT

public:
    using Status = ToneOutput::Status;

    // One clip per colour code 1..4 (B, J, V, R): unsigned 8-bit mono samples at 11025 Hz,
    // without the wave header. The clips are held in memory for the player's lifetime.
    explicit TonePlayer(std::array<QByteArray, 4> pcmClips, QObject *parent = nullptr);
    TonePlayer(std::array<QByteArray, 4> pcmClips, ToneOutput::Settings settings,
               QObject *parent = nullptr);
    // Stops the sound at once. Waits only a moment for a sound server that does not answer.
    ~TonePlayer() override;

    // Starts the tone of colour code 1..4; other codes are ignored.
    void play(int colour);

    // Starting until the audio output is open, then Ready or Unavailable.
    Status status() const;
    // True once the output has been suspended after a quiet spell; the next request wakes it.
    bool isSuspended() const;

private:
    QThread *m_thread;
    ToneOutput *m_output;
};

} // namespace korvala
