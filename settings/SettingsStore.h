#pragma once
// Where the settings record is kept between runs: one text value, "settings", of organisation
// "Zendrik" and application "velmora". On Windows that is the string value "settings" under
// HKEY_CURRENT_USER\Software\Zendrik\velmora, read and written through the registry itself
// (RegistryValue); elsewhere the file Zendrik/velmora.conf in the user's standard config folder
// ($XDG_CONFIG_HOME or ~/.config), through Qt's per-user settings.

#include <QString>

#include <stdexcept>

namespace korvala {

// The one error a user ever sees: the record could not be written at close. what() holds the
// message in UTF-8; the window shows it followed by a full stop.
class SettingsWriteError : public std::runtime_error {
public:
    static constexpr const char *kMessage = "Erreur à la création de l'entrée de registre système";
    SettingsWriteError() : std::runtime_error(kMessage) {}
};

// The two operations the load and the save need.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored record; empty text when there is none or it cannot be read. Never throws.
    virtual QString read() const = 0;
    // Stores the record, creating what is needed; throws SettingsWriteError when it cannot.
    virtual void write(const QString &record) = 0;
    // The lock file by which the copies of the program sharing this store take turns to
    // read, merge and write it (RecordLock); empty when no other copy can share it.
    virtual QString lockPath() const { return {}; }
};

// The per-user store described above.
class UserSettingsStore final : public SettingsStore {
public:
    // The longest record a read gives back; a longer value reads as no record.
    static constexpr qsizetype kMaxReadLength = 255;

    QString read() const override;
    void write(const QString &record) override;
    // velmora.lock in Zendrik/ of the user's config folder: ~/.config on Linux,
    // %LOCALAPPDATA% on Windows.
    QString lockPath() const override;
};

} // namespace korvala
