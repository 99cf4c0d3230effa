// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

// The game's scratch folders (the voice studio's takes) in the temporary folder. Each is
// named after the program and its process, "Lumarek-<pid>-XXXXXX", so that those of a run
// that was killed, and could not remove its own, are found and removed by a later run.
namespace ScratchFolder {
// The temporary folder: $TMPDIR when it names a folder that can be written, else /tmp.
QString temporaryFolder();
// The template for QTemporaryDir of a new scratch folder of this process.
QString newTemplate();
// Removes the scratch folders of this user's runs that have ended. Returns how many.
int removeAbandoned();
} // namespace ScratchFolder
