// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class ChildPicture;
class Platform;
class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
struct QuizTables;

// The main menu: one player or two teams, Letters or Sounds, Play, Quit, the About box
// and the voice studio; Practice for a chosen child. Play hides the menu while a game is on; the game screen shows it
// again.
class MenuWindow : public QDialog {
    Q_OBJECT
public:
    MenuWindow(QuizTables &tables, Platform &platform, QWidget *parent = nullptr);

    // Read at the moment of Play: the player count is stored nowhere else.
    bool singlePlayerChosen() const;
    // The child who is playing, shown at the foot of the menu; nothing for Guest.
    void showChild(const QString &name, const QString &picture);
    // Ticks Full Screen or not, as the game is shown.
    void showFullScreenChosen(bool fullScreen);
    // Ticks the language chosen on this computer: a language's code, or none when the
    // system's locale chooses.
    void showLanguageChosen(const QString &code);

public slots:
    void onPlayClicked();
    void onQuitClicked();
    void onAboutTriggered();
    void onVoicesTriggered();
    void onChildrenTriggered();
    // Esc does nothing on the menu: Quit is not a cancel button.
    void reject() override {}

signals:
    void playRequested();
    // A chosen child's Practice, in the mode chosen.
    void practiceRequested();
    void aboutRequested();
    void voicesRequested();
    void childrenRequested();
    void progressRequested();
    // The player asks for every window filling the screen, or for the design's own size.
    void fullScreenRequested(bool fullScreen);
    // The player chooses the language of the game's words: a language's code, or none for
    // the system's.
    void languageRequested(const QString &code);
    // The player answered the quit question: the menu is closing, and the backdrop with it.
    void quitConfirmed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();

    QuizTables &m_tables;
    Platform &m_platform;
    QPushButton *m_play = nullptr;
    QPushButton *m_practice = nullptr;
    QRadioButton *m_singlePlayer = nullptr;
    QRadioButton *m_letters = nullptr;
    ChildPicture *m_childPicture = nullptr;
    QLabel *m_childName = nullptr;
    QAction *m_fullScreen = nullptr;
    QList<QAction *> m_languages;
};
