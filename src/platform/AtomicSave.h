// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Saving a file whole or not at all. The bytes go to a new temporary file in the same
// folder, which is flushed to the disk and then renamed over the file: whoever reads the
// file sees the old content or the new, never half of either. Nothing is written through
// a link: the folder itself must not be a symbolic link, the temporary file is created
// afresh (never opened if something already has its name), and the rename replaces a link
// that stands at the file's name instead of writing where it points.
// The new file counts only once it reads back whole: a disk that takes fewer bytes than
// it was given (a full one) fails the save instead of leaving a truncated file.
// On failure the old file is left as it was, and the reason is given in words and as a kind.
enum class SaveFailure {
    None,
    BadName,         // not a plain file name
    NoFolder,        // the folder is missing, a link or no folder
    NotCreated,      // no new file could be made in the folder
    NotWrittenWhole, // the bytes did not all reach the disk
    NotReplaced,     // the new file could not take the name (a folder of that name, ...)
};
bool saveAtomically(const QString &folder, const QString &fileName, const QByteArray &bytes, QString *reason = nullptr,
                    SaveFailure *failure = nullptr);

// Removes a file of the folder (a link standing there is removed itself, not what it
// points to). True when the file is gone, also when it was not there.
bool removeFromFolder(const QString &folder, const QString &fileName, QString *reason = nullptr);
// Removes what saves cut short left in the folder (the game killed while a file was being
// saved leaves its hidden new file behind): those older than the given age, so that a save
// going on at this moment in another copy of the game is left alone. Returns how many.
int removeUnfinishedSaves(const QString &folder, qint64 olderThanSeconds = 60);
