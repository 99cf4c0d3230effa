// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/LayoutFreeKeys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <array>

namespace {
bool isLatin(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
           || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// Where text is typed, a key types what its layout says.
bool isTextField(const QWidget *widget)
{
    if (!widget)
        return false;
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->isEditable();
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

Qt::Key qtKeyOf(QChar latin)
{
    return latin.isDigit() ? Qt::Key(Qt::Key_0 + (latin.unicode() - '0'))
                           : Qt::Key(Qt::Key_A + (latin.toLower().unicode() - 'a'));
}
} // namespace

QChar LayoutFreeKeys::latinAtPlace(quint32 nativeScanCode)
{
    // The key codes of X11 and of Wayland on Linux (the kernel's code + 8) for the rows of
    // a US keyboard: digits from 10, QWERTY from 24, ASDF from 38, ZXCV from 52.
    struct Row {
        quint32 first;
        const char *keys;
    };
    static constexpr std::array<Row, 4> rows{
        {{10, "1234567890"}, {24, "qwertyuiop"}, {38, "asdfghjkl"}, {52, "zxcvbnm"}}};
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return {};
    for (const Row &row : rows) {
        const quint32 length = quint32(qstrlen(row.keys));
        if (nativeScanCode >= row.first && nativeScanCode < row.first + length)
            return QLatin1Char(row.keys[nativeScanCode - row.first]);
    }
    return {};
}

QChar LayoutFreeKeys::latinOf(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1 && isLatin(text.at(0)))
        return text.at(0).toLower();
    // With Alt or Ctrl held a layout may type nothing; the key is then Qt's own.
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return QChar(key).toLower();
    return latinAtPlace(event->nativeScanCode());
}

bool LayoutFreeKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int qtKey = key->key();
    // A key the layout already gives as a Latin letter or digit goes the usual way.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || (key->text().size() == 1 && isLatin(key->text().at(0))))
        return QObject::eventFilter(watched, event);
    const QChar latin = latinAtPlace(key->nativeScanCode());
    QWidget *window = QApplication::activeWindow();
    if (latin.isNull() || !window)
        return QObject::eventFilter(watched, event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool command = modifiers & (Qt::AltModifier | Qt::ControlModifier);
    if (!command && isTextField(QApplication::focusWidget()))
        return QObject::eventFilter(watched, event);
    if (activateShortcut(window, qtKeyOf(latin), modifiers))
        return true;
    if (modifiers == Qt::AltModifier && activateMnemonic(window, latin))
        return true;
    return QObject::eventFilter(watched, event);
}

bool LayoutFreeKeys::activateShortcut(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    const QKeySequence wanted(QKeyCombination(modifiers, Qt::Key(key)));
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (shortcut->isEnabled() && shortcut->keys().contains(wanted)) {
            emit shortcut->activated();
            return true;
        }
    }
    return false;
}

bool LayoutFreeKeys::activateMnemonic(QWidget *window, QChar letter)
{
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, qtKeyOf(letter)));
    const auto reachable = [window](const QWidget *w) {
        return w->isVisible() && w->isEnabled() && w->window() == window;
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (reachable(button) && QKeySequence::mnemonic(button->text()) == wanted) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (reachable(label) && label->buddy() && reachable(label->buddy())
            && QKeySequence::mnemonic(label->text()) == wanted) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (!reachable(bar))
            continue;
        for (QAction *action : bar->actions()) {
            if (action->isEnabled() && action->isVisible() && QKeySequence::mnemonic(action->text()) == wanted) {
                action->trigger();
                return true;
            }
        }
    }
    return false;
}
