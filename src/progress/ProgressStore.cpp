// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/ProgressStore.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUrl>
#include <QVariant>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// SQLite's primary result codes, as Qt's driver gives them (extended: the low byte is the
// primary code).
enum SqliteCode {
    SqlitePerm = 3,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoErr = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteAuth = 23,
    SqliteNotADb = 26,
};

// The primary SQLite code of an error, or -1 when the error carries no number, as when there is no
// driver: an extended code of 266 masks to 10, SqliteIoErr.
int sqliteCode(const QSqlError &error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : -1;
}

// Only these two mean the bytes themselves are bad; any other failure, a busy or read-only file
// say, leaves the file where it is.
bool isDamage(const QSqlError &error)
{
    const int code = sqliteCode(error);
    return code == SqliteCorrupt || code == SqliteNotADb;
}

// Migrations()[n] brings a file from version n to version n + 1, statement by statement.
// Times are milliseconds since 1970, UTC.
const QList<QStringList> &migrations()
{
    // A file past version n never runs entry n again, so a change to an entry reaches no such
    // file: new statements go in a new entry. SchemaVersion must not exceed the number of entries,
    // since setUp runs at(step) for every step below it.
    static const QList<QStringList> list{
        {
            QStringLiteral("CREATE TABLE children ("
                           " id INTEGER PRIMARY KEY,"
                           " name TEXT NOT NULL,"
                           " picture TEXT NOT NULL DEFAULT '',"
                           " created INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE answers ("
                           " id INTEGER PRIMARY KEY,"
                           " child_id INTEGER NOT NULL REFERENCES children (id) ON DELETE CASCADE,"
                           " asked TEXT NOT NULL,"
                           " chosen TEXT NOT NULL,"
                           " \"right\" INTEGER NOT NULL CHECK (\"right\" IN (0, 1)),"
                           " attempt INTEGER NOT NULL,"
                           " ms_shown INTEGER NOT NULL,"
                           " game TEXT NOT NULL CHECK (game IN ('single', 'teams')),"
                           " quiz_mode INTEGER NOT NULL,"
                           " team TEXT CHECK (team IN ('blue', 'red')),"
                           " voice TEXT NOT NULL DEFAULT '',"
                           " answered_at INTEGER NOT NULL)"),
            QStringLiteral("CREATE INDEX answers_by_child ON answers (child_id, asked, \"right\")"),
            QStringLiteral("CREATE TABLE class_games ("
                           " id INTEGER PRIMARY KEY,"
                           " played_at INTEGER NOT NULL,"
                           " blue_score INTEGER NOT NULL,"
                           " red_score INTEGER NOT NULL,"
                           " winner TEXT CHECK (winner IN ('blue', 'red')),"
                           " questions INTEGER NOT NULL,"
                           " quiz_mode INTEGER NOT NULL)"),
            QStringLiteral("CREATE TABLE child_settings ("
                           " child_id INTEGER NOT NULL REFERENCES children (id) ON DELETE CASCADE,"
                           " key TEXT NOT NULL,"
                           " value TEXT NOT NULL,"
                           " PRIMARY KEY (child_id, key)) WITHOUT ROWID"),
        },
        {
            // The last questions on each item, found without sorting every answer.
            QStringLiteral("CREATE INDEX answers_first_tries ON answers (child_id, asked, answered_at, id) "
                           "WHERE attempt = 1"),
        },
        {
            // What a teacher sets for the whole class.
            QStringLiteral("CREATE TABLE class_settings ("
                           " key TEXT PRIMARY KEY,"
                           " value TEXT NOT NULL) WITHOUT ROWID"),
        },
    };
    return list;
}

// NoTeam becomes SQL NULL, which the team and winner CHECK constraints let through, since a CHECK
// whose result is NULL does not fail.
QVariant teamText(Team team)
{
    switch (team) {
    case BlueTeam: return QStringLiteral("blue");
    case RedTeam: return QStringLiteral("red");
    case NoTeam: break;
    }
    return QVariant(); // NULL
}

