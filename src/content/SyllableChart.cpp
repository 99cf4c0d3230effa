// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/SyllableChart.h"

#include "content/QuizTables.h"

#include <QList>

#include <cstdint>

namespace {

enum Form { Form1 = 1, Form2 = 2, Form3 = 3 };

struct Consonant {
    const char *letter;
    std::uint8_t code;
    const char *prefix;
};

// Rows 0 to 12 of the two blocks: columns 0-9 and columns 10-19.
constexpr Consonant LeftBlock[13] = {
    {"aleph", 0x74, ""},    {"vet", 0x63, "v"},   {"dalet", 0x73, "d"}, {"vav", 0x75, "v"},    {"chet", 0x6A, "ch"},
    {"yod", 0x68, "y"},     {"chaf", 0x66, "ch"}, {"mem", 0x6E, "m"},   {"samech", 0x78, "s"}, {"pey", 0x50, "p"},
    {"tzadee", 0x6D, "tz"}, {"resh", 0x72, "r"},  {"sin", 0x47, "s"},
};
constexpr Consonant RightBlock[13] = {
    {"bet", 0x43, "b"},  {"gimel", 0x64, "g"}, {"hay", 0x76, "h"}, {"zayin", 0x7A, "z"}, {"tet", 0x79, "t"},
    {"caf", 0x46, "k"},  {"lamed", 0x6B, "l"}, {"nun", 0x62, "n"}, {"ayin", 0x67, ""},   {"fey", 0x70, "f"},
    {"koof", 0x65, "k"}, {"shin", 0x4A, "sh"}, {"tav", 0x2C, "t"},
};

struct Vowel {
    const char *suffix;
    std::uint8_t code; // the vowel letter, or the mark in its first form
    bool isMark;       // marks come in three horizontal forms
};

// By column mod 10. Columns 0 and 1 are vav as a vowel letter (shuruk, holam male);
// column 2 the holam dot; columns 3 to 9 kubutz, kamatz, patach, sheva, hiriq, tzere, segol.
constexpr Vowel Vowels[10] = {
    {"oo", 0x55, false}, {"oh", 0x49, false}, {"oh", 0xAB, false}, {"oo", 0xAA, true}, {"ah", 0xA9, true},
    {"ah", 0xA8, true},  {"uh", 0xA7, true},  {"ee", 0xA6, true},  {"ay", 0xA5, true}, {"eh", 0xA4, true},
};

// Each mark is drawn in the form placed for the width of the consonant it sits under.
Form markForm(const char *letter, int vowelColumn)
{
    const QByteArray l(letter);
    static const QList<QByteArray> wide = {"aleph", "dalet", "mem",  "samech", "resh",
                                           "sin",   "tet",   "koof", "shin",   "tav"};
    static const QList<QByteArray> narrow = {"vav", "yod", "gimel", "nun"};
    if (wide.contains(l))
        return Form1;
    if (narrow.contains(l))
        return Form3;
    if (l == "chet" || l == "zayin")
        return vowelColumn <= 7 ? Form3 : Form2; // tzere and segol take the middle form
    return Form2;
}

std::uint8_t markCode(std::uint8_t form1, Form form)
{
    switch (form) {
    case Form1: return form1;
    case Form2: return form1 - 0x1E;
    case Form3: return form1 + 0x0A;
    }
    return form1;
}

int entryAt(int column, int row)
{
    if (column == 0)
        return 13 - row;
    if (column == 1)
        return 27 - row;
    return 28 + 13 * (column - 2) + (12 - row);
}

QString soundFor(const QString &name)
{
    return QStringLiteral("Sounds\\") + name.left(1).toUpper() + name.mid(1) + QStringLiteral(".wav");
}

std::array<ChartEntry, 262> buildChart()
{
    std::array<ChartEntry, 262> chart;
    for (int column = 0; column < 20; ++column) {
        const Vowel &vowel = Vowels[column % 10];
        const Consonant *block = column < 10 ? LeftBlock : RightBlock;
        for (int row = 0; row <= 12; ++row) {
            const Consonant &consonant = block[row];
            ChartEntry &e = chart[entryAt(column, row)];
            e.column = column;
            e.row = row;
            const std::uint8_t vowelCode =
                vowel.isMark ? markCode(vowel.code, markForm(consonant.letter, column % 10)) : vowel.code;
            e.glyph.clear();
            e.glyph.append(char(vowelCode));
            e.glyph.append(char(consonant.code));
            e.name = QString::fromLatin1(consonant.prefix) + QString::fromLatin1(vowel.suffix);
            e.sound = soundFor(e.name);
        }
    }

    // The two final-kaf syllables below the first two columns.
    chart[0] = {0, 13, QByteArray("\xA0\x57", 2), QStringLiteral("chah"), soundFor("chah")};
    chart[14] = {1, 13, QByteArray("\x51", 1), QStringLiteral("chuh"), soundFor("chuh")};

    // Sin's own dot is the holam: the letter alone reads "soh".
    chart[28].glyph = QByteArray("\x47", 1);
    // A lamed form that leaves room for the holam dot beside its ascender.
    chart[164].glyph = QByteArray("\xAB\x4F", 2);
    chart[48].glyph = QByteArray("\xB4\x68\x20", 3);
    // Aleph with shuruk or kubutz is taught as "ooh", set apart from ayin's "oo".
    for (int entry : {13, 53}) {
        chart[entry].name = QStringLiteral("ooh");
        chart[entry].sound = QStringLiteral("Sounds\\Oo.wav");
    }
    // Aleph and ayin with a sheva make no sound of their own.
    for (int entry : {92, 214}) {
        chart[entry].name = QStringLiteral("silent");
        chart[entry].sound.clear();
    }
    // Paths stored with other letter cases; the file look-up ignores case.
    chart[50].sound = QStringLiteral("Sounds\\voo.wav");
    chart[131].sound = QStringLiteral("Sounds\\eh.wav");
    chart[162].sound = QStringLiteral("Sounds\\Oh.Wav");
    chart[169].sound = QStringLiteral("sounds\\Goh.wav");
    chart[173].sound = QStringLiteral("Sounds\\koo.wav");
    chart[217].sound = QStringLiteral("Sounds\\kuh.wav");
    return chart;
}

} // namespace

const std::array<ChartEntry, 262> &syllableChart()
{
    static const std::array<ChartEntry, 262> chart = buildChart();
    return chart;
}

void fillTablesFromChart(QuizTables &tables)
{
    const auto &chart = syllableChart();
    for (int i = 0; i < EntryCount; ++i) {
        tables.entryGlyph[i] = chart[i].glyph;
        tables.entryName[i] = chart[i].name;
        tables.entrySound[i] = chart[i].sound;
    }
}

QRect chartLabelTwips(int entry)
{
    const ChartEntry &e = syllableChart().at(entry);
    int left = 480 * e.column;
    if (e.row == 0 && e.column >= 5)
        left -= 120;
    const int top = e.row == 0 ? 0 : 600 + 480 * (e.row - 1);
    const int height = (entry == 57 || entry == 188) ? 615 : 495;
    return QRect(left, top, 375, height);
}
