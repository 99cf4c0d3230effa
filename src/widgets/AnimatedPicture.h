// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

class QBuffer;
class QMovie;

// An animated GIF control: given a file, it plays the animation by itself whenever it is
// visible, over its back colour. A file that is missing or is no GIF shows nothing.
class AnimatedPicture : public QLabel {
    Q_OBJECT
public:
    explicit AnimatedPicture(QWidget *parent = nullptr);

    void setFile(const QString &localPath);
    QString file() const { return m_file; }
    // True when the file loaded and the animation can play.
    bool isPlayable() const;
    bool isPlaying() const;

    void setBackColor(const QColor &colour);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitMovie();

    QMovie *m_movie = nullptr;
    QSize m_natural;           // of the animation's frames
    QBuffer *m_data = nullptr; // the file's bytes, which the animation reads as it plays
    QString m_file;
};
