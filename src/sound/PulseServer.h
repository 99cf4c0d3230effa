// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QThread;
struct pa_context;
struct pa_threaded_mainloop;

// The connection to the desktop's sound server: PulseAudio, or the PulseAudio service of
// PipeWire, through libpulse. libpulse runs its own thread, which never waits on the
// server; this object lives on a thread of the game's (never the window's), is told there
// when the server is ready or lost, and tries again every half second while there is
// none, so a server that is restarted is used again as soon as it is back. The game names
// itself to the server, so the desktop's volume mixer lists it as "Lumarek".
class PulseServer : public QObject {
    Q_OBJECT
public:
    explicit PulseServer(QObject *parent = nullptr);
    ~PulseServer() override;

    // Starts connecting, unless connected or already trying. Never waits.
    void connectToServer();
    // The connected context, or null. Only with the lock held.
    pa_context *context() const { return m_ready ? m_context : nullptr; }
    pa_threaded_mainloop *mainLoop() const { return m_loop; }

    // libpulse's lock: every call into libpulse from outside its callbacks holds it. It
    // is only ever held for a few calls, never while waiting on the server.
    class Locker {
    public:
        explicit Locker(const PulseServer &server);
        ~Locker();
        Locker(const Locker &) = delete;
        Locker &operator=(const Locker &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    static constexpr int RetryMs = 500;

    // The one thread, for the whole run, where the sound output and the microphone decide
    // and talk to their servers; never stopped or waited for: the program ends without it.
    static QThread *workerThread();

signals:
    // On this object's thread.
    void ready();
    void lost();
    // An attempt to connect failed, or the connection was lost: there is no server now.
    void unreachable();

private:
    static void onContextState(pa_context *context, void *userdata);
    void onStateChanged();
    void dropContext();

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    bool m_ready = false; // read under the lock by libpulse's thread
    QTimer m_retry;
};
