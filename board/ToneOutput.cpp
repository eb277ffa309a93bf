#include "board/ToneOutput.h"

#include "board/Platform.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>


namespace korvala {

ToneOutput::ToneOutput(std::array<QByteArray, 4> clips, Settings settings, QObject *parent)
    : QObject(parent), m_settings(settings), m_stream(std::move(clips), this)
{
    m_stream.setSilenceChunk(bytesFor(m_settings.silenceChunkMs));
    m_stream.setQuietAfter(bytesFor(m_settings.quietAfterMs));
    // Queued, so that the sink is never suspended from inside its own read.
    connect(&m_stream, &ToneStream::quiet, this, &ToneOutput::suspendIfQuiet, Qt::QueuedConnection);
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
    // The order of the two atomics matters: either this sees the suspension, or
    // suspendIfQuiet() sees the request and does not suspend.
    if (m_stream.request(colour) && m_suspended.load())
        QMetaObject::invokeMethod(this, &ToneOutput::wake, Qt::QueuedConnection);
}

void ToneOutput::open()
{
    // A tone breaks up when the sink is not fed within its buffer's span. Where the system
    // allows it, this thread, and the sound system's own thread that it starts below,
    // run before ordinary work; elsewhere they keep their rank.
    platform::raiseCurrentThreadPriority();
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
    m_sink->start(&m_stream);
    if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
        m_sink.reset();
        m_status = Status::Unavailable;
        return;
    }
    m_status = Status::Ready;
}

void ToneOutput::wake()
{
    // Only a waiting request resumes the sink; it is suspended again after the next spell.
    if (m_sink && !m_stream.isQuiet() && m_suspended.exchange(false))
        m_sink->resume();
}

void ToneOutput::suspendIfQuiet()
{
    if (!m_sink || !m_stream.isQuiet() || m_suspended.load())
        return;
    m_sink->suspend();
    m_suspended = true;
    // A request that came in while suspending found no suspension to undo.
    if (!m_stream.isQuiet())
        wake();
}

void ToneOutput::onStateChanged()
{
    // A server that goes away leaves the sink stopped with an error; from then on requests
    // do nothing.
    if (m_sink && m_sink->state() == QAudio::StoppedState && m_sink->error() != QAudio::NoError)
        m_status = Status::Unavailable;
}

} // namespace korvala
