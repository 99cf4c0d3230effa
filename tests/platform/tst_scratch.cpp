// SPDX-License-Identifier: GPL-2.0-or-later
// What killed runs leave behind, found and removed by a later run, and nothing else.
#include "platform/AtomicSave.h"
#include "platform/ScratchFolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Each slot points TMPDIR at a folder of its own and sets it back from the saved copy at its end.
class TestScratch : public QObject {
    Q_OBJECT
private slots:
    void theTemporaryFolderExists();
    void foldersOfEndedRunsGo();
    void unfinishedSavesGoOnceOld();
};

namespace {
// Writes one byte, then sets the modification time. The flush comes before setFileTime so that
// buffered data written on close cannot move the time again. The result is true only if every step
// succeeds.
bool touch(const QString &path, const QDateTime &when = QDateTime::currentDateTime())
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1 && file.flush()
           && file.setFileTime(when, QFileDevice::FileModificationTime);
}

// Starts a program that exits at once and waits for it to end, giving the id of a process that no
// longer runs. It returns 0 when the program could not start.
qint64 endedPid()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    const qint64 pid = ended.waitForStarted() ? ended.processId() : 0;
    ended.waitForFinished();
    return pid;
}
} // namespace

void TestScratch::theTemporaryFolderExists()
{
    QTemporaryDir home;
    const QByteArray saved = qgetenv("TMPDIR");
    // A TMPDIR that names no existing folder falls back to /tmp, and new templates are made there.
    qputenv("TMPDIR", QFile::encodeName(home.filePath(QStringLiteral("no such folder"))));
    QCOMPARE(ScratchFolder::temporaryFolder(), QStringLiteral("/tmp"));
    QVERIFY(ScratchFolder::newTemplate().startsWith(QStringLiteral("/tmp/Lumarek-")));
    // An existing TMPDIR is taken, and it is compared as an absolute path.
    qputenv("TMPDIR", QFile::encodeName(home.path()));
    QCOMPARE(ScratchFolder::temporaryFolder(), QDir(home.path()).absolutePath());
    qputenv("TMPDIR", saved);
}

void TestScratch::foldersOfEndedRunsGo()
{
    QTemporaryDir tmp;
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const qint64 ended = endedPid();
    QVERIFY(ended > 0);
    // Four names are made: one with this run's id, one with the ended run's id, one whose id part
    // is no number, and one without the prefix. Of these, only the ended run's folder counts as
    // left behind.
    const QString own = QStringLiteral("Lumarek-%1-aB3dE6").arg(QCoreApplication::applicationPid());
    const QString dead = QStringLiteral("Lumarek-%1-xY7zW2").arg(ended);
    const QDir folder(tmp.path());
    for (const QString &name : {own, dead, QStringLiteral("Lumarek-somebody-else"), QStringLiteral("other")})
        QVERIFY(folder.mkdir(name) && touch(folder.filePath(name + QStringLiteral("/take-1.wav"))));
    // A link of that name is never followed.
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("other")),
                        folder.filePath(QStringLiteral("Lumarek-%1-link00").arg(ended))));
    // A take folder made now belongs to this run.
    QTemporaryDir made(ScratchFolder::newTemplate());
    QVERIFY(made.isValid());

    // Exactly one folder is removed. The count of 1 shows that the link named after the ended run
    // is not counted, and the file in the folder it points to is checked below to still be there.
    QCOMPARE(ScratchFolder::removeAbandoned(), 1);
    QVERIFY(!folder.exists(dead));
    for (const QString &name : {own, QStringLiteral("Lumarek-somebody-else"), QStringLiteral("other/take-1.wav")})
        QVERIFY2(folder.exists(name), qPrintable(name));
    // The take folder made from newTemplate carries this run's id, so it is kept.
    QVERIFY(QDir(made.path()).exists());
    qputenv("TMPDIR", saved);
}

void TestScratch::unfinishedSavesGoOnceOld()
{
    QTemporaryDir voice;
    const QDir folder(voice.path());
    // An hour back is old enough to count as abandoned, while a file written now may still be
    // mid-save and must stay.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(touch(folder.filePath(QStringLiteral(".Bah.wav.1x2y3z.tmp")), old)); // cut short an hour ago
    QVERIFY(touch(folder.filePath(QStringLiteral(".Tzee.wav.9k8j7h.tmp"))));     // being saved right now
    QVERIFY(touch(folder.filePath(QStringLiteral("Bah.wav")), old));             // a clip
    QVERIFY(touch(folder.filePath(QStringLiteral(".notes.tmp")), old));          // not a save's
    // Only the old hidden file named after a clip with a random part and .tmp goes. The fresh one,
    // the clip itself and the hidden .tmp without a clip name all stay.
    QCOMPARE(removeUnfinishedSaves(voice.path()), 1);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{".Tzee.wav.9k8j7h.tmp", ".notes.tmp", "Bah.wav"}));
}

QTEST_GUILESS_MAIN(TestScratch)
#include "tst_scratch.moc"
