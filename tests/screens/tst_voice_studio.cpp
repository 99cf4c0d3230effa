// SPDX-License-Identifier: GPL-2.0-or-later
// The voice studio on the offscreen platform, with a microphone that hears what the test
// gives it: recording a voice with the keys alone, the recording stopping by itself, and
// the errors a person can act on (no microphone, a silent take, a folder that cannot be
// written), with voices made, renamed, deleted and chosen.
#include "PermissionsApply.h"
#include "ScreenFixture.h"
#include "Signals.h"
#include "TestMain.h"

#include "content/QuizTables.h"
#include "content/SpokenClips.h"
#include "screens/MenuWindow.h"
#include "screens/VoiceStudioWindow.h"
#include "sound/Takes.h"
#include "sound/VoiceLibrary.h"
#include "sound/WavFile.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <sys/stat.h>

namespace {
// A word as the microphone hears it: a moment of the room, the word, then the room again.
std::vector<std::int16_t> spokenWord(double levelDb = -24)
{
    // Two seconds of quiet at -65 with a 0.4 s vowel mixed in at levelDb.
    // aFolderThatCannotBeWritten passes -40 to get a quieter take.
    std::vector<double> sound = Signals::quiet(2.0, -65);
    Signals::add(sound, Signals::vowel(0.4, levelDb), 0.3);
    // Converted to the 16-bit samples the microphone double plays.
    return Signals::pcm(sound);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened. Callers check that the first read is
    // not empty before comparing later reads with it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test builds its own TestGame and opens the studio from it. window is declared after game,
// and the destructor deletes the window before the game's members are destroyed.
struct Studio {
    Studio()
    {
        window = game.app.showVoiceStudio();
        // Waits until the window is active, so key clicks reach it.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }
    // window is a QPointer. Once the studio has deleted itself, as after Escape in
    // closingWithATakeWaiting, data() is null and the delete does nothing.
    ~Studio() { delete window.data(); }

    QString voiceFolder(const QString &voice) const { return game.doubles.voicesFolder() + QLatin1Char('/') + voice; }
    QString status() const { return textOf(window, "lblStatus"); }
    QString count() const { return textOf(window, "lblCount"); }
    QTableWidget *clips() const { return child<QTableWidget>(window, "lstClips"); }
    // Column 2 of the clip table holds each clip's mark, such as "built-in" or "✔ recorded".
    QString mark(int row) const { return clips()->item(row, 2)->text(); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the focused widget, as a person's would, or to the window when nothing has
        // focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window.data(), Qt::Key(key),
                        modifiers);
    }
    // Makes a voice with the keys alone: its name in the name field, then Alt+N.
    void makeVoice(const QString &name)
    {
        // Alt+A moves focus to the name field, which is checked next.
        key(Qt::Key_A, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(window, "txtVoiceName"));
        // Selecting everything lets the typed name replace whatever the field held.
        child<QLineEdit>(window, "txtVoiceName")->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), name);
        press(Qt::Key_N, "cmdNewVoice");
    }
    // Alt and a button's underlined letter: the button shows itself pressed, then acts.
    void press(int letter, const char *button)
    {
        // The click arrives only after events are processed, so QTRY_COMPARE waits for exactly
        // one.
        QSignalSpy clicked(child<QPushButton>(window, button), &QPushButton::clicked);
        key(letter, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }
    // R, then waits until the recording has stopped by itself.
    void record()
    {
        key(Qt::Key_R);
        // Allows 5 s, which is more than the 4 s after which theSameKeyStopsTheRecording shows a
        // recording stops by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isRecording(), 5000);
    }

    TestGame game;
    QPointer<VoiceStudioWindow> window;
};
} // namespace

