// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The message boxes the game shows: a text, a title, OK or Yes/No buttons and an icon.
// Every box is modal: the step that shows one goes on only once it has been answered.
enum class MsgButtons { Ok, YesNo };
enum class MsgIcon { None, Warning, Critical };
enum class MsgResult { Ok, Yes, No };

struct MsgRequest {
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    // For Yes/No boxes: the button that Enter presses.
    MsgResult defaultButton = MsgResult::Yes;

    bool operator==(const MsgRequest &) const = default;
};

class MsgBox {
public:
    virtual ~MsgBox() = default;
    virtual MsgResult show(const MsgRequest &request) = 0;
};

// A real modal QMessageBox with exactly the texts, buttons and icon asked for.
class QtMsgBox : public MsgBox {
public:
    MsgResult show(const MsgRequest &request) override;
    // The width a box needs for the window manager to show its whole title.
    static int widthForTitle(const QString &title, const QFont &font);
};

// Asks a Yes/No question; true unless the player answered No. A box that cannot be shown
// counts as Yes, so that a failure never keeps a window open.
bool notAnsweredNo(MsgBox &boxes, const MsgRequest &question);