// Any other text, NULL included, reads as NoTeam.
Team teamFrom(const QVariant &text)
{
    if (text.toString() == QLatin1String("blue"))
        return BlueTeam;
    if (text.toString() == QLatin1String("red"))
        return RedTeam;
    return NoTeam;
}

// An invalid time is stored as the moment of the call, so the NOT NULL time columns always get a
// value.
qint64 msecs(const QDateTime &when)
{
    return when.isValid() ? when.toMSecsSinceEpoch() : QDateTime::currentMSecsSinceEpoch();
}

// Times come back in UTC; a NULL value gives 0 ms, the start of 1970.
QDateTime fromMsecs(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

// Renames a file without ever replacing one at the new name: 0, or the error number.
int moveWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // RENAME_NOREPLACE fails with EEXIST where a file holds the new name instead of overwriting
    // it, so two games keeping files aside at once cannot overwrite each other's copies.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // Only a kernel or file system without the flag falls back; any other error, EEXIST above all,
    // goes back to the caller.
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot: a second name, then the first goes.
    if (::link(source.constData(), target.constData()) != 0)
        return errno;
    ::unlink(source.constData());
    return 0;
}

// The write-ahead log and shared-memory files SQLite keeps beside a database in WAL mode, named as
// the database plus these endings.
const QStringList SideFiles{QStringLiteral("-wal"), QStringLiteral("-shm")};
} // namespace

ProgressStore::ProgressStore(const QString &path) : ProgressStore(path, Options{}) {}

ProgressStore::ProgressStore(const QString &path, Options options)
    : m_path(QFileInfo(path).absoluteFilePath()), m_options(options)
{
    // Qt registers connections by name, and two stores on one name would close or remove each
    // other's; the counter is atomic so that stores made on different threads still get distinct
    // numbers.
    static QAtomicInteger<int> stores;
    m_connection = QStringLiteral("lumarek-progress-%1").arg(stores.fetchAndAddRelaxed(1));
    // Opening reports nothing to the caller: what it found is left in m_opening, m_saving and
    // m_problem.
    open();
}

ProgressStore::~ProgressStore()
{
    // Closes and unregisters the named connection, so no name is left behind in Qt's registry.
    disconnect();
}

QString ProgressStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/lumarek/progress.sqlite");
}

// Replaces the current connection by one opened for `access`. Only ReadWrite sets m_writable, so
// ready() refuses every write over a read-only connection even when it opened.
bool ProgressStore::connect(Access access)
{
    // Qt holds one connection per name: the old one must be removed before addDatabase reuses the
    // name.
    disconnect();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    // SQLite waits this long for another program's lock before giving up with SqliteBusy.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_options.busyTimeoutMs);
    if (access != ReadWrite)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (access == ReadAsItLies) {
        // No locks and no shared memory, which a folder that cannot be written to cannot
        // hold: the file is read as it lies on the disk.
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        // Percent-encoding keeps a space, '?' or '#' in the path from being read as part of the
        // URI, while '/' stays as it is: "/home/a b/progress.sqlite" becomes
        // "file:/home/a%20b/progress.sqlite?immutable=1".
        m_db.setDatabaseName(
            QStringLiteral("file:%1?immutable=1").arg(QString::fromLatin1(QUrl::toPercentEncoding(m_path, "/"))));
    } else {
        m_db.setDatabaseName(m_path);
    }
    m_db.setConnectOptions(options);
    const bool opened = m_db.open();
    m_writable = opened && access == ReadWrite;
    return opened;
}

