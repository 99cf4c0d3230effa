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

// Alt with the key of a letter, as a mnemonic asks for it ("&P" or "&p": Alt+P).
QKeySequence altKey(QChar letter)
{
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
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
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    QWidget *window = QApplication::activeWindow();
    // A key the layout already gives as a Latin letter or digit goes the usual way, unless
    // it is Alt with a letter that only a translation's mnemonic written in its own script
    // answers (Alt+A for "&שחק" in Hebrew).
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        || (key->text().size() == 1 && isLatin(key->text().at(0)))) {
        if (modifiers == Qt::AltModifier && window) {
            const QChar latin = latinOf(key);
            if (!mnemonicTarget(window, altKey(latin)) && activateMnemonic(window, {}, key->nativeScanCode()))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const QChar latin = latinAtPlace(key->nativeScanCode());
    if (!window)
        return QObject::eventFilter(watched, event);
    if (latin.isNull()) {
        // A key with no Latin letter (the comma's, where Russian types "б") may still be a
        // translation's mnemonic.
        if (modifiers == Qt::AltModifier && activateMnemonic(window, {}, key->nativeScanCode()))
            return true;
        return QObject::eventFilter(watched, event);
    }
    const bool command = modifiers & (Qt::AltModifier | Qt::ControlModifier);
    if (!command && isTextField(QApplication::focusWidget()))
        return QObject::eventFilter(watched, event);
    if (activateShortcut(window, qtKeyOf(latin), modifiers))
        return true;
    if (modifiers == Qt::AltModifier && activateMnemonic(window, latin, key->nativeScanCode()))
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

QObject *LayoutFreeKeys::mnemonicTarget(QWidget *window, const QKeySequence &wanted)
{
    const auto reachable = [window](const QWidget *w) {
        return w->isVisible() && w->isEnabled() && w->window() == window;
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (reachable(button) && QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (reachable(label) && label->buddy() && reachable(label->buddy())
            && QKeySequence::mnemonic(label->text()) == wanted)
            return label;
    }
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        if (!reachable(bar))
            continue;
        for (QAction *action : bar->actions()) {
            if (action->isEnabled() && action->isVisible() && QKeySequence::mnemonic(action->text()) == wanted)
                return action;
        }
    }
    return nullptr;
}

bool LayoutFreeKeys::activateMnemonic(QWidget *window, QChar latin, quint32 nativeScanCode)
{
    // The Latin letter first, then what the key types in the layouts of the game's other
    // languages: a translation's mnemonics are written in its own script.
    QList<QKeySequence> wanted;
    if (!latin.isNull())
        wanted.append(altKey(latin));
    for (const QChar letter : lettersAtPlace(nativeScanCode))
        wanted.append(altKey(letter));
    for (const QKeySequence &sequence : wanted) {
        QObject *target = mnemonicTarget(window, sequence);
        if (auto *button = qobject_cast<QAbstractButton *>(target)) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
        if (auto *label = qobject_cast<QLabel *>(target)) {
            label->buddy()->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
        if (auto *action = qobject_cast<QAction *>(target)) {
            action->trigger();
            return true;
        }
    }
    return false;
}

QString LayoutFreeKeys::lettersAtPlace(quint32 nativeScanCode)
{
    // What the Hebrew (SI-1452) and the Russian (JCUKEN) layouts type at the letter keys'
    // places, by the same key codes as latinAtPlace.
    struct Row {
        quint32 first;
        const char16_t *hebrew;
        const char16_t *russian;
    };
    static constexpr std::array<Row, 3> rows{{{24, u"/'\u05E7\u05E8\u05D0\u05D8\u05D5\u05DF\u05DD\u05E4",
                                               u"\u0439\u0446\u0443\u043A\u0435\u043D\u0433\u0448\u0449\u0437"},
                                              {38, u"\u05E9\u05D3\u05D2\u05DB\u05E2\u05D9\u05D7\u05DC\u05DA\u05E3",
                                               u"\u0444\u044B\u0432\u0430\u043F\u0440\u043E\u043B\u0434\u0436"},
                                              {52, u"\u05D6\u05E1\u05D1\u05D4\u05E0\u05DE\u05E6\u05EA\u05E5",
                                               u"\u044F\u0447\u0441\u043C\u0438\u0442\u044C\u0431\u044E"}}};
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("xcb") && !platform.startsWith(QLatin1String("wayland")))
        return {};
    for (const Row &row : rows) {
        const QString hebrew = QString::fromUtf16(row.hebrew);
        const QString russian = QString::fromUtf16(row.russian);
        if (nativeScanCode >= row.first && nativeScanCode < row.first + quint32(hebrew.size())) {
            const qsizetype at = qsizetype(nativeScanCode - row.first);
            QString letters(hebrew.at(at));
            if (at < russian.size())
                letters.append(russian.at(at));
            return letters;
        }
    }
    return {};
}
