// Start-up of the real program as board/main.cpp does it (QApplication, the main window,
// show), up to the end of its first painted frame; prints one line (see StartupProbe.h)
// and ends. Also marks when the application object, the pictures, the tone player, the
// fonts and the main window were ready.
// Run by startup_bench, or by hand.

#include "bench/StartupProbe.h"
#include "board/MainWindow.h"
#include "board/Pictures.h"
#include "board/TonePlayer.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include <array>
#include <memory>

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

    // The window would load the pictures and make its tone player first thing; done here
    // the same way, so that their share of the start-up shows.
    const korvala::Pictures &pic = korvala::Pictures::instance();
    const long long picturesNs = korvala::bench::clockNs(CLOCK_MONOTONIC);
    auto tones = std::make_unique<korvala::TonePlayer>(
        std::array<QByteArray, 4>{pic.clipSamples(1), pic.clipSamples(2), pic.clipSamples(3), pic.clipSamples(4)});
    const long long tonesNs = korvala::bench::clockNs(CLOCK_MONOTONIC);
    // Its first text needs the font database, which the bare window never opens.
    const QString family = QFontInfo(QFont("MS Sans Serif")).family();
    const long long fontsNs = korvala::bench::clockNs(CLOCK_MONOTONIC);

    korvala::MainWindow window({}, std::move(tones));
    korvala::bench::FirstPaintProbe probe(&window, mainNs);
    probe.mark("app", appNs);
    probe.mark("pictures", picturesNs);
    probe.mark("tones", tonesNs);
    probe.mark("fonts", fontsNs);
    probe.mark("window");
    window.show();
    window.raise();
    window.activateWindow();
    probe.mark("shown");
    return QApplication::exec();
}
