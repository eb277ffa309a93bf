// The program run where the toolkit cannot start: our one line, the toolkit's own reason on the
// next, and status 1, without an abort.
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct Case {
    const char *what;
    std::vector<std::pair<const char *, const char *>> environment; // a null value removes it
    std::vector<const char *> reasonNames;                          // words the reason must hold
};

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

} // namespace
