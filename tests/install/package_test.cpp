// The Debian package, as `cpack -G DEB` makes it in the build folder and unpacked as dpkg would
// install it (package.Prepare): its files under /usr, the program stripped and starting from
// there, the control fields a packager would set, and lintian's verdict.
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/install/RunProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using korvala::test::run;
using korvala::test::RunResult;

// The desktop file, the metainfo file and the icons are named after this id, and the running
// window must give it as its class.
const QString AppId = QStringLiteral(KORVALA_APP_ID);

// The build folder passed in at compile time; the package and its unpacked tree are both looked
// for directly under it.
QString packageDir() { return QStringLiteral(KORVALA_PACKAGE_DIR); }
QString deb() { return packageDir() + QStringLiteral("/korvala.deb"); }
QString root() { return packageDir() + QStringLiteral("/root"); }
// Takes a path without a leading slash, such as usr/games/korvala, the form in which the expected
// files are listed.
QString unpacked(const QString &path) { return root() + QLatin1Char('/') + path; }

// Asked for a single field, dpkg-deb prints its value without the name. Trimming only touches the
// two ends, so a field of several lines, such as Description, keeps its inner line breaks.
QString field(const char *name)
{
    return run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb(), QLatin1String(name)}).output.trimmed();
}

// Unpacks to standard output, so the file in the unpacked tree stays as it is. A failing gzip
// gives empty bytes, on which the callers' checks for expected text then fail.
QByteArray gunzip(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), path});
    p.waitForFinished(10000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

class Package : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running, so no test goes on against a
        // missing package or tree.
        ASSERT_TRUE(QFileInfo(deb()).isFile() && QFileInfo(root()).isDir())
            << "no package in " << packageDir().toStdString() << "; run through ctest, which runs package.Prepare first";
    }
};

TEST_F(Package, HoldsExactlyTheProgramsFilesUnderUsr)
{
    QStringList expected = {
        QStringLiteral("usr/games/korvala"),
        QStringLiteral("usr/lib/korvala/libkorvala-sound.so"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(AppId),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId),
        QStringLiteral("usr/share/man/man6/korvala.6.gz"),
        QStringLiteral("usr/share/doc/korvala/copyright"),
        QStringLiteral("usr/share/doc/korvala/changelog.gz"),
    };
    // The first arg fills both %1 places and the second fills %2: 48 gives hicolor/48x48/apps.
    for (const int size : {32, 48, 64, 128, 256})
        expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
    QStringList found;
    // Hidden and System also bring in dot files and broken links, so a stray one of these fails
    // the comparison too.
    for (QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();)
        found << QDir(root()).relativeFilePath(it.next());
    // The iterator promises no order; with both lists sorted, the comparison fails only on a
    // missing or an additional file.
    expected.sort();
    found.sort();
    EXPECT_EQ(found, expected);
}

TEST_F(Package, ProgramAndModuleAreStripped)
{
    for (const char *file : {"usr/games/korvala", "usr/lib/korvala/libkorvala-sound.so"}) {
        const RunResult r = run(QStringLiteral("readelf"), {QStringLiteral("--section-headers"), unpacked(QLatin1String(file))});
        // Must be fatal: a readelf that failed would name no sections, and the two checks below
        // would pass for nothing.
        ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
        EXPECT_FALSE(r.output.contains(QLatin1String(".symtab"))) << file << " keeps its symbol table";
        EXPECT_FALSE(r.output.contains(QLatin1String(".debug_"))) << file << " keeps its debugging sections";
    }
}

TEST_F(Package, ControlFieldsComeFromTheLibrariesAndTheMetadata)
{
    EXPECT_EQ(field("Package"), QStringLiteral("korvala"));
    EXPECT_EQ(field("Version"), QStringLiteral(KORVALA_VERSION));
    EXPECT_EQ(field("Section"), QStringLiteral("games"));
    EXPECT_EQ(field("Recommends"), QStringLiteral("qt6-wayland"));
    // The names are looked for as substrings, so a version bound or a suffix does not matter:
    // libqt6core6t64 (>= 6.4) satisfies libqt6core6.
    const QString depends = field("Depends");
    // The sound module talks to the sound server through libpulse.
    for (const char *library : {"libc6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libpulse0"})
        EXPECT_TRUE(depends.contains(QLatin1String(library))) << library << " missing from: " << depends.toStdString();
    EXPECT_TRUE(field("Maintainer").startsWith(QStringLiteral(KORVALA_AUTHOR))) << field("Maintainer").toStdString();

    // The summary line, then the metadata's description.
    const QStringList description = field("Description").split(QLatin1Char('\n'));
    // The summary and at least three lines of extended description.
    ASSERT_GE(description.size(), 4) << "no extended description";
    // Runs of white space become one space, so text wrapped and indented in the XML can match a
    // line of the control field. An unreadable file gives empty bytes, and the summary check
    // fails.
    const QByteArray metadata = [] {
        QFile f(unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId)));
        return f.open(QIODevice::ReadOnly) ? f.readAll().simplified() : QByteArray();
    }();
    EXPECT_TRUE(metadata.contains("<summary>" + description.front().toUtf8() + "</summary>")) << description.front().toStdString();
    for (const QString &line : description.mid(1)) {
        // A lone dot is how a control field writes an empty line.
        if (line.trimmed() == QLatin1String("."))
            continue;
        // A list item loses its dash, since the metadata is searched for the bare text: " - five
        // levels" is looked up as "five levels".
        const QString text = line.trimmed().startsWith(QLatin1String("- ")) ? line.trimmed().mid(2) : line.trimmed();
        EXPECT_TRUE(metadata.contains(text.toUtf8())) << "not in the metadata: " << text.toStdString();
    }
}

