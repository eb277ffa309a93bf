#include "tests/e2e/WaylandSession.h"

#include "virtual-pointer-client.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <wayland-client.h>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

namespace korvala::e2e {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr std::uint32_t kLeftButton = 0x110; // BTN_LEFT of the kernel's input codes
constexpr std::uint32_t kPressed = 1;
constexpr std::uint32_t kReleased = 0;

std::uint32_t nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The compositor's settings: one screen, no X11 server, nothing else started, and windows
// without borders or title bars, so that a window's place is that of its surface from the start.
const char kConfig[] = "output HEADLESS-1 resolution 1024x768 position 0 0\n"
                       "xwayland disable\n"
                       "default_border none\n"
                       "default_floating_border none\n";

// The first window (a node with the process id) of the tree that belongs to `pid`.
bool findInTree(const QJsonObject &node, qint64 pid, WaylandWindow *window)
{
    if (node.value(QLatin1String("pid")).toInteger() == pid && node.value(QLatin1String("visible")).toBool()) {
        const QJsonObject rect = node.value(QLatin1String("rect")).toObject();
        const QJsonObject inner = node.value(QLatin1String("window_rect")).toObject();
        window->client = QRect(rect.value(QLatin1String("x")).toInt() + inner.value(QLatin1String("x")).toInt(),
                               rect.value(QLatin1String("y")).toInt() + inner.value(QLatin1String("y")).toInt(),
                               inner.value(QLatin1String("width")).toInt(),
                               inner.value(QLatin1String("height")).toInt());
        window->appId = node.value(QLatin1String("app_id")).toString();
        window->shell = node.value(QLatin1String("shell")).toString();
        window->title = node.value(QLatin1String("name")).toString();
        return true;
    }
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            if (findInTree(child.toObject(), pid, window))
                return true;
    return false;
}

// The titles of every shown window of `pid` in the tree.
void titlesInTree(const QJsonObject &node, qint64 pid, QStringList *titles)
{
    if (node.value(QLatin1String("pid")).toInteger() == pid && node.value(QLatin1String("visible")).toBool())
        titles->append(node.value(QLatin1String("name")).toString());
    for (const char *children : {"nodes", "floating_nodes"})
        for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
            titlesInTree(child.toObject(), pid, titles);
}

} // namespace

WaylandSession::~WaylandSession()
{
    if (pointer_)
        zwlr_virtual_pointer_v1_destroy(pointer_);
    if (pointerManager_)
        zwlr_virtual_pointer_manager_v1_destroy(pointerManager_);
    if (seat_)
        wl_seat_destroy(seat_);
    if (registry_)
        wl_registry_destroy(registry_);
    if (display_)
        wl_display_disconnect(display_);
    compositor_.end();
}

void WaylandSession::global(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
                            std::uint32_t)
{
    auto *self = static_cast<WaylandSession *>(data);
    const QByteArray which(interface);
    if (which == wl_seat_interface.name && !self->seat_)
        self->seat_ = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (which == zwlr_virtual_pointer_manager_v1_interface.name)
        self->pointerManager_ = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}

bool WaylandSession::start(QString *error)
{
    if (!runtime_.isValid()) {
        *error = QStringLiteral("no folder for the compositor");
        return false;
    }
    QFile config(runtime_.filePath(QStringLiteral("config")));
    if (!config.open(QIODevice::WriteOnly) || config.write(kConfig) < 0) {
        *error = QStringLiteral("cannot write the compositor's settings");
        return false;
    }
    config.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SWAYSOCK", "XDG_SESSION_TYPE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("HOME"), runtime_.path());
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    QString program = QStringLiteral("sway");
    QStringList arguments = {QStringLiteral("-c"), config.fileName()};
    if (::geteuid() == 0) {
        // The compositor refuses to run as root: it runs as the system's unprivileged user, in a
        // runtime folder of its own; as root we reach its sockets all the same.
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody || ::chown(runtime_.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0
            || ::chown(config.fileName().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            *error = QStringLiteral("no unprivileged user to run the compositor as");
            return false;
        }
        // The change of user clears the death signal the child was given: set it again after.
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                                QStringLiteral("--pdeathsig=KILL"), program}
            + arguments;
        program = QStringLiteral("setpriv");
    }
    if (!compositor_.start(program, arguments, environment, error))
        return false;

    // Ready once both its sockets are there.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (waylandSocket_.isEmpty() || ipcSocket_.isEmpty()) {
        const QDir dir(runtime_.path());
        for (const QString &name : dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (name.startsWith(QLatin1String("wayland-")) && !name.endsWith(QLatin1String(".lock")))
                waylandSocket_ = dir.filePath(name);
            if (name.startsWith(QLatin1String("sway-ipc.")))
                ipcSocket_ = dir.filePath(name);
        }
        if (!compositor_.running() || Clock::now() > deadline) {
            *error = QStringLiteral("sway does not start: ") + compositor_.output();
            return false;
        }
        QThread::msleep(20);
    }

    display_ = wl_display_connect(waylandSocket_.toLocal8Bit().constData());
    if (!display_) {
        *error = QStringLiteral("cannot connect to the compositor at ") + waylandSocket_;
        return false;
    }
    static const wl_registry_listener listener = {&WaylandSession::global, &WaylandSession::globalRemove};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
    wl_display_roundtrip(display_);
    if (!seat_ || !pointerManager_) {
        *error = QStringLiteral("the compositor offers no seat or no virtual pointer");
        return false;
    }
    // With this pointer the seat has one, and the programs' windows get pointer events.
    pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointerManager_, seat_);
    if (wl_display_roundtrip(display_) < 0) {
        *error = QStringLiteral("the compositor refused the virtual pointer");
        return false;
    }
    return true;
}

