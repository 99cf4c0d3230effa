// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/PulseMicrophone.h"

#include "sound/PulseServer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QTimer>

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/operation.h>
#include <pulse/stream.h>
#include <pulse/subscribe.h>
#include <pulse/timeval.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <vector>

namespace {
enum class Inputs { Unknown, Present, Absent };

qint64 nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void release(pa_operation *operation)
{
    if (operation)
        pa_operation_unref(operation);
}
} // namespace

// What the window's side and the microphone's thread share. The lock is held only for
// a few copies.
struct MicrophoneShared {
    QMutex mutex;
    PulseMicrophone *owner = nullptr;  // null once it is gone
    quint64 recording = 0;             // the recording the window's side wants now, 0 for none
    std::vector<std::int16_t> samples; // of that recording, not handed over yet
    std::atomic<Inputs> inputs{Inputs::Unknown};
};

// Lives on the microphone's thread; libpulse's own thread reads the stream, under
// libpulse's lock, and hands the sound over.
class MicrophoneWorker : public QObject {
public:
    explicit MicrophoneWorker(std::shared_ptr<MicrophoneShared> shared) : m_shared(std::move(shared))
    {
        m_watch.setInterval(250);
        connect(&m_watch, &QTimer::timeout, this, &MicrophoneWorker::checkSound);
    }
    ~MicrophoneWorker() override
    {
        if (m_server) {
            PulseServer::Locker lock(*m_server);
            dropStream();
        }
    }

    void begin() { server().connectToServer(); }

    void startRecording(quint64 recording, int sampleRate)
    {
        server().connectToServer();
        PulseServer::Locker lock(*m_server);
        dropStream();
        m_recording = recording;
        m_rate = sampleRate;
        m_startedAt = nowMs();
        m_lastSound = 0;
        m_watch.start();
        // Opened now, or once the server has said which inputs it has.
        openIfWanted();
    }

    void stopRecording(quint64 recording)
    {
        if (!m_server)
            return;
        PulseServer::Locker lock(*m_server);
        if (recording != m_recording)
            return;
        m_recording = 0;
        m_watch.stop();
        dropStream();
    }

private:
    PulseServer &server()
    {
        if (!m_server) {
            m_server = std::make_unique<PulseServer>();
            connect(m_server.get(), &PulseServer::ready, this, &MicrophoneWorker::onServerReady);
            connect(m_server.get(), &PulseServer::unreachable, this, &MicrophoneWorker::onServerUnreachable);
        }
        return *m_server;
    }

