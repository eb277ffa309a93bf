/*
 * Clears, fills, reads and blocks the settings store in the current user's registry, so that each
 * test begins and ends without the organisation's key or the lock folder. Records go in and come
 * out through reg(), which runs the command line tool; queryValue() parses its output, and
 * storedRecord() takes the data from that. Clearing the key and refusing writes use the Win32 API
 * directly.
 */
#include "UserRegistry.h"

#include "settings/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <windows.h>

namespace korvala::test {

namespace {
const char *const kOrganisation = "Software\\Zendrik";

void removeOrganisation()
{
    // Deletes the key with all its subkeys. A missing key counts as success, since a test may have
    // written nothing.
    const LSTATUS status = RegDeleteTreeA(HKEY_CURRENT_USER, kOrganisation);
    ASSERT_TRUE(status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND) << "error " << status;
}

// The folder of the copies' lock file, which only a copy taking its turn makes.
void removeLockFolder()
{
    // The path is asked of the store itself, so the folder removed is the one that holds its lock.
    // removeRecursively() also succeeds when the folder does not exist.
    const QString folder = QFileInfo(UserSettingsStore().lockPath()).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively()) << folder.toStdString();
}
} // namespace

void UserRegistryTest::SetUp()
{
    removeOrganisation();
    removeLockFolder();
}

void UserRegistryTest::TearDown()
{
    removeOrganisation();
    removeLockFolder();
}

QString UserRegistryTest::keyName() { return QStringLiteral("HKEY_CURRENT_USER\\Software\\Zendrik\\velmora"); }

std::optional<QString> UserRegistryTest::reg(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("reg"), arguments);
    if (!process.waitForFinished(30000)) {
        // Not ended in time, or never started, or crashed: the error says which.
        ADD_FAILURE() << "reg " << arguments.join(' ').toStdString() << " did not end: "
                      << process.errorString().toStdString();
        return std::nullopt;
    }
    // No failure is added here: reg query also exits with an error when the value does not exist,
    // and queryValue() passes that on as none.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void UserRegistryTest::storeByHand(const QByteArray &record)
{
    storeValueByHand(QStringLiteral("REG_SZ"), QString::fromLocal8Bit(record));
}

void UserRegistryTest::storeValueByHand(const QString &type, const QString &data)
{
    // Without /f, reg add asks before it overwrites an existing value, and nothing here would
    // answer.
    ASSERT_TRUE(reg({QStringLiteral("add"), keyName(), QStringLiteral("/v"), QStringLiteral("settings"),
                     QStringLiteral("/t"), type, QStringLiteral("/d"), data, QStringLiteral("/f")}))
        << "reg add " << type.toStdString() << " " << data.toStdString();
}

std::optional<QueriedValue> UserRegistryTest::queryValue()
{
    const auto shown = reg({QStringLiteral("query"), keyName(), QStringLiteral("/v"), QStringLiteral("settings")});
    if (!shown)
        return std::nullopt;
    // "    settings    REG_SZ    1,2,7,12,0": four spaces between the columns.
    static const QRegularExpression line(QStringLiteral("^ +settings {4}(REG_[A-Z_]+) {4}(.*)$"),
                                         QRegularExpression::MultilineOption);
    QString text = *shown;
    // reg.exe ends its lines with CR LF, and `$` matches before the line feed only, so a carriage
    // return left in would become part of the captured data.
    text.remove(QLatin1Char('\r'));
    const QRegularExpressionMatch match = line.match(text);
    // Output in an unexpected layout fails the test, so that it is not taken for a missing value.
    if (!match.hasMatch()) {
        ADD_FAILURE() << "reg query showed: " << shown->toStdString();
        return std::nullopt;
    }
    return QueriedValue{match.captured(1), match.captured(2)};
}

QString UserRegistryTest::storedRecord()
{
    const auto value = queryValue();
    if (!value)
        return {};
    EXPECT_EQ(value->type.toStdString(), "REG_SZ");
    return value->data;
}

QString UserRegistryTest::storeView()
{
    return reg({QStringLiteral("query"), QStringLiteral("HKEY_CURRENT_USER\\Software\\Zendrik"), QStringLiteral("/s")})
        .value_or(QString());
}

void UserRegistryTest::refuseWrites()
{
    // The key has to be gone first: RegCreateKeyExA opens an existing key as it is and ignores the
    // volatile option.
    removeOrganisation();
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kOrganisation, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Closing the handle leaves the volatile key in place, so writes stay refused until it is
    // removed.
    RegCloseKey(key);
}

void UserRegistryTest::acceptWrites() { removeOrganisation(); }

} // namespace korvala::test
