// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/DesignScale.h"

#include "platform/DesktopWindows.h"
#include "widgets/TranslatedDesign.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace {
// What a window's frame adds before the window manager has told (both borders across,
// a title bar and a border down), on the generous side.
constexpr QSize EstimatedFrame(4 + 4, 32 + 4);
// How long the frame of a shown window is looked at: every tenth of a second for 5 s.
constexpr int FrameWatchMs = 100;
constexpr int FrameWatchChecks = 50;
// The most a design is scaled up on a big screen (a 688-pixel design on a 8K screen's width).
constexpr qreal LargestFactor = 16.0;

int scaled(int value, qreal factor)
{
    return int(std::lround(value * factor));
}

// Edges are scaled, not sizes, so that controls that meet in the design still meet.
QRect scaledRect(const QRect &r, qreal factor)
{
    const int left = scaled(r.left(), factor), top = scaled(r.top(), factor);
    const int width = scaled(r.left() + r.width(), factor) - left;
    const int height = scaled(r.top() + r.height(), factor) - top;
    return QRect(left, top, r.width() > 0 ? qMax(1, width) : 0, r.height() > 0 ? qMax(1, height) : 0);
}

// A radio button's or a check box's indicator grows with its text on a big screen, to stay
// easy to see and to hit. Shrunk designs keep the style's own size.
void scaleIndicator(QWidget *widget, qreal factor)
{
    const bool radio = qobject_cast<QRadioButton *>(widget) != nullptr;
    if (!radio && !qobject_cast<QCheckBox *>(widget))
        return;
    QString sheet;
    if (factor > 1.0) {
        const int designed =
            QApplication::style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth);
        sheet = QStringLiteral("%1::indicator { width: %2px; height: %2px; }")
                    .arg(radio ? QLatin1String("QRadioButton") : QLatin1String("QCheckBox"))
                    .arg(qRound(designed * factor));
    }
    // Set only when it changes: a new sheet polishes the control again.
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

QFont scaledFont(QFont font, qreal factor)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(1, scaled(font.pixelSize(), factor)));
    return font;
}

QScreen *screenOf(const QWidget *window)
{
    QScreen *screen = window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}
} // namespace

bool DesignScale::s_filling = false;
QList<DesignScale *> DesignScale::s_all;

DesignScale *DesignScale::attach(QWidget *window, QWidget *root, QSize designSize)
{
    // Mirrored for a language read right to left, its texts fitted in another language;
    // what it is then is its design.
    TranslatedDesign::adapt(root, designSize.width());
    auto *scale = new DesignScale(window, root, designSize);
    if (s_filling)
        scale->followFilling();
    else
        scale->refit();
    return scale;
}

void DesignScale::setFilling(bool filling)
{
    if (filling == s_filling)
        return;
    s_filling = filling;
    for (DesignScale *scale : std::as_const(s_all))
        scale->followFilling();
}

bool DesignScale::isFilling()
{
    return s_filling;
}

QColor DesignScale::surroundColour()
{
    // A little darker than a window's ground, so the design stands out as a card on it.
    return QGuiApplication::palette().color(QPalette::Window).darker(125);
}

QRect DesignScale::designRect() const
{
    return QRect(m_offset, QSize(scaled(m_design.width(), m_factor), scaled(m_design.height(), m_factor)));
}

qreal DesignScale::factorOf(const QWidget *window)
{
    const auto *scale = window ? window->findChild<DesignScale *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    return scale ? scale->factor() : 1.0;
}

DesignScale::DesignScale(QWidget *window, QWidget *root, QSize designSize)
    : QObject(window), m_window(window), m_root(root), m_design(designSize),
      m_fixed(window->minimumSize() == window->maximumSize())
{
    if (m_fixed)
        m_extra = window->size() - root->size();
    window->installEventFilter(this);
    m_frameWatch.setInterval(FrameWatchMs);
    connect(&m_frameWatch, &QTimer::timeout, this, &DesignScale::checkFrame);
    s_all.append(this);
}

DesignScale::~DesignScale()
{
    s_all.removeOne(this);
}

void DesignScale::followFilling()
{
    constexpr int Unbounded = QWIDGETSIZE_MAX;
    if (s_filling) {
        // The room is the whole screen: a fixed window lets go of its size.
        passForDialog();
        if (m_fixed) {
            DesktopWindows::allowFullScreen(m_window, true);
            m_window->setMinimumSize(0, 0);
            m_window->setMaximumSize(Unbounded, Unbounded);
            if (m_root != m_window) {
                m_root->setMinimumSize(0, 0);
                m_root->setMaximumSize(Unbounded, Unbounded);
            }
        }
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    } else {
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
        if (m_window->windowHandle())
            m_window->windowHandle()->setFlags(m_window->windowFlags());
        // A fixed window takes its size again, and its place in the middle of the screen.
        if (m_fixed) {
            DesktopWindows::allowFullScreen(m_window, false);
            apply(fittingFactor(), QPoint());
            if (const QScreen *screen = screenOf(m_window)) {
                QRect frame = m_window->frameGeometry();
                frame.setSize(m_window->size() + (frameMargins().isValid() ? frameMargins() : QSize()));
                frame.moveCenter(screen->availableGeometry().center());
                m_window->move(frame.topLeft());
            }
        }
    }
    refit();
    m_root->update();
}

