#pragma once
// The player's language: chosen from the system's preferred languages among those Korvala has
// translations for, and loaded through the toolkit's translators with the toolkit's own texts.

#include <QString>
#include <QStringList>

namespace korvala::language {

// The languages built into the program, as their translations' codes: "fr", "pt_BR"...
QStringList available();

// The user's preferred languages in order: on Linux LANGUAGE's list, then LC_ALL, LC_MESSAGES
// and LANG; on Windows the user's display languages.
QStringList preferred();

// The first preferred language Korvala has: "fr_CA.UTF-8" and "fr_BE" are "fr", "pt" and
// "pt_PT" are "pt_BR", "zh" is "zh_CN". English, C, POSIX, or nothing that matches, before a
// match: an empty code, English.
QString choose(const QStringList &preferred, const QStringList &available);

// "--language CODE" or "--language=CODE" among the arguments; empty without.
QString fromArguments(int argc, char **argv);

// Installs the translation of the language, and the toolkit's own for it, into the running
// application; an empty or unknown code installs nothing. The application keeps its layout
// left to right whatever the toolkit's translation says: the board is never mirrored.
// Returns whether the program's own translation was installed.
bool install(const QString &code);

} // namespace korvala::language
