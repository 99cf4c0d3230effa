// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/LetterCatalogue.h"
#include "content/SyllableChart.h"

#include <cstdio>

namespace {
void printRow(const char *kind, int entry, const QByteArray &glyph, const QString &name, const QString &sound)
{
    const QByteArray hex = glyph.toHex(' ').toUpper();
    std::printf("%s\t%d\t%s\t%s\t%s\n", kind, entry, hex.constData(), name.toUtf8().constData(),
                sound.toUtf8().constData());
}
} // namespace

int main()
{
    for (int i = 0; i < static_cast<int>(LetterCatalogue.size()); ++i) {
        const LetterEntry &e = LetterCatalogue[i];
        printRow("letter", i, QByteArray(1, e.glyph), QString::fromLatin1(e.name), QString::fromLatin1(e.sound));
    }
    const auto &chart = syllableChart();
    for (int i = 0; i < static_cast<int>(chart.size()); ++i)
        printRow("syllable", i, chart[i].glyph, chart[i].name, chart[i].sound);
    return 0;
}