// Clears both flags first, so a store with no connection at all reports neither writable nor
// current.
void ProgressStore::disconnect()
{
    m_writable = false;
    m_current = false;
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is dropped before removeDatabase, which Qt requires: removing a connection still
    // held by a QSqlDatabase warns and leaves it in use.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

// Picks the reason by the error's primary SQLite code; for a permission failure the folder is
// named, since new files (the journal included) are made there.
QString ProgressStore::cannotSave(const QSqlError &error) const
{
    QString why;
    switch (sqliteCode(error)) {
    case SqliteFull:
        //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."
        why = tr("the disk is full");
        break;
    case SqliteBusy:
    case SqliteLocked:
        //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."
        why = tr("another program is holding the progress file");
        break;
    case SqliteReadOnly:
    case SqliteCantOpen:
    case SqlitePerm:
    case SqliteAuth:
        //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."; %1 is a folder
        why = tr("the folder %1 cannot be written to").arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        break;
    case SqliteIoErr:
        //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."; %1 is the system's error
        why = tr("the disk could not be written (%1)").arg(error.databaseText());
        break;
    // Every other code lands here, and -1 too, an error with no SQLite number; only then is the
    // driver looked for.
    default:
        // No SQLite at all: Qt's driver for it (libqt6sql6-sqlite) is missing.
        why = QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))
                  //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."; %1 is the
                  //: database's error
                  ? tr("the progress file could not be written (%1)").arg(error.text())
                  //: why progress cannot be saved, given inside "Progress cannot be saved now: %1."
                  : tr("Qt's SQLite driver is not installed");
        break;
    }
    //: %1 is one of the reasons, in lower case
    return tr("Progress cannot be saved now: %1. The game goes on, and nothing saved before is lost.").arg(why);
}

// Decides what becomes of the file, in this order: bytes that are no SQLite file are kept aside;
// then a read-only look at the version and every page; then a damaged or newer file is kept aside,
// and a sound one is opened for writing and brought up to date.
void ProgressStore::open()
{
    const QFileInfo file(m_path);
    // The folder is made first so that a first run can create the file; should mkpath fail,
    // opening fails later and is reported as a folder that cannot be written to.
    QDir().mkpath(file.absolutePath());
    // A file of 0 bytes is taken as new: SQLite reads a zero-length file as an empty database, so
    // it is set up rather than checked.
    const bool existed = file.exists() && file.size() > 0;

    // Bytes that are no SQLite database at all are kept aside before SQLite touches the
    // journal beside them, which it would take for its own.
    if (existed && file.isFile()) {
        QFile header(m_path);
        // Every SQLite database starts with "SQLite format 3" and a zero byte, and the length 16
        // takes the zero too. A shorter file fails the comparison and is kept aside; a file that
        // cannot be opened here is left for SQLite to report.
        if (header.open(QIODevice::ReadOnly) && header.read(16) != QByteArray("SQLite format 3", 16)) {
            header.close();
            keepAside(ProgressOpening::DamagedKeptAside);
            return;
        }
    }

    // The file is looked at only for reading first, so that nothing in it changes before
    // it is known to be sound and of a version this game knows.
    QSqlError error;
    int version = 0;
    bool damaged = false;
    if (!existed) {
        // Nothing to look at: a new file.
    } else if (!connect(ReadOnly)) {
        error = m_db.lastError();
    } else {
        QSqlQuery query(m_db);
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
            error = query.lastError();
        } else {
            version = query.value(0).toInt();
            // Every page read once: a file cut short or scribbled over shows here, not at
            // some later answer.
            if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next())
                error = query.lastError();
            else
                damaged = query.value(0).toString() != QLatin1String("ok");
        }
    }
    // A failed quick_check or a corrupt or not-a-database error moves the file aside; any other
    // error leaves it in place and goes to notSaving below.
    if (damaged || isDamage(error)) {
        keepAside(ProgressOpening::DamagedKeptAside);
        return;
    }
    // This code has no migrations for a version above SchemaVersion, so the file is moved aside
    // whole rather than opened for writing.
    if (version > SchemaVersion) {
        keepAside(ProgressOpening::NewerKeptAside);
        return;
    }
    // Only a new file or one that passed the read-only look is opened for writing; connect closes
    // the read-only connection first.
    if (!error.isValid() && !connect(ReadWrite))
        error = m_db.lastError();
    if (error.isValid()) {
        notSaving(error);
        return;
    }
    if (!setUp()) {
        notSaving(m_lastError);
        return;
    }
    // An existing file at version 0 held none of this game's tables yet, so it too counts as
    // Started.
    m_opening.outcome = existed && version > 0 ? ProgressOpening::Opened : ProgressOpening::Started;
}

