#include "toolkit/Wait.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>
#include <thread>

namespace korvala {

namespace {

bool abandoned = false;
int running = 0; // Waits under way on this thread, the nested ones counted

// The kernel may let a blocking poll oversleep by about 0.1% of its timeout (more for a
// niced process): 2.5 ms on a 2 s wait. A long wait is therefore woken a little early and
// finishes with short wake-ups, whose oversleep is negligible.
qint64 wakeAfter(qint64 remainingMs)
{
    constexpr qint64 earlyShare = 64; // wake 1/64 of the rest early, well above the slack
    return remainingMs > earlyShare ? remainingMs - remainingMs / earlyShare : remainingMs;
}

} // namespace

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
    ++running;
    const auto leave = qScopeGuard([] {
        // A nested Wait runs inside a pass of the enclosing one, whose wake-up may have come
        // and gone meanwhile. Once the handler that waited returns, Windows' event loop and
        // Qt's own on Linux block until the next input, unless an event is pending: leave one.
        if (--running > 0)
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    // Only wakes the event loop. It is re-armed on every pass, so a wake-up that comes early
    // (or one swallowed by a nested wait) cannot leave us blocked.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.setSingleShot(true);
    const qint64 deadlineNs = qint64(ms) * 1000000;
    for (;;) {
        // Whole milliseconds passed, fractions dropped, is the same test as this.
        const qint64 remainingNs = deadlineNs - clock.nsecsElapsed();
        if (remainingNs <= 0 || abandoned)
            return;
        if (remainingNs < 1000000) {
            // Timers count whole milliseconds; the last fraction of one is slept.
            std::this_thread::sleep_for(std::chrono::nanoseconds(remainingNs));
            continue;
        }
        wake.start(static_cast<int>(wakeAfter(remainingNs / 1000000)));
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
