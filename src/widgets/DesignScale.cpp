// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/DesignScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace {
// What a window's frame adds before the window manager has told (both borders across,
// a title bar and a border down), on the generous side.
constexpr QSize EstimatedFrame(4 + 4, 32 + 4);
// How long the frame of a shown window is looked at: every tenth of a second for 5 s.
constexpr int FrameWatchMs = 100;
constexpr int FrameWatchChecks = 50;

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

DesignScale *DesignScale::attach(QWidget *window, QWidget *root, QSize designSize)
{
    auto *scale = new DesignScale(window, root, designSize);
    scale->refit();
    return scale;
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
        if (watched == m_window && m_fixed) {
            m_frameChecks = 0;
            m_frameWatch.start();
        }
        [[fallthrough]];
    case QEvent::Resize:
    case QEvent::Move:
    case QEvent::ScreenChangeInternal:
        if (watched == m_window)
            refit();
        break;
    case QEvent::Paint:
        // By the first painting the window manager has framed the window, or left it
        // without a frame: what it did replaces the guess.
        if (watched == m_window && m_fixed && !m_frameKnown) {
            m_frameKnown = true;
            refit();
        } else if (watched == m_window && m_fixed && frameMargins() != m_frameSeen) {
            // Framed (or framed anew) after it was placed, which sends the window no move
            // of its own: placed again with the frame it now has.
            refit();
        }
        break;
    case QEvent::ChildPolished:
        // A control made after the design was fitted (a caption that appears later) is
        // fitted too, before it shows.
        if (m_factor != 1.0) {
            auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
            if (child && !child->isWindow() && m_root->isAncestorOf(child)) {
                m_applying = true;
                applyTo(child, m_factor);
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
    if (m_fixed) {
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
    return qBound(0.1, factor, 1.0);
}

QSize DesignScale::frameMargins() const
{
    const QSize frame = m_window->frameGeometry().size() - m_window->geometry().size();
    return frame.width() <= 0 && frame.height() <= 0 ? QSize() : frame.expandedTo(QSize(0, 0));
}

void DesignScale::refit()
{
    if (m_fixed && m_window->isVisible()) {
        m_frameSeen = frameMargins();
        if (m_frameSeen.isValid())
            m_frameKnown = true;
    }
    const qreal factor = fittingFactor();
    if (std::abs(factor - m_factor) > 0.001)
        apply(factor);
    if (m_fixed && m_window->isVisible())
        keepOnScreen();
}

void DesignScale::apply(qreal factor)
{
    m_applying = true;
    applyTo(m_root, factor);
    m_factor = factor;
    if (m_fixed) {
        const QSize size = QSize(scaled(m_design.width(), factor), scaled(m_design.height(), factor));
        if (m_root != m_window) {
            m_root->setFixedSize(size);
            if (QLayout *layout = m_window->layout())
                layout->activate();
        }
        m_window->setFixedSize(size + m_extra);
    }
    m_applying = false;
}

void DesignScale::applyTo(QWidget *widget, qreal factor)
{
    const bool isRoot = widget == m_root;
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
            if (now.topLeft() != design.applied.topLeft())
                design.rect.moveTopLeft(scaledRect(QRect(now.topLeft(), QSize(1, 1)), 1.0 / m_factor).topLeft());
            if (now.size() != design.applied.size())
                design.rect.setSize(scaledRect(QRect(QPoint(), now.size()), 1.0 / m_factor).size());
        }
        if (widget->testAttribute(Qt::WA_SetFont) && (!design.ownFont || widget->font() != design.appliedFont)) {
            design.font = scaledFont(widget->font(), 1.0 / m_factor);
            design.ownFont = true;
        }
    }
    Design &design = *found;
    if (!isRoot)
        widget->setGeometry(scaledRect(design.rect, factor));
    // Fonts given to a control are scaled; fonts taken from the container follow it.
    if (design.ownFont)
        widget->setFont(factor == 1.0 ? design.font : scaledFont(design.font, factor));
    design.applied = widget->geometry();
    design.appliedFont = widget->font();
    for (QObject *child : widget->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow())
            applyTo(control, factor);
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
