// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/Items.h"

#include <cstdio>

namespace {
// Writes one tab-separated row: kind, entry index, glyph bytes, name and clip.
void printRow(const char *kind, int entry, const ContentItem &item)
{
    // Glyph bytes print as uppercase hex pairs split by spaces, so bytes 0x0a and 0xff become "0A
    // FF".
    const QByteArray hex = item.printGlyph.toHex(' ').toUpper();
    std::printf("%s\t%d\t%s\t%s\t%s\n", kind, entry, hex.constData(), item.name.toUtf8().constData(),
                item.clip.toUtf8().constData());
}
} // namespace

int main()
{
    // Letter rows come first, then syllable rows; the kind column tells the two tables apart.
    for (int entry = 0; entry < LetterCount; ++entry)
        printRow("letter", entry, *itemAt(LettersMode, entry));
    for (int entry = 0; entry < EntryCount; ++entry)
        printRow("syllable", entry, *itemAt(SoundsMode, entry));
    return 0;
}
