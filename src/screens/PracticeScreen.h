// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "progress/ChildSettings.h"
#include "quiz/PracticeGame.h"
#include "screens/GameContext.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QWidget>

#include <array>

class AnswerLabel;
class FacePicture;
class GlyphLabel;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QWidget;

// A chosen child's Practice: a question at a time, its answer in a place that tells
// nothing. A wrong pick is explained: what was picked, said and shown large beside the
// letter asked, both names spoken; a second miss greys two wrong answers. After the
// session's last question, a summary for the parent and the child to read together.
class PracticeScreen : public QWidget {
    Q_OBJECT
public:
    PracticeScreen(GameContext &context, PracticeGame &game, const QString &childName, const ChildSettings &settings);

    PracticeGame &game() { return m_game; }
    bool isShowingSummary() const;

public slots:
    // What the screen does on each event; tests call them as the events would.
    void onAnswerClicked(int slot);
    void onNextClicked();
    void onAgainClicked();

signals:
    // The player leaves for the menu: the screen is closing.
    void leaving();
    // The player asks for another session.
    void againRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void showQuestion();
    void showSummary();
    QByteArray glyphOf(const ContentItem &item) const;
    int entryOf(const ContentItem &item) const;
    // Speaks the names of the items one after the other, cutting off what was being said.
    void say(const QList<const ContentItem *> &items);
    void sayNext();
    void onAnswerHovered(int slot);

    GameContext &m_context;
    PracticeGame &m_game;
    QString m_childName;
    ChildSettings m_settings;

    QStackedWidget *m_pages = nullptr;
    QLabel *m_number = nullptr;
    QLabel *m_whatLetter = nullptr;
    GlyphLabel *m_letter = nullptr;
    std::array<AnswerLabel *, 4> m_answers{};
    QWidget *m_explain = nullptr;
    QLabel *m_explainText = nullptr;
    GlyphLabel *m_askedLetter = nullptr;
    QLabel *m_askedName = nullptr;
    GlyphLabel *m_pickedLetter = nullptr;
    QLabel *m_pickedName = nullptr;
    FacePicture *m_face = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_menu = nullptr;

    QLabel *m_summaryTitle = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_met = nullptr;
    QLabel *m_known = nullptr;
    QLabel *m_toPractise = nullptr;
    QPushButton *m_again = nullptr;

    // The fonts as designed, for a window that fills a big screen to scale up.
    QHash<QWidget *, QFont> m_designFonts;
    qreal m_zoom = 1.0;

    QTimer *m_speech = nullptr;
    QList<int> m_toSay; // entries still to be said
    int m_saying = -1;
    int m_hovered = -1;
};