    void onServerReady()
    {
        PulseServer::Locker lock(*m_server);
        pa_context *context = m_server->context();
        if (!context)
            return;
        pa_context_set_subscribe_callback(context, &MicrophoneWorker::onServerEvent, this);
        release(pa_context_subscribe(context,
                                     pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER),
                                     nullptr, nullptr));
        listInputs();
    }

    void onServerUnreachable()
    {
        {
            PulseServer::Locker lock(*m_server);
            m_input.clear();
            dropStream(); // it went with the connection
        }
        m_shared->inputs = Inputs::Absent;
        if (m_recording)
            lose(m_recording);
    }

    // With libpulse's lock held: asks which inputs there are; the answer comes later.
    void listInputs()
    {
        if (pa_context *context = m_server->context())
            release(pa_context_get_server_info(context, &MicrophoneWorker::onServerInfo, this));
    }

    static void onServerEvent(pa_context *, pa_subscription_event_type_t, std::uint32_t, void *userdata)
    {
        static_cast<MicrophoneWorker *>(userdata)->listInputs();
    }

    static void onServerInfo(pa_context *context, const pa_server_info *info, void *userdata)
    {
        auto *worker = static_cast<MicrophoneWorker *>(userdata);
        worker->m_defaultInput =
            info && info->default_source_name ? QByteArray(info->default_source_name) : QByteArray();
        worker->m_listed.clear();
        release(pa_context_get_source_info_list(context, &MicrophoneWorker::onInputInfo, worker));
    }

    static void onInputInfo(pa_context *, const pa_source_info *info, int last, void *userdata)
    {
        auto *worker = static_cast<MicrophoneWorker *>(userdata);
        if (info && !last) {
            // The monitor of an output hears the game, not the room.
            if (info->monitor_of_sink == PA_INVALID_INDEX && info->name && !worker->m_listed.contains(info->name))
                worker->m_listed.append(QByteArray(info->name));
            return;
        }
        const QByteArray input = worker->m_listed.contains(worker->m_defaultInput) ? worker->m_defaultInput
                                 : worker->m_listed.isEmpty()                      ? QByteArray()
                                                                                   : worker->m_listed.constFirst();
        worker->m_input = input;
        worker->m_shared->inputs = input.isEmpty() ? Inputs::Absent : Inputs::Present;
        // The worker's own thread decides what a change means for a recording.
        QMetaObject::invokeMethod(
            worker, [worker] { worker->onInputsKnown(); }, Qt::QueuedConnection);
    }

    void onInputsKnown()
    {
        PulseServer::Locker lock(*m_server);
        if (m_recording && !m_stream && m_input.isEmpty())
            lose(m_recording);
        else
            openIfWanted();
    }

    // With libpulse's lock held: the stream for the recording wanted, on the input chosen.
    void openIfWanted()
    {
        pa_context *context = m_server->context();
        if (!m_recording || m_stream || !context || m_input.isEmpty())
            return;
        pa_sample_spec samples{};
        samples.format = PA_SAMPLE_S16LE;
        samples.rate = std::uint32_t(m_rate);
        samples.channels = 1;
        //: the game's recording as the desktop's volume mixer lists it
        const QByteArray name = QCoreApplication::translate("PulseMicrophone", "Recording").toUtf8();
        m_stream = pa_stream_new(context, name.constData(), &samples, nullptr);
        if (!m_stream) {
            lose(m_recording);
            return;
        }
        pa_stream_set_read_callback(m_stream, &MicrophoneWorker::onReadable, this);
        pa_stream_set_state_callback(m_stream, &MicrophoneWorker::onStreamState, this);
        // Small batches: the level meter moves and the recording stops without delay.
        pa_buffer_attr buffer{};
        buffer.maxlength = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(pa_usec_to_bytes(40 * PA_USEC_PER_MSEC, &samples));
        buffer.tlength = buffer.prebuf = buffer.minreq = std::uint32_t(-1);
        // Tied to this input: unplugged, the recording ends instead of moving elsewhere.
        if (pa_stream_connect_record(m_stream, m_input.constData(), &buffer,
                                     pa_stream_flags_t(PA_STREAM_DONT_MOVE | PA_STREAM_ADJUST_LATENCY))
            < 0)
            lose(m_recording);
    }

    // With libpulse's lock held.
    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_read_callback(m_stream, nullptr, nullptr);
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        if (pa_stream_get_state(m_stream) != PA_STREAM_UNCONNECTED)
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    // On libpulse's thread, with its lock held.
    static void onReadable(pa_stream *stream, std::size_t, void *userdata)
    {
        auto *worker = static_cast<MicrophoneWorker *>(userdata);
        std::vector<std::int16_t> got;
        for (;;) {
            const std::size_t readable = pa_stream_readable_size(stream);
            if (readable == 0 || readable == std::size_t(-1))
                break;
            const void *data = nullptr;
            std::size_t bytes = 0;
            if (pa_stream_peek(stream, &data, &bytes) < 0) {
                worker->loseLater();
                return;
            }
            if (bytes == 0)
                break;
            const std::size_t at = got.size();
            got.resize(at + bytes / sizeof(std::int16_t), 0); // a hole in the sound is silence
            if (data)
                std::memcpy(got.data() + at, data, (bytes / sizeof(std::int16_t)) * sizeof(std::int16_t));
            pa_stream_drop(stream);
        }
        if (got.empty())
            return;
        worker->m_lastSound = nowMs();
        QMutexLocker lock(&worker->m_shared->mutex);
        MicrophoneShared &shared = *worker->m_shared;
        if (!shared.owner || shared.recording != worker->m_recording)
            return;
        const bool wake = shared.samples.empty();
        shared.samples.insert(shared.samples.end(), got.begin(), got.end());
        if (wake)
            QMetaObject::invokeMethod(
                shared.owner, [owner = shared.owner] { owner->deliver(); }, Qt::QueuedConnection);
    }

    static void onStreamState(pa_stream *stream, void *userdata)
    {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            static_cast<MicrophoneWorker *>(userdata)->loseLater();
    }

    // From libpulse's thread: the recording under way is lost, decided on the worker's.
    void loseLater()
    {
        const quint64 recording = m_recording;
        QMetaObject::invokeMethod(
            this,
            [this, recording] {
                PulseServer::Locker lock(*m_server);
                if (recording && recording == m_recording)
                    lose(recording);
            },
            Qt::QueuedConnection);
    }

    void checkSound()
    {
        // A device may take a moment to wake for its first sound (a headset changing its
        // mode takes a second or two); after that, sound comes many times a second.
        const qint64 last = m_lastSound;
        const bool silent = last == 0 ? nowMs() - m_startedAt > PulseMicrophone::FirstSoundWithinMs
                                      : nowMs() - last > PulseMicrophone::SilentForMs;
        if (m_recording && silent) {
            PulseServer::Locker lock(*m_server);
            lose(m_recording);
        }
    }

    // With libpulse's lock held: ends the recording and tells the window's side.
    void lose(quint64 recording)
    {
        dropStream();
        m_recording = 0;
        m_watch.stop();
        QMutexLocker lock(&m_shared->mutex);
        if (PulseMicrophone *owner = m_shared->owner)
            QMetaObject::invokeMethod(
                owner, [owner, recording] { owner->onLost(recording); }, Qt::QueuedConnection);
    }

    std::shared_ptr<MicrophoneShared> m_shared;
    std::unique_ptr<PulseServer> m_server;
    QTimer m_watch{this};
    qint64 m_startedAt = 0;
    std::atomic<qint64> m_lastSound{0}; // 0 until the recording's first sound

    // Under libpulse's lock.
    pa_stream *m_stream = nullptr;
    quint64 m_recording = 0;
    int m_rate = 0;
    QByteArray m_defaultInput;
    QList<QByteArray> m_listed; // the inputs told so far while listing
    QByteArray m_input;         // the one recorded from
};

