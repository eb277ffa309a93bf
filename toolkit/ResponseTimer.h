#pragma once
// The players' response timer. Enabling a disabled timer starts a full interval, disabling
// cancels it, and enabling an enabled timer changes nothing (a plain QTimer::start would
// restart it). Fires timeout() every interval while enabled, on a precise timer: a coarse
// one may fire up to 5% early.

#include <QObject>
#include <QTimer>

namespace korvala {

class ResponseTimer : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultInterval = 5000;

    explicit ResponseTimer(QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return timer_.isActive(); }

    // Changing the interval of an enabled timer starts a full new interval.
    void setInterval(int ms);
    int interval() const { return timer_.interval(); }

signals:
    void timeout();

private:
    QTimer timer_;
};

} // namespace korvala
