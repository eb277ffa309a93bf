// The installed tree, as `cmake --install` lays it out into a scratch prefix (install.Prepare):
// the program, its desktop entry, its icon at every theme size and its metadata, each passing
// the desktop's own validator and naming the others by the same id, which the running program
// gives the window manager too; the manifest that uninstalling relies on lists every
// installed file.
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/VirtualDisplay.h"
#include "tests/install/RunProgram.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace std::chrono_literals;
using korvala::test::run;
using korvala::test::RunResult;

// Comes from the build as a compile definition. The paths below are built from it, so a file
// installed under another id shows up as missing. Constants in one file are initialised from top
// to bottom, so this one must stay above DesktopEntry and Metainfo.
const QString AppId = QStringLiteral(KORVALA_APP_ID);
const QString DesktopEntry = QStringLiteral("share/applications/") + AppId + QStringLiteral(".desktop");
const QString Metainfo = QStringLiteral("share/metainfo/") + AppId + QStringLiteral(".metainfo.xml");
const QString Program = QStringLiteral("bin/korvala");
const QString SoundModule = QStringLiteral("lib/korvala/libkorvala-sound.so");
// The tests loop over this list, so a new size needs an installed theme icon, a drawn
// korvala-<size>.png among the assets and an icon of that size offered by the running window.
constexpr int IconSizes[] = {32, 48, 64, 128, 256};

QString scratch() { return QStringLiteral(KORVALA_INSTALL_SCRATCH_DIR); }
QString prefix() { return scratch() + QStringLiteral("/prefix"); }
QString installed(const QString &relative) { return prefix() + QLatin1Char('/') + relative; }
// The first arg() fills both places marked %1 and the second fills %2: 48 gives
// share/icons/hicolor/48x48/apps/, then the id and .png.
QString iconPath(int size) { return QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId); }

class Installed : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so without a scratch install each
    // test reports this one message instead of a string of missing files.
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(prefix()).isDir())
            << "no scratch install in " << prefix().toStdString() << "; run through ctest, which runs install.Prepare first";
    }
};

// A file that cannot be opened looks the same as an empty one. Callers for whom that matters must
// check first, as the manifest test does with its emptiness check and the icon test by loading the
// image.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys of the [Desktop Entry] group.
std::map<QString, QString> desktopEntryKeys(const QByteArray &text)
{
    std::map<QString, QString> keys;
    bool inGroup = false;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Any header ends the group before it. The keys of a later group, such as the Name of a
        // desktop action, therefore cannot overwrite those of the main entry.
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The first equals sign splits the line, so a value may hold more of them: "Exec=a --b=c"
        // gives the key Exec and the value "a --b=c". A line without one gives -1 and a line with
        // an empty key gives 0; both are dropped. Translated keys keep their brackets, as in
        // "Comment[de]", and a repeated key keeps its last value.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0 && !line.startsWith(QLatin1Char('#')))
            keys[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return keys;
}

// Each element's own text of the metadata by its path, with the type attribute:
// "component@desktop-application/id".
std::map<QString, QString> metadataTexts(QString *error)
{
    // The path is a stack of the open elements: a start tag pushes a name, an end tag records the
    // text and pops it. An icon element of type stock directly under the root is thus found at
    // "component@desktop-application/icon@stock".
    QXmlStreamReader xml(readAll(installed(Metainfo)));
    std::map<QString, QString> found;
    QStringList path;
    QString content;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            path << xml.name().toString() + (type.isEmpty() ? QString() : QLatin1Char('@') + type);
            // Starting a child discards the text its parent had gathered so far, so a parent is
            // recorded with no more than the text after its last child. Elements without children
            // keep all of theirs.
            content.clear();
        } else if (xml.isCharacters()) {
            content += xml.text();
        } else if (xml.isEndElement()) {
            // This must come before the pop, while the path still ends in the closing element.
            // emplace leaves an existing entry alone, so of several elements with the same path,
            // such as a text and its translations, the first in the document is kept; the language
            // is not part of the path.
            found.emplace(path.join(QLatin1Char('/')), content.trimmed());
            path.removeLast();
            content.clear();
        }
    }
    // The error is written only on failure, so the caller passes in an empty string and tests it
    // before using the map, which may then hold just the part read before the error.
    if (xml.hasError())
        *error = xml.errorString();
    return found;
}

// ---------------------------------------------------------------- files in place

TEST_F(Installed, HoldsTheProgramEntryIconsAndMetadata)
{
    const QFileInfo program(installed(Program));
    EXPECT_TRUE(program.isFile() && program.isExecutable()) << Program.toStdString();
    for (const QString &file : {DesktopEntry, Metainfo})
        EXPECT_TRUE(QFileInfo(installed(file)).isFile()) << file.toStdString();
    for (const int size : IconSizes)
        EXPECT_TRUE(QFileInfo(installed(iconPath(size))).isFile()) << iconPath(size).toStdString();
}

