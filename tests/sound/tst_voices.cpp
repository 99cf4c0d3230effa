// SPDX-License-Identifier: GPL-2.0-or-later
// Voices as folders: names that cannot change where a file goes, making, renaming,
// deleting and choosing voices, saving recordings whole and never through a link, and the
// game playing a voice's recordings with the built-in ones standing in for the rest.
#include "PermissionsApply.h"
#include "ScreenFixture.h"
#include "Signals.h"
#include "TestMain.h"
#include "TestPlatform.h"

#include "app/GameApp.h"
#include "content/QuizTables.h"
#include "content/SpokenClips.h"
#include "content/SyllableChart.h"
#include "platform/AtomicSave.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceLibrary.h"
#include "sound/WavFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
QByteArray recording(double levelDb = -20)
{
    return Wav::encodeMono16(Signals::pcm(Signals::vowel(0.3, levelDb)), 22050);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in the folder, hidden ones too.
QStringList everythingIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The game's sound player over test doubles: what it plays is noted, never heard.
struct PlayerOverDoubles {
    TestPlatform doubles;
    QuizTables tables;
    SoundPlayer player{doubles.platform().sound(), doubles.platform().random(), doubles.platform().files(), tables,
                       doubles.platform().programFolder()};
    VoiceLibrary voices{doubles.voicesFolder(), doubles.settingsFile()};

    // A voice "Ours", which the player speaks with; its folder.
    QString ourVoice()
    {
        QString reason;
        if (!voices.create(QStringLiteral("Ours"), &reason))
            return QString();
        player.setVoiceFolder(voices.folderOf(QStringLiteral("Ours")));
        return voices.folderOf(QStringLiteral("Ours"));
    }
};

int entryPlaying(const QString &file)
{
    const auto &chart = syllableChart();
    for (int i = 0; i < int(chart.size()); ++i)
        if (chart[i].sound.endsWith(file, Qt::CaseInsensitive))
            return i;
    return -1;
}
} // namespace

class TestVoices : public QObject {
    Q_OBJECT
private slots:
    void theClipsOfTheGame();
    void names_data();
    void names();
    void makingRenamingDeletingChoosing();
    void theChoiceIsRemembered();
    void savingIsWholeAndNeverThroughALink();
    void aFolderThatCannotBeWritten();
    void deletingAVoiceStaysInsideIt();
    void damagedAndForeignFilesAreNoRecordings();
    void theGamePlaysTheVoiceWithTheBuiltInClipsForTheRest();
    void aChangedClipIsLookedUpAnew();
    void thePlayerAndTheLibraryAgreeOnTwoCases();
};

void TestVoices::theClipsOfTheGame()
{
    const QList<SpokenClip> &clips = spokenClips();
    QCOMPARE(clips.size(), 170);
    QCOMPARE(clips.first().name, QStringLiteral("aleph"));
    QCOMPARE(clips.at(30).name, QStringLiteral("tav"));
    // The syllables by consonant and vowel, the bare vowels first.
    QStringList syllables;
    for (int i = 31; i < clips.size(); ++i)
        syllables.append(clips[i].name);
    QCOMPARE(syllables.mid(0, 8), (QStringList{"ah", "ay", "ee", "eh", "oh", "oo", "bah", "bay"}));
    QCOMPARE(syllables.mid(syllables.indexOf("sah"), 9),
             (QStringList{"sah", "say", "see", "seh", "soh", "soo", "suh", "shah", "shay"}));
    QCOMPARE(syllables.last(), QStringLiteral("zuh"));
    // Every clip is a file of the Sounds folder as written there, and every table path that
    // plays something is one of them.
    const QDir sounds(QCoreApplication::applicationDirPath() + QStringLiteral("/Sounds"));
    QSet<QString> files;
    for (const SpokenClip &clip : clips) {
        QVERIFY2(sounds.exists(clip.file), qPrintable(clip.file));
        QVERIFY(!clip.glyphs.isEmpty());
        files.insert(clip.file);
    }
    QCOMPARE(files.size(), 170);
    for (const ChartEntry &entry : syllableChart())
        QCOMPARE(spokenClipIndex(entry.sound) < 0, entry.sound.isEmpty());
    QCOMPARE(clips.at(spokenClipIndex(QStringLiteral("sounds\\Goh.wav"))).file, QStringLiteral("Goh.wav"));
    QCOMPARE(clips.at(spokenClipIndex(QStringLiteral("Sounds\\Oh.Wav"))).file, QStringLiteral("Oh.wav"));
    QCOMPARE(spokenClipIndex(QStringLiteral("\\Sounds\\Buzzer.wav")), -1);
}

