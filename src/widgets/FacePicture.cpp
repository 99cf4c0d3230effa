// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/FacePicture.h"

#include "widgets/TranslatedDesign.h"

#include <QPainter>
#include <QPainterPath>

FacePicture::FacePicture(Mood mood, Look look, QWidget *parent) : QWidget(parent), m_mood(mood), m_look(look)
{
    // A translucent background lets whatever lies beneath show through around the round face, and
    // through the empty rest of a face strip.
    setAttribute(Qt::WA_TranslucentBackground);
}

void FacePicture::setTakesNoInput(bool noInput)
{
    setEnabled(!noInput);
    // Disabling the widget alone does not hand clicks on; the transparent-for-mouse attribute lets
    // them reach the widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, noInput);
}

void FacePicture::paintFace(QPainter &p, const QRectF &box, Mood mood, Look look)
{
    // Keep the face round inside whatever box it is given.
    const qreal d = qMin(box.width(), box.height());
    // The face is the largest square centred in the box: a box of 100×60 gives d = 60 and a face
    // from x 20 to 80, y 0 to 60.
    const QRectF face(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    // The stroke is 6% of the diameter, never under one pixel: d = 60 gives 3.6.
    const qreal line = qMax<qreal>(1.0, d * 0.06);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(look == Look::Sunny ? QColor(255, 214, 0) : QColor(Qt::transparent));
    p.drawEllipse(face.adjusted(line / 2, line / 2, -line / 2, -line / 2));

    // Eyes: two upright ovals.
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // Eyes scale with the face: d = 60 gives ovals 6 wide and 10.2 tall, topped at 16.2 and
    // centred at 32% and 68% across.
    const qreal ew = d * 0.10, eh = d * 0.17;
    const qreal ey = face.top() + d * 0.27;
    p.drawEllipse(QRectF(face.left() + d * 0.32 - ew / 2, ey, ew, eh));
    p.drawEllipse(QRectF(face.left() + d * 0.68 - ew / 2, ey, ew, eh));

    // Mouth.
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const qreal mx1 = face.left() + d * 0.27, mx2 = face.left() + d * 0.73;
    const qreal my = face.top() + d * 0.66;
    QPainterPath mouth;
    mouth.moveTo(mx1, my);
    switch (mood) {
    // Control points 16% below the ends bow the curve downward into a smile.
    case Mood::Smiling: mouth.cubicTo(mx1 + d * 0.08, my + d * 0.16, mx2 - d * 0.08, my + d * 0.16, mx2, my); break;
    case Mood::Neutral:
        // The start is moved 5% lower, so the straight mouth sits a little under the smile's ends.
        mouth.moveTo(mx1, my + d * 0.05);
        mouth.lineTo(mx2, my + d * 0.05);
        break;
    case Mood::Frowning:
        mouth.moveTo(mx1, my + d * 0.12);
        // Ends 12% low and control points 3% high arch the curve upward.
        mouth.cubicTo(mx1 + d * 0.08, my - d * 0.03, mx2 - d * 0.08, my - d * 0.03, mx2, my + d * 0.12);
        break;
    }
    p.drawPath(mouth);
    // Restoring undoes the pen, brush and antialiasing, so a caller's painter comes back as it was
    // given.
    p.restore();
}

void FacePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF box(rect());
    if (m_faceSize.isValid()) {
        // The face grows or shrinks with the picture's height: a 40×40 face set at height 80,
        // shown at height 60, gives k = 0.75 and a 30×30 box. A recorded height of 0 leaves k at
        // 1.
        const qreal k = m_heightForFace > 0 ? qreal(height()) / m_heightForFace : 1.0;
        box = QRectF(QPointF(0, 0), QSizeF(m_faceSize) * k);
        // In a design mirrored to read right to left, the face stands at the top-right.
        if (TranslatedDesign::isMirrored(this))
            box.moveRight(width());
    }
    paintFace(p, box, m_mood, m_look);
}
