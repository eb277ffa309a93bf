/*
 * Runs a headless X server as a child process and examines and drives the windows on it. start()
 * must succeed first, because it stores the display name, the connection and the root window that
 * the later calls use. Questions about windows go over the xcb connection, and each waits for its
 * reply; a window can vanish between two requests, so a null reply is treated as an ordinary
 * result. Mouse and keyboard input takes another path: a short-lived xdotool process pointed at
 * the same display. The window manager is a second, optional child, and waiting for it or for a
 * window is done by polling.
 */
#include "tests/e2e/VirtualDisplay.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <unistd.h>

namespace korvala::e2e {

namespace {

// xcb replies are malloc'ed and freed by their reader.
template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Lets the compiler deduce T from the raw pointer, so an xcb call can be wrapped in place. A null
// reply stays null and tests as false.
template <typename T>
Reply<T> reply(T *r)
{
    return Reply<T>(r, &std::free);
}

using Clock = std::chrono::steady_clock;

// The display number the server writes on `fd` once it takes connections; empty if it
// ends or stays silent until the deadline.
QString readDisplayNumber(int fd, std::chrono::milliseconds limit)
{
    // The end is fixed once, so interrupted polls and partial reads use up the same limit instead
    // of starting it anew.
    const auto deadline = Clock::now() + limit;
    QByteArray text;
    while (!text.contains('\n')) {
        // The cast drops fractions: with 0.4 ms left the count is 0 and the wait ends, so poll
        // never gets a negative timeout, which would mean waiting for ever.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        // A signal is no failure: go round again with the time that is left.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return {};
        char buffer[32];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // Zero bytes means that no writer is left on the pipe, so no number can come any more.
        if (got <= 0)
            return {};
        text.append(buffer, got);
    }
    // Only the first line counts: "99\n" gives "99".
    return QString::fromLatin1(text.left(text.indexOf('\n'))).trimmed();
}

} // namespace

VirtualDisplay::~VirtualDisplay()
{
    // The reverse of the starting order: the window manager is a client of the server, so it ends
    // while the server still runs, and our connection closes before the server goes.
    windowManager_.end();
    if (connection_)
        xcb_disconnect(connection_);
    server_.end();
}

bool VirtualDisplay::start(QString *error)
{
    // The server picks a free display number itself and tells it on this pipe when ready.
    int fds[2];
    // Close-on-exec keeps both ends from leaking into programs started later. The write end is
    // named to the server by number and also passed to server_.start() as its last argument.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *error = QStringLiteral("no pipe for the X server");
        return false;
    }
    const bool started = server_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"), QStringLiteral("0"),
         QStringLiteral("1600x1280x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp"),
         QStringLiteral("-noreset")},
        QProcessEnvironment::systemEnvironment(), error, fds[1]);
    ::close(fds[1]);
    // Our own write end is closed by now. Were it still open, a server that died early would not
    // end the read, and the full ten seconds would pass.
    const QString number = started ? readDisplayNumber(fds[0], std::chrono::seconds(10)) : QString();
    ::close(fds[0]);
    // Checked only after both ends are closed, so neither way out leaks a descriptor.
    if (!started)
        return false;
    if (number.isEmpty()) {
        *error = QStringLiteral("Xvfb gives no display: ") + server_.output();
        return false;
    }
    name_ = QLatin1Char(':') + number;

    int screenNumber = 0;
    connection_ = xcb_connect(name_.toLatin1().constData(), &screenNumber);
    // xcb_connect returns an object even when it fails, so the error must be asked for. The failed
    // connection stays in connection_ and the destructor releases it.
    if (xcb_connection_has_error(connection_)) {
        *error = QStringLiteral("cannot connect to the X server on ") + name_;
        return false;
    }
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // The setup lists screens one after another without an index, so step forward to the one
    // xcb_connect chose. A name such as ":99" names no screen, which means screen 0.
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screen);
    root_ = screen.data->root;
    return true;
}