void TestVoices::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "Our class" << true;
    QTest::newRow("one letter") << "S" << true;
    QTest::newRow("Hebrew") << QStringLiteral("\u05E7\u05D5\u05DC \u05D4\u05DE\u05D5\u05E8\u05D4") << true;
    QTest::newRow("40 characters") << QString(40, QLatin1Char('a')) << true;
    QTest::newRow("dots inside") << "Mrs. Levi's class" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("41 characters") << QString(41, QLatin1Char('a')) << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("hidden") << ".voice" << false;
    QTest::newRow("a folder down") << "a/b" << false;
    QTest::newRow("a folder up") << "../voices" << false;
    QTest::newRow("a folder up, Windows") << "..\\voices" << false;
    QTest::newRow("from the root") << "/etc" << false;
    QTest::newRow("leading space") << " Sephardi" << false;
    QTest::newRow("trailing space") << "Sephardi " << false;
    QTest::newRow("a new line") << "two\nlines" << false;
    QTest::newRow("a tab") << "a\tb" << false;
    QTest::newRow("a nul") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << false;
    QTest::newRow("right-to-left override") << QStringLiteral("abc\u202Evaw.exe") << false;
    QTest::newRow("a drive") << "c:voice" << false;
    QTest::newRow("wildcards") << "voice*" << false;
}

void TestVoices::names()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(VoiceLibrary::isValidName(name), valid);
    QTemporaryDir home;
    VoiceLibrary voices(home.filePath(QStringLiteral("voices")), home.filePath(QStringLiteral("settings.conf")));
    QString reason;
    QCOMPARE(voices.create(name, &reason), valid);
    if (valid) {
        QVERIFY(QFileInfo(home.filePath(QStringLiteral("voices/")) + name).isDir());
        QCOMPARE(voices.voices(), QStringList{name});
    } else {
        QCOMPARE(reason, VoiceLibrary::nameRules());
        // Nothing was made anywhere: not in the voices folder, not beside it.
        QCOMPARE(everythingIn(home.path()), QStringList{});
        QCOMPARE(voices.folderOf(name), QString());
    }
}

