// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/QuestionBuilder.h"

#include "content/Items.h"
#include "content/QuizTables.h"
#include "quiz/EntryDraw.h"

#include <exception>

int rightSlot(int entry)
{
    auto in = [entry](int lo, int hi) { return entry >= lo && entry <= hi; };
    if (in(0, 7) || in(31, 60) || in(141, 170))
        return 0;
    if (in(8, 14) || in(61, 90) || in(171, 200))
        return 1;
    if (in(15, 21) || in(91, 110) || in(201, 230))
        return 2;
    return 3;
}

QString answerPrefix(int slot)
{
    // A name in Hebrew script is read right to left, "A)" first at the right: a right-to-left
    // mark makes the line read so, and a left-to-right one keeps "A)" whole.
    const QString key(QChar(u'A' + slot));
    return namesInHebrew() ? QStringLiteral("\u200F%1)\u200E  ").arg(key) : key + QStringLiteral(")  ");
}

void buildQuestion(EntryDraw &draw, QuestionState &state, const QuestionView &view)
{
    const QuizTables &t = draw.tables();
    state.questionEntry = draw.drawAcceptable();
    view.showGlyph(t.entryGlyph[state.questionEntry]);
    const int right = rightSlot(state.questionEntry);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == right) {
            state.optionEntry[slot] = state.questionEntry;
        } else {
            // A wrong answer must differ from the right one and from the slots before it,
            // by entry and by name: namesakes never stand together.
            for (;;) {
                const Int16 c = draw.drawAcceptable();
                bool clash = c == state.questionEntry || t.entryName[c] == t.entryName[state.questionEntry];
                for (int before = 0; before < slot && !clash; ++before)
                    clash = c == state.optionEntry[before] || t.entryName[c] == t.entryName[state.optionEntry[before]];
                if (!clash) {
                    state.optionEntry[slot] = c;
                    break;
                }
            }
        }
        const Int16 shown = state.optionEntry[slot];
        view.showAnswer(slot, answerPrefix(slot) + shownName(t.quizMode, shown, t.entryName[shown]));
    }
}

void runNewQuestion(const std::function<void()> &reset, const std::function<void()> &build)
{
    try {
        reset();
        build();
    } catch (const std::exception &) {
        build(); // once; a second failure is the caller's to handle
    }
}