class TestVoiceStudio : public QObject {
    Q_OBJECT
private slots:
    void theMenuOpensOneStudio();
    void everyClipInOrder();
    void aWholeVoiceWithTheKeysAlone();
    void enterKeepsTheTakeWhateverHasTheFocus_data();
    void enterKeepsTheTakeWhateverHasTheFocus();
    void statusLinesSpeakOfWhatIsShown();
    void backToRecordingAfterARenameOrAReopening();
    void theSameKeyStopsTheRecording();
    void aSilentTakeIsNotKept();
    void noMicrophone();
    void aFolderThatCannotBeWritten();
    void theBuiltInVoiceIsNotRecordedOver();
    void choosingRenamingAndDeletingVoices();
    void goingBackToTheBuiltInClip();
    void closingWithATakeWaiting();
};

void TestVoiceStudio::theMenuOpensOneStudio()
{
    TestGame game;
    MenuWindow *menu = game.app.showMenu();
    auto *bar = child<QMenuBar>(menu, "menuBar");
    QStringList commands;
    for (QAction *action : bar->actions())
        commands.append(action->text());
    // Menu texts are compared with their & markers, so the access keys are checked too.
    QCOMPARE(commands, (QStringList{"About...", "&Voices...", "&Children...", "P&rogress...", "&Display"}));
    auto *voices = child<QAction>(menu, "mnuVoices");
    voices->trigger();
    VoiceStudioWindow *studio = game.app.voiceStudio();
    QVERIFY(studio);
    QVERIFY(studio->isVisible());
    QCOMPARE(studio->windowTitle(), QStringLiteral("Voices"));
    voices->trigger();
    // A second trigger returns the same studio instead of opening another.
    QCOMPARE(game.app.voiceStudio(), studio);
    // The studio is not a child of the menu, so closing the menu leaves it open.
    QCOMPARE(menu->findChildren<VoiceStudioWindow *>().size(), 0); // a window of its own
    // The rest of the menu is as it was, and the studio lives on after it.
    QCOMPARE(child<QPushButton>(menu, "cmdPlay")->text(), QStringLiteral("&Play"));
    // Yes is queued for any question that closing the menu asks.
    game.doubles.msg->answer(MsgResult::Yes);
    menu->close();
    QVERIFY(game.app.voiceStudio());
    QSignalSpy ended(&game.app, &GameApp::allWindowsClosed);
    studio->close();
    QTRY_VERIFY(!game.app.voiceStudio());
}

void TestVoiceStudio::everyClipInOrder()
{
    Studio s;
    QTableWidget *clips = s.clips();
    // 170 clips, checked at the first row, row 31 and the last row, so any change to their order
    // shows up.
    QCOMPARE(clips->rowCount(), 170);
    QCOMPARE(clips->item(0, 1)->text(), QStringLiteral("aleph"));
    QCOMPARE(clips->item(31, 1)->text(), QStringLiteral("ah"));
    QCOMPARE(clips->item(169, 1)->text(), QStringLiteral("zuh"));
    QCOMPARE(s.count(), QStringLiteral("0 of 170 recorded"));
    QCOMPARE(s.mark(0), QStringLiteral("built-in"));
    // Looking writes nothing: no voices folder, no settings.
    QVERIFY(!QFileInfo::exists(s.game.doubles.voicesFolder()));
    QVERIFY(!QFileInfo::exists(s.game.doubles.settingsFile()));
    QCOMPARE(clips->currentRow(), 0);
    QCOMPARE(textOf(s.window, "lblClipName"), QStringLiteral("aleph"));
    // Moving down the list shows the clip and its spellings; P plays what the game plays.
    clips->setFocus();
    // Ctrl+End goes to the last row, zuh.
    s.key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(textOf(s.window, "lblClipName"), QStringLiteral("zuh"));
    s.key(Qt::Key_P);
    // P plays the same path the game's sound resolves for Zuh.wav. With no voice chosen, that is
    // the built-in file.
    QCOMPARE(s.game.doubles.sound->played.last(), s.game.app.sound().clipPath(QStringLiteral("Zuh.wav")));
    QVERIFY(s.game.doubles.sound->played.last().endsWith(QStringLiteral("/Sounds/Zuh.wav")));
}

