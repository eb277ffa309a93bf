// The real program in the system's language, as a player and a screen reader meet it: on a
// private X server with its accessibility on, read by an AT-SPI client (read_accessible.py) on a
// private session bus. The language comes from the environment, as a desktop sets it.
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/e2e/WindowsProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <memory>

using namespace korvala::e2e;
using namespace std::chrono_literals;

namespace {

// The title is the same in the tested languages, so it finds the board whatever the environment
// says.
const QString kCaption = QStringLiteral("KORVALA V1.1");
const QString kClient = QStringLiteral(KORVALA_SOURCE_DIR "/tests/e2e/read_accessible.py");
// A full path, so that PATH cannot bring in an interpreter without pyatspi.
const QString kPython = QStringLiteral("/usr/bin/python3");
// This point and the next count from the top left of the board's client area, which the clicks add
// to them.
constexpr QPoint kInfoIcon{293, 408};
constexpr QPoint kHelpIcon{45, 408};
// The help window's text box, in the window.
constexpr QRect kHelpText{16, 8, 401, 577};

// One case of the suite: the variables that ask for a language and the UTF-8 texts the program
// must then show.
struct Language
{
    const char *name;
    // The inherited language variables are removed first, so of those four the program sees only
    // the ones listed here.
    std::vector<std::pair<const char *, const char *>> environment;
    const char *redPad;
    const char *helpOpening; // how the help text begins
    // The order matters: the test waits for the last one, at index 2, before it counts them.
    std::vector<const char *> scores; // games 1 to 3 with best scores 1, 2 and 5
    // Chooses which edge of the help text must be straight and which ragged.
    bool rightToLeft;
};

// gtest prints a failing test's parameter with this; without it the output would be the bytes of
// the struct.
std::ostream &operator<<(std::ostream &out, const Language &l) { return out << l.name; }

}
// The unnamed namespace is closed around this operator so that it lies in the global one, beside
// QString, where lookup from gtest's templates finds it.
static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }
namespace {

// Runs the program once for each test and language, with a record written beforehand. Only the
// program's environment is given the language; the bus and the client run without one.
class InLanguage : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kPython)) << kPython << " is missing: run scripts/setup.sh";
        QString error;
        ASSERT_TRUE(dirs_.isValid());
        ASSERT_TRUE(display_.start(&error)) << error;
        environment_ = QProcessEnvironment::systemEnvironment();
        // All four have to go, since by the usual order LANGUAGE comes before LC_ALL, then
        // LC_MESSAGES, then LANG: one left over from the machine could outrank the case's own.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment_.remove(QLatin1String(name));
        ASSERT_TRUE(bus_.start(QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
                               environment_, &error))
            << error;
        QString address;
        for (int i = 0; i < 100 && address.isEmpty(); ++i) {
            for (const QString &line : bus_.output().split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("unix:")))
                    address = line.trimmed();
            if (address.isEmpty()) {
                QThread::msleep(50);
                // The daemon's output comes in through Qt's event loop; without this the loop
                // would wait its five seconds and see nothing.
                QCoreApplication::processEvents();
            }
        }
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon gave no address: " << bus_.output().toStdString();
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        environment_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs_.filePath(QStringLiteral("config")));
        // Best scores 1, 2 and 5: a singular, a plural and, in Polish, its second plural.
        ASSERT_TRUE(QDir().mkpath(dirs_.filePath(QStringLiteral("config/Zendrik"))));
        // The record lies below XDG_CONFIG_HOME as set above, and must be there before the program
        // starts and reads it.
        QFile record(dirs_.filePath(QStringLiteral("config/Zendrik/velmora.conf")));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        // The last three values are the best scores of games 1 to 3; in Polish they must read "1
        // kolor", "2 kolory" and "5 kolorów".
        record.write("[General]\nsettings=1,1,1,2,5\n");
        // Closing writes out what is still buffered, so the program finds the whole line.
        record.close();
        // A copy, so that the language and the display reach the program but not the client.
        QProcessEnvironment program = environment_;
        for (const auto &[name, value] : GetParam().environment)
            program.insert(QLatin1String(name), QString::fromUtf8(value));
        display_.showProgramsHere(program);
        ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, program, &error)) << error;
        board_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(board_, 0u) << "no window; the program said:\n" << program_.output().toStdString();
    }

    void TearDown() override
    {
        // Printed before end(), since the check asks for a program that is still running.
        if (HasFailure() && program_.running())
            std::cerr << "The program said:\n" << program_.output().toStdString() << '\n';
        program_.end();
        bus_.end();
    }

    // Every window of the program as the client reads it.
    QJsonArray windows()
    {
        QProcess p;
        p.setProcessEnvironment(environment_);
        p.start(kPython, {kClient, QStringLiteral("tree"), QString::number(program_.pid())});
        if (!p.waitForFinished(20000)) {
            ADD_FAILURE() << "the client did not finish";
            p.kill();
            // Waits for the killed client to be gone, as QProcess requires before it is destroyed.
            p.waitForFinished();
            return {};
        }
        // Output that is no JSON gives an empty array, which texts() treats as a reading without
        // nodes and tries again.
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("windows")).toArray();
    }
    // Each node's name and text, the windows' own names first, read until `until` holds.
    QStringList texts(const std::function<bool(const QStringList &)> &until)
    {
        QStringList out;
        // Up to 30 readings with 100 ms between them. If `until` never holds, the last reading is
        // returned all the same, so the caller has to check the condition again.
        for (int attempt = 0; attempt < 30; ++attempt) {
            out.clear();
            std::function<void(const QJsonObject &)> collect = [&](const QJsonObject &o) {
                out.append(o.value(QStringLiteral("name")).toString());
                // A node without a text adds its name alone, so the list does not pair names with
                // texts; it is only good for searching and counting.
                if (o.value(QStringLiteral("text")).isString())
                    out.append(o.value(QStringLiteral("text")).toString());
                for (const QJsonValue &c : o.value(QStringLiteral("children")).toArray())
                    collect(c.toObject());
            };
            for (const QJsonValue &w : windows())
                collect(w.toObject());
            if (until(out))
                break;
            QThread::msleep(100);
        }
        return out;
    }
    // The board's place is asked for at each click, so a window that has moved is still hit.
    void click(QPoint at)
    {
        QString error;
        ASSERT_TRUE(display_.click(display_.clientRect(board_).topLeft() + at, &error)) << error;
    }

    // Destroyed in reverse order: the program first, the folder with its settings last.
    QTemporaryDir dirs_;
    VirtualDisplay display_;
    ChildProcess bus_;
    ChildProcess program_;
    QProcessEnvironment environment_;
    WindowId board_ = 0;
};

