// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/ChildPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace {
// Walks round the centre 2 × points times, alternating outer and inner radius, starting straight
// up (−π/2, as y grows downward) and stepping π/points; for points = 5 that gives ten vertices 36°
// apart, tips on the even ones.
QPolygonF starPoints(const QPointF &centre, double outer, double inner, int points)
{
    QPolygonF star;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / points;
        star << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return star;
}
} // namespace

ChildPicture::ChildPicture(const QString &name, QWidget *parent) : QWidget(parent), m_name(name) {}

const QStringList &ChildPicture::names()
{
    // Built once on first call and shared by every caller.
    static const QStringList all = {QStringLiteral("sun"),   QStringLiteral("moon"),   QStringLiteral("star"),
                                    QStringLiteral("heart"), QStringLiteral("flower"), QStringLiteral("fish"),
                                    QStringLiteral("tree"),  QStringLiteral("ball")};
    return all;
}

void ChildPicture::setName(const QString &name)
{
    m_name = name;
    update();
}

void ChildPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Draws into the largest centred square, so the picture keeps its shape; a 100×60 widget
    // paints a 60×60 square at x = 20.
    const int side = qMin(width(), height());
    paint(p, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), m_name);
}

QIcon ChildPicture::icon(const QString &name, int size)
{
    QPixmap pixmap(size, size);
    // A transparent ground leaves only the drawn shape visible in the icon.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    paint(p, QRectF(0, 0, size, size), name);
    return QIcon(pixmap);
}

void ChildPicture::paint(QPainter &p, const QRectF &box, const QString &name)
{
    // Saved and restored so the caller's pen, brush and hints come back unchanged; a name matching
    // none of the branches draws nothing.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // An 8% margin on every side keeps the outline inside the box; at 48 px the inset is 3.84,
    // leaving r = 20.16 and a pen 1.68 wide.
    const QRectF b = box.adjusted(box.width() * 0.08, box.height() * 0.08, -box.width() * 0.08, -box.height() * 0.08);
    const QPointF c = b.center();
    const double r = b.width() / 2;
    p.setPen(QPen(Qt::black, qMax(1.0, b.width() / 24)));
    if (name == QLatin1String("sun")) {
        p.setBrush(QColor(255, 200, 0));
        // Twelve shallow points make the rays, and the disc drawn over them hides their inner
        // ends.
        p.drawPolygon(starPoints(c, r, r * 0.72, 12));
        p.drawEllipse(c, r * 0.55, r * 0.55);
    } else if (name == QLatin1String("moon")) {
        QPainterPath disc, bite;
        disc.addEllipse(c, r * 0.9, r * 0.9);
        bite.addEllipse(c + QPointF(r * 0.45, -r * 0.2), r * 0.75, r * 0.75);
        p.setBrush(QColor(250, 230, 120));
        // The crescent is the disc minus a smaller one offset to the upper right.
        p.drawPath(disc.subtracted(bite));
    } else if (name == QLatin1String("star")) {
        p.setBrush(QColor(255, 170, 0));
        // A five-point star reaches r above its centre but only about 0.81 r below, so it is
        // lowered slightly to sit evenly in the box.
        p.drawPolygon(starPoints(c + QPointF(0, r * 0.08), r, r * 0.42, 5));
    } else if (name == QLatin1String("heart")) {
        QPainterPath heart;
        heart.moveTo(c.x(), b.bottom() - r * 0.1);
        // Two mirrored curves run from the bottom tip up to the top notch and back down the other
        // side.
        heart.cubicTo(b.left() - r * 0.2, c.y(), b.left() + r * 0.3, b.top() - r * 0.1, c.x(), b.top() + r * 0.45);
        heart.cubicTo(b.right() - r * 0.3, b.top() - r * 0.1, b.right() + r * 0.2, c.y(), c.x(), b.bottom() - r * 0.1);
        p.setBrush(QColor(230, 40, 60));
        p.drawPath(heart);
    } else if (name == QLatin1String("flower")) {
        p.setBrush(QColor(240, 110, 200));
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            p.drawEllipse(c + QPointF(r * 0.5 * std::cos(a), r * 0.5 * std::sin(a)), r * 0.38, r * 0.38);
        }
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(c, r * 0.3, r * 0.3);
    } else if (name == QLatin1String("fish")) {
        p.setBrush(QColor(60, 150, 240));
        // Tail on the right, body shifted left, then the eye.
        p.drawPolygon(QPolygonF({c + QPointF(r * 0.35, 0), c + QPointF(r, -r * 0.5), c + QPointF(r, r * 0.5)}));
        p.drawEllipse(c - QPointF(r * 0.2, 0), r * 0.7, r * 0.45);
        p.setBrush(Qt::black);
        p.drawEllipse(c - QPointF(r * 0.55, r * 0.1), r * 0.07, r * 0.07);
    } else if (name == QLatin1String("tree")) {
        p.setBrush(QColor(140, 90, 40));
        p.drawRect(QRectF(c.x() - r * 0.15, c.y() + r * 0.2, r * 0.3, r * 0.75));
        p.setBrush(QColor(40, 170, 60));
        p.drawEllipse(c - QPointF(0, r * 0.25), r * 0.75, r * 0.65);
    } else if (name == QLatin1String("ball")) {
        p.setBrush(QColor(250, 250, 250));
        p.drawEllipse(c, r * 0.9, r * 0.9);
        p.setBrush(QColor(230, 60, 40));
        // Angles are in sixteenths of a degree: 0 to 180 × 16 fills the upper half red.
        p.drawChord(QRectF(c.x() - r * 0.9, c.y() - r * 0.9, r * 1.8, r * 1.8), 0, 180 * 16);
        p.drawLine(c - QPointF(r * 0.9, 0), c + QPointF(r * 0.9, 0));
    }
    p.restore();
}
