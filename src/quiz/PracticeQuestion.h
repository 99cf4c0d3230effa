// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QStringList>

#include <array>

class Random;
struct ContentItem;

// A question of Practice: the item asked and four answers, the right one in a slot drawn
// at random (so that its place tells nothing), the wrong ones first the item's look-alikes,
// then what the child has mixed it up with, then any others; never two with one name.
struct PracticeQuestion {
    const ContentItem *asked = nullptr;
    std::array<const ContentItem *, 4> options{};
    int rightSlot = 0;
};

// `pool` holds the items of the mode the wrong answers may come from; `confusedWith` the
// ids the child has picked for this item, the most frequent first.
PracticeQuestion buildPracticeQuestion(const ContentItem &asked, const QList<const ContentItem *> &pool,
                                       const QStringList &confusedWith, Random &random);
