// SPDX-License-Identifier: GPL-2.0-or-later
// The progress file: what goes in comes out, files it cannot use are kept aside, and a
// file it cannot write to, another game writing at once or a game killed mid-answer lose
// nothing. The faults are real: a real SQLite file in a temporary folder, other processes
// (this program started again as a writer or as another program holding the file), and,
// as root, small file systems mounted for the test.
#include "TestFiles.h"

#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Each slot works on a store in a fresh temporary folder. Slots that need a second process start
// this same executable with --record or --hold, which main hands to helper before any test runs.
class TestProgressStore : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatGoesIn();
    void removingAChildRemovesEverythingOfTheirs();
    void startsANewFile_data();
    void startsANewFile();
    void reopensAFileUnchanged();
    void upgradesAFileOfTheFirstVersion();
    void keepsAsideWhatItCannotUse_data();
    void keepsAsideWhatItCannotUse();
    void stopsSavingWhenTheFileCannotBeWritten_data();
    void stopsSavingWhenTheFileCannotBeWritten();
    void waitsForAnotherProgramThenStopsSaving();
    void twoGamesRecordAtOnce();
    void answersSurviveAKill();
};

namespace {
// Name of the progress file in each test's folder. The journal beside it takes this name with -wal
// added.
const QString FileName = QStringLiteral("progress.sqlite");

// The file as SQLite sees it, beside the store, on a connection of its own.
class RawFile {
public:
    // Each instance registers its connection under its own name, raw-1, raw-2 and so on, so that
    // several can be open at once without replacing one another. The open result is not checked,
    // so a failed open shows only as failing queries.
    explicit RawFile(const QString &path) : m_name(QStringLiteral("raw-%1").arg(++s_count))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.open();
    }
    // Unregisters this object's named connection.
    ~RawFile() { QSqlDatabase::removeDatabase(m_name); }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }
    // The first value of the first row; -1 when the query fails.
    qint64 number(const QString &sql) const
    {
        QSqlQuery query(db());
        return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
    }
    // Collects every SQL definition SQLite keeps, ordered by object name, so two readings of an
    // unchanged file give equal text.
    QString schema() const
    {
        QSqlQuery query(db());
        QStringList lines;
        query.exec(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name"));
        while (query.next())
            lines.append(query.value(0).toString());
        return lines.join(QLatin1Char('\n'));
    }
    bool exec(const QString &sql) const { return QSqlQuery(db()).exec(sql); }

private:
    // This counter is shared by all RawFile objects and numbers their connection names.
    static inline int s_count = 0;
    QString m_name;
};

// Builds a right answer to one fixed item, or a wrong one choosing another item. The marker goes
// into millisecondsShown so that each stored answer can be recognised by it.
JudgedAnswer answer(int marker, bool right = true)
{
    JudgedAnswer a;
    a.asked = QStringLiteral("05D1-05BC");
    a.chosen = right ? a.asked : QStringLiteral("05DB-05BC");
    a.right = right;
    a.millisecondsShown = marker; // what tells the answers apart
    a.quizMode = 1;
    return a;
}

// Markers of the answers a child has, as the store reads them.
QSet<qint64> markers(const ProgressStore &store, qint64 childId)
{
    QSet<qint64> set;
    for (const AnswerRecord &record : store.answers(childId))
        set.insert(record.answer.millisecondsShown);
    return set;
}

// Starts this test program again with arguments that main passes to helper. stderr goes to the
// test's own output, stdout stays for the test to read, and parent owns the QProcess.
QProcess *startHelper(const QStringList &arguments, QObject *parent)
{
    auto *process = new QProcess(parent);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

bool isRoot()
{
    return ::geteuid() == 0;
}

// A small file system of its own, mounted as root for the test and gone with it.
class SmallFileSystem {
public:
    // Mounts a tmpfs of the given size over folder. mounted stays false if mount fails, for
    // instance without root, and the destructor then leaves the folder alone.
    SmallFileSystem(const QString &folder, const QString &size) : m_folder(folder)
    {
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=") + size, QStringLiteral("tmpfs"), folder})
                    == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder});
    }
    bool mounted() const { return m_mounted; }
    // Switches the mount between ro and rw in place, keeping the files on it.
    bool remount(const QString &mode) const
    {
        return QProcess::execute(QStringLiteral("mount"),
                                 {QStringLiteral("-o"), QStringLiteral("remount,") + mode, m_folder})
               == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};
} // namespace

