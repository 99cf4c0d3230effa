// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/ChildSettings.h"

#include "progress/ProgressStore.h"

namespace {
// The keys a child's settings are kept under in the store; a value kept under any other key is
// never read back.
const QString LetterTypeKey = QStringLiteral("letter type");
const QString LetterSizeKey = QStringLiteral("letter size");
const QString AnswerSizeKey = QStringLiteral("answer size");
const QString SoundKey = QStringLiteral("sound");

// A kept size in points, or 0 (the screen's design) for empty text, text that is no number, or a
// size outside SmallestSize to LargestSize: "18.5" gives 18.5, "600" gives 0.
double sizeFrom(const QString &text)
{
    bool ok = false;
    const double size = text.toDouble(&ok);
    return ok && size >= ChildSettings::SmallestSize && size <= ChildSettings::LargestSize ? size : 0;
}
} // namespace

ChildSettings ChildSettings::read(const ProgressStore &store, qint64 childId)
{
    ChildSettings settings;
    // Any other value, the empty one of a setting never kept included, leaves Print.
    if (store.setting(childId, LetterTypeKey) == QLatin1String("script"))
        settings.letterType = LetterType::Script;
    settings.letterSize = sizeFrom(store.setting(childId, LetterSizeKey));
    settings.answerSize = sizeFrom(store.setting(childId, AnswerSizeKey));
    // Only a kept "off" silences the game, so a child with nothing kept hears it.
    settings.soundOn = store.setting(childId, SoundKey) != QLatin1String("off");
    return settings;
}

bool ChildSettings::write(ProgressStore &store, qint64 childId) const
{
    // Stops at the first setting that cannot be kept, and a false return may follow settings
    // already written; a size of 0 is kept as empty text, which sizeFrom reads back as 0.
    return store.setSetting(childId, LetterTypeKey,
                            letterType == LetterType::Script ? QStringLiteral("script") : QStringLiteral("print"))
           && store.setSetting(childId, LetterSizeKey, letterSize > 0 ? QString::number(letterSize) : QString())
           && store.setSetting(childId, AnswerSizeKey, answerSize > 0 ? QString::number(answerSize) : QString())
           && store.setSetting(childId, SoundKey, soundOn ? QStringLiteral("on") : QStringLiteral("off"));
}
