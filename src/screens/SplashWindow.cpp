// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/SplashWindow.h"

#include "platform/DesktopWindows.h"
#include "widgets/DesignScale.h"
#include "widgets/FacePicture.h"
#include "widgets/Pictures.h"
#include "widgets/Twips.h"
#include "widgets/UiFonts.h"
#include "widgets/WindowPlacement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace {
QTimer *periodicTimer(QObject *owner, const char *name, int intervalMs)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    timer->setSingleShot(false);
    // Coarse timers may fire up to 5% late or early: the 4.3-second step could then come
    // after the second tick of the 2.2-second timer (due at 4.4 s), which runs it again.
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

FacePicture *faceStrip(FacePicture::Mood mood, const char *name, QWidget *parent)
{
    auto *face = new FacePicture(mood, FacePicture::Look::Sunny, parent);
    face->setObjectName(QString::fromLatin1(name));
    // The picture's frame is far wider than the panel; only its face, at the left end,
    // shows, below the title and right of centre.
    face->setGeometry(twRect({4560, 5880, 9360, 795}));
    face->setFaceSize(QSize(tw(600), tw(720)));
    face->hide();
    return face;
}
} // namespace

SplashWindow::SplashWindow(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Brightwick"));
    setFixedSize(twSize({7095, 7035}));
    // A title bar but no control box; and, kept out of the taskbar, nowhere to be
    // minimised to.
    DesktopWindows::offerOnly(this, DesktopWindows::NoControls);
    DesktopWindows::neverStayMinimised(this);

    m_finishTimer = periodicTimer(this, "Timer3", 4300);
    m_titleTimer = periodicTimer(this, "Timer2", 3500);
    m_presentsTimer = periodicTimer(this, "Timer1", 2200);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(twRect({120, 120, 6855, 6735}));

    m_logo = new StretchedPicture(logoPicture(), m_frame);
    m_logo->setObjectName(QStringLiteral("imgLogo"));
    m_logo->setGeometry(twRect({120, 240, 6615, 4290}));

    m_smile = faceStrip(FacePicture::Mood::Smiling, "imgSmile", m_frame);
    m_smile->setTakesNoInput(true);
    m_noSmile = faceStrip(FacePicture::Mood::Neutral, "imgNoSmile", m_frame);

    connect(m_presentsTimer, &QTimer::timeout, this, &SplashWindow::showPresents);
    connect(m_titleTimer, &QTimer::timeout, this, &SplashWindow::showTitle);
    connect(m_finishTimer, &QTimer::timeout, this, &SplashWindow::finish);
    // Creating the window starts its three timers at the same moment.
    m_finishTimer->start();
    m_titleTimer->start();
    m_presentsTimer->start();

    DesignScale::attach(this, this, size());
    centreOnScreen(this);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::createCaptions()
{
    if (m_title)
        return;
    m_title = new QLabel(QStringLiteral("Lumarek!"), m_frame);
    m_title->setObjectName(QStringLiteral("lblFileName"));
    m_title->setGeometry(twRect({120, 5400, 6615, 495}));
    m_title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_title->setStyleSheet(QStringLiteral("color: #0000ff;"));
    m_title->hide();

    //: the splash's caption between the maker's logo and the game's name: "(the maker) presents (the game)"
    m_presents = new QLabel(tr("Presents"), m_frame);
    m_presents->setObjectName(QStringLiteral("lblPresents"));
    m_presents->setGeometry(twRect({120, 4680, 6615, 735}));
    m_presents->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_presents->hide();
    m_title->setFont(uiFont(QStringLiteral("Cooper Black"), 17.25, true));
    m_presents->setFont(uiFont(QStringLiteral("Cooper Black"), 14.25, true));
    // Beneath the pictures, as they were first laid out.
    m_presents->lower();
    m_title->lower();
}

void SplashWindow::showPresents()
{
    createCaptions();
    m_presents->show();
    m_noSmile->show();
}

void SplashWindow::showTitle()
{
    createCaptions();
    m_title->show();
    m_noSmile->hide();
    m_smile->show();
}

void SplashWindow::finish()
{
    emit finished();
    close();
}

void SplashWindow::closeEvent(QCloseEvent *event)
{
    destroyTimers();
    // The logo is the splash's own picture; drop it with the splash.
    m_logo->clear();
    releaseLogoMemory();
    event->accept();
}

void SplashWindow::destroyTimers()
{
    for (QTimer **timer : {&m_presentsTimer, &m_titleTimer, &m_finishTimer}) {
        delete *timer;
        *timer = nullptr;
    }
}