// The program loads its sound module from a folder named relative to its own, which must
// lead from wherever the installed program lies to the installed module.
TEST_F(Installed, ProgramFindsItsSoundModule)
{
    // This has to be fatal: canonicalFilePath() is empty for a file that does not exist, so two
    // missing modules would compare as equal below.
    ASSERT_TRUE(QFileInfo(installed(SoundModule)).isFile()) << SoundModule.toStdString();
    const QString looked = QDir(QFileInfo(installed(Program)).absolutePath())
                               .filePath(QStringLiteral(KORVALA_MODULE_DIR_FROM_PROGRAM "/libkorvala-sound.so"));
    // Canonical paths have their ".." parts and symbolic links resolved, so two different
    // spellings of the same file agree.
    EXPECT_EQ(QFileInfo(looked).canonicalFilePath(), QFileInfo(installed(SoundModule)).canonicalFilePath());
}

TEST_F(Installed, EachThemeSizeHoldsTheIconDrawnForIt)
{
    // Taken from the environment when the test runs. Without the variable the drawn icons are not
    // found, and the comparison of bytes below fails.
    const QString committed = qEnvironmentVariable("KORVALA_SOURCE_DIR") + QStringLiteral("/assets/icons");
    for (const int size : IconSizes) {
        SCOPED_TRACE(size);
        QImage img;
        ASSERT_TRUE(img.load(installed(iconPath(size)), "PNG"));
        EXPECT_EQ(img.size(), QSize(size, size));
        EXPECT_TRUE(img.hasAlphaChannel());
        // Comparing bytes, not pixels, shows that the file was installed unchanged and not scaled
        // from another size. The load above has already proved the installed file readable, so two
        // unreadable files cannot pass as equal.
        EXPECT_EQ(readAll(installed(iconPath(size))), readAll(committed + QStringLiteral("/korvala-%1.png").arg(size)));
    }
}