void TestProgressStore::keepsWhatGoesIn()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    // The timestamp has milliseconds and is in UTC, so the round trip also checks that stored
    // times keep their milliseconds.
    const QDateTime created = QDateTime::fromString(QStringLiteral("2026-09-01T08:30:00.125Z"), Qt::ISODateWithMs);
    const QDateTime answeredAt = created.addDays(3).addMSecs(7);
    JudgedAnswer wrongInTeams;
    wrongInTeams.asked = QStringLiteral("05E9-05C1-05B8");
    wrongInTeams.chosen = QStringLiteral("05E9-05C2-05B8");
    wrongInTeams.right = false;
    wrongInTeams.attempt = 3;
    wrongInTeams.millisecondsShown = 5'000'000'000; // beyond 32 bits
    wrongInTeams.game = GameType::Teams;
    wrongInTeams.quizMode = 2;
    wrongInTeams.team = RedTeam;
    JudgedAnswer rightForBlue = wrongInTeams;
    rightForBlue.right = true;
    rightForBlue.chosen = rightForBlue.asked;
    rightForBlue.team = BlueTeam;
    const JudgedAnswer alone = answer(1800);
    // Both class game records start with id 0, since the store assigns ids; the ids read back are
    // zeroed before comparing.
    const ClassGameRecord won{0, answeredAt, 21, 17, BlueTeam, 23, 2};
    const ClassGameRecord stopped{0, answeredAt.addSecs(600), 4, 6, NoTeam, 6, 1};

    qint64 noa = 0;
    qint64 eli = 0;
    {
        ProgressStore store(path);
        // A file that did not exist is Started, not Opened, and there is no message for the
        // window.
        QCOMPARE(store.opening().outcome, ProgressOpening::Started);
        QVERIFY(store.opening().message.isEmpty());
        // A name outside Latin-1 checks that text comes back unchanged.
        noa = store.addChild(QStringLiteral("נועה"), QStringLiteral("lion.png"), created);
        eli = store.addChild(QStringLiteral("Eli"), QString(), created);
        QVERIFY(noa > 0 && eli > 0 && noa != eli);
        QVERIFY(store.renameChild(eli, QStringLiteral("Eli B.")));
        // Renaming an id that is not there returns false.
        QVERIFY(!store.renameChild(eli + 100, QStringLiteral("nobody")));
        QVERIFY(store.recordAnswer(noa, wrongInTeams, QStringLiteral("Savta"), answeredAt));
        QVERIFY(store.recordAnswer(noa, rightForBlue, QString(), answeredAt.addMSecs(1)));
        QVERIFY(store.recordAnswer(eli, alone, QStringLiteral("Built-in"), answeredAt));
        QVERIFY(store.recordClassGame(won));
        QVERIFY(store.recordClassGame(stopped));
        QVERIFY(store.setSetting(noa, QStringLiteral("script"), QStringLiteral("yes")));
        // A second setSetting for the same child and key replaces the value, so it reads back as
        // no.
        QVERIFY(store.setSetting(noa, QStringLiteral("script"), QStringLiteral("no")));
        QVERIFY(store.setSetting(eli, QStringLiteral("script"), QStringLiteral("yes")));
        QVERIFY(store.setSetting(ProgressStore::TheClass, QStringLiteral("script"), QStringLiteral("maybe")));
        // An answer for a child who is not there is refused; the file is as good as before.
        QVERIFY(!store.recordAnswer(eli + 100, alone, QString(), answeredAt));
        QVERIFY(store.isSaving());
        QVERIFY(store.problem().isEmpty());
    }

    ProgressStore store(path);
    // Reopening the existing file reports Opened.
    QCOMPARE(store.opening().outcome, ProgressOpening::Opened);
    const QList<ChildRecord> children = store.children();
    // Children come back in the order they were added, with their renamed name, picture and
    // creation time.
    QCOMPARE(children, (QList<ChildRecord>{{noa, QStringLiteral("נועה"), QStringLiteral("lion.png"), created},
                                           {eli, QStringLiteral("Eli B."), QString(), created}}));
    const QList<AnswerRecord> noasAnswers = store.answers(noa);
    QCOMPARE(noasAnswers.size(), 2);
    // Answers come back oldest first and whole, including the duration beyond 32 bits, the game
    // type and the team.
    QCOMPARE(noasAnswers.at(0).answer, wrongInTeams);
    QCOMPARE(noasAnswers.at(0).voice, QStringLiteral("Savta"));
    QCOMPARE(noasAnswers.at(0).answeredAt, answeredAt);
    QCOMPARE(noasAnswers.at(0).childId, noa);
    QCOMPARE(noasAnswers.at(1).answer, rightForBlue);
    QCOMPARE(noasAnswers.at(1).voice, QString());
    QCOMPARE(noasAnswers.at(1).answeredAt, answeredAt.addMSecs(1));
    QCOMPARE(store.answers(eli).size(), 1);
    QCOMPARE(store.answers(eli).at(0).answer, alone);
    // Both of the child's answers are for the same item, and one is right, hence the single total
    // of 2 and 1.
    QCOMPARE(store.totalsByItem(noa), (QList<ItemTotal>{{QStringLiteral("05E9-05C1-05B8"), 2, 1}}));

    QList<ClassGameRecord> games = store.classGames();
    QCOMPARE(games.size(), 2);
    // Game ids grow in insertion order. They are set back to 0 so the remaining fields can be
    // compared with what went in.
    QVERIFY(games.at(0).id > 0 && games.at(1).id > games.at(0).id);
    games[0].id = games[1].id = 0;
    QCOMPARE(games, (QList<ClassGameRecord>{won, stopped}));

    QCOMPARE(store.setting(noa, QStringLiteral("script")), QStringLiteral("no"));
    QCOMPARE(store.setting(eli, QStringLiteral("script")), QStringLiteral("yes"));
    // A key that was never set returns the given default.
    QCOMPARE(store.setting(eli, QStringLiteral("voice"), QStringLiteral("none")), QStringLiteral("none"));
    // The class's setting is its own, beside every child's.
    QCOMPARE(store.setting(ProgressStore::TheClass, QStringLiteral("script")), QStringLiteral("maybe"));
    QVERIFY(store.integrityCheck());
}

