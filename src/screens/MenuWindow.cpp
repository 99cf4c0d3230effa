// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/MenuWindow.h"

#include "content/QuizTables.h"
#include "platform/DesktopWindows.h"
#include "platform/ErrorReport.h"
#include "platform/FontInstaller.h"
#include "platform/Language.h"
#include "platform/Platform.h"
#include "widgets/ChildPicture.h"
#include "widgets/Controls.h"
#include "widgets/DesignScale.h"
#include "widgets/FacePicture.h"
#include "widgets/TranslatedDesign.h"
#include "widgets/Twips.h"
#include "widgets/UiFonts.h"
#include "widgets/WindowPlacement.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {
// Where the 23 smiling faces are scattered over the menu's background (left, top).
constexpr std::array<QPoint, 23> FacePlaces = {{
    {120, 0},    {240, 1200},  {1800, -240}, {1680, 2520}, {240, 2280},  {4080, 840},  {3360, 2400}, {5280, 2400},
    {3480, 0},   {5400, 1320}, {4440, 1800}, {0, 3000},    {4440, 3000}, {5520, 3600}, {3960, 3960}, {5040, 4680},
    {240, 4200}, {-120, 5160}, {1080, 5040}, {1920, 5640}, {3600, 5280}, {5400, 5520}, {4320, 5760},
}};
} // namespace

