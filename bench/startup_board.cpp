// Start-up of the real program as board/main.cpp does it (QApplication, the main window,
// show), up to the end of its first painted frame; prints one line (see StartupProbe.h)
// and ends. Also marks when the application object and the main window were ready.
// Run by startup_bench, or by hand.

#include "bench/StartupProbe.h"
#include "board/MainWindow.h"

#include <QApplication>
#include <QFont>

int main(int argc, char **argv)
{
    const long long mainNs = korvala::bench::clockNs(CLOCK_MONOTONIC);
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "Arial"});
    QFont::insertSubstitutions("Arial Black", {"Liberation Sans", "Arial"});
    QApplication::setApplicationName("Korvala");
    QApplication::setApplicationDisplayName("Korvala");
    const long long appNs = korvala::bench::clockNs(CLOCK_MONOTONIC);

    korvala::MainWindow window;
    korvala::bench::FirstPaintProbe probe(&window, mainNs);
    probe.mark("app", appNs);
    probe.mark("window");
    window.show();
    window.raise();
    window.activateWindow();
    probe.mark("shown");
    return QApplication::exec();
}
