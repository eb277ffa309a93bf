#include "audio/WasapiToneOutput.h"

#include <audiopolicy.h>
#include <ks.h>
#include <ksmedia.h>

#include <algorithm>
#include <chrono>

namespace korvala {

namespace {

// Silence put before a clip that starts after quiet: the sound server behind the engine may
// lose the first moments of a stream that starts again after running dry, and so loses these
// instead of the clip's first samples.
const std::vector<char> kLead(ToneOutputApi::kSampleRate * 10 / 1000, static_cast<char>(128));

// Silence after a tone, in place of its clip's silent half. Without it, on PipeWire behind
// Wine's driver, the end of a stream with nothing after it is not played as written.
const std::vector<char> kTail(ToneOutputApi::kSampleRate * 30 / 1000, static_cast<char>(128));

template<typename T>
void release(T *&object)
{
    if (object)
        object->Release();
    object = nullptr;
}

using Clock = std::chrono::steady_clock;

} // namespace

WasapiToneOutput::WasapiToneOutput(std::array<QByteArray, 4> clips, Settings settings)
    : settings_(settings),
      tones_(std::move(clips)),
      wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      period_(CreateEventW(nullptr, FALSE, FALSE, nullptr))
{
}

WasapiToneOutput::~WasapiToneOutput()
{
    close();
    if (wake_)
        CloseHandle(wake_);
    if (period_)
        CloseHandle(period_);
}

void WasapiToneOutput::request(int colour)
{
    // Only marks the clip and wakes the thread: never waits on the engine.
    if (tones_.request(colour))
        SetEvent(wake_);
}

void WasapiToneOutput::stop()
{
    stopping_ = true;
    SetEvent(wake_);
}

void WasapiToneOutput::run()
{
    if (!wake_ || !period_ || stopping_.load()) {
        status_ = Status::Unavailable;
        return;
    }
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // The client plays from the start, silence until the first clip, and goes after the
    // first quiet spell as after any other.
    if (open() && openClient() && SUCCEEDED(client_->Start())) {
        running_ = true;
        status_ = Status::Ready;
        Clock::time_point quietAt = Clock::now() + std::chrono::milliseconds(settings_.suspendAfterMs);
        bool ok = true;
        while (ok && !stopping_.load()) {
            // The engine's period matters only while a clip is being written; otherwise only a
            // request, stop(), or the end of a quiet spell wakes the thread.
            const HANDLE handles[2] = {wake_, period_};
            const bool writing = sounding_ || tones_.hasRequest();
            DWORD timeout = INFINITE;
            if (client_ && !writing)
                timeout = static_cast<DWORD>(std::max<Clock::rep>(
                    0, std::chrono::duration_cast<std::chrono::milliseconds>(quietAt - Clock::now()).count()));
            const DWORD woke = WaitForMultipleObjects(writing && running_ ? 2 : 1, handles, FALSE, timeout);
            if (stopping_.load())
                break;
            if (woke == WAIT_TIMEOUT) {
                // Quiet for a while. Even a stopped client keeps threads of the engine's busy
                // under Wine (about 1 % of a processor); without one, nothing runs.
                closeClient();
                suspended_ = true;
                continue;
            }
            ok = feed();
            if (ok && !sounding_ && !tones_.hasRequest()) {
                UINT32 padding = 0;
                client_->GetCurrentPadding(&padding);
                quietAt = Clock::now() + std::chrono::milliseconds(settings_.suspendAfterMs)
                          + std::chrono::milliseconds(qint64{padding} * 1000 / converter_->rate());
            }
        }
    }
    close();
    if (SUCCEEDED(com))
        CoUninitialize();
    status_ = Status::Unavailable;
}

bool WasapiToneOutput::open()
{
    IMMDeviceEnumerator *devices = nullptr;
    IAudioClient *probe = nullptr;
    if (SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                                   reinterpret_cast<void **>(&devices)))
        && SUCCEEDED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &device_))
        && SUCCEEDED(device_->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, reinterpret_cast<void **>(&probe))))
        probe->GetMixFormat(&mix_);
    release(probe);
    release(devices);
    if (!mix_)
        return false;
    // Shared mode plays the engine's own format; the clips are converted to it here. The
    // engine's own conversion (AUTOCONVERTPCM) would take the clips' format as it is, but
    // under Wine a period the engine runs short of is then filled with zero bytes, which in
    // unsigned 8-bit samples is a loud click rather than silence.
    bool isFloat = mix_->wFormatTag == WAVE_FORMAT_IEEE_FLOAT;
    bool isPcm = mix_->wFormatTag == WAVE_FORMAT_PCM;
    if (mix_->wFormatTag == WAVE_FORMAT_EXTENSIBLE && mix_->cbSize >= 22) {
        const auto *extensible = reinterpret_cast<const WAVEFORMATEXTENSIBLE *>(mix_);
        isFloat = IsEqualGUID(extensible->SubFormat, KSDATAFORMAT_SUBTYPE_IEEE_FLOAT);
        isPcm = IsEqualGUID(extensible->SubFormat, KSDATAFORMAT_SUBTYPE_PCM);
    }
    const int bits = mix_->wBitsPerSample;
    if (!((isFloat && bits == 32) || (isPcm && (bits == 16 || bits == 24 || bits == 32))) || mix_->nChannels == 0
        || mix_->nSamplesPerSec == 0 || mix_->nBlockAlign != mix_->nChannels * bits / 8)
        return false;
    converter_ = std::make_unique<ToneConverter>(static_cast<int>(mix_->nSamplesPerSec), mix_->nChannels, isFloat, bits);
    return true;
}

