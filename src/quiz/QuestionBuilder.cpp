#include "quiz/QuestionBuilder.h"

#include "content/QuizTables.h"
#include "quiz/RandomEntry.h"

#include <exception>

int RightSlot(int entry)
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

QString AnswerPrefix(int slot)
{
    return QString(QChar(u'A' + slot)) + QStringLiteral(")  ");
}

namespace {
std::int16_t drawAcceptable()
{
    for (;;) {
        const std::int16_t candidate = RandomEntryIndex();
        if (IsAcceptableEntry(candidate))
            return candidate;
    }
}
} // namespace

void BuildQuestion(QuestionState &state, const QuestionView &view)
{
    const QuizTables &t = modConstants();
    state.QuestionEntry = drawAcceptable();
    view.showGlyph(t.EntryGlyph[state.QuestionEntry]);
    const int right = RightSlot(state.QuestionEntry);
    for (int slot = 0; slot < 4; ++slot) {
        if (slot == right) {
            state.OptionEntry[slot] = state.QuestionEntry;
        } else {
            for (;;) {
                const std::int16_t c = drawAcceptable();
                bool clash = c == state.QuestionEntry || t.EntryName[c] == t.EntryName[state.QuestionEntry];
                for (int before = 0; before < slot && !clash; ++before)
                    clash = c == state.OptionEntry[before]
                        || t.EntryName[c] == t.EntryName[state.OptionEntry[before]];
                if (!clash) {
                    state.OptionEntry[slot] = c;
                    break;
                }
            }
        }
        view.showAnswer(slot, AnswerPrefix(slot) + t.EntryName[state.OptionEntry[slot]]);
    }
}

void RunNewQuestion(const std::function<void()> &reset, const std::function<void()> &build)
{
    try {
        reset();
        build();
    } catch (const std::exception &) {
        build(); // once; a second failure is the caller's to handle
    }
}
