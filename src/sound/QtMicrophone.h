// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/Services.h"

#include <QAudioFormat>
#include <QObject>
#include <QPointer>

#include <vector>

class QAudioSource;
class QIODevice;

// The microphone through Qt Multimedia: the system's default input, asked for 16-bit mono
// at the rate wanted. When the device offers only another format, its sound is mixed down
// to one channel and brought to that rate here.
class QtMicrophone : public QObject, public Microphone {
    Q_OBJECT
public:
    QtMicrophone();
    ~QtMicrophone() override;
    bool available() override;
    bool start(int sampleRate, Receiver receiver) override;
    void stop() override;

private:
    void readAvailable();
    void deliver(const QByteArray &bytes);

    QPointer<QAudioSource> m_source;
    QIODevice *m_io = nullptr;
    Receiver m_receiver;
    QAudioFormat m_format;
    int m_rate = 0;
    double m_position = 0; // where the next output sample lies, in input samples
    float m_previous = 0;  // the last input sample of the batch before
    std::vector<std::int16_t> m_out;
};