bool WasapiToneOutput::openClient()
{
    IAudioSessionControl *session = nullptr;
    const auto bufferTime = static_cast<REFERENCE_TIME>(settings_.bufferMs) * 10'000;
    const bool opened =
        SUCCEEDED(device_->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, reinterpret_cast<void **>(&client_)))
        && SUCCEEDED(client_->Initialize(AUDCLNT_SHAREMODE_SHARED, AUDCLNT_STREAMFLAGS_EVENTCALLBACK, bufferTime, 0,
                                         mix_, nullptr))
        && SUCCEEDED(client_->SetEventHandle(period_)) && SUCCEEDED(client_->GetBufferSize(&bufferFrames_))
        && SUCCEEDED(client_->GetService(__uuidof(IAudioRenderClient), reinterpret_cast<void **>(&render_)));
    // The desktop's mixer lists the program by name.
    if (opened && SUCCEEDED(client_->GetService(__uuidof(IAudioSessionControl), reinterpret_cast<void **>(&session))))
        session->SetDisplayName(L"Korvala", nullptr);
    release(session);
    if (!opened)
        closeClient();
    return opened;
}

void WasapiToneOutput::closeClient()
{
    if (client_ && running_)
        client_->Stop();
    running_ = false;
    release(render_);
    release(client_);
}

bool WasapiToneOutput::feed()
{
    // A client goes after a quiet spell; the next clip makes a new one.
    if (!client_ && !openClient())
        return false;
    UINT32 padding = 0;
    if (FAILED(client_->GetCurrentPadding(&padding)))
        return false;
    const auto room = static_cast<qsizetype>(bufferFrames_ - std::min(padding, bufferFrames_));
    if (room == 0)
        return true;
    BYTE *data = nullptr;
    if (FAILED(render_->GetBuffer(static_cast<UINT32>(room), &data)))
        return false;
    // The sounding clip's next frames after what the engine holds, and a requested clip's
    // first frames right after them: the converter's stream runs on from one clip into the
    // next. A clip's silent half is not written, only 30 ms of it after the tone; between
    // clips nothing is, and the engine plays silence.
    qsizetype filled = 0;
    const int bytes = converter_->frameBytes();
    for (;;) {
        filled += converter_->pull(data + filled * bytes, room - filled);
        if (filled == room)
            break;
        const qsizetype want = (room - filled) * kSampleRate / converter_->rate() + 1;
        samples_.resize(static_cast<std::size_t>(want));
        if (const qint64 count = tones_.read(samples_.data(), want); count > 0) {
            if (!sounding_)
                converter_->push(kLead.data(), static_cast<qsizetype>(kLead.size()));
            converter_->push(samples_.data(), count);
            sounding_ = true;
            finishing_ = false;
            if (tones_.skipSilence())
                converter_->push(kTail.data(), static_cast<qsizetype>(kTail.size()));
        } else if (sounding_ && !finishing_) {
            // The clip has ended: its last frames follow once the converter has them all.
            converter_->finish();
            finishing_ = true;
        } else {
            // All of it written: the next clip's first sample is again the stream's first.
            converter_->reset();
            sounding_ = false;
            finishing_ = false;
            break;
        }
    }
    if (FAILED(render_->ReleaseBuffer(static_cast<UINT32>(filled), 0)))
        return false;
    // A new client starts once its first frames are written.
    if (!running_ && filled > 0) {
        if (FAILED(client_->Start()))
            return false;
        running_ = true;
        suspended_ = false;
    }
    return true;
}

void WasapiToneOutput::close()
{
    closeClient();
    release(device_);
    CoTaskMemFree(mix_);
    mix_ = nullptr;
    converter_.reset();
}

} // namespace korvala
