#include "screens/BackdropWindow.h"

#include "widgets/Twips.h"

BackdropWindow::BackdropWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmBackDrop"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek"));
    resize(twSize({4680, 3195}));
    setEnabled(false);
}