// Records the reason, then keeps what connection it can: a read-write one when the file is only
// held by another program, so that a later write may succeed; else a read-only one so that what
// was saved still shows; else none.
void ProgressStore::notSaving(const QSqlError &error)
{
    m_saving = false;
    m_problem = cannotSave(error);
    m_opening = {ProgressOpening::NotSaving, m_problem, {}};
    // Another game holding the file lets go of it soon: the next write tries again.
    if (const int code = sqliteCode(error); code == SqliteBusy || code == SqliteLocked) {
        // m_current stays false after this connect, so ready() runs setUp before the next write.
        connect(ReadWrite);
        return;
    }
    // What was kept can still be read: as the file is shared, else as it lies on the disk.
    for (const Access access : {ReadOnly, ReadAsItLies}) {
        if (!connect(access))
            continue;
        QSqlQuery query(m_db);
        // Reads are served only from a file at exactly SchemaVersion with a children table;
        // m_current marks that, and every read method returns an empty list without it. m_writable
        // stays false, so writes still fail.
        if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next() && query.value(0).toInt() == SchemaVersion
            && query.exec(QStringLiteral("SELECT count(*) FROM children")) && query.next()) {
            m_current = true;
            return;
        }
    }
    // Neither kind worked: no connection is kept, and every read gives an empty result.
    disconnect();
}

// Makes an open read-write connection usable: settings that hold per connection, then any
// migrations. A false return goes through failed(), which leaves the error in m_lastError for
// open's notSaving.
bool ProgressStore::setUp()
{
    QSqlQuery query(m_db);
    // Each answer is on the disk before recordAnswer returns; readers and the other game's
    // writes do not wait for each other.
    for (const QString &pragma :
         {QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA synchronous = FULL"),
          QStringLiteral("PRAGMA journal_mode = WAL")}) {
        if (!query.exec(pragma))
            return failed(query.lastError());
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query.lastError());
    // A file already at this version needs no lock and no transaction.
    if (query.value(0).toInt() == SchemaVersion) {
        m_current = true;
        return true;
    }
    // Another game may be bringing the file up to date at the same moment: the version is
    // read again once this one holds the file.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(query.lastError());
    bool done = query.exec(QStringLiteral("PRAGMA user_version")) && query.next();
    const int version = done ? query.value(0).toInt() : 0;
    // Runs the entries from the file's version on: a file at version 1 with SchemaVersion 3 runs
    // entries 1 and 2. The first failing statement stops every later one.
    for (int step = version; done && step < SchemaVersion; ++step) {
        for (const QString &statement : migrations().at(step)) {
            if (!query.exec(statement)) {
                done = false;
                break;
            }
        }
    }
    // user_version is written inside the same transaction as the tables, so the file holds either
    // the old version with the old tables or the new with the new.
    if (done && version < SchemaVersion)
        done = query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion));
    if (done && version <= SchemaVersion)
        done = query.exec(QStringLiteral("COMMIT"));
    // Reached also when another game raised the version past this code's between the first read
    // and the lock: nothing ran and nothing was committed. The error is taken before ROLLBACK,
    // whose own result would replace it.
    if (!done || version > SchemaVersion) {
        const QSqlError error = query.lastError();
        query.exec(QStringLiteral("ROLLBACK"));
        return failed(error);
    }
    m_current = true;
    return true;
}