void TestVoices::makingRenamingDeletingChoosing()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/lumarek/voices"));
    VoiceLibrary voices(folder, home.filePath(QStringLiteral("settings.conf")));
    QCOMPARE(voices.voices(), QStringList{});
    QCOMPARE(voices.chosen(), QString());
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Sephardi"), &reason));
    QVERIFY(voices.create(QStringLiteral("Our class"), &reason));
    QCOMPARE(voices.voices(), (QStringList{"Our class", "Sephardi"}));
    QVERIFY(!voices.create(QStringLiteral("Sephardi"), &reason));
    QCOMPARE(reason, QStringLiteral("There is already a voice called \"Sephardi\"."));
    // Copied to a computer that does not tell the letter case apart, "SEPHARDI" would be
    // "Sephardi": one name.
    QVERIFY(!voices.create(QStringLiteral("SEPHARDI"), &reason));
    QCOMPARE(reason, QStringLiteral("There is already a voice called \"Sephardi\"."));
    QVERIFY(!voices.rename(QStringLiteral("Our class"), QStringLiteral("sephardi"), &reason));
    QCOMPARE(reason, QStringLiteral("There is already a voice called \"Sephardi\"."));

    voices.choose(QStringLiteral("Our class"));
    QCOMPARE(voices.chosenFolder(), folder + QStringLiteral("/Our class"));
    QVERIFY(voices.saveClip(QStringLiteral("Our class"), QStringLiteral("Bah.wav"), recording(), &reason));
    QVERIFY(!voices.rename(QStringLiteral("Our class"), QStringLiteral("Sephardi"), &reason));
    QVERIFY(!voices.rename(QStringLiteral("Our class"), QStringLiteral("../elsewhere"), &reason));
    QVERIFY(voices.rename(QStringLiteral("Our class"), QStringLiteral("Room 4"), &reason));
    // The recordings go along, and the game still speaks with the voice.
    QCOMPARE(voices.voices(), (QStringList{"Room 4", "Sephardi"}));
    QCOMPARE(voices.chosen(), QStringLiteral("Room 4"));
    QCOMPARE(voices.recordedClips(QStringLiteral("Room 4")), QStringList{"Bah.wav"});
    QVERIFY(voices.rename(QStringLiteral("Room 4"), QStringLiteral("ROOM 4"), &reason)); // letter case alone

    QVERIFY(voices.remove(QStringLiteral("ROOM 4"), &reason));
    QCOMPARE(voices.voices(), QStringList{"Sephardi"});
    QCOMPARE(voices.chosen(), QString()); // the built-in voice again
    QVERIFY(!voices.remove(QStringLiteral("ROOM 4"), &reason));
    QVERIFY(!voices.remove(QStringLiteral(".."), &reason));
    QVERIFY(QDir(folder).exists());
}

void TestVoices::theChoiceIsRemembered()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("voices"));
    const QString settings = home.filePath(QStringLiteral("config/lumarek.conf"));
    QString reason;
    {
        VoiceLibrary voices(folder, settings);
        QVERIFY(voices.create(QStringLiteral("Sephardi"), &reason));
        voices.choose(QStringLiteral("Sephardi"));
    }
    QCOMPARE(VoiceLibrary(folder, settings).chosen(), QStringLiteral("Sephardi"));
    // The next run of the game speaks with it from the start.
    TestGame game;
    QDir().mkpath(game.doubles.voicesFolder() + QStringLiteral("/Sephardi"));
    VoiceLibrary(game.doubles.voicesFolder(), game.doubles.settingsFile()).choose(QStringLiteral("Sephardi"));
    GameApp again(game.doubles.platform());
    QCOMPARE(again.sound().voiceFolder(), game.doubles.voicesFolder() + QStringLiteral("/Sephardi"));
    // A chosen voice whose folder was deleted by hand: the built-in voice.
    QVERIFY(QDir(game.doubles.voicesFolder() + QStringLiteral("/Sephardi")).removeRecursively());
    GameApp third(game.doubles.platform());
    QCOMPARE(third.sound().voiceFolder(), QString());
}

