#pragma once

#include <QLabel>
#include <QPixmap>

// The maker's logo (825 x 638 pixels) and the program icon, built into the program.
// A picture that is missing shows nothing; the program starts all the same.
QPixmap logoPicture();
QIcon programIcon();

// A picture control that stretches its picture to fill its box.
class StretchedPicture : public QLabel {
    Q_OBJECT
public:
    explicit StretchedPicture(const QPixmap &picture, QWidget *parent = nullptr);
};
