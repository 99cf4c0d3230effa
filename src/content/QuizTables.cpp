#include "content/QuizTables.h"

#include "content/LetterCatalogue.h"

QuizTables &modConstants()
{
    static QuizTables tables;
    return tables;
}

void LetterFill(QuizTables &tables)
{
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.EntryGlyph[entry] = QByteArray(1, LetterCatalogue[entry].glyph);
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.EntryName[entry] = QString::fromLatin1(LetterCatalogue[entry].name);
    for (int entry = 0; entry < LetterCount; ++entry)
        tables.EntrySound[entry] = QString::fromLatin1(LetterCatalogue[entry].sound);
}
