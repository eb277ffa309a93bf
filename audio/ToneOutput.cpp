#include "audio/ToneOutput.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace korvala {

ToneOutput::ToneOutput(std::array<QByteArray, 4> clips, Settings settings, QObject *parent)
    : QObject(parent),
      settings_(settings),
      stream_(std::move(clips)),
      feedTimer_(this),
      suspendTimer_(this),
      pollTimer_(this)
{
    clock_.start();
    feedTimer_.setTimerType(Qt::PreciseTimer);
    feedTimer_.setInterval(settings_.feedMs);
    connect(&feedTimer_, &QTimer::timeout, this, &ToneOutput::feed);
    suspendTimer_.setSingleShot(true);
    suspendTimer_.setInterval(settings_.suspendAfterMs);
    connect(&suspendTimer_, &QTimer::timeout, this, &ToneOutput::suspend);
    pollTimer_.setInterval(settings_.suspendedPollMs);
    connect(&pollTimer_, &QTimer::timeout, this, [this] {
        if (stream_.hasRequest())
            wake();
    });
}

ToneOutput::~ToneOutput() = default;

void ToneOutput::run()
{
    if (!stopping_.load())
        open();
    if (status_.load() == Status::Ready && !stopping_.load())
        loop_.exec();
    // Quiet on this thread before it ends; the output itself may be deleted elsewhere.
    feedTimer_.stop();
    suspendTimer_.stop();
    pollTimer_.stop();
    device_ = nullptr;
    if (sink_)
        sink_->stop();
    sink_.reset();
    status_ = Status::Unavailable;
}

void ToneOutput::stop()
{
    stopping_ = true;
    QMetaObject::invokeMethod(&loop_, &QEventLoop::quit, Qt::QueuedConnection);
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
    if (stream_.request(colour) && resting_.load() && !suspended_.load())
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
        status_ = Status::Unavailable;
        return;
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(bytesFor(settings_.bufferMs));
    connect(sink_.get(), &QAudioSink::stateChanged, this, &ToneOutput::onStateChanged);
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError
        || sink_->state() == QAudio::StoppedState) {
        device_ = nullptr;
        sink_.reset();
        status_ = Status::Unavailable;
        return;
    }
    status_ = Status::Ready;
    feed();
}

void ToneOutput::wake()
{
    if (!resting_.exchange(false))
        return;
    suspendTimer_.stop();
    pollTimer_.stop();
    if (suspended_.load() && sink_)
        sink_->resume();
    suspended_ = false;
    feed();
}

void ToneOutput::feed()
{
    if (!device_ || status_.load() != Status::Ready)
        return;
    // The server's own buffer is kept short, so that a clip after a rest starts at once;
    // what keeps a sounding clip from running dry when this thread is held up is written
    // beyond it: the stream plays in real time from the first write on, so everything due
    // by now plus the span ahead is written.
    const qint64 now = clock_.nsecsElapsed();
    if (!playing_) {
        playing_ = true;
        playStartNs_ = now;
        written_ = 0;
    }
    qint64 due = (now - playStartNs_) * kSampleRate / 1'000'000'000 + bytesFor(settings_.aheadMs);
    if (justOpened_)
        due = std::max(due, bytesFor(settings_.firstAfterOpenMs));
    qint64 room = std::max(due - written_, sink_->bytesFree());
    if (chunk_.size() < room)
        chunk_.resize(room);
    while (room > 0) {
        const qint64 count = stream_.read(chunk_.data(), room);
        if (count == 0)
            break;
        device_->write(chunk_.constData(), count);
        written_ += count;
        room -= count;
    }
    if (!stream_.isSounding())
        rest();
    else if (!feedTimer_.isActive())
        feedTimer_.start();
}

void ToneOutput::rest()
{
    // The server plays out what it holds and then silence; the next clip starts afresh.
    playing_ = false;
    justOpened_ = false;
    feedTimer_.stop();
    suspendTimer_.start();
    resting_ = true;
    // A request that came in meanwhile found the output awake and sent no wake-up.
    if (stream_.hasRequest())
        wake();
}

void ToneOutput::suspend()
{
    // Even a silent sink wakes this thread many times a second; a suspended one does not.
    if (!sink_ || !resting_.load() || suspended_.load())
        return;
    sink_->suspend();
    suspended_ = true;
    pollTimer_.start();
    // A request that came in meanwhile found the output awake and sent a wake-up, or finds
    // it here.
    if (stream_.hasRequest())
        wake();
}

void ToneOutput::onStateChanged()
{
    // A server that goes away leaves the sink stopped with an error; from then on requests
    // do nothing.
    if (sink_ && sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        device_ = nullptr;
        feedTimer_.stop();
        status_ = Status::Unavailable;
        loop_.quit();
    }
}

} // namespace korvala
