// The Windows release as a player gets it, under Wine (tests labelled "release"): the installer
// run silently installs the staged program's folder for the player alone, a Start-menu
// shortcut and the entry of Settings, Apps; the installed program starts from its own folder
// with nothing else on its path, shows its window and writes its record when closed; the
// uninstaller, run as that entry says, takes away exactly what was installed and leaves the
// record and a file of the player's. The zip, unpacked anywhere, holds the same folder and
// starts the same way. Each ctest test runs one of these (tests/install/CMakeLists.txt), in
// the order the fixtures give: Setup and Installed after the release is made and installed,
// Uninstalled last.
#include "tests/install/RunProgram.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <windows.h>

#include <knownfolders.h>
#include <psapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <map>
#include <optional>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using korvala::test::run;
using korvala::test::RunResult;
const QString Product = QStringLiteral(KORVALA_PRODUCT);
const QString Version = QStringLiteral(KORVALA_VERSION);
const QString Maker = QStringLiteral(KORVALA_AUTHOR);
const QString Caption = QStringLiteral("KORVALA V1.1");
const QString OrganisationKey = QStringLiteral("HKCU\\Software\\Zendrik");
const QString RecordKey = OrganisationKey + QStringLiteral("\\velmora");
const QString AppsKey = QStringLiteral("HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" KORVALA_APP_ID);
const QString Uninstaller = QStringLiteral("uninstall.exe");

// Windows paths, with backslashes, as the registry and the shell give them.
QString native(const QString &path) { return QDir::toNativeSeparators(QDir::cleanPath(path)); }

QString knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    QString result;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path)))
        result = QString::fromWCharArray(path);
    CoTaskMemFree(path);
    return native(result);
}

// The user's programs folder, where a per-user install goes.
QString userProgramsDir() { return knownFolder(FOLDERID_LocalAppData) + QStringLiteral("\\Programs"); }
QString installDir() { return userProgramsDir() + QLatin1Char('\\') + Product; }
QString shortcutPath() { return knownFolder(FOLDERID_Programs) + QLatin1Char('\\') + Product + QStringLiteral(".lnk"); }
QString systemDir()
{
    wchar_t dir[MAX_PATH];
    const UINT length = GetSystemDirectoryW(dir, MAX_PATH);
    return native(QString::fromWCharArray(dir, static_cast<qsizetype>(length)));
}
QString windowsDir()
{
    wchar_t dir[MAX_PATH];
    const UINT length = GetWindowsDirectoryW(dir, MAX_PATH);
    return native(QString::fromWCharArray(dir, static_cast<qsizetype>(length)));
}

// ---------------------------------------------------------------- the registry, as reg shows it

QString reg() { return systemDir() + QStringLiteral("\\reg.exe"); }

struct RegValue {
    QString type;
    QString data;
    bool operator==(const RegValue &) const = default;
};
using RegValues = std::map<QString, RegValue>;

// The values of a key as `reg query` lists them; nullopt if the key is not there.
std::optional<RegValues> regQuery(const QString &key)
{
    const RunResult r = run(reg(), {QStringLiteral("query"), key});
    if (r.exitCode != 0)
        return std::nullopt;
    static const QRegularExpression line(QStringLiteral("^    (.+?)    (REG_[A-Z_]+)    ?(.*)$"));
    RegValues values;
    for (const QString &text : r.output.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QRegularExpressionMatch m = line.match(text);
        if (m.hasMatch())
            values[m.captured(1)] = {m.captured(2), m.captured(3)};
    }
    return values;
}

std::ostream &operator<<(std::ostream &out, const RegValue &v)
{
    return out << v.type.toStdString() << " " << v.data.toStdString();
}

// ---------------------------------------------------------------- files