void TestVoiceStudio::aWholeVoiceWithTheKeysAlone()
{
    Studio s;
    // The microphone double plays back whatever samples are put in sound.
    ScriptedMicrophone &mic = *s.game.doubles.microphone;
    mic.sound = spokenWord();
    s.makeVoice(QStringLiteral("Our class"));
    QCOMPARE(child<QComboBox>(s.window, "cboVoice")->currentText(), QStringLiteral("Our class"));
    QCOMPARE(s.game.app.voices().chosen(), QStringLiteral("Our class"));
    // After a voice is made it is chosen, and focus goes to the clip list, so R records at once.
    QCOMPARE(QApplication::focusWidget(), s.clips());

    // Every value the level meter takes is recorded while the word is heard.
    QSignalSpy level(child<QProgressBar>(s.window, "barLevel"), &QProgressBar::valueChanged);
    s.key(Qt::Key_R);
    QVERIFY(s.window->isRecording());
    QCOMPARE(child<QPushButton>(s.window, "cmdRecord")->text(), QStringLiteral("&Stop"));
    QTRY_VERIFY_WITH_TIMEOUT(!s.window->isRecording(), 5000);
    // The meter moved with the word.
    int loudest = 0;
    // The loudest meter value over all changes must pass 50. QVERIFY2 prints it on failure.
    for (const QList<QVariant> &change : level)
        loudest = std::max(loudest, change.first().toInt());
    QVERIFY2(loudest > 50, qPrintable(QString::number(loudest)));
    // The take is heard at once, and waits.
    QVERIFY(s.window->hasTake());
    QCOMPARE(s.game.doubles.sound->played.last(), s.window->takeFile());
    QVERIFY(!QFile::exists(s.voiceFolder("Our class") + QStringLiteral("/Aleph.wav")));
    // H plays the waiting take again.
    s.key(Qt::Key_H);
    QCOMPARE(s.game.doubles.sound->played.last(), s.window->takeFile());

    // Enter keeps it and moves on.
    s.key(Qt::Key_Return);
    const QString aleph = s.voiceFolder("Our class") + QStringLiteral("/Aleph.wav");
    Wav::Sound saved;
    QVERIFY(Wav::readFile(aleph, &saved));
    QCOMPARE(saved.sampleRate, 22050);
    QCOMPARE(saved.channels, 1);
    // The word and its margins.
    QVERIFY2(std::abs(double(saved.samples.size()) / 22050 - 0.42) < 0.05,
             qPrintable(QString::number(double(saved.samples.size()) / 22050)));
    // The kept recording is brought to within 0.5 dB of Takes::TargetRmsDb at its loudest RMS.
    QVERIFY(std::abs(Takes::toDb(Takes::measure(saved.samples).loudestRms) - Takes::TargetRmsDb) < 0.5);
    QCOMPARE(s.mark(0), QStringLiteral("\u2714 recorded"));
    QCOMPARE(s.count(), QStringLiteral("1 of 170 recorded"));
    // Keeping a take moves the selection on to row 1.
    QCOMPARE(s.clips()->currentRow(), 1);
    QVERIFY(!s.window->hasTake());

    // The next ones, in a row: R, Enter.
    for (int n = 2; n <= 4; ++n) {
        s.record();
        s.key(Qt::Key_Return);
        QCOMPARE(s.count(), QStringLiteral("%1 of 170 recorded").arg(n));
    }
    QCOMPARE(s.clips()->currentRow(), 4);
    // The microphone started four times, once for each take.
    QCOMPARE(mic.starts, 4);
    QVERIFY(QFile::exists(s.voiceFolder("Our class") + QStringLiteral("/gimel.wav")));

    // The game speaks with it: the letters recorded, the built-in ones for the rest.
    fillLetters(s.game.app.tables());
    // Entry 3 plays the recorded gimel from the voice. Entry 4 has no recording, so it falls back
    // to the built-in dalet.
    s.game.app.sound().playEntry(3);
    QCOMPARE(s.game.doubles.sound->played.last(), s.voiceFolder("Our class") + QStringLiteral("/gimel.wav"));
    s.game.app.sound().playEntry(4);
    QVERIFY(s.game.doubles.sound->played.last().endsWith(QStringLiteral("/Sounds/dalet.wav")));
}

