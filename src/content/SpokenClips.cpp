// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/SpokenClips.h"

#include "content/Items.h"

#include <QHash>

#include <algorithm>

namespace {
// Keeps what follows the last separator of either kind: "Sounds\voo.wav" gives "voo.wav". With no
// separator both searches give -1, so mid(0) returns the whole path.
QString fileOf(const QString &soundPath)
{
    const qsizetype slash = std::max(soundPath.lastIndexOf(QLatin1Char('\\')), soundPath.lastIndexOf(QLatin1Char('/')));
    return soundPath.mid(slash + 1);
}

// The vowel sounds are the last two letters of a syllable's name: "tz" + "ee".
QString consonantOf(const QString &name)
{
    // Drops the last two characters: "tzee" gives "tz", "bah" gives "b".
    return name.left(name.size() - 2);
}

QList<SpokenClip> buildClips()
{
    QList<SpokenClip> clips;
    for (int entry = 0; entry < LetterCount; ++entry) {
        const ContentItem &letter = *itemAt(LettersMode, entry);
        // Letters keep their file name as the content gives it and carry exactly one glyph each.
        clips.append({fileOf(letter.clip), letter.name, letter.hebrewName, {letter.printGlyph}, true});
    }

    // The chart names some files with other letter cases ("voo.wav", "Oh.Wav"): the clip
    // takes the name its file has in the Sounds folder, capital first, ".wav" after.
    QHash<QString, qsizetype> byFile;
    QList<SpokenClip> syllables;
    for (int entry = 0; entry < EntryCount; ++entry) {
        const ContentItem &syllable = *itemAt(SoundsMode, entry);
        // Entries with no clip, the silent ones, produce no spoken clip.
        if (syllable.clip.isEmpty())
            continue;
        // Drops the last four characters, the ".wav", and lowercases the rest, so "voo.wav" and
        // "Voo.wav" share the key "voo" and become one clip named "Voo.wav".
        const QString stem = fileOf(syllable.clip).chopped(4).toLower();
        auto found = byFile.constFind(stem);
        if (found == byFile.constEnd()) {
            found = byFile.insert(stem, syllables.size());
            syllables.append(
                {stem.left(1).toUpper() + stem.mid(1) + QStringLiteral(".wav"), stem, syllable.hebrewName, {}, false});
        }
        // Every chart entry that plays the same file adds its glyph string to that one clip, and
        // adds it only once.
        QList<QByteArray> &glyphs = syllables[*found].glyphs;
        if (!glyphs.contains(syllable.printGlyph))
            glyphs.append(syllable.printGlyph);
    }
    // Sorts by consonant, then by the final two letters: "bah" and "bay" share "b", and "ah" sorts
    // before "ay". The stable sort keeps chart order for equal keys.
    std::stable_sort(syllables.begin(), syllables.end(), [](const SpokenClip &a, const SpokenClip &b) {
        const QString ca = consonantOf(a.name), cb = consonantOf(b.name);
        return ca != cb ? ca < cb : a.name.right(2) < b.name.right(2);
    });
    clips += syllables;
    return clips;
}
} // namespace

const QList<SpokenClip> &spokenClips()
{
    // Built on the first call only; every later call returns the same list.
    static const QList<SpokenClip> clips = buildClips();
    return clips;
}

int spokenClipIndex(const QString &soundPath)
{
    // Maps each clip's lowercased file name to its position, so lookups ignore letter case.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> byFile;
        const QList<SpokenClip> &clips = spokenClips();
        for (int i = 0; i < clips.size(); ++i)
            byFile.insert(clips[i].file.toLower(), i);
        return byFile;
    }();
    // The tables' path is reduced the same way before the lookup: "Sounds\voo.wav" becomes
    // "voo.wav" and finds "Voo.wav".
    return index.value(fileOf(soundPath).toLower(), -1);
}

QString shownName(const SpokenClip &clip)
{
    return namesInHebrew() ? clip.hebrewName : clip.name;
}