// Moves the file, with its WAL and shared-memory files, to a new name beside it, such as
// progress-damaged-<stamp>.sqlite, then progress-damaged-<stamp>-2.sqlite and on up to -999 when
// names are taken, and then starts a new file at m_path.
void ProgressStore::keepAside(ProgressOpening::Outcome outcome)
{
    // The connection is closed before the move, so SQLite holds no handle on the file being
    // renamed.
    disconnect();
    const QFileInfo file(m_path);
    const QDir folder = file.absoluteDir();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    const QString kind =
        outcome == ProgressOpening::NewerKeptAside ? QStringLiteral("newer") : QStringLiteral("damaged");
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH-mm-ss"));
    QString keptAs;
    int fault = 0;
    // Stops at the first name the file moved to, or at the first error other than a taken name.
    for (int n = 1; n < 1000 && keptAs.isEmpty() && fault == 0; ++n) {
        const QString name =
            QStringLiteral("%1-%2-%3%4%5")
                .arg(file.completeBaseName(), kind, stamp, n > 1 ? QStringLiteral("-%1").arg(n) : QString(), suffix);
        const QString candidate = folder.filePath(name);
        // A name is passed over when it or any of its side files exists, so the moved journal
        // never lands on another file's.
        bool taken = QFileInfo::exists(candidate);
        for (const QString &side : SideFiles)
            taken = taken || QFileInfo::exists(candidate + side);
        if (taken)
            continue;
        fault = moveWithoutReplacing(m_path, candidate);
        // Another program took the name between the check and the move: the next number is tried.
        if (fault == EEXIST) {
            fault = 0;
            continue;
        }
        if (fault == 0)
            keptAs = candidate;
    }
    // The file's journal goes with it, or no new file is started over it.
    for (const QString &side : SideFiles) {
        // Moved after the main file and under its new name, so that SQLite does not apply the old
        // log to a new file at m_path.
        if (!keptAs.isEmpty() && fault == 0 && QFileInfo::exists(m_path + side))
            fault = moveWithoutReplacing(m_path + side, keptAs + side);
    }
    // With nothing moved, or a side file left behind, no new file is started and no connection is
    // kept. An empty keptAs with no error means every one of the 999 names was taken, told as
    // EEXIST.
    if (keptAs.isEmpty() || fault != 0) {
        m_saving = false;
        const QString why = QString::fromLocal8Bit(std::strerror(fault ? fault : EEXIST));
        m_problem = outcome == ProgressOpening::NewerKeptAside
                        //: %1 is the system's error
                        ? tr("Progress cannot be saved now: the progress file is of a newer version and could not "
                             "be kept aside whole (%1). The game goes on, and nothing in it is lost.")
                              .arg(why)
                        //: %1 is the system's error
                        : tr("Progress cannot be saved now: the progress file is damaged and could not be kept "
                             "aside whole (%1). The game goes on, and nothing in it is lost.")
                              .arg(why);
        // keptAs is given even here: the main file may already have moved before a side file
        // failed.
        m_opening = {ProgressOpening::NotSaving, m_problem, keptAs};
        return;
    }

    const QString name = QFileInfo(keptAs).fileName();
    QString message =
        outcome == ProgressOpening::NewerKeptAside
            //: %1 is the file name the old progress file was kept under
            ? tr("The progress file was written by a newer version of Lumarek. It was kept as %1 and a new one was "
                 "started.")
                  .arg(name)
            //: %1 is the file name the old progress file was kept under
            : tr("The progress file was damaged. It was kept as %1 and a new one was started.").arg(name);
    // With the old file gone, connect makes a fresh one and setUp runs every migration on it; if
    // either fails, the teacher gets the kept-aside message with the reason appended.
    if (!connect(ReadWrite)) {
        notSaving(m_db.lastError());
        message += QLatin1Char(' ') + m_problem;
    } else if (!setUp()) {
        notSaving(m_lastError);
        message += QLatin1Char(' ') + m_problem;
    }
    // Replaces the NotSaving record notSaving may have left, so the teacher learns where the old
    // file went; m_saving stays false in that case.
    m_opening = {outcome, message, keptAs};
}