void TestProgressStore::removingAChildRemovesEverythingOfTheirs()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    ProgressStore store(path);
    const qint64 gone = store.addChild(QStringLiteral("Dana"), QString());
    const qint64 stays = store.addChild(QStringLiteral("Yoni"), QString());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(store.recordAnswer(gone, answer(i), QString(), {}));
        QVERIFY(store.recordAnswer(stays, answer(i), QString(), {}));
    }
    QVERIFY(store.setSetting(gone, QStringLiteral("voice"), QStringLiteral("Savta")));
    QVERIFY(store.setSetting(stays, QStringLiteral("voice"), QStringLiteral("Saba")));
    QVERIFY(store.recordClassGame({0, QDateTime::currentDateTimeUtc(), 21, 3, BlueTeam, 12, 1}));

    QVERIFY(store.removeChild(gone));
    // A second removal finds no such child and returns false.
    QVERIFY(!store.removeChild(gone));
    // Every row of theirs is gone from the file itself; the other child's and the class's stay.
    const RawFile raw(path);
    // Counts a table's rows for one child; children keys on id and the other tables on child_id.
    // For example, rows("answers", gone) runs SELECT count(*) FROM answers WHERE child_id = gone.
    const auto rows = [&](const char *table, qint64 child) {
        return raw.number(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = %3")
                              .arg(QLatin1String(table), QLatin1String(qstrcmp(table, "children") ? "child_id" : "id"))
                              .arg(child));
    };
    for (const char *table : {"children", "answers", "child_settings"}) {
        QCOMPARE(rows(table, gone), qint64(0));
        // The remaining child keeps one row in children and in child_settings, and three in
        // answers.
        QCOMPARE(rows(table, stays), qint64(qstrcmp(table, "answers") ? 1 : 3));
    }
    // Class games belong to no child, so the one recorded survives the removal.
    QCOMPARE(raw.number(QStringLiteral("SELECT count(*) FROM class_games")), qint64(1));
    QCOMPARE(store.children().size(), 1);
    // A setting of a removed child reads back as empty.
    QCOMPARE(store.setting(gone, QStringLiteral("voice")), QString());
}

void TestProgressStore::startsANewFile_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("emptyFile");
    QTest::newRow("no file") << FileName << false;
    QTest::newRow("an empty file") << FileName << true;
    // The folders on this path do not exist yet, so the store has to make them.
    QTest::newRow("no folder") << QStringLiteral("share/lumarek/") + FileName << false;
}

