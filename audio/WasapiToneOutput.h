#pragma once

#include "audio/ToneConverter.h"
#include "audio/ToneOutputApi.h"
#include "audio/ToneStream.h"

#include <QByteArray>

#include <windows.h>
#include <audioclient.h>
#include <mmdeviceapi.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace korvala {

// The tone output on Windows: a shared-mode client of the system's audio engine (WASAPI),
// run on the player's thread and woken by the engine's own event each period while a clip
// sounds. It keeps the engine's short buffer topped up with the sounding clip, converted to
// the engine's own format, so a clip cutting it off waits only behind that buffer. A clip ends
// 30 ms after its tone, its silent half not written, and between clips nothing is: the engine
// plays silence, and a clip after the tone before it has ended finds the buffer empty and
// starts at once. After a quiet spell the client is let go, and the thread sleeps until the
// next request makes a new one.
class WasapiToneOutput final : public ToneOutputApi
{
public:
    WasapiToneOutput(std::array<QByteArray, 4> clips, Settings settings);
    ~WasapiToneOutput() override;

    void request(int colour) override;
    Status status() const override { return status_.load(); }
    bool isSuspended() const override { return suspended_.load(); }
    void run() override;
    void stop() override;

private:
    bool open();
    bool openClient();
    void closeClient();
    bool feed();
    void close();

    const Settings settings_;
    ToneStream tones_;
    HANDLE wake_;    // set by a request or stop()
    HANDLE period_;  // set by the engine each period
    std::atomic<Status> status_{Status::Starting};
    std::atomic<bool> suspended_{false};
    std::atomic<bool> stopping_{false};
    // The player's thread only, while run() runs.
    IMMDevice *device_ = nullptr;
    WAVEFORMATEX *mix_ = nullptr; // the engine's format
    IAudioClient *client_ = nullptr; // none after a quiet spell
    IAudioRenderClient *render_ = nullptr;
    std::unique_ptr<ToneConverter> converter_;
    std::uint32_t bufferFrames_ = 0;
    bool running_ = false;   // the client plays (silence, or what is written)
    bool sounding_ = false;  // a clip's frames are still to be written
    bool finishing_ = false; // its samples are all converted, its last frames still to come
    std::vector<char> samples_;
};

} // namespace korvala
