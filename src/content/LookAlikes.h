// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/Items.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The parts of a syllable: the letter it starts with, with its dagesh or dot, as that
// letter's item spells it ("בּ"), and what follows it, its vowel ("ָ", "וּ").
QString consonantOf(const QString &text);
QString vowelOf(const QString &text);

// Groups of letters, and of vowels, that children mix up because they look alike, read
// from the content file of look-alikes (assets/content/lookalikes.tsv): letters by their
// item's text, vowels as vowelOf() gives them.
struct LookAlikeGroups {
    QList<QStringList> letters;
    QList<QStringList> vowels;
};

// Reads text in the format of the look-alikes file. On the first fault it returns no
// groups and tells, in `fault`, which line is wrong and how.
LookAlikeGroups readLookAlikes(const QByteArray &content, QString *fault);

// The items that look like this one, none twice and never the item itself: for a letter
// the letters of its groups; for a syllable, those with the same vowel on a look-alike
// letter, and those with a look-alike vowel on the same letter.
QList<const ContentItem *> lookAlikes(const ContentItem &item);
