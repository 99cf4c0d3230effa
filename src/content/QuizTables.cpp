// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/QuizTables.h"

#include "content/LetterCatalogue.h"

void fillLetters(QuizTables &tables)
{
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.entryGlyph[entry] = QByteArray(1, LetterCatalogue[entry].glyph);
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.entryName[entry] = QString::fromLatin1(LetterCatalogue[entry].name);
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.entrySound[entry] = QString::fromLatin1(LetterCatalogue[entry].sound);
}
