// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

// A face drawn with vector strokes, so it stays crisp at any size: smiling, neutral
// (a straight mouth) or frowning. A picture either fills its box with the face, or, like
// the wide face strips of the splash and the menu, holds one face at its left end and
// leaves the rest of its frame empty and transparent.
class FacePicture : public QWidget {
    Q_OBJECT
public:
    enum class Mood { Smiling, Neutral, Frowning };
    enum class Look { Sunny, LineArt }; // a yellow face, or black strokes only

    FacePicture(Mood mood, Look look, QWidget *parent = nullptr);

    Mood mood() const { return m_mood; }
    // Puts one face of this size (in pixels) at the top-left corner instead of filling.
    // The face keeps its size in proportion to the picture's height, so a picture
    // scaled down with its window scales its face too.
    void setFaceSize(const QSize &size)
    {
        m_faceSize = size;
        m_heightForFace = height();
        update();
    }
    // A disabled picture lets clicks fall through to what lies beneath.
    void setTakesNoInput(bool noInput);

    static void paintFace(QPainter &p, const QRectF &box, Mood mood, Look look);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Mood m_mood;
    Look m_look;
    QSize m_faceSize;
    int m_heightForFace = 0; // the picture's height when the face size was given
};