// The guard before every write: a writable connection not yet set up, as after a busy file, gets
// setUp again. Without a writable connection it fails, taking the opening's message as the problem
// when none is set.
bool ProgressStore::ready()
{
    if (m_writable && !m_current)
        setUp();
    if (m_writable && m_current)
        return true;
    m_saving = false;
    if (m_problem.isEmpty())
        m_problem = m_opening.message;
    return false;
}

// Keeps the error for open's notSaving. A constraint error, such as an answer for a removed child
// against the foreign key, returns false without marking the store as not saving.
bool ProgressStore::failed(const QSqlError &error)
{
    m_lastError = error;
    // A child who is not there says nothing about the file.
    if (sqliteCode(error) == SqliteConstraint)
        return false;
    m_saving = false;
    m_problem = cannotSave(error);
    return false;
}

// A write that worked clears the earlier problem, so the message about a busy file goes away with
// the first write that succeeds.
bool ProgressStore::kept()
{
    m_saving = true;
    m_problem.clear();
    return true;
}

// Returns 0 on failure; ids SQLite gives an INTEGER PRIMARY KEY start at 1, so 0 is no child's.
// COALESCE turns a NULL bound value into '' for the NOT NULL columns.
qint64 ProgressStore::addChild(const QString &name, const QString &picture, const QDateTime &created)
{
    if (!ready())
        return 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO children (name, picture, created) VALUES (COALESCE(?, ''), "
                                 "COALESCE(?, ''), ?)"));
    query.addBindValue(name);
    query.addBindValue(picture);
    query.addBindValue(msecs(created));
    if (!query.exec()) {
        failed(query.lastError());
        return 0;
    }
    kept();
    return query.lastInsertId().toLongLong();
}

bool ProgressStore::renameChild(qint64 childId, const QString &name)
{
    if (!ready())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("UPDATE children SET name = COALESCE(?, '') WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(childId);
    if (!query.exec())
        return failed(query.lastError());
    // An unknown id changes no row: the write worked, so the store stays saving, but the caller
    // gets false.
    return kept() && query.numRowsAffected() == 1;
}

bool ProgressStore::removeChild(qint64 childId)
{
    if (!ready())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM children WHERE id = ?"));
    query.addBindValue(childId);
    if (!query.exec())
        return failed(query.lastError());
    // With foreign_keys on, ON DELETE CASCADE removes the child's answers and settings in the same
    // statement.
    return kept() && query.numRowsAffected() == 1;
}

QList<ChildRecord> ProgressStore::children() const
{
    QList<ChildRecord> list;
    // Reads need m_current only, not m_writable, so a read-only connection left by notSaving still
    // serves them.
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, name, picture, created FROM children ORDER BY id")))
        return list;
    while (query.next())
        list.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                     fromMsecs(query.value(3))});
    return list;
}

bool ProgressStore::recordAnswer(qint64 childId, const JudgedAnswer &answer, const QString &voice,
                                 const QDateTime &answeredAt)
{
    // With synchronous FULL, a true return means the answer is on the disk; an unknown child fails
    // the foreign key and gives false without stopping saving.
    if (!ready())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO answers (child_id, asked, chosen, \"right\", attempt, ms_shown, game, "
                                 "quiz_mode, team, voice, answered_at) "
                                 "VALUES (?, COALESCE(?, ''), COALESCE(?, ''), ?, ?, ?, ?, ?, ?, COALESCE(?, ''), ?)"));
    query.addBindValue(childId);
    query.addBindValue(answer.asked);
    query.addBindValue(answer.chosen);
    query.addBindValue(answer.right ? 1 : 0);
    query.addBindValue(answer.attempt);
    query.addBindValue(qint64(answer.millisecondsShown));
    query.addBindValue(answer.game == GameType::Teams ? QStringLiteral("teams") : QStringLiteral("single"));
    query.addBindValue(int(answer.quizMode));
    query.addBindValue(teamText(answer.team));
    query.addBindValue(voice);
    query.addBindValue(msecs(answeredAt));
    if (!query.exec())
        return failed(query.lastError());
    return kept();
}

