#pragma once
// A private X server (Xvfb, no window manager) for one test, and our own connection to it:
// finds a window by its caption, takes pictures of it, clicks on the screen through XTEST
// (xdotool) and sends the close request a window manager would send.

#include "tests/e2e/ChildProcess.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <chrono>
#include <cstdint>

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

    // The shown top-level window with this caption; 0 if none appears within `limit`.
    WindowId findWindow(const QString &caption, std::chrono::milliseconds limit);
    // Where the window's client area lies on the screen, and its size.
    QRect clientRect(WindowId window);
    // The window's client area as it is on the screen now; a null image if it cannot be read.
    QImage grab(WindowId window);
    // Only the given rectangle of the window's pixels; a null image outside the window.
    QImage grab(WindowId window, QRect area);
    // A left click (press and release) at a point of the screen.
    bool click(QPoint at, QString *error);
    // The message a window manager sends when the user closes a window (WM_DELETE_WINDOW).
    bool requestClose(WindowId window);

private:
    std::uint32_t atom(const char *name);
    QString windowName(WindowId window);

    ChildProcess server_;
    xcb_connection_t *connection_ = nullptr;
    WindowId root_ = 0;
    QString name_;
};

} // namespace korvala::e2e
