#include "app/CloseOnSignal.h"

#include <QSocketNotifier>
#include <QWidget>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace korvala {

#ifdef Q_OS_UNIX

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_fds[2] = {-1, -1}; // [0] read by the notifier, [1] written by the handler

void onSignal(int signal)
{
    // Only what is safe in a signal handler: one write that never blocks.
    const int saved = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_fds[1], &byte, 1);
    errno = saved;
}

} // namespace

CloseOnSignal::CloseOnSignal(QWidget &window)
    : window_(window)
{
    if (g_fds[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_fds) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    notifier_ = new QSocketNotifier(g_fds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignal::signalled);
}

CloseOnSignal::~CloseOnSignal()
{
    if (!notifier_)
        return;
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    delete notifier_;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void CloseOnSignal::signalled()
{
    char bytes[16];
    while (::read(g_fds[0], bytes, sizeof bytes) > 0) {
    }
    window_.close();
}

#else // no such signals here: the end of the session closes the windows through the toolkit

CloseOnSignal::CloseOnSignal(QWidget &window) : window_(window) {}
CloseOnSignal::~CloseOnSignal() = default;
void CloseOnSignal::signalled() {}

#endif

} // namespace korvala
