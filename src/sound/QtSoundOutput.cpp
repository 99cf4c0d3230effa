#include "sound/QtSoundOutput.h"

#include <QFile>
#include <QSoundEffect>
#include <QUrl>

#include <utility>

bool isPlayableWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    const QByteArray riff = file.read(12);
    if (riff.size() != 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return false;
    auto le16 = [](const QByteArray &b, int at) { return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8; };
    auto le32 = [&](const QByteArray &b, int at) { return le16(b, at) | le16(b, at + 2) << 16; };
    bool formatOk = false;
    while (!file.atEnd()) {
        const QByteArray header = file.read(8);
        if (header.size() != 8)
            return false;
        const quint32 chunkSize = le32(header, 4);
        const qint64 start = file.pos();
        if (start + qint64(chunkSize) > size)
            return false; // a chunk that runs past the end: a cut-off file
        if (header.startsWith("fmt ")) {
            const QByteArray fmt = file.read(qMin<quint32>(chunkSize, 40));
            if (fmt.size() < 16)
                return false;
            const quint32 format = le16(fmt, 0), channels = le16(fmt, 2), rate = le32(fmt, 4), bits = le16(fmt, 14);
            formatOk = (format == 1 || format == 3 || format == 0xFFFE) && channels >= 1 && channels <= 8
                       && rate >= 1000 && rate <= 384000 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
        } else if (header.startsWith("data")) {
            return formatOk && chunkSize > 0;
        }
        if (!file.seek(start + chunkSize + (chunkSize & 1)))
            return false;
    }
    return false;
}

QtSoundOutput::QtSoundOutput() = default;

namespace {
// An effect still loading cannot be deleted without waiting for its loader; it is kept
// aside, still known, until the program ends.
void letGo(QSoundEffect *effect)
{
    static auto *stillLoading = new QList<QSoundEffect *>;
    if (!effect)
        return;
    if (effect->status() == QSoundEffect::Loading) {
        effect->stop();
        stillLoading->append(effect);
    } else {
        delete effect;
    }
}
} // namespace

QtSoundOutput::~QtSoundOutput()
{
    for (QSoundEffect *effect : std::as_const(m_effects))
        letGo(effect);
}

void QtSoundOutput::forget(const QString &localPath)
{
    QSoundEffect *effect = m_effects.take(localPath);
    if (effect && effect == m_current) {
        effect->stop();
        m_current = nullptr;
    }
    letGo(effect);
}

void QtSoundOutput::play(const QString &localPath)
{
    if (m_current)
        m_current->stop();
    m_current = nullptr;
    if (localPath.isEmpty())
        return;
    auto found = m_effects.find(localPath);
    if (found == m_effects.end()) {
        QSoundEffect *effect = nullptr;
        if (isPlayableWav(localPath)) {
            effect = new QSoundEffect;
            effect->setSource(QUrl::fromLocalFile(localPath));
        }
        found = m_effects.insert(localPath, effect);
    }
    m_current = *found;
    // Plays as soon as the file is loaded.
    if (m_current)
        m_current->play();
}

bool QtSoundOutput::isPlaying() const
{
    return m_current && m_current->status() == QSoundEffect::Ready && m_current->isPlaying();
}

QString QtSoundOutput::currentFile() const
{
    return m_current ? m_current->source().toLocalFile() : QString();
}
