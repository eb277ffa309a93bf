#include "audio/PulseToneOutput.h"

#include "audio/ToneConverter.h"

#include <pulse/context.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace korvala {

namespace {

// What the desktop's mixer shows of us: the program's name and icon (named by the app id, as
// the desktop entry's icon is), and the role of a game's event sounds, so that a player finds
// the tones by name and lowers or mutes them there.
constexpr char kProgramName[] = "Korvala";
constexpr char kAppId[] = KORVALA_APP_ID;
constexpr char kMediaRole[] = "event";

// The properties the client and its stream carry; the caller frees them.
pa_proplist *mixerProperties(bool stream)
{
    pa_proplist *p = pa_proplist_new();
    pa_proplist_sets(p, PA_PROP_APPLICATION_NAME, kProgramName);
    pa_proplist_sets(p, PA_PROP_APPLICATION_ID, kAppId);
    pa_proplist_sets(p, PA_PROP_APPLICATION_ICON_NAME, kAppId);
    if (stream) {
        pa_proplist_sets(p, PA_PROP_MEDIA_ROLE, kMediaRole);
        pa_proplist_sets(p, PA_PROP_MEDIA_ICON_NAME, kAppId);
    }
    return p;
}

// Silence put before a clip on a stream that has run dry (just opened, resumed after a pause,
// or past the end of the clip before): the server may lose the first moments of such a stream,
// and loses these instead of the clip's first samples.
constexpr int kLeadAfterQuietMs = 3;
// On PipeWire's PulseAudio server also before a clip written into the silent half of the clip
// before it: there the point the server reads next may lie up to half a millisecond behind what
// it has already handed on. PulseAudio places such a clip exactly, and plays it at once.
constexpr int kPipeWireLeadMs = 1;

// How long a clip's tone lasts.
pa_usec_t toneLength(const QByteArray &clip)
{
    return static_cast<pa_usec_t>(ToneStream::toneEnd(clip)) * 1'000'000 / ToneOutputApi::kSampleRate;
}

// The sink's rate, unless converting the clips to it would take an unreasonable filter (a rate
// no sound card runs at): then a common one, which the server resamples.
std::uint32_t streamRate(std::uint32_t sinkRate)
{
    constexpr std::uint32_t kCommon = 48000;
    if (sinkRate < 8000 || sinkRate > 192000)
        return kCommon;
    return sinkRate / std::gcd(sinkRate, std::uint32_t{ToneOutputApi::kSampleRate}) <= 4096 ? sinkRate : kCommon;
}

// Pauses or resumes the stream; the loop goes on, and `done` runs when the server has done it.
void cork(pa_stream *stream, bool paused, pa_stream_success_cb_t done = nullptr, void *self = nullptr)
{
    if (pa_operation *operation = pa_stream_cork(stream, paused ? 1 : 0, done, self))
        pa_operation_unref(operation);
}

std::uint32_t bytesFor(int ms, const pa_sample_spec &format)
{
    return static_cast<std::uint32_t>(pa_usec_to_bytes(static_cast<pa_usec_t>(ms) * 1000, &format));
}

} // namespace

PulseToneOutput::PulseToneOutput(std::array<QByteArray, 4> clips, Settings settings)
    : settings_(settings),
      clips_(clips),
      tones_(std::move(clips)),
      wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

PulseToneOutput::~PulseToneOutput()
{
    close();
    if (wakeFd_ >= 0)
        ::close(wakeFd_);
}

void PulseToneOutput::request(int colour)
{
    // Only marks the clip and wakes the loop: never waits on the server or its lock.
    if (tones_.request(colour) && wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
    }
}

void PulseToneOutput::stop()
{
    stopping_ = true;
    if (wakeFd_ >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
    }
}

void PulseToneOutput::run()
{
    if (wakeFd_ < 0 || stopping_.load()) {
        status_ = Status::Unavailable;
        return;
    }
    loop_ = pa_mainloop_new();
    pa_mainloop_api *api = pa_mainloop_get_api(loop_);
    wake_ = api->io_new(api, wakeFd_, PA_IO_EVENT_INPUT, &PulseToneOutput::onWake, this);
    pa_proplist *client = mixerProperties(false);
    context_ = pa_context_new_with_proplist(api, kProgramName, client);
    pa_proplist_free(client);
    pa_context_set_state_callback(context_, &PulseToneOutput::onContextState, this);
    // Connecting only starts here; a server that never answers leaves the loop waiting,
    // where stop() still reaches it.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        status_ = Status::Unavailable;
    while (!stopping_.load() && status_.load() != Status::Unavailable)
        if (pa_mainloop_iterate(loop_, 1, nullptr) < 0)
            break;
    close();
    status_ = Status::Unavailable;
}

