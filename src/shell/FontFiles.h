#pragma once

#include <QString>

// The two Hebrew display fonts ship as files in the program folder. They are copied into
// the system's fonts folder so that the system knows them, and they are also loaded into
// the program's own font list at start-up, so that the letters show right away on the
// very first run, before the system has noticed the copies.
namespace FontFiles {
inline const QString ScriptFace = QStringLiteral("KsavYadd");
inline const QString PrintFace = QStringLiteral("VilnaD");
inline const QString ScriptFile = QStringLiteral("Ksavyadd.ttf");
inline const QString PrintFile = QStringLiteral("Vilnad__.ttf");
} // namespace FontFiles

// Copies each font file that the fonts folder lacks, script letters first; a copy that
// fails is skipped without a word and the next file is still tried.
void CopyMissingFonts();

// Copies both files again without looking, replacing what is there. The first copy that
// fails ends it and its error goes to the caller; the second file is then not copied.
void CopyFonts();

// Loads both font files from the program folder into the program's own font list.
// Registers nothing with the system. Missing or damaged files are skipped.
void LoadGameFonts();
// Takes them out again (tests use this to see what happens on a machine without them).
void UnloadGameFonts();

// Copies one file whole, replacing the destination; raises the matching error (file not
// found, path not found, permission denied, ...) when it cannot.
void CopyWholeFile(const QString &source, const QString &destination);
