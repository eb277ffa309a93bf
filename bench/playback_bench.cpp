// How exactly the real window keeps time while it plays a sequence: how long each colour
// stays lit against the tempo, how long a whole 31-colour playback takes, and the CPU it
// uses, in all and by thread. Runs offscreen; prints figures. The CPU's aim (under 3% of one
// core) is for a run with no sound server or the tones muted; bench/run.sh runs it that way
// and again with the tones sounding, where the tone player's thread and the sound system's
// add their share.

#include "board/MainWindow.h"
#include "toolkit/PictureControl.h"
#include "bench/Measure.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when each lit picture is shown and hidden.
class LitWatch : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            shownAt[o] = Clock::now();
        else if (e->type() == QEvent::Hide && shownAt.contains(o))
            litMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - shownAt[o]).count());
        return false;
    }
    std::map<QObject *, Clock::time_point> shownAt;
    std::vector<double> litMs;
};

class MemoryStore : public korvala::SettingsStore {
public:
    QString read() const override { return {}; }
    void write(const QString &) override {}
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using namespace korvala;
    using namespace korvala::bench;
    MainWindow window(std::make_unique<MemoryStore>());
    window.show();
    LitWatch watch;
    for (Colour c = 1; c <= 4; ++c)
        window.padPicture(c, PadPicture::On)->installEventFilter(&watch);

    Engine &engine = window.engine();
    GameState &s = engine.state();
    s.MaxSeq = 31;
    for (int i = 1; i <= 31; ++i)
        s.Sequence[static_cast<std::size_t>(i)] = (i * 7) % 4 + 1;

    // Plays the first `length` colours as a turn would, without drawing a new sequence.
    auto play = [&](std::int32_t length) {
        s.LSeq = length;
        s.ISeq = 1;
        engine.PlaySequenceG1();
        window.setResponseTimerEnabled(false);
    };

    std::printf("lit time against the tempo (ms over the tempo)\n");
    for (auto [length, rounds] : {std::pair{5, 12}, std::pair{31, 2}}) {
        watch.litMs.clear();
        for (int r = 0; r < rounds; ++r)
            play(length);
        const double tempo = Engine::tempoFor(length);
        std::vector<double> over;
        for (double ms : watch.litMs)
            over.push_back(ms - tempo);
        std::printf("  tempo %3.0f: %zu colours, median %+.2f, p99 %+.2f, max %+.2f\n", tempo, over.size(),
                    quantile(over, 0.5), quantile(over, 0.99), *std::max_element(over.begin(), over.end()));
    }

    const std::map<std::string, ThreadUse> threads0 = threadUse();
    const double cpu0 = cpuSeconds();
    const auto t0 = Clock::now();
    play(31);
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double cpu = (cpuSeconds() - cpu0) * 1000.0;
    std::printf("31 colours at 200 ms: %.1f ms (31 x 300 = 9300, %+.2f%%), CPU %.1f ms = %.2f%% of one core\n", wall,
                (wall / 9300.0 - 1.0) * 100.0, cpu, cpu / wall * 100.0);
    // Where it goes: the window's own thread, the tone player's, the sound system's.
    for (const auto &[thread, use] : threadUse()) {
        const auto before = threads0.find(thread);
        const ThreadUse was = before == threads0.end() ? ThreadUse{} : before->second;
        const double used = use.ms - was.ms;
        std::printf("  thread %-28s %7.1f ms = %.2f%%, on the processor %lld times\n", thread.c_str(), used,
                    used / wall * 100.0, use.runs - was.runs);
    }
    return 0;
}