// Each file under a folder, by its path relative to it, with a digest of its bytes.
std::map<QString, QByteArray> filesUnder(const QString &dir)
{
    std::map<QString, QByteArray> files;
    const QDir root(dir);
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        QFile file(path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (file.open(QIODevice::ReadOnly))
            hash.addData(&file);
        files[root.relativeFilePath(path)] = hash.result();
    }
    return files;
}

QStringList names(const std::map<QString, QByteArray> &files)
{
    QStringList list;
    for (const auto &[name, digest] : files)
        list << name;
    return list;
}

// The program's folder as the build staged it for the installer and the zip.
QString staged() { return QStringLiteral(KORVALA_STAGED_PROGRAM_DIR); }

// DIR holds the staged folder's files, byte for byte, and EXTRA, and nothing else.
void expectStagedFiles(const QString &dir, const QStringList &extra)
{
    const std::map<QString, QByteArray> expected = filesUnder(staged());
    // The folder a player gets starts by itself: the program, the toolkit's libraries, its
    // platform plugin and the compiler's runtime.
    for (const char *name : {"korvala.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "platforms/qwindows.dll",
                             "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll"})
        EXPECT_TRUE(expected.count(QLatin1String(name))) << name << " not staged in " << staged().toStdString();
    std::map<QString, QByteArray> found = filesUnder(dir);
    for (const QString &name : extra)
        EXPECT_EQ(found.erase(name), 1u) << name.toStdString() << " missing in " << dir.toStdString();
    EXPECT_EQ(names(found), names(expected)) << dir.toStdString();
    for (const auto &[name, digest] : expected) {
        if (found.count(name)) {
            EXPECT_EQ(found.at(name), digest) << name.toStdString() << " differs from the staged file";
        }
    }
}

// ---------------------------------------------------------------- the running program

// The program started as a player starts it: the windows platform plugin (not the tests'
// offscreen one), and on the path only Windows' own folders, so that the build's libraries,
// which the test programs find through Wine's path, cannot stand in for the folder's.
class Program
{
public:
    bool start(const QString &exe, const QString &workingDir)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH", "QT_SCALE_FACTOR"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("PATH"), systemDir() + QLatin1Char(';') + windowsDir());
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(workingDir);
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(exe, {});
        return process_.waitForStarted(30000);
    }

    ~Program()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }

    // Its shown top-level window with the board's caption, waited for.
    HWND waitForWindow(int limitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < limitMs && process_.state() == QProcess::Running) {
            Search search{static_cast<DWORD>(process_.processId()), nullptr};
            EnumWindows(&Program::match, reinterpret_cast<LPARAM>(&search));
            if (search.found)
                return search.found;
            process_.waitForFinished(100);
        }
        return nullptr;
    }

    // The files of the libraries it has loaded.
    QStringList modules() const
    {
        QStringList files;
        const HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE,
                                           static_cast<DWORD>(process_.processId()));
        if (!process)
            return files;
        std::vector<HMODULE> handles(512);
        DWORD needed = 0;
        const auto bytes = static_cast<DWORD>(handles.size() * sizeof(HMODULE));
        if (K32EnumProcessModulesEx(process, handles.data(), bytes, &needed, LIST_MODULES_ALL)) {
            handles.resize(std::min<size_t>(handles.size(), needed / sizeof(HMODULE)));
            for (HMODULE module : handles) {
                wchar_t name[MAX_PATH];
                const DWORD length = K32GetModuleFileNameExW(process, module, name, MAX_PATH);
                if (length > 0)
                    files << native(QString::fromWCharArray(name, static_cast<qsizetype>(length)));
            }
        }
        CloseHandle(process);
        return files;
    }

    bool waitForExit(int limitMs) { return process_.waitForFinished(limitMs); }
    int exitCode() const { return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1; }
    QString output() { return QString::fromLocal8Bit(process_.readAll()); }

