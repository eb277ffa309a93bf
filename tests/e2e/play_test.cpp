// The real program, played as a player would: in a private X server without a window
// manager, with synthetic clicks, watched through pictures of its window and heard through
// the private sound server's null sink (scripts/with-services.sh). Run again with
// QT_SCALE_FACTOR=2 (tests/e2e/CMakeLists.txt), which the program inherits: the window is
// then twice as large on the screen, and clicks and pictures go through that scale.
#include "tests/audio/ToneMonitor.h"
#include "tests/e2e/BoardLook.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/HeardTones.h"
#include "tests/e2e/VirtualDisplay.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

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
constexpr QRect kClientArea{199, 107, 344, 474}; // in the window's logical pixels
constexpr QPoint kCorner{2, 2}; // window background, far from the board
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

class PlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(display_.start(&error)) << error;
        ASSERT_TRUE(config_.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display_.name());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, environment, &error)) << error;
        window_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(window_, 0u) << "no window titled " << kCaption << " appeared; the program said:\n"
                               << program_.output();
        ASSERT_TRUE(pollUntil(5s, [&] { return padState(shot(), 1) == PadState::Off; }))
            << "the board is not drawn; the program said:\n" << program_.output();
    }

    void TearDown() override
    {
        if (HasFailure() && program_.running())
            std::cerr << "The program said:\n" << program_.output() << '\n';
        program_.end();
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

    // Screen pixels per logical pixel, as the program is told.
    static double scale()
    {
        const double s = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        return s > 0 ? s : 1.0;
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
        QImage logical(kClientArea.size(), QImage::Format_RGB32);
        logical.fill(Qt::black);
        std::vector<QPoint> points{kStartLamp};
        for (int c : kPads)
            points.push_back(padPoint(c));
        for (const QPoint p : points) {
            const QPoint at(static_cast<int>((p.x() + 0.5) * scale()), static_cast<int>((p.y() + 0.5) * scale()));
            const QImage one = display_.grab(window_, QRect(at, QSize(1, 1)));
            if (one.isNull())
                return {};
            logical.setPixel(p, one.pixel(0, 0));
        }
        return logical;
    }

    // The window's picture in logical pixels: each the screen pixel at its middle.
    QImage shot()
    {
        const QImage screen = display_.grab(window_);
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

    void click(QPoint client)
    {
        QString error;
        const QPointF at = (QPointF(kClientArea.topLeft() + client) + QPointF(0.5, 0.5)) * scale();
        ASSERT_TRUE(display_.click(QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())), &error)) << error;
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
        EXPECT_TRUE(display_.requestClose(window_));
        if (!program_.waitForExit(5s)) {
            ADD_FAILURE() << "the program still runs 5 s after the close request";
            return "(not closed)";
        }
        EXPECT_TRUE(program_.exitedNormally());
        EXPECT_EQ(program_.exitCode(), 0) << program_.output();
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

    VirtualDisplay display_;
    QTemporaryDir config_;
    ChildProcess program_;
    WindowId window_ = 0;
};

TEST_F(PlayTest, BoardAtStartUpAndTheRecordWrittenAtClose)
{
    EXPECT_EQ(display_.clientRect(window_), onScreen(kClientArea));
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
        EXPECT_TRUE(display_.grab(window_).save(out, "PNG")) << "cannot write " << out;
    }

    EXPECT_EQ(closeAndReadRecord(), "1,1,0,0,0");
}

TEST_F(PlayTest, GameOneRepeatedOnceThenMissed)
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

TEST_F(PlayTest, PlayedSequenceIsHeardToneByTone)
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
    pollUntil(2s, [&] { return heardTones(recording.samples(), MonitorRecording::kRate).size() >= lit.size(); });
    recording.stop();
    const std::vector<HeardTone> heard = heardTones(recording.samples(), MonitorRecording::kRate);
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

} // namespace
