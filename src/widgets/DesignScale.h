// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

// Fits a window's design into its room. Every window is designed for a client area of a
// given size (the design size); when the room the window gets is smaller (a small screen, a
// large scale factor), the whole design is scaled down uniformly to fit: positions, sizes
// and fonts together, from the top-left corner. In a room of the design size or larger
// nothing changes.
//
// A resizable window (the game screens) fits the client area it is given. A window of
// fixed size (the splash, the menu, the About box) takes the room its screen offers,
// shrinks to the scaled design and is kept inside the screen.
//
// On a big screen (a classroom's projector) every window may fill the screen instead:
// shown full screen, its design scaled up or down to fill the screen's limiting
// dimension, centred, the rest of the screen in the surround colour. Text, glyphs and
// faces are drawn at the scaled size, so they stay sharp.
//
// The design of each control is what it had when first seen; a control that later moves,
// resizes itself or changes its font (a label that fits its text, a font the player
// picks) has that change taken as made at the scale of the moment.
class DesignScale : public QObject {
    Q_OBJECT
public:
    // Watches a window whose design, the children of root, is laid out for a client
    // area of designSize pixels. Root is the window itself, or the part of it that holds
    // the design (under a menu bar, say). Lives as long as the window.
    static DesignScale *attach(QWidget *window, QWidget *root, QSize designSize);
    // The scale the window's design is shown at: 1, or less when it has been fitted.
    static qreal factorOf(const QWidget *window);

    // Whether every window fills its screen; off (the design's own size) by default.
    // Switching it switches every window there is, and those made later.
    static void setFilling(bool filling);
    static bool isFilling();
    // The colour around a design that fills a screen.
    static QColor surroundColour();

    qreal factor() const { return m_factor; }
    // Where the design stands in the window's root, as shown now.
    QRect designRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Design {
        QRect rect;
        QFont font;
        bool ownFont = false;
        QRect applied;
        QFont appliedFont;
    };

    DesignScale(QWidget *window, QWidget *root, QSize designSize);
    ~DesignScale() override;
    void refit();
    // Shows the window full screen, or as designed, as the filling says.
    void followFilling();
    void passForDialog();
    // Whether the window keeps to its design's size (a fixed window not filling the screen).
    bool keepsItsSize() const { return m_fixed && !s_filling; }
    QPoint centredOffset(qreal factor) const;
    void paintSurround();
    qreal fittingFactor() const;
    // The size the window's frame adds, once the window manager has framed it.
    QSize frameMargins() const;
    void apply(qreal factor, QPoint offset);
    // How the design was shown when last fitted, to read a control's own changes by.
    struct Fitted {
        qreal factor;
        QPoint offset;
    };
    void applyTo(QWidget *widget, qreal factor, Fitted old);
    void keepOnScreen();
    void checkFrame();

    QWidget *m_window;
    QWidget *m_root;
    QSize m_design;
    QSize m_extra; // what the window holds besides the design (a menu bar), fixed windows only
    bool m_fixed;
    qreal m_factor = 1.0;
    QPoint m_offset; // of the design in the root, when it is centred there
    bool m_applying = false;
    bool m_frameKnown = false;
    QSize m_frameSeen; // the frame margins last fitted to
    // A window manager may frame a window well after it shows (on a busy machine), which
    // tells the window nothing: the frame is looked at for a while after each showing.
    QTimer m_frameWatch;
    int m_frameChecks = 0;
    QHash<QWidget *, Design> m_designs;

    static bool s_filling;
    static QList<DesignScale *> s_all;
};