void TestProgressStore::startsANewFile()
{
    QFETCH(QString, where);
    QFETCH(bool, emptyFile);
    QTemporaryDir home;
    const QString path = home.filePath(where);
    // A zero-byte file is treated like no file: a new database is started in it.
    if (emptyFile)
        QVERIFY(write(path, {}));
    {
        ProgressStore store(path);
        QCOMPARE(store.opening().outcome, ProgressOpening::Started);
        QVERIFY(store.isSaving());
        QVERIFY(store.addChild(QStringLiteral("Avi"), QString()) > 0);
    }
    const RawFile raw(path);
    // user_version holds the schema version the store wrote.
    QCOMPARE(raw.number(QStringLiteral("PRAGMA user_version")), qint64(ProgressStore::SchemaVersion));
    QCOMPARE(raw.number(QStringLiteral("SELECT count(*) FROM children")), qint64(1));
    QSqlQuery mode(raw.db());
    // WAL mode is stored in the file itself, so a separate connection opened later reads it back
    // as wal.
    QVERIFY(mode.exec(QStringLiteral("PRAGMA journal_mode")) && mode.next());
    QCOMPARE(mode.value(0).toString(), QStringLiteral("wal"));
    // A child's answers and totals by item are read from the index alone.
    QSqlQuery plan(raw.db());
    // The rows of EXPLAIN QUERY PLAN end in a detail column, column 3, whose text names the index
    // used.
    QVERIFY(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT asked, count(*), sum(\"right\") FROM answers "
                                     "WHERE child_id = 1 GROUP BY asked")));
    QVERIFY(plan.next());
    QVERIFY2(plan.value(3).toString().contains(QStringLiteral("COVERING INDEX answers_by_child")),
             qPrintable(plan.value(3).toString()));
}

void TestProgressStore::reopensAFileUnchanged()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    qint64 child = 0;
    {
        ProgressStore store(path);
        child = store.addChild(QStringLiteral("Tamar"), QString());
        QVERIFY(store.recordAnswer(child, answer(1), QString(), {}));
    }
    QString schema;
    {
        const RawFile raw(path);
        schema = raw.schema();
    }
    // The raw bytes after the first store closed, compared once a second store has opened and
    // closed.
    const QByteArray before = contentOf(path);
    {
        ProgressStore store(path);
        QCOMPARE(store.opening().outcome, ProgressOpening::Opened);
        QCOMPARE(markers(store, child), QSet<qint64>{1});
    }
    // Opening wrote nothing: the same bytes, the same tables.
    QCOMPARE(contentOf(path), before);
    const RawFile raw(path);
    QCOMPARE(raw.schema(), schema);
    QCOMPARE(raw.number(QStringLiteral("PRAGMA user_version")), qint64(ProgressStore::SchemaVersion));
}