private:
    struct Search {
        DWORD pid;
        HWND found;
    };
    static BOOL CALLBACK match(HWND window, LPARAM data)
    {
        auto *search = reinterpret_cast<Search *>(data);
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        wchar_t title[64] = {};
        const int length = GetWindowTextW(window, title, 64);
        if (pid == search->pid && IsWindowVisible(window) && QString::fromWCharArray(title, length) == Caption) {
            search->found = window;
            return FALSE;
        }
        return TRUE;
    }

    QProcess process_;
};

// Starts the program in FOLDER with WORKINGDIR as its current folder: its window appears
// with its caption, every library it loads is the folder's own or Windows' own, and closed as
// its close button closes it, it ends with status 0.
void expectStartsFromItsFolderAlone(const QString &folder, const QString &workingDir)
{
    Program program;
    ASSERT_TRUE(program.start(folder + QStringLiteral("\\korvala.exe"), workingDir)) << "not started";
    const HWND window = program.waitForWindow(60000);
    ASSERT_NE(window, nullptr) << "no window \"" << Caption.toStdString() << "\"; it said: " << program.output().toStdString();

    const QStringList modules = program.modules();
    const QString own = folder.toLower() + QLatin1Char('\\');
    const QString windows = windowsDir().toLower() + QLatin1Char('\\');
    EXPECT_TRUE(modules.contains(folder + QStringLiteral("\\Qt6Core.dll"), Qt::CaseInsensitive))
        << "the toolkit not loaded from the program's folder: " << modules.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(modules.contains(folder + QStringLiteral("\\platforms\\qwindows.dll"), Qt::CaseInsensitive))
        << "the platform plugin not loaded from the program's folder: " << modules.join(QLatin1Char('\n')).toStdString();
    for (const QString &module : modules)
        EXPECT_TRUE(module.toLower().startsWith(own) || module.toLower().startsWith(windows))
            << module.toStdString() << " is neither the program's nor Windows' own";

    ASSERT_TRUE(PostMessageW(window, WM_CLOSE, 0, 0));
    ASSERT_TRUE(program.waitForExit(30000)) << "still running after WM_CLOSE";
    EXPECT_EQ(program.exitCode(), 0) << program.output().toStdString();
}

// ---------------------------------------------------------------- file properties

struct VersionResource {
    DWORD fileVersionMS = 0, fileVersionLS = 0;
    std::map<QString, QString> strings;
};

// The version resource of FILE as Explorer's file properties read it; no strings if none.
VersionResource versionResource(const QString &file)
{
    VersionResource version;
    const std::wstring path = file.toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0)
        return version;
    std::vector<char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data()))
        return version;
    void *value = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(value);
        version.fileVersionMS = fixed->dwFileVersionMS;
        version.fileVersionLS = fixed->dwFileVersionLS;
    }
    struct Translation {
        WORD language, codePage;
    };
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &value, &length) || length < sizeof(Translation))
        return version;
    const auto *translation = static_cast<const Translation *>(value);
    const QString block = QStringLiteral("\\StringFileInfo\\%1%2\\")
                              .arg(translation->language, 4, 16, QLatin1Char('0'))
                              .arg(translation->codePage, 4, 16, QLatin1Char('0'));
    for (const char *name : {"CompanyName", "ProductName", "ProductVersion", "FileVersion", "FileDescription",
                             "LegalCopyright", "OriginalFilename"}) {
        const std::wstring query = (block + QLatin1String(name)).toStdWString();
        if (VerQueryValueW(data.data(), query.c_str(), &value, &length) && length > 0)
            version.strings[QLatin1String(name)] = QString::fromWCharArray(static_cast<const wchar_t *>(value)).trimmed();
    }
    return version;
}

QString setup() { return QStringLiteral(KORVALA_SETUP); }

// ---------------------------------------------------------------- the installer's file