bool ProgressStore::recordClassGame(const ClassGameRecord &game)
{
    if (!ready())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO class_games (played_at, blue_score, red_score, winner, questions, "
                                 "quiz_mode) VALUES (?, ?, ?, ?, ?, ?)"));
    query.addBindValue(msecs(game.playedAt));
    query.addBindValue(game.blueScore);
    query.addBindValue(game.redScore);
    query.addBindValue(teamText(game.winner));
    query.addBindValue(game.questions);
    query.addBindValue(int(game.quizMode));
    if (!query.exec())
        return failed(query.lastError());
    return kept();
}

QList<AnswerRecord> ProgressStore::answers(qint64 childId) const
{
    QList<AnswerRecord> list;
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, asked, chosen, \"right\", attempt, ms_shown, game, quiz_mode, team, voice, "
                       "answered_at FROM answers WHERE child_id = ? ORDER BY answered_at, id"));
    query.addBindValue(childId);
    if (!query.exec())
        return list;
    while (query.next()) {
        AnswerRecord record;
        record.id = query.value(0).toLongLong();
        record.childId = childId;
        record.answer.asked = query.value(1).toString();
        record.answer.chosen = query.value(2).toString();
        record.answer.right = query.value(3).toInt() != 0;
        record.answer.attempt = query.value(4).toInt();
        record.answer.millisecondsShown = query.value(5).toLongLong();
        record.answer.game =
            query.value(6).toString() == QLatin1String("teams") ? GameType::Teams : GameType::SinglePlayer;
        // quiz_mode is kept as a plain integer and narrowed back to its 16-bit field here.
        record.answer.quizMode = std::int16_t(query.value(7).toInt());
        record.answer.team = teamFrom(query.value(8));
        record.voice = query.value(9).toString();
        record.answeredAt = fromMsecs(query.value(10));
        list.append(record);
    }
    return list;
}

QList<ItemTotal> ProgressStore::totalsByItem(qint64 childId) const
{
    QList<ItemTotal> list;
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Counts every try, not only first tries: sum of "right" is the number of right tries.
    query.prepare(QStringLiteral("SELECT asked, count(*), sum(\"right\") FROM answers WHERE child_id = ? "
                                 "GROUP BY asked ORDER BY asked"));
    query.addBindValue(childId);
    if (!query.exec())
        return list;
    while (query.next())
        list.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt()});
    return list;
}

// One row per child and item with at least one first try. `questions` counts first tries,
// `answers` every try, and `recent` and `recentRight` only the last three first tries: first tries
// right, wrong, right, right (oldest first) give questions 4, firstTryRight 3, recent 3,
// recentRight 2. lastAsked is the latest first try.
QList<ItemCounts> ProgressStore::itemCounts(qint64 childId) const
{
    QList<ItemCounts> list;
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // The totals by item, then each item's last three questions from the index of first tries.
    const QString lastThree = QStringLiteral(
        "(SELECT %1 FROM (SELECT b.\"right\" AS r FROM answers b WHERE b.child_id = g.child_id AND b.asked = g.asked "
        "AND b.attempt = 1 ORDER BY b.answered_at DESC, b.id DESC LIMIT 3))");
    query.prepare(QStringLiteral("SELECT g.child_id, g.asked, g.questions, g.first_right, g.answers, g.right_answers, "
                                 "%1, %2, g.last_asked FROM (SELECT child_id, asked, sum(attempt = 1) AS questions, "
                                 "sum(attempt = 1 AND \"right\") AS first_right, count(*) AS answers, "
                                 "sum(\"right\") AS right_answers, "
                                 "max(CASE WHEN attempt = 1 THEN answered_at END) AS last_asked "
                                 "FROM answers WHERE ? = 0 OR child_id = ? GROUP BY child_id, asked) g "
                                 "WHERE g.questions > 0 ORDER BY g.child_id, g.asked")
                      .arg(lastThree.arg(QStringLiteral("count(*)")), lastThree.arg(QStringLiteral("sum(r)"))));
    // Bound twice, once for each placeholder: 0 reads every child's counts in one query, any other
    // id one child's.
    query.addBindValue(childId);
    query.addBindValue(childId);
    if (!query.exec())
        return list;
    while (query.next()) {
        ItemCounts counts;
        counts.childId = query.value(0).toLongLong();
        counts.asked = query.value(1).toString();
        counts.questions = query.value(2).toInt();
        counts.firstTryRight = query.value(3).toInt();
        counts.answers = query.value(4).toInt();
        counts.right = query.value(5).toInt();
        counts.recent = query.value(6).toInt();
        counts.recentRight = query.value(7).toInt();
        counts.lastAsked = fromMsecs(query.value(8));
        list.append(counts);
    }
    return list;
}

