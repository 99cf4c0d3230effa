#pragma once

#include <QWidget>

// The empty, maximised, disabled window that stays behind the menu and the game screens
// for the whole run. It never takes the keyboard or the mouse and never becomes active.
class BackdropWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackdropWindow(QWidget *parent = nullptr);
};