TEST(Setup, ProgramAndInstallerNameTheirVersionAndMaker)
{
    struct Case {
        QString file;
        QString description;
    };
    const Case cases[] = {
        {staged() + QStringLiteral("/korvala.exe"), QStringLiteral("Korvala memory game")},
        {setup(), Product + QLatin1Char(' ') + Version + QStringLiteral(" Setup")},
    };
    const QStringList parts = Version.split(QLatin1Char('.'));
    ASSERT_EQ(parts.size(), 2);
    const DWORD versionMS = static_cast<DWORD>(parts[0].toUInt() << 16 | parts[1].toUInt());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const VersionResource version = versionResource(c.file);
        EXPECT_EQ(version.fileVersionMS, versionMS);
        EXPECT_EQ(version.fileVersionLS, 0u);
        const std::map<QString, QString> expected = {
            {QStringLiteral("CompanyName"), Maker},
            {QStringLiteral("ProductName"), Product},
            {QStringLiteral("ProductVersion"), Version},
            {QStringLiteral("FileVersion"), Version},
            {QStringLiteral("FileDescription"), c.description},
            {QStringLiteral("LegalCopyright"), QStringLiteral("Copyright " KORVALA_COPYRIGHT_YEAR " ") + Maker},
        };
        for (const auto &[name, value] : expected) {
            const auto it = version.strings.find(name);
            EXPECT_EQ(it == version.strings.end() ? QStringLiteral("(none)") : it->second, value) << name.toStdString();
        }
    }
}

// Windows asks for an administrator only when the manifest says so: the installer's says not.
TEST(Setup, InstallerAsksForNoAdministratorRights)
{
    const std::wstring path = setup().toStdWString();
    const HMODULE file = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr) << "cannot read " << setup().toStdString();
    const HRSRC found = FindResourceW(file, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)); // RT_MANIFEST
    ASSERT_NE(found, nullptr) << "no manifest";
    const auto *text = static_cast<const char *>(LockResource(LoadResource(file, found)));
    const QByteArray manifest(text, static_cast<qsizetype>(SizeofResource(file, found)));
    FreeLibrary(file);
    EXPECT_TRUE(manifest.contains("level=\"asInvoker\"")) << manifest.toStdString();
    EXPECT_FALSE(manifest.contains("requireAdministrator")) << manifest.toStdString();
}

// ---------------------------------------------------------------- installing

TEST(Install, SilentlyForThePlayerAlone)
{
    ASSERT_FALSE(QFileInfo::exists(installDir())) << "an earlier install is in the way: " << installDir().toStdString();
    const RunResult r = run(setup(), {QStringLiteral("/S")});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    EXPECT_TRUE(QFileInfo(installDir() + QStringLiteral("\\korvala.exe")).isFile())
        << "nothing installed in " << installDir().toStdString();
}

TEST(Installed, FolderHoldsTheStagedProgramAndItsUninstaller)
{
    expectStagedFiles(installDir(), {Uninstaller});
}

// The Start-menu shortcut as the shell reads it.
struct Shortcut
{
    QString target;
    QString workingDir;
    QString icon;
    int iconIndex = -1;
    QString description;
};

void readShortcut(Shortcut &shortcut)
{
    ASSERT_TRUE(QFileInfo(shortcutPath()).isFile()) << "no shortcut " << shortcutPath().toStdString();
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    IShellLinkW *link = nullptr;
    ASSERT_TRUE(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                           reinterpret_cast<void **>(&link))));
    IPersistFile *file = nullptr;
    ASSERT_TRUE(SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void **>(&file))));
    ASSERT_TRUE(SUCCEEDED(file->Load(shortcutPath().toStdWString().c_str(), STGM_READ)));
    wchar_t target[MAX_PATH] = {}, workingDir[MAX_PATH] = {}, icon[MAX_PATH] = {}, description[INFOTIPSIZE] = {};
    EXPECT_TRUE(SUCCEEDED(link->GetDescription(description, INFOTIPSIZE)));
    EXPECT_TRUE(SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, 0)));
    EXPECT_TRUE(SUCCEEDED(link->GetWorkingDirectory(workingDir, MAX_PATH)));
    EXPECT_TRUE(SUCCEEDED(link->GetIconLocation(icon, MAX_PATH, &shortcut.iconIndex)));
    file->Release();
    link->Release();
    CoUninitialize();
    shortcut.target = native(QString::fromWCharArray(target));
    shortcut.workingDir = native(QString::fromWCharArray(workingDir));
    shortcut.icon = native(QString::fromWCharArray(icon));
    shortcut.description = QString::fromWCharArray(description);
}