std::uint32_t VirtualDisplay::atom(const char *name)
{
    // The 0 after the connection lets the server create an atom it does not know yet, so
    // XCB_ATOM_NONE comes back only when the request itself fails.
    auto r = reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return r ? r->atom : std::uint32_t{XCB_ATOM_NONE};
}

QString VirtualDisplay::textProperty(WindowId window, std::uint32_t property)
{
    if (property == XCB_ATOM_NONE)
        return {};
    // Lengths in this request count 32-bit units: 1024 of them are 4096 bytes, and a longer text
    // is cut there.
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    // A property the window lacks is still answered, with type none and format 0. Text has 8-bit
    // items.
    if (!r || r->format != 8 || r->type == XCB_ATOM_NONE)
        return {};
    const auto *text = static_cast<const char *>(xcb_get_property_value(r.get()));
    const int length = xcb_get_property_value_length(r.get());
    if (r->type == atom("UTF8_STRING"))
        return QString::fromUtf8(text, length);
    return QString::fromLatin1(text, length);
}

QString VirtualDisplay::title(WindowId window)
{
    // What window managers show: the UTF-8 name when the window has one, else the old name.
    const std::uint32_t netName = atom("_NET_WM_NAME");
    // A length of 0 fetches no text, just the type, which tells whether the property exists. A
    // name that is present but empty therefore still wins over WM_NAME.
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, netName, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    if (netName != XCB_ATOM_NONE && r && r->type != XCB_ATOM_NONE)
        return textProperty(window, netName);
    return textProperty(window, XCB_ATOM_WM_NAME);
}

std::vector<WindowId> VirtualDisplay::shownWindows()
{
    // A window manager marks each window it manages with WM_STATE and keeps it inside a frame
    // of its own, a child of the root.
    const std::uint32_t wmState = atom("WM_STATE");
    // Asks for the type alone, as the value of WM_STATE does not matter here.
    auto managed = [&](WindowId window) {
        auto r = reply(xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, wmState, XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
            nullptr));
        return r && r->type != XCB_ATOM_NONE;
    };
    // Searches depth first and gives the first managed window at or below the given one, or 0,
    // which is no valid window id. It is a std::function because the lambda has to call itself.
    std::function<WindowId(WindowId)> clientIn = [&](WindowId window) -> WindowId {
        if (managed(window))
            return window;
        auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
        if (!tree)
            return 0;
        const xcb_window_t *children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (const WindowId client = clientIn(children[i]))
                return client;
        return 0;
    };

    std::vector<WindowId> shown;
    // The server lists children in stacking order, bottom first, and the result keeps that order.
    auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return shown;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        auto attributes = reply(xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
        // Override-redirect windows, typically menus and tooltips, bypass the window manager and
        // are not counted as top-level windows. A window that vanished since the query has no
        // attributes and is skipped too.
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || attributes->override_redirect)
            continue;
        const WindowId client = clientIn(children[i]);
        // With a frame 0x400 around a managed client 0x200, 0x200 is listed. Without a window
        // manager nothing carries WM_STATE, and the child of the root is listed itself.
        shown.push_back(client ? client : children[i]);
    }
    return shown;
}

WindowId VirtualDisplay::parentOf(WindowId window)
{
    auto tree = reply(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, window), nullptr));
    // The root has parent 0, and a failed query gives 0 as well, so callers climbing the tree must
    // stop at 0.
    return tree ? tree->parent : 0;
}

QStringList VirtualDisplay::shownTitles()
{
    QStringList titles;
    for (WindowId window : shownWindows())
        titles.append(title(window));
    return titles;
}

WindowId VirtualDisplay::findWindow(const QString &caption, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    // Looks at least once, even with a limit of zero. If several windows share the title, the
    // lowest in the stacking order is returned.
    do {
        for (WindowId window : shownWindows())
            if (title(window) == caption)
                return window;
        QThread::msleep(20);
    } while (Clock::now() < deadline);
    return 0;
}

QRect VirtualDisplay::clientRect(WindowId window)
{
    auto geometry = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    // A window's own x and y are relative to its parent, which may be a frame, so its corner (0,
    // 0) is translated to the root instead. A client at (1, 20) in a borderless frame at (100, 50)
    // gives (101, 70).
    auto origin = reply(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr));
    if (!geometry || !origin)
        return {};
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

