#pragma once

#include "audio/ToneOutputApi.h"
#include "audio/ToneStream.h"

#include <QByteArray>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <array>
#include <atomic>
#include <cstdint>

namespace korvala {

// The tone output on Linux: a client of the PulseAudio server (PipeWire's stands in for it
// alike), run on the player's thread by its own main loop. A requested clip goes to the
// server whole, at once, written over whatever the server still holds of the clip before
// it, from the point the server plays next. So a clip starts from its first sample and cuts
// the one before it off at a sample, and while it sounds the server has all of it: nothing
// is left to feed, and a busy machine cannot break it. After a quiet spell the stream is
// paused, so that an idle board costs neither the program nor the server anything.
//
// The stream carries signed 16-bit samples at the default sink's own rate, the clips
// converted once when it opens: a server fills the stream with zero bytes whenever it has
// nothing, which in these samples is silence, and the sink mixes the tones without
// resampling them.
class PulseToneOutput final : public ToneOutputApi
{
public:
    PulseToneOutput(std::array<QByteArray, 4> clips, Settings settings);
    ~PulseToneOutput() override;

    void request(int colour) override;
    Status status() const override { return status_.load(); }
    bool isSuspended() const override { return suspended_.load(); }
    void run() override;
    void stop() override;

private:
    static void onWake(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *self);
    static void onQuiet(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self);
    static void onContextState(pa_context *, void *self);
    static void onServerInfo(pa_context *, const pa_server_info *info, void *self);
    static void onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *self);
    static void onStreamState(pa_stream *, void *self);
    static void onResumed(pa_stream *, int, void *self);

    void openStream(std::uint32_t rate);
    void play();
    void pauseAfterQuietFrom(pa_usec_t fromNow);
    void close();

    const Settings settings_;
    const std::array<QByteArray, 4> clips_; // the clips' own samples
    ToneStream tones_;                       // the requests
    pa_sample_spec spec_{};                  // the stream's, once its rate is known
    // Per colour, the clip in the stream's samples after a lead of silence, all of which is
    // written on a stream that has run dry, and part of it on PipeWire into a clip's silence.
    std::array<QByteArray, 4> frames_;
    std::array<pa_usec_t, 4> toneUs_{}; // how long each clip's tone lasts before its silence
    std::size_t leadBytes_ = 0;
    std::size_t intoSilenceBytes_ = 0;
    bool pipeWire_ = false; // PipeWire's PulseAudio server, not PulseAudio
    std::uint32_t sinkRate_ = 0; // the default sink's, when the server said
    const int wakeFd_; // an eventfd: a request or stop() wakes the main loop through it
    std::atomic<Status> status_{Status::Starting};
    std::atomic<bool> suspended_{false};
    std::atomic<bool> stopping_{false};
    // The player's thread only, while run() runs.
    pa_mainloop *loop_ = nullptr;
    pa_io_event *wake_ = nullptr;
    pa_time_event *quiet_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    bool corked_ = false;   // paused after a quiet spell
    bool resuming_ = false; // asked to play again, not yet done
    pa_usec_t soundingUntil_ = 0; // when the clip last handed over ends, on the server's clock
    pa_usec_t toneUntil_ = 0;     // when its tone ends, and its silence starts
};

} // namespace korvala
