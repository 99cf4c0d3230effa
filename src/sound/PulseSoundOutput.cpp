// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/PulseSoundOutput.h"

#include "sound/PulseServer.h"
#include "sound/WavFile.h"

#include <QHash>
#include <QMutex>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <array>
#include <atomic>
#include <utility>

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

namespace {
// The shape of the samples a stream carries.
struct StreamFormat {
    int channels = 1;
    int sampleRate = 22050;
    int bitsPerSample = 16;
    bool operator==(const StreamFormat &) const = default;
};

StreamFormat formatOf(const PcmSound &sound)
{
    return {sound.channels, sound.sampleRate, sound.bitsPerSample};
}

// A tenth of a second of silence.
std::shared_ptr<const PcmSound> silenceOf(const StreamFormat &format)
{
    PcmSound silence;
    silence.channels = format.channels;
    silence.sampleRate = format.sampleRate;
    silence.bitsPerSample = format.bitsPerSample;
    const qsizetype frames = format.sampleRate / 10;
    silence.samples = QByteArray(frames * silence.bytesPerFrame(), format.bitsPerSample == 8 ? char(0x80) : char(0));
    return std::make_shared<const PcmSound>(std::move(silence));
}

void release(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}
} // namespace

// Lives on the sound thread and decides there; libpulse's own thread feeds the stream
// from the sound in hand, under libpulse's lock.
class SoundWorker : public QObject {
public:
    explicit SoundWorker(std::shared_ptr<SoundRequests> requests) : m_requests(std::move(requests))
    {
        m_pause.setSingleShot(true);
        m_pause.setInterval(PulseSoundOutput::PauseAfterMs);
        connect(&m_pause, &QTimer::timeout, this, &SoundWorker::pause);
        m_giveUp.setSingleShot(true);
        m_giveUp.setInterval(WaitForServerMs);
        connect(&m_giveUp, &QTimer::timeout, this, &SoundWorker::giveUpWaiting);
    }
    ~SoundWorker() override
    {
        if (m_server) {
            PulseServer::Locker lock(*m_server);
            dropStream();
        }
    }

    void warmUp() { server().connectToServer(); }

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
        const std::shared_ptr<const PcmSound> sound = soundOf(path);
        server().connectToServer();
        m_waiting = {};
        m_giveUp.stop();
        bool handed = false;
        bool connected = false;
        {
            PulseServer::Locker lock(*m_server);
            connected = m_server->context() != nullptr;
            handed = sound ? startSound(sound) : (stopSound(), false);
        }
        if (sound && !connected) {
            // Not connected yet (the first sound of the run, or a server coming back): the
            // sound plays if the server is there within a moment.
            m_waiting = {path, sound};
            m_giveUp.start();
            return;
        }
        if (handed)
            m_pause.stop();
        report(handed ? path : QString(), handed);
    }

