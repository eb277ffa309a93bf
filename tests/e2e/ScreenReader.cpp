/*
 * Brings up a session bus, a speech server and Orca in that order, since each later one needs the
 * address or socket of the one before. A reader thread moves Orca's debug log from a
 * pseudo-terminal into log_, and logLock_ guards that buffer. The test's side never touches the
 * terminal: spoken() copies the buffer and picks the utterances out of it, and waitFor() and
 * saidSince() work on that list by index. The indexes stay good between calls because log_ is only
 * appended to. end() takes it all down again, Orca first and the turn last.
 */
#include "tests/e2e/ScreenReader.h"

#include "tests/e2e/VirtualDisplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <sys/types.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace korvala::e2e {

namespace {

using Clock = std::chrono::steady_clock;

bool writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// Polls `ready` until it holds or `limit` passes, letting the children's output be read.
template <typename Ready>
bool pollUntil(std::chrono::milliseconds limit, Ready ready)
{
    const auto deadline = Clock::now() + limit;
    // The condition is tested before the deadline, so it is tried at least once even with a limit
    // of zero, and once more after the last sleep.
    while (!ready()) {
        if (Clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

} // namespace

ScreenReader::~ScreenReader() { end(); }

// Any failure after the turn is won returns with the turn, and whatever has started, still held;
// end() or the destructor releases them. program_ is filled in only on success.
bool ScreenReader::start(const VirtualDisplay &display, const QString &folder, QString *error)
{
    folder_ = folder;
    // Another suite's Orca may run meanwhile: each holds the turn for one test, some seconds.
    turn_ = std::make_unique<TurnQueue>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("korvala-orca-%1").arg(::getuid())));
    if (!turn_->wait(std::chrono::seconds(90), error)) {
        turn_.reset();
        return false;
    }
    const QDir dir(folder);
    for (const char *sub : {"home", "config/speech-dispatcher", "runtime", "orca"})
        if (!dir.mkpath(QString::fromLatin1(sub))) {
            *error = QStringLiteral("cannot make the folders of the screen reader in ") + folder;
            return false;
        }
    // The runtime directory must be open to its owner alone, as the XDG rules for XDG_RUNTIME_DIR
    // require.
    QFile::setPermissions(dir.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its settings, the speech server's socket and everything they write stay in the folder.
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    display.showProgramsHere(environment);
    // The dummy output module plays its message through libao: to the null driver.
    if (!writeFile(dir.filePath(QStringLiteral("home/.libao")), "default_driver=null\n")
        || !writeFile(dir.filePath(QStringLiteral("config/speech-dispatcher/speechd.conf")),
                      "AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\nAudioOutputMethod \"libao\"\n")) {
        *error = QStringLiteral("cannot write the speech settings in ") + folder;
        return false;
    }

    if (!bus_.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")},
                    environment, error))
        return false;
    QString address;
    pollUntil(std::chrono::seconds(10), [&] {
        for (const QString &line : bus_.output().split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("unix:")))
                address = line.trimmed();
        return !address.isEmpty();
    });
    // The result of the wait is not needed: an address still empty here means that the time ran
    // out.
    if (address.isEmpty()) {
        *error = QStringLiteral("dbus-daemon gave no address: ") + bus_.output();
        return false;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);

    // Started here, not spawned by Orca, so that it ends with the test.
    const QString socket = dir.filePath(QStringLiteral("runtime/speech-dispatcher/speechd.sock"));
    if (!speech_.start(QStringLiteral("speech-dispatcher"),
                       {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                        QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                        QStringLiteral("--socket-path"), socket},
                       environment, error))
        return false;
    // The wait also stops when the server dies, so that a failed start is reported at once and not
    // after ten seconds; the second running() check tells that case from a socket that appeared.
    if (!pollUntil(std::chrono::seconds(10), [&] { return QFile::exists(socket) || !speech_.running(); })
        || !speech_.running()) {
        *error = QStringLiteral("speech-dispatcher did not start: ") + speech_.output();
        return false;
    }

    char terminalName[256] = {};
    termios raw{};
    ::cfmakeraw(&raw);
    // Orca opens the terminal by its name. Our own copy of that end stays open too: with no holder
    // left on that side, Linux reports a hang-up on terminal_ and poll() would return at once,
    // over and over.
    if (::openpty(&terminal_, &terminalEnd_, terminalName, &raw, nullptr) != 0) {
        *error = QStringLiteral("no terminal for Orca's log");
        return false;
    }
    ::fcntl(terminal_, F_SETFD, FD_CLOEXEC);
    ::fcntl(terminalEnd_, F_SETFD, FD_CLOEXEC);
    // Cleared before the thread starts, or the thread could see an old stop request and leave. The
    // thread runs before Orca does, so the log is drained from its first line.
    stopReading_ = false;
    logReader_ = std::thread([this] { readLog(); });
    if (!orca_.start(QStringLiteral("orca"),
                     {QStringLiteral("--user-prefs"), dir.filePath(QStringLiteral("orca")),
                      QStringLiteral("--debug-file"), QString::fromLocal8Bit(terminalName)},
                     environment, error))
        return false;
    // Its first words say it is on and listening.
    if (waitFor(QString(), std::chrono::seconds(30)) < 0) {
        *error = QStringLiteral("Orca said nothing: ") + diagnostics();
        return false;
    }

