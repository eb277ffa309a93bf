#pragma once
// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C in a terminal) close the main window
// as its close button does, so the record is written on the way out. The signal handler only
// writes a byte into a socket pair; the window is closed from the event loop, which a socket
// notifier wakes, inside whatever wait is running then.

#include <QObject>

class QSocketNotifier;
class QWidget;

namespace korvala {

class CloseOnSignal : public QObject {
    Q_OBJECT
public:
    // One per program; the signals take their default action again when it goes.
    explicit CloseOnSignal(QWidget &window);
    ~CloseOnSignal() override;
    CloseOnSignal(const CloseOnSignal &) = delete;
    CloseOnSignal &operator=(const CloseOnSignal &) = delete;

    // False when the socket pair or the handlers could not be set up: the signals then keep
    // their default action.
    bool active() const { return notifier_ != nullptr; }

private:
    void signalled();

    QWidget &window_;
    QSocketNotifier *notifier_ = nullptr;
};

} // namespace korvala
