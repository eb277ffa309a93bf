// The real program, played as a player would: in a private X server without a window
// manager, and in a private headless Wayland compositor, with synthetic clicks, watched
// through pictures of its window and heard through the private sound server's null sink
// (scripts/with-services.sh). Each test of PlayTest runs in both sessions; the plays with
// the keyboard (KeysTest) and the mixed clicks run on X11, through XTEST. Run again on X11
// with QT_SCALE_FACTOR=2 (tests/e2e/CMakeLists.txt), which the program inherits: the window
// is then twice as large on the screen, and clicks and pictures go through that scale.
#include "tests/audio/ToneMonitor.h"
#include "tests/e2e/BoardLook.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/HeardTones.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/e2e/WaylandSession.h"
#include "tests/e2e/WindowsProgram.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <string>

using namespace korvala::e2e;
using korvala::test::MonitorRecording;
using korvala::test::pumpEvents;
using korvala::test::soundServerProblem;
using namespace std::chrono_literals;

// Lets the failure messages carry the texts as they are.
static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

const QString kCaption = QStringLiteral("KORVALA V1.1");
const QString kAppId = QStringLiteral(KORVALA_APP_ID);
// Where the window opens, in its logical pixels, where the program can place it (under X11;
// a Wayland compositor places windows itself).
constexpr QRect kClientArea{199, 107, 344, 474};
constexpr QPoint kCorner{2, 2}; // window background, far from the board
constexpr QPoint kInfoIcon{293, 408};
constexpr QPoint kHelpIcon{45, 408};
constexpr QPoint kLevel2{200, 384};
constexpr QPoint kPadBCorner{294, 31}; // inside B's square, on its picture's white
constexpr int kPollMs = 10;
// After a playback's last colour goes dark the program still waits 100 ms before the
// player's turn opens; clicking earlier would be a press during the playback.
constexpr int kTurnOpensMs = 400;
// A correct colour is followed by a 1000 ms pause before the next playback; by this time
// the player's own press has come and gone on the screen.
constexpr int kOwnPressGoneMs = 300;
constexpr double kToneMs = 377.8;

std::vector<int> namesOf(const std::vector<HeardTone> &tones)
{
    std::vector<int> colours;
    for (const HeardTone &t : tones)
        colours.push_back(t.colour);
    return colours;
}

std::string listTones(const std::vector<HeardTone> &tones)
{
    std::string text;
    for (const HeardTone &t : tones)
        text += " " + std::to_string(t.colour) + " at " + std::to_string(qRound(t.startMs)) + " ms for "
            + std::to_string(qRound(t.lengthMs)) + " ms (" + std::to_string(qRound(t.holesMs)) + " ms silent);";
    return text;
}

// The pads that lit, one after another, while they were watched.
struct Watched
{
    std::vector<int> colours;
    Ms firstLight{-1};   // from the start of the watch to the first lit pad
    QColor startLamp;    // the START lamp in that same picture
    QString problem;
};

// Where the program shows its window, as the tests use it.
class Session
{
public:
    virtual ~Session() = default;
    virtual bool start(QString *error) = 0;
    virtual void showProgramsHere(QProcessEnvironment &environment) = 0;
    // Waits for the program's window; false if none appears within `limit`.
    virtual bool findWindow(qint64 pid, Ms limit) = 0;
    // Where its client area lies on the screen, and its size.
    virtual QRect clientRect() = 0;
    virtual QImage grab() = 0;
    // A part of the window's client area, in screen pixels from its corner.
    virtual QImage grab(QRect part) = 0;
    virtual bool click(QPoint screen, QString *error) = 0;
    virtual bool requestClose() = 0;
    // The id that the window manager matches with the desktop entry and icon.
    virtual QString windowId() = 0;
    // The board's title, and the titles of all the program's shown windows, as the window
    // manager reads them.
    virtual QString title() = 0;
    virtual QStringList shownTitles() = 0;
    // Why the window is not the program's own native one for this session; empty if it is.
    virtual QString notNative() = 0;
    virtual bool placesWindows() const = 0;
};

class X11Session : public Session
{
public:
    bool start(QString *error) override { return display_.start(error); }
    void showProgramsHere(QProcessEnvironment &environment) override { display_.showProgramsHere(environment); }
    bool findWindow(qint64, Ms limit) override { return (window_ = display_.findWindow(kCaption, limit)) != 0; }
    QRect clientRect() override { return display_.clientRect(window_); }
    QImage grab() override { return display_.grab(window_); }
    QImage grab(QRect part) override { return display_.grab(window_, part); }
    bool click(QPoint screen, QString *error) override { return display_.click(screen, error); }
    bool requestClose() override { return display_.requestClose(window_); }
    QString windowId() override { return display_.windowClass(window_); }
    QString title() override { return display_.title(window_); }
    QStringList shownTitles() override { return display_.shownTitles(); }
    QString notNative() override { return {}; }
    bool placesWindows() const override { return true; }
    VirtualDisplay &display() { return display_; }

private:
    VirtualDisplay display_;
    WindowId window_ = 0;
};