void TestVoiceStudio::enterKeepsTheTakeWhateverHasTheFocus_data()
{
    // Each row names the widget that holds focus when Enter is pressed.
    QTest::addColumn<QString>("focus");
    QTest::newRow("Record, clicked") << "cmdRecord";
    QTest::newRow("Close, the others disabled") << "cmdClose";
    QTest::newRow("the name field") << "txtVoiceName";
    QTest::newRow("Keep, clicked for the take before") << "cmdKeepTake";
}

void TestVoiceStudio::enterKeepsTheTakeWhateverHasTheFocus()
{
    QFETCH(QString, focus);
    Studio s;
    s.game.doubles.microphone->sound = spokenWord();
    s.makeVoice(QStringLiteral("Ours"));
    if (focus == QLatin1String("cmdKeepTake")) {
        s.record();
        // Clicking Keep saves the first take and leaves focus on the Keep button for the second
        // take.
        QTest::mouseClick(child<QPushButton>(s.window, "cmdKeepTake"), Qt::LeftButton);
        QCOMPARE(s.count(), QStringLiteral("1 of 170 recorded"));
        s.record();
    } else if (focus == QLatin1String("cmdRecord")) {
        // Recording with a click leaves focus on the Record button.
        QTest::mouseClick(child<QPushButton>(s.window, "cmdRecord"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!s.window->isRecording(), 5000);
    } else {
        s.record();
        // After a take recorded with R, focus is moved to the named widget.
        child<QWidget>(s.window, qPrintable(focus))->setFocus();
    }
    QVERIFY(s.window->hasTake());
    // Kept so the move to the next row can be checked.
    const int row = s.clips()->currentRow();
    s.key(Qt::Key_Return);
    // Kept, and on to the next clip; no new recording, and the studio stays.
    QVERIFY(!s.window->hasTake());
    QVERIFY(!s.window->isRecording());
    QVERIFY(s.window->isVisible());
    QCOMPARE(s.mark(row), QStringLiteral("\u2714 recorded"));
    QCOMPARE(s.clips()->currentRow(), row + 1);
    QVERIFY(s.game.doubles.msg->shown.isEmpty()); // no "Keep the new take?" on closing
}

void TestVoiceStudio::statusLinesSpeakOfWhatIsShown()
{
    Studio s;
    s.game.doubles.microphone->sound = spokenWord();
    s.makeVoice(QStringLiteral("Sephardi"));
    // Making a voice reports it in the status line.
    QVERIFY(s.status().contains(QStringLiteral("is made")));
    s.record();
    // T throws the take away, and the status then invites recording aleph again.
    s.key(Qt::Key_T);
    QVERIFY(s.status().contains(QStringLiteral("Press R to record \"aleph\" again")));
    // Another clip: nothing said of aleph any more.
    s.clips()->setCurrentCell(1, 0);
    QVERIFY2(!s.status().contains(QStringLiteral("aleph")), qPrintable(s.status()));
    // Another voice: nothing said of Sephardi any more.
    child<QComboBox>(s.window, "cboVoice")->setCurrentIndex(0);
    QVERIFY2(!s.status().contains(QStringLiteral("Sephardi")), qPrintable(s.status()));
}

void TestVoiceStudio::backToRecordingAfterARenameOrAReopening()
{
    Studio s;
    s.game.doubles.microphone->sound = spokenWord();
    s.makeVoice(QStringLiteral("Ours"));
    // Two clips, rows 0 and 1, are recorded and kept.
    for (int n = 0; n < 2; ++n) {
        s.record();
        s.key(Qt::Key_Return);
    }
    // Renamed with the keys: R then records, rather than typing into the name.
    s.key(Qt::Key_A, Qt::AltModifier);
    child<QLineEdit>(s.window, "txtVoiceName")->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Room 4"));
    // Alt+M renames the voice, and focus returns to the clip list.
    s.press(Qt::Key_M, "cmdRenameVoice");
    QCOMPARE(QApplication::focusWidget(), s.clips());
    // R now starts a recording instead of being typed into the name field, which stays "Room 4".
    s.key(Qt::Key_R);
    QVERIFY(s.window->isRecording());
    QCOMPARE(child<QLineEdit>(s.window, "txtVoiceName")->text(), QStringLiteral("Room 4"));
    QTRY_VERIFY_WITH_TIMEOUT(!s.window->isRecording(), 5000);
    // The take is thrown away, so the third clip stays unrecorded.
    s.key(Qt::Key_T);
    // Opened again: at the first clip the voice lacks, the third.
    delete s.window.data();
    s.window = s.game.app.showVoiceStudio();
    QVERIFY(QTest::qWaitForWindowActive(s.window));
    QCOMPARE(s.clips()->currentRow(), 2);
}

void TestVoiceStudio::theSameKeyStopsTheRecording()
{
    Studio s;
    s.makeVoice(QStringLiteral("Ours"));
    // Six seconds of unbroken vowel at -20, longer than the 4 s limit, so only a key press or the
    // limit can stop it.
    s.game.doubles.microphone->sound = Signals::pcm(Signals::vowel(6.0, -20)); // speaking on and on
    s.game.doubles.microphone->intervalMs = 10;
    s.key(Qt::Key_R);
    QVERIFY(s.window->isRecording());
    QTest::qWait(300);
    // Still recording after 300 ms, because the sound has not ended.
    QVERIFY(s.window->isRecording());
    // A second R stops at once, leaves a take waiting and stops the microphone listening.
    s.key(Qt::Key_R);
    QVERIFY(!s.window->isRecording());
    QVERIFY(s.window->hasTake());
    QVERIFY(!s.game.doubles.microphone->listening());
    // The button does the same.
    auto *record = child<QPushButton>(s.window, "cmdRecord");
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(s.window->isRecording());
    QTest::qWait(300);
    QTest::mouseClick(record, Qt::LeftButton);
    QVERIFY(!s.window->isRecording());
    QVERIFY(s.window->hasTake());
    // And at 4 s it stops by itself.
    s.record();
    Wav::Sound take;
    QVERIFY(Wav::readFile(s.window->takeFile(), &take));
    QVERIFY(double(take.samples.size()) / 22050 <= 4.0 + 0.03);
    QVERIFY(double(take.samples.size()) / 22050 > 3.5);
}

void TestVoiceStudio::aSilentTakeIsNotKept()
{
    Studio s;
    s.makeVoice(QStringLiteral("Ours"));
    // Five seconds of quiet at -60, with no word in it.
    s.game.doubles.microphone->sound = Signals::pcm(Signals::quiet(5.0, -60));
    // Everything played from here on is looked at alone.
    const int played = int(s.game.doubles.sound->played.size());
    s.record();
    // A silent take is refused: no take waits and Keep is disabled.
    QCOMPARE(s.status(), QStringLiteral("Nothing was heard. Try again closer to the microphone."));
    QVERIFY(!s.window->hasTake());
    QVERIFY(!child<QPushButton>(s.window, "cmdKeepTake")->isEnabled());
    // Enter then saves nothing. The voice folder stays empty, hidden files included, and the count
    // stays 0.
    s.key(Qt::Key_Return);
    QCOMPARE(QDir(s.voiceFolder("Ours")).entryList(QDir::Files | QDir::Hidden), QStringList{});
    QCOMPARE(s.count(), QStringLiteral("0 of 170 recorded"));
    // Only the silence that starts a recording was played.
    QCOMPARE(s.game.doubles.sound->played.mid(played), QStringList{QString()});
}

void TestVoiceStudio::noMicrophone()
{
    TestGame game;
    // With no microphone, the voice and a clip are made straight through the voice library, at
    // 22050 Hz mono.
    game.doubles.microphone->present = false;
    QString reason;
    QVERIFY(game.app.voices().create(QStringLiteral("Ours"), &reason));
    game.app.voices().choose(QStringLiteral("Ours"));
    const QByteArray recording = Wav::encodeMono16(spokenWord(), 22050);
    QVERIFY(game.app.voices().saveClip(QStringLiteral("Ours"), QStringLiteral("bet.wav"), recording, &reason));
    VoiceStudioWindow *studio = game.app.showVoiceStudio();
    QVERIFY(QTest::qWaitForWindowActive(studio));
    // The status explains that there is no microphone, and R neither records nor starts the
    // microphone.
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::NoMicrophone);
    QTest::keyClick(studio->focusWidget(), Qt::Key_R);
    QVERIFY(!studio->isRecording());
    QCOMPARE(game.doubles.microphone->starts, 0);
    QCOMPARE(textOf(studio, "lblStatus"), VoiceStudioWindow::NoMicrophone);
    // Still plays, goes back to the built-in clip, and manages voices.
    auto *clips = child<QTableWidget>(studio, "lstClips");
    // Row 1 is bet, whose recording was saved above.
    clips->setCurrentCell(1, 1);
    QTest::keyClick(clips, Qt::Key_P);
    QCOMPARE(game.doubles.sound->played.last(), game.doubles.voicesFolder() + QStringLiteral("/Ours/bet.wav"));
    // B asks first. Yes removes the voice's bet.wav, and P then plays the built-in one.
    game.doubles.msg->answer(MsgResult::Yes);
    QTest::keyClick(clips, Qt::Key_B);
    QVERIFY(!QFile::exists(game.doubles.voicesFolder() + QStringLiteral("/Ours/bet.wav")));
    QTest::keyClick(clips, Qt::Key_P);
    QVERIFY(game.doubles.sound->played.last().endsWith(QStringLiteral("/Sounds/bet.wav")));
    auto *name = child<QLineEdit>(studio, "txtVoiceName");
    name->setText(QStringLiteral("Theirs"));
    // Renaming still works without a microphone.
    QTest::mouseClick(child<QPushButton>(studio, "cmdRenameVoice"), Qt::LeftButton);
    QCOMPARE(game.app.voices().voices(), QStringList{"Theirs"});
    // The studio here is not held by a Studio, so it is deleted directly.
    delete studio;
}

