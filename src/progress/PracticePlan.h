// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QStringList>
#include <QtGlobal>

class ProgressStore;

// What a teacher sets for Practice, for the whole class or for one child: the order new
// letters and vowels come in, and how many questions a session has. A child without a plan
// of their own follows the class's; where nobody set anything, the usual order and 20
// questions.
struct PracticePlan {
    QStringList letters; // letter items' ids, first taught first; empty: the alphabet's order
    QStringList vowels;  // vowels' ids, first taught first; empty: the usual order
    int sessionLength = DefaultLength;

    static constexpr int DefaultLength = 20;
    static constexpr int ShortestSession = 5;
    static constexpr int LongestSession = 50;

    // The plan a child practises by (ProgressStore::TheClass: the class's).
    static PracticePlan read(const ProgressStore &store, qint64 childId);
    // Whether the child has a plan of their own.
    static bool isOwn(const ProgressStore &store, qint64 childId);
    // Keeps the plan for the child or the class; false when it could not be kept.
    bool write(ProgressStore &store, qint64 childId) const;
    // The child follows the class's plan again.
    static bool forget(ProgressStore &store, qint64 childId);

    bool operator==(const PracticePlan &) const = default;
};