void TestProgressStore::upgradesAFileOfTheFirstVersion()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    {
        // A file as the first version of the game left it: its tables, a child, an answer.
        const RawFile raw(path);
        // The statements run in order on a new file. user_version = 1 comes last and marks the
        // file as the first schema, for the store to upgrade.
        for (const char *sql : {
                 "PRAGMA journal_mode = WAL",
                 "CREATE TABLE children (id INTEGER PRIMARY KEY, name TEXT NOT NULL, picture TEXT NOT NULL DEFAULT '', "
                 "created INTEGER NOT NULL)",
                 "CREATE TABLE answers (id INTEGER PRIMARY KEY, child_id INTEGER NOT NULL REFERENCES children (id) ON "
                 "DELETE CASCADE, asked TEXT NOT NULL, chosen TEXT NOT NULL, \"right\" INTEGER NOT NULL CHECK "
                 "(\"right\" IN (0, 1)), attempt INTEGER NOT NULL, ms_shown INTEGER NOT NULL, game TEXT NOT NULL "
                 "CHECK (game IN ('single', 'teams')), quiz_mode INTEGER NOT NULL, team TEXT CHECK (team IN ('blue', "
                 "'red')), voice TEXT NOT NULL DEFAULT '', answered_at INTEGER NOT NULL)",
                 "CREATE INDEX answers_by_child ON answers (child_id, asked, \"right\")",
                 "CREATE TABLE class_games (id INTEGER PRIMARY KEY, played_at INTEGER NOT NULL, blue_score INTEGER NOT "
                 "NULL, red_score INTEGER NOT NULL, winner TEXT CHECK (winner IN ('blue', 'red')), questions INTEGER "
                 "NOT NULL, quiz_mode INTEGER NOT NULL)",
                 "CREATE TABLE child_settings (child_id INTEGER NOT NULL REFERENCES children (id) ON DELETE CASCADE, "
                 "key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (child_id, key)) WITHOUT ROWID",
                 "INSERT INTO children VALUES (7, 'Tamar', 'sun', 0)",
                 "INSERT INTO answers VALUES (1, 7, '05D1-05BC', '05D1-05BC', 1, 1, 1234, 'single', 1, NULL, '', 5000)",
                 "INSERT INTO child_settings VALUES (7, 'sound', 'off')",
                 "PRAGMA user_version = 1",
             })
            QVERIFY2(raw.exec(QString::fromUtf8(sql)), sql);
    }
    {
        ProgressStore store(path);
        QCOMPARE(store.opening().outcome, ProgressOpening::Opened);
        // The old child id 7 and its answer's marker 1234 come through the upgrade.
        QCOMPARE(markers(store, 7), QSet<qint64>{1234});
        QCOMPARE(store.setting(7, QStringLiteral("sound")), QStringLiteral("off"));
        QCOMPARE(store.itemCounts(7).size(), 1);
        // itemCounts works on a row written before the upgrade: its one right answer counts in
        // recentRight.
        QCOMPARE(store.itemCounts(7).at(0).recentRight, 1);
        QVERIFY(store.recordAnswer(7, answer(2), QString(), {}));
        QVERIFY(store.setSetting(ProgressStore::TheClass, QStringLiteral("session length"), QStringLiteral("12")));
    }
    const RawFile raw(path);
    QCOMPARE(raw.number(QStringLiteral("PRAGMA user_version")), qint64(ProgressStore::SchemaVersion));
    // The upgrade adds an object named answers_first_tries to the schema.
    QCOMPARE(raw.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'answers_first_tries'")),
             qint64(1));
    // The file holds the old answer plus the one recorded after the upgrade.
    QCOMPARE(raw.number(QStringLiteral("SELECT count(*) FROM answers")), qint64(2));
}

void TestProgressStore::keepsAsideWhatItCannotUse_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("bytes that are no database") << "garbage";
    QTest::newRow("a database cut short") << "cut short";
    QTest::newRow("a file of a newer version") << "newer";
}

void TestProgressStore::keepsAsideWhatItCannotUse()
{
    QFETCH(QString, what);
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    QStringList keptFiles;
    // Twice over: a second file kept aside never takes the first one's name.
    for (int round = 0; round < 2; ++round) {
        QByteArray wal;
        if (what == QLatin1String("garbage")) {
            QVERIFY(write(path,
                          QByteArray("not a database, round ") + QByteArray::number(round) + QByteArray(5000, '\x9c')));
            // A journal file beside it checks that the journal is kept aside together with the
            // file.
            wal = "a journal of nothing " + QByteArray::number(round);
            QVERIFY(write(path + QStringLiteral("-wal"), wal));
        } else {
            QFile::remove(path);
            {
                ProgressStore store(path);
                const qint64 child = store.addChild(QStringLiteral("Round %1").arg(round), QString());
                // Long names, so that the file spans many pages.
                for (int i = 0; i < 100; ++i)
                    QVERIFY(store.recordAnswer(child, answer(i), QString(2000, QLatin1Char('v')), {}));
            }
            if (what == QLatin1String("newer")) {
                const RawFile raw(path);
                QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 99")));
            } else {
                QFile file(path);
                // The file must be large before halving, so that cutting it loses real database
                // pages.
                QVERIFY(file.size() > 16 * 4096);
                QVERIFY(file.resize(file.size() / 2));
            }
        }
        const QByteArray original = contentOf(path);

        ProgressStore store(path);
        const ProgressOpening opening = store.opening();
        // When the store opens a cut file normally, that round checks only that it is sound and
        // that its first 100 bytes, the SQLite header, were not rewritten.
        if (what == QLatin1String("cut short") && opening.outcome == ProgressOpening::Opened) {
            // SQLite may find what is left sound: then it is read as it is.
            qInfo("round %d: what is left of the file is sound", round);
            QVERIFY(store.integrityCheck());
            QCOMPARE(contentOf(path).left(100), original.left(100));
            continue;
        }
        // Otherwise the outcome tells a file from a newer version apart from a damaged one.
        QCOMPARE(opening.outcome,
                 what == QLatin1String("newer") ? ProgressOpening::NewerKeptAside : ProgressOpening::DamagedKeptAside);
        QVERIFY2(QFileInfo(opening.keptAs)
                     .fileName()
                     .startsWith(what == QLatin1String("newer") ? QStringLiteral("progress-newer-")
                                                                : QStringLiteral("progress-damaged-")),
                 qPrintable(opening.keptAs));
        // The kept file stays in the same folder as the progress file.
        QCOMPARE(QFileInfo(opening.keptAs).absolutePath(), QFileInfo(path).absolutePath());
        // The message for the window names the kept file.
        QVERIFY2(opening.message.contains(QFileInfo(opening.keptAs).fileName()), qPrintable(opening.message));
        // A later round never reuses an earlier round's kept name.
        QVERIFY(!keptFiles.contains(opening.keptAs));
        keptFiles.append(opening.keptAs);
        // The file as it was, with its journal, under the new name.
        QCOMPARE(contentOf(opening.keptAs), original);
        if (!wal.isEmpty())
            QCOMPARE(contentOf(opening.keptAs + QStringLiteral("-wal")), wal);
        if (what == QLatin1String("newer")) {
            const RawFile kept(opening.keptAs);
            // A newer file is moved aside whole: its version 99 and all 100 answers are still in
            // it.
            QCOMPARE(kept.number(QStringLiteral("PRAGMA user_version")), qint64(99));
            QCOMPARE(kept.number(QStringLiteral("SELECT count(*) FROM answers")), qint64(100));
        }
        // A new file in its place, saving.
        QVERIFY(store.isSaving());
        // The new file in its place starts with no children.
        QVERIFY(store.children().isEmpty());
        QVERIFY(store.addChild(QStringLiteral("Fresh"), QString()) > 0);
        QVERIFY(store.integrityCheck());
    }
    // The first one kept is still as it was.
    if (what == QLatin1String("garbage"))
        QVERIFY(contentOf(keptFiles.value(0)).startsWith("not a database, round 0"));
}

