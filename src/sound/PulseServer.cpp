// SPDX-License-Identifier: GPL-2.0-or-later
#include "sound/PulseServer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <pulse/context.h>
#include <pulse/proplist.h>
#include <pulse/thread-mainloop.h>

namespace {
QByteArray nameOfTheGame()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QByteArrayLiteral("Lumarek") : name.toUtf8();
}
} // namespace

void PulseServer::onContextState(pa_context *, void *userdata)
{
    // On libpulse's thread: the rest is done on the owner's.
    auto *server = static_cast<PulseServer *>(userdata);
    // onStateChanged takes libpulse's lock itself, so it cannot run inside this callback, which
    // libpulse calls with that lock held. Several changes may queue before it runs; each call
    // reads the state as it is then.
    QMetaObject::invokeMethod(
        server, [server] { server->onStateChanged(); }, Qt::QueuedConnection);
}

QThread *PulseServer::workerThread()
{
    // The static is set up once, on first use, and the thread is never deleted.
    static QThread *const thread = [] {
        auto *t = new QThread;
        t->setObjectName(QStringLiteral("Lumarek sound"));
        t->start();
        return t;
    }();
    return thread;
}

PulseServer::Locker::Locker(const PulseServer &server) : m_loop(server.m_loop)
{
    // Held until the Locker leaves scope, so an early return still lets the lock go.
    pa_threaded_mainloop_lock(m_loop);
}

PulseServer::Locker::~Locker()
{
    pa_threaded_mainloop_unlock(m_loop);
}

PulseServer::PulseServer(QObject *parent) : QObject(parent), m_loop(pa_threaded_mainloop_new())
{
    pa_threaded_mainloop_set_name(m_loop, "Lumarek sound");
    pa_threaded_mainloop_start(m_loop);
    // Single-shot: each failed or lost connection starts one retry, and a retry that fails starts
    // the next.
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &PulseServer::connectToServer);
}

PulseServer::~PulseServer()
{
    {
        // The context is removed under the lock while the loop still runs, before its thread is
        // stopped.
        Locker lock(*this);
        dropContext();
    }
    // libpulse's thread never waits on the server, so this returns at once.
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

void PulseServer::connectToServer()
{
    // A context that exists, ready or still connecting, means an attempt is under way, so a second
    // call starts nothing.
    if (m_context)
        return;
    bool failed = false;
    {
        Locker lock(*this);
        pa_proplist *properties = pa_proplist_new();
        const QByteArray name = nameOfTheGame();
        pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, name.constData());
        const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
        if (!id.isEmpty()) {
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, id.constData());
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, id.constData());
        }
        const QByteArray version = QCoreApplication::applicationVersion().toUtf8();
        if (!version.isEmpty())
            pa_proplist_sets(properties, PA_PROP_APPLICATION_VERSION, version.constData());
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), name.constData(), properties);
        pa_proplist_free(properties);
        if (m_context) {
            pa_context_set_state_callback(m_context, onContextState, this);
            // The desktop starts its sound server; the game never starts one itself.
            failed = pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0;
        } else {
            failed = true;
        }
        // A context whose connect failed is dropped so m_context is null and the retry can make a
        // new one.
        if (failed)
            dropContext();
    }
    // Emitted once the lock is let go, so slots run without libpulse's lock held.
    if (failed) {
        emit unreachable();
        m_retry.start();
    }
}

void PulseServer::onStateChanged()
{
    bool nowReady = false;
    bool nowLost = false;
    {
        Locker lock(*this);
        if (!m_context)
            return;
        switch (pa_context_get_state(m_context)) {
        case PA_CONTEXT_READY:
            // True only on the first READY of a connection, so ready is emitted once even if two
            // queued calls both see READY.
            nowReady = !m_ready;
            m_ready = true;
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // lost only for a connection that had been ready; a failed attempt only reports
            // unreachable and retries.
            nowLost = m_ready;
            dropContext();
            break;
        default: return; // still connecting
        }
    }
    if (nowReady)
        emit ready();
    // Null here only after the FAILED or TERMINATED branch, since a null context returned earlier.
    if (!m_context) {
        if (nowLost)
            emit lost();
        emit unreachable();
        m_retry.start();
    }
}

void PulseServer::dropContext()
{
    // Cleared even without a context, so context() returns null from now on.
    m_ready = false;
    if (!m_context)
        return;
    // The callback goes first, so disconnecting queues no further onStateChanged for this context.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}
