#include "audio/TonePlayer.h"

#include "app/Log.h"
#include "app/Platform.h"

#include <QDeadlineTimer>
#include <QThread>

namespace korvala {

namespace {

// How long quitting waits for an output stuck in a frozen sound server.
constexpr int kQuitGraceMs = 500;

// Once loaded, the sound system is not cleaned up when the process ends; the process ends
// right after the program's own exit handlers, keeping its exit status and flushing its
// output. Its clean-up is unsafe both ways the player can end:
// - The toolkit's sound support (Qt 6.4) disconnects from the server at exit without taking
//   the sound system's lock while the sound system's own thread still runs. Now and then
//   that aborts the process in the sound system's bookkeeping, after the program has done
//   all its work (about 2 exits in 100 of a bare program that played a sound).
// - An output stuck in a frozen sound server holds a lock that this clean-up waits for: the
//   program would hang at exit for as long as the server stays frozen.
void endProcessWithoutSoundSystemCleanUp()
{
    platform::skipLibraryCleanUpAtExit();
}

} // namespace

TonePlayer::TonePlayer(std::array<QByteArray, 4> pcmClips, Settings settings, Opening opening,
                       QObject *parent)
    : QObject(parent),
      shared_(new Shared{std::move(pcmClips), settings}),
      thread_(new QThread),
      onThread_(new QObject)
{
    thread_->setObjectName(QStringLiteral("korvala-tones"));
    if (opening == Opening::AtOnce)
        open();
}

void TonePlayer::open()
{
    if (opening_)
        return;
    opening_ = true;
    onThread_->moveToThread(thread_);
    // Loading the sound system, and its first call, which can block on a frozen server,
    // happen on the player's thread, never on the caller's.
    connect(thread_, &QThread::started, onThread_, [shared = shared_] { openOutput(*shared); });
    thread_->start(QThread::TimeCriticalPriority);
}

TonePlayer::~TonePlayer()
{
    if (!opening_) {
        delete onThread_;
        delete thread_;
        return;
    }
    // Runs after the opening, on the player's thread, where the output was made.
    QMetaObject::invokeMethod(
        onThread_,
        [shared = shared_, onThread = onThread_] {
            delete shared->output.exchange(nullptr);
            delete onThread;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    const bool ended = thread_->wait(QDeadlineTimer(kQuitGraceMs));
    // Once the opening is over: exit handlers run last registered first, so this one then
    // comes before those the sound system registered when it was loaded.
    endProcessWithoutSoundSystemCleanUp();
    if (!ended) {
        // The output is stuck in the sound server. Leave the thread and the output behind:
        // the queued clean-up above still runs should the server ever answer.
        return;
    }
    delete thread_;
}

void TonePlayer::openOutput(Shared &shared)
{
    // A tone breaks up when the sink is not fed within its buffer's span. Where the system
    // allows it, this thread, and the sound system's own thread that the output starts,
    // run before ordinary work; elsewhere they keep their rank.
    platform::raiseCurrentThreadPriority();
    const auto open = reinterpret_cast<OpenToneOutput>(platform::resolveInModule(kSoundModule, kOpenToneOutput));
    if (!open)
        qCWarning(logAudio) << "the sound module" << kSoundModule << "cannot be loaded";
    ToneOutputApi *output = open ? open(shared.clips, shared.settings) : nullptr;
    if (!output) {
        shared.unavailable = true;
        return;
    }
    if (output->status() == ToneOutputApi::Status::Unavailable)
        qCWarning(logAudio) << "the sound output cannot open: the pads stay silent";
    shared.output = output;
    // A request made while the output was being opened.
    if (const int colour = shared.early.exchange(0); colour != 0)
        output->request(colour);
}

void TonePlayer::play(int colour)
{
    Shared &shared = *shared_;
    if (ToneOutputApi *output = shared.output.load()) {
        output->request(colour);
        return;
    }
    if (colour < 1 || colour > 4)
        return;
    // Kept for the output, unless it opened meanwhile and missed it.
    shared.early = colour;
    if (ToneOutputApi *output = shared.output.load())
        if (const int early = shared.early.exchange(0); early != 0)
            output->request(early);
}

TonePlayer::Status TonePlayer::status() const
{
    if (const ToneOutputApi *output = shared_->output.load())
        return output->status();
    return shared_->unavailable.load() ? Status::Unavailable : Status::Starting;
}

bool TonePlayer::isSuspended() const
{
    const ToneOutputApi *output = shared_->output.load();
    return output && output->isSuspended();
}

} // namespace korvala