TEST(Installed, StartMenuShortcutStartsTheProgramInItsFolderWithItsIcon)
{
    Shortcut shortcut;
    ASSERT_NO_FATAL_FAILURE(readShortcut(shortcut));
    const QString program = installDir() + QStringLiteral("\\korvala.exe");
    EXPECT_EQ(shortcut.target, program);
    EXPECT_EQ(shortcut.workingDir, installDir());
    EXPECT_EQ(shortcut.icon, program);
    EXPECT_EQ(shortcut.iconIndex, 0);
    // In the installer's language: English here, where the display language is Wine's default.
    EXPECT_EQ(shortcut.description.toStdString(), (Product + QStringLiteral(", a memory game by ") + Maker).toStdString());
    // The program holds the icon the shortcut shows.
    EXPECT_GE(ExtractIconExW(program.toStdWString().c_str(), -1, nullptr, nullptr, 0), 1u);
}

TEST(Installed, AppsEntryNamesTheProgramItsMakerAndItsUninstaller)
{
    const std::optional<RegValues> values = regQuery(AppsKey);
    ASSERT_TRUE(values) << "no entry " << AppsKey.toStdString();
    const QString dir = installDir();
    const QString uninstaller = QLatin1Char('"') + dir + QLatin1Char('\\') + Uninstaller + QLatin1Char('"');
    const RegValues expected = {
        {QStringLiteral("DisplayName"), {QStringLiteral("REG_SZ"), Product}},
        {QStringLiteral("DisplayVersion"), {QStringLiteral("REG_SZ"), Version}},
        {QStringLiteral("Publisher"), {QStringLiteral("REG_SZ"), Maker}},
        {QStringLiteral("URLInfoAbout"), {QStringLiteral("REG_SZ"), QStringLiteral(KORVALA_WEB_URL)}},
        {QStringLiteral("DisplayIcon"), {QStringLiteral("REG_SZ"), dir + QStringLiteral("\\korvala.exe,0")}},
        {QStringLiteral("InstallLocation"), {QStringLiteral("REG_SZ"), dir}},
        {QStringLiteral("UninstallString"), {QStringLiteral("REG_SZ"), uninstaller}},
        {QStringLiteral("QuietUninstallString"), {QStringLiteral("REG_SZ"), uninstaller + QStringLiteral(" /S")}},
        {QStringLiteral("NoModify"), {QStringLiteral("REG_DWORD"), QStringLiteral("0x1")}},
        {QStringLiteral("NoRepair"), {QStringLiteral("REG_DWORD"), QStringLiteral("0x1")}},
    };
    for (const auto &[name, value] : expected) {
        const auto it = values->find(name);
        const RegValue none{QStringLiteral("(none)"), {}};
        EXPECT_EQ(it == values->end() ? none : it->second, value) << name.toStdString();
    }

    // In kilobytes: the program's files, each rounded up to a whole kilobyte at most.
    const auto size = values->find(QStringLiteral("EstimatedSize"));
    ASSERT_NE(size, values->end()) << "no EstimatedSize";
    EXPECT_EQ(size->second.type, QStringLiteral("REG_DWORD"));
    bool ok = false;
    const qint64 estimated = size->second.data.toLongLong(&ok, 16);
    ASSERT_TRUE(ok) << size->second.data.toStdString();
    qint64 bytes = 0;
    const std::map<QString, QByteArray> files = filesUnder(staged());
    for (const auto &[name, digest] : files)
        bytes += QFileInfo(staged() + QLatin1Char('/') + name).size();
    EXPECT_GE(estimated, bytes / 1024);
    EXPECT_LE(estimated, bytes / 1024 + static_cast<qint64>(files.size()) + 1);
}

