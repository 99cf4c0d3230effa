// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class SettingsFile;

// The language of the game's words: English as designed, or a translation built into the
// program (Hebrew, read right to left, and Russian). The system's locale chooses at start;
// a choice made on the menu bar overrides it and is kept on this computer.
namespace Language {

// The settings key that keeps a choice; absent when the system's locale chooses.
inline constexpr const char *SettingsKey = "display/language";

// The languages there are, by their ISO 639-1 code, English first.
QStringList available();
// A language's name in its own words ("English", "עברית", "Русский"), as a menu lists it.
QString nativeName(const QString &code);
// The language the system's locale asks for, if the game has it; English otherwise.
QString fromSystem();
// The language kept in the settings if it is one there is, else the system's.
QString chosen(const SettingsFile &settings);
// Whether a language is written right to left.
bool isRightToLeft(const QString &code);

// Makes the application speak the language from now on: the game's translation and Qt's
// own (its dialogs' buttons), and the reading direction of every window made afterwards.
// English removes any translation. False when the game's translation could not be loaded.
bool install(const QString &code);
// The language installed last, "en" before any.
QString current();

} // namespace Language
