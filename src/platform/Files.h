#pragma once

#include <QString>

// The game names its files the Windows way: backslash separators, any letter case
// ("Sounds\Oh.Wav", "sounds\Goh.wav"). These helpers find such a file on any file system.

// The local path of a game path: separators turned into '/', and each part that does not
// exist as written matched against the folder's entries ignoring letter case. Found
// paths are remembered, so a sound played again is not looked up again. A path that
// cannot be matched comes back with only its separators changed.
QString localPath(const QString &gamePath);

// Forgets the remembered paths (for tests that rebuild folders).
void forgetResolvedPaths();

// True when an ordinary file exists at the path: not a folder, not a hidden file. False
// also when the look-up fails in any way. Only the filter 0 (ordinary files) is known.
bool FileExists(const QString &gamePath, int attributes = 0);
