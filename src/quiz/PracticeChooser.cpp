// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/PracticeChooser.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "content/QuizModes.h"
#include "content/Vowels.h"
#include "platform/Services.h"

#include <algorithm>

namespace {
// All times here are in milliseconds, as the clock's sinceEpoch gives them.
constexpr std::int64_t Minute = std::int64_t(60) * 1000;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = std::int64_t(24) * 60 * Minute;
} // namespace

std::int64_t PracticeChooser::restOf(int box)
{
    // Indexed by box: box 0 (never met) and box 1 rest not at all. For example, an item reaching
    // box 3 is due one day after that answer.
    static constexpr std::int64_t rests[Boxes + 1] = {0, 0, 2 * Minute, Day, 3 * Day, 8 * Day, 21 * Day};
    // A box outside 0 to Boxes is clamped into the table.
    return rests[std::clamp(box, 0, Boxes)];
}

PracticeChooser::PracticeChooser(QList<const ContentItem *> order, Clock &clock, Random &random)
    : m_order(std::move(order)), m_clock(clock), m_random(random)
{}

void PracticeChooser::learn(const QString &itemId, bool right, std::int64_t when)
{
    // operator[] makes a default State (box 1) for an item not seen before, so a first right
    // answer takes it to box 2.
    State &state = m_state[itemId];
    // Right moves one box up, capped at Boxes; wrong drops it to 1 from any box. For example, box
    // 2 right gives box 3, due a day later.
    state.box = right ? std::min(state.box + 1, Boxes) : 1;
    state.due = when + restOf(state.box);
    state.lastAsked = when;
    // Only the last RecentAnswers answers are kept, the oldest dropped first.
    m_recent.push_back(right);
    if (m_recent.size() > RecentAnswers)
        m_recent.pop_front();
}

int PracticeChooser::boxOf(const QString &itemId) const
{
    const auto found = m_state.constFind(itemId);
    // 0 for an item never met; any met item has box 1 or more.
    return found == m_state.constEnd() ? 0 : found->box;
}

double PracticeChooser::recentSuccess() const
{
    // With fewer than five answers the rate is Target, so a new child counts as doing well. For
    // example, 7 right of 10 gives 0.7, which is not below LowSuccess.
    if (m_recent.size() < 5)
        return Target;
    return double(std::count(m_recent.begin(), m_recent.end(), true)) / double(m_recent.size());
}

const ContentItem *PracticeChooser::firstNew() const
{
    // The first item in teaching order with no state. Once next() gives an item a state, the
    // search passes over it.
    for (const ContentItem *item : m_order)
        if (!m_state.contains(item->id))
            return item;
    return nullptr;
}

const ContentItem *PracticeChooser::pick(const QList<const ContentItem *> &candidates, bool easiest)
{
    // The lowest box (or, to be easier, the highest), then the longest unasked; a draw
    // among equals.
    QList<const ContentItem *> best;
    // Candidates all come from items that have a state, so operator[] adds nothing here.
    auto rank = [this, easiest](const ContentItem *item) {
        const State &s = m_state[item->id];
        // Pairs compare the box first, then lastAsked, so among equal boxes the one asked longest
        // ago ranks first. With easiest, box 5 ranks as -5, ahead of box 2 at -2.
        return std::pair<int, std::int64_t>(easiest ? -s.box : s.box, s.lastAsked);
    };
    for (const ContentItem *item : candidates) {
        // A better rank starts the list afresh; an equal one joins it.
        if (best.isEmpty() || rank(item) < rank(best.front()))
            best = {item};
        else if (rank(item) == rank(best.front()))
            best.append(item);
    }
    if (best.isEmpty())
        return nullptr;
    // One of the tied items at random; the clamp keeps the index inside the list.
    const int at = std::clamp(int(m_random.rnd() * float(best.size())), 0, int(best.size()) - 1);
    return best.at(at);
}

