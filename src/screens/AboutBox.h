// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QDialog>

class Platform;
class QLabel;

// The About box: title, version, description, the maker's contact details and a notice.
// There is one at a time; it lives on its own, even after the menu has closed.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(Platform &platform, QWidget *parent = nullptr);

    // "Version 1.1.0": the release, from the version
    static QString versionText();
    // What the game is, and on what terms it may be passed on.
    static QString description();
    static QString distributionNotice();

private:
    void load();

    Platform &m_platform;
    QLabel *m_description = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_disclaimer = nullptr;
};