class WaylandTestSession : public Session
{
public:
    bool start(QString *error) override { return session_.start(error); }
    void showProgramsHere(QProcessEnvironment &environment) override { session_.showProgramsHere(environment); }
    bool findWindow(qint64 pid, Ms limit) override
    {
        pid_ = pid;
        return session_.findWindow(pid, limit, &window_);
    }
    QRect clientRect() override { return window_.client; }
    QImage grab() override { return session_.grab(window_.client); }
    QImage grab(QRect part) override { return session_.grab(part.translated(window_.client.topLeft())); }
    bool click(QPoint screen, QString *error) override { return session_.click(screen, error); }
    bool requestClose() override { return session_.requestClose(pid_); }
    QString windowId() override { return window_.appId; }
    QString title() override { return window_.title; }
    QStringList shownTitles() override { return session_.shownTitles(pid_); }
    QString notNative() override
    {
        return window_.shell == QLatin1String("xdg_shell") ? QString() : QStringLiteral("the window's shell is ") + window_.shell;
    }
    bool placesWindows() const override { return false; }

private:
    WaylandSession session_;
    WaylandWindow window_;
    qint64 pid_ = 0;
};

// The real program on a session of its own: X11 unless a test asks for Wayland. When the
// environment names the Windows build (WindowsProgram), the X11 session plays that under Wine.
class PlayFixture : public ::testing::Test
{
protected:
    virtual bool onWayland() const { return false; }

    void SetUp() override
    {
        if (onWayland())
            session_ = std::make_unique<WaylandTestSession>();
        else
            session_ = std::make_unique<X11Session>();
        QString error;
        ASSERT_TRUE(session_->start(&error)) << error;
        ASSERT_TRUE(config_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        session_->showProgramsHere(environment);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        if (windows_ && !onWayland()) {
            ASSERT_TRUE(windows_->prepare(x11Display().name(), &error)) << error;
            windows_->runHere(environment);
            ASSERT_TRUE(program_.start(windows_->program(), windows_->arguments(), environment, &error)) << error;
        } else {
            windows_.reset();
            ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, environment, &error)) << error;
        }
        ASSERT_TRUE(session_->findWindow(program_.pid(), 10s))
            << "no window of the program appeared; the program said:\n" << program_.output();
        origin_ = session_->clientRect().topLeft();
        ASSERT_TRUE(pollUntil(5s, [&] { return padState(shot(), 1) == PadState::Off; }))
            << "the board is not drawn; the program said:\n" << program_.output();
    }

    void TearDown() override
    {
        if (HasFailure() && program_.running())
            std::cerr << "The program said:\n" << program_.output() << '\n';
        program_.end();
        windows_.reset();
    }

    // Asks again and again, handling our own events in between (the sound recording among
    // them), until `done` holds or the time is up.
    template <typename Done>
    bool pollUntil(Ms limit, Done done)
    {
        const auto deadline = Clock::now() + limit;
        for (;;) {
            if (done())
                return true;
            if (Clock::now() >= deadline)
                return false;
            pumpEvents(kPollMs);
        }
    }

    // Screen pixels per logical pixel, as the program is told: by the toolkit's scale on
    // Linux, by the screen's dots per inch on Windows.
    static double scale()
    {
        const double s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        return s > 0 ? s : WindowsProgram::scaleFromEnvironment();
    }
    static QRect onScreen(QRect logical)
    {
        return QRect((QPointF(logical.topLeft()) * scale()).toPoint(), (QSizeF(logical.size()) * scale()).toSize());
    }

    // Only what the watch of the pads looks at, the four pads' points and the START lamp, in
    // a picture of the window in logical pixels: a whole picture of a window of twice the
    // pixels takes long enough to miss the short dark pause between two colours.
    QImage watchShot()
    {
        if (scale() == 1.0)
            return shot();
        QImage logical(kClientArea.size(), QImage::Format_RGB32);
        logical.fill(Qt::black);
        std::vector<QPoint> points{kStartLamp};
        for (int c : kPads)
            points.push_back(padPoint(c));
        for (const QPoint p : points) {
            const QPoint at(static_cast<int>((p.x() + 0.5) * scale()), static_cast<int>((p.y() + 0.5) * scale()));
            const QImage one = session_->grab(QRect(at, QSize(1, 1)));
            if (one.isNull())
                return {};
            logical.setPixel(p, one.pixel(0, 0));
        }
        return logical;
    }

    // The window's picture in logical pixels: each the screen pixel at its middle.
    QImage shot()
    {
        const QImage screen = session_->grab();
        if (scale() == 1.0 || screen.isNull())
            return screen;
        QImage logical(kClientArea.size(), QImage::Format_RGB32);
        for (int y = 0; y < logical.height(); ++y) {
            const auto *from = reinterpret_cast<const QRgb *>(screen.constScanLine(static_cast<int>((y + 0.5) * scale())));
            auto *to = reinterpret_cast<QRgb *>(logical.scanLine(y));
            for (int x = 0; x < logical.width(); ++x)
                to[x] = from[static_cast<int>((x + 0.5) * scale())];
        }
        return logical;
    }

    // Where a point of the window's client area lies on the screen.
    QPoint screenPoint(QPoint client) const
    {
        const QPointF at = (QPointF(client) + QPointF(0.5, 0.5)) * scale();
        return origin_ + QPoint(static_cast<int>(at.x()), static_cast<int>(at.y()));
    }

    void click(QPoint client)
    {
        QString error;
        ASSERT_TRUE(session_->click(screenPoint(client), &error)) << error;
    }

    // Watches until `count` pads have lit and gone dark again, one at a time; the first
    // light is timed from `from`.
    Watched watchPads(std::size_t count, Ms limit, Clock::time_point from = Clock::now())
    {
        Watched w;
        int current = 0;
        const bool done = pollUntil(limit, [&] {
            const QImage s = watchShot();
            const std::vector<int> lit = litPads(s);
            if (lit.size() > 1) {
                w.problem = QStringLiteral("two pads lit at once");
                return true;
            }
            const int now = lit.empty() ? 0 : lit.front();
            if (current != 0 && now != current) {
                w.colours.push_back(current);
                if (now != 0) {
                    w.problem = QStringLiteral("a pad lit without a dark pause after the one before");
                    return true;
                }
            }
            if (now != 0 && current == 0 && w.firstLight.count() < 0) {
                w.firstLight = std::chrono::duration_cast<Ms>(Clock::now() - from);
                w.startLamp = colourAt(s, kStartLamp);
            }
            current = now;
            return w.colours.size() >= count;
        });
        if (!done)
            w.problem = QStringLiteral("the pads did not light %1 times within %2 ms").arg(count).arg(limit.count());
        return w;
    }

    // Repeats a one-colour turn and waits for the pause before the next playback.
    void repeat(int colour)
    {
        click(padPoint(colour));
        pumpEvents(kOwnPressGoneMs);
        EXPECT_TRUE(litPads(shot()).empty()) << "a pad is lit in the pause after a correct colour";
    }

    // Closes the window as a window manager does and returns the settings record the
    // program wrote on its way out (the store keeps it in quotes, as it holds commas).
    std::string closeAndReadRecord()
    {
        EXPECT_TRUE(session_->requestClose());
        if (!program_.waitForExit(5s)) {
            ADD_FAILURE() << "the program still runs 5 s after the close request";
            return "(not closed)";
        }
        EXPECT_TRUE(program_.exitedNormally());
        EXPECT_EQ(program_.exitCode(), 0) << program_.output();
        return readRecord();
    }

    // The settings record as stored now: in the registry for the Windows program.
    std::string readRecord()
    {
        if (windows_)
            return windows_->readRecord();
        QFile file(config_.filePath(QStringLiteral("Zendrik/velmora.conf")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return "(no Zendrik/velmora.conf)";
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.startsWith(QLatin1String("settings=")))
                continue;
            QString value = line.mid(9);
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            return value.toStdString();
        }
        return "(no settings line in: " + text.toStdString() + ")";
    }

    // The X11 display itself, for pointer moves a click does not make.
    VirtualDisplay &x11Display() { return static_cast<X11Session &>(*session_).display(); }

    std::unique_ptr<Session> session_;
    QTemporaryDir config_;
    std::unique_ptr<WindowsProgram> windows_ = WindowsProgram::fromEnvironment();
    ChildProcess program_;
    QPoint origin_;
};

