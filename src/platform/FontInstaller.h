// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>

class FileLookup;
class Platform;

// The two Hebrew display fonts ship as files in the game's data folder. They are copied into
// the system's fonts folder so that the system knows them, and they are also loaded into
// the program's own font list at start-up, so that the letters show right away on the
// very first run, before the system has noticed the copies.
namespace FontFiles {
inline const QString ScriptFace = QStringLiteral("KsavYadd");
inline const QString PrintFace = QStringLiteral("VilnaD");
inline const QString ScriptFile = QStringLiteral("Ksavyadd.ttf");
inline const QString PrintFile = QStringLiteral("Vilnad__.ttf");
} // namespace FontFiles

// Copies each font file that the fonts folder lacks and the system's fonts do not already
// hold, script letters first; a copy there that does not load as a font counts as
// lacking. A copy that fails is skipped without a word and the next file is still tried.
void copyMissingFonts(Platform &platform);

// Copies both files again without looking, replacing what is there. The first copy that
// fails ends it and its error goes to the caller; the second file is then not copied. A
// font file of the program folder that does not load as a font fails as a missing one.
void copyFonts(Platform &platform);

// Writes a file whole under the name given, replacing the entry of that name (a link is
// replaced, not followed); the copy counts only once read back whole. Raises the
// matching error when it cannot, and then leaves nothing behind.
void writeWholeFile(const QString &destination, const QByteArray &data);

// True when the bytes load as a font: a TrueType or OpenType font whose tables all lie
// inside it, and that the font engine opens.
bool fontDataLoads(const QByteArray &data);

// The two font files of the data folder in the program's own font list, for as long as
// this object lives. Registers nothing with the system. Missing files, and files that do
// not load as fonts, are skipped.
class ProgramFonts {
public:
    ProgramFonts(const QString &dataFolder, FileLookup &files);
    ~ProgramFonts();
    ProgramFonts(const ProgramFonts &) = delete;
    ProgramFonts &operator=(const ProgramFonts &) = delete;

    int loadedCount() const { return int(m_ids.size()); }

private:
    QList<int> m_ids;
};