void TestVoiceStudio::aFolderThatCannotBeWritten()
{
    Studio s;
    s.makeVoice(QStringLiteral("Ours"));
    s.game.doubles.microphone->sound = spokenWord();
    s.record();
    s.key(Qt::Key_Return);
    const QString aleph = s.voiceFolder("Ours") + QStringLiteral("/Aleph.wav");
    // The first take of aleph is kept, and its bytes are saved for comparison.
    const QByteArray earlier = contents(aleph);
    QVERIFY(!earlier.isEmpty());
    // Back to row 0, since keeping the take moved the selection on to row 1.
    s.clips()->setCurrentCell(0, 1);
    s.game.doubles.microphone->sound = spokenWord(-40);
    s.record();
    QVERIFY(s.window->hasTake());
    const QByteArray folder = QFile::encodeName(s.voiceFolder("Ours"));
    // 0555 removes write permission on the voice folder.
    QVERIFY(::chmod(folder.constData(), 0555) == 0);
    {
        PermissionsApply rights;
        if (!rights.applies()) {
            ::chmod(folder.constData(), 0755);
            QSKIP("access rights cannot be made to apply here");
        }
        // Enter is pressed while the folder is read-only and PermissionsApply is in scope.
        s.key(Qt::Key_Return);
    }
    // Write permission is restored before any check, so a failing check below cannot leave the
    // folder read-only.
    QVERIFY(::chmod(folder.constData(), 0755) == 0);
    QVERIFY2(s.status().contains(QStringLiteral("cannot be written")), qPrintable(s.status()));
    QVERIFY(s.status().contains(QStringLiteral("The earlier recording is kept.")));
    // The earlier file is byte-for-byte unchanged.
    QCOMPARE(contents(aleph), earlier);
    // The take still waits, and is kept once the folder can be written again.
    QVERIFY(s.window->hasTake());
    // The take still waits and the selection stays on aleph. Once the folder is writable, Enter
    // replaces the file and moves on.
    QCOMPARE(s.clips()->currentRow(), 0);
    s.key(Qt::Key_Return);
    QVERIFY(!s.window->hasTake());
    QVERIFY(contents(aleph) != earlier);
    QCOMPARE(s.clips()->currentRow(), 1);
}

