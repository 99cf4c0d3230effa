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
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    ~frmSplash() override;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblFileName = nullptr;
    QLabel *lblPresents = nullptr;
    StretchedPicture *imgLogo = nullptr;
    FacePicture *imgSmile = nullptr;
    FacePicture *imgNoSmile = nullptr;

    // The two captions are made once the splash is on the screen: they are hidden until
    // 2.2 s, and the first text a program lays out costs it the look-up of its fonts,
    // the slowest part of a cold start.
    void createCaptions();

    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void destroyTimers();
};
