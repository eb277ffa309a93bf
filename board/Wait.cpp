#include "board/Wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <thread>

namespace korvala {

namespace {
bool abandoned = false;
}

void Wait(int ms)
{
    if (ms <= 0 || abandoned)
        return;
    if (!QCoreApplication::instance()) {
        pauseWithoutEvents(ms);
        return;
    }
    QElapsedTimer clock; // monotonic
    clock.start();
    // Only wakes the event loop at the deadline. It is re-armed on every pass, so a wake-up
    // that comes early (or one swallowed by a nested wait) cannot leave us blocked.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    for (;;) {
        const qint64 elapsedWholeMs = clock.elapsed();
        if (elapsedWholeMs >= ms || abandoned)
            return;
        wake.start(static_cast<int>(ms - elapsedWholeMs));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

void abandonWaits()
{
    abandoned = true;
    // Usually called from a handler inside a Wait, which then returns anyway; this also
    // wakes a Wait that is blocked while the call comes from elsewhere on this thread.
    if (auto *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
}

bool waitsAbandoned()
{
    return abandoned;
}

void pauseWithoutEvents(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace korvala
