/*
 * Builds the About dialog from fixed-position labels, two buttons, the logo and two separator
 * lines, then fills in the texts in Form_Load. OK closes the dialog, which then deletes itself, so
 * GameApp makes a fresh one the next time it is shown. System Info hands off to StartSysInfo. The
 * dialog is non-modal and fixed in size, and opens at a set place on the screen.
 */
#include "shell/frmAbout.h"

#include "platform/Maker.h"
#include "platform/Twips.h"
#include "platform/UiFonts.h"
#include "shell/Controls.h"
#include "shell/Pictures.h"
#include "shell/SysInfo.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

const QString frmAbout::Description = QStringLiteral(
    "Match the Hebrew letters to their names or the sound they make with vowels.  "
    "Single or Double Player game using multiple choice selections.");

const QString frmAbout::DistributionNotice = QStringLiteral(
    "Lumarek may be copied and shared freely with families, schools and classrooms, "
    "as long as it is passed on whole and free of charge. It comes with no warranty of "
    "any kind.");

namespace {
// The parent's font is used when the given font's family is empty. Word wrap lets long texts such
// as the notice break inside their boxes.
QLabel *label(const char *name, QRect twips, QWidget *parent, const QFont &font = QFont(),
             Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel *l = makeLabel(parent, name, QString(), twips, font.family().isEmpty() ? parent->font() : font, alignment);
    l->setWordWrap(true);
    return l;
}

// The caller builds the rectangle; the colour comes from a style sheet on a plain frame.
QWidget *line(const char *name, QRect twips, const char *colour, QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips);
    l->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
    return l;
}
} // namespace

// The three parts are joined with dots, e.g. "Version 1.0.7".
QString frmAbout::versionText()
{
    constexpr int Major = 1, Minor = 0, Revision = 7;
    return QStringLiteral("Version %1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Deleting on close clears GameApp's pointer to this dialog.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(tw(5730), tw(5730));
    // The window's own font, for its buttons and its notice.
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 8.25));

    // The buttons take font(), so the window font must be set just before them.
    cmdOK = makeButton(this, "cmdOK", QStringLiteral("OK"), {4245, 4545, 1260, 345}, font());
    // Enter presses OK.
    cmdOK->setDefault(true);
    cmdSysInfo = makeButton(this, "cmdSysInfo", QStringLiteral("&System Info..."), {4260, 4995, 1245, 345}, font());

    Image1 = new StretchedPicture(logoPicture(), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twRect(0, 120, 1455, 1575));

    const QFont arial12 = uiFont(QStringLiteral("Arial"), 12);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    lblEmail = label("lblEmail", {135, 3720, 5415, 375}, this, arial12, centred);
    lblEmail->setText(Maker::Email);
    lblWebsite = label("lblWebsite", {240, 3360, 5295, 375}, this, arial12, centred);
    lblWebsite->setText(Maker::Website);
    Label2 = label("Label2", {240, 3000, 5295, 255}, this, arial12, centred);
    Label2->setText(Maker::Telephone);
    Label1 = label("Label1", {139, 2520, 5415, 375}, this, uiFont(QStringLiteral("Cooper Black"), 14.25, true), centred);
    Label1->setText(Maker::Name);

    // An etched separator: a grey line with a white one just below it.
    Line1_1 = line("Line1_1", QRect(tw(90), tw(4125), tw(5654) - tw(90) + 1, 1), "#808080", this);
    const QFont sansSerif = uiFont(QStringLiteral("MS Sans Serif"), 9.75);
    lblDescription = label("lblDescription", {1650, 1125, 3885, 1170}, this, sansSerif);
    setTextColour(lblDescription, Qt::black);
    lblTitle = label("lblTitle", {1650, 240, 3885, 480}, this, sansSerif);
    setTextColour(lblTitle, Qt::black);
    // The white line starts a step right of and below the grey one and is two pixels high. Its
    // width makes it end at the same right edge; the +1 counts both end columns.
    Line1_0 = line("Line1_0", QRect(tw(105), tw(4140), tw(5654) - tw(105) + 1, 2), "#ffffff", this);
    lblVersion = label("lblVersion", {1650, 780, 3885, 225}, this, sansSerif);
    lblDisclaimer = label("lblDisclaimer", {240, 4320, 3870, 1305}, this);
    setTextColour(lblDisclaimer, Qt::black);

    setTabOrder(cmdOK, cmdSysInfo);
    // Because of WA_DeleteOnClose, closing here also destroys the dialog.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    // The lambda drops clicked's bool argument.
    connect(cmdSysInfo, &QPushButton::clicked, this, [] { StartSysInfo(); });

    // Form_Load sets text on the labels, so it must run after all of them are built.
    Form_Load();
    cmdOK->setFocus();
    // The dialog is placed at a fixed position instead of being centred.
    move(tw(2340), tw(1935));
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About ") + Maker::ProgramTitle);
    lblVersion->setText(versionText());
    lblTitle->setText(Maker::ProgramTitle);
    lblDescription->setText(Description);
    lblDisclaimer->setText(DistributionNotice);
}