// A player's start: from the shortcut's folder, the record written when the window closes.
TEST(Installed, ProgramStartsFromItsFolderAloneAndWritesTheRecordWhenClosed)
{
    // A first start, whatever ran in the prefix before: no record, nor the organisation's key,
    // which a program before this one may have left so that it refuses every write.
    run(reg(), {QStringLiteral("delete"), OrganisationKey, QStringLiteral("/f")});
    ASSERT_FALSE(regQuery(OrganisationKey)) << "the organisation's key is still there";
    ASSERT_NO_FATAL_FAILURE(expectStartsFromItsFolderAlone(installDir(), installDir()));

    const std::optional<RegValues> record = regQuery(RecordKey);
    ASSERT_TRUE(record) << "no record at " << RecordKey.toStdString();
    // A first run's record: game 1, level 1, no best score yet.
    EXPECT_EQ(record->at(QStringLiteral("settings")), (RegValue{QStringLiteral("REG_SZ"), QStringLiteral("1,1,0,0,0")}));
}

// A player who runs the installer again, to repair or to update, gets the same folder and
// the one entry, still pointing at it.
TEST(Installed, InstallingAgainLeavesTheSameFolderAndEntry)
{
    const std::optional<RegValues> before = regQuery(AppsKey);
    ASSERT_TRUE(before) << "no entry " << AppsKey.toStdString();
    const RunResult r = run(setup(), {QStringLiteral("/S")});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    expectStagedFiles(installDir(), {Uninstaller});
    const std::optional<RegValues> after = regQuery(AppsKey);
    ASSERT_TRUE(after) << "the entry is gone";
    EXPECT_EQ(*after, *before);
}

// ---------------------------------------------------------------- uninstalling

// As Settings, Apps runs it. The uninstaller hands its work to a copy of itself outside the
// folder and returns at once: its work is done when the entry is gone.
void uninstallAsTheEntrySays(const RegValues &entry)
{
    ASSERT_TRUE(entry.count(QStringLiteral("QuietUninstallString"))) << "no entry to uninstall by";
    QStringList command = QProcess::splitCommand(entry.at(QStringLiteral("QuietUninstallString")).data);
    const QString uninstaller = command.takeFirst();
    const RunResult r = run(uninstaller, command);
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 60000 && (regQuery(AppsKey) || QFileInfo::exists(uninstaller)))
        QThread::msleep(200);
    EXPECT_FALSE(regQuery(AppsKey)) << "the entry of Settings, Apps is still there";
}

