// SPDX-License-Identifier: GPL-2.0-or-later
#include "ScreenFixture.h"

#include "content/QuizTables.h"
#include "platform/FontInstaller.h"
#include "screens/AboutBox.h"
#include "screens/BackdropWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/TeamScreen.h"
#include "widgets/FacePicture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
// Clicks an option button on its round indicator, where a child would click.
void clickOption(QRadioButton *option)
{
    // A failing QVERIFY returns only from this helper, but the test is already marked failed.
    QVERIFY(option);
    // The point 8 pixels from the left edge at half height is on the round indicator rather than
    // the text.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

bool checked(const QObject *window, const char *name)
{
    // A missing option counts as unchecked instead of crashing.
    const QRadioButton *option = child<QRadioButton>(window, name);
    return option && option->isChecked();
}
} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    // The fonts are installed once, from the test executable's folder through m_files, and removed
    // in cleanupTestCase().
    void initTestCase() { m_fonts.emplace(QCoreApplication::applicationDirPath(), m_files); }
    void cleanupTestCase() { m_fonts.reset(); }

    void menuOnFirstShowing();
    void menuLayout();
    void playOpensTheChosenScreen_data();
    void playOpensTheChosenScreen();
    void playRefillsTheTablesEachGame();
    void comingBackFromAGameKeepsTheChoices();
    void quitAndCloseBox_data();
    void quitAndCloseBox();
    void escapeDoesNothing();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void aboutIsOneBoxAtATime();

private:
    static MenuWindow *openMenu(GameApp &app);

    // The game's fonts in the program's own font list, as the program has them.
    FileLookup m_files;
    std::optional<ProgramFonts> m_fonts;
};

MenuWindow *TestMenu::openMenu(GameApp &app)
{
    // The backdrop goes up first, then the menu, which is made active so that key clicks reach its
    // default-button and shortcut handling.
    app.showBackdrop();
    MenuWindow *menu = app.showMenu();
    QApplication::setActiveWindow(menu);
    return menu;
}

void TestMenu::menuOnFirstShowing()
{
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    QVERIFY(checked(menu, "optSinglePlayer"));
    QVERIFY(!checked(menu, "optMultiPlayers"));
    QVERIFY(checked(menu, "optLetters"));
    // The quiz mode is already Letters once the menu has loaded, before any click.
    QCOMPARE(game.app.tables().quizMode, std::int16_t(LettersMode));
    QPushButton *play = child<QPushButton>(menu, "cmdPlay");
    QVERIFY(play && play->isDefault());
    QCOMPARE(menu->windowTitle(), QStringLiteral("Lumarek"));
    QVERIFY(menu->windowFlags().testFlag(Qt::Tool)); // kept out of the taskbar
    QVERIFY(game.doubles.msg->shown.isEmpty());      // nothing is reported while the menu loads

    // Enter at once starts a one-player Letters game.
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(game.app.singlePlayer());
    QVERIFY(!menu->isVisible());
    // Enter fills the Letters tables, whose first entry is aleph.
    QCOMPARE(game.app.tables().entryName[0], QStringLiteral("aleph"));
}