void TestProgressStore::stopsSavingWhenTheFileCannotBeWritten_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("full disk") << "full";
}

void TestProgressStore::stopsSavingWhenTheFileCannotBeWritten()
{
    QFETCH(QString, fault);
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("lumarek"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + FileName;
    // Root writes through any permission: a file system of its own stands in.
    std::optional<SmallFileSystem> small;
    // As root, both faults use a mounted tmpfs, 256k to fill and 1m to remount read-only.
    // Otherwise read-only is made by chmod and a full disk is skipped.
    if (isRoot() || fault == QLatin1String("full")) {
        if (!isRoot())
            QSKIP("A full disk is made as root, on a small file system mounted for the test");
        small.emplace(folder, fault == QLatin1String("full") ? QStringLiteral("256k") : QStringLiteral("1m"));
        if (!small->mounted())
            QSKIP("A small file system could not be mounted here");
    }

    qint64 child = 0;
    QSet<qint64> recorded;
    {
        ProgressStore store(path);
        QCOMPARE(store.opening().outcome, ProgressOpening::Started);
        child = store.addChild(QStringLiteral("Miri"), QString());
        QVERIFY(child > 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(store.recordAnswer(child, answer(i), QString(), {}));
            recorded.insert(i);
        }
        if (fault == QLatin1String("full")) {
            // Room is made first, to be given back later.
            QVERIFY(write(folder + QStringLiteral("/filler"), QByteArray(64 * 1024, 'f')));
            int next = 3;
            // Records until one answer fails, remembering each marker that was kept. The cap of
            // 1000 stops the loop if the disk never fills.
            while (next < 1000 && store.recordAnswer(child, answer(next), QString(), {}))
                recorded.insert(next++);
            QVERIFY2(next < 1000, "the disk never filled");
            QVERIFY(!store.isSaving());
            // The problem text tells the user that the disk is full.
            QVERIFY2(store.problem().contains(QStringLiteral("disk is full")), qPrintable(store.problem()));
            // While the disk is still full, the next answer is refused too.
            QVERIFY(!store.recordAnswer(child, answer(next), QString(), {}));
            QVERIFY(!store.isSaving());
            // Everything kept before is there, and a write kept once there is room again
            // starts the saving again.
            QCOMPARE(markers(store, child), recorded);
            QVERIFY(QFile::remove(folder + QStringLiteral("/filler")));
            // With the filler gone, the next answer is kept, saving resumes and the problem text
            // clears.
            QVERIFY(store.recordAnswer(child, answer(5000), QString(), {}));
            recorded.insert(5000);
            QVERIFY(store.isSaving());
            QVERIFY(store.problem().isEmpty());
        }
    }

    // 0500 lets the owner read and enter the folder but not create or remove files in it. 0700
    // afterwards gives write access back.
    if (fault == QLatin1String("read-only")) {
        if (small)
            QVERIFY(small->remount(QStringLiteral("ro")));
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0500), 0);
        {
            ProgressStore store(path);
            // The file still opens for reading, but the outcome is NotSaving, with a message
            // naming the folder.
            QCOMPARE(store.opening().outcome, ProgressOpening::NotSaving);
            QVERIFY2(store.opening().message.contains(QDir::toNativeSeparators(folder)),
                     qPrintable(store.opening().message));
            QVERIFY(!store.isSaving());
            // What was kept can still be read, and nothing is written.
            QCOMPARE(store.children().size(), 1);
            QCOMPARE(markers(store, child), recorded);
            QVERIFY(!store.recordAnswer(child, answer(99), QString(), {}));
            // addChild returns 0 when nothing can be written.
            QCOMPARE(store.addChild(QStringLiteral("Nobody"), QString()), 0);
            QVERIFY(!store.isSaving());
            QVERIFY(!store.problem().isEmpty());
        }
        if (small)
            QVERIFY(small->remount(QStringLiteral("rw")));
        else
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }

    // After either fault the file reopens normally, with every recorded marker and a passing
    // integrity check.
    ProgressStore store(path);
    QCOMPARE(store.opening().outcome, ProgressOpening::Opened);
    QCOMPARE(markers(store, child), recorded);
    QVERIFY(store.integrityCheck());
}

