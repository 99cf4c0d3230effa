// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/Items.h"
#include "progress/ProgressStore.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {
constexpr int ClassSize = 35;
constexpr int AnswersEach = 6000;

// A class's file of 35 children with 6,000 answers each (210,000 rows), in a temporary folder:
// the children through the store, their answers, drawn over every item of
// the content file, in one transaction on a connection beside it.
struct ClassFile {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("progress.sqlite"));
    QList<qint64> children;
    double fillSeconds = 0;

    ClassFile()
    {
        const QList<ContentItem> &items = contentItems();
        {
            // The store is made and closed in its own block, so the children are written and its
            // connection is gone before a second connection opens the same file for the answers.
            ProgressStore store(path);
            for (int i = 0; i < ClassSize; ++i)
                children.append(store.addChild(QStringLiteral("Child %1").arg(i + 1), QString()));
        }
        QElapsedTimer timer;
        timer.start();
        {
            // The connection is named "fill" so that Qt's default connection is left alone. Its db
            // and query objects go out of scope at the block's end, before the connection is
            // removed below.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA synchronous = FULL"));
            // All 210,000 inserts share one transaction, so with full sync the disk is flushed at
            // the COMMIT rather than after every row.
            query.exec(QStringLiteral("BEGIN"));
            query.prepare(QStringLiteral("INSERT INTO answers (child_id, asked, chosen, \"right\", attempt, ms_shown, "
                                         "game, quiz_mode, team, voice, answered_at) "
                                         "VALUES (?, ?, ?, ?, 1, ?, 'single', 2, NULL, 'Built-in', ?)"));
            // With a fixed seed, every fill draws the same answers.
            QRandomGenerator random(1);
            const qint64 start = QDateTime::currentMSecsSinceEpoch();
            for (const qint64 child : std::as_const(children)) {
                for (int i = 0; i < AnswersEach; ++i) {
                    const ContentItem &asked = items.at(random.bounded(int(items.size())));
                    // One time in four, chosen is drawn anew and may still equal asked. The right
                    // flag is set from the ids, so it matches the chosen item.
                    const bool right = random.bounded(4) != 0;
                    const ContentItem &chosen = right ? asked : items.at(random.bounded(int(items.size())));
                    query.addBindValue(child);
                    query.addBindValue(asked.id);
                    query.addBindValue(chosen.id);
                    query.addBindValue(asked.id == chosen.id ? 1 : 0);
                    query.addBindValue(int(random.bounded(800, 9000)));
                    // Answer i is dated (6,000 − i) seconds before start. For example, i = 0 is
                    // 6,000 s back and i = 5,999 is 1 s back, one a second, the same times for
                    // each child.
                    query.addBindValue(start - qint64(AnswersEach - i) * 1000);
                    query.exec();
                }
            }
            QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("fill"));
        // The time covers only the answers, not the adding of the children.
        fillSeconds = timer.elapsed() / 1000.0;
    }
};

ClassFile &classFile()
{
    // The file is built on the first call and shared by every later benchmark in the run.
    static const std::unique_ptr<ClassFile> file = std::make_unique<ClassFile>();
    return *file;
}

} // namespace