void TestMenu::menuLayout()
{
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    QWidget *client = child<QWidget>(menu, "client");
    QPushButton *play = child<QPushButton>(menu, "cmdPlay");
    QVERIFY(client && play);
    // These sizes and positions pin the menu's fixed layout.
    QCOMPARE(client->size(), QSize(402, 412));
    QCOMPARE(play->geometry(), QRect(312, 8, 81, 33));
    QGroupBox *players = child<QGroupBox>(menu, "Frame1");
    QGroupBox *letterOrSound = child<QGroupBox>(menu, "fraLetterOrSound");
    QRadioButton *teams = child<QRadioButton>(menu, "optMultiPlayers");
    QAction *aboutItem = child<QAction>(menu, "AboutApp0");
    FacePicture *face17 = child<FacePicture>(menu, "imgSmile17");
    QVERIFY(players && letterOrSound && teams && aboutItem && face17);
    QCOMPARE(players->title(), QStringLiteral("Number of Players"));
    QCOMPARE(letterOrSound->title(), QStringLiteral("Letters or Sounds"));
    QCOMPARE(teams->text(), QStringLiteral("&2 or Team Players"));
    QCOMPARE(aboutItem->text(), QStringLiteral("About..."));
    // Face 17 starts 8 pixels left of the client area, so it shows only in part.
    QCOMPARE(face17->geometry().topLeft(), QPoint(-8, 344));
    // All 23 faces, imgSmile0 to imgSmile22, must let mouse clicks pass through them to the
    // controls.
    for (int i = 0; i < 23; ++i) {
        const QByteArray name = "imgSmile" + QByteArray::number(i);
        FacePicture *face = child<FacePicture>(menu, name.constData());
        QVERIFY(face);
        QVERIFY(face->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    // Faces lie beneath the frames and buttons.
    const QObjectList kids = client->children();
    // A parent's children are painted in list order, so a face earlier in the list than Play is
    // painted beneath it.
    const qsizetype lastFace = kids.indexOf(child<FacePicture>(menu, "imgSmile22"));
    QVERIFY(lastFace >= 0);
    QVERIFY(lastFace < kids.indexOf(play));
    // Each frame is a group of its own.
    clickOption(child<QRadioButton>(menu, "optSounds"));
    QVERIFY(checked(menu, "optSounds"));
    QVERIFY(checked(menu, "optSinglePlayer"));
    QCOMPARE(game.app.tables().quizMode, std::int16_t(SoundsMode));
}

void TestMenu::playOpensTheChosenScreen_data()
{
    QTest::addColumn<bool>("team");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("mode");
    // mode is the expected quizMode; the rows with no clicks expect 1, the mode the menu starts
    // in, Letters.
    QTest::newRow("one player, letters") << false << QStringList{} << 1;
    QTest::newRow("teams, letters") << true << QStringList{} << 1;
    QTest::newRow("sounds then letters: the last click decides")
        << false << QStringList{"optSounds", "optLetters"} << 1;
    QTest::newRow("teams, sounds") << true << QStringList{"optSounds"} << 2;
}

void TestMenu::playOpensTheChosenScreen()
{
    QFETCH(bool, team);
    QFETCH(QStringList, clicks);
    QFETCH(int, mode);
    TestGame game;
    GameApp &app = game.app;
    MenuWindow *menu = openMenu(app);
    if (team)
        clickOption(child<QRadioButton>(menu, "optMultiPlayers"));
    for (const QString &name : clicks)
        clickOption(child<QRadioButton>(menu, qPrintable(name)));
    // The option click alone changes the quiz mode, before Play is pressed.
    QCOMPARE(app.tables().quizMode, std::int16_t(mode));
    QTest::mouseClick(child<QPushButton>(menu, "cmdPlay"), Qt::LeftButton);
    QCOMPARE(bool(app.teamScreen()), team);
    QCOMPARE(bool(app.singlePlayer()), !team);
    // Sounds fills all the entries; Letters only the first 31 of the fresh tables.
    QCOMPARE(app.tables().quizMode, std::int16_t(mode));
    // Only in Letters mode does the last entry stay empty.
    QCOMPARE(app.tables().entryName[EntryCount - 1].isEmpty(), mode == LettersMode);
    QVERIFY(!menu->isVisible());
    // The static_cast gives both branches of the conditional a common QWidget pointer type.
    QWidget *screen = team ? static_cast<QWidget *>(app.teamScreen()) : app.singlePlayer();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(),
             team ? QStringLiteral("Lumarek - Multi Players") : QStringLiteral("Lumarek - Single Player"));
    QVERIFY(screen->isVisible());
    QCOMPARE(app.tables().entryName[0], mode == SoundsMode ? QStringLiteral("chah") : QStringLiteral("aleph"));
}

void TestMenu::playRefillsTheTablesEachGame()
{
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    // Entry 3 is spoiled by hand, and Play must refill the tables so it reads gimel again.
    game.app.tables().entryName[3] = QStringLiteral("spoiled");
    menu->onPlayClicked();
    QCOMPARE(game.app.tables().entryName[3], QStringLiteral("gimel"));
}

void TestMenu::comingBackFromAGameKeepsTheChoices()
{
    TestGame game;
    GameApp &app = game.app;
    MenuWindow *menu = openMenu(app);
    // The fonts folder has both files after the menu's load; remove one: coming back from
    // a game must not look for the files again.
    const QDir fonts(game.doubles.platform().fontsFolder());
    // The print font file is present after the menu has loaded.
    QVERIFY(fonts.exists(FontFiles::PrintFile));
    QVERIFY(QFile::remove(fonts.filePath(FontFiles::PrintFile)));
    clickOption(child<QRadioButton>(menu, "optMultiPlayers"));
    clickOption(child<QRadioButton>(menu, "optSounds"));
    menu->onPlayClicked();
    QVERIFY(app.teamScreen());
    // Yes answers the team screen's closing question, so it closes and the menu comes back.
    game.doubles.msg->answer(MsgResult::Yes);
    app.teamScreen()->close();
    QTRY_VERIFY(!app.teamScreen());
    QVERIFY(menu->isVisible());
    QCOMPARE(app.menu(), menu);                                  // the same menu, not a new one
    QCOMPARE(app.tables().entryName[0], QStringLiteral("chah")); // the tables outlive the game screen
    QVERIFY(checked(menu, "optMultiPlayers"));
    QVERIFY(checked(menu, "optSounds"));
    QCOMPARE(app.tables().quizMode, std::int16_t(SoundsMode));
    // The file is still missing, so coming back did not look for or install the fonts again.
    QVERIFY(!fonts.exists(FontFiles::PrintFile));
}

void TestMenu::quitAndCloseBox_data()
{
    QTest::addColumn<bool>("viaCloseBox");
    QTest::addColumn<int>("answer");
    QTest::newRow("Quit, No") << false << int(MsgResult::No);
    QTest::newRow("Quit, Yes") << false << int(MsgResult::Yes);
    QTest::newRow("close box, No") << true << int(MsgResult::No);
    QTest::newRow("close box, Yes") << true << int(MsgResult::Yes);
}

void TestMenu::quitAndCloseBox()
{
    QFETCH(bool, viaCloseBox);
    QFETCH(int, answer);
    TestGame game;
    GameApp &app = game.app;
    QSignalSpy ended(&app, &GameApp::allWindowsClosed);
    MenuWindow *menu = openMenu(app);
    clickOption(child<QRadioButton>(menu, "optSounds"));
    // The answer is set before the click because the double answers the question as soon as it is
    // asked.
    game.doubles.msg->answer(static_cast<MsgResult>(answer));
    if (viaCloseBox)
        menu->close();
    else
        QTest::mouseClick(child<QPushButton>(menu, "cmdQuit"), Qt::LeftButton);
    QCOMPARE(game.doubles.msg->shown.size(), 1);
    // The question must match in text, title, Yes/No buttons, no icon and Yes as the default
    // answer.
    const MsgRequest expected{QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Confirm Exit"),
                              MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes};
    QCOMPARE(game.doubles.msg->shown[0], expected);
    if (answer == int(MsgResult::No)) {
        QVERIFY(menu->isVisible() && app.backdrop()->isVisible());
        QVERIFY(checked(menu, "optSounds"));
        // The 50 ms wait gives a deferred end signal time to appear before checking that none did.
        QTest::qWait(50);
        QCOMPARE(ended.size(), 0);
    } else {
        QTRY_VERIFY(!app.menu() && !app.backdrop());
        QTRY_COMPARE(ended.size(), 1);
    }
}

void TestMenu::escapeDoesNothing()
{
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    // Escape neither closes the menu nor asks to quit.
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(menu->isVisible());
    QVERIFY(game.doubles.msg->shown.isEmpty());
}

void TestMenu::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("plays");
    QTest::newRow("Play") << "cmdPlay" << true;
    QTest::newRow("Quit asks to quit") << "cmdQuit" << false;
    // A focused option button does not take Enter, so the default button, Play, does.
    QTest::newRow("an option: the default button, Play") << "optMultiPlayers" << true;
}