void TestProgressStore::waitsForAnotherProgramThenStopsSaving()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    // The 300 ms busy timeout is how long a write waits on a lock held elsewhere before it gives
    // up; a short value keeps the test quick.
    ProgressStore store(path, {.busyTimeoutMs = 300});
    const qint64 child = store.addChild(QStringLiteral("Gili"), QString());
    QVERIFY(store.recordAnswer(child, answer(1), QString(), {}));
    QVERIFY(store.recordAnswer(child, answer(2), QString(), {}));

    // The helper takes an exclusive transaction and then prints holding, so reading that line
    // ensures the lock is held before the store tries to write.
    QProcess *holder = startHelper({QStringLiteral("--hold"), path}, this);
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readLine().trimmed(), QByteArray("holding"));

    QElapsedTimer waited;
    waited.start();
    QVERIFY(!store.recordAnswer(child, answer(3), QString(), {}));
    // The check uses 250 ms, leaving some margin under the 300 ms timeout for timer granularity.
    QCOMPARE_GE(waited.elapsed(), qint64(250)); // it waited for the other program first
    QVERIFY(!store.isSaving());
    QVERIFY2(store.problem().contains(QStringLiteral("another program")), qPrintable(store.problem()));
    // The answers kept before are still read back while the lock is held, and the refused one is
    // not among them.
    QCOMPARE(markers(store, child), (QSet<qint64>{1, 2}));

    // The helper reads this one line and rolls back, which releases the lock; the next answer is
    // then kept and saving resumes.
    holder->write("let go\n");
    QVERIFY(holder->waitForFinished(10000));
    QCOMPARE(holder->exitCode(), 0);
    QVERIFY(store.recordAnswer(child, answer(4), QString(), {}));
    QVERIFY(store.isSaving());
    QCOMPARE(markers(store, child), (QSet<qint64>{1, 2, 4}));
    QVERIFY(store.integrityCheck());
}

void TestProgressStore::twoGamesRecordAtOnce()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    qint64 children[2] = {};
    {
        ProgressStore store(path);
        children[0] = store.addChild(QStringLiteral("Ori"), QString());
        children[1] = store.addChild(QStringLiteral("Shira"), QString());
    }
    QProcess *games[2];
    // Two helpers run at once on one file, each recording markers 0 to 499 for a different child.
    for (int i = 0; i < 2; ++i)
        games[i] = startHelper({QStringLiteral("--record"), path, QString::number(children[i]), QStringLiteral("0"),
                                QStringLiteral("500")},
                               this);
    for (QProcess *game : games) {
        // The wait allows up to two minutes, since each answer is a separate write competing with
        // the other process for the same file.
        QVERIFY(game->waitForFinished(120000));
        QCOMPARE(game->exitStatus(), QProcess::NormalExit);
        QCOMPARE(game->exitCode(), 0);
        // Each printed line is an answer the helper saw kept, so 500 lines means none of its
        // answers failed.
        QCOMPARE(game->readAllStandardOutput().count('\n'), 500);
    }
    ProgressStore store(path);
    QSet<qint64> all;
    for (int i = 0; i < 500; ++i)
        all.insert(i);
    // Both children hold every marker, so neither process lost the other's writes.
    QCOMPARE(markers(store, children[0]), all);
    QCOMPARE(markers(store, children[1]), all);
    QVERIFY(store.integrityCheck());
}

