// Korvala: start-up. Creates the main window (which creates the info and help windows,
// hidden) and runs the event loop until the main window closes.

#include "board/MainWindow.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char **argv)
{
    // No command-line arguments are read: the toolkit is given the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(qtArgc, qtArgv);
    g_startingUp = false;
    qInstallMessageHandler(previous);

    // The board's fonts by the names it was laid out with; where they are missing, the
    // metric-compatible free faces take their place rather than a wider default.
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions("Arial Black", {"Liberation Sans", "Arial"});
    QApplication::setApplicationName("Korvala");
    QApplication::setApplicationDisplayName("Korvala");

    korvala::MainWindow window;
    window.show();
    window.raise();
    window.activateWindow();
    return QApplication::exec();
}
