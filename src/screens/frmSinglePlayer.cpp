#include "screens/frmSinglePlayer.h"

#include "shell/GameApp.h"

#include <QCloseEvent>

frmSinglePlayer::frmSinglePlayer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmSinglePlayer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek - Single Player"));
}

void frmSinglePlayer::closeEvent(QCloseEvent *event)
{
    GameApp::instance().showMenu();
    GameApp::instance().unloadChart();
    event->accept();
}