MenuWindow::MenuWindow(QuizTables &tables, Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_tables(tables), m_platform(platform)
{
    setObjectName(QStringLiteral("frmMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek"));
    setModal(false);
    // A close box only; kept out of the taskbar, so never left minimised.
    DesktopWindows::offerOnly(this, DesktopWindows::CloseBox);
    DesktopWindows::neverStayMinimised(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    //: menu bar item that opens the About box
    QAction *about = menuBar->addAction(tr("About..."));
    about->setObjectName(QStringLiteral("AboutApp0"));
    //: menu bar item that opens the studio for recording the letters' voices
    QAction *voices = menuBar->addAction(tr("&Voices..."));
    voices->setObjectName(QStringLiteral("mnuVoices"));
    QAction *children = menuBar->addAction(tr("&Children..."));
    children->setObjectName(QStringLiteral("mnuChildren"));
    // R, as P plays.
    QAction *progress = menuBar->addAction(tr("P&rogress..."));
    progress->setObjectName(QStringLiteral("mnuProgress"));
    // For a classroom's projector: every window fills the screen (F11 anywhere).
    QMenu *display = menuBar->addMenu(tr("&Display"));
    display->setObjectName(QStringLiteral("mnuDisplay"));
    m_fullScreen = display->addAction(tr("&Full Screen"));
    m_fullScreen->setObjectName(QStringLiteral("mnuFullScreen"));
    m_fullScreen->setCheckable(true);
    m_fullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    // F11 itself is the game's, wherever the keys are: the menu only shows it.
    m_fullScreen->setShortcutContext(Qt::WidgetShortcut);
    // The language of the game's words: as the computer speaks, or one chosen here, each
    // named in its own words so that whoever reads it finds it. Under Display, as the menu
    // bar has no room for another title at the menu's width.
    QMenu *languages = display->addMenu(tr("&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    auto *languageGroup = new QActionGroup(languages);
    const QStringList codes = QStringList{QString()} + Language::available();
    for (const QString &code : codes) {
        QAction *action =
            languages->addAction(code.isEmpty() ? tr("As This &Computer Speaks") : Language::nativeName(code));
        action->setObjectName(QStringLiteral("mnuLanguage_%1").arg(code.isEmpty() ? QStringLiteral("system") : code));
        action->setData(code);
        action->setCheckable(true);
        languageGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { emit languageRequested(code); });
        m_languages.append(action);
    }
    layout->setMenuBar(menuBar);

    const QSize design = twSize({6030, 6180});
    TranslatedDesign::fitBar(menuBar, design.width());
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(design);
    layout->addWidget(client);

    // The faces lie beneath the frames and buttons, so they are made first.
    for (int i = 0; i < 23; ++i) {
        auto *face = new FacePicture(FacePicture::Mood::Smiling, FacePicture::Look::Sunny, client);
        face->setObjectName(QStringLiteral("imgSmile%1").arg(i));
        face->setGeometry(twRect({FacePlaces[i].x(), FacePlaces[i].y(), 9360, 795}));
        face->setFaceSize(QSize(tw(600), tw(720)));
        face->setTakesNoInput(true);
    }

    const QFont buttonFont = uiFont(QStringLiteral("Arial"), 9.75, true);
    const QFont optionFont = uiFont(QStringLiteral("Arial"), 12);
    m_play = makeButton(client, "cmdPlay", tr("&Play"), {4680, 120, 1215, 495}, buttonFont);
    m_play->setDefault(true);
    QPushButton *quit = makeButton(client, "cmdQuit", tr("&Quit"), {4680, 840, 1215, 495}, buttonFont);
    // Only for a chosen child: Guest's menu is as it always was.
    m_practice = makeButton(client, "cmdPractice", tr("Pr&actice"), {4680, 1560, 1215, 495}, buttonFont);
    m_practice->hide();
    QGroupBox *players = makeFrame(client, "Frame1", tr("Number of Players"), {480, 480, 3615, 2055});
    m_singlePlayer = makeOption(players, "optSinglePlayer", tr("&1 Player"), {600, 480, 2295, 495}, optionFont);
    QRadioButton *multiPlayers =
        makeOption(players, "optMultiPlayers", tr("&2 or Team Players"), {600, 1080, 2535, 495}, optionFont);
    QGroupBox *letterOrSound = makeFrame(client, "fraLetterOrSound", tr("Letters or Sounds"), {480, 3360, 3615, 2055});
    //: quiz mode: name the letters
    m_letters = makeOption(letterOrSound, "optLetters", tr("&Letters"), {600, 480, 2295, 495}, optionFont);
    //: quiz mode: name the sounds a letter makes with its vowels
    QRadioButton *sounds = makeOption(letterOrSound, "optSounds", tr("&Sounds"), {600, 1200, 2415, 375}, optionFont);

    // The child who is playing, below the two frames; hidden while Guest plays.
    // It stands on a plain ground of its own, so that no face behind it hides a letter.
    m_childPicture = new ChildPicture(QString(), client);
    m_childPicture->setObjectName(QStringLiteral("imgChild"));
    m_childPicture->setGeometry(twRect({480, 5520, 555, 555}));
    m_childPicture->setAutoFillBackground(true);
    m_childPicture->hide();
    m_childName = makeLabel(client, "lblChild", QString(), {1035, 5520, 3060, 555},
                            uiFont(QStringLiteral("Arial"), 12, true), Qt::AlignLeft | Qt::AlignVCenter);
    m_childName->setAutoFillBackground(true);
    m_childName->hide();

    setTabOrder(m_play, quit);
    setTabOrder(quit, m_practice);
    setTabOrder(m_practice, m_singlePlayer);
    setTabOrder(m_singlePlayer, multiPlayers);
    setTabOrder(multiPlayers, m_letters);
    setTabOrder(m_letters, sounds);

    connect(m_play, &QPushButton::clicked, this, &MenuWindow::onPlayClicked);
    connect(quit, &QPushButton::clicked, this, &MenuWindow::onQuitClicked);
    connect(m_practice, &QPushButton::clicked, this, &MenuWindow::practiceRequested);
    connect(about, &QAction::triggered, this, &MenuWindow::onAboutTriggered);
    connect(voices, &QAction::triggered, this, &MenuWindow::onVoicesTriggered);
    connect(children, &QAction::triggered, this, &MenuWindow::onChildrenTriggered);
    connect(progress, &QAction::triggered, this, &MenuWindow::progressRequested);
    connect(m_fullScreen, &QAction::triggered, this, &MenuWindow::fullScreenRequested);
    // Selecting an option, by a click or from code, runs its click step.
    connect(m_letters, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_tables.quizMode = LettersMode;
    });
    connect(sounds, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_tables.quizMode = SoundsMode;
    });

    adjustSize();
    setFixedSize(sizeHint());
    DesignScale::attach(this, client, design);
    load();
    centreOnScreen(this);
    m_play->setFocus();
}

void MenuWindow::load()
{
    const Steps steps = Steps::silent();
    steps([&] { m_singlePlayer->setChecked(true); });
    steps([&] { m_letters->setChecked(true); });
    steps([&] { m_tables.quizMode = LettersMode; });
    steps([&] { copyMissingFonts(m_platform); });
}

bool MenuWindow::singlePlayerChosen() const
{
    return m_singlePlayer->isChecked();
}

void MenuWindow::onPlayClicked()
{
    emit playRequested();
}

void MenuWindow::onQuitClicked()
{
    close();
}

void MenuWindow::onAboutTriggered()
{
    emit aboutRequested();
}

void MenuWindow::onVoicesTriggered()
{
    emit voicesRequested();
}

void MenuWindow::onChildrenTriggered()
{
    emit childrenRequested();
}

void MenuWindow::showChild(const QString &name, const QString &picture)
{
    m_childPicture->setName(picture);
    m_childName->setText(name);
    m_childPicture->setVisible(!name.isEmpty());
    m_childName->setVisible(!name.isEmpty());
    m_practice->setVisible(!name.isEmpty());
}

void MenuWindow::showLanguageChosen(const QString &code)
{
    for (QAction *language : std::as_const(m_languages))
        language->setChecked(language->data().toString() == code);
}

void MenuWindow::showFullScreenChosen(bool fullScreen)
{
    m_fullScreen->setChecked(fullScreen);
}

void MenuWindow::closeEvent(QCloseEvent *event)
{
    if (!notAnsweredNo(m_platform.msgBox(), {tr("Are you sure you want to quit?"), tr("Confirm Exit"),
                                             MsgButtons::YesNo, MsgIcon::None, MsgResult::Yes})) {
        event->ignore();
        return;
    }
    emit quitConfirmed();
    event->accept();
}