void TestProgressStore::answersSurviveAKill()
{
    QTemporaryDir home;
    const QString path = home.filePath(FileName);
    qint64 child = 0;
    {
        ProgressStore store(path);
        child = store.addChild(QStringLiteral("Roni"), QString());
    }
    QSet<qint64> printed;
    for (int round = 0; round < 6; ++round) {
        // Markers start at round times a million, so rounds never share markers. A million answers
        // are asked for, so the helper is still writing when it is killed.
        QProcess *game = startHelper({QStringLiteral("--record"), path, QString::number(child),
                                      QString::number(round * 1'000'000), QStringLiteral("1000000")},
                                     this);
        QVERIFY(game->waitForStarted());
        // Any moment: while the game opens the file, or in the middle of its answers.
        const int moment = int(QRandomGenerator::global()->bounded(5, 400));
        QTest::qWait(moment);
        game->kill();
        QVERIFY(game->waitForFinished(10000));
        // kill ends the process abruptly, which QProcess reports as CrashExit.
        QCOMPARE(game->exitStatus(), QProcess::CrashExit);
        const QByteArray out = game->readAllStandardOutput();
        int thisRound = 0;
        // Only complete lines count: text after the last newline may have been cut off by the
        // kill. For output 0\n1\n2, only 0 and 1 are taken, and the empty piece after the last
        // newline is skipped.
        for (const QByteArray &line : out.left(out.lastIndexOf('\n') + 1).split('\n')) {
            if (!line.isEmpty()) {
                printed.insert(line.toLongLong());
                ++thisRound;
            }
        }
        qInfo("killed after %d ms, %d answers recorded", moment, thisRound);

        ProgressStore store(path);
        QCOMPARE(store.opening().outcome, ProgressOpening::Opened);
        const QSet<qint64> there = markers(store, child);
        // Every marker printed in any round so far must be in the file. The file may hold more,
        // since an answer kept just before the kill may never have been printed.
        QVERIFY(there.contains(printed));
        QVERIFY(store.integrityCheck());
    }
}

// This program started again as a game that records answers, printing the marker of each
// once it is kept, or as another program that holds the file until told to let go.
static int helper(const QStringList &arguments)
{
    // --record opens the store at argument 2 and records count answers from first for the child in
    // argument 3. Each marker divisible by 3 is recorded as a wrong answer.
    if (arguments.value(1) == QLatin1String("--record")) {
        ProgressStore store(arguments.value(2));
        const qint64 child = arguments.value(3).toLongLong();
        const int first = arguments.value(4).toInt();
        const int count = arguments.value(5).toInt();
        for (int i = first; i < first + count; ++i) {
            if (!store.recordAnswer(child, answer(i, i % 3 != 0), QStringLiteral("Savta"), {})) {
                std::fprintf(stderr, "answer %d not kept: %s\n", i, qPrintable(store.problem()));
                return 1;
            }
            // The marker is printed only after recordAnswer returned true, so every printed marker
            // is one the store reported as kept. The flush gets it to the test before a kill can
            // lose it.
            std::printf("%d\n", i);
            std::fflush(stdout);
        }
        return 0;
    }
    // --hold uses a raw connection that takes an exclusive transaction and keeps it until one line
    // arrives on stdin.
    const RawFile raw(arguments.value(2));
    if (!raw.exec(QStringLiteral("BEGIN EXCLUSIVE")))
        return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    // The rollback leaves the file unchanged, and the exit code is 0 only if it succeeds.
    return raw.exec(QStringLiteral("ROLLBACK")) ? 0 : 1;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // Helper runs return before QTest starts, so QTest never parses arguments it would not know.
    if (arguments.value(1) == QLatin1String("--record") || arguments.value(1) == QLatin1String("--hold"))
        return helper(arguments);
    TestProgressStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progress_store.moc"
