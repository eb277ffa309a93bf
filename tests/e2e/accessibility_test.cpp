// The real program as a screen reader reads it: a private D-Bus session with the
// accessibility bus (Debian's dbus and at-spi2-core), the program on a private X server with
// its accessibility on, and an AT-SPI client (tests/e2e/read_accessible.py, on Debian's
// python3-pyatspi) reading the tree and listening to its events.
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

using namespace korvala::e2e;
using namespace std::chrono_literals;

// It stands in the global namespace because QString does: argument-dependent lookup then finds it
// from inside gtest's templates, and assertions can print a QString.
static std::ostream &operator<<(std::ostream &out, const QString &s) { return out << s.toStdString(); }

namespace {

// The board's title. It finds the window on the X server and also picks the board out of the
// client's tree, where the info window is called Korvala.
const QString kCaption = QStringLiteral("KORVALA V1.1");
const QString kClient = QStringLiteral(KORVALA_SOURCE_DIR "/tests/e2e/read_accessible.py");
// Debian's own interpreter, which has Debian's pyatspi, whatever python3 is first on PATH.
const QString kPython = QStringLiteral("/usr/bin/python3");
// Counted from the top left of the board's client area; the test adds that corner to get a point
// of the screen.
constexpr QPoint kInfoIcon{293, 408};

// One control as the client reads it.
struct Control
{
    // The role in the client's words, such as "push button" or "check box", compared as text.
    QString role;
    QString name;
    QStringList states;
    bool checked() const { return states.contains(QStringLiteral("checked")); }
    // board() drops the controls for which this is false.
    bool showing() const { return states.contains(QStringLiteral("showing")); }
};

// Starts the X server and the session bus first and the program last, since the program's
// environment has to name both. gtest makes a new fixture for each test, so no windows, settings
// or events pass from one test to the next.
class ScreenReader : public ::testing::Test
{
protected:
    // A failed ASSERT leaves SetUp at once; gtest then skips the test's body but still calls
    // TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo::exists(kPython)) << kPython << " is missing: run scripts/setup.sh";
        QString error;
        ASSERT_TRUE(dirs_.isValid());
        ASSERT_TRUE(display_.start(&error)) << error;
        environment_ = QProcessEnvironment::systemEnvironment();
        // The session bus of this test alone; the accessibility bus is started through it.
        ASSERT_TRUE(bus_.start(QStringLiteral("dbus-daemon"),
                               {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
                               environment_, &error))
            << error;
        // Its address is the line that names one; warnings may come before it.
        QString address;
        // At most 100 rounds of 50 ms, so about five seconds, before the test gives up on the
        // daemon.
        for (int i = 0; i < 100 && address.isEmpty(); ++i) {
            for (const QString &line : bus_.output().split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("unix:")))
                    address = line.trimmed();
            if (address.isEmpty()) {
                QThread::msleep(50);
                QCoreApplication::processEvents(); // the output read from its pipe
            }
        }
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon gave no address: " << bus_.output();
        // Only known once the daemon runs. The program and the client both read it from here,
        // which is how they meet on the same private bus.
        environment_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // As when a screen reader runs: the toolkit serves the accessibility bus from the start.
        environment_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // A fresh folder holds no record, so the program starts from its defaults; the expected
        // Level 1, Game 1 and three scores of "0 colors" rest on that.
        environment_.insert(QStringLiteral("XDG_CONFIG_HOME"), dirs_.filePath(QStringLiteral("config")));
        // The display goes into a copy: environment_ itself is kept for the client, which needs
        // the bus but shows nothing.
        QProcessEnvironment program = environment_;
        display_.showProgramsHere(program);
        ASSERT_TRUE(program_.start(QStringLiteral(KORVALA_PROGRAM), {}, program, &error)) << error;
        board_ = display_.findWindow(kCaption, 10s);
        ASSERT_NE(board_, 0u) << "no window; the program said:\n" << program_.output();
    }

    // The output is printed before the program is ended, while running() can still be true. The
    // program ends before the bus it is connected to.
    void TearDown() override
    {
        if (HasFailure() && program_.running())
            std::cerr << "The program said:\n" << program_.output() << '\n';
        program_.end();
        bus_.end();
    }

    // Starts the client and returns without waiting, so that it can listen while the test goes on.
    // The caller owns the process.
    QProcess *client(const QStringList &arguments)
    {
        auto *p = new QProcess;
        p->setProcessEnvironment(environment_);
        p->start(kPython, QStringList{kClient} + arguments);
        return p;
    }

