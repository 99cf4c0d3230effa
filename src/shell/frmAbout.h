#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class StretchedPicture;

// The About box: title, version, description, the maker's contact details and a notice.
// There is one at a time; it lives on its own, even after the menu has closed.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
    StretchedPicture *Image1 = nullptr;
    QLabel *lblEmail = nullptr;
    QLabel *lblWebsite = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QWidget *Line1_1 = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblTitle = nullptr;
    QWidget *Line1_0 = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDisclaimer = nullptr;

    static QString versionText();
    static const QString Description;
    static const QString DistributionNotice;

private:
    void Form_Load();
};
