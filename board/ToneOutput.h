#pragma once

#include "board/ToneStream.h"

#include <QObject>

#include <array>
#include <atomic>
#include <memory>

class QAudioSink;

namespace korvala {

// The audio side of the tone player. It lives on the player's own thread, keeps one audio
// sink open on a ToneStream for the whole run, and suspends the sink after a while without
// a clip so that an idle board costs no processor time.
class ToneOutput : public QObject
{
    Q_OBJECT

public:
    enum class Status { Starting, Ready, Unavailable };

    struct Settings
    {
        int bufferMs = 80;        // asked of the sink; 50 or less never plays at all
        int silenceChunkMs = 0;   // silence per read while no clip sounds (0: as asked)
        int quietAfterMs = 1000;  // silence after which the sink is suspended
    };

    static constexpr int kSampleRate = 11025;

    ToneOutput(std::array<QByteArray, 4> clips, Settings settings, QObject *parent = nullptr);
    ~ToneOutput() override;

    // Any thread, returns at once.
    void request(int colour);
    Status status() const { return m_status.load(); }
    bool isSuspended() const { return m_suspended.load(); }

    // On the output's thread. Opening the sink may block as long as the sound server does.
    void open();

private:
    void wake();
    void suspendIfQuiet();
    void onStateChanged();

    static qint64 bytesFor(int ms);

    const Settings m_settings;
    ToneStream m_stream;
    std::unique_ptr<QAudioSink> m_sink;
    std::atomic<Status> m_status{Status::Starting};
    std::atomic<bool> m_suspended{false};
};

} // namespace korvala
