// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

class ProgressStore;

// What a chosen child's game screens remember from one game to the next: the letter type,
// the two font sizes and the sound switch. Guest remembers nothing: every game screen
// starts as designed.
struct ChildSettings {
    enum class LetterType { Print, Script };

    LetterType letterType = LetterType::Print;
    double letterSize = 0; // in points; 0: as the screen is designed
    double answerSize = 0;
    bool soundOn = true;

    // Sizes outside these are not kept (a damaged or hand-edited file): the design's instead.
    static constexpr double SmallestSize = 4;
    static constexpr double LargestSize = 500;

    // The child's settings, the defaults for what was never kept.
    static ChildSettings read(const ProgressStore &store, qint64 childId);
    // False when they could not be kept.
    bool write(ProgressStore &store, qint64 childId) const;

    bool operator==(const ChildSettings &) const = default;
};