    program_ = environment;
    // As with any screen reader running: the toolkit serves the accessibility bus.
    program_.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // Its own folders and the sound server's stay those of the test.
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    // Each variable gets back the value this test process has, or is removed if it has none. The
    // private bus address and the display set above stay in place.
    for (const char *own : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString name = QString::fromLatin1(own);
        if (system.contains(name))
            program_.insert(name, system.value(name));
        else
            program_.remove(name);
    }
    return true;
}

void ScreenReader::readLog()
{
    char buffer[65536];
    while (!stopReading_) {
        pollfd p{terminal_, POLLIN, 0};
        // The 100 ms limit lets the loop look at stopReading_ regularly even when Orca is silent,
        // so the join in end() is short.
        if (::poll(&p, 1, 100) <= 0)
            continue;
        const ssize_t got = ::read(terminal_, buffer, sizeof buffer);
        if (got <= 0)
            continue;
        const std::lock_guard<std::mutex> lock(logLock_);
        log_.append(buffer, got);
    }
}

// Parses the whole log anew on each call, on a copy, so that the reader thread is held up only
// while the copy is taken.
QStringList ScreenReader::spoken()
{
    QByteArray log;
    {
        const std::lock_guard<std::mutex> lock(logLock_);
        log = log_;
    }
    // "SPEECH OUTPUT: 'Start check box.'" and, read through the speech server by say-all,
    // "DEFAULT SAY ALL: [text | ] 'Korvala is...' (0-64, current: 0)".
    static const QRegularExpression said(
        QStringLiteral("(?:SPEECH OUTPUT:|SAY ALL: \\[[^\\]]*\\]) '(.*?)'(?: ?\\{| \\(\\d| voice=|\\s*$)"));
    QStringList out;
    // An apostrophe inside an utterance does not end it, since the closing quote must be followed
    // by one of the listed endings: 'Don't stop.' { gives Don't stop.
    for (const QByteArray &line : log.split('\n')) {
        const QRegularExpressionMatch m = said.match(QString::fromUtf8(line));
        if (m.hasMatch())
            out.append(m.captured(1));
    }
    return out;
}

qsizetype ScreenReader::waitFor(const QString &words, std::chrono::milliseconds limit, qsizetype from, bool whole)
{
    qsizetype found = -1;
    pollUntil(limit, [&] {
        const QStringList said = spoken();
        // With from = 3 and five utterances, entries 3 and 4 are looked at. Empty words without
        // whole match any utterance, which is how start() waits for the first one.
        for (qsizetype i = from; i < said.size(); ++i)
            if (whole ? said[i].compare(words, Qt::CaseInsensitive) == 0
                      : words.isEmpty() || said[i].contains(words, Qt::CaseInsensitive)) {
                found = i;
                return true;
            }
        // Ends the wait early once Orca is gone; found is then still -1, the same answer as for a
        // timeout.
        return !orca_.running();
    });
    return found;
}

QString ScreenReader::saidSince(qsizetype from)
{
    const QStringList said = spoken();
    return said.mid(from).join(QStringLiteral(" | "));
}

QString ScreenReader::diagnostics()
{
    QByteArray log;
    {
        const std::lock_guard<std::mutex> lock(logLock_);
        log = log_;
    }
    const QString whole = QDir(folder_).filePath(QStringLiteral("orca.log"));
    writeFile(whole, log);
    // Cut by bytes, so the tail may begin in the middle of a line or a character.
    const QByteArray tail = log.right(3000);
    return QStringLiteral("Orca said on its output:\n") + orca_.output() + QStringLiteral("\nIts log ends:\n")
        + QString::fromUtf8(tail) + QStringLiteral("\nThe whole log: ") + whole;
}

void ScreenReader::end()
{
    // Orca goes first, while the reader still drains its log and the services it uses still run.
    orca_.end();
    speech_.end();
    bus_.end();
    stopReading_ = true;
    // Joined before the descriptors are closed, because readLog() uses terminal_ without a lock.
    // There is no thread to join if start() failed early or end() has already run.
    if (logReader_.joinable())
        logReader_.join();
    for (int *fd : {&terminal_, &terminalEnd_})
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    turn_.reset(); // Orca has ended: the next one may start
}

} // namespace korvala::e2e