TEST_F(Installed, ManifestListsExactlyTheInstalledFiles)
{
    // Uninstalling removes the files the manifest lists, so it must miss none.
    const QByteArray manifest = readAll(scratch() + QStringLiteral("/install_manifest.txt"));
    ASSERT_FALSE(manifest.isEmpty()) << "no manifest kept from the scratch install";
    QSet<QString> listed;
    // The manifest's final line break leaves an empty last piece, which would otherwise enter the
    // set as a path that no installed file has.
    for (const QByteArray &line : manifest.split('\n'))
        if (!line.trimmed().isEmpty())
            listed.insert(QFileInfo(QString::fromUtf8(line.trimmed())).absoluteFilePath());
    QSet<QString> present;
    // Hidden files must be asked for explicitly, or an installed dot file would appear in the
    // manifest alone. Folders are left out because the manifest lists files.
    for (QDirIterator it(prefix(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        present.insert(QFileInfo(it.next()).absoluteFilePath());
    EXPECT_EQ(listed, present);
    // Two empty sets would be equal too; finding the program shows that the comparison was about a
    // real tree.
    EXPECT_TRUE(listed.contains(QFileInfo(installed(Program)).absoluteFilePath()));
}

// ---------------------------------------------------------------- desktop entry

TEST_F(Installed, DesktopEntryPassesTheValidator)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (Debian package desktop-file-utils)";
    const RunResult r = run(validator, {installed(DesktopEntry)});
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    // It exits 0 on hints and warnings too; only a clean report counts.
    EXPECT_TRUE(r.output.trimmed().isEmpty()) << r.output.toStdString();
}

TEST_F(Installed, DesktopEntryStartsTheInstalledProgramWithTheInstalledIcon)
{
    const std::map<QString, QString> keys = desktopEntryKeys(readAll(installed(DesktopEntry)));
    // A missing key reads as an empty string, so the expectations below fail with a readable
    // difference instead of dereferencing the end of the map.
    auto key = [&keys](const char *name) {
        const auto it = keys.find(QLatin1String(name));
        return it == keys.end() ? QString() : it->second;
    };
    EXPECT_EQ(key("Type"), QStringLiteral("Application"));
    EXPECT_EQ(key("Name"), QStringLiteral("Korvala"));
    EXPECT_EQ(key("Terminal"), QStringLiteral("false"));
    // Started by name through PATH, so it must be the installed program's name.
    const QString exec = key("Exec").section(QLatin1Char(' '), 0, 0);
    // Only the word before the first space is compared. Arguments after it are not checked, while
    // a full path in place of the bare name fails.
    EXPECT_EQ(exec, QFileInfo(installed(Program)).fileName());
    // Looked up in the icon theme by name: the file name of every installed size.
    EXPECT_EQ(key("Icon"), AppId);
    // The list is split so that Game must be an entry of its own; a longer category that merely
    // contains the word does not count.
    EXPECT_TRUE(key("Categories").split(QLatin1Char(';')).contains(QStringLiteral("Game")));
}

TEST_F(Installed, DesktopEntryAndMetadataSpeakEveryLanguage)
{
    const std::map<QString, QString> keys = desktopEntryKeys(readAll(installed(DesktopEntry)));
    const QString metadata = QString::fromUtf8(readAll(installed(Metainfo)));
    // The languages come from the build as one string separated by single spaces; a language added
    // there is required in both files from then on.
    for (const QString &code : QStringLiteral(KORVALA_LANGUAGES).split(QLatin1Char(' '))) {
        SCOPED_TRACE(code.toStdString());
        for (const char *name : {"GenericName", "Comment", "Keywords"}) {
            const auto english = keys.find(QLatin1String(name));
            const auto translated = keys.find(QStringLiteral("%1[%2]").arg(QLatin1String(name), code));
            ASSERT_NE(english, keys.end()) << name;
            ASSERT_NE(translated, keys.end()) << name << "[" << code.toStdString() << "] is missing";
            // A translation equal to the English text counts as missing, which catches entries
            // copied over but not translated.
            EXPECT_NE(translated->second, english->second) << name;
        }
        // The closing bracket is part of the pattern, so a tag is counted only when the language
        // is its last attribute. The space at the front keeps "<p" from matching longer tag names
        // such as provides.
        const QString lang = QStringLiteral(" xml:lang=\"%1\">").arg(code);
        EXPECT_EQ(metadata.count(QStringLiteral("<summary") + lang), 1);
        // With four plain paragraphs, one of them the release's note, each language must have
        // three.
        EXPECT_EQ(metadata.count(QStringLiteral("<p") + lang), metadata.count(QStringLiteral("<p>")) - 1)
            << "every paragraph of the description but the release's note";
        EXPECT_EQ(metadata.count(QStringLiteral("<li") + lang), metadata.count(QStringLiteral("<li>")));
    }
}

// ---------------------------------------------------------------- metadata

TEST_F(Installed, MetadataPassesTheValidator)
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed (Debian package appstream)";
    // Without network access the validator does not try the links in the metadata, so the result
    // does not hang on a connection.
    const RunResult r = run(validator, {QStringLiteral("validate"), QStringLiteral("--pedantic"),
                                        QStringLiteral("--no-net"), installed(Metainfo)});
    EXPECT_EQ(r.exitCode, 0) << r.output.toStdString();
    // Pedantic notes, hints and warnings do not fail the validator; here none may be given.
    EXPECT_EQ(r.output.trimmed(), QStringLiteral("✔ Validation was successful.")) << r.output.toStdString();
}

// ---------------------------------------------------------------- one identity

// The installed program, run on a private X server: what the window manager reads of it.
struct RunningWindow {
    QString windowClass;
    QList<QSize> iconSizes;
    // Empty when the run succeeded. Otherwise the other fields were not filled in, so callers
    // assert on this one first.
    QString problem;
};

// Starts a display, then the program on it, waits for its window, reads the class and the icons
// and asks the window to close. Failures are returned in the result, since a fatal assertion
// cannot be used in a function that returns a value. The locals are destroyed in reverse order, so
// the program's object goes before its config folder and the display.
RunningWindow runInstalledProgram()
{
    using namespace korvala::e2e;
    RunningWindow seen;
    VirtualDisplay display;
    QString error;
    if (!display.start(&error)) {
        seen.problem = error;
        return seen;
    }
    // A fresh config folder keeps the settings of whoever runs the tests out of this run.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    display.showProgramsHere(environment);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    ChildProcess program;
    if (!program.start(installed(Program), {}, environment, &error)) {
        seen.problem = error;
        return seen;
    }
    const WindowId window = display.findWindow(QStringLiteral("KORVALA V1.1"), 10s);
    if (window == 0) {
        seen.problem = QStringLiteral("no window appeared; the program said:\n") + program.output();
        return seen;
    }
    seen.windowClass = display.windowClass(window);
    // The icon at every size comes once the first frame is on screen.
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Looks at least once, then every 20 ms until there are as many sizes as IconSizes has.
    // Running out of time is not reported as a problem: the last list seen is returned, and the
    // test of the sizes judges it.
    do {
        seen.iconSizes = display.iconSizes(window);
        if (seen.iconSizes.size() == static_cast<qsizetype>(std::size(IconSizes)))
            break;
        QThread::msleep(20);
    } while (std::chrono::steady_clock::now() < deadline);
    display.requestClose(window);
    program.waitForExit(5s);
    return seen;
}

// Docks and task bars match a window with its launcher and icon by these names: they must all
// be the one id of the build.
TEST_F(Installed, EveryNameOfTheProgramOnTheDesktopIsTheOneId)
{
    const RunningWindow window = runInstalledProgram();
    ASSERT_TRUE(window.problem.isEmpty()) << window.problem.toStdString();
    const std::map<QString, QString> keys = desktopEntryKeys(readAll(installed(DesktopEntry)));
    auto key = [&keys](const char *name) {
        const auto it = keys.find(QLatin1String(name));
        return it == keys.end() ? QString() : it->second;
    };
    QString error;
    const std::map<QString, QString> metadata = metadataTexts(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The root's type is part of the prefix, so metadata of another component type makes every
    // lookup here come back empty.
    auto text = [&metadata](const char *at) {
        const auto it = metadata.find(QLatin1String("component@desktop-application/") + QLatin1String(at));
        return it == metadata.end() ? QString() : it->second;
    };
    QStringList iconFiles;
    for (const int size : IconSizes)
        iconFiles << QFileInfo(installed(iconPath(size))).completeBaseName();
    // Equal names collapse into one. Differing ones would remain, be joined by commas below and so
    // fail to match the id.
    iconFiles.removeDuplicates();

    // Each row pairs a name with the words that identify it in a failure. The id may itself
    // contain dots, so suffixes are cut from the end: completeBaseName() drops the last part, and
    // the section up to -3 drops the last two, turning a.b.metainfo.xml into a.b.
    const struct {
        const char *what;
        QString name;
    } names[] = {
        {"the running window's X11 class", window.windowClass},
        {"the desktop entry's file name", QFileInfo(installed(DesktopEntry)).completeBaseName()},
        {"the desktop entry's StartupWMClass", key("StartupWMClass")},
        {"the desktop entry's Icon", key("Icon")},
        {"the theme icons' file name", iconFiles.join(QLatin1Char(','))},
        {"the metadata's id", text("id")},
        {"the metadata's file name", QFileInfo(installed(Metainfo)).fileName().section(QLatin1Char('.'), 0, -3)},
        {"the metadata's icon", text("icon@stock")},
    };
    // These checks are not fatal, so one run shows every name that differs.
    for (const auto &n : names)
        EXPECT_EQ(n.name.toStdString(), AppId.toStdString()) << n.what;
}

TEST_F(Installed, TheWindowOffersItsIconAtEveryInstalledSize)
{
    const RunningWindow window = runInstalledProgram();
    ASSERT_TRUE(window.problem.isEmpty()) << window.problem.toStdString();
    QSet<int> offered;
    for (const QSize &size : window.iconSizes) {
        // Only the width goes into the set, so each icon must be square for the comparison below
        // to say anything about its height.
        EXPECT_EQ(size.width(), size.height());
        offered.insert(size.width());
    }
    // As sets, the order does not matter, but both a missing size and an extra one fail.
    EXPECT_EQ(offered, QSet<int>(std::begin(IconSizes), std::end(IconSizes)));
}

TEST_F(Installed, MetadataNamesTheEntryTheProgramAndTheIcon)
{
    QString error;
    const std::map<QString, QString> found = metadataTexts(&error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    auto text = [&found](const char *at) {
        const auto it = found.find(QLatin1String("component@desktop-application/") + QLatin1String(at));
        return it == found.end() ? QString() : it->second;
    };
    EXPECT_EQ(text("id"), AppId);
    // The launchable is the entry's file name with its .desktop suffix, unlike the bare id above.
    EXPECT_EQ(text("launchable@desktop-id"), QFileInfo(installed(DesktopEntry)).fileName());
    EXPECT_EQ(text("provides/binary"), QFileInfo(installed(Program)).fileName());
    EXPECT_EQ(text("icon@stock"), AppId);
    EXPECT_EQ(text("metadata_license"), QStringLiteral("CC0-1.0"));
    // The program's licence follows the build setting, while the licence of the metadata itself is
    // fixed above.
    EXPECT_EQ(text("project_license"), QStringLiteral(KORVALA_LICENSE));
    // The README's screenshot, as published.
    EXPECT_TRUE(text("screenshots/screenshot@default/image@source").endsWith(QLatin1String("docs/board.png")))
        << text("screenshots/screenshot@default/image@source").toStdString();
    // The build settings were filled in.
    for (const char *at : {"developer_name", "url@homepage"}) {
        // An unset build setting would leave the element empty, and a placeholder that was not
        // replaced would still show its @ signs; the two checks catch one case each.
        EXPECT_FALSE(text(at).isEmpty()) << at;
        EXPECT_FALSE(text(at).contains(QLatin1Char('@'))) << at << ": " << text(at).toStdString();
    }
}

} // namespace
