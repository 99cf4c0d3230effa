#include "screens/frmMultiPlayer.h"

#include "shell/GameApp.h"

#include <QCloseEvent>

frmMultiPlayer::frmMultiPlayer(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmMultiPlayer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek - Multi Players"));
}

void frmMultiPlayer::closeEvent(QCloseEvent *event)
{
    GameApp::instance().showMenu();
    GameApp::instance().unloadChart();
    event->accept();
}
