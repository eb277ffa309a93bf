#pragma once
// A private X server (Xvfb, no window manager unless asked for one) for one test, and our own
// connection to it: finds a window by its title, takes pictures of it, clicks on the screen
// through XTEST (xdotool) and sends the close request a window manager would send.

#include "tests/e2e/ChildProcess.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QPoint>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace korvala::e2e {

using WindowId = std::uint32_t;

class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    // Starts the server on a display number nobody uses and connects to it.
    bool start(QString *error);
    // ":N", for the DISPLAY of the programs that show their windows here.
    QString name() const { return name_; }
    // Makes `environment` that of a program shown on this display, on the toolkit's X11
    // platform, whatever session the tests themselves run in.
    void showProgramsHere(QProcessEnvironment &environment) const;
    // Starts a window manager (openbox) that frames and places the windows shown from then on;
    // it keeps its configuration and state in `stateDir`.
    bool startWindowManager(const QString &stateDir, QString *error);

    // The shown top-level window with this title; 0 if none appears within `limit`.
    WindowId findWindow(const QString &caption, std::chrono::milliseconds limit);
    // The programs' top-level windows that are mapped now, bottom first: the children of the
    // root, or under a window manager the windows it has framed.
    std::vector<WindowId> shownWindows();
    // Their titles, in the same order.
    QStringList shownTitles();
    // A window's title as a window manager shows it: _NET_WM_NAME, or WM_NAME without it.
    QString title(WindowId window);
    // Where the window's client area lies on the screen, and its size.
    QRect clientRect(WindowId window);
    // Where the whole window lies on the screen, the window manager's frame included; the
    // client area itself when no window manager frames it.
    QRect frameRect(WindowId window);
    // The window's client area as it is on the screen now; a null image if it cannot be read.
    QImage grab(WindowId window);
    // Only the given rectangle of the window's pixels; a null image outside the window.
    QImage grab(WindowId window, QRect area);
    // A left click (press and release) at a point of the screen.
    bool click(QPoint at, QString *error);
    // Moves, presses and releases of the pointer, given as xdotool's commands (mousemove X Y,
    // mousedown B, mouseup B, click B, sleep S) and run in one go, a few milliseconds apart.
    bool pointer(const QStringList &steps, QString *error);
    // Presses and releases of keys, given as xdotool's commands (key K, keydown K, keyup K,
    // sleep S, with X's key names: r, KP_7, Num_Lock, Return) and run in one go, to the
    // window that has the keyboard.
    bool keyboard(const QStringList &steps, QString *error);
    // Whether Num Lock is on now.
    bool numLockOn();
    // The message a window manager sends when the user closes a window (WM_DELETE_WINDOW).
    bool requestClose(WindowId window);
    // What a window manager reads to group the window with its launcher: the class part of
    // WM_CLASS (the instance part comes first).
    QString windowClass(WindowId window);
    // The sizes of the icons the window offers in _NET_WM_ICON, in the order given.
    QList<QSize> iconSizes(WindowId window);

private:
    bool xdotool(const QStringList &steps, QString *error);
    std::uint32_t atom(const char *name);
    QString textProperty(WindowId window, std::uint32_t property);
    WindowId parentOf(WindowId window);

    ChildProcess server_;
    ChildProcess windowManager_;
    xcb_connection_t *connection_ = nullptr;
    WindowId root_ = 0;
    QString name_;
};

} // namespace korvala::e2e
