#pragma once
// One value of the current user's registry, HKEY_CURRENT_USER\<key>, as the per-user store keeps
// the record on Windows. It goes through the registry's 8-bit calls: text in the system's code
// page, one byte a character, so a read of 256 bytes holds a text of up to 255 characters and
// binary data holding the text reads as that text.

#include <QString>

#include <string>

namespace korvala {

class RegistryValue {
public:
    // The most a read takes, terminator included.
    static constexpr unsigned long kMaxReadBytes = 256;

    RegistryValue(std::string key, std::string name);

    // The value's data up to its terminating zero, whatever the value's type. Empty when the
    // key or the value is missing, the text is longer than 255 characters or the read fails
    // otherwise. Never creates the key; never throws.
    QString read() const;
    // Stores the text as a string value (REG_SZ), creating the key if needed; throws
    // SettingsWriteError when the key cannot be created or opened or the value set.
    void write(const QString &text);

private:
    std::string key_;
    std::string name_;
};

} // namespace korvala