    // Every window of the program as the client reads it.
    QJsonArray windows()
    {
        std::unique_ptr<QProcess> p(client({QStringLiteral("tree"), QString::number(program_.pid())}));
        if (!p->waitForFinished(20000)) {
            ADD_FAILURE() << "the client did not finish";
            p->kill();
            // After kill the process still has to be waited for: a QProcess must not be destroyed
            // while its program runs.
            p->waitForFinished();
            return {};
        }
        const QByteArray out = p->readAllStandardOutput();
        const QJsonObject answer = QJsonDocument::fromJson(out).object();
        // Output that is no JSON parses to an empty object, so this one check catches a client
        // that crashed, complained or wrote something else; the caller then gets an empty array.
        if (!answer.contains(QStringLiteral("windows")))
            ADD_FAILURE() << "the client said: " << QString::fromUtf8(out + p->readAllStandardError());
        return answer.value(QStringLiteral("windows")).toArray();
    }
    // A missing key gives an empty string or no states, not an error, so a malformed node shows up
    // as a mismatch in the test.
    static Control control(const QJsonObject &o)
    {
        Control c{o.value(QStringLiteral("role")).toString(), o.value(QStringLiteral("name")).toString(), {}};
        for (const QJsonValue &s : o.value(QStringLiteral("states")).toArray())
            c.states.append(s.toString());
        return c;
    }
    // The board's controls that show, in the order the client reads them.
    std::vector<Control> board()
    {
        // The client's order is kept, because the first test compares by index. Only direct
        // children of the board's window are taken.
        std::vector<Control> out;
        for (const QJsonValue &w : windows()) {
            if (w.toObject().value(QStringLiteral("name")).toString() != kCaption)
                continue;
            for (const QJsonValue &c : w.toObject().value(QStringLiteral("children")).toArray())
                if (Control one = control(c.toObject()); one.showing())
                    out.push_back(one);
        }
        return out;
    }
    // Gives the first match, or null. The pointer leads into `controls`, so it must not be used
    // once that vector is assigned anew.
    static const Control *named(const std::vector<Control> &controls, const QString &name)
    {
        for (const Control &c : controls)
            if (c.name == name)
                return &c;
        return nullptr;
    }
    // A failed ASSERT here returns from this helper only; the calling test runs on to its own
    // checks.
    void key(const QString &name)
    {
        QString error;
        ASSERT_TRUE(display_.keyboard({QStringLiteral("key"), name}, &error)) << error;
    }

    // Members are destroyed in reverse order, so the program goes before the display it is shown
    // on and the folder it keeps its settings in.
    QTemporaryDir dirs_;
    VirtualDisplay display_;
    ChildProcess bus_;
    ChildProcess program_;
    QProcessEnvironment environment_;
    WindowId board_ = 0;
};

TEST_F(ScreenReader, ReadsEveryControlByRoleAndNameAndWhatIsChosen)
{
    struct Expected
    {
        const char *role;
        const char *name;
        bool checked;
    };
    // The order is part of the test: row i is held against control i, so a control added, removed
    // or moved on the board needs the same change here. The one checked level and the one checked
    // game are the defaults without a record.
    const Expected expected[] = {
        {"push button", "Yellow pad", false}, {"push button", "Green pad", false}, {"push button", "Blue pad", false},
        {"push button", "Red pad", false},    {"image", "Neutral face", false},    {"label", "START", false},
        {"check box", "Start", false},        {"label", "LEVEL", false},           {"check box", "Level 1", true},
        {"check box", "Level 2", false},      {"check box", "Level 3", false},     {"check box", "Level 4", false},
        {"push button", "Info", false},       {"label", "GAME", false},            {"check box", "Game 1", true},
        {"check box", "Game 2", false},       {"check box", "Game 3", false},      {"push button", "Help", false}};
    const std::vector<Control> seen = board();
    // Must be an ASSERT: the loop below indexes `expected` by the length of `seen`.
    ASSERT_EQ(seen.size(), std::size(expected));
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].name.toStdString());
        EXPECT_EQ(seen[i].role, QString::fromLatin1(expected[i].role));
        EXPECT_EQ(seen[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(seen[i].checked(), expected[i].checked) << seen[i].states.join(QLatin1Char(' '));
    }

    // The info window's best scores read as text.
    QString error;
    ASSERT_TRUE(display_.click(display_.clientRect(board_).topLeft() + kInfoIcon, &error)) << error;
    QStringList texts;
    // The window takes a while to appear, so the tree is read up to 20 times. One "0 colors" is
    // awaited for each of the three games; clearing the list first keeps the counts of two
    // readings from adding up.
    for (int attempt = 0; attempt < 20 && texts.count(QStringLiteral("0 colors")) < 3; ++attempt) {
        texts.clear();
        // A std::function, since a plain lambda could not call itself by name to go down the tree.
        std::function<void(const QJsonObject &)> collect = [&](const QJsonObject &o) {
            texts.append(o.value(QStringLiteral("name")).toString());
            for (const QJsonValue &c : o.value(QStringLiteral("children")).toArray())
                collect(c.toObject());
        };
        for (const QJsonValue &w : windows())
            if (w.toObject().value(QStringLiteral("name")).toString() == QLatin1String("Korvala"))
                collect(w.toObject());
        QThread::msleep(100);
    }
    // The loop also stops at more than three, so the exact count is checked here.
    EXPECT_EQ(texts.count(QStringLiteral("0 colors")), 3) << texts.join(QStringLiteral(" | "));
}

