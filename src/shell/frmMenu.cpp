/*
 * Builds the main menu dialog: a menu bar with About, and a fixed-size client area with 23 face
 * pictures beneath two option frames and the Play and Quit buttons. The Letters and Sounds options
 * write the quiz mode into the shared modConstants. Form_Load sets the defaults and copies any
 * missing fonts, each as its own step. Play fills the quiz tables for the mode, hides the menu and
 * opens the chosen game screen through GameApp. Closing asks for confirmation and also closes the
 * backdrop.
 */
#include "shell/frmMenu.h"

#include "content/QuizTables.h"
#include "content/SyllableFill.h"
#include "platform/ErrorReport.h"
#include "platform/Platform.h"
#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "shell/Controls.h"
#include "shell/FacePicture.h"
#include "shell/FontFiles.h"
#include "shell/GameApp.h"
#include "shell/WindowPlacement.h"
#include "shell/frmBackDrop.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Where the 23 smiling faces are scattered over the menu's background (left, top).
constexpr std::array<QPoint, 23> FacePlaces = {{
    {120, 0},     {240, 1200},  {1800, -240}, {1680, 2520}, {240, 2280},  {4080, 840},
    {3360, 2400}, {5280, 2400}, {3480, 0},    {5400, 1320}, {4440, 1800}, {0, 3000},
    {4440, 3000}, {5520, 3600}, {3960, 3960}, {5040, 4680}, {240, 4200},  {-120, 5160},
    {1080, 5040}, {1920, 5640}, {3600, 5280}, {5400, 5520}, {4320, 5760},
}};

} // namespace

frmMenu::frmMenu(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMenu"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek"));
    setModal(false);

    // With zero margins and spacing, the client sits flush under the menu bar that setMenuBar
    // places on top.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    AboutApp0 = menuBar->addAction(QStringLiteral("About..."));
    AboutApp0->setObjectName(QStringLiteral("AboutApp0"));
    layout->setMenuBar(menuBar);

    client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client's fixed size sets the dialog's size through adjustSize and sizeHint below.
    client->setFixedSize(tw(6030), tw(6180));
    layout->addWidget(client);

    // The faces lie beneath the frames and buttons, so they are made first.
    for (int i = 0; i < 23; ++i) {
        // Siblings made later are stacked above earlier ones, so making the faces first keeps them
        // underneath.
        auto *face = new FacePicture(FacePicture::Mood::Smiling, FacePicture::Look::Sunny, client);
        face->setObjectName(QStringLiteral("imgSmile%1").arg(i));
        // Each box is 9360 wide, far wider than the client, and some start at negative places such
        // as {-120, 5160}, so parts are cut off at the edges.
        face->setGeometry(twRect(FacePlaces[i].x(), FacePlaces[i].y(), 9360, 795));
        face->setFaceSize(QSize(tw(600), tw(720)));
        face->setTakesNoInput(true);
        imgSmile[i] = face;
    }

    const QFont buttonFont = uiFont(QStringLiteral("Arial"), 9.75, true);
    const QFont optionFont = uiFont(QStringLiteral("Arial"), 12);
    cmdPlay = makeButton(client, "cmdPlay", QStringLiteral("&Play"), {4680, 120, 1215, 495}, buttonFont);
    // Enter presses Play.
    cmdPlay->setDefault(true);
    cmdQuit = makeButton(client, "cmdQuit", QStringLiteral("&Quit"), {4680, 840, 1215, 495}, buttonFont);
    Frame1 = makeFrame(client, "Frame1", QStringLiteral("Number of Players"), {480, 480, 3615, 2055});
    optSinglePlayer = makeOption(Frame1, "optSinglePlayer", QStringLiteral("&1 Player"), {600, 480, 2295, 495}, optionFont);
    optMultiPlayers = makeOption(Frame1, "optMultiPlayers", QStringLiteral("&2 or Team Players"),
                                 {600, 1080, 2535, 495}, optionFont);
    fraLetterOrSound = makeFrame(client, "fraLetterOrSound", QStringLiteral("Letters or Sounds"), {480, 3360, 3615, 2055});
    optLetters = makeOption(fraLetterOrSound, "optLetters", QStringLiteral("&Letters"), {600, 480, 2295, 495}, optionFont);
    optSounds = makeOption(fraLetterOrSound, "optSounds", QStringLiteral("&Sounds"), {600, 1200, 2415, 375}, optionFont);

    setTabOrder(cmdPlay, cmdQuit);
    setTabOrder(cmdQuit, optSinglePlayer);
    setTabOrder(optSinglePlayer, optMultiPlayers);
    setTabOrder(optMultiPlayers, optLetters);
    setTabOrder(optLetters, optSounds);

    connect(cmdPlay, &QPushButton::clicked, this, &frmMenu::cmdPlay_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &frmMenu::cmdQuit_Click);
    connect(AboutApp0, &QAction::triggered, this, &frmMenu::AboutApp_Click);
    // Selecting an option, by a click or from code, runs its click step.
    connect(optLetters, &QRadioButton::toggled, this, [](bool on) {
        if (on)
            modConstants().QuizMode = LettersMode;
    });
    connect(optSounds, &QRadioButton::toggled, this, [](bool on) {
        if (on)
            modConstants().QuizMode = SoundsMode;
    });

    // The size is fixed to the size hint so the user cannot resize the menu.
    adjustSize();
    setFixedSize(sizeHint());
    // Runs after the connections, so checking optLetters already goes through its toggled handler.
    Form_Load();
    centreOnScreen(this);
    cmdPlay->setFocus();
}

