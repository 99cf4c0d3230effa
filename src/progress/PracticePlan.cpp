// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/PracticePlan.h"

#include "progress/ProgressStore.h"

#include <algorithm>

namespace {
// The same keys serve the class's settings and each child's; the session length's key also tells
// whether a child has a plan of their own.
const QString LettersKey = QStringLiteral("teaching order letters");
const QString VowelsKey = QStringLiteral("teaching order vowels");
const QString LengthKey = QStringLiteral("session length");

// Reads what is kept under `id`, the class or a child: an empty value splits into an empty list
// (the usual order), and SkipEmptyParts drops the empty parts that doubled spaces would leave.
PracticePlan readKept(const ProgressStore &store, qint64 id)
{
    PracticePlan plan;
    plan.letters = store.setting(id, LettersKey).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    plan.vowels = store.setting(id, VowelsKey).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool ok = false;
    const int length = store.setting(id, LengthKey).toInt(&ok);
    // A length out of bounds (a damaged or hand-edited file) is not used.
    if (ok && length >= PracticePlan::ShortestSession && length <= PracticePlan::LongestSession)
        plan.sessionLength = length;
    return plan;
}
} // namespace

// A plan is the child's own only while a session length is kept for them: forget keeps it empty,
// and from then on read takes the class's plan.
bool PracticePlan::isOwn(const ProgressStore &store, qint64 childId)
{
    return childId != ProgressStore::TheClass && !store.setting(childId, LengthKey).isEmpty();
}

PracticePlan PracticePlan::read(const ProgressStore &store, qint64 childId)
{
    return readKept(store, isOwn(store, childId) ? childId : ProgressStore::TheClass);
}

bool PracticePlan::write(ProgressStore &store, qint64 childId) const
{
    // Clamped so that what is kept always passes readKept's bounds: 60 is kept as 50, 2 as 5.
    const int length = std::clamp(sessionLength, ShortestSession, LongestSession);
    return store.setSetting(childId, LettersKey, letters.join(QLatin1Char(' ')))
           && store.setSetting(childId, VowelsKey, vowels.join(QLatin1Char(' ')))
           && store.setSetting(childId, LengthKey, QString::number(length));
}

// Keeps empty values instead of removing rows; the empty length is what isOwn reads as no plan.
// Given TheClass, it empties the class's plan, and read then gives the usual order and
// DefaultLength.
bool PracticePlan::forget(ProgressStore &store, qint64 childId)
{
    return store.setSetting(childId, LettersKey, QString()) && store.setSetting(childId, VowelsKey, QString())
           && store.setSetting(childId, LengthKey, QString());
}