TEST_F(ScreenReader, HearsTheGameRunAndHowItEnded)
{
    // The events of the whole game, heard as a screen reader hears them.
    std::unique_ptr<QProcess> listener(
        client({QStringLiteral("events"), QString::number(program_.pid()), QStringLiteral("12")}));
    // The key is pressed only after the client's first output; events sent before it listens would
    // be lost.
    ASSERT_TRUE(listener->waitForReadyRead(20000)) << "the client does not listen";

    key(QStringLiteral("Return"));
    std::vector<Control> seen;
    // The check box changes some time after the key, so the board is read until it does, with 100
    // ms between readings.
    for (int attempt = 0; attempt < 20; ++attempt) {
        seen = board();
        if (const Control *start = named(seen, QStringLiteral("Start")); start && start->checked())
            break;
        QThread::msleep(100);
    }
    // Looked up again because the loop's pointer ended with its if statement. It is null when no
    // control has that name, hence the ASSERT before it is used.
    const Control *start = named(seen, QStringLiteral("Start"));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->checked()) << "START is not checked while the game runs";
    ASSERT_TRUE(named(seen, QStringLiteral("Game 1")));
    EXPECT_TRUE(named(seen, QStringLiteral("Game 1"))->checked());

    // Nothing given in the turn's five seconds: the game is lost.
    ASSERT_TRUE(listener->waitForFinished(30000));
    const QByteArray heard = listener->readAllStandardOutput();
    // The listener's end has served as the wait for the loss, so the board is read just once here.
    seen = board();
    // The image that was "Neutral face" at the start is now found under a new name; the ASSERT
    // guards the dereference below.
    ASSERT_TRUE(named(seen, QStringLiteral("Sad face"))) << "the face after the loss is not the sad one";
    EXPECT_EQ(named(seen, QStringLiteral("Sad face"))->role, "image");
    EXPECT_FALSE(named(seen, QStringLiteral("Start"))->checked()) << "START is still checked after the loss";

    QStringList events;
    // The client writes one JSON object to a line. The empty piece after the last line end parses
    // to an empty object and adds nothing.
    for (const QByteArray &line : heard.split('\n'))
        for (const QJsonValue &e : QJsonDocument::fromJson(line).object().value(QStringLiteral("events")).toArray()) {
            const QJsonObject o = e.toObject();
            // Flattened to type, source and detail, as in "object:state-changed:checked Start 1".
            // For a state change the detail is 1 when the state is set and 0 when it is cleared.
            events.append(o.value(QStringLiteral("type")).toString() + QLatin1Char(' ')
                          + o.value(QStringLiteral("source")).toString() + QLatin1Char(' ')
                          + QString::number(o.value(QStringLiteral("detail1")).toInt()));
        }
    // Only presence is asked for, so other events between these do not fail the test.
    EXPECT_TRUE(events.contains(QStringLiteral("object:property-change:accessible-name Sad face 0")))
        << "no name change announced for the face: " << events.join(QStringLiteral(" | "));
    EXPECT_TRUE(events.contains(QStringLiteral("object:state-changed:checked Start 1")))
        << events.join(QStringLiteral(" | "));
    EXPECT_TRUE(events.contains(QStringLiteral("object:state-changed:checked Start 0")))
        << events.join(QStringLiteral(" | "));
}

} // namespace