void frmMenu::Form_Load()
{
    const Steps steps = Steps::silent();
    // Radio buttons in the same frame exclude each other, so this also leaves optMultiPlayers
    // unchecked.
    steps([&] { optSinglePlayer->setChecked(true); });
    steps([&] { optLetters->setChecked(true); });
    // Setting the mode directly covers the case where optLetters was already checked, since
    // setChecked then changes nothing and emits no toggled.
    steps([&] { modConstants().QuizMode = LettersMode; });
    // CopyMissingFonts catches its own per-file errors.
    steps([&] { CopyMissingFonts(); });
}

void frmMenu::cmdPlay_Click()
{
    const Steps steps = Steps::reporting(ReportStyle::Play);
    GameApp &app = GameApp::instance();
    // LetterFill runs as a single step, while SyllableFill is given steps to run its own parts.
    if (modConstants().QuizMode == LettersMode)
        steps([&] { LetterFill(); });
    else
        SyllableFill(steps);
    // The menu is hidden before the screen opens; the check below shows it again if no screen came
    // up.
    steps([&] { hide(); });
    // Any choice other than one player opens the team screen.
    steps([&] {
        if (optSinglePlayer->isChecked())
            app.showSinglePlayer();
        else
            app.showMultiPlayer();
    });
    // When the game screen could not be opened, nothing but the disabled backdrop would
    // be left: bring the menu back so the player can try again or quit.
    if (!app.singlePlayer() && !app.multiPlayer())
        show();
}

void frmMenu::cmdQuit_Click()
{
    // close goes through closeEvent, which asks for confirmation.
    close();
}

void frmMenu::AboutApp_Click()
{
    // showAbout raises an About box that is already open instead of making a second one.
    GameApp::instance().showAbout();
}

void frmMenu::closeEvent(QCloseEvent *event)
{
    // When notAnsweredNo returns false, the close is ignored and the menu stays open.
    if (!notAnsweredNo(platform().msgBox(), {QStringLiteral("Are you sure you want to quit?"),
                                             QStringLiteral("Confirm Exit"), MsgButtons::YesNo, MsgIcon::None,
                                             MsgResult::Yes})) {
        event->ignore();
        return;
    }
    // The backdrop may already be gone. Closing it along with the menu lets the window count reach
    // zero.
    if (frmBackDrop *backDrop = GameApp::instance().backDrop())
        backDrop->close();
    event->accept();
}