void TestVoices::savingIsWholeAndNeverThroughALink()
{
    QTemporaryDir home;
    VoiceLibrary voices(home.filePath(QStringLiteral("voices")), home.filePath(QStringLiteral("settings.conf")));
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Ours"), &reason));
    const QString folder = voices.folderOf(QStringLiteral("Ours"));

    // A link standing where the recording goes: the link is replaced, what it points to is
    // left alone.
    const QString precious = home.filePath(QStringLiteral("precious.txt"));
    write(precious, "keep me");
    QVERIFY(QFile::link(precious, folder + QStringLiteral("/Bah.wav")));
    const QByteArray take = recording();
    QVERIFY2(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), take, &reason), qPrintable(reason));
    QCOMPARE(contents(precious), QByteArray("keep me"));
    QVERIFY(!QFileInfo(folder + QStringLiteral("/Bah.wav")).isSymLink());
    QCOMPARE(contents(folder + QStringLiteral("/Bah.wav")), take);
    // Saved again over the earlier take, with nothing left over beside it.
    const QByteArray second = recording(-30);
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), second, &reason));
    QCOMPARE(contents(folder + QStringLiteral("/Bah.wav")), second);
    QCOMPARE(everythingIn(folder), QStringList{"Bah.wav"});
    // Readable by the player, like the built-in clips.
    QVERIFY(QFileInfo(folder + QStringLiteral("/Bah.wav")).permissions().testFlag(QFileDevice::ReadOwner));

    // A voice folder that is itself a link is never written into, nor offered as a voice.
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), home.filePath(QStringLiteral("voices/Linked"))));
    QCOMPARE(voices.voices(), QStringList{"Ours"});
    QVERIFY(!voices.saveClip(QStringLiteral("Linked"), QStringLiteral("Bah.wav"), take, &reason));
    QCOMPARE(everythingIn(elsewhere.path()), QStringList{});
    QString why;
    QVERIFY(!saveAtomically(home.filePath(QStringLiteral("voices/Linked")), QStringLiteral("Bah.wav"), take, &why));
    QCOMPARE(everythingIn(elsewhere.path()), QStringList{});
    // A file name that would leave the folder is refused.
    QVERIFY(!saveAtomically(folder, QStringLiteral("../Bah.wav"), take, &why));
    QVERIFY(!QFile::exists(home.filePath(QStringLiteral("voices/Bah.wav"))));
}

void TestVoices::aFolderThatCannotBeWritten()
{
    QTemporaryDir home;
    VoiceLibrary voices(home.filePath(QStringLiteral("voices")), home.filePath(QStringLiteral("settings.conf")));
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Ours"), &reason));
    const QString folder = voices.folderOf(QStringLiteral("Ours"));
    const QByteArray earlier = recording();
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), earlier, &reason));
    const QString root = home.filePath(QStringLiteral("voices"));
    for (const QString &locked : {folder, root})
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0555) == 0);
    QString saving, removing, making;
    bool saved = true, removed = true, made = true;
    {
        PermissionsApply rights;
        if (rights.applies()) {
            saved = voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), recording(-30), &saving);
            removed = voices.removeClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), &removing);
            made = voices.create(QStringLiteral("Second"), &making);
        }
    }
    for (const QString &locked : {folder, root})
        QVERIFY(::chmod(QFile::encodeName(locked).constData(), 0755) == 0);
    if (saved && removed && made)
        QSKIP("access rights cannot be made to apply here");
    QVERIFY(!saved && !removed && !made);
    for (const QString &reason : {saving, removing, making})
        QVERIFY2(reason.contains(QStringLiteral("cannot be written")), qPrintable(reason));
    QVERIFY(saving.contains(QStringLiteral("The earlier recording is kept.")));
    // The earlier take is kept, and nothing half-written lies beside it.
    QCOMPARE(contents(folder + QStringLiteral("/Bah.wav")), earlier);
    QCOMPARE(everythingIn(folder), QStringList{"Bah.wav"});

    // A voices folder that cannot be made: no voice, and a message that says why.
    write(home.filePath(QStringLiteral("blocked")), "a file where the folder would be");
    VoiceLibrary blocked(home.filePath(QStringLiteral("blocked/voices")), home.filePath(QStringLiteral("s.conf")));
    QVERIFY(!blocked.create(QStringLiteral("Ours"), &reason));
    QVERIFY2(reason.contains(QStringLiteral("cannot be written")), qPrintable(reason));
}

