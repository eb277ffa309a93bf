#include "app/Startup.h"

#include "app/CloseOnSignal.h"
#include "app/Identity.h"
#include "app/Platform.h"
#include "assets/Pictures.h"
#include "board/MainWindow.h"
#include "translations/Language.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace korvala {
namespace {

bool g_startingUp = true;
std::string g_startupReason;

// While the toolkit starts, its own messages are held back. If it cannot start (no display,
// a display that refuses us, a missing platform plugin) we say so in one line, give the
// toolkit's own account of why on the next, and end with status 1 instead of its abort.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (!g_startingUp)
        return;
    // Each message on the one line, apart from the one before it.
    QStringList lines = message.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines)
        line = line.trimmed();
    lines.removeAll(QString());
    if (!lines.isEmpty()) {
        if (!g_startupReason.empty())
            g_startupReason += g_startupReason.back() == '.' ? " " : "; ";
        g_startupReason += lines.join(QLatin1Char(' ')).toStdString();
    }
    if (type == QtFatalMsg) {
        std::fputs("korvala: the windowing toolkit cannot start; run it from a desktop session\n", stderr);
        std::fputs((g_startupReason + '\n').c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

void stepDone(const StartupHooks &hooks, const char *step)
{
    if (hooks.stepDone)
        hooks.stepDone(step);
}

} // namespace

int runProgram(int argc, char **argv, const StartupHooks &hooks)
{
    // Reading the system's font configuration needs no display: it runs on a thread of its
    // own while the toolkit connects to one.
    std::thread fontConfiguration(platform::loadFontConfiguration);

    // Of the command line only "--language CODE" is read; the toolkit is given the program name
    // only.
    const QString askedLanguage = language::fromArguments(argc, argv);
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    // One id for the desktop: the Wayland app id names the desktop entry, and the X11 class
    // comes from the application's name; both are what docks match with the launcher.
    QApplication::setDesktopFileName(QString::fromLatin1(build::AppId));
    QApplication::setApplicationName(QString::fromLatin1(build::AppId));

    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    g_startingUp = false;
    g_startupReason.clear();
    qInstallMessageHandler(previous);
    fontConfiguration.join();
    // The player's language, asked for or the system's, before any text is made.
    language::install(language::choose(askedLanguage.isEmpty() ? language::preferred() : QStringList{askedLanguage},
                                       language::available()));
    stepDone(hooks, "app");

#if QT_CONFIG(accessibility)
    // The toolkit's accessibility support starts at the first control made or shown. Where
    // it finds no session bus it forks a process to look for one, and a fork costs the
    // more the more the program has going on: it starts here, while nothing else runs.
    QAccessible::isActive();
    stepDone(hooks, "accessibility");
#endif

    // A screen with more pixels than the 1x pictures gets them drawn at its own resolution:
    // that starts now, beside the building of the window.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->devicePixelRatio() != 1.0)
        Pictures::instance().drawAhead(screen->devicePixelRatio(), Pictures::Ahead::FirstFrame);

    // No display name: Qt would append it to every window title not ending with it ("KORVALA
    // V1.1 — Korvala" in the title bar). The error boxes name the program themselves.

    MainWindow window;
    const CloseOnSignal closeOnSignal(window);
    stepDone(hooks, "window");
    if (hooks.beforeShow)
        hooks.beforeShow(window);
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}

} // namespace korvala
