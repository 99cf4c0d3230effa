// SPDX-License-Identifier: GPL-2.0-or-later
#include "quiz/PracticeQuestion.h"

#include "content/Items.h"
#include "content/LookAlikes.h"
#include "platform/Services.h"

#include <algorithm>

namespace {
// 0 <= n < count, from the generator.
int below(Random &random, qsizetype count)
{
    // The clamp keeps the index inside the list even if the product reaches count. Callers always
    // pass a count of 1 or more.
    return std::clamp(int(random.rnd() * float(count)), 0, int(count) - 1);
}

template <class T>
void shuffle(QList<T> &list, Random &random)
{
    // Fisher–Yates: each place from the end swaps with one at or before it. For 3 items, place 2
    // swaps with 0 to 2, then place 1 with 0 or 1.
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, below(random, i + 1));
}
} // namespace

PracticeQuestion buildPracticeQuestion(const ContentItem &asked, const QList<const ContentItem *> &pool,
                                       const QStringList &confusedWith, Random &random)
{
    PracticeQuestion question;
    question.asked = &asked;
    // The right slot is drawn before any wrong answer is chosen.
    question.rightSlot = below(random, 4);
    QList<const ContentItem *> wrong;
    QStringList names{asked.name};
    auto offer = [&wrong, &names](const ContentItem *item) {
        // At most three wrong answers. A null item, as value() gives past the end, is passed over,
        // and so is any name already taken, the asked item's included.
        if (wrong.size() < 3 && item && !names.contains(item->name)) {
            wrong.append(item);
            names.append(item->name);
        }
    };
    QList<const ContentItem *> alike = lookAlikes(asked);
    shuffle(alike, random);
    QList<const ContentItem *> confused;
    for (const QString &id : confusedWith)
        for (const ContentItem *item : pool)
            if (item->id == id)
                confused.append(item);
    // A look-alike and a past mix-up in turn, so that both have a place.
    for (qsizetype i = 0; i < std::max(alike.size(), confused.size()); ++i) {
        offer(alike.value(i));
        offer(confused.value(i));
    }
    QList<const ContentItem *> others = pool;
    shuffle(others, random);
    for (const ContentItem *item : std::as_const(others))
        offer(item);
    // The wrong answers in a random order around the right one.
    shuffle(wrong, random);
    for (int slot = 0, next = 0; slot < 4; ++slot)
        question.options[slot] = slot == question.rightSlot ? &asked : wrong.value(next++);
    return question;
}
