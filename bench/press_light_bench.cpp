// Press to light: from the injection of a mouse press on a pad of the real window, and of a
// press of the pad's letter key, to the end of the window's repaint that paints the pad's On
// picture. Target: under one display frame (16.7 ms) for each.
//
// The end of the repaint is taken from an application-wide event filter: the first update
// request (or expose) of the window after the press is handled from inside the filter, and
// the time is read when that handling returns, the backing store flushed to the platform,
// if the On picture was painted during it. Under X (xcb) the pad's pixel is then also read
// back from the X server until it shows the lit colour, which proves the frame reached the
// screen. Runs offscreen unless told otherwise; the window's tones sound if a sound server
// answers.
//   build/press_light_bench [presses]        (default 300)

#include "bench/PressSupport.h"
#include "board/MainWindow.h"
#include "toolkit/PictureControl.h"
#include "assets/Pictures.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace korvala;
using namespace korvala::bench;

namespace {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Times the window's first repaint that paints the watched picture.
class RepaintProbe : public QObject {
public:
    explicit RepaintProbe(QWidget *window) : window_(window) { qApp->installEventFilter(this); }
    ~RepaintProbe() override { qApp->removeEventFilter(this); }

    // Watches for `picture` from now on; quits `loop` once it is on the window.
    void arm(QWidget *picture, QEventLoop *loop)
    {
        picture_ = picture;
        loop_ = loop;
        pictureSeen_ = false;
        doneNs_.reset();
    }
    std::optional<qint64> doneNs() const { return doneNs_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (picture_ == nullptr)
            return false;
        const QEvent::Type type = event->type();
        if (watched == picture_ && type == QEvent::Paint) {
            pictureSeen_ = true;
            return false;
        }
        const bool ours = watched == window_ || watched == window_->windowHandle();
        if (!ours || handling_ || (type != QEvent::UpdateRequest && type != QEvent::Expose))
            return false;
        handling_ = true;
        watched->event(event);
        handling_ = false;
        if (pictureSeen_) {
            doneNs_ = nowNs();
            picture_ = nullptr;
            if (loop_ != nullptr)
                loop_->quit();
        }
        return true;
    }

private:
    QWidget *window_;
    QWidget *picture_ = nullptr;
    QEventLoop *loop_ = nullptr;
    bool pictureSeen_ = false;
    bool handling_ = false;
    std::optional<qint64> doneNs_;
};

// A point of pad c's picture where the lit and unlit pictures differ, and the lit colour.
std::pair<QPoint, QRgb> telltale(Colour c)
{
    const QImage &on = Pictures::instance().padOn(c);
    const QImage &off = Pictures::instance().padOff(c);
    for (int y = 60; y < on.height(); ++y)
        for (int x = 60; x < on.width(); ++x)
            if (on.pixel(x, y) != off.pixel(x, y) && (on.pixel(x, y) & 0xffffff) != 0xffffff)
                return {QPoint(x, y), on.pixel(x, y)};
    return {QPoint(60, 60), on.pixel(60, 60)};
}

void report(const char *what, const std::vector<double> &ms)
{
    std::printf("  %-40s (%zu): median %.2f ms, p99 %.2f ms, min %.2f, max %.2f\n", what, ms.size(),
                quantile(ms, 0.5), quantile(ms, 0.99), quantile(ms, 0.0), quantile(ms, 1.0));
}

// How the pad is pressed and released: the left button at its centre, or its letter key.
enum class Input { Mouse, Key };

constexpr std::array<Qt::Key, 5> kPadLetter{Qt::Key_unknown, Qt::Key_B, Qt::Key_Y, Qt::Key_G, Qt::Key_R};

void press(MainWindow &window, Input input, Colour c)
{
    if (input == Input::Mouse)
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, padCentre(c));
    else
        QTest::keyPress(window.windowHandle(), kPadLetter[static_cast<std::size_t>(c)]);
}

void release(MainWindow &window, Input input, Colour c)
{
    if (input == Input::Mouse)
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, padCentre(c));
    else
        QTest::keyRelease(window.windowHandle(), kPadLetter[static_cast<std::size_t>(c)]);
}

struct Figures {
    std::vector<double> handledMs, paintedMs, screenMs;
    int timeouts = 0;
    int notOnScreen = 0;
};

Figures measure(MainWindow &window, RepaintProbe &probe, Input input, int presses, bool onX)
{
    Figures f;
    for (int i = 0; i < presses; ++i) {
        const Colour c = i % 4 + 1;
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        probe.arm(window.padPicture(c, PadPicture::On), &loop);
        const qint64 t0 = nowNs();
        press(window, input, c);
        const qint64 handled = nowNs();
        if (!probe.doneNs())
            loop.exec();
        if (const std::optional<qint64> done = probe.doneNs()) {
            f.handledMs.push_back(static_cast<double>(handled - t0) / 1e6);
            f.paintedMs.push_back(static_cast<double>(*done - t0) / 1e6);
            if (onX) {
                const auto [at, lit] = telltale(c);
                const QPoint p = kPadCorner[static_cast<std::size_t>(c)] + at;
                const QDeadlineTimer limit(500);
                bool seen = false;
                while (!seen && !limit.hasExpired()) {
                    const QImage px = window.screen()->grabWindow(window.winId(), p.x(), p.y(), 1, 1).toImage();
                    seen = !px.isNull() && (px.pixel(0, 0) & 0xffffff) == (lit & 0xffffff);
                }
                if (seen)
                    f.screenMs.push_back(static_cast<double>(nowNs() - t0) / 1e6);
                else
                    ++f.notOnScreen;
            }
        } else {
            ++f.timeouts;
        }
        release(window, input, c); // waits 50 ms itself
        QTest::qWait(20 + (i * 37) % 60);
    }
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const bool onX = QGuiApplication::platformName() == QLatin1String("xcb");

    MainWindow window(std::make_unique<MemoryStore>());
    window.show();
    window.activateWindow(); // the keys go to the active window
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("no figures: the window is not shown\n");
        return 1;
    }
    QTest::qWait(300);
    RepaintProbe probe(&window);

    bool allShown = true;
    for (const Input input : {Input::Mouse, Input::Key}) {
        const bool mouse = input == Input::Mouse;
        const Figures f = measure(window, probe, input, presses, onX);
        std::printf("press to lit pad by %s, platform %s, %d presses on the four pads in turn\n",
                    mouse ? "the mouse" : "the pads' letter keys", qPrintable(QGuiApplication::platformName()),
                    presses);
        report(mouse ? "QTest::mousePress call returned" : "QTest::keyPress call returned", f.handledMs);
        report("repaint with the On picture finished", f.paintedMs);
        if (onX)
            report("lit pixel read back from the X server", f.screenMs);
        const double p99 = quantile(onX ? f.screenMs : f.paintedMs, 0.99);
        std::printf("  target: under 16.7 ms; p99 %s: %.2f ms, %s\n", onX ? "on screen" : "painted", p99,
                    p99 < 16.7 ? "met" : "MISSED");
        if (f.timeouts > 0)
            std::printf("  presses whose lit pad was not painted within 1 s: %d\n", f.timeouts);
        if (f.notOnScreen > 0)
            std::printf("  lit pads not read back from the X server within 500 ms: %d\n", f.notOnScreen);
        allShown = allShown && f.timeouts == 0 && f.notOnScreen == 0;
    }
    return allShown ? 0 : 1;
}
