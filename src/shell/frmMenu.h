#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QAction;
class FacePicture;

// The main menu: one player or two teams, Letters or Sounds, Play, Quit, and the About
// box. Play hides the menu while a game is on; the game screen shows it again.
class frmMenu : public QDialog {
    Q_OBJECT
public:
    explicit frmMenu(QWidget *parent = nullptr);

    QMenuBar *menuBar = nullptr;
    QAction *AboutApp0 = nullptr;
    QWidget *client = nullptr;
    QPushButton *cmdPlay = nullptr;
    QPushButton *cmdQuit = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *optSinglePlayer = nullptr;
    QRadioButton *optMultiPlayers = nullptr;
    QGroupBox *fraLetterOrSound = nullptr;
    QRadioButton *optLetters = nullptr;
    QRadioButton *optSounds = nullptr;
    std::array<FacePicture *, 23> imgSmile{};

    void Form_Load();
    void cmdPlay_Click();
    void cmdQuit_Click();
    void AboutApp_Click();

public slots:
    // Esc does nothing on the menu: Quit is not a cancel button.
    void reject() override {}

protected:
    void closeEvent(QCloseEvent *event) override;
};
