#pragma once

#include "audio/ToneOutputApi.h"
#include "audio/ToneStream.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <array>
#include <atomic>
#include <memory>

class QAudioSink;
class QIODevice;

namespace korvala {

// The tone output on Windows, through the toolkit's audio sink. It is made on the player's
// own thread, lives there and keeps one audio sink open for the whole run. While a clip sounds it keeps a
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
    Status status() const override { return status_.load(); }
    bool isSuspended() const override { return suspended_.load(); }
    // Opening the sink may block as long as the sound server does.
    void run() override;
    void stop() override;

private:
    void open();
    void wake();
    void feed();
    void rest();
    void suspend();
    void onStateChanged();

    static qint64 bytesFor(int ms);

    const Settings settings_;
    ToneStream stream_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice *device_ = nullptr; // the sink's, valid while the sink is open
    QElapsedTimer clock_;
    bool playing_ = false;    // a clip sounds, written from playStartNs_ on
    bool justOpened_ = true;  // no clip has finished since the sink opened
    qint64 playStartNs_ = 0;
    qint64 written_ = 0;      // bytes written since then
    QTimer feedTimer_;
    QTimer suspendTimer_;
    QTimer pollTimer_;
    QByteArray chunk_;
    std::atomic<Status> status_{Status::Starting};
    std::atomic<bool> resting_{false};   // no clip sounds: a request must wake the thread
    std::atomic<bool> suspended_{false}; // a request waits for the next look instead
    std::atomic<bool> stopping_{false};
    QEventLoop loop_;
};

} // namespace korvala