// The plays that are the same on X11 and on Wayland.
class PlayTest : public PlayFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    bool onWayland() const override { return GetParam() == std::string("Wayland"); }
};

TEST_P(PlayTest, BoardAtStartUpAndTheRecordWrittenAtClose)
{
    // Under Wine without a window manager the window has no frame, and where its frame would
    // open is the window manager's test.
    if (session_->placesWindows() && !windows_)
        EXPECT_EQ(session_->clientRect(), onScreen(kClientArea));
    else
        EXPECT_EQ(session_->clientRect().size(), onScreen(kClientArea).size());
    // Native in this session, and named so that the desktop finds its entry and icon; a
    // Windows program under Wine is named after its executable.
    EXPECT_EQ(session_->notNative(), QString());
    EXPECT_EQ(session_->windowId(), windows_ ? QStringLiteral("korvala.exe") : kAppId);
    const QImage s = shot();
    ASSERT_EQ(s.size(), kClientArea.size());

    const QColor background = colourAt(s, kCorner);
    EXPECT_NE(background, QColor(Qt::white));
    EXPECT_NE(background, QColor(Qt::black));
    struct Check
    {
        const char *what;
        QPoint at;
        QColor expected;
    };
    const Check checks[] = {
        {"body between B and R", {165, 100}, Qt::black},
        {"body between V and J", {165, 230}, Qt::black},
        {"body between R and V", {100, 160}, Qt::black},
        {"body between B and J", {230, 160}, Qt::black},
        {"hole above the face", {165, 138}, background},
        {"hole below the face", {165, 182}, background},
        {"hole left of the face", {144, 160}, background},
        {"hole right of the face", {186, 160}, background},
        {"outer corner of B", {295, 30}, background},
        {"outer corner of J", {295, 289}, background},
        {"outer corner of V", {36, 289}, background},
        {"outer corner of R", {36, 30}, background},
        {"pad B", padPoint(1), padOffColour(1)},
        {"pad J", padPoint(2), padOffColour(2)},
        {"pad V", padPoint(3), padOffColour(3)},
        {"pad R", padPoint(4), padOffColour(4)},
        {"neutral face", kFacePoint, kNeutralFace},
        {"START lamp", kStartLamp, kSilver},
    };
    for (const Check &c : checks) {
        EXPECT_EQ(describe(colourAt(s, c.at)), describe(c.expected))
            << c.what << " at (" << c.at.x() << "," << c.at.y() << ")";
    }

    if (const QString out = qEnvironmentVariable("KORVALA_SCREENSHOT_OUT"); !out.isEmpty()) {
        EXPECT_TRUE(session_->grab().save(out, "PNG")) << "cannot write " << out;
    }

    EXPECT_EQ(closeAndReadRecord(), "1,1,0,0,0");
}

