/*
 * Passes a repeating QTimer's expiries on as its own signal; the QTimer's running state doubles as
 * the enabled flag, so the two cannot disagree.
 */
#include "toolkit/ResponseTimer.h"

namespace korvala {

ResponseTimer::ResponseTimer(QObject *parent)
    : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(DefaultInterval);
    connect(&timer_, &QTimer::timeout, this, &ResponseTimer::timeout);
}

void ResponseTimer::setEnabled(bool enabled)
{
    if (enabled == timer_.isActive())
        return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void ResponseTimer::setInterval(int ms)
{
    // While stopped, this only stores the length for the next start.
    timer_.setInterval(ms);
}

} // namespace korvala
