// SPDX-License-Identifier: GPL-2.0-or-later
// The game in another language, in a real X server with a window manager: every window and
// message box in the language LUMAREK_LANGUAGE names ("en", "he", "ru", or "pseudo": every
// text made 40% longer), with no text cut and every control inside its window; Hebrew read
// right to left, its answers in Hebrew script; the answer keys a to d and the mnemonics
// working with an English keyboard layout. Screenshots go to shots/language-<code>-*.png.
#include "ScreenFixture.h"
#include "TestMain.h"
#include "X11Desktop.h"

#include "app/GameApp.h"
#include "app/GameLanguage.h"
#include "platform/FontInstaller.h"
#include "platform/Language.h"
#include "platform/MsgBox.h"
#include "progress/ProgressStore.h"
#include "screens/AboutBox.h"
#include "screens/ChildrenWindow.h"
#include "screens/MenuWindow.h"
#include "screens/PracticePlanWindow.h"
#include "screens/PracticeScreen.h"
#include "screens/ProgressWindow.h"
#include "screens/SinglePlayerScreen.h"
#include "screens/SplashWindow.h"
#include "screens/TeamScreen.h"
#include "screens/VoiceStudioWindow.h"
#include "widgets/AnswerLabel.h"
#include "widgets/LayoutFreeKeys.h"
#include "widgets/TranslatedDesign.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <cmath>
#include <optional>

using namespace X11Desktop;

namespace {

// Every text 40% longer than the English, made of the text's own letters, its mnemonic
// and placeholders kept: what a language of long words does to the windows.
class LongerTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QString text = QString::fromUtf8(source);
        QString letters = text;
        letters.remove(QLatin1Char('&')).remove(QRegularExpression(QStringLiteral("%\\d")));
        letters = letters.simplified();
        if (letters.isEmpty())
            return QString();
        const int more = int(std::ceil(letters.size() * 0.4));
        QString longer = text;
        while (longer.size() < text.size() + more)
            longer += letters.left(text.size() + more - longer.size());
        return longer;
    }
};

QString language()
{
    return qEnvironmentVariable("LUMAREK_LANGUAGE", QStringLiteral("en"));
}

// The keyboard layout of the language's own script, if it has one.
QString ownLayout()
{
    return language() == QLatin1String("he")   ? QStringLiteral("il")
           : language() == QLatin1String("ru") ? QStringLiteral("ru")
                                               : QString();
}

void shot(QWidget *window, const QString &name)
{
    QTest::qWait(300);
    const QRect frame = frameRect(window);
    QApplication::primaryScreen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(QStringLiteral("shots/language-%1-%2.png").arg(language(), name));
}

QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))).remove(QChar(0x200E)).remove(QChar(0x200F));
}

// What of a control's text would be cut, measured from its font, or empty when it shows
// whole.
QString cutText(const QWidget *control)
{
    const QFontMetrics metrics = control->fontMetrics();
    const auto tooWide = [&](const QString &text, int room) {
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) > room + 1)
                return true;
        return false;
    };
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
            || Qt::mightBeRichText(label->text()) || label->font().family().startsWith(QLatin1String("Vilna"))
            || label->font().family().startsWith(QLatin1String("Ksav")))
            return QString();
        const QRect room =
            label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        const QString text = plain(label->text());
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
            return needed.height() > room.height() + 2 ? text : QString();
        }
        return tooWide(text, room.width()) || metrics.height() * (text.count(QLatin1Char('\n')) + 1) > room.height() + 4
                   ? text
                   : QString();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
        const QString text = plain(button->text());
        if (text.isEmpty())
            return QString();
        int room = button->width() - 6;
        if (qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button))
            room = button->width() - button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                   - button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        else if (const auto *tool = qobject_cast<const QToolButton *>(button);
                 !button->icon().isNull() && !(tool && tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon))
            room -= button->iconSize().width() + 4;
        return tooWide(text, room) ? text : QString();
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(control)) {
        const QString title = plain(frame->title());
        return tooWide(title, frame->width()) ? title : QString();
    }
    return QString();
}