void TestVoiceStudio::theBuiltInVoiceIsNotRecordedOver()
{
    Studio s;
    QCOMPARE(child<QComboBox>(s.window, "cboVoice")->currentText(), QStringLiteral("Built-in voice"));
    s.key(Qt::Key_R);
    // With the built-in voice chosen, R does not record. The status points to making a new voice,
    // Delete is disabled and no folder is made.
    QVERIFY(!s.window->isRecording());
    QCOMPARE(s.game.doubles.microphone->starts, 0);
    QVERIFY(s.status().contains(QStringLiteral("New voice")));
    QVERIFY(!child<QPushButton>(s.window, "cmdDeleteVoice")->isEnabled());
    QVERIFY(!QDir(s.game.doubles.voicesFolder()).exists());
}

void TestVoiceStudio::choosingRenamingAndDeletingVoices()
{
    Studio s;
    auto *voices = child<QComboBox>(s.window, "cboVoice");
    s.makeVoice(QStringLiteral("Sephardi"));
    s.makeVoice(QStringLiteral("Our class"));
    // Three entries: the built-in voice and the two made here.
    QCOMPARE(voices->count(), 3);
    QCOMPARE(voices->itemText(0), QStringLiteral("Built-in voice"));
    // A name that would leave the voices folder is refused, with the rules.
    s.makeVoice(QStringLiteral("../Elsewhere"));
    QCOMPARE(s.status(), VoiceLibrary::nameRules());
    QCOMPARE(voices->count(), 3);
    QVERIFY(!QFileInfo::exists(s.game.doubles.voicesFolder() + QStringLiteral("/../Elsewhere")));

    // Choosing is remembered, and the game speaks with the voice chosen.
    voices->setFocus();
    voices->setCurrentIndex(voices->findText(QStringLiteral("Sephardi")));
    // A fresh VoiceLibrary on the same folder and settings file reads back Sephardi, showing the
    // choice was stored.
    QCOMPARE(VoiceLibrary(s.game.doubles.voicesFolder(), s.game.doubles.settingsFile()).chosen(),
             QStringLiteral("Sephardi"));
    QCOMPARE(s.game.app.sound().voiceFolder(), s.voiceFolder("Sephardi"));
    QCOMPARE(child<QLineEdit>(s.window, "txtVoiceName")->text(), QStringLiteral("Sephardi"));

    child<QLineEdit>(s.window, "txtVoiceName")->setText(QStringLiteral("Sephardi (Mrs. Levi)"));
    // Renaming keeps the voice chosen, and the game's voice folder follows the new name.
    s.press(Qt::Key_M, "cmdRenameVoice");
    QCOMPARE(voices->currentText(), QStringLiteral("Sephardi (Mrs. Levi)"));
    QCOMPARE(s.game.app.sound().voiceFolder(), s.voiceFolder("Sephardi (Mrs. Levi)"));
    QCOMPARE(s.game.app.voices().chosen(), QStringLiteral("Sephardi (Mrs. Levi)"));

    // Deleting asks first; No keeps the voice.
    s.game.doubles.msg->answer(MsgResult::No);
    s.press(Qt::Key_D, "cmdDeleteVoice");
    QCOMPARE(s.game.doubles.msg->shown.last().text,
             QStringLiteral("Delete the voice \"Sephardi (Mrs. Levi)\" and its 0 recordings? This cannot be undone."));
    QCOMPARE(s.game.doubles.msg->shown.last().defaultButton, MsgResult::No);
    QCOMPARE(voices->count(), 3);
    s.game.doubles.msg->answer(MsgResult::Yes);
    s.press(Qt::Key_D, "cmdDeleteVoice");
    // Once the voice is deleted, the built-in voice is chosen and the game's voice folder becomes
    // empty, while "Our class" remains.
    QCOMPARE(voices->count(), 2);
    QCOMPARE(voices->currentText(), QStringLiteral("Built-in voice"));
    QCOMPARE(s.game.app.sound().voiceFolder(), QString());
    QCOMPARE(s.game.app.voices().voices(), QStringList{"Our class"});
}