private:
    PulseServer &server()
    {
        if (!m_server) {
            m_server = std::make_unique<PulseServer>();
            connect(m_server.get(), &PulseServer::ready, this, &SoundWorker::onServerReady);
            connect(m_server.get(), &PulseServer::lost, this, &SoundWorker::onServerLost);
        }
        return *m_server;
    }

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

    // What the sound thread says it plays, unless a newer request is on its way.
    void report(const QString &path, bool playing)
    {
        QMutexLocker lock(&m_requests->mutex);
        if (m_requests->hasPending)
            return; // a newer request follows and will say
        m_requests->current = path;
        m_requests->playing = playing;
    }

    // With libpulse's lock held. The sound replaces whatever the stream still holds.
    bool startSound(const std::shared_ptr<const PcmSound> &sound)
    {
        if (!m_server->context())
            return false; // no server now: silence
        // A stream of another format, one the server failed, or one still being made
        // paused gives way to a new one.
        const pa_stream_state_t state = m_stream ? pa_stream_get_state(m_stream) : PA_STREAM_UNCONNECTED;
        if (m_stream
            && (m_format != formatOf(*sound) || !PA_STREAM_IS_GOOD(state) || (m_corked && state != PA_STREAM_READY)))
            dropStream();
        if (!m_stream && !openStream(formatOf(*sound), false))
            return false;
        ++m_generation;
        m_sound = sound;
        m_written = 0;
        if (m_corked) {
            release(pa_stream_cork(m_stream, 0, nullptr, nullptr));
            m_corked = false;
        }
        if (pa_stream_get_state(m_stream) == PA_STREAM_READY) {
            // What the server still holds of the sound before is thrown away: the new one
            // is heard at once, not after it.
            release(pa_stream_flush(m_stream, nullptr, nullptr));
            feed(pa_stream_writable_size(m_stream));
        }
        return true;
    }

    // With libpulse's lock held.
    void stopSound()
    {
        ++m_generation;
        m_sound.reset();
        if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)
            release(pa_stream_flush(m_stream, nullptr, nullptr));
    }

    // With libpulse's lock held: a stream for sounds of this format, corked or ready to play.
    bool openStream(const StreamFormat &format, bool corked)
    {
        pa_sample_spec samples{};
        samples.format = format.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        samples.channels = std::uint8_t(format.channels);
        samples.rate = std::uint32_t(format.sampleRate);
        if (!pa_sample_spec_valid(&samples))
            return false;
        pa_proplist *properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
        m_stream = pa_stream_new_with_proplist(m_server->context(), "Lumarek", &samples, nullptr, properties);
        pa_proplist_free(properties);
        if (!m_stream)
            return false;
        pa_stream_set_write_callback(m_stream, &SoundWorker::onWritable, this);
        pa_stream_set_state_callback(m_stream, &SoundWorker::onStreamState, this);
        // The same short buffer for every sound of the run: what the server hands back is
        // never asked for again, so it cannot shrink from one sound to the next.
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(pa_usec_to_bytes(PulseSoundOutput::LatencyMs * PA_USEC_PER_MSEC, &samples));
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        const auto flags =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | (corked ? PA_STREAM_START_CORKED : PA_STREAM_NOFLAGS));
        if (pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, nullptr, nullptr) < 0) {
            dropStream();
            return false;
        }
        m_format = format;
        m_corked = corked;
        return true;
    }

    // With libpulse's lock held.
    void dropStream()
    {
        m_sound.reset();
        if (!m_stream)
            return;
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    // With libpulse's lock held: as much of the sound as the server asks for.
    void feed(std::size_t bytes)
    {
        if (!m_sound || !m_stream)
            return;
        const qsizetype left = m_sound->samples.size() - m_written;
        const qsizetype frame = m_sound->bytesPerFrame();
        const qsizetype n = std::min(left, qsizetype(bytes)) / frame * frame;
        if (n <= 0)
            return;
        if (pa_stream_write(m_stream, m_sound->samples.constData() + m_written, std::size_t(n), nullptr, 0,
                            PA_SEEK_RELATIVE)
            < 0)
            return;
        m_written += n;
        if (m_written < m_sound->samples.size())
            return;
        // All handed over: the server says when the last of it has been played. It keeps
        // only the latest such request, so each answer is checked against the sound it
        // was asked for.
        DrainTag &tag = m_drainTags[m_nextTag++ % m_drainTags.size()];
        tag = {this, m_generation};
        release(pa_stream_drain(m_stream, &SoundWorker::onDrained, &tag));
    }

    // On libpulse's thread, with its lock held.
    static void onWritable(pa_stream *, std::size_t bytes, void *worker)
    {
        static_cast<SoundWorker *>(worker)->feed(bytes);
    }

    static void onStreamState(pa_stream *stream, void *userdata)
    {
        auto *worker = static_cast<SoundWorker *>(userdata);
        if (pa_stream_get_state(stream) == PA_STREAM_FAILED)
            QMetaObject::invokeMethod(
                worker, [worker, stream] { worker->onStreamFailed(stream); }, Qt::QueuedConnection);
    }

    struct DrainTag {
        SoundWorker *worker = nullptr;
        quint64 generation = 0;
    };

    static void onDrained(pa_stream *, int success, void *userdata)
    {
        const DrainTag tag = *static_cast<DrainTag *>(userdata);
        SoundWorker *worker = tag.worker;
        if (!success || !worker || tag.generation != worker->m_generation || !worker->m_sound)
            return;
        worker->m_sound.reset();
        worker->report(QString(), false);
        QMetaObject::invokeMethod(
            worker, [worker] { worker->m_pause.start(); }, Qt::QueuedConnection);
    }

    void onStreamFailed(pa_stream *stream)
    {
        {
            PulseServer::Locker lock(*m_server);
            if (stream != m_stream)
                return;
            dropStream();
        }
        report(QString(), false);
    }

    void onServerReady()
    {
        const Waiting waiting = std::exchange(m_waiting, {});
        m_giveUp.stop();
        bool handed = false;
        {
            PulseServer::Locker lock(*m_server);
            if (waiting.sound)
                handed = startSound(waiting.sound);
            else if (!m_stream)
                // A moment of silence gets the server's way to the sound card ready (PipeWire
                // takes 0.4 s over a stream's first sound), so the first sound starts at once.
                startSound(silenceOf(m_format));
        }
        if (waiting.sound)
            report(handed ? waiting.path : QString(), handed);
    }

    void giveUpWaiting()
    {
        if (std::exchange(m_waiting, {}).sound)
            report(QString(), false);
    }

    void onServerLost()
    {
        {
            PulseServer::Locker lock(*m_server);
            dropStream();
        }
        report(QString(), false);
    }

    // Nothing has played for a while: the stream is paused, so the desktop may let the
    // sound card sleep, and stays connected, so the next sound starts at once.
    void pause()
    {
        PulseServer::Locker lock(*m_server);
        if (m_stream && !m_sound && !m_corked) {
            release(pa_stream_cork(m_stream, 1, nullptr, nullptr));
            m_corked = true;
        }
    }

    std::shared_ptr<SoundRequests> m_requests;
    static constexpr qsizetype KeptBytes = qsizetype{32} * 1024 * 1024;
    QHash<QString, std::shared_ptr<const PcmSound>> m_sounds; // null for a file found unplayable
    qsizetype m_keptBytes = 0;
    std::unique_ptr<PulseServer> m_server;
    QTimer m_pause{this};
    // A sound asked for while there was no server yet, for as long as it is worth playing.
    struct Waiting {
        QString path;
        std::shared_ptr<const PcmSound> sound;
    };
    Waiting m_waiting;
    static constexpr int WaitForServerMs = 1000;
    QTimer m_giveUp{this};

    // Under libpulse's lock.
    pa_stream *m_stream = nullptr;
    StreamFormat m_format; // of the stream; the game's own recordings' until a sound says otherwise
    bool m_corked = false;
    std::shared_ptr<const PcmSound> m_sound; // the sound being handed over or played, if any
    qsizetype m_written = 0;                 // bytes of it handed over
    quint64 m_generation = 0;                // counts the sounds started and stopped
    std::array<DrainTag, 64> m_drainTags{};
    std::size_t m_nextTag = 0;
};

PulseSoundOutput::PulseSoundOutput() : m_requests(std::make_shared<SoundRequests>())
{
    m_worker = new SoundWorker(m_requests);
    m_worker->moveToThread(PulseServer::workerThread());
}

PulseSoundOutput::~PulseSoundOutput()
{
    {
        QMutexLocker lock(&m_requests->mutex);
        m_requests->hasPending = false;
    }
    // The sound thread stops the sound and deletes its part when it gets there.
    m_worker->deleteLater();
}

void PulseSoundOutput::prepare()
{
    QMetaObject::invokeMethod(m_worker, &SoundWorker::warmUp, Qt::QueuedConnection);
}

void PulseSoundOutput::play(const QString &localPath)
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

void PulseSoundOutput::forget(const QString &localPath)
{
    // After any play asked for before, and before any asked for after.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, localPath] { worker->forget(localPath); }, Qt::QueuedConnection);
}

bool PulseSoundOutput::isPlaying() const
{
    return m_requests->playing;
}

QString PulseSoundOutput::currentFile() const
{
    QMutexLocker lock(&m_requests->mutex);
    return m_requests->current;
}