TEST_P(InLanguage, PadsHelpAndBestScoresSpeakIt)
{
    const Language &l = GetParam();
    const QString redPad = QString::fromUtf8(l.redPad);
    // Waiting for the pad's name also covers the time the program needs to appear on the
    // accessibility bus.
    const QStringList board = texts([&](const QStringList &t) { return t.contains(redPad); });
    EXPECT_TRUE(board.contains(redPad)) << board.join(QStringLiteral(" | ")).toStdString();

    click(kInfoIcon);
    const QStringList info = texts([&](const QStringList &t) { return t.contains(QString::fromUtf8(l.scores[2])); });
    // The three scores differ, so each wording must occur exactly once; a wrong plural form gives
    // a count of 0.
    for (const char *score : l.scores)
        EXPECT_EQ(info.count(QString::fromUtf8(score)), 1) << score << " in " << info.join(QStringLiteral(" | ")).toStdString();

    click(kHelpIcon);
    const QString opening = QString::fromUtf8(l.helpOpening);
    // Serves both as the condition to wait for and as the check afterwards. Only the opening is
    // compared, so the rest of the help text can change freely.
    auto helpText = [&](const QStringList &t) {
        for (const QString &s : t)
            if (s.startsWith(opening))
                return true;
        return false;
    };
    const QStringList help = texts(helpText);
    EXPECT_TRUE(helpText(help)) << "no help text beginning \"" << l.helpOpening << "\"";
}

