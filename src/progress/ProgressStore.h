// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "content/JudgedAnswer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <cstdint>

// A child who plays, as the progress file keeps them.
struct ChildRecord {
    qint64 id = 0;
    QString name;
    QString picture; // the picture the child chose, by its name
    QDateTime created;

    bool operator==(const ChildRecord &) const = default;
};

// One judged answer of a child's, as kept: the answer itself, the voice that spoke the
// question, and when it was given.
struct AnswerRecord {
    qint64 id = 0;
    qint64 childId = 0;
    JudgedAnswer answer;
    QString voice;
    QDateTime answeredAt;

    bool operator==(const AnswerRecord &) const = default;
};

// A team game played by a class, kept whole once it ends.
struct ClassGameRecord {
    qint64 id = 0;
    QDateTime playedAt;
    int blueScore = 0;
    int redScore = 0;
    Team winner = NoTeam; // NoTeam for a game stopped before anybody won
    int questions = 0;
    std::int16_t quizMode = 0;

    bool operator==(const ClassGameRecord &) const = default;
};

// How often a child was asked an item, and how often they answered it right.
struct ItemTotal {
    QString asked;
    int answers = 0;
    int right = 0;

    bool operator==(const ItemTotal &) const = default;
};

// How a child has done with one item: every question on it (an answer at the first try)
// and every try, and the last three questions on their own, for telling what they know.
struct ItemCounts {
    qint64 childId = 0;
    QString asked;
    int questions = 0;     // times asked: the answers at the first try
    int firstTryRight = 0; // of those, right
    int answers = 0;       // every try
    int right = 0;
    int recent = 0; // the last questions, up to three
    int recentRight = 0;
    QDateTime lastAsked;

    bool operator==(const ItemCounts &) const = default;
};

// How often a child, asked one item, chose another at the first try.
struct ConfusionCount {
    QString asked;
    QString chosen;
    int times = 0;

    bool operator==(const ConfusionCount &) const = default;
};

// How the progress file was found when the store opened it, with words a parent can read
// for every outcome that needs telling.
struct ProgressOpening {
    enum Outcome {
        Opened,           // the file was there and is kept up to date
        Started,          // there was no file (or an empty one): a new one was started
        DamagedKeptAside, // the file was damaged or no database: kept aside, a new one started
        NewerKeptAside,   // the file is of a newer version of the game: kept aside, a new one started
        NotSaving,        // the file cannot be written now: progress is not saved
    };
    Outcome outcome = Opened;
    QString message; // empty when there is nothing to tell
    QString keptAs;  // where the file was kept, for the two outcomes that keep one aside
};

// The children who play and their progress, kept in one SQLite file: every judged answer,
// the class's team games, and each child's own settings. Every write is committed, and on
// the disk, before it returns, so a game killed at any moment loses no answer already
// recorded; two games may keep the same file at once.
//
// A damaged file, or one of a newer version, is never lost: it is kept beside the new one
// under a name of its own. When the file cannot be written (a read-only folder, a full
// disk, another program holding it), the store stops saving: writes return false and
// isSaving() says so, what was kept before stays as it was and can still be read, and the
// game goes on. Writes are still tried (unless the file could only be opened for reading),
// and saving starts again by itself once one is kept.
class ProgressStore {
    Q_DECLARE_TR_FUNCTIONS(ProgressStore)

public:
    struct Options {
        int busyTimeoutMs = 5000; // how long a write waits for another game holding the file
    };

    static constexpr int SchemaVersion = 3;
    // The child id of what is set for the whole class.
    static constexpr qint64 TheClass = 0;

    explicit ProgressStore(const QString &path);
    ProgressStore(const QString &path, Options options);
    ~ProgressStore();
    ProgressStore(const ProgressStore &) = delete;
    ProgressStore &operator=(const ProgressStore &) = delete;

    // Where the game keeps the file: lumarek/progress.sqlite in the user's data folder
    // ($XDG_DATA_HOME, ~/.local/share).
    static QString defaultPath();

    const QString &path() const { return m_path; }
    const ProgressOpening &opening() const { return m_opening; }
    bool isSaving() const { return m_saving; }
    // Why the last write was not kept, in words for a parent; empty while saving.
    const QString &problem() const { return m_problem; }

    // The new child's id, 0 when it could not be kept.
    qint64 addChild(const QString &name, const QString &picture, const QDateTime &created = {});
    bool renameChild(qint64 childId, const QString &name);
    // Removes the child with every answer and setting of theirs.
    bool removeChild(qint64 childId);
    QList<ChildRecord> children() const;

    // Each write is committed, and on the disk, before it returns; false when it was not kept.
    bool recordAnswer(qint64 childId, const JudgedAnswer &answer, const QString &voice, const QDateTime &answeredAt);
    bool recordClassGame(const ClassGameRecord &game);

    // A child's answers, oldest first.
    QList<AnswerRecord> answers(qint64 childId) const;
    // A child's answers counted by the item asked, in the order of the items' ids.
    QList<ItemTotal> totalsByItem(qint64 childId) const;
    // How each item went, for one child or (childId 0) for every child: by child, then by
    // the item's id. Items never asked are left out.
    QList<ItemCounts> itemCounts(qint64 childId) const;
    // The child's wrong first tries counted by what was asked and what was chosen, the most
    // frequent first.
    QList<ConfusionCount> confusions(qint64 childId) const;
    // The class games, oldest first.
    QList<ClassGameRecord> classGames() const;

    // A child's setting, or (TheClass) the whole class's; an empty value is as good as none.
    QString setting(qint64 childId, const QString &key, const QString &defaultValue = {}) const;
    bool setSetting(qint64 childId, const QString &key, const QString &value);

    // Whether SQLite finds the whole file sound.
    bool integrityCheck() const;

private:
    enum Access { ReadWrite, ReadOnly, ReadAsItLies };
    void open();
    bool connect(Access access);
    void disconnect();
    bool setUp();
    void keepAside(ProgressOpening::Outcome outcome);
    void notSaving(const QSqlError &error);
    bool ready();
    bool failed(const QSqlError &error);
    bool kept();
    QString cannotSave(const QSqlError &error) const;

    QString m_path;
    Options m_options;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_writable = false; // the connection may write, once the schema is there
    bool m_current = false;  // the file has this version's tables
    bool m_saving = true;
    QString m_problem;
    QSqlError m_lastError; // of the last write that failed
    ProgressOpening m_opening;
};