const ContentItem *PracticeChooser::next()
{
    const std::int64_t now = m_clock.sinceEpoch();
    const double success = recentSuccess();
    const bool struggling = success < LowSuccess;
    // Due again after a rest of a day or more, or left from an earlier session.
    QList<const ContentItem *> reviews;
    QList<const ContentItem *> due; // every item due now
    QList<const ContentItem *> resting;
    // Counts every item in box 1 or lower, the last asked and resting ones included.
    int learning = 0;
    for (const ContentItem *item : m_order) {
        const auto state = m_state.constFind(item->id);
        if (state == m_state.constEnd())
            continue;
        learning += state->box <= 1 ? 1 : 0;
        // The last asked item is counted above, then left out of every list.
        if (item->id == m_last)
            continue;
        if (state->due > now) {
            resting.append(item);
            continue;
        }
        due.append(item);
        // Box 3 or higher has rested a day or more. A lastAsked of 0 marks an item never answered,
        // so the hour test leaves it out.
        if (state->box >= 3 || (state->lastAsked > 0 && now - state->lastAsked >= Hour))
            reviews.append(item);
    }
    const ContentItem *fresh = firstNew();
    // Four items in box 1 shut new items out, whatever the rate.
    const bool roomForNew = fresh && learning < LearningAtOnce;
    // A new item while few are in the first box and the child does well; or, with nothing
    // due, rather than an early review, unless the child struggles.
    const bool newNow = roomForNew && (success >= Target || m_state.size() < 2);
    const bool newWhenIdle = roomForNew && !struggling;
    const ContentItem *chosen = nullptr;
    // The first case that holds chooses: struggling, then reviews, then due items unless a new one
    // is wanted, then a new item, then the resting ones.
    if (struggling && !due.isEmpty())
        chosen = pick(due, true); // what the child knows best, to find their feet again
    else if (!reviews.isEmpty())
        chosen = pick(reviews, false);
    else if (!newNow && !due.isEmpty())
        chosen = pick(due, false);
    else if (newNow || newWhenIdle || resting.isEmpty())
        chosen = fresh;
    else
        chosen = pick(resting, struggling);
    if (!chosen)
        return nullptr;
    if (!m_state.contains(chosen->id))
        m_state.insert(chosen->id, State{1, now, 0});
    // Remembered so the following call passes over it.
    m_last = chosen->id;
    return chosen;
}

namespace {
// The ids of `chosen` that are among `all`, in their order, none twice; then the rest of `all`.
QStringList chosenFirst(const QStringList &chosen, const QStringList &all)
{
    // For example, chosen {b, x, b} over all {a, b, c} gives {b, a, c}: x is not in all, and the
    // second b is a repeat.
    QStringList order;
    for (const QString &id : chosen)
        if (all.contains(id) && !order.contains(id))
            order.append(id);
    for (const QString &id : all)
        if (!order.contains(id))
            order.append(id);
    return order;
}
} // namespace

const QStringList &teachingVowels()
{
    // Built once, on the first call.
    static const QStringList marks = [] {
        QStringList list;
        for (const Vowel &vowel : vowels())
            list.append(vowel.marks);
        return list;
    }();
    return marks;
}

QList<const ContentItem *> teachingOrder(std::int16_t quizMode, const QStringList &letters, const QStringList &vowels)
{
    QList<const ContentItem *> alphabet;
    QStringList letterIds;
    // Items with a letterEntry of 0 or more are the letters. The stable sort keeps the
    // contentItems order among equal entries.
    for (const ContentItem &item : contentItems())
        if (item.letterEntry >= 0)
            alphabet.append(&item);
    std::stable_sort(alphabet.begin(), alphabet.end(),
                     [](const ContentItem *a, const ContentItem *b) { return a->letterEntry < b->letterEntry; });
    for (const ContentItem *item : std::as_const(alphabet))
        letterIds.append(item->id);
    const QStringList letterOrder = chosenFirst(letters, letterIds);
    QHash<QString, qsizetype> letterRank; // by the letter's text
    // Keyed by text, so that consonantOf can look a syllable's letter up below.
    for (const ContentItem *item : std::as_const(alphabet))
        letterRank.insert(item->text, letterOrder.indexOf(item->id));
    if (quizMode == LettersMode) {
        std::stable_sort(alphabet.begin(), alphabet.end(), [&letterRank](const ContentItem *a, const ContentItem *b) {
            return letterRank.value(a->text) < letterRank.value(b->text);
        });
        return alphabet;
    }
    QStringList vowelIds;
    for (const QString &vowel : teachingVowels())
        vowelIds.append(idOf(vowel));
    const QStringList vowelOrder = chosenFirst(vowels, vowelIds);
    QList<const ContentItem *> order;
    for (const ContentItem &item : contentItems())
        if (item.soundEntry >= 0)
            order.append(&item);
    // One vowel at a time, each over the letters in their order.
    auto rankOf = [&](const ContentItem *item) {
        // A vowel missing from vowelOrder, or a letter missing from letterRank, takes the list's
        // size as its rank and so sorts after all the listed ones. For example, with two vowels, a
        // syllable of the second vowel on the letter ranked 4 ranks (1, 4).
        const qsizetype vowel = vowelOrder.indexOf(idOf(vowelOf(item->text)));
        return std::pair<qsizetype, qsizetype>(vowel < 0 ? vowelOrder.size() : vowel,
                                               letterRank.value(consonantOf(item->text), letterOrder.size()));
    };
    // Stable, so syllables of equal rank keep the contentItems order.
    std::stable_sort(order.begin(), order.end(),
                     [&rankOf](const ContentItem *a, const ContentItem *b) { return rankOf(a) < rankOf(b); });
    return order;
}