TEST_P(PlayTest, TitlesAreTheCaptionsAlone)
{
    EXPECT_EQ(session_->title(), kCaption);
    click(kInfoIcon);
    click(kHelpIcon);
    QStringList titles;
    pollUntil(5s, [&] {
        titles = session_->shownTitles();
        return titles.size() >= 3;
    });
    titles.sort();
    EXPECT_EQ(titles, QStringList({QStringLiteral("KORVALA V1.1"), QStringLiteral("Korvala"),
                                   QStringLiteral("Korvala")}))
        << titles.join(QStringLiteral(" | "));
}

TEST_P(PlayTest, GameOneRepeatedOnceThenMissed)
{
    const auto clicked = Clock::now();
    click(kStartLamp);
    const Watched first = watchPads(1, 3s, clicked);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    EXPECT_LE(first.firstLight.count(), 500) << "the first colour lit late after the click on START";
    EXPECT_EQ(describe(first.startLamp), describe(kRed)) << "START while the first colour is lit";
    const int colour = first.colours.front();

    // The right colour: the game goes on with a sequence one longer, starting the same.
    pumpEvents(kTurnOpensMs);
    repeat(colour);
    const Watched second = watchPads(2, 4s);
    ASSERT_TRUE(second.problem.isEmpty()) << second.problem;
    EXPECT_EQ(second.colours.front(), colour) << "the second turn does not replay the first colour first";

    // A wrong colour: sad face, the expected colour buzzed, and the game stops.
    pumpEvents(kTurnOpensMs);
    const int wrong = colour % 4 + 1;
    click(padPoint(wrong));
    EXPECT_TRUE(pollUntil(1500ms, [&] { return colourAt(shot(), kFacePoint) == kSadFace; }))
        << "face: " << describe(colourAt(shot(), kFacePoint));
    int buzzes = 0;
    bool wasLit = false;
    EXPECT_TRUE(pollUntil(5s, [&] {
        const QImage s = watchShot();
        const bool lit = padState(s, colour) == PadState::Lit;
        buzzes += lit && !wasLit;
        wasLit = lit;
        return colourAt(s, kStartLamp) == kSilver;
    })) << "START is still " << describe(colourAt(shot(), kStartLamp));
    EXPECT_GE(buzzes, 3) << "the expected colour " << padName(colour) << " was not buzzed";
    EXPECT_EQ(describe(colourAt(shot(), kFacePoint)), describe(kSadFace));

    // Missed on the second turn: one colour was repeated.
    EXPECT_EQ(closeAndReadRecord(), "1,1,1,0,0");
}

TEST_P(PlayTest, PlayedSequenceIsHeardToneByTone)
{
    if (const QString problem = soundServerProblem(); !problem.isEmpty()) {
        GTEST_SKIP() << problem;
    }
    MonitorRecording recording;
    QString error;
    ASSERT_TRUE(recording.start(&error)) << error;

    click(kStartLamp);
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    pumpEvents(kTurnOpensMs);
    repeat(first.colours.front());
    const Watched second = watchPads(2, 4s);
    ASSERT_TRUE(second.problem.isEmpty()) << second.problem;

    // The first playback, the player's own press, the second playback.
    std::vector<int> lit = first.colours;
    lit.push_back(first.colours.front());
    lit.insert(lit.end(), second.colours.begin(), second.colours.end());
    pollUntil(2s, [&] { return heardTones(recording.samples(), MonitorRecording::rate()).size() >= lit.size(); });
    recording.stop();
    const std::vector<HeardTone> heard = heardTones(recording.samples(), MonitorRecording::rate());
    EXPECT_EQ(namesOf(heard), lit) << "the tones heard are not those of the pads that lit, in order (1 B, 2 J, "
                                      "3 V, 4 R; 0 unknown):"
                                   << listTones(heard);
    for (const HeardTone &t : heard) {
        // Each clip plays whole, once. A busy machine may starve the sound output for a moment,
        // which leaves a hole in the tone but loses none of it; such holes are shown, not failed.
        EXPECT_NEAR(t.lengthMs - t.holesMs, kToneMs, 20.0) << "tone of " << t.colour << " at " << t.startMs << " ms";
        if (t.holesMs > 0)
            std::cerr << "note: the tone at " << qRound(t.startMs) << " ms has " << qRound(t.holesMs)
                      << " ms of silence inside it: the sound output ran dry\n";
    }

    // Closed in the middle of the player's turn: no score yet.
    EXPECT_EQ(closeAndReadRecord(), "1,1,0,0,0");
}

INSTANTIATE_TEST_SUITE_P(Sessions, PlayTest, ::testing::Values("X11", "Wayland"),
                         [](const ::testing::TestParamInfo<const char *> &session) { return std::string(session.param); });

