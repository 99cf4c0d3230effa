// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildProgress.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class ProgressStore;

// Spreadsheet files of the children's progress: UTF-8 with a byte-order mark, so that a
// spreadsheet opens the Hebrew intact, comma-separated with quotes where needed, and no
// cell that a spreadsheet would take for a formula.
namespace ProgressCsv {

// One row for every child and item, letters and syllables, with the counts and the state.
QByteArray items(const QList<ChildProgress> &children);
// One row for every answer of these children, oldest first.
QByteArray answers(const ProgressStore &store, const QList<ChildRecord> &children);

// One field as written: quoted when it holds a comma, a quote or a line break, and
// marked as text when it starts as a formula would.
QString field(const QString &text);

// A class list: the first column of every row is a child's name, an optional header row
// says "name"; empty rows and names already listed are skipped, and names are cut to
// NameLength. A file that is not UTF-8, or too long for a class list, gives a problem in
// words and no names.
constexpr int NameLength = 60;
constexpr int MostNames = 500;
constexpr qint64 LargestList = qint64(1024) * 1024;
struct ClassList {
    QStringList names;
    QString problem;
};
ClassList readClassList(const QByteArray &content);

} // namespace ProgressCsv
