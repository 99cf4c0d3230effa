// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Every recording the game speaks, once each: the 31 letter names in the order of the
// alphabet, then the 139 syllables by consonant and vowel (the bare vowels of aleph and
// ayin first, then "bah", "bay", ... "zuh"). The cheers and buzzers are not among them.
struct SpokenClip {
    QString file;             // as in the Sounds folder: "Aleph.wav", "Bah.wav"
    QString name;             // what the child hears: "aleph", "bah"
    QString hebrewName;       // the same in Hebrew script: "אָלֶף", "בַּ"
    QList<QByteArray> glyphs; // every glyph string of the tables that plays this clip
    bool isLetter = false;
};

const QList<SpokenClip> &spokenClips();

// A clip's name as the game shows names now: in Hebrew script or by its Latin name.
QString shownName(const SpokenClip &clip);

// The clip a sound path of the tables plays ("Sounds\voo.wav" plays "Voo.wav"), by its
// file name with letter case ignored; -1 for a path that names no spoken clip.
int spokenClipIndex(const QString &soundPath);
