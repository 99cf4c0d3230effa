// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QString>

// A vowel of the syllables, as vowelOf() spells it, and what teachers call it.
struct Vowel {
    QString marks; // "ָ" (kamatz), "וֹ" (cholam male)
    QString name;  // in English, as marked for translation; vowelName() gives it translated
};

// The ten vowels, in the order a teacher reads them out: kamatz, patach, tzeirei, segol,
// chirik, cholam, cholam male, kubutz, shuruk, sheva.
const QList<Vowel> &vowels();
// What teachers call a vowel, in the language of the game; empty for marks that are no
// vowel of the game.
QString vowelName(const QString &marks);
