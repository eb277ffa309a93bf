/*
 * Wraps a precise timer behind an on/off switch and passes its timeouts on as its own signal.
 */
#include "board/ResponseTimer.h"

namespace korvala {

ResponseTimer::ResponseTimer(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(DefaultInterval);
    connect(&m_timer, &QTimer::timeout, this, &ResponseTimer::timeout);
}

void ResponseTimer::setEnabled(bool enabled)
{
    // Enabling a running timer must not restart its countdown.
    if (enabled == m_timer.isActive())
        return;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void ResponseTimer::setInterval(int ms)
{
    m_timer.setInterval(ms);
}

} // namespace korvala
