#include "settings/SettingsStore.h"

#include "base/Log.h"

#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "settings/RegistryValue.h"
#else
#include <QSettings>
#include <QStringList>
#include <QVariant>
#endif

namespace korvala {

#ifdef Q_OS_WIN

namespace {

// Qt's settings would also fall back to the organisation's and the machine's keys and convert
// the value by its type: the record is this one value, as it is stored.
RegistryValue recordValue() { return RegistryValue("Software\\Zendrik\\velmora", "settings"); }

static_assert(UserSettingsStore::kMaxReadLength == RegistryValue::kMaxReadBytes - 1);

} // namespace

QString UserSettingsStore::read() const { return recordValue().read(); }

void UserSettingsStore::write(const QString &record) { recordValue().write(record); }

#else

namespace {

const QString kValueName = QStringLiteral("settings");

QSettings openStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Zendrik"),
                     QStringLiteral("velmora"));
}

// The value as text whatever form the store gave it. A line typed by hand without quotes,
// settings=1,2,7,12,0, comes back from the .conf file as a list of its fields: joining them
// with commas gives the text as typed.
QString asText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.canConvert<QString>() ? value.toString() : QString();
}

} // namespace

QString UserSettingsStore::read() const
{
    const QSettings settings = openStore();
    if (settings.status() != QSettings::NoError)
        return {};
    const QString text = asText(settings.value(kValueName));
    return text.size() > kMaxReadLength ? QString() : text;
}

void UserSettingsStore::write(const QString &record)
{
    QSettings settings = openStore();
    const QVariant before = settings.value(kValueName);
    settings.setValue(kValueName, record);
    // setValue only fills Qt's cache: the file or registry is written by sync(), whose
    // outcome status() reports.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return;
    qCWarning(logSettings) << "the store refused the record" << record << "at" << settings.fileName();
    // Qt keeps a refused change pending in its per-process cache of the file: later reads
    // would see the refused record, and the next QSettings that syncs once the store is free
    // again (a mere read) would write it. Take it back so the store keeps what it held.
    if (before.isValid())
        settings.setValue(kValueName, before);
    else
        settings.remove(kValueName);
    throw SettingsWriteError();
}

#endif

QString UserSettingsStore::lockPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Zendrik/velmora.lock");
}

} // namespace korvala