void TestVoices::deletingAVoiceStaysInsideIt()
{
    QTemporaryDir home;
    VoiceLibrary voices(home.filePath(QStringLiteral("voices")), home.filePath(QStringLiteral("settings.conf")));
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Ours"), &reason));
    QTemporaryDir elsewhere;
    write(elsewhere.filePath(QStringLiteral("Bah.wav")), recording());
    QVERIFY(QFile::link(elsewhere.path(), voices.folderOf(QStringLiteral("Ours")) + QStringLiteral("/linked")));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("Bah.wav")),
                        voices.folderOf(QStringLiteral("Ours")) + QStringLiteral("/Bee.wav")));
    QVERIFY(voices.remove(QStringLiteral("Ours"), &reason));
    QVERIFY(!QFileInfo::exists(voices.folderOf(QStringLiteral("Ours"))));
    QCOMPARE(everythingIn(elsewhere.path()), QStringList{"Bah.wav"});
}

void TestVoices::damagedAndForeignFilesAreNoRecordings()
{
    QTemporaryDir home;
    VoiceLibrary voices(home.filePath(QStringLiteral("voices")), home.filePath(QStringLiteral("settings.conf")));
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Ours"), &reason));
    const QString folder = voices.folderOf(QStringLiteral("Ours"));
    write(folder + QStringLiteral("/Bah.wav"), recording());
    write(folder + QStringLiteral("/bee.wav"), recording()); // another letter case, shared from elsewhere
    write(folder + QStringLiteral("/Boo.wav"), recording().left(300));
    write(folder + QStringLiteral("/Beh.wav"), "ID3 not a wave at all");
    QVERIFY(QDir(folder).mkdir(QStringLiteral("Boh.wav")));
    // What the game plays: the voice's recording, or the built-in one in place of a file
    // that is none.
    PlayerOverDoubles game;
    SoundPlayer &player = game.player;
    player.setVoiceFolder(folder);
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), folder + QStringLiteral("/Bah.wav"));
    QCOMPARE(player.clipPath(QStringLiteral("Bee.wav")), folder + QStringLiteral("/bee.wav"));
    for (const char *file : {"Boo.wav", "Beh.wav", "Boh.wav", "Buh.wav"})
        QVERIFY(!player.clipPath(QString::fromLatin1(file)).startsWith(folder));
    QStringList recorded = voices.recordedClips(QStringLiteral("Ours"));
    recorded.sort();
    QCOMPARE(recorded, (QStringList{"Bah.wav", "bee.wav"}));
}

void TestVoices::theGamePlaysTheVoiceWithTheBuiltInClipsForTheRest()
{
    PlayerOverDoubles game;
    TestPlatform &doubles = game.doubles;
    SoundPlayer &player = game.player;
    fillSyllables(game.tables);
    VoiceLibrary voices(doubles.voicesFolder(), doubles.settingsFile());
    QString reason;
    QVERIFY(voices.create(QStringLiteral("Ours"), &reason));
    const QString folder = voices.folderOf(QStringLiteral("Ours"));
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), recording(), &reason));
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Voo.wav"), recording(), &reason));
    write(folder + QStringLiteral("/Bee.wav"), "damaged");
    const QString builtIn = doubles.platform().programFolder() + QStringLiteral("/Sounds/");

    struct Case {
        const char *file;
        QString expected;
    };
    const Case before[] = {{"Bah.wav", builtIn + "Bah.wav"}, {"Bee.wav", builtIn + "Bee.wav"}};
    for (const Case &c : before) {
        player.playEntry(Int16(entryPlaying(QString::fromLatin1(c.file))));
        QCOMPARE(doubles.sound->played.last(), c.expected);
    }
    player.setVoiceFolder(folder);
    const Case inVoice[] = {
        {"Bah.wav", folder + "/Bah.wav"}, // the voice's own
        {"Beh.wav", builtIn + "Beh.wav"}, // not recorded: built-in
        {"Bee.wav", builtIn + "Bee.wav"}, // damaged: built-in
        {"voo.wav", folder + "/Voo.wav"}, // the chart's "Sounds\voo.wav"
    };
    for (const Case &c : inVoice) {
        player.playEntry(Int16(entryPlaying(QString::fromLatin1(c.file))));
        QCOMPARE(doubles.sound->played.last(), c.expected);
    }
    // The silent syllables stay silent.
    player.playEntry(92);
    QCOMPARE(doubles.sound->played.last(), QString());
    // Letter names too, and the feedback sounds are not part of a voice.
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Aleph.wav"), recording(), &reason));
    fillLetters(game.tables);
    player.playEntry(0);
    QCOMPARE(doubles.sound->played.last(), folder + QStringLiteral("/Aleph.wav"));
    player.playEntry(1);
    QCOMPARE(doubles.sound->played.last(), builtIn + QStringLiteral("bet.wav"));
    write(folder + QStringLiteral("/Buzzer.wav"), recording());
    player.playFile(doubles.platform().programFolder() + QStringLiteral("\\Sounds\\Buzzer.wav"));
    QCOMPARE(doubles.sound->played.last(), builtIn + QStringLiteral("Buzzer.wav"));
    // Back to the built-in voice.
    player.setVoiceFolder(QString());
    player.playEntry(0);
    QCOMPARE(doubles.sound->played.last(), builtIn + QStringLiteral("Aleph.wav"));
}

