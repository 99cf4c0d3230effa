#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

// The question on show on a game screen: the entry asked and the entries in slots A to D.
// HoverFlag sits between them, as the screens have always kept it.
struct QuestionState {
    std::int16_t QuestionEntry = 0;
    std::int16_t HoverFlag = 0;
    std::array<std::int16_t, 4> OptionEntry{};
};

// The slot (0 = A to 3 = D) where the right answer to an entry always stands.
int RightSlot(int entry);

// "A)  " to "D)  ".
QString AnswerPrefix(int slot);

// Where a build shows what it draws: the big glyph, then each slot's caption in order.
struct QuestionView {
    std::function<void(const QByteArray &glyph)> showGlyph;
    std::function<void(int slot, const QString &caption)> showAnswer;
};

// Draws the entry to ask and fills the four slots A to D: the right answer in its fixed
// slot, three wrong answers whose names differ from the right one and from each other.
void BuildQuestion(QuestionState &state, const QuestionView &view);

// A screen's NewQuestion: its own reset, then the build. Any failure up to the last
// caption abandons the rest and starts again at the draw, without redoing the reset;
// a second failure in the same call goes to the caller.
void RunNewQuestion(const std::function<void()> &reset, const std::function<void()> &build);