TEST_P(InLanguage, HelpTextRunsAsTheLanguageWrites)
{
    click(kHelpIcon);
    WindowId help = 0;
    // Looks for the window on the X server, not in the client's tree, for about five seconds; the
    // pause is left out once it is found.
    for (int attempt = 0; attempt < 50 && !help; ++attempt) {
        for (WindowId w : display_.shownWindows())
            if (w != board_ && display_.title(w) == QLatin1String("Korvala"))
                help = w;
        if (!help)
            QThread::msleep(100);
    }
    ASSERT_NE(help, 0u);
    QThread::msleep(300); // its first frame
    const QImage shot = display_.grab(help, kHelpText);
    ASSERT_FALSE(shot.isNull());
    // The text's ink (navy on the pale box), line by line: each line's first and last inked column.
    // Accents and dots apart from their letters make bands of a few rows: only a line's body counts.
    struct Band
    {
        // Rows and columns inside the grabbed box, the last ones included.
        int top, bottom, first, last;
    };
    std::vector<Band> bands;
    bool inLine = false;
    for (int y = 0; y < shot.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Ink is clearly bluer than it is red, and not bright. Navy (0, 0, 128) passes with a
            // difference of 128; white has a difference of 0 and does not.
            if (c.blue() - c.red() > 40 && c.red() < 180) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        // A row without ink ends the line, so the next inked row opens a new band.
        if (first < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            bands.push_back({y, y, first, last});
        // Widens the band to take in this row. Rows 10 and 11 with ink from 4 to 200 and from 2 to
        // 190 make the band {10, 11, 2, 200}.
        Band &band = bands.back();
        band = {band.top, y, std::min(band.first, first), std::max(band.last, last)};
        inLine = true;
    }
    std::vector<std::pair<int, int>> lines;
    // Both ends are included, so a difference of 5 means a band of at least six rows.
    for (const Band &band : bands)
        if (band.bottom - band.top >= 5)
            lines.emplace_back(band.first, band.last);
    // The spreads below say something only over a fair number of lines; one line alone would have
    // a spread of 0 at both edges.
    ASSERT_GE(lines.size(), 10u) << "the text is not on screen";
    // Each minimum starts at the width and each maximum at 0, so the first line replaces them.
    int leftMin = shot.width(), leftMax = 0, rightMin = shot.width(), rightMax = 0;
    for (const auto &[first, last] : lines) {
        leftMin = std::min(leftMin, first);
        leftMax = std::max(leftMax, first);
        rightMin = std::min(rightMin, last);
        rightMax = std::max(rightMax, last);
    }
    // Aligned to the right, lines end together and begin where they may; to the left, the reverse.
    if (GetParam().rightToLeft) {
        // The straight edge may vary by 12 pixels, since letters do not all begin or end flush.
        // Line ends at 388 and 395 differ by 7 and pass. The other edge must vary by more than 40,
        // which text justified on both sides would not.
        EXPECT_LE(rightMax - rightMin, 12) << "the lines do not end at the right";
        EXPECT_GT(leftMax - leftMin, 40);
    } else {
        EXPECT_LE(leftMax - leftMin, 12) << "the lines do not begin at the left";
        EXPECT_GT(rightMax - rightMin, 40);
    }
}

// The Windows build under Wine (label windows), whose display language Wine takes from LANG
// where the machine has the locale (scripts/setup.sh --windows): its help window as the screen
// shows it, in English twice, then in French and in German.
QImage windowsHelpWindow(const char *lang)
{
    // Declared first and so destroyed last: the program and the prefix's Wine server end before
    // their display does. A call makes its own display and prefix, so nothing of one language is
    // left for the next.
    VirtualDisplay display;
    QString error;
    if (!display.start(&error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    // Not null here, because the test skips itself before its first call when the environment asks
    // for no Windows build.
    const std::unique_ptr<WindowsProgram> windows = WindowsProgram::fromEnvironment();
    if (!windows->prepare(display.name(), &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANG ranks last of the four, so it counts only when the others are gone.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), QLatin1String(lang));
    display.showProgramsHere(environment);
    // Comes last, so its DISPLAY stands: the name that was given to prepare.
    windows->runHere(environment);
    ChildProcess program;
    if (!program.start(windows->program(), windows->arguments(), environment, &error)) {
        ADD_FAILURE() << error.toStdString();
        return {};
    }
    // A longer limit than the Linux program's 10 s, as Wine's own start comes on top.
    const WindowId board = display.findWindow(kCaption, 60s);
    // Stays null on the ways that fail below; the caller must check it before comparing.
    QImage shot;
    if (board == 0) {
        ADD_FAILURE() << lang << ": no window; the program said:\n" << program.output().toStdString();
    } else if (display.click(display.clientRect(board).topLeft() + kHelpIcon, &error)) {
        WindowId help = 0;
        for (int attempt = 0; attempt < 100 && !help; ++attempt) {
            for (WindowId w : display.shownWindows())
                if (w != board && display.title(w) == QLatin1String("Korvala"))
                    help = w;
            if (!help)
                QThread::msleep(100);
        }
        QThread::msleep(500); // its first frame
        if (help)
            shot = display.grab(help, kHelpText);
        else
            ADD_FAILURE() << lang << ": no help window";
    } else {
        ADD_FAILURE() << error.toStdString();
    }
    // Reached with or without a picture, so the program is ended here before its prefix is taken
    // down.
    program.end();
    return shot;
}

TEST(WindowsProgramInLanguage, HelpWindowInFrenchAndGermanIsNotTheEnglishOne)
{
    if (!WindowsProgram::fromEnvironment())
        GTEST_SKIP() << "the Windows build's test (KORVALA_E2E_WINDOWS_BUILD)";
    // Neither of the first two names a language the program has, so both must fall back to the
    // same English.
    const QImage english = windowsHelpWindow("xx_XX.UTF-8");
    const QImage again = windowsHelpWindow("C");
    const QImage french = windowsHelpWindow("fr_FR.UTF-8");
    const QImage german = windowsHelpWindow("de_DE.UTF-8");
    // Needed before the comparisons: two null images are equal, so the English check would pass
    // with nothing on the screen.
    for (const QImage *shot : {&english, &again, &french, &german})
        ASSERT_FALSE(shot->isNull());
    // The same English twice: what differs below is the language.
    EXPECT_EQ(english, again);
    // These compare pixels, so they show that the text differs from the English, not that it is
    // the right language; the texts themselves are checked in InLanguage.
    EXPECT_NE(french, english);
    EXPECT_NE(german, english);
    // Catches both languages falling back to one and the same other text.
    EXPECT_NE(french, german);
}

// The cases reach the program by different variables: LANGUAGE, LANG, LC_MESSAGES, or two at once.
// fr_CA must be served by plain French. The lambda at the end names the tests after the language,
// so a name has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    System, InLanguage,
    ::testing::Values(
        Language{"French", {{"LANGUAGE", "fr_CA"}}, "Touche rouge", "Korvala est un jeu de mémoire",
                 {"1 couleur", "2 couleurs", "5 couleurs"}, false},
        Language{"Polish", {{"LANG", "pl_PL.UTF-8"}}, "Czerwony przycisk", "Korvala to gra pamięciowa",
                 {"1 kolor", "2 kolory", "5 kolorów"}, false},
        Language{"Japanese", {{"LC_MESSAGES", "ja_JP.UTF-8"}}, "赤のボタン", "Korvala（コルヴァラ）は",
                 {"1 色", "2 色", "5 色"}, false},
        Language{"Arabic", {{"LANGUAGE", "ar"}, {"LANG", "ar_EG.UTF-8"}}, "الزر الأحمر", "Korvala لعبة ذاكرة",
                 {"1 لون", "2 لونان", "5 ألوان"}, true},
        // A language Korvala lacks, by every variable: English as always.
        Language{"Unknown", {{"LANGUAGE", "xx"}, {"LANG", "xx_XX.UTF-8"}}, "Red pad",
                 "Korvala is a memory game of colours and tones for your desktop: ", {"1 colors", "2 colors", "5 colors"},
                 false}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
