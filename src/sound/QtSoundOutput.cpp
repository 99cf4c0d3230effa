// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/QtSoundOutput.h"

#include "sound/WavFile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QHash>
#include <QMediaDevices>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <atomic>

// What the window and the sound thread share: the latest request the sound thread has not
// taken yet, and what it last said it plays. The lock is only ever held for a few copies,
// never while the sound server is being talked to.
struct SoundRequests {
    QMutex mutex;
    QString pending;
    bool hasPending = false;
    QString current;
    std::atomic<bool> playing{false};
};

// Lives on the sound thread and does all the talking to the sound server there.
class SoundWorker : public QObject {
public:
    explicit SoundWorker(std::shared_ptr<SoundRequests> requests)
        : m_requests(std::move(requests)), m_buffer(new QBuffer(this)), m_ending(new QTimer(this)),
          m_release(new QTimer(this))
    {
        m_ending->setSingleShot(true);
        m_release->setSingleShot(true);
        connect(m_ending, &QTimer::timeout, this, &SoundWorker::ended);
        // The server may still be playing the last samples it was given: the stream is
        // let go a while later, or when the next sound comes.
        m_release->setInterval(3000);
        connect(m_release, &QTimer::timeout, this, &SoundWorker::stop);
    }
    ~SoundWorker() override
    {
        // Gone before the shared state is, so its last signals find nobody listening.
        if (m_sink)
            disconnect(m_sink, nullptr, this, nullptr);
        delete m_sink;
    }

    // Connects to the sound server ahead of the first sound.
    void warmUp() { QMediaDevices::defaultAudioOutput(); }

    void forget(const QString &path)
    {
        const auto found = m_sounds.constFind(path);
        if (found == m_sounds.constEnd())
            return;
        if (*found)
            m_keptBytes -= (*found)->samples.size();
        m_sounds.erase(found);
    }

    void takeRequest()
    {
        QString path;
        {
            QMutexLocker lock(&m_requests->mutex);
            if (!m_requests->hasPending)
                return;
            path = m_requests->pending;
            m_requests->hasPending = false;
        }
        m_switching = true;
        stop();
        const std::shared_ptr<const PcmSound> sound = soundOf(path);
        const bool started = sound && start(*sound);
        m_switching = false;
        if (started) {
            m_duration = qint64(sound->samples.size()) * 1000 / (qint64(sound->bytesPerFrame()) * sound->sampleRate);
            m_since.start();
        }
        QMutexLocker lock(&m_requests->mutex);
        if (m_requests->hasPending)
            return; // a newer request follows and will say
        m_requests->current = started ? path : QString();
        m_requests->playing = started;
    }

private:
    std::shared_ptr<const PcmSound> soundOf(const QString &path)
    {
        if (path.isEmpty())
            return nullptr;
        if (auto found = m_sounds.constFind(path); found != m_sounds.constEnd())
            return *found;
        std::optional<PcmSound> read = readPlayableWav(path);
        auto sound = read ? std::make_shared<const PcmSound>(std::move(*read)) : nullptr;
        // The game's own recordings all stay (a few megabytes); a folder of huge ones is
        // read each time instead of filling the memory.
        const qsizetype size = sound ? sound->samples.size() : 0;
        if (m_keptBytes + size <= KeptBytes) {
            m_sounds.insert(path, sound);
            m_keptBytes += size;
        }
        return sound;
    }

    bool start(const PcmSound &sound)
    {
        QAudioFormat format;
        format.setChannelCount(sound.channels);
        format.setSampleRate(sound.sampleRate);
        format.setSampleFormat(sound.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!m_sink || format != m_format) {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (device.isNull())
                return false; // no audio device: silence
            delete m_sink;
            m_sink = new QAudioSink(device, format, this);
            m_format = format;
            connect(m_sink, &QAudioSink::stateChanged, this, &SoundWorker::onStateChanged);
        }
        m_buffer->setData(sound.samples);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink->start(m_buffer);
        return m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState;
    }

    void stop()
    {
        m_ending->stop();
        m_release->stop();
        if (m_sink && m_sink->state() != QAudio::StoppedState)
            m_sink->stop();
        m_buffer->close();
    }

    void onStateChanged(QAudio::State state)
    {
        if (m_switching || state == QAudio::ActiveState)
            return;
        if (state == QAudio::IdleState) {
            // Every sample has been handed to the server, which plays them a little
            // later; stopping now would cut them off. The sound counts as playing for
            // at least its own length.
            m_ending->start(int(qMax<qint64>(0, m_duration - m_since.elapsed())));
            return;
        }
        ended(); // stopped by a failure of the server or the device
    }

    void ended()
    {
        if (m_sink && m_sink->state() == QAudio::IdleState)
            m_release->start();
        QMutexLocker lock(&m_requests->mutex);
        if (m_requests->hasPending)
            return;
        m_requests->current.clear();
        m_requests->playing = false;
    }

    std::shared_ptr<SoundRequests> m_requests;
    static constexpr qsizetype KeptBytes = qsizetype{32} * 1024 * 1024;
    QHash<QString, std::shared_ptr<const PcmSound>> m_sounds; // null for a file found unplayable
    qsizetype m_keptBytes = 0;
    QAudioSink *m_sink = nullptr;
    QAudioFormat m_format;
    QBuffer *m_buffer;
    QTimer *m_ending;
    QTimer *m_release;
    QElapsedTimer m_since; // since the sound started
    qint64 m_duration = 0; // of the sound, in milliseconds
    bool m_switching = false;
};

namespace {
// One sound thread for the whole run, never stopped or waited for: a thread held up by
// the sound server cannot be joined, and the program ends without it.
QThread *soundThread()
{
    static QThread *const thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("Lumarek sound"));
        t->start();
        return t;
    }();
    return thread;
}
} // namespace

QtSoundOutput::QtSoundOutput() : m_requests(std::make_shared<SoundRequests>())
{
    m_worker = new SoundWorker(m_requests);
    m_worker->moveToThread(soundThread());
}

QtSoundOutput::~QtSoundOutput()
{
    {
        QMutexLocker lock(&m_requests->mutex);
        m_requests->hasPending = false;
    }
    // The sound thread stops the sound and deletes its part when it gets there.
    m_worker->deleteLater();
}

void QtSoundOutput::prepare()
{
    QMetaObject::invokeMethod(m_worker, &SoundWorker::warmUp, Qt::QueuedConnection);
}

void QtSoundOutput::play(const QString &localPath)
{
    bool wake = false;
    {
        QMutexLocker lock(&m_requests->mutex);
        wake = !m_requests->hasPending;
        m_requests->pending = localPath;
        m_requests->hasPending = true;
        m_requests->playing = !localPath.isEmpty();
    }
    if (wake)
        QMetaObject::invokeMethod(m_worker, &SoundWorker::takeRequest, Qt::QueuedConnection);
}

void QtSoundOutput::forget(const QString &localPath)
{
    // After any play asked for before, and before any asked for after.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, localPath] { worker->forget(localPath); }, Qt::QueuedConnection);
}

bool QtSoundOutput::isPlaying() const
{
    return m_requests->playing;
}

QString QtSoundOutput::currentFile() const
{
    QMutexLocker lock(&m_requests->mutex);
    return m_requests->current;
}