// A left click on START mixed with a middle click on a pad, in the orders a quick player
// makes: START starts a game, and the next click on START stops it.
struct MixedClicks
{
    const char *name;
    // The pointer's steps: START, B and B-corner move it there.
    QStringList steps;
};

void PrintTo(const MixedClicks &m, std::ostream *os) { *os << m.name; }

class StartWithPadHeld : public PlayFixture, public ::testing::WithParamInterface<MixedClicks>
{
};

TEST_P(StartWithPadHeld, StartIsDownExactlyWhileAGameRuns)
{
    const auto to = [this](QPoint client) {
        const QPoint p = screenPoint(client);
        return QStringList{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
    };
    QStringList steps;
    for (const QString &step : GetParam().steps)
        steps += step == QLatin1String("START") ? to(kStartLamp)
            : step == QLatin1String("B")        ? to(padPoint(1))
            : step == QLatin1String("B-corner") ? to(kPadBCorner)
                                                : QStringList{step};
    QString error;
    ASSERT_TRUE(x11Display().pointer(steps, &error)) << error;

    // The game's first colour has played by now; START is down.
    pumpEvents(1000);
    EXPECT_EQ(describe(colourAt(shot(), kStartLamp)), describe(kRed)) << "START after the click";
    // The pointer is on START already (a move to where it is would wait for a motion forever).
    ASSERT_TRUE(x11Display().pointer({QStringLiteral("click"), QStringLiteral("1")}, &error)) << error;
    EXPECT_TRUE(pollUntil(1s, [&] { return colourAt(shot(), kStartLamp) == kSilver; }))
        << "the second click on START did not stop the game: START is " << describe(colourAt(shot(), kStartLamp));
    pumpEvents(600);
    EXPECT_FALSE(pollUntil(1500ms, [&] { return !litPads(shot()).empty(); }))
        << "a colour plays after the second click on START";
    EXPECT_EQ(describe(colourAt(shot(), kStartLamp)), describe(kSilver));
}

INSTANTIATE_TEST_SUITE_P(
    PlayTest, StartWithPadHeld,
    ::testing::Values(
        // B held by the middle button through the whole click on START.
        MixedClicks{"PadHeldThroughTheClick",
                    {"B", "mousedown", "2", "START", "mousedown", "1", "mouseup", "1", "mouseup", "2"}},
        // B's middle click ends while the left button is down on START.
        MixedClicks{"PadReleasedDuringTheClick",
                    {"B", "mousedown", "2", "START", "mousedown", "1", "mouseup", "2", "mouseup", "1"}},
        // The middle button held on a white corner of B's square, which is no press on B.
        MixedClicks{"PadCornerHeldThroughTheClick",
                    {"B-corner", "mousedown", "2", "START", "mousedown", "1", "mouseup", "1", "mouseup", "2"}}),
    [](const auto &p) { return std::string(p.param.name); });

// The game played from the keyboard alone, through the keys X sends the window that has it.
class KeysTest : public PlayFixture
{
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        // Without a window manager the X server gives the keyboard to the window under the
        // pointer; Wine, which waits for a manager to give it, keeps the keys away from a
        // window the pointer is not on. The pointer rests on the window's background.
        if (windows_ && !HasFatalFailure()) {
            const QPoint at = screenPoint(kCorner);
            QString error;
            ASSERT_TRUE(x11Display().pointer({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())},
                                             &error))
                << error;
        }
    }

    void keys(const QStringList &steps)
    {
        QString error;
        ASSERT_TRUE(x11Display().keyboard(steps, &error)) << error;
    }
    void key(const QString &name) { keys({QStringLiteral("key"), name}); }
    // A pad's letter, and its keypad key with Num Lock off and on.
    static QString letter(int colour) { return QStringList{"", "b", "y", "g", "r"}[colour]; }
    static QString keypadOff(int colour) { return QStringList{"", "KP_Prior", "KP_Next", "KP_End", "KP_Home"}[colour]; }
    static QString keypadOn(int colour) { return QStringList{"", "KP_9", "KP_3", "KP_1", "KP_7"}[colour]; }

    // Repeats a turn by one key per colour, each pressed and released, and returns the next
    // playback: the sequence one longer, starting the same, if the turn was right.
    Watched repeatTurn(const std::vector<int> &colours, QString (*keyOf)(int))
    {
        pumpEvents(kTurnOpensMs);
        for (int c : colours) {
            key(keyOf(c));
            pumpEvents(kOwnPressGoneMs);
        }
        return watchPads(colours.size() + 1, Ms(2000 + 600 * static_cast<int>(colours.size())));
    }
    static bool startsWith(const std::vector<int> &longer, const std::vector<int> &shorter)
    {
        return longer.size() > shorter.size() && std::equal(shorter.begin(), shorter.end(), longer.begin());
    }
    void setNumLock(bool on)
    {
        if (x11Display().numLockOn() != on)
            key(QStringLiteral("Num_Lock"));
        ASSERT_EQ(x11Display().numLockOn(), on);
    }
};

