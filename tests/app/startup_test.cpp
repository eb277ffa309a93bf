// The program run where the toolkit cannot start: our one line, the toolkit's own reason on the
// next, and status 1, without an abort.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#endif

namespace {

struct Case {
    const char *what;
    std::vector<std::pair<const char *, const char *>> environment; // a null value removes it
    std::vector<const char *> reasonNames;                          // words the reason must hold
};

#ifdef Q_OS_WIN
// The shown top-level windows of a process, by their titles.
std::vector<std::pair<HWND, QString>> windowsOf(qint64 pid)
{
    struct Search
    {
        DWORD pid;
        std::vector<std::pair<HWND, QString>> found;
    } search{static_cast<DWORD>(pid), {}};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.pid && IsWindowVisible(window)) {
                wchar_t title[256] = {};
                GetWindowTextW(window, title, 256);
                s.found.emplace_back(window, QString::fromWCharArray(title));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// On Windows the toolkit starts on the system's own platform whatever is asked for. It cannot
// start when the program's folder lacks the platform plugin, as a copy made by hand may: the
// program with its libraries alone in a folder, where the toolkit looks for its plugins. The
// toolkit then says so in a box of its own; once the player closes it, the program says why
// on its error output and ends with status 1.
TEST(Startup, WithoutItsPlatformPluginSaysWhyAndEndsWithStatusOne)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString programIn = folder.filePath(QStringLiteral("bin/korvala.exe"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(programIn).path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KORVALA_PROGRAM), programIn));
    for (const QString &library : QStringLiteral(KORVALA_PROGRAM_LIBRARIES).split(QLatin1Char('|')))
        ASSERT_TRUE(QFile::copy(library, QFileInfo(programIn).dir().filePath(QFileInfo(library).fileName())))
            << library.toStdString();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("QT_PLUGIN_PATH"));
    program.setProcessEnvironment(environment);
    program.start(programIn, {});
    ASSERT_TRUE(program.waitForStarted(20000));
    QString box;
    for (int tries = 0; tries < 100 && program.state() != QProcess::NotRunning; ++tries) {
        for (const auto &[window, title] : windowsOf(program.processId())) {
            box = title;
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        program.waitForFinished(200);
    }
    ASSERT_EQ(program.state(), QProcess::NotRunning) << "still running";
    EXPECT_FALSE(box.isEmpty()) << "no box was shown";
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString(); // two lines, each ended
    EXPECT_EQ(lines[0], QStringLiteral("korvala: the windowing toolkit cannot start; run it from a desktop session"));
    EXPECT_TRUE(lines[1].contains(QLatin1String("platform plugin"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].isEmpty());
}
#else
TEST(Startup, WithoutAToolkitSaysWhyAndEndsWithStatusOne)
{
    const Case cases[] = {
        // The plugin asked for, and the ones there are.
        {"a missing platform plugin", {{"QT_QPA_PLATFORM", "nonexistent"}}, {"\"nonexistent\"", "xcb", "offscreen"}},
        {"no display", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", nullptr}}, {"xcb", "display"}},
        // No server listens there.
        {"a display that refuses the connection", {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":65000"}}, {"xcb", ":65000"}},
        {"Wayland asked for, no compositor", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "/nonexistent/wayland-0"}},
         {"wayland"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const auto &[name, value] : c.environment) {
            if (value)
                environment.insert(QLatin1String(name), QLatin1String(value));
            else
                environment.remove(QLatin1String(name));
        }
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KORVALA_PROGRAM), {});
        ASSERT_TRUE(program.waitForFinished(20000)) << "still running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by a signal, not with a status";
        EXPECT_EQ(program.exitCode(), 1);
        const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError()).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString(); // two lines, each ended
        EXPECT_EQ(lines[0], QStringLiteral("korvala: the windowing toolkit cannot start; run it from a desktop session"));
        for (const char *name : c.reasonNames)
            EXPECT_TRUE(lines[1].contains(QLatin1String(name))) << name << " not in: " << lines[1].toStdString();
        EXPECT_TRUE(lines[2].isEmpty());
    }
}
#endif

} // namespace