// Every text of a window shows whole, and every control lies inside the window, the window
// on the screen.
void checkWhole(QWidget *window, const QString &name)
{
    QTest::qWait(200);
    const QRect screen = window->screen()->geometry();
    QVERIFY2(screen.contains(window->frameGeometry()), qPrintable(name + QStringLiteral(": not on the screen")));
    const QRect inside = window->rect();
    // Every title of a menu bar shows: none is left to an extension button.
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>())
        for (QAction *action : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(action)) && !bar->actionGeometry(action).isEmpty(),
                     qPrintable(QStringLiteral("%1: the menu bar has no room for %2").arg(name, action->text())));
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (control->isWindow() || !control->isVisibleTo(window) || !control->isVisible())
            continue;
        const QString cut = cutText(control);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("%1: %2 cuts \"%3\"").arg(name, control->objectName(), cut)));
        if (!(qobject_cast<QAbstractButton *>(control) || qobject_cast<QLabel *>(control)))
            continue;
        const QRect place(control->mapTo(window, QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(place),
                 qPrintable(QStringLiteral("%1: %2 reaches out of the window").arg(name, control->objectName())));
    }
}

// A window as a reader meets it: checked whole, and its picture taken.
void look(QWidget *window, const QString &name)
{
    checkWhole(window, name);
    shot(window, name);
}

// The first and last columns of a label where its text leaves ink, (-1, -1) when none.
QPair<int, int> inkColumns(QLabel *label)
{
    const QImage image = label->grab().toImage();
    const QRgb paper = image.pixel(0, image.height() - 1);
    QPair<int, int> ink(-1, -1);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != paper) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                break;
            }
    return ink;
}

bool isHebrew(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA; });
}

// The place (the X key code) of a text's mnemonic: the key that types its letter in an
// English layout, or in the layout of the game's language ("&שחק": the key that types ש
// in the Hebrew layout, A in an English one). Pressed by its place, it works in either.
QString keyFor(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    if (mnemonic.isEmpty())
        return QString();
    const QChar letter = QChar(mnemonic[0].key()).toLower();
    for (quint32 code = 10; code < 62; ++code)
        if (LayoutFreeKeys::latinAtPlace(code) == letter
            || LayoutFreeKeys::lettersAtPlace(code).contains(letter, Qt::CaseInsensitive))
            return QString::number(code);
    return QString();
}

// The place of an answer's key, a to d.
QString answerKey(int slot)
{
    static const char *const places[] = {"38", "56", "54", "40"};
    return QString::fromLatin1(places[slot]);
}

bool layout(const QString &name)
{
    return QProcess::execute(QStringLiteral("setxkbmap"), {name}) == 0;
}

// Shows a message box as the game does, checks it whole, takes its picture and answers it.
void showBox(const MsgRequest &request, const QString &name)
{
    bool seen = false;
    QTimer::singleShot(500, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        look(box, name);
        box->done(0);
    });
    QtMsgBox().show(request);
    QVERIFY2(seen, qPrintable(name));
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowInTheLanguage();
    void cleanupTestCase();

private:
    std::optional<ProgramFonts> m_fonts;
    std::optional<LongerTranslator> m_longer;
};

void TestLanguages::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QApplication::setApplicationName(QStringLiteral("Lumarek"));
    QDir().mkpath(QStringLiteral("shots"));
    TestPlatform machine;
    m_fonts.emplace(machine.platform().dataFolder(), machine.platform().files());
    if (language() == QLatin1String("pseudo")) {
        m_longer.emplace();
        QCoreApplication::installTranslator(&*m_longer);
        TranslatedDesign::setFittingTexts(true);
    } else {
        QVERIFY(speakLanguage(language()));
        QCOMPARE(Language::current(), language());
    }
    // The answers are typed with an English layout's keys.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")}));
}

