#include "settings/RegistryValue.h"

#include "base/Log.h"
#include "settings/SettingsStore.h"

#include <QByteArray>

#include <array>
#include <string_view>
#include <utility>

#include <windows.h>

namespace korvala {

RegistryValue::RegistryValue(std::string key, std::string name) : key_(std::move(key)), name_(std::move(name)) {}

QString RegistryValue::read() const
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    std::array<char, kMaxReadBytes> data{};
    DWORD size = kMaxReadBytes;
    // A value too long for the buffer fails with ERROR_MORE_DATA: it reads as none.
    const LSTATUS status =
        RegQueryValueExA(key, name_.c_str(), nullptr, nullptr, reinterpret_cast<BYTE *>(data.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return {};
    std::string_view text(data.data(), size);
    text = text.substr(0, text.find('\0'));
    // Data that fills the whole buffer without a terminator (binary data, say) is a text of
    // 256 characters or more.
    if (text.size() >= kMaxReadBytes)
        return {};
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

void RegistryValue::write(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    HKEY key = nullptr;
    LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                     KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
    if (status == ERROR_SUCCESS) {
        // The text and its terminator.
        status = RegSetValueExA(key, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE *>(bytes.constData()),
                                static_cast<DWORD>(bytes.size() + 1));
        RegCloseKey(key);
    }
    if (status == ERROR_SUCCESS)
        return;
    qCWarning(logSettings) << "the registry refused the record" << text << "at HKEY_CURRENT_USER\\"
                           << key_.c_str() << "value" << name_.c_str() << "error" << status;
    throw SettingsWriteError();
}

} // namespace korvala
