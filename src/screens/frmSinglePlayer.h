#pragma once

#include <QWidget>

class frmSinglePlayer : public QWidget {
    Q_OBJECT
public:
    explicit frmSinglePlayer(QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
};
