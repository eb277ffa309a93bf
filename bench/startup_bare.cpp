// The yardstick for the program's start-up: a bare Qt window of the board's size and
// nothing else, up to the end of its first painted frame; prints one line (see
// StartupProbe.h) and ends. Links Qt Widgets only.
// Built a second time as startup_bare_text, with KORVALA_BARE_WITH_TEXT: the same window with
// one word on it, to show what the toolkit's first text costs by itself.

#include "bench/StartupProbe.h"

#include <QApplication>
#include <QWidget>
#ifdef KORVALA_BARE_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char **argv)
{
    const long long mainNs = korvala::bench::steadyNs();
    QApplication app(argc, argv);
    const long long appNs = korvala::bench::steadyNs();
    QWidget window;
    window.setFixedSize(344, 474); // the main window's client size
#ifdef KORVALA_BARE_WITH_TEXT
    QLabel label(QStringLiteral("START"), &window);
#endif
    korvala::bench::FirstPaintProbe probe(&window, mainNs);
    probe.mark("app", appNs);
    probe.mark("window");
    window.show();
    probe.mark("shown");
    return QApplication::exec();
}
