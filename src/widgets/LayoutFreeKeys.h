// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QChar>
#include <QKeySequence>
#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

// Keys that work whatever keyboard layout is active. With a layout that types no Latin
// letters (Hebrew, say, where the key A types "ש"), a key still stands for the Latin
// letter or digit printed at its place on a US keyboard: the answer keys a to d, every
// Alt mnemonic (Alt+P for "&Play") and every single-key shortcut of a window work as
// they do with an English layout. A layout that types Latin letters (French, German...)
// keeps its own letters. Typing into a text field is left alone.
//
// Installed once on the application.
class LayoutFreeKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The Latin letter (lower case) or digit this key stands for, or a null QChar.
    static QChar latinOf(const QKeyEvent *event);
    // The same, from the key's place alone (the X11 and Wayland key code of Linux).
    static QChar latinAtPlace(quint32 nativeScanCode);
    // The letters the layouts of the game's other languages (Hebrew, Russian) type at a
    // key's place.
    static QString lettersAtPlace(quint32 nativeScanCode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool activateShortcut(QWidget *window, int key, Qt::KeyboardModifiers modifiers);
    static bool activateMnemonic(QWidget *window, QChar latin, quint32 nativeScanCode);
    static QObject *mnemonicTarget(QWidget *window, const QKeySequence &wanted);
};
