#pragma once
// A private headless Wayland compositor (sway with its headless backend) for one test, and a
// client of our own on it with a virtual pointer to click with. Windows are found, pictured and
// closed through the compositor's own tools (swaymsg, grim).

#include "tests/e2e/ChildProcess.h"

#include <QImage>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct zwlr_virtual_pointer_manager_v1;
struct zwlr_virtual_pointer_v1;

namespace korvala::e2e {

// A toplevel window as the compositor tells of it.
struct WaylandWindow
{
    QRect client;   // where its surface lies on the screen, and its size
    QString appId;  // the app id the program gave it
    QString shell;  // "xdg_shell" for a native Wayland window, "xwayland" for an X11 one
    QString title;
};

class WaylandSession
{
public:
    WaylandSession() = default;
    ~WaylandSession();
    WaylandSession(const WaylandSession &) = delete;
    WaylandSession &operator=(const WaylandSession &) = delete;

    bool start(QString *error);
    // Makes `environment` that of a program on a Wayland session on this compositor (no X11
    // display); the toolkit chooses its platform as on a Wayland desktop.
    void showProgramsHere(QProcessEnvironment &environment) const;

    // The shown window of the process `pid`; false if none appears within `limit`.
    bool findWindow(qint64 pid, std::chrono::milliseconds limit, WaylandWindow *window);
    // The titles of the shown windows of the process `pid`.
    QStringList shownTitles(qint64 pid);
    // The screen as it is now, cut to `area`; a null image if it cannot be read.
    QImage grab(QRect area);
    // A left click (press and release) at a point of the screen.
    bool click(QPoint at, QString *error);
    // The compositor asks the window of `pid` to close, as its close button would.
    bool requestClose(qint64 pid);

private:
    static void global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                       std::uint32_t version);
    static void globalRemove(void *, wl_registry *, std::uint32_t) {}
    bool swaymsg(const QStringList &arguments, QByteArray *output, QString *error);

    QTemporaryDir runtime_;
    ChildProcess compositor_;
    QString waylandSocket_;
    QString ipcSocket_;
    wl_display *display_ = nullptr;
    wl_registry *registry_ = nullptr;
    wl_seat *seat_ = nullptr;
    zwlr_virtual_pointer_manager_v1 *pointerManager_ = nullptr;
    zwlr_virtual_pointer_v1 *pointer_ = nullptr;
};

} // namespace korvala::e2e