void TestVoices::aChangedClipIsLookedUpAnew()
{
    PlayerOverDoubles game;
    TestPlatform &doubles = game.doubles;
    SoundPlayer &player = game.player;
    VoiceLibrary &voices = game.voices;
    QString reason;
    const QString folder = game.ourVoice();
    QVERIFY(!folder.isEmpty());
    const QString builtIn = doubles.platform().programFolder() + QStringLiteral("/Sounds/Bah.wav");
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), builtIn);

    // Looked up once: a recording that appears unannounced is not seen...
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), recording(), &reason));
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), builtIn);
    // ...until the studio tells of it; the sound output then lets go of the old file.
    player.clipChanged(QStringLiteral("Bah.wav"));
    QVERIFY(doubles.sound->forgotten.contains(builtIn));
    player.playClip(QStringLiteral("Bah.wav"));
    QCOMPARE(doubles.sound->played.last(), folder + QStringLiteral("/Bah.wav"));
    // A take saved over it: the output lets go of its copy of the voice's file.
    doubles.sound->forgotten.clear();
    QVERIFY(voices.saveClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), recording(-30), &reason));
    player.clipChanged(QStringLiteral("Bah.wav"));
    QVERIFY(doubles.sound->forgotten.contains(folder + QStringLiteral("/Bah.wav")));
    // Taken away: the built-in clip again.
    QVERIFY(voices.removeClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), &reason));
    player.clipChanged(QStringLiteral("Bah.wav"));
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), builtIn);
}

// Two recordings of one clip whose names differ only in case (a voice copied from a
// computer that tells them apart): the game plays the one the studio removes.
void TestVoices::thePlayerAndTheLibraryAgreeOnTwoCases()
{
    PlayerOverDoubles game;
    SoundPlayer &player = game.player;
    VoiceLibrary &voices = game.voices;
    QString reason;
    const QString folder = game.ourVoice();
    QVERIFY(!folder.isEmpty());
    write(folder + QStringLiteral("/bah.wav"), recording());
    write(folder + QStringLiteral("/BAH.wav"), recording(-30));
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), folder + QStringLiteral("/BAH.wav"));
    QVERIFY(voices.removeClip(QStringLiteral("Ours"), QStringLiteral("Bah.wav"), &reason));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/BAH.wav")));
    player.clipChanged(QStringLiteral("Bah.wav"));
    QCOMPARE(player.clipPath(QStringLiteral("Bah.wav")), folder + QStringLiteral("/bah.wav"));
}

LUMAREK_TEST_MAIN(TestVoices)
#include "tst_voices.moc"
