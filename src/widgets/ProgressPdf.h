// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildProgress.h"

#include <QList>
#include <QString>

// Printable reports on A4 pages: one child's (what they know, a few words for the parents,
// the letters and syllables coloured by state, the mix-ups and the sessions) or the
// class's (everyone's totals, and a grid of children by letters). The letters are drawn
// in the game's own font. False, with nothing left behind, when the file cannot be written.
namespace ProgressPdf {
bool writeChild(const QString &path, const ChildProgress &child);
bool writeClass(const QString &path, const QList<ChildProgress> &children);
} // namespace ProgressPdf
