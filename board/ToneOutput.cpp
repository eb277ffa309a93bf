#include "board/ToneOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace korvala {

ToneOutput::ToneOutput(std::array<QByteArray, 4> clips, Settings settings, QObject *parent)
    : QObject(parent),
      m_settings(settings),
      m_stream(std::move(clips)),
      m_feedTimer(this),
      m_suspendTimer(this),
      m_pollTimer(this)
{
    m_clock.start();
    m_feedTimer.setTimerType(Qt::PreciseTimer);
    m_feedTimer.setInterval(m_settings.feedMs);
    connect(&m_feedTimer, &QTimer::timeout, this, &ToneOutput::feed);
    m_suspendTimer.setSingleShot(true);
    m_suspendTimer.setInterval(m_settings.suspendAfterMs);
    connect(&m_suspendTimer, &QTimer::timeout, this, &ToneOutput::suspend);
    m_pollTimer.setInterval(m_settings.suspendedPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, [this] {
        if (m_stream.hasRequest())
            wake();
    });
}

ToneOutput::~ToneOutput()
{
    if (m_sink)
        m_sink->stop();
}

qint64 ToneOutput::bytesFor(int ms)
{
    return qint64{kSampleRate} * ms / 1000;
}

void ToneOutput::request(int colour)
{
    // The order of the atomics matters: either this sees the output resting, or rest()
    // sees the request and wakes itself; either this sees the suspension, or the output
    // looks for requests once it is suspended.
    if (m_stream.request(colour) && m_resting.load() && !m_suspended.load())
        QMetaObject::invokeMethod(this, &ToneOutput::wake, Qt::QueuedConnection);
}

void ToneOutput::open()
{
    QAudioFormat format;
    format.setSampleRate(kSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);

    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_status = Status::Unavailable;
        return;
    }
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(bytesFor(m_settings.bufferMs));
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &ToneOutput::onStateChanged);
    m_device = m_sink->start();
    if (!m_device || m_sink->error() != QAudio::NoError
        || m_sink->state() == QAudio::StoppedState) {
        m_device = nullptr;
        m_sink.reset();
        m_status = Status::Unavailable;
        return;
    }
    m_status = Status::Ready;
    feed();
}

void ToneOutput::wake()
{
    if (!m_resting.exchange(false))
        return;
    m_suspendTimer.stop();
    m_pollTimer.stop();
    if (m_suspended.load() && m_sink)
        m_sink->resume();
    m_suspended = false;
    feed();
}

void ToneOutput::feed()
{
    if (!m_device || m_status.load() != Status::Ready)
        return;
    // The server's own buffer is kept short, so that a clip after a rest starts at once;
    // what keeps a sounding clip from running dry when this thread is held up is written
    // beyond it: the stream plays in real time from the first write on, so everything due
    // by now plus the span ahead is written.
    const qint64 now = m_clock.nsecsElapsed();
    if (!m_playing) {
        m_playing = true;
        m_playStartNs = now;
        m_written = 0;
    }
    qint64 due = (now - m_playStartNs) * kSampleRate / 1'000'000'000 + bytesFor(m_settings.aheadMs);
    if (m_justOpened)
        due = std::max(due, bytesFor(m_settings.firstAfterOpenMs));
    qint64 room = std::max(due - m_written, m_sink->bytesFree());
    if (m_chunk.size() < room)
        m_chunk.resize(room);
    while (room > 0) {
        const qint64 count = m_stream.read(m_chunk.data(), room);
        if (count == 0)
            break;
        m_device->write(m_chunk.constData(), count);
        m_written += count;
        room -= count;
    }
    if (!m_stream.isSounding())
        rest();
    else if (!m_feedTimer.isActive())
        m_feedTimer.start();
}

void ToneOutput::rest()
{
    // The server plays out what it holds and then silence; the next clip starts afresh.
    m_playing = false;
    m_justOpened = false;
    m_feedTimer.stop();
    m_suspendTimer.start();
    m_resting = true;
    // A request that came in meanwhile found the output awake and sent no wake-up.
    if (m_stream.hasRequest())
        wake();
}

void ToneOutput::suspend()
{
    // Even a silent sink wakes this thread many times a second; a suspended one does not.
    if (!m_sink || !m_resting.load() || m_suspended.load())
        return;
    m_sink->suspend();
    m_suspended = true;
    m_pollTimer.start();
    // A request that came in meanwhile found the output awake and sent a wake-up, or finds
    // it here.
    if (m_stream.hasRequest())
        wake();
}

void ToneOutput::onStateChanged()
{
    // A server that goes away leaves the sink stopped with an error; from then on requests
    // do nothing.
    if (m_sink && m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        m_device = nullptr;
        m_feedTimer.stop();
        m_status = Status::Unavailable;
    }
}

} // namespace korvala
