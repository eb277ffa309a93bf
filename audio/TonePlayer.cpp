#include "audio/TonePlayer.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <chrono>

#ifdef Q_OS_LINUX
#include <pthread.h>
#endif

namespace korvala {

namespace {

// How long quitting waits for an output stuck in a frozen sound server.
constexpr std::chrono::milliseconds kQuitGrace{500};

// The sound module beside the program's own files once installed, or in the build's module
// folder for the programs of the build (the game, its tests and benchmarks).
QStringList modulePaths()
{
    QStringList paths;
    if (QCoreApplication::instance())
        paths << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(KORVALA_MODULE_DIR_FROM_PROGRAM));
    paths << QStringLiteral(KORVALA_MODULE_BUILD_DIR);
    for (QString &path : paths)
        path = QDir(path).filePath(QLatin1String(kSoundModule));
    return paths;
}

} // namespace

TonePlayer::TonePlayer(std::array<QByteArray, 4> pcmClips, Settings settings, Opening opening,
                       QObject *parent)
    : QObject(parent),
      shared_(new Shared{std::move(pcmClips), settings, modulePaths()})
{
    if (opening == Opening::AtOnce)
        open();
}

void TonePlayer::open()
{
    if (opening_)
        return;
    opening_ = true;
    // Loading the sound system, and opening the output, which can block on a frozen
    // server, happen on the player's thread, never on the caller's.
    thread_ = std::thread([shared = shared_] {
#ifdef Q_OS_LINUX
        // The name the benchmarks and the system's tools know the thread by.
        pthread_setname_np(pthread_self(), "korvala-tones");
#endif
        runOutput(*shared);
        const std::lock_guard lock(shared->mutex);
        shared->done = true;
        shared->ended.notify_all();
    });
}

TonePlayer::~TonePlayer()
{
    if (!opening_)
        return;
    // Either the thread sees this before it runs the output, or this sees the output.
    shared_->quitting = true;
    if (ToneOutputApi *output = shared_->output.load())
        output->stop();
    bool done = false;
    {
        std::unique_lock lock(shared_->mutex);
        done = shared_->ended.wait_for(lock, kQuitGrace, [this] { return shared_->done; });
    }
    if (!done) {
        // The output is stuck in the sound server. Leave the thread and the output behind:
        // the thread still ends should the server ever answer.
        thread_.detach();
        return;
    }
    thread_.join();
    delete shared_->output.exchange(nullptr);
}

void TonePlayer::runOutput(Shared &shared)
{
    QLibrary module;
    MakeToneOutput make = nullptr;
    for (const QString &path : shared.modulePaths) {
        module.setFileName(path);
        if ((make = reinterpret_cast<MakeToneOutput>(module.resolve(kMakeToneOutput))))
            break;
    }
    if (!make) {
        qCWarning(logAudio) << "the sound module cannot be loaded:" << module.errorString();
        shared.unavailable = true;
        return;
    }
    // The module stays loaded: the output made here lives on after this thread ends.
    ToneOutputApi *output = make(shared.clips, shared.settings);
    shared.output = output;
    // A request made while the output was being made.
    if (const int colour = shared.early.exchange(0); colour != 0)
        output->request(colour);
    if (shared.quitting.load())
        return;
    output->run();
    if (!shared.quitting.load())
        qCWarning(logAudio) << "the sound output cannot open or went away: the pads stay silent";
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
    // Kept for the output, unless it was made meanwhile and missed it.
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