QRect VirtualDisplay::frameRect(WindowId window)
{
    WindowId outer = window;
    // Climbs until the next parent is the root, which leaves the outermost window. An unframed
    // window is a child of the root already, so the loop does not run.
    for (WindowId parent = parentOf(outer); parent != 0 && parent != root_; parent = parentOf(outer))
        outer = parent;
    auto geometry = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, outer), nullptr));
    if (!geometry)
        return {};
    // The position of a child of the root is that of its outer corner, border included.
    const int border = geometry->border_width;
    // Width and height leave the border out, so it is added on both sides: 300 wide with a border
    // of 1 gives 302.
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
}

bool VirtualDisplay::startWindowManager(const QString &stateDir, QString *error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    // Its configuration is the system's default, and what it writes stays in the test's folder.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        environment.insert(QString::fromLatin1(variable), stateDir);
    // It runs the startup command once it has taken the screen and handles requests: a window
    // mapped earlier, while it still starts, may be left unmanaged and never shown.
    const QString ready = QDir(stateDir).filePath(QStringLiteral("ready"));
    // A file left by an earlier run in the same folder would make the wait below succeed at once.
    QFile::remove(ready);
    if (!windowManager_.start(QStringLiteral("openbox"),
                              {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                               QStringLiteral("touch '%1'").arg(ready)},
                              environment, error))
        return false;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The window manager is watched as well as the clock, so one that exits early is reported
    // without waiting out the ten seconds.
    do {
        if (QFile::exists(ready))
            return true;
        QThread::msleep(20);
    } while (Clock::now() < deadline && windowManager_.running());
    *error = QStringLiteral("the window manager did not start: ") + windowManager_.output();
    return false;
}

QImage VirtualDisplay::grab(WindowId window)
{
    auto geometry = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    if (!geometry)
        return {};
    return grab(window, QRect(0, 0, geometry->width, geometry->height));
}

QImage VirtualDisplay::grab(WindowId window, QRect area)
{
    // Coordinates are relative to the window. Only the near edges are checked here; an area
    // reaching past the far edges is refused by the server and ends as a null reply.
    if (area.isEmpty() || area.left() < 0 || area.top() < 0)
        return {};
    auto image = reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.left()),
                      static_cast<int16_t>(area.top()), static_cast<uint16_t>(area.width()),
                      static_cast<uint16_t>(area.height()), ~0u),
        nullptr));
    if (!image)
        return {};

    // The server was started with a 24-bit screen: 32 bits a pixel, 0x00RRGGBB, least
    // significant byte first, as QImage's RGB32 on this machine. Anything else is refused.
    const xcb_setup_t *setup = xcb_get_setup(connection_);
    int bitsPerPixel = 0;
    // Depth counts the meaningful bits, not the storage: a pixel of depth 24 may take 32 bits.
    // Without a matching format this stays 0 and the picture is refused below.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == image->depth)
            bitsPerPixel = f.data->bits_per_pixel;
    // The reply names its visual only by id, so the colour masks are looked up in the setup data.
    // The break leaves the innermost loop, and the tests of visual end the outer ones.
    const xcb_visualtype_t *visual = nullptr;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem && !visual; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem && !visual; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == image->visual) {
                    visual = v.data;
                    break;
                }
    const int width = area.width();
    const int height = area.height();
    const qsizetype bytesPerLine = qsizetype{width} * 4;
    if (bitsPerPixel != 32 || !visual || visual->red_mask != 0xFF0000u || visual->green_mask != 0xFF00u
        || visual->blue_mask != 0xFFu || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST
        || xcb_get_image_data_length(image.get()) < bytesPerLine * height)
        return {};
    QImage shot(xcb_get_image_data(image.get()), width, height, bytesPerLine, QImage::Format_RGB32);
    // The QImage above only borrows the reply's memory, which is freed on return, so the caller
    // needs a deep copy.
    return shot.copy();
}

