// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/QuizModes.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

// One letter or syllable the game teaches. The items are read from the content file built
// into the program (assets/content/items.tsv), the one place that says what the game asks.
// An item's id is made from its Hebrew spelling alone: the same in both modes and from one
// version of the game to the next, unlike its entry numbers.
struct ContentItem {
    QString id;             // the code points of the text, upper-case hex joined by '-': "05D1-05BC"
    QString text;           // the Hebrew spelling in NFD: each letter, then its marks in canonical order
    QString name;           // what the child picks among the answers: "bet", "chah", "silent"
    QString clip;           // the recording as the tables name it, "Sounds\bet.wav"; empty for none
    int letterEntry = -1;   // its entry in Letters mode, or -1
    int soundEntry = -1;    // its entry in Sounds mode, or -1
    QByteArray printGlyph;  // its glyph codes in the print font (VilnaD)
    QByteArray scriptGlyph; // its glyph codes in the script font (KsavYadd)
    QString hebrewName;     // the name in Hebrew script with its vowel marks, in NFD: "בֵּית", "בַּ"
};

// Every item, in the order of the file. A content file that cannot be read stops the
// program with a message that names the line at fault.
const QList<ContentItem> &contentItems();

// The item at an entry of a mode's tables (LettersMode or SoundsMode); null for an entry
// the mode does not have.
const ContentItem *itemAt(std::int16_t quizMode, int entry);

// The id of the item at an entry of a mode's tables; empty for an entry the mode does not
// have.
QString itemId(std::int16_t quizMode, int entry);

// The id of a Hebrew text, as items are named: its code points in upper-case hex joined
// by '-'.
QString idOf(const QString &text);

// Whether the answers name items in Hebrew script (while the game speaks Hebrew) rather
// than by their Latin names, as designed. Off until set.
void setNamesInHebrew(bool inHebrew);
bool namesInHebrew();
// The name a child reads for an item: its Hebrew name or its Latin one, as set above.
QString shownName(const ContentItem &item);
// The same for an entry of a mode's tables, whose own name is tableName: the Hebrew name of
// the item there when names are in Hebrew, else the tables' name.
QString shownName(std::int16_t quizMode, int entry, const QString &tableName);

// Reads text in the format of the content file. On the first fault it returns no items
// and tells, in `fault`, which line is wrong and how.
QList<ContentItem> readItems(const QByteArray &content, QString *fault);
