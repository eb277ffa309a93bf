// The yardstick for the program's start-up: a bare Qt window of the board's size and
// nothing else, up to the end of its first painted frame; prints one line (see
// StartupProbe.h) and ends. Links Qt Widgets only.

#include "bench/StartupProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    const long long mainNs = korvala::bench::clockNs(CLOCK_MONOTONIC);
    QApplication app(argc, argv);
    const long long appNs = korvala::bench::clockNs(CLOCK_MONOTONIC);
    QWidget window;
    window.setFixedSize(344, 474); // the main window's client size
    korvala::bench::FirstPaintProbe probe(&window, mainNs);
    probe.mark("app", appNs);
    probe.mark("window");
    window.show();
    probe.mark("shown");
    return QApplication::exec();
}
