#include "widgets/AnimatedPicture.h"

#include <QMovie>

AnimatedPicture::AnimatedPicture(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void AnimatedPicture::setBackColor(const QColor &colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void AnimatedPicture::setFile(const QString &localPath)
{
    m_file = localPath;
    setMovie(nullptr);
    delete m_movie;
    m_movie = new QMovie(localPath, QByteArray(), this);
    // Frames are decoded as they play: a screen-wide strip of eighteen frames would
    // otherwise keep several megabytes of pictures.
    m_movie->setCacheMode(QMovie::CacheNone);
    if (!m_movie->isValid()) {
        delete m_movie;
        m_movie = nullptr;
        return;
    }
    setMovie(m_movie);
    if (isVisible())
        m_movie->start();
}

bool AnimatedPicture::isPlayable() const
{
    return m_movie && m_movie->isValid();
}

bool AnimatedPicture::isPlaying() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

void AnimatedPicture::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_movie)
        m_movie->start();
}

void AnimatedPicture::hideEvent(QHideEvent *event)
{
    QLabel::hideEvent(event);
    if (m_movie)
        m_movie->stop();
}
