#pragma once

#include <QLabel>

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

private:
    QMovie *m_movie = nullptr;
    QString m_file;
};