TEST_F(KeysTest, GameOneTurnsRepeatedByLettersAndByTheKeypadInEachNumLockState)
{
    setNumLock(false);
    key(QStringLiteral("Return"));
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    EXPECT_EQ(describe(first.startLamp), describe(kRed)) << "Return did not start the game";

    const Watched second = repeatTurn(first.colours, letter);
    ASSERT_TRUE(second.problem.isEmpty()) << "after the letters: " << second.problem;
    ASSERT_TRUE(startsWith(second.colours, first.colours));

    const Watched third = repeatTurn(second.colours, keypadOff);
    ASSERT_TRUE(third.problem.isEmpty()) << "after the keypad, Num Lock off: " << third.problem;
    ASSERT_TRUE(startsWith(third.colours, second.colours));

    setNumLock(true);
    const Watched fourth = repeatTurn(third.colours, keypadOn);
    ASSERT_TRUE(fourth.problem.isEmpty()) << "after the keypad, Num Lock on: " << fourth.problem;
    EXPECT_TRUE(startsWith(fourth.colours, third.colours));
    setNumLock(false);

    // Return again stops the game: START goes up and nothing more plays.
    pumpEvents(kTurnOpensMs);
    key(QStringLiteral("Return"));
    EXPECT_TRUE(pollUntil(1s, [&] { return colourAt(shot(), kStartLamp) == kSilver; }))
        << "Return did not stop the game: START is " << describe(colourAt(shot(), kStartLamp));
    EXPECT_FALSE(pollUntil(1500ms, [&] { return !litPads(shot()).empty(); })) << "a colour plays after the stop";
    // A game stopped by START neither wins nor misses: no score is kept.
    EXPECT_EQ(closeAndReadRecord(), "1,1,0,0,0");
}

// Held through a turn of two colours: were its repeats presses, the next would be judged as
// the second colour, and lose or end the turn before the player gives it.
TEST_F(KeysTest, AKeyHeldForASecondIsOnePressAndThePadStaysLitTillItsRelease)
{
    key(QStringLiteral("Return"));
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    const Watched second = repeatTurn(first.colours, letter);
    ASSERT_TRUE(second.problem.isEmpty()) << second.problem;
    const int colour = second.colours[0];
    pumpEvents(kTurnOpensMs);
    keys({QStringLiteral("keydown"), letter(colour)});
    pumpEvents(1000);
    EXPECT_EQ(litPads(shot()), std::vector<int>{colour}) << "the pad is not lit a second into the hold";
    keys({QStringLiteral("keyup"), letter(colour)});
    EXPECT_TRUE(pollUntil(300ms, [&] { return litPads(shot()).empty(); })) << "the pad stays lit after the release";
    // The turn waits for its second colour: no loss, and no playback.
    EXPECT_FALSE(pollUntil(1200ms, [&] { return !litPads(watchShot()).empty(); }))
        << "a pad lit before the second colour was given: face " << describe(colourAt(shot(), kFacePoint));
    EXPECT_EQ(describe(colourAt(shot(), kFacePoint)), describe(kNeutralFace));
    key(letter(second.colours[1]));
    const Watched third = watchPads(3, 5s);
    ASSERT_TRUE(third.problem.isEmpty()) << third.problem;
    EXPECT_TRUE(startsWith(third.colours, second.colours));
}

TEST_F(KeysTest, AWrongKeyLoses)
{
    key(QStringLiteral("Return"));
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    pumpEvents(kTurnOpensMs);
    key(letter(first.colours.front() % 4 + 1));
    EXPECT_TRUE(pollUntil(1500ms, [&] { return colourAt(shot(), kFacePoint) == kSadFace; }))
        << "face: " << describe(colourAt(shot(), kFacePoint));
    EXPECT_TRUE(pollUntil(5s, [&] { return colourAt(shot(), kStartLamp) == kSilver; }))
        << "START is still " << describe(colourAt(shot(), kStartLamp));
}

TEST_F(KeysTest, KeysDuringAPlaybackLightTheirPadButAreNotJudged)
{
    MonitorRecording recording;
    const bool listening = soundServerProblem().isEmpty();
    QString error;
    if (listening) {
        ASSERT_TRUE(recording.start(&error)) << error;
    }
    key(QStringLiteral("Return"));
    // While the playback's colour is lit, another pad's key.
    int played = 0;
    ASSERT_TRUE(pollUntil(3s, [&] {
        const std::vector<int> lit = litPads(watchShot());
        played = lit.empty() ? 0 : lit.front();
        return played != 0;
    }));
    const int other = played % 4 + 1;
    keys({QStringLiteral("keydown"), letter(other)});
    std::vector<int> lit = litPads(shot());
    keys({QStringLiteral("keyup"), letter(other)});
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, (std::vector<int>{std::min(played, other), std::max(played, other)}))
        << "the key's pad does not light beside the played one";

    // The key's tone cut the played one off; it sounds whole before the turn opens.
    EXPECT_TRUE(pollUntil(2s, [&] { return litPads(shot()).empty(); }));
    pumpEvents(kTurnOpensMs);
    if (listening) {
        recording.stop();
        const std::vector<HeardTone> heard = heardTones(recording.samples(), MonitorRecording::rate());
        const std::vector<int> names = namesOf(heard);
        EXPECT_NE(std::find(names.begin(), names.end(), other), names.end())
            << "the key's tone was not heard during the playback:" << listTones(heard);
    }

    // Not judged: the turn that opens after the playback takes the played colour.
    key(letter(played));
    const Watched second = watchPads(2, 4s);
    ASSERT_TRUE(second.problem.isEmpty()) << second.problem << "; face " << describe(colourAt(shot(), kFacePoint));
    EXPECT_EQ(second.colours.front(), played);
}

