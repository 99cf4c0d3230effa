// SPDX-License-Identifier: GPL-2.0-or-later
#include "widgets/AnimatedPicture.h"

#include "widgets/DesignScale.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QImageReader>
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
    m_movie = nullptr;
    delete m_data;
    m_data = nullptr;
    // Read whole, and only from an ordinary file: a named pipe in its place would block
    // the window for ever, a huge file would fill the memory.
    const std::optional<QByteArray> data = RegularFile::read(localPath);
    if (!data)
        return;
    m_data = new QBuffer(this);
    m_data->setData(*data);
    m_natural = QImageReader(m_data).size();
    m_data->close();
    m_movie = new QMovie(m_data, QByteArray(), this);
    // Frames are decoded as they play: a screen-wide strip of eighteen frames would
    // otherwise keep several megabytes of pictures.
    m_movie->setCacheMode(QMovie::CacheNone);
    if (!m_movie->isValid()) {
        delete m_movie;
        m_movie = nullptr;
        return;
    }
    fitMovie();
    setMovie(m_movie);
    if (isVisible())
        m_movie->start();
}

void AnimatedPicture::fitMovie()
{
    // A picture scaled down with its window scales its animation to its height; one scaled
    // up (a design filling a big screen) scales it up by as much, smoothly.
    if (!m_movie || !m_natural.isValid() || m_natural.height() <= 0)
        return;
    const qreal factor = DesignScale::factorOf(window());
    QSize size;
    if (height() > 0 && height() < m_natural.height())
        size = m_natural.scaled(m_natural.width(), height(), Qt::KeepAspectRatio);
    else if (factor > 1.0) {
        const int tall = qMin(height(), int(m_natural.height() * factor));
        size = QSize(qMax(1, int(qint64(m_natural.width()) * tall / m_natural.height())), tall);
    }
    m_movie->setScaledSize(size);
}

void AnimatedPicture::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitMovie();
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