void TestMenu::enterPressesTheFocusedButton()
{
    QFETCH(QString, focused);
    QFETCH(bool, plays);
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    QApplication::setActiveWindow(menu);
    QWidget *control = menu->findChild<QWidget *>(focused);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    // No answers the Quit question, so the menu stays open in that row.
    game.doubles.msg->answer(MsgResult::No);
    QTest::keyClick(control, Qt::Key_Return);
    QCOMPARE(game.app.singlePlayer() != nullptr || game.app.teamScreen() != nullptr, plays);
    QCOMPARE(game.doubles.msg->titles(), plays ? QStringList() : QStringList{QStringLiteral("Confirm Exit")});
    QCOMPARE(menu->isVisible(), !plays);
}

void TestMenu::aboutIsOneBoxAtATime()
{
    TestGame game;
    MenuWindow *menu = openMenu(game.app);
    QAction *aboutItem = child<QAction>(menu, "AboutApp0");
    QVERIFY(aboutItem);
    aboutItem->trigger();
    AboutBox *about = game.app.about();
    QVERIFY(about && about->isVisible());
    aboutItem->trigger();
    QCOMPARE(game.app.about(), about);
    // The About box has no parent, so it is not a child of the menu and can outlive it.
    QVERIFY(menu->findChildren<AboutBox *>().isEmpty()); // a window of its own
    QVERIFY(!about->parent());
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
