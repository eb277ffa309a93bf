/*
 * Runs the Windows program inside a Wine prefix copied for one test and reads back the registry
 * record it leaves. The environment chooses build, program, prefix and installer; the object made
 * from it must be prepared before use, since that step stores the display and fills the folder
 * that runHere names in a Wine environment. Registry edits, the installer and the record query
 * share runWine, which merges the two output channels and folds the ways to fail into one bool.
 * Destruction stops the prefix's Wine server before the folder goes.
 */
#include "tests/e2e/WindowsProgram.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

namespace korvala::e2e {

namespace {

// prepare deletes this key's parent, so a record copied along with the prefix goes too.
const QString kRecordKey = QStringLiteral("HKCU\\Software\\Zendrik\\velmora");

// The folder must not exist before the copy: cp would then put the template inside it instead of
// giving it this name.
QString prefixIn(const QTemporaryDir &folder) { return folder.filePath(QStringLiteral("prefix")); }

} // namespace

std::unique_ptr<WindowsProgram> WindowsProgram::fromEnvironment()
{
    const QString build = qEnvironmentVariable("KORVALA_E2E_WINDOWS_BUILD");
    if (build.isEmpty())
        return nullptr;
    const QString wineRun = QDir(build).filePath(QStringLiteral("wine-run"));
    QString exe = qEnvironmentVariable("KORVALA_E2E_WINDOWS_PROGRAM");
    if (exe.isEmpty())
        exe = QDir(build).filePath(QStringLiteral("korvala.exe"));
    QString prefix = qEnvironmentVariable("KORVALA_E2E_WINE_PREFIX");
    if (prefix.isEmpty())
        prefix = qEnvironmentVariable("WINEPREFIX");
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<WindowsProgram>(
        new WindowsProgram(wineRun, exe, prefix, qEnvironmentVariable("KORVALA_E2E_WINDOWS_INSTALLER")));
}

WindowsProgram::WindowsProgram(QString wineRun, QString exe, QString prefix, QString installer)
    : wineRun_(std::move(wineRun)), exe_(std::move(exe)), template_(std::move(prefix)), installer_(std::move(installer))
{
}

// display_ is set at the start of prepare; while it is empty no Wine program has run here and
// there is no server to stop.
WindowsProgram::~WindowsProgram()
{
    // The test's Wine server, and whatever of its programs is still running, go with it.
    if (!display_.isEmpty()) {
        QProcess server;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        runHere(environment);
        server.setProcessEnvironment(environment);
        // -k ends the server of the prefix named in WINEPREFIX, so servers of other prefixes keep
        // running.
        server.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        server.waitForFinished(5000);
        // -w waits for that server to be gone, because folder_ is removed right after this body
        // and the server writes its registry there as it ends.
        server.start(QStringLiteral("wineserver"), {QStringLiteral("-w")});
        server.waitForFinished(5000);
    }
}

double WindowsProgram::scaleFromEnvironment()
{
    // An unset or non-numeric value reads as 0 and gives 1.0; 144 gives 144 / 96 = 1.5.
    const int dpi = qEnvironmentVariableIntValue("KORVALA_E2E_WINE_DPI");
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

bool WindowsProgram::prepare(const QString &display, QString *error)
{
    // Stored before the first step that can fail: runWine passes it on as DISPLAY, and the
    // destructor goes by it.
    display_ = display;
    if (!folder_.isValid()) {
        *error = QStringLiteral("no folder for the Wine prefix");
        return false;
    }
    // Wine keeps system.reg at the top of a prefix, so a folder without it is not one.
    if (template_.isEmpty() || !QDir(template_).exists(QStringLiteral("system.reg"))) {
        *error = QStringLiteral("no Wine prefix to copy (KORVALA_E2E_WINE_PREFIX: %1)").arg(template_);
        return false;
    }
    QProcess copy;
    // -a keeps symbolic links as links; a prefix maps its drives with them.
    copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), template_, prefixIn(folder_)});
    if (!copy.waitForFinished(60000) || copy.exitCode() != 0) {
        *error = QStringLiteral("the Wine prefix cannot be copied: ") + QString::fromLocal8Bit(copy.readAllStandardError());
        return false;
    }
    // The run's own tests may have left a record in the prefix: each test starts with none.
    runWine({QStringLiteral("reg"), QStringLiteral("delete"), QStringLiteral("HKCU\\Software\\Zendrik"), QStringLiteral("/f")},
            30000);
    if (const int dpi = qEnvironmentVariableIntValue("KORVALA_E2E_WINE_DPI"); dpi > 0) {
        QString output;
        // /f overwrites a value that came with the copy, where reg would otherwise stop to ask.
        if (!runWine({QStringLiteral("reg"), QStringLiteral("add"), QStringLiteral("HKCU\\Control Panel\\Desktop"),
                      QStringLiteral("/v"), QStringLiteral("LogPixels"), QStringLiteral("/t"), QStringLiteral("REG_DWORD"),
                      QStringLiteral("/d"), QString::number(dpi), QStringLiteral("/f")},
                     30000, &output)) {
            *error = QStringLiteral("the screen's dots per inch cannot be set: ") + output;
            return false;
        }
    }
    // Without an installer installed_ stays empty, and program() and arguments() keep to the
    // wrapper and exe_.
    return installer_.isEmpty() || install(error);
}

