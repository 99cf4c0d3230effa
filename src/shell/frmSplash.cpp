/*
 * Shows the startup splash with the logo and two face pictures. Three repeating timers are started
 * together in the constructor and drive the sequence: at 2200 ms "Presents" and the neutral face
 * appear, at 3500 ms the name appears and the smiling face replaces the neutral one, and at 4300
 * ms the backdrop and menu are opened and the splash closes. Closing deletes the timers, so each
 * has fired only once by then. The captions are made once, either by GameApp::start's delayed step
 * or by whichever timer runs first.
 */
#include "shell/frmSplash.h"

#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "shell/FacePicture.h"
#include "shell/GameApp.h"
#include "shell/Pictures.h"
#include "shell/WindowPlacement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace {
QTimer *periodicTimer(QObject *owner, const char *name, int intervalMs)
{
    // Owned by the window, so a timer is also deleted with it.
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(false);
    return timer;
}

FacePicture *faceStrip(FacePicture::Mood mood, const char *name, QWidget *parent)
{
    auto *face = new FacePicture(mood, FacePicture::Look::Sunny, parent);
    face->setObjectName(QString::fromLatin1(name));
    // The picture's frame is far wider than the panel; only its face, at the left end,
    // shows, below the title and right of centre.
    face->setGeometry(twRect(4560, 5880, 9360, 795));
    // Only the face at the left end of the wide frame shows.
    face->setFaceSize(QSize(tw(600), tw(720)));
    // Hidden until a timer shows it.
    face->hide();
    return face;
}
} // namespace

frmSplash::frmSplash(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brightwick"));
    setFixedSize(tw(7095), tw(7035));

    Timer3 = periodicTimer(this, "Timer3", 4300);
    Timer2 = periodicTimer(this, "Timer2", 3500);
    Timer1 = periodicTimer(this, "Timer1", 2200);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twRect(120, 120, 6855, 6735));

    imgLogo = new StretchedPicture(logoPicture(), Frame1);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(twRect(120, 240, 6615, 4290));

    imgSmile = faceStrip(FacePicture::Mood::Smiling, "imgSmile", Frame1);
    // Only the smiling face is set to take no input.
    imgSmile->setTakesNoInput(true);
    imgNoSmile = faceStrip(FacePicture::Mood::Neutral, "imgNoSmile", Frame1);

    // Example: Timer1 would fire again at 4400 ms, but Timer3 closes the splash at 4300 ms and the
    // timers are deleted.
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frmSplash::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &frmSplash::Timer3_Timer);
    // Creating the window starts its three timers at the same moment.
    Timer3->start();
    Timer2->start();
    Timer1->start();

    // The splash is centred on the screen.
    centreOnScreen(this);
}

frmSplash::~frmSplash() = default;

void frmSplash::createCaptions()
{
    // Called from start's delayed step and from both caption timers, so the labels are built only
    // once.
    if (lblFileName)
        return;
    lblFileName = new QLabel(QStringLiteral("Lumarek!"), Frame1);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setGeometry(twRect(120, 5400, 6615, 495));
    lblFileName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblFileName->setStyleSheet(QStringLiteral("color: #0000ff;"));
    lblFileName->hide();

    lblPresents = new QLabel(QStringLiteral("Presents"), Frame1);
    lblPresents->setObjectName(QStringLiteral("lblPresents"));
    lblPresents->setGeometry(twRect(120, 4680, 6615, 735));
    lblPresents->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPresents->hide();
    lblFileName->setFont(uiFont(QStringLiteral("Cooper Black"), 17.25, true));
    lblPresents->setFont(uiFont(QStringLiteral("Cooper Black"), 14.25, true));
    // Beneath the pictures, as they were first laid out.
    lblPresents->lower();
    // Each lower puts its label beneath its siblings, so lblFileName, lowered last, ends up
    // lowest.
    lblFileName->lower();
}

void frmSplash::Timer1_Timer()
{
    // Called first so the labels exist even if start's delayed step has not run yet.
    createCaptions();
    lblPresents->show();
    imgNoSmile->show();
}

void frmSplash::Timer2_Timer()
{
    createCaptions();
    lblFileName->show();
    // The smiling face takes the neutral face's place.
    imgNoSmile->hide();
    imgSmile->show();
}

void frmSplash::Timer3_Timer()
{
    GameApp &app = GameApp::instance();
    // The backdrop and menu are opened before close, so their tracking keeps the window count
    // above zero when the splash goes.
    app.showBackDrop();
    app.showMenu();
    close();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    // The timers are deleted at once, so none fires while the window's deletion is still pending.
    destroyTimers();
    // The logo is the splash's own picture; drop it with the splash.
    imgLogo->clear();
    releaseLogoMemory();
    event->accept();
}

void frmSplash::destroyTimers()
{
    // Setting each pointer to null makes a second call harmless, since deleting null does nothing.
    for (QTimer **timer : {&Timer1, &Timer2, &Timer3}) {
        delete *timer;
        *timer = nullptr;
    }
}
