// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QTimer;
class FacePicture;
class StretchedPicture;

// The splash: the maker's logo, then "Presents" with a neutral face at 2.2 s, the title
// with a smiling face at 3.5 s, and at 4.3 s the backdrop and the menu, when the splash
// closes. The three timers are periodic and never stopped: closing the splash destroys
// them before any could tick twice, so each step runs once.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);
    ~SplashWindow() override;

    // The two captions are made once the splash is on the screen: they are hidden until
    // 2.2 s, and the first text a program lays out costs it the look-up of its fonts,
    // the slowest part of a cold start.
    void createCaptions();

public slots:
    // What each timer's tick does.
    void showPresents();
    void showTitle();
    void finish();

signals:
    // 4.3 s after start: the backdrop and the menu are due. The splash closes right after.
    void finished();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void destroyTimers();

    QTimer *m_presentsTimer = nullptr;
    QTimer *m_titleTimer = nullptr;
    QTimer *m_finishTimer = nullptr;
    QGroupBox *m_frame = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_presents = nullptr;
    StretchedPicture *m_logo = nullptr;
    FacePicture *m_smile = nullptr;
    FacePicture *m_noSmile = nullptr;
};