PulseMicrophone::PulseMicrophone() : m_shared(std::make_shared<MicrophoneShared>())
{
    m_shared->owner = this;
    m_worker = new MicrophoneWorker(m_shared);
    m_worker->moveToThread(PulseServer::workerThread());
    // The inputs are known a moment later, long before anyone presses Record.
    QMetaObject::invokeMethod(m_worker, &MicrophoneWorker::begin, Qt::QueuedConnection);
}

PulseMicrophone::~PulseMicrophone()
{
    stop();
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->owner = nullptr;
    }
    m_worker->deleteLater();
}

bool PulseMicrophone::available()
{
    return m_shared->inputs != Inputs::Absent;
}

bool PulseMicrophone::start(int sampleRate, Receiver receiver, Lost lost)
{
    stop();
    if (!available())
        return false;
    static quint64 recordings = 0;
    m_recording = ++recordings;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->recording = m_recording;
        m_shared->samples.clear();
    }
    m_receiver = std::move(receiver);
    m_lost = std::move(lost);
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, recording = m_recording, sampleRate] { worker->startRecording(recording, sampleRate); },
        Qt::QueuedConnection);
    return true;
}

void PulseMicrophone::stop()
{
    if (!m_recording)
        return;
    {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->recording = 0;
        m_shared->samples.clear();
    }
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, recording = m_recording] { worker->stopRecording(recording); },
        Qt::QueuedConnection);
    m_recording = 0;
    m_receiver = nullptr;
    m_lost = nullptr;
}

void PulseMicrophone::deliver()
{
    std::vector<std::int16_t> batch;
    {
        QMutexLocker lock(&m_shared->mutex);
        if (!m_recording || m_shared->recording != m_recording)
            return;
        batch.swap(m_shared->samples);
    }
    // The receiver may stop the recording, and so drop itself, while it runs.
    const Receiver receiver = m_receiver;
    if (receiver && !batch.empty())
        receiver(batch.data(), batch.size());
}

void PulseMicrophone::onLost(quint64 recording)
{
    if (!recording || recording != m_recording)
        return;
    const Lost lost = m_lost;
    stop();
    if (lost)
        lost();
}
