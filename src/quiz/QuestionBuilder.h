// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Int16.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

class EntryDraw;

// The question on show on a game screen: the entry asked and the entries in slots A to D.
// The hover flag sits between them, as the screens have always kept it.
struct QuestionState {
    Int16 questionEntry = 0;
    Int16 hoverFlag = FlagOff;
    std::array<Int16, 4> optionEntry{};
};

// The slot (0 = A to 3 = D) where the right answer to an entry always stands.
int rightSlot(int entry);

// "A)  " to "D)  ".
QString answerPrefix(int slot);

// Where a build shows what it draws: the big glyph, then each slot's caption in order.
struct QuestionView {
    std::function<void(const QByteArray &glyph)> showGlyph;
    std::function<void(int slot, const QString &caption)> showAnswer;
};

// Draws the entry to ask and fills the four slots A to D: the right answer in its fixed
// slot, three wrong answers whose names differ from the right one and from each other.
void buildQuestion(EntryDraw &draw, QuestionState &state, const QuestionView &view);

// A screen's new question: its own reset, then the build. Any failure up to the last
// caption abandons the rest and starts again at the draw, without redoing the reset;
// a second failure in the same call goes to the caller.
void runNewQuestion(const std::function<void()> &reset, const std::function<void()> &build);
