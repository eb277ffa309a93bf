#include "board/TonePlayer.h"

#include "board/Platform.h"

#include <QDeadlineTimer>
#include <QThread>

namespace korvala {

namespace {

// How long quitting waits for an output stuck in a frozen sound server.
constexpr int kQuitGraceMs = 500;

// An output stuck in a frozen sound server holds a lock of the sound system that the
// sound system's own clean-up at process exit waits for: the program would hang at exit
// for as long as the server stays frozen. From then on the process ends right after the
// program's own exit handlers, keeping its exit status and flushing its output.
void endProcessWithoutSoundSystemCleanUp()
{
    platform::skipLibraryCleanUpAtExit();
}

} // namespace

TonePlayer::TonePlayer(std::array<QByteArray, 4> pcmClips, QObject *parent)
    : TonePlayer(std::move(pcmClips), ToneOutput::Settings{}, parent)
{
}

TonePlayer::TonePlayer(std::array<QByteArray, 4> pcmClips, ToneOutput::Settings settings,
                       QObject *parent)
    : QObject(parent),
      m_thread(new QThread),
      m_output(new ToneOutput(std::move(pcmClips), settings))
{
    m_thread->setObjectName(QStringLiteral("korvala-tones"));
    m_output->moveToThread(m_thread);
    // The first call into the sound system can block on a frozen server: it happens on the
    // player's thread, never on the caller's.
    connect(m_thread, &QThread::started, m_output, &ToneOutput::open);
    m_thread->start(QThread::TimeCriticalPriority);
}

TonePlayer::~TonePlayer()
{
    ToneOutput *output = m_output;
    QMetaObject::invokeMethod(
        output,
        [output] {
            delete output;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (!m_thread->wait(QDeadlineTimer(kQuitGraceMs))) {
        // The output is stuck in the sound server. Leave the thread and the output behind:
        // the queued clean-up above still runs should the server ever answer.
        endProcessWithoutSoundSystemCleanUp();
        return;
    }
    delete m_thread;
}

void TonePlayer::play(int colour)
{
    m_output->request(colour);
}

TonePlayer::Status TonePlayer::status() const
{
    return m_output->status();
}

bool TonePlayer::isSuspended() const
{
    return m_output->isSuspended();
}

} // namespace korvala