void TestLanguages::everyWindowInTheLanguage()
{
    const bool hebrew = language() == QLatin1String("he");
    TestGame game;
    GameApp &app = game.app;
    game.doubles.clock->calendar = QDateTime::currentMSecsSinceEpoch();
    // The splash, with its words, then the menu as at every start.
    app.start({});
    QTRY_VERIFY(app.splash() && app.splash()->isVisible());
    QTest::qWait(1500);
    look(app.splash(), QStringLiteral("splash"));
    QTRY_VERIFY_WITH_TIMEOUT(app.menu() && app.menu()->isVisible(), 15000);
    MenuWindow *menu = app.menu();
    QVERIFY(activeWithKeys(menu));
    look(menu, QStringLiteral("menu"));
    // Read right to left, Play stands at the left of the menu; read left to right, at the
    // right, as designed.
    auto *play = child<QPushButton>(menu, "cmdPlay");
    auto *client = child<QWidget>(menu, "client");
    const int playCentre = play->mapTo(client, play->rect().center()).x();
    QCOMPARE(playCentre < client->width() / 2, hebrew);
    QCOMPARE(menu->isRightToLeft(), hebrew);

    // One player, by Play's mnemonic; a right answer by its key.
    const QString playKey = keyFor(play->text());
    QVERIFY2(!playKey.isEmpty(), qPrintable(play->text()));
    QVERIFY(keys(QStringLiteral("alt+") + playKey));
    QTRY_VERIFY(app.singlePlayer());
    SinglePlayerScreen *s = app.singlePlayer();
    QVERIFY(activeWithKeys(s));
    for (int slot = 0; slot < 4; ++slot) {
        const QString answer = textOf(s, QByteArray("lblAnswer").append(char('0' + slot)).constData());
        QVERIFY2(isHebrew(answer) == hebrew, qPrintable(answer));
        QVERIFY2(answer.contains(QChar(u'A' + slot)), qPrintable(answer));
    }
    look(s, QStringLiteral("single-player"));
    QVERIFY(keys(answerKey(rightSlotOf(s))));
    QTRY_COMPARE(s->game().rightCount(), Int16(1));
    look(s, QStringLiteral("single-player-right"));
    // With the language's own keyboard layout: the next question by its mnemonic, and the
    // answer by its key.
    if (!ownLayout().isEmpty()) {
        QVERIFY(layout(ownLayout()));
        auto *next = child<QPushButton>(s, "cmdNewQuestion");
        QVERIFY(keys(QStringLiteral("alt+") + keyFor(next->text())));
        QTRY_VERIFY(!next->isEnabled());
        QVERIFY(keys(answerKey(rightSlotOf(s))));
        QTRY_COMPARE(s->game().rightCount(), Int16(2));
        QVERIFY(layout(QStringLiteral("us")));
    }
    // A wrong answer: the game's box, then shown for real.
    QVERIFY(realClick(child<QPushButton>(s, "cmdNewQuestion")));
    QTRY_VERIFY(child<AnswerLabel>(s, "lblAnswer0")->isEnabled());
    game.doubles.msg->clear();
    QVERIFY(keys(answerKey(wrongSlotOf(s))));
    QTRY_COMPARE(s->game().wrongCount(), Int16(1));
    QVERIFY(!game.doubles.msg->shown.isEmpty());
    showBox(game.doubles.msg->shown.constFirst(), QStringLiteral("box-wrong"));
    QVERIFY(realClick(child<QPushButton>(s, "cmdMenu")));
    QTRY_VERIFY(!app.singlePlayer());
    QVERIFY(activeWithKeys(menu));

    // The teams, in Sounds, chosen by their mnemonics.
    auto *teams = child<QRadioButton>(menu, "optMultiPlayers");
    auto *sounds = child<QRadioButton>(menu, "optSounds");
    QVERIFY(keys(QStringLiteral("alt+") + keyFor(teams->text())));
    QTRY_VERIFY(teams->isChecked());
    QVERIFY(keys(QStringLiteral("alt+") + keyFor(sounds->text())));
    QTRY_VERIFY(sounds->isChecked());
    game.doubles.msg->clear();
    QVERIFY(realClick(play));
    QTRY_VERIFY(app.teamScreen());
    TeamScreen *t = app.teamScreen();
    QVERIFY(activeWithKeys(t));
    look(t, QStringLiteral("team"));
    for (const MsgRequest &request : std::as_const(game.doubles.msg->shown))
        showBox(request, QStringLiteral("box-team"));
    QVERIFY(keys(answerKey(rightSlotOf(t))));
    QTRY_COMPARE(app.teamGame().score(BlueTeam), 2);
    look(t, QStringLiteral("team-scored"));
    QVERIFY(realClick(child<QPushButton>(t, "cmdMenu")));
    QTRY_VERIFY(!app.teamScreen());
    QVERIFY(activeWithKeys(menu));
    // Quit asks first: answered No, then the question shown for real.
    game.doubles.msg->clear();
    game.doubles.msg->answer(MsgResult::No);
    QVERIFY(realClick(child<QPushButton>(menu, "cmdQuit")));
    QTRY_VERIFY(!game.doubles.msg->shown.isEmpty());
    QVERIFY(menu->isVisible());
    showBox(game.doubles.msg->shown.constFirst(), QStringLiteral("box-quit"));
    QVERIFY(activeWithKeys(menu));

    // The About box.
    AboutBox *about = app.showAbout();
    QVERIFY(activeWithKeys(about));
    look(about, QStringLiteral("about"));
    // The program's name, in Latin letters, stands where reading starts: at the right in
    // Hebrew, at the left otherwise.
    auto *title = child<QLabel>(about, "lblTitle");
    const QPair<int, int> ink = inkColumns(title);
    QVERIFY(ink.first >= 0);
    if (hebrew)
        QVERIFY2(ink.second >= title->width() - 8, qPrintable(QString::number(ink.second)));
    else
        QVERIFY2(ink.first <= 8, qPrintable(QString::number(ink.first)));
    requestClose(about);
    QTRY_VERIFY(!app.about());

    // A child, the Children window and the plan.
    ProgressStore *store = app.keepProgress();
    const qint64 noa = store->addChild(QStringLiteral("Noa"), QStringLiteral("star"));
    app.chooseChild(noa, QStringLiteral("Noa"), QStringLiteral("star"));
    ChildrenWindow *children = app.showChildren();
    QVERIFY(activeWithKeys(children));
    look(children, QStringLiteral("children"));
    QVERIFY(realClick(child<QPushButton>(children, "cmdPracticePlan")));
    PracticePlanWindow *plan = nullptr;
    QTRY_VERIFY((plan = children->findChild<PracticePlanWindow *>()) && plan->isVisible());
    QVERIFY(activeWithKeys(plan));
    look(plan, QStringLiteral("practice-plan"));
    QVERIFY(realClick(child<QPushButton>(plan, "cmdClose")));
    QTRY_VERIFY(!children->findChild<PracticePlanWindow *>());
    requestClose(children);
    QTRY_VERIFY(!app.children());
    QVERIFY(activeWithKeys(menu));

    // Practice, in Letters: a wrong pick explained in the language.
    auto *letters = child<QRadioButton>(menu, "optLetters");
    QVERIFY(keys(QStringLiteral("alt+") + keyFor(letters->text())));
    QTRY_VERIFY(letters->isChecked());
    QVERIFY(realClick(child<QPushButton>(menu, "cmdPractice")));
    QTRY_VERIFY(app.practiceScreen());
    PracticeScreen *p = app.practiceScreen();
    QVERIFY(activeWithKeys(p));
    const PracticeQuestion first = p->game().question();
    QVERIFY(keys(answerKey((first.rightSlot + 1) % 4)));
    QTRY_VERIFY(child<QWidget>(p, "fraExplain")->isVisible());
    QCOMPARE(isHebrew(textOf(p, "lblExplain")), hebrew);
    look(p, QStringLiteral("practice-explained"));
    game.doubles.msg->answer(MsgResult::Yes);
    QVERIFY(realClick(child<QPushButton>(p, "cmdMenu")));
    QTRY_VERIFY(!app.practiceScreen());
    QVERIFY(activeWithKeys(menu));

    // The progress window, with what Noa did.
    ProgressWindow *progress = app.showProgressWindow();
    QVERIFY(activeWithKeys(progress));
    look(progress, QStringLiteral("progress"));
    requestClose(progress);
    QTRY_VERIFY(!app.progressWindow());

    // The voice studio.
    VoiceStudioWindow *studio = app.showVoiceStudio();
    QVERIFY(activeWithKeys(studio));
    look(studio, QStringLiteral("voice-studio"));
    requestClose(studio);
    QTRY_VERIFY(!app.voiceStudio());
}

void TestLanguages::cleanupTestCase()
{
    layout(QStringLiteral("us"));
}

LUMAREK_TEST_MAIN(TestLanguages)
#include "tst_e2e_languages.moc"
