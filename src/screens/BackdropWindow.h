// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class StackingWatch;

// The empty, maximised, disabled window that stays behind the menu and the game screens
// for the whole run. It never takes the keyboard or the mouse and never becomes active.
// Window managers may still raise it (on a click, from a taskbar or a window switcher):
// the game's other windows are then raised in front of it again. It cannot be closed or
// brought down to a small size on its own; the game closes it when the player quits.
class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackdropWindow(QWidget *parent = nullptr);

    void closeForGood();

    // The game's visible windows that stand behind the backdrop, bottom to top.
    QList<QWidget *> windowsBehind() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void keepBehind();

    StackingWatch *m_watch = nullptr;
    bool m_closing = false;
};