TEST(Uninstalled, TakesAwayWhatWasInstalledAndLeavesTheRecordAndThePlayersFile)
{
    const std::optional<RegValues> entry = regQuery(AppsKey);
    ASSERT_TRUE(entry && entry->count(QStringLiteral("QuietUninstallString"))) << "no entry to uninstall by";
    // The record the program wrote when it was closed, or one of the player's.
    if (!regQuery(RecordKey)) {
        const QStringList add = {QStringLiteral("add"), RecordKey, QStringLiteral("/v"), QStringLiteral("settings"),
                                 QStringLiteral("/t"), QStringLiteral("REG_SZ"), QStringLiteral("/d"),
                                 QStringLiteral("2,3,5,8,13"), QStringLiteral("/f")};
        ASSERT_EQ(run(reg(), add).exitCode, 0);
    }
    const std::optional<RegValues> record = regQuery(RecordKey);
    ASSERT_TRUE(record && record->count(QStringLiteral("settings")));
    const QString playersFile = QStringLiteral("my scores.txt");
    {
        QFile file(installDir() + QLatin1Char('\\') + playersFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine\n");
    }

    ASSERT_NO_FATAL_FAILURE(uninstallAsTheEntrySays(*entry));

    EXPECT_FALSE(QFileInfo::exists(shortcutPath())) << "the shortcut is still there";
    EXPECT_EQ(names(filesUnder(installDir())), QStringList{playersFile}) << "left in " << installDir().toStdString();
    EXPECT_EQ(QDir(installDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{})
        << "folders left in " << installDir().toStdString();
    // Nor beside it: no other folder, shortcut or file of its name where programs, their
    // shortcuts and their data go. (Wine links the player's documents and desktop to this
    // machine's home folder, which is not searched.)
    QStringList named;
    for (const QString &dir : {knownFolder(FOLDERID_LocalAppData), userProgramsDir(), knownFolder(FOLDERID_RoamingAppData),
                               knownFolder(FOLDERID_StartMenu), knownFolder(FOLDERID_Programs)}) {
        for (const QFileInfo &found : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QString path = native(found.filePath());
            if (found.fileName().contains(Product, Qt::CaseInsensitive) && path.compare(installDir(), Qt::CaseInsensitive) != 0)
                named << path;
        }
    }
    EXPECT_EQ(named, QStringList{});
    const std::optional<RegValues> kept = regQuery(RecordKey);
    ASSERT_TRUE(kept && kept->count(QStringLiteral("settings"))) << "the player's record is gone";
    EXPECT_EQ(kept->at(QStringLiteral("settings")), record->at(QStringLiteral("settings")));

    QFile::remove(installDir() + QLatin1Char('\\') + playersFile);
    QDir().rmdir(installDir());
}

// ---------------------------------------------------------------- the player's language

// Run with the display language set (tests/install/WindowsRelease.cmake): the installer
// picks that language itself, and the shortcut it writes describes the game in it. Installs
// and uninstalls on its own, after the English install is gone.
TEST(InDisplayLanguage, InstallerWritesTheShortcutInThatLanguage)
{
    const std::map<LANGID, QString> described = {
        {LANG_FRENCH, Product + QStringLiteral(", un jeu de m\u00e9moire de ") + Maker},
        {LANG_GERMAN, Product + QStringLiteral(", ein Ged\u00e4chtnisspiel von ") + Maker},
    };
    const LANGID language = PRIMARYLANGID(GetUserDefaultUILanguage());
    ASSERT_TRUE(described.count(language)) << "the display language is not one of this test's (0x" << std::hex
                                           << GetUserDefaultUILanguage() << "): is its locale on the machine?";
    ASSERT_FALSE(QFileInfo::exists(installDir())) << "an earlier install is in the way: " << installDir().toStdString();

    const RunResult r = run(setup(), {QStringLiteral("/S")});
    ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
    Shortcut shortcut;
    readShortcut(shortcut);
    EXPECT_EQ(shortcut.description.toStdString(), described.at(language).toStdString());

    const std::optional<RegValues> entry = regQuery(AppsKey);
    ASSERT_TRUE(entry) << "no entry " << AppsKey.toStdString();
    ASSERT_NO_FATAL_FAILURE(uninstallAsTheEntrySays(*entry));
    EXPECT_FALSE(QFileInfo::exists(shortcutPath())) << "the shortcut is still there";
    QDir().rmdir(installDir());
}

// ---------------------------------------------------------------- the zip

TEST(Zip, HoldsTheStagedProgramAndStartsFromAnyFolder)
{
    const QString folder = native(QStringLiteral(KORVALA_UNZIPPED_DIR)) + QLatin1Char('\\') + Product;
    expectStagedFiles(folder, {});
    expectStartsFromItsFolderAlone(folder, windowsDir());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    // Each ctest test names one test by a filter: a filter that names none must not pass.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        fprintf(stderr, "no test matches the filter\n");
        return 1;
    }
    return status;
}
