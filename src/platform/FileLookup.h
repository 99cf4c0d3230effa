// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QHash>
#include <QString>

// The game names its files the Windows way: backslash separators, any letter case
// ("Sounds\Oh.Wav", "sounds\Goh.wav"). This finds such a file on any file system.
// The name of the entry of a folder that stands for `name` whatever its letter case: the
// entry of that very name when there is one, else the first that differs only in letter
// case, in the folder's order by name ("BAH.wav" before "Bah.wav" before "bah.wav"); empty
// when none does. Every case-insensitive look-up of the game goes through here, so two
// that ask for the same name always find the same file.
QString entryIgnoringCase(const QString &folder, const QString &name);

class FileLookup {
public:
    // The local path of a game path: separators turned into '/', and each part that does
    // not exist as written matched against the folder's entries ignoring letter case.
    // Found paths are remembered, so a sound played again is not looked up again. A path
    // that cannot be matched comes back with only its separators changed.
    QString localPath(const QString &gamePath);

    // True when an ordinary file exists at the path: not a folder, not a hidden file.
    // False also when the look-up fails in any way.
    bool fileExists(const QString &gamePath);

private:
    QHash<QString, QString> m_found;
};
