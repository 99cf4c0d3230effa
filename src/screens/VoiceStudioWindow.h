// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/ScratchFolder.h"
#include "sound/Takes.h"

#include <QByteArray>
#include <QDialog>
#include <QTemporaryDir>

#include <memory>

class GlyphLabel;
class Platform;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class SoundPlayer;
class VoiceLibrary;

// The voice studio: every clip the game speaks, and for the one selected, what the game
// plays now, a new recording, hearing it, keeping it or throwing it away, and going back
// to the built-in clip. Voices are made, renamed, deleted and chosen here; the chosen one
// is the voice the game speaks with. Everything works with the mouse and with keys alone:
// R records and stops, Enter keeps the take and moves to the next clip, P plays what the
// game plays, H hears the take again, T throws it away, B goes back to the built-in clip.
class QTimer;

class VoiceStudioWindow : public QDialog {
    Q_OBJECT
public:
    VoiceStudioWindow(Platform &platform, VoiceLibrary &voices, SoundPlayer &sound, QWidget *parent = nullptr);
    ~VoiceStudioWindow() override;

    // The messages a person can act on, in English; the status line shows them translated.
    static const QString NothingHeard;
    static const QString NoMicrophone;
    static const QString MicrophoneGone;
    static const QString MicrophoneBack;

    int currentClip() const;
    QString currentVoice() const;
    bool isRecording() const { return m_recorder != nullptr; }
    bool hasTake() const { return !m_take.isEmpty(); }
    // Where the take waiting to be kept or thrown away lies, to be heard.
    QString takeFile() const { return m_takeFile; }

public slots:
    void toggleRecording();
    void keepTake();
    void throwTakeAway();
    void hearTake();
    void playClip();
    void revertToBuiltIn();
    void newVoice();
    void renameVoice();
    void deleteVoice();
    // Esc closes the studio, as its close box does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void startRecording();
    void finishRecording();
    void onSamples(const std::int16_t *samples, std::size_t count);
    void dropRecording();
    void onMicrophoneLost();
    // Follows the microphone coming and going while the studio is open.
    void watchMicrophone();
    void dropTake(const QString &why = QString());
    void fillVoices(const QString &select);
    void onVoiceChosen();
    void onClipSelected();
    void refreshMarks();
    void refreshButtons();
    // The first clip the chosen voice has no recording of (the first clip when it has all).
    int firstClipToRecord() const;
    void say(const QString &text);
    QString clipName(int clip) const;

    Platform &m_platform;
    VoiceLibrary &m_voices;
    SoundPlayer &m_sound;
    QTemporaryDir m_takes{ScratchFolder::newTemplate()};

    QComboBox *m_voiceBox = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    QPushButton *m_newVoice = nullptr;
    QPushButton *m_renameVoice = nullptr;
    QPushButton *m_deleteVoice = nullptr;
    QTableWidget *m_clips = nullptr;
    QLabel *m_count = nullptr;
    QHBoxLayout *m_glyphRow = nullptr;
    QLabel *m_clipName = nullptr;
    QPushButton *m_play = nullptr;
    QPushButton *m_record = nullptr;
    QProgressBar *m_level = nullptr;
    QPushButton *m_hear = nullptr;
    QPushButton *m_keep = nullptr;
    QPushButton *m_throwAway = nullptr;
    QPushButton *m_builtIn = nullptr;
    QLabel *m_status = nullptr;

    std::unique_ptr<Takes::Recorder> m_recorder;
    bool m_stopping = false;
    int m_recordingClip = -1;
    int m_takeClip = -1;
    QByteArray m_take; // the WAV file of the take waiting to be kept
    QString m_takeFile;
    int m_takeCount = 0;
    QTimer *m_microphoneWatch = nullptr;
    bool m_hadMicrophone = true;
};