QList<ConfusionCount> ProgressStore::confusions(qint64 childId) const
{
    QList<ConfusionCount> list;
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    // Wrong first tries only, one row per pair asked and chosen; equal counts are ordered by the
    // ids, so the order does not change from one read to the next.
    query.prepare(QStringLiteral("SELECT asked, chosen, count(*) AS times FROM answers "
                                 "WHERE child_id = ? AND attempt = 1 AND \"right\" = 0 "
                                 "GROUP BY asked, chosen ORDER BY times DESC, asked, chosen"));
    query.addBindValue(childId);
    if (!query.exec())
        return list;
    while (query.next())
        list.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt()});
    return list;
}

QList<ClassGameRecord> ProgressStore::classGames() const
{
    QList<ClassGameRecord> list;
    if (!m_current)
        return list;
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, played_at, blue_score, red_score, winner, questions, quiz_mode "
                                   "FROM class_games ORDER BY played_at, id")))
        return list;
    while (query.next())
        list.append({query.value(0).toLongLong(), fromMsecs(query.value(1)), query.value(2).toInt(),
                     query.value(3).toInt(), teamFrom(query.value(4)), query.value(5).toInt(),
                     std::int16_t(query.value(6).toInt())});
    return list;
}

QString ProgressStore::setting(qint64 childId, const QString &key, const QString &defaultValue) const
{
    // Gives defaultValue when the file is not current, the query fails or no row exists; a row
    // holding '' gives '', not defaultValue.
    if (!m_current)
        return defaultValue;
    QSqlQuery query(m_db);
    if (childId == TheClass) {
        query.prepare(QStringLiteral("SELECT value FROM class_settings WHERE key = ?"));
    } else {
        query.prepare(QStringLiteral("SELECT value FROM child_settings WHERE child_id = ? AND key = ?"));
        query.addBindValue(childId);
    }
    query.addBindValue(key);
    return query.exec() && query.next() ? query.value(0).toString() : defaultValue;
}

bool ProgressStore::setSetting(qint64 childId, const QString &key, const QString &value)
{
    if (!ready())
        return false;
    QSqlQuery query(m_db);
    if (childId == TheClass) {
        // One row per key: a second write replaces the value; COALESCE keeps the NOT NULL column
        // filled when a NULL is bound.
        query.prepare(QStringLiteral("INSERT INTO class_settings (key, value) VALUES (?, COALESCE(?, '')) "
                                     "ON CONFLICT (key) DO UPDATE SET value = excluded.value"));
    } else {
        query.prepare(QStringLiteral("INSERT INTO child_settings (child_id, key, value) VALUES (?, ?, COALESCE(?, '')) "
                                     "ON CONFLICT (child_id, key) DO UPDATE SET value = excluded.value"));
        query.addBindValue(childId);
    }
    query.addBindValue(key);
    query.addBindValue(value);
    if (!query.exec())
        return failed(query.lastError());
    return kept();
}

// Works over any open connection, a read-only one too. Reads every page and index, more than
// open's quick_check; true only for a single "ok" row, since SQLite gives one row per problem
// found.
bool ProgressStore::integrityCheck() const
{
    if (!m_db.isOpen())
        return false;
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next())
        return false;
    return query.value(0).toString() == QLatin1String("ok") && !query.next();
}