void TestVoiceStudio::goingBackToTheBuiltInClip()
{
    Studio s;
    s.makeVoice(QStringLiteral("Ours"));
    s.game.doubles.microphone->sound = spokenWord();
    s.record();
    s.key(Qt::Key_Return);
    // Up returns to row 0 after keeping the take moved the selection on.
    s.key(Qt::Key_Up);
    QCOMPARE(s.mark(0), QStringLiteral("\u2714 recorded"));
    // The game's path for Aleph.wav now points into the voice.
    QCOMPARE(s.game.app.sound().clipPath(QStringLiteral("Aleph.wav")), s.voiceFolder("Ours") + "/Aleph.wav");
    s.game.doubles.msg->answer(MsgResult::No);
    // B with No leaves the recording in place.
    s.key(Qt::Key_B);
    QCOMPARE(s.mark(0), QStringLiteral("\u2714 recorded"));
    s.game.doubles.msg->answer(MsgResult::Yes);
    // The Built-in button with Yes removes the recording, the game goes back to the built-in file,
    // and the button is disabled.
    QTest::mouseClick(child<QPushButton>(s.window, "cmdBuiltIn"), Qt::LeftButton);
    QCOMPARE(s.mark(0), QStringLiteral("built-in"));
    QCOMPARE(s.count(), QStringLiteral("0 of 170 recorded"));
    QVERIFY(s.game.app.sound().clipPath(QStringLiteral("Aleph.wav")).endsWith(QStringLiteral("/Sounds/Aleph.wav")));
    QVERIFY(!child<QPushButton>(s.window, "cmdBuiltIn")->isEnabled());
}

void TestVoiceStudio::closingWithATakeWaiting()
{
    Studio s;
    s.makeVoice(QStringLiteral("Ours"));
    s.game.doubles.microphone->sound = spokenWord();
    s.record();
    // Throwing away asks nothing and keeps nothing.
    s.key(Qt::Key_T);
    QVERIFY(!s.window->hasTake());
    s.record();
    s.game.doubles.msg->answer(MsgResult::Yes);
    // Escape with a take waiting asks whether to keep it. Yes saves Aleph.wav, and the window
    // deletes itself, so the QPointer becomes null.
    s.key(Qt::Key_Escape);
    QCOMPARE(s.game.doubles.msg->shown.last().text, QStringLiteral("Keep the new take of \"aleph\"?"));
    QTRY_VERIFY(!s.window);
    QVERIFY(QFile::exists(s.voiceFolder("Ours") + QStringLiteral("/Aleph.wav")));
}

LUMAREK_TEST_MAIN(TestVoiceStudio)
#include "tst_voice_studio.moc"