// Game 2 from the keyboard: the first colour given, each player repeats the sequence and adds
// one by a key, until a wrong one ends it.
TEST_F(KeysTest, GameTwoRepeatedAndAddedToByKeys)
{
    keys({"key", "Tab", "key", "Tab", "key", "space", "key", "Return"});
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    std::vector<int> sequence = first.colours;
    pumpEvents(kTurnOpensMs);
    for (int added : {3, 2}) {
        for (int c : sequence) {
            key(letter(c));
            pumpEvents(kOwnPressGoneMs);
        }
        key(letter(added));
        pumpEvents(kOwnPressGoneMs);
        sequence.push_back(added);
        EXPECT_EQ(describe(colourAt(shot(), kFacePoint)), describe(kNeutralFace)) << "after adding " << padName(added);
    }
    // Three colours in play; the next player starts with a wrong one.
    key(letter(sequence.front() % 4 + 1));
    EXPECT_TRUE(pollUntil(1500ms, [&] { return colourAt(shot(), kFacePoint) == kSadFace; }))
        << "face: " << describe(colourAt(shot(), kFacePoint));
    EXPECT_TRUE(pollUntil(5s, [&] { return colourAt(shot(), kStartLamp) == kSilver; }));
    EXPECT_EQ(closeAndReadRecord(), "2,4,0,2,0");
}

// Game 3 with two players at one keyboard, red on R and blue on B: when green or yellow, which
// nobody owns, is to be given, red gives a wrong colour and puts it out; once only red and
// blue are left, blue stops answering, goes out when the five seconds are up, and red wins.
TEST_F(KeysTest, GameThreeForTwoPlayersAtOneKeyboard)
{
    keys({"key", "Tab", "key", "Tab", "key", "Tab", "key", "space", "key", "Return"});
    constexpr int kRed = 4, kBlue = 1;
    std::vector<int> out;
    std::size_t length = 1;
    // The game's length is the luck of its sequences: bounded by turns, not by the clock, which
    // a slow machine (the Windows program under Wine on two processors) runs past; each turn
    // has its own deadlines below.
    for (int turns = 0; out.size() < 3 && turns < 40; ++turns) {
        const Watched turn = watchPads(length, Ms(1500 + 700 * static_cast<int>(length)));
        ASSERT_TRUE(turn.problem.isEmpty()) << turn.problem << " (turn of " << length << ")";
        for (int c : turn.colours)
            ASSERT_TRUE(std::find(out.begin(), out.end(), c) == out.end()) << padName(c) << " plays though it is out";
        pumpEvents(kTurnOpensMs);
        // The players give their own colours until one nobody owns, or blue's once only red and
        // blue are left.
        const bool blueQuits = out.size() == 2;
        int missed = 0;
        for (int c : turn.colours) {
            if (c != kRed && c != kBlue) {
                key(letter(kRed));
                missed = c;
                break;
            }
            if (c == kBlue && blueQuits) {
                missed = c;
                break;
            }
            key(letter(c));
            pumpEvents(kOwnPressGoneMs);
        }
        if (missed == 0) {
            ++length;
            continue;
        }
        // The sad face, the colour out, and a new sequence of one.
        ASSERT_TRUE(pollUntil(7s, [&] { return colourAt(shot(), kFacePoint) == kSadFace; }))
            << padName(missed) << " was not put out";
        out.push_back(missed);
        if (out.size() == 3)
            break;
        ASSERT_TRUE(pollUntil(6s, [&] { return colourAt(shot(), kFacePoint) == kNeutralFace; }));
        length = 1;
    }
    ASSERT_EQ(out.size(), 3u) << "the game did not come to its end in 40 turns";
    EXPECT_EQ(out.back(), kBlue);
    // Red wins: the happy face, then the game ends with red the one pad still in play.
    EXPECT_TRUE(pollUntil(5s, [&] {
        const QColor face = colourAt(shot(), kFacePoint);
        return face != kSadFace && face != kNeutralFace;
    })) << "face: " << describe(colourAt(shot(), kFacePoint));
    EXPECT_TRUE(pollUntil(10s, [&] { return colourAt(shot(), kStartLamp) == kSilver; }));
    const QImage end = shot();
    EXPECT_EQ(padState(end, kRed), PadState::Off);
    for (int c : out)
        EXPECT_EQ(padState(end, c), PadState::Other) << padName(c) << " is not shown out";
}

struct Choice
{
    const char *name;
    QStringList keys;
    const char *record;
};

void PrintTo(const Choice &c, std::ostream *os) { *os << c.name; }

class ChosenByTab : public KeysTest, public ::testing::WithParamInterface<Choice>
{
};

