#pragma once

#include "board/ToneOutputApi.h"
#include "board/ToneStream.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;

namespace korvala {

// The audio side of the tone player, in the sound module. It lives on the player's own
// thread and keeps one audio sink open for the whole run. While a clip sounds it keeps a
// short span of the clip written ahead, and only of the clip: between clips the server runs
// dry and plays silence, and nothing stands before the next clip. After a quiet spell the
// sink is suspended, so that an idle board costs no processor time.
class ToneOutput : public QObject, public ToneOutputApi
{
    Q_OBJECT

public:
    ToneOutput(std::array<QByteArray, 4> clips, Settings settings, QObject *parent = nullptr);
    ~ToneOutput() override;

    void request(int colour) override;
    Status status() const override { return m_status.load(); }
    bool isSuspended() const override { return m_suspended.load(); }

    // On the output's thread. Opening the sink may block as long as the sound server does.
    void open();

private:
    void wake();
    void feed();
    void rest();
    void suspend();
    void onStateChanged();

    static qint64 bytesFor(int ms);

    const Settings m_settings;
    ToneStream m_stream;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_device = nullptr; // the sink's, valid while the sink is open
    QElapsedTimer m_clock;
    bool m_playing = false;    // a clip sounds, written from m_playStartNs on
    bool m_justOpened = true;  // no clip has finished since the sink opened
    qint64 m_playStartNs = 0;
    qint64 m_written = 0;      // bytes written since then
    QTimer m_feedTimer;
    QTimer m_suspendTimer;
    QTimer m_pollTimer;
    QByteArray m_chunk;
    std::atomic<Status> m_status{Status::Starting};
    std::atomic<bool> m_resting{false};   // no clip sounds: a request must wake the thread
    std::atomic<bool> m_suspended{false}; // a request waits for the next look instead
};

} // namespace korvala