void DesignScale::passForDialog()
{
    // Window managers fill the screen with ordinary windows and dialogs, not with tool
    // windows: a tool window passes for a dialog meanwhile.
    if (m_window->windowType() == Qt::Tool && m_window->windowHandle())
        m_window->windowHandle()->setFlags((m_window->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
}

QPoint DesignScale::centredOffset(qreal factor) const
{
    const QSize shown(scaled(m_design.width(), factor), scaled(m_design.height(), factor));
    const QSize room = m_root->size();
    // At its own size the design stands at the room's start: the left edge, or the right
    // one for a language read right to left.
    if (!s_filling)
        return QPoint(m_root->isRightToLeft() ? qMax(0, room.width() - shown.width()) : 0, 0);
    return QPoint(qMax(0, (room.width() - shown.width()) / 2), qMax(0, (room.height() - shown.height()) / 2));
}

void DesignScale::paintSurround()
{
    const QRect design = designRect();
    const QRect all = m_root->rect();
    if (design.contains(all))
        return;
    QPainter p(m_root);
    const QColor surround = surroundColour();
    p.fillRect(QRect(all.left(), all.top(), all.width(), design.top() - all.top()), surround);
    p.fillRect(QRect(all.left(), design.bottom() + 1, all.width(), all.bottom() - design.bottom()), surround);
    p.fillRect(QRect(all.left(), design.top(), design.left() - all.left(), design.height()), surround);
    p.fillRect(QRect(design.right() + 1, design.top(), all.right() - design.right(), design.height()), surround);
}

void DesignScale::checkFrame()
{
    if (!m_window->isVisible() || ++m_frameChecks > FrameWatchChecks) {
        m_frameWatch.stop();
        return;
    }
    if (frameMargins() != m_frameSeen)
        refit();
}

bool DesignScale::eventFilter(QObject *watched, QEvent *event)
{
    if (m_applying)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists by now, and is not on the screen yet.
        if (watched == m_window && s_filling) {
            passForDialog();
            // Where the window was to stand at its own size does not matter now: a window
            // manager may keep a place asked for even for a full-screen window.
            if (const QScreen *screen = screenOf(m_window)) {
                m_applying = true;
                m_window->setGeometry(screen->geometry());
                m_applying = false;
            }
        }
        if (watched == m_window && keepsItsSize()) {
            m_frameChecks = 0;
            m_frameWatch.start();
        }
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ScreenChangeInternal:
        if (watched == m_window || (s_filling && watched == m_root && event->type() == QEvent::Resize))
            refit();
        break;
    case QEvent::Paint:
        // Around a design that fills the screen, the surround; the root's own ground and
        // controls are painted over it in the design's box.
        if (watched == m_root && s_filling)
            paintSurround();
        // By the first painting the window manager has framed the window, or left it
        // without a frame: what it did replaces the guess.
        if (watched == m_window && keepsItsSize() && !m_frameKnown) {
            m_frameKnown = true;
            refit();
        } else if (watched == m_window && keepsItsSize() && frameMargins() != m_frameSeen) {
            // Framed (or framed anew) after it was placed, which sends the window no move
            // of its own: placed again with the frame it now has.
            refit();
        }
        break;
    case QEvent::ChildPolished:
        // A control made after the design was fitted (a caption that appears later) is
        // fitted too, before it shows.
        if (m_factor != 1.0 || !m_offset.isNull()) {
            auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (child && !child->isWindow() && m_root->isAncestorOf(child)) {
                m_applying = true;
                applyTo(child, m_factor, {m_factor, m_offset});
                m_applying = false;
            }
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

qreal DesignScale::fittingFactor() const
{
    QSize room;
    if (keepsItsSize()) {
        const QScreen *screen = screenOf(m_window);
        if (!screen)
            return m_factor;
        const QSize frame = frameMargins();
        room = screen->availableGeometry().size()
               - (frame.isValid() ? frame
                  : m_frameKnown  ? QSize(0, 0)
                                  : EstimatedFrame)
               - m_extra;
    } else {
        room = m_root->size();
    }
    const qreal factor = qMin(qreal(room.width()) / m_design.width(), qreal(room.height()) / m_design.height());
    return qBound(0.1, factor, s_filling ? LargestFactor : 1.0);
}

QSize DesignScale::frameMargins() const
{
    const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
    return frame.width() <= 0 && frame.height() <= 0 ? QSize() : frame.expandedTo(QSize(0, 0));
}

void DesignScale::refit()
{
    if (keepsItsSize() && m_window->isVisible()) {
        m_frameSeen = frameMargins();
        if (m_frameSeen.isValid())
            m_frameKnown = true;
    }
    const qreal factor = fittingFactor();
    const QPoint offset = centredOffset(factor);
    if (std::abs(factor - m_factor) > 0.001 || offset != m_offset)
        apply(factor, offset);
    if (keepsItsSize() && m_window->isVisible())
        keepOnScreen();
}

void DesignScale::apply(qreal factor, QPoint offset)
{
    m_applying = true;
    const QPoint oldOffset = m_offset;
    const qreal oldFactor = m_factor;
    // Set first: a control resized now sees the scale it is shown at.
    m_offset = offset;
    m_factor = factor;
    applyTo(m_root, factor, {oldFactor, oldOffset});
    if (keepsItsSize()) {
        const QSize size = QSize(scaled(m_design.width(), factor), scaled(m_design.height(), factor));
        if (m_root != m_window) {
            m_root->setFixedSize(size);
            if (QLayout *layout = m_window->layout())
                layout->activate();
        }
        m_window->setFixedSize(size + m_extra);
    }
    m_applying = false;
    m_root->update();
}

void DesignScale::applyTo(QWidget *widget, qreal factor, Fitted old)
{
    const bool isRoot = widget == m_root;
    // The root's own controls stand where the design is centred; theirs inside them.
    const bool onRoot = !isRoot && widget->parentWidget() == m_root;
    auto found = m_designs.find(widget);
    if (found == m_designs.end()) {
        // First seen: what it has now is its design.
        Design design{widget->geometry(), widget->font(), isRoot || widget->testAttribute(Qt::WA_SetFont), {}, {}};
        design.applied = design.rect;
        design.appliedFont = design.font;
        found = m_designs.insert(widget, design);
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, this, [this, widget] { m_designs.remove(widget); });
    } else {
        // Changed by itself since it was last fitted: taken as made at that scale.
        Design &design = *found;
        if (widget->geometry() != design.applied) {
            const QRect now = widget->geometry();
            if (now.topLeft() != design.applied.topLeft()) {
                const QPoint unshifted = now.topLeft() - (onRoot ? old.offset : QPoint());
                design.rect.moveTopLeft(scaledRect(QRect(unshifted, QSize(1, 1)), 1.0 / old.factor).topLeft());
            }
            if (now.size() != design.applied.size())
                design.rect.setSize(scaledRect(QRect(QPoint(), now.size()), 1.0 / old.factor).size());
        }
        if (widget->testAttribute(Qt::WA_SetFont) && (!design.ownFont || widget->font() != design.appliedFont)) {
            design.font = scaledFont(widget->font(), 1.0 / old.factor);
            design.ownFont = true;
        }
    }
    Design &design = *found;
    if (!isRoot)
        widget->setGeometry(scaledRect(design.rect, factor).translated(onRoot ? m_offset : QPoint()));
    // The design's edge clips what reaches past it (faces half off the menu's edge), as
    // the window's own edge does at the design's size.
    if (onRoot) {
        const QRect inside = designRect();
        if (s_filling && !inside.contains(widget->geometry()))
            widget->setMask(QRegion(inside.intersected(widget->geometry()).translated(-widget->pos())));
        else if (!widget->mask().isEmpty())
            widget->clearMask();
    }
    // Fonts given to a control are scaled; fonts taken from the container follow it.
    if (design.ownFont)
        widget->setFont(factor == 1.0 ? design.font : scaledFont(design.font, factor));
    scaleIndicator(widget, factor);
    design.applied = widget->geometry();
    design.appliedFont = widget->font();
    for (QObject *child : widget->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow())
            applyTo(control, factor, old);
    }
}

void DesignScale::keepOnScreen()
{
    const QScreen *screen = screenOf(m_window);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = m_window->frameGeometry();
    if (area.contains(frame))
        return;
    frame.moveRight(qMin(frame.right(), area.right()));
    frame.moveBottom(qMin(frame.bottom(), area.bottom()));
    frame.moveLeft(qMax(frame.left(), area.left()));
    frame.moveTop(qMax(frame.top(), area.top()));
    // Placed by its client area, as a window placed that way must be: a window manager
    // keeps the gravity it was first given, so a move of the frame could land elsewhere.
    const QPoint clientOffset = m_window->geometry().topLeft() - m_window->frameGeometry().topLeft();
    m_applying = true;
    m_window->setGeometry(QRect(frame.topLeft() + clientOffset, m_window->size()));
    m_applying = false;
}