void WaylandSession::showProgramsHere(QProcessEnvironment &environment) const
{
    for (const char *name : {"DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    // A full path: the program keeps its own runtime folder (and the sound server in it).
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    // In the sanitizer build: the toolkit's Wayland plugin keeps memory for the life of the
    // process and is unloaded before the leak check runs, which can then name neither. The
    // same program is leak-checked in the X11 session.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
}

bool WaylandSession::swaymsg(const QStringList &arguments, QByteArray *output, QString *error)
{
    QProcess p;
    p.start(QStringLiteral("swaymsg"), QStringList{QStringLiteral("-s"), ipcSocket_} + arguments);
    if (!p.waitForFinished(5000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("swaymsg ") + arguments.join(QLatin1Char(' ')) + QStringLiteral(" failed: ")
                + QString::fromLocal8Bit(p.readAllStandardError() + p.readAllStandardOutput());
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (output)
        *output = p.readAllStandardOutput();
    return true;
}

bool WaylandSession::findWindow(qint64 pid, std::chrono::milliseconds limit, WaylandWindow *window)
{
    // The compositor first maps a new window tiled, then floats a fixed-size one and centres
    // it: the window is found once its place has held still for a few looks.
    const auto deadline = Clock::now() + limit;
    QRect last;
    int same = 0;
    do {
        QByteArray tree;
        WaylandWindow seen;
        if (swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")}, &tree, nullptr)
            && findInTree(QJsonDocument::fromJson(tree).object(), pid, &seen) && !seen.client.isEmpty()) {
            same = seen.client == last ? same + 1 : 0;
            last = seen.client;
            *window = seen;
            if (same >= 3)
                return true;
        }
        QThread::msleep(20);
    } while (Clock::now() < deadline);
    return false;
}

QStringList WaylandSession::shownTitles(qint64 pid)
{
    QByteArray tree;
    QStringList titles;
    if (swaymsg({QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")}, &tree, nullptr))
        titlesInTree(QJsonDocument::fromJson(tree).object(), pid, &titles);
    return titles;
}

QImage WaylandSession::grab(QRect area)
{
    QProcess grim;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket_);
    grim.setProcessEnvironment(environment);
    grim.start(QStringLiteral("grim"), {QStringLiteral("-t"), QStringLiteral("ppm"), QStringLiteral("-g"),
                                        QStringLiteral("%1,%2 %3x%4")
                                            .arg(area.x())
                                            .arg(area.y())
                                            .arg(area.width())
                                            .arg(area.height()),
                                        QStringLiteral("-")});
    if (!grim.waitForFinished(5000) || grim.exitCode() != 0)
        return {};
    return QImage::fromData(grim.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

bool WaylandSession::click(QPoint at, QString *error)
{
    if (at.x() < 0 || at.y() < 0 || at.x() >= kScreenWidth || at.y() >= kScreenHeight) {
        *error = QStringLiteral("a click off the screen");
        return false;
    }
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, nowMs(), static_cast<std::uint32_t>(at.x()),
                                            static_cast<std::uint32_t>(at.y()), kScreenWidth, kScreenHeight);
    zwlr_virtual_pointer_v1_frame(pointer_);
    zwlr_virtual_pointer_v1_button(pointer_, nowMs(), kLeftButton, kPressed);
    zwlr_virtual_pointer_v1_frame(pointer_);
    // A hand's click lasts a moment: the press is its own event before the release comes.
    if (wl_display_roundtrip(display_) < 0) {
        *error = QStringLiteral("the compositor took no press");
        return false;
    }
    QThread::msleep(30);
    zwlr_virtual_pointer_v1_button(pointer_, nowMs(), kLeftButton, kReleased);
    zwlr_virtual_pointer_v1_frame(pointer_);
    // The compositor draws the pointer into the screen's pictures: it goes to the screen's
    // corner, off the window, once the click is done.
    zwlr_virtual_pointer_v1_motion_absolute(pointer_, nowMs(), 0, 0, kScreenWidth, kScreenHeight);
    zwlr_virtual_pointer_v1_frame(pointer_);
    if (wl_display_roundtrip(display_) < 0) {
        *error = QStringLiteral("the compositor took no click");
        return false;
    }
    return true;
}

bool WaylandSession::requestClose(qint64 pid)
{
    QString error;
    return swaymsg({QStringLiteral("[pid=%1]").arg(pid), QStringLiteral("kill")}, nullptr, &error);
}

} // namespace korvala::e2e
