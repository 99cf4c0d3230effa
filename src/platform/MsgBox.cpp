// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/MsgBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>

namespace {
// Room the window manager's frame takes beside the title: its buttons and margins.
constexpr int TitleBarRoom = 140;
// Window managers draw titles in a bold font, often larger than the text's.
constexpr qreal TitlePointSize = 11;
} // namespace

int QtMsgBox::widthForTitle(const QString &title, const QFont &font)
{
    QFont titleFont = font;
    titleFont.setBold(true);
    if (titleFont.pointSizeF() < TitlePointSize)
        titleFont.setPointSizeF(TitlePointSize);
    return QFontMetrics(titleFont).horizontalAdvance(title) + TitleBarRoom;
}

MsgResult QtMsgBox::show(const MsgRequest &request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (request.buttons == MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultButton == MsgResult::No ? QMessageBox::No : QMessageBox::Yes);
    }
    // A message box sizes itself to its text, and the frame cuts a longer title: make
    // room for the whole title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(widthForTitle(request.title, box.font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    // The window the box stands over gets the keyboard back: some window managers give it
    // back only to ordinary windows, and the menu and the About box are tool windows.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    const int answer = box.exec();
    if (owner && owner->isVisible() && !owner->isMinimized())
        owner->activateWindow();
    if (request.buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

bool notAnsweredNo(MsgBox &boxes, const MsgRequest &question)
{
    try {
        return boxes.show(question) != MsgResult::No;
    } catch (const std::exception &) {
        return true;
    }
}
