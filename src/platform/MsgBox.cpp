// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/MsgBox.h"

#include "platform/DesktopWindows.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>

namespace {
// A box centred on the window it is asked from, frame on frame, once it knows its size,
// and kept inside the work area of that window's screen.
class CentredBox : public QMessageBox {
public:
    explicit CentredBox(QWidget *owner) : m_owner(owner) {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // sizes the box to its text
        if (event->spontaneous() || !m_owner || !m_owner->isVisible())
            return;
        // The box is not framed yet: its frame is taken to be as wide as its owner's,
        // which the same window manager drew.
        const QRect ownerFrame = m_owner->frameGeometry();
        const QRect ownerClient = m_owner->geometry();
        const QMargins margins(ownerClient.left() - ownerFrame.left(), ownerClient.top() - ownerFrame.top(),
                               ownerFrame.right() - ownerClient.right(), ownerFrame.bottom() - ownerClient.bottom());
        QRect frame(QPoint(), size().grownBy(margins));
        frame.moveCenter(ownerFrame.center());
        if (const QScreen *screen = m_owner->screen()) {
            const QRect area = screen->availableGeometry();
            frame.moveLeft(qBound(area.left(), frame.left(), qMax(area.left(), area.right() - frame.width() + 1)));
            frame.moveTop(qBound(area.top(), frame.top(), qMax(area.top(), area.bottom() - frame.height() + 1)));
        }
        setGeometry(frame.marginsRemoved(margins));
    }

private:
    QPointer<QWidget> m_owner;
};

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
    // The box stands in front of the window it is asked from, centred on it, whichever
    // way the question came: a key of the game's, or the frame's close box, which the window
    // manager handles and which may keep a box that belongs to no window away from the one
    // the player is at.
    const QPointer<QWidget> owner = QApplication::activeWindow();
    CentredBox box(owner);
    if (owner)
        DesktopWindows::keepInFrontOf(&box, owner);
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
    // A modal box holds every other window of the game: minimised (openbox draws the button
    // on every box), it would leave nothing that answers. It comes back at once instead.
    DesktopWindows::neverStayMinimised(&box);
    const int answer = box.exec();
    // The window the box stood over gets the keyboard back: some window managers give it
    // back only to ordinary windows, and the menu and the About box are tool windows.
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
