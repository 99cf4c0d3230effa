#pragma once

#include <QWidget>

class frmMultiPlayer : public QWidget {
    Q_OBJECT
public:
    explicit frmMultiPlayer(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
