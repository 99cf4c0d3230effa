// SPDX-License-Identifier: GPL-2.0-or-later
// The keys with the Hebrew keyboard layout active (setxkbmap il), pressed on the X server by
// the key's place, as a child presses them: the key A answers A, Alt+P plays, and every
// mnemonic and the voice studio's single keys work as with an English layout.
#include "BoxAnswerer.h"
#include "ScreenFixture.h"
#include "TestMain.h"
#include "X11Desktop.h"

#include "app/GameApp.h"
#include "quiz/QuestionBuilder.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/AnswerLabel.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <array>
#include <optional>

namespace {
// The X key codes of a US keyboard's keys, which the Hebrew layout types as Hebrew.
constexpr int KeyA = 38, KeyL = 46, KeyM = 58, KeyP = 33, KeyR = 27, KeyS = 39, KeyV = 55;
// The keys a, b, c and d.
constexpr std::array<int, 4> AnswerKeys{38, 56, 54, 40};

bool layout(const QString &name)
{
    return QProcess::execute(QStringLiteral("setxkbmap"), {name}) == 0;
}

// Presses the key at this place, with Alt when asked.
bool press(int keyCode, bool alt = false)
{
    const QString key = QString::number(keyCode);
    return X11Desktop::xdotool({QStringLiteral("key"), alt ? QStringLiteral("alt+") + key : key});
}
} // namespace

class TestKeyboardLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void aHebrewLayoutTypesHebrew();
    void theMenuAndAGameForOne();
    void aTeamGame();
    void theVoiceStudio();

private:
    MenuWindow *menu();
    std::optional<RealMachine> m_machine;
    std::optional<GameApp> m_app;
};

void TestKeyboardLayouts::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_machine.emplace();
    m_app.emplace(m_machine->platform);
    QVERIFY(layout(QStringLiteral("il")));
}

void TestKeyboardLayouts::cleanupTestCase()
{
    layout(QStringLiteral("us"));
    m_app.reset();
    m_machine.reset();
}

MenuWindow *TestKeyboardLayouts::menu()
{
    MenuWindow *menu = m_app->showMenu();
    menu->activateWindow();
    return QTest::qWaitForWindowActive(menu) ? menu : nullptr;
}

// The test means something only if the layout really types Hebrew at A's place.
void TestKeyboardLayouts::aHebrewLayoutTypesHebrew()
{
    QLineEdit field;
    field.show();
    field.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&field));
    QVERIFY(press(KeyA));
    QTRY_COMPARE(field.text(), QStringLiteral("\u05e9"));
}

void TestKeyboardLayouts::theMenuAndAGameForOne()
{
    BoxAnswerer boxes; // Ok to "Incorrect Answer", Yes to leaving the game
    MenuWindow *window = menu();
    QVERIFY(window);
    // Alt+S and Alt+L choose the kind of game; Alt+P plays.
    QVERIFY(press(KeyS, true));
    QTRY_VERIFY(child<QRadioButton>(window, "optSounds")->isChecked());
    QVERIFY(press(KeyL, true));
    QTRY_VERIFY(child<QRadioButton>(window, "optLetters")->isChecked());
    QVERIFY(press(KeyP, true));
    QTRY_VERIFY(m_app->singlePlayer());
    SinglePlayerScreen *game = m_app->singlePlayer();
    QVERIFY(QTest::qWaitForWindowActive(game));
    // The key at the right answer's place (a, b, c or d) answers it.
    QCOMPARE(int(game->game().rightCount()) + int(game->game().wrongCount()), 0);
    QVERIFY(press(AnswerKeys.at(std::size_t(rightSlot(game->question().questionEntry)))));
    QTRY_COMPARE(int(game->game().rightCount()), 1);
    QCOMPARE(int(game->game().wrongCount()), 0);
    // Alt+M leaves for the menu.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(game->isActiveWindow());
    QVERIFY(press(KeyM, true));
    QTRY_VERIFY(!m_app->singlePlayer());
}

void TestKeyboardLayouts::aTeamGame()
{
    BoxAnswerer boxes;
    MenuWindow *window = menu();
    QVERIFY(window);
    QVERIFY(X11Desktop::xdotool({QStringLiteral("key"), QStringLiteral("alt+2")})); // digits are digits in Hebrew too
    QTRY_VERIFY(child<QRadioButton>(window, "optMultiPlayers")->isChecked());
    QVERIFY(press(KeyP, true));
    QTRY_VERIFY(m_app->teamScreen());
    TeamScreen *game = m_app->teamScreen();
    QVERIFY(QTest::qWaitForWindowActive(game));
    // The key at the right answer's place scores a point.
    QVERIFY(press(AnswerKeys.at(std::size_t(rightSlot(game->question().questionEntry)))));
    QTRY_VERIFY(int(game->game().score(BlueTeam)) + int(game->game().score(RedTeam)) > 0);
    QTest::qWait(500); // any box about the next turn comes and is answered
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(game->isActiveWindow());
    QVERIFY(press(KeyM, true));
    QTRY_VERIFY2(!m_app->teamScreen(), qPrintable(boxes.titles.join(QStringLiteral(", "))));
    child<QRadioButton>(window, "optSinglePlayer")->setChecked(true);
}

void TestKeyboardLayouts::theVoiceStudio()
{
    MenuWindow *window = menu();
    QVERIFY(window);
    // Alt+V, from the menu bar.
    QVERIFY(press(KeyV, true));
    QTRY_VERIFY(m_app->voiceStudio());
    VoiceStudioWindow *studio = m_app->voiceStudio();
    QVERIFY(QTest::qWaitForWindowActive(studio));
    // R on the list of clips: the built-in voice cannot be recorded over, and says so.
    QTRY_VERIFY(qobject_cast<QTableWidget *>(QApplication::focusWidget()));
    QVERIFY(press(KeyR));
    QTRY_VERIFY(textOf(studio, "lblStatus").startsWith(QStringLiteral("The built-in voice cannot be recorded over")));
    // Alt+A goes to the name field ("N&ame"), where the keys type Hebrew, R included.
    QVERIFY(press(KeyA, true));
    auto *name = child<QLineEdit>(studio, "txtVoiceName");
    QTRY_COMPARE(QApplication::focusWidget(), name);
    name->clear();
    QVERIFY(press(KeyR));
    QVERIFY(press(KeyA));
    QTRY_COMPARE(name->text(), QStringLiteral("\u05e8\u05e9"));
    studio->close();
    QTRY_VERIFY(!m_app->voiceStudio());
}

LUMAREK_TEST_MAIN(TestKeyboardLayouts)
#include "tst_keyboard_layouts.moc"