void PulseToneOutput::close()
{
    // In order: the stream, the connection, then the loop they ran on.
    if (stream_) {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        pa_mainloop_api *api = pa_mainloop_get_api(loop_);
        if (quiet_)
            api->time_free(quiet_);
        if (wake_)
            api->io_free(wake_);
        quiet_ = nullptr;
        wake_ = nullptr;
        pa_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

void PulseToneOutput::onWake(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(output->wakeFd_, &count, sizeof count);
    output->play();
}

void PulseToneOutput::onContextState(pa_context *context, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // Which server this is, then the rate of the sink the stream plays on.
        if (pa_operation *operation = pa_context_get_server_info(context, &PulseToneOutput::onServerInfo, self))
            pa_operation_unref(operation);
        else
            output->openStream(streamRate(0));
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        // No server, or it went away: from then on requests do nothing.
        output->status_ = Status::Unavailable;
        break;
    default:
        break;
    }
}

void PulseToneOutput::onServerInfo(pa_context *context, const pa_server_info *info, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    output->pipeWire_ = info && info->server_name && std::strstr(info->server_name, "PipeWire");
    if (pa_operation *operation =
            pa_context_get_sink_info_by_name(context, "@DEFAULT_SINK@", &PulseToneOutput::onSinkInfo, self))
        pa_operation_unref(operation);
    else
        output->openStream(streamRate(0));
}

void PulseToneOutput::onSinkInfo(pa_context *, const pa_sink_info *info, int eol, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    if (info && output->sinkRate_ == 0)
        output->sinkRate_ = info->sample_spec.rate;
    // The list ends (or failed: no default sink yet): the stream opens once, either way.
    if (eol != 0 && !output->stream_)
        output->openStream(streamRate(output->sinkRate_));
}

void PulseToneOutput::openStream(std::uint32_t rate)
{
    spec_ = pa_sample_spec{PA_SAMPLE_S16LE, rate, 1};
    // The clips in the stream's own samples, once: played from memory at each request.
    ToneConverter converter(static_cast<int>(rate), 1, false, 16);
    leadBytes_ = bytesFor(kLeadAfterQuietMs, spec_);
    intoSilenceBytes_ = pipeWire_ ? bytesFor(kPipeWireLeadMs, spec_) : 0;
    for (std::size_t c = 0; c < clips_.size(); ++c) {
        frames_[c] = QByteArray(static_cast<qsizetype>(leadBytes_), '\0') + converter.convert(clips_[c]);
        toneUs_[c] = toneLength(clips_[c]);
    }

    pa_proplist *properties = mixerProperties(true);
    stream_ = pa_stream_new_with_proplist(context_, "Tones", &spec_, nullptr, properties);
    pa_proplist_free(properties);
    if (!stream_) {
        status_ = Status::Unavailable;
        return;
    }
    pa_stream_set_state_callback(stream_, &PulseToneOutput::onStreamState, this);
    // The server's own buffer is asked short, so that what it has mixed ahead of the
    // speaker, which a new clip waits behind, stays short. A clip itself is handed over
    // whole, beyond this.
    pa_buffer_attr buffer;
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = bytesFor(settings_.bufferMs, spec_);
    buffer.prebuf = 0;
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0)
        status_ = Status::Unavailable;
}

void PulseToneOutput::onStreamState(pa_stream *stream, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        output->status_ = Status::Ready;
        output->pauseAfterQuietFrom(0);
        // A request made while the stream was being set up.
        output->play();
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        output->status_ = Status::Unavailable;
        break;
    default:
        break;
    }
}

void PulseToneOutput::play()
{
    if (!stream_ || pa_stream_get_state(stream_) != PA_STREAM_READY || !tones_.hasRequest() || resuming_)
        return;
    if (corked_) {
        // The clip follows once the stream runs again: written into a paused stream, its
        // first moments could be lost while the server sets up to play it.
        resuming_ = true;
        cork(stream_, false, &PulseToneOutput::onResumed, this);
        return;
    }
    // The whole clip, from its first sample, at the server's read point: over the rest of
    // the clip sounding, or into the silence the server plays when it has nothing. The
    // clips are of one length, so nothing of the clip before is left behind the new one.
    const int colour = tones_.takeRequest();
    if (colour == 0)
        return;
    const QByteArray &frames = frames_[static_cast<std::size_t>(colour - 1)];
    const pa_usec_t now = pa_rtclock_now();
    const std::size_t lead = now >= soundingUntil_ ? leadBytes_ : now >= toneUntil_ ? intoSilenceBytes_ : 0;
    const std::size_t skip = leadBytes_ - lead;
    const std::size_t count = static_cast<std::size_t>(frames.size()) - skip;
    soundingUntil_ = now + pa_bytes_to_usec(count, &spec_);
    toneUntil_ = now + pa_bytes_to_usec(lead, &spec_) + toneUs_[static_cast<std::size_t>(colour - 1)];
    pa_stream_write(stream_, frames.constData() + skip, count, nullptr, 0, PA_SEEK_RELATIVE_ON_READ);
    // Quiet from the clip's end on.
    pauseAfterQuietFrom(soundingUntil_ - now);
}

void PulseToneOutput::pauseAfterQuietFrom(pa_usec_t fromNow)
{
    pa_mainloop_api *api = pa_mainloop_get_api(loop_);
    timeval at{};
    pa_timeval_add(pa_gettimeofday(&at), fromNow + static_cast<pa_usec_t>(settings_.suspendAfterMs) * 1000);
    if (quiet_)
        api->time_restart(quiet_, &at);
    else
        quiet_ = api->time_new(api, &at, &PulseToneOutput::onQuiet, this);
}

void PulseToneOutput::onResumed(pa_stream *, int, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    output->resuming_ = false;
    output->corked_ = false;
    output->suspended_ = false;
    output->play();
}

void PulseToneOutput::onQuiet(pa_mainloop_api *, pa_time_event *, const struct timeval *, void *self)
{
    auto *output = static_cast<PulseToneOutput *>(self);
    if (!output->stream_ || output->corked_ || output->resuming_)
        return;
    cork(output->stream_, true);
    output->corked_ = true;
    output->suspended_ = true;
}

} // namespace korvala
