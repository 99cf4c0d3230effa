/*
 * Creates a disabled, self-deleting window that refuses focus; the menu closes it when quitting.
 */
#include "shell/frmBackDrop.h"

#include "platform/Twips.h"

frmBackDrop::frmBackDrop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmBackDrop"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Lumarek"));
    resize(tw(4680), tw(3195));
    setEnabled(false);
}
