// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>

// The maker's logo (825 x 638 pixels) and the program icon, built into the program.
// A picture that is missing shows nothing; the program starts all the same.
QPixmap logoPicture();
// Lets the system drop the logo's pixels from memory until it is shown again: after the
// splash, only the About box shows it, and seldom.
void releaseLogoMemory();
QIcon programIcon();

// A picture control that stretches its picture to fill its box.
class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(const QPixmap &picture, QWidget *parent = nullptr);
};