bool WindowsProgram::install(QString *error)
{
    QString output;
    if (!runWine({installer_, QStringLiteral("/S")}, 60000, &output)) {
        *error = QStringLiteral("the installer failed: ") + output;
        return false;
    }
    // Where the installer puts it for this user: their own programs folder.
    if (!runWine({QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("echo"), QStringLiteral("%LOCALAPPDATA%")},
                 30000, &output)) {
        *error = QStringLiteral("no programs folder: ") + output;
        return false;
    }
    // cmd has expanded the variable inside the prefix, so this is a Windows path; trimmed() drops
    // the line end that echo adds.
    installed_ = output.trimmed() + QStringLiteral("\\Programs\\Korvala\\korvala.exe");
    return true;
}

void WindowsProgram::runHere(QProcessEnvironment &environment) const
{
    environment.insert(QStringLiteral("WINEPREFIX"), prefixIn(folder_));
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // Wine's debug messages would otherwise land in the merged output that install and readRecord
    // parse.
    environment.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
}

bool WindowsProgram::runWine(const QStringList &arguments, int limitMs, QString *output) const
{
    QProcess wine;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    runHere(environment);
    wine.setProcessEnvironment(environment);
    wine.setProcessChannelMode(QProcess::MergedChannels);
    wine.start(wineRun_, arguments);
    // This is also false when the wrapper could not be started, so that counts as a failure like a
    // timeout does.
    const bool ended = wine.waitForFinished(limitMs);
    if (!ended)
        wine.kill();
    if (output)
        *output = QString::fromLocal8Bit(wine.readAll());
    // The exit code means something only after a normal exit, hence both checks.
    return ended && wine.exitStatus() == QProcess::NormalExit && wine.exitCode() == 0;
}

std::string WindowsProgram::readRecord() const
{
    QString output;
    // Failures come back as text in parentheses, so a comparison with an expected record fails and
    // shows the reason.
    if (!runWine({QStringLiteral("reg"), QStringLiteral("query"), kRecordKey, QStringLiteral("/v"),
                  QStringLiteral("settings")},
                 30000, &output))
        return "(no settings value: " + output.trimmed().toStdString() + ")";
    // "    settings    REG_SZ    1,2,7,12,0"
    static const QRegularExpression line(QStringLiteral("^\\s*settings\\s+(REG_\\w+)\\s+(.*?)\\s*$"),
                                         QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    // With the multiline option ^ and $ match at line ends, so the key's own line in reg's output
    // is passed over. For the sample above, the captures are REG_SZ and 1,2,7,12,0.
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return "(no settings line in: " + output.toStdString() + ")";
    if (match.captured(1) != QLatin1String("REG_SZ"))
        return "(a value of type " + match.captured(1).toStdString() + ")";
    return match.captured(2).toStdString();
}

} // namespace korvala::e2e