TEST_F(Package, CopyrightChangelogAndManualPage)
{
    QFile copyright(unpacked(QStringLiteral("usr/share/doc/korvala/copyright")));
    ASSERT_TRUE(copyright.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(copyright.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Copyright: ")) && text.contains(QStringLiteral(KORVALA_AUTHOR))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("License: " KORVALA_LICENSE))) << text.toStdString();

    // The newest entry stands first in a Debian changelog. The closing bracket belongs to the
    // match, so a longer version that merely begins with this one fails.
    const QString changelog = QString::fromUtf8(gunzip(unpacked(QStringLiteral("usr/share/doc/korvala/changelog.gz"))));
    EXPECT_TRUE(changelog.startsWith(QStringLiteral("korvala (" KORVALA_VERSION ") "))) << changelog.toStdString();

    // The manual page as man shows it: the sections a player looks for.
    const QString page = QString::fromUtf8(gunzip(unpacked(QStringLiteral("usr/share/man/man6/korvala.6.gz"))));
    // The search is in the page's roff source, where .SH opens a section.
    for (const char *section : {".SH NAME", ".SH DESCRIPTION", ".SH HOW TO PLAY", ".SH FILES", ".SH EXIT STATUS"})
        EXPECT_TRUE(page.contains(QLatin1String(section))) << section;
    EXPECT_TRUE(page.contains(QLatin1String("Zendrik/velmora.conf"))) << "the manual page does not say where the record is kept";
}

TEST_F(Package, LintianFindsNoError)
{
    const QString lintian = QStandardPaths::findExecutable(QStringLiteral("lintian"));
    if (lintian.isEmpty())
        GTEST_SKIP() << "lintian is not installed (Debian package lintian)";
    const RunResult r = run(lintian, {QStringLiteral("--no-cfg"), deb()}, 100000);
    QStringList errors;
    // Only tags at error level count; warnings, which begin with W:, do not fail the test.
    for (const QString &line : r.output.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("E: ")))
            errors << line;
    EXPECT_TRUE(errors.isEmpty()) << r.output.toStdString();
    // lintian exits 2 when it cannot check the package at all.
    EXPECT_NE(r.exitCode, 2) << r.output.toStdString();
    // A negative status would get past both checks above if the output held no error line.
    EXPECT_GE(r.exitCode, 0) << r.output.toStdString();
}

TEST_F(Package, InstalledProgramStartsShowsItsBoardAndCloses)
{
    using namespace korvala::e2e;
    // The display and the folder are declared before the program, so on an early return the
    // program is destroyed first, while both still exist.
    VirtualDisplay display;
    QString error;
    ASSERT_TRUE(display.start(&error)) << error.toStdString();
    // An empty configuration folder makes this a first start and keeps the record out of the
    // user's own settings.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    display.showProgramsHere(environment);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    ChildProcess program;
    ASSERT_TRUE(program.start(unpacked(QStringLiteral("usr/games/korvala")), {}, environment, &error)) << error.toStdString();
    const WindowId window = display.findWindow(QStringLiteral("KORVALA V1.1"), 10s);
    ASSERT_NE(window, 0u) << "no window appeared; the program said:\n" << program.output().toStdString();
    // The size inside any window frame.
    EXPECT_EQ(display.clientRect(window).size(), QSize(344, 474));
    EXPECT_EQ(display.windowClass(window), AppId);
    ASSERT_TRUE(display.requestClose(window));
    // The exit is awaited before the status and the record are looked at, because the record is
    // expected only once the program has closed.
    ASSERT_TRUE(program.waitForExit(5s)) << "still running 5 s after the close request";
    EXPECT_TRUE(program.exitedNormally());
    EXPECT_EQ(program.exitCode(), 0) << program.output().toStdString();
    EXPECT_TRUE(QFileInfo(config.filePath(QStringLiteral("Zendrik/velmora.conf"))).isFile()) << "no record written at close";
}

} // namespace