bool VirtualDisplay::click(QPoint at, QString *error)
{
    // With --sync, xdotool waits for the pointer to have moved before it goes on to the click.
    return pointer({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                    QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")},
                   error);
}

bool VirtualDisplay::keyboard(const QStringList &steps, QString *error) { return xdotool(steps, error); }

bool VirtualDisplay::pointer(const QStringList &steps, QString *error) { return xdotool(steps, error); }

bool VirtualDisplay::numLockOn()
{
    // Num Lock is the second modifier of X's usual map, held locked while it is on.
    auto r = reply(xcb_query_pointer_reply(connection_, xcb_query_pointer(connection_, root_), nullptr));
    // A failed query also reads as off.
    return r && (r->mask & XCB_MOD_MASK_2) != 0;
}

bool VirtualDisplay::xdotool(const QStringList &steps, QString *error)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    xdotool.setProcessEnvironment(environment);
    xdotool.setProcessChannelMode(QProcess::MergedChannels);
    xdotool.start(QStringLiteral("xdotool"), steps);
    // The five seconds cover the whole run, so sleep steps count towards them. A program that
    // cannot be started fails here too.
    if (!xdotool.waitForFinished(5000) || xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        *error = QStringLiteral("xdotool could not run ") + steps.join(QLatin1Char(' ')) + QStringLiteral(": ") + xdotool.errorString() + QLatin1Char(' ')
            + QString::fromLocal8Bit(xdotool.readAll());
        // After a timeout the process still runs, and it must be gone before the QProcess is
        // destroyed.
        xdotool.kill();
        xdotool.waitForFinished(1000);
        return false;
    }
    return true;
}

bool VirtualDisplay::requestClose(WindowId window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom("WM_PROTOCOLS");
    message.data.data32[0] = atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the message goes to the client that made the window.
    xcb_void_cookie_t sent = xcb_send_event_checked(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                                    reinterpret_cast<const char *>(&message));
    // Waits until the server has handled the event, and yields null if it raised no error.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> failure(xcb_request_check(connection_, sent),
                                                                      &std::free);
    // True means that the server accepted the message, not that the window has closed: its program
    // may still ask the user or ignore it.
    return message.type != XCB_ATOM_NONE && message.data.data32[0] != XCB_ATOM_NONE && !failure;
}

QString VirtualDisplay::windowClass(WindowId window)
{
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr));
    if (!r || r->format != 8)
        return {};
    const QByteArray both(static_cast<const char *>(xcb_get_property_value(r.get())),
                          xcb_get_property_value_length(r.get()));
    // The value is two strings, each ended by a zero byte: "app\0App\0" splits into "app", "App"
    // and an empty rest, and the second is the class.
    const QList<QByteArray> parts = both.split('\0');
    return parts.size() >= 2 ? QString::fromLatin1(parts[1]) : QString();
}

QList<QSize> VirtualDisplay::iconSizes(WindowId window)
{
    // Width, height, then width x height pixels, for each icon; 32-bit items.
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, atom("_NET_WM_ICON"), XCB_ATOM_CARDINAL, 0, 1u << 22),
        nullptr));
    QList<QSize> sizes;
    if (!r || r->format != 32)
        return sizes;
    const auto *items = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
    // The length is in bytes, while the walk below counts 32-bit items.
    const qsizetype count = xcb_get_property_value_length(r.get()) / 4;
    for (qsizetype at = 0; at + 2 <= count;) {
        const QSize size(static_cast<int>(items[at]), static_cast<int>(items[at + 1]));
        sizes.append(size);
        // Skips the two size items and the pixels: a 16x16 icon at 0 puts the next header at 258.
        // If the data was cut short, the last icon is still listed, since its size is taken before
        // its pixels are passed over.
        at += 2 + qsizetype{size.width()} * size.height();
    }
    return sizes;
}

void VirtualDisplay::showProgramsHere(QProcessEnvironment &environment) const
{
    environment.insert(QStringLiteral("DISPLAY"), name_);
    // Both this and the removal below are needed when the tests run in a Wayland session, whose
    // variables would otherwise be inherited and could draw the program there.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
}

} // namespace korvala::e2e
