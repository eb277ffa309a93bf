#include "app/Startup.h"

#include "board/MainWindow.h"
#include "app/Platform.h"
#include "assets/Pictures.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace korvala {
namespace {

bool g_startingUp = true;

// While the toolkit starts, its own messages are held back: if no display can be opened we
// say so in one line and end, instead of the toolkit's abort.
void startupMessages(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg && g_startingUp) {
        std::fputs("korvala: cannot open a display; run it from a desktop session\n", stderr);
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

    // No command-line arguments are read: the toolkit is given the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    g_startingUp = false;
    qInstallMessageHandler(previous);
    fontConfiguration.join();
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

    QApplication::setApplicationName("Korvala");
    QApplication::setApplicationDisplayName("Korvala");

    MainWindow window;
    stepDone(hooks, "window");
    if (hooks.beforeShow)
        hooks.beforeShow(window);
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}

} // namespace korvala