// The focus starts on START and goes GAME 1 to 3, then LEVEL 1 to 4; Space clicks it there.
TEST_P(ChosenByTab, TabAndSpaceChooseAndTheRecordSaysSo)
{
    keys(GetParam().keys);
    pumpEvents(300);
    EXPECT_EQ(closeAndReadRecord(), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    PlayTest, ChosenByTab,
    ::testing::Values(Choice{"GameTwo", {"key", "Tab", "key", "Tab", "key", "space"}, "2,4,0,0,0"},
                      Choice{"LevelThree",
                             {"key", "Tab", "key", "Tab", "key", "Tab", "key", "Tab", "key", "Tab", "key", "Tab", "key",
                              "space"},
                             "1,3,0,0,0"},
                      // Back from LEVEL 1 to GAME 3 with Shift+Tab.
                      Choice{"GameThreeBackwards",
                             {"key", "Tab", "key", "Tab", "key", "Tab", "key", "Tab", "key", "shift+Tab", "key", "space"},
                             "3,4,0,0,0"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST_F(KeysTest, F1OpensTheHelpWindowAndEscapeClosesIt)
{
    key(QStringLiteral("F1"));
    QStringList titles;
    EXPECT_TRUE(pollUntil(3s, [&] {
        titles = session_->shownTitles();
        return titles.contains(QStringLiteral("Korvala"));
    })) << titles.join(QStringLiteral(" | "));
    pumpEvents(300);
    key(QStringLiteral("Escape"));
    EXPECT_TRUE(pollUntil(3s, [&] { return !session_->shownTitles().contains(QStringLiteral("Korvala")); }))
        << session_->shownTitles().join(QStringLiteral(" | "));
}

// A best score reached, then the program ended by a signal: the record holds it. The three
// signals that ask a program to end close it as its close button does (the level chosen after
// the game is written too); one that kills it leaves what was written as the best was reached.
struct Ending
{
    const char *name;
    int signal;
    const char *record;
};

void PrintTo(const Ending &e, std::ostream *os) { *os << e.name; }

class EndedBySignal : public PlayFixture, public ::testing::WithParamInterface<Ending>
{
};

TEST_P(EndedBySignal, TheBestScoreReachedIsKept)
{
    // The first colour repeated, the second turn missed: a best score of 1.
    click(kStartLamp);
    const Watched first = watchPads(1, 3s);
    ASSERT_TRUE(first.problem.isEmpty()) << first.problem;
    const int colour = first.colours.front();
    pumpEvents(kTurnOpensMs);
    repeat(colour);
    const Watched second = watchPads(2, 4s);
    ASSERT_TRUE(second.problem.isEmpty()) << second.problem;
    pumpEvents(kTurnOpensMs);
    click(padPoint(colour % 4 + 1));
    EXPECT_TRUE(pollUntil(5s, [&] { return readRecord() == "1,1,1,0,0"; }))
        << "the best score was not kept at the end of the miss: " << readRecord();
    click(kLevel2);
    pumpEvents(300);

    ASSERT_TRUE(program_.signal(GetParam().signal));
    ASSERT_TRUE(program_.waitForExit(5s)) << "the program still runs 5 s after the signal";
    if (GetParam().signal != SIGKILL) {
        EXPECT_TRUE(program_.exitedNormally());
        EXPECT_EQ(program_.exitCode(), 0) << program_.output();
    }
    EXPECT_EQ(readRecord(), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(PlayTest, EndedBySignal,
                         ::testing::Values(Ending{"Term", SIGTERM, "1,2,1,0,0"}, Ending{"Int", SIGINT, "1,2,1,0,0"},
                                           Ending{"Hup", SIGHUP, "1,2,1,0,0"}, Ending{"Kill", SIGKILL, "1,1,1,0,0"}),
                         [](const auto &p) { return std::string(p.param.name); });

// The Windows program when the session ends (a logoff or a shutdown: WM_QUERYENDSESSION, then
// WM_ENDSESSION, as Wine's wineboot sends them): it closes as its close button does, the
// record written with the level chosen last. Run with the Windows build only.
struct SessionEnd
{
    const char *name;
    QStringList options;
};

void PrintTo(const SessionEnd &e, std::ostream *os) { *os << e.name; }

class EndedWithTheSession : public PlayFixture, public ::testing::WithParamInterface<SessionEnd>
{
};

TEST_P(EndedWithTheSession, ClosesAsItsCloseButtonDoes)
{
    ASSERT_TRUE(windows_) << "the Windows build is not named (KORVALA_E2E_WINDOWS_PROGRAM)";
    click(kLevel2);
    pumpEvents(300);
    EXPECT_EQ(readRecord().substr(0, 1), "(") << "a record before the end: " << readRecord();

    QString output;
    EXPECT_TRUE(windows_->runWine(QStringList{QStringLiteral("wineboot")} + GetParam().options, 30000, &output))
        << output;
    ASSERT_TRUE(program_.waitForExit(10s)) << "the program still runs 10 s after the session ended";
    EXPECT_EQ(readRecord(), "1,2,0,0,0");
}

INSTANTIATE_TEST_SUITE_P(PlayTest, EndedWithTheSession,
                         ::testing::Values(SessionEnd{"Logoff", {QStringLiteral("--end-session")}},
                                           SessionEnd{"Shutdown", {QStringLiteral("--end-session"), QStringLiteral("--shutdown")}}),
                         [](const auto &p) { return std::string(p.param.name); });

} // namespace
