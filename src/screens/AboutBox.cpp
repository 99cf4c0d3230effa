// SPDX-License-Identifier: GPL-2.0-or-later
#include "screens/AboutBox.h"

#include "platform/DesktopWindows.h"
#include "platform/Maker.h"
#include "platform/SystemInfo.h"
#include "platform/Version.h"
#include "widgets/Controls.h"
#include "widgets/DesignScale.h"
#include "widgets/Pictures.h"
#include "widgets/Twips.h"
#include "widgets/UiFonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QString AboutBox::description()
{
    return tr("Match the Hebrew letters to their names or the sound they make with vowels.  "
              "Single or Double Player game using multiple choice selections.");
}

QString AboutBox::distributionNotice()
{
    return tr("Lumarek may be copied and shared freely with families, schools and classrooms, "
              "as long as it is passed on whole and free of charge. It comes with no warranty of "
              "any kind.");
}

namespace {
// Every label wraps its words, and a font with an empty family means the parent's own font.
QLabel *label(const char *name, QRect twips, QWidget *parent, const QFont &font = QFont(),
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    QLabel *l = makeLabel(parent, name, QString(), twips, font.family().isEmpty() ? parent->font() : font, alignment);
    l->setWordWrap(true);
    return l;
}

// A line from one point to another of the design, as wide as given in pixels.
QWidget *line(const char *name, int left, int top, int right, int widthPx, const char *colour, QWidget *parent)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QString::fromLatin1(name));
    // Both ends are converted before subtracting and both end pixels are included; the height is
    // taken in pixels as given, not converted.
    l->setGeometry(QRect(tw(left), tw(top), tw(right) - tw(left) + 1, widthPx));
    l->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(colour)));
    return l;
}
} // namespace

QString AboutBox::versionText()
{
    //: %1.%2.%3 are the release's numbers, as in "Version 1.1.0"
    return tr("Version %1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
}

// A tool window whose frame shows only the title and close hints asked for.
AboutBox::AboutBox(Platform &platform, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_platform(platform)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Closing deletes the box, so m_platform need only outlive an open box; being non-modal, it
    // leaves the rest of the game usable meanwhile.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    // A close box only; kept out of the taskbar, so never left minimised.
    DesktopWindows::offerOnly(this, DesktopWindows::CloseBox);
    DesktopWindows::neverStayMinimised(this);
    setFixedSize(twSize({5730, 5730}));
    // The window's own font, for its buttons and its notice.
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 8.25));

    QPushButton *ok = makeButton(this, "cmdOK", tr("OK"), {4245, 4545, 1260, 345}, font());
    // The default button: Enter presses OK.
    ok->setDefault(true);
    QPushButton *sysInfo = makeButton(this, "cmdSysInfo", tr("&System Info..."), {4260, 4995, 1245, 345}, font());

    auto *logo = new StretchedPicture(logoPicture(), this);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setGeometry(twRect({0, 120, 1455, 1575}));

    const QFont arial12 = uiFont(QStringLiteral("Arial"), 12);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    // The maker's contact details and name, each centred in its own label.
    label("lblEmail", {135, 3720, 5415, 375}, this, arial12, centred)->setText(Maker::Email);
    label("lblWebsite", {240, 3360, 5295, 375}, this, arial12, centred)->setText(Maker::Website);
    label("Label2", {240, 3000, 5295, 255}, this, arial12, centred)->setText(Maker::Telephone);
    label("Label1", {139, 2520, 5415, 375}, this, uiFont(QStringLiteral("Cooper Black"), 14.25, true), centred)
        ->setText(Maker::Name);

    // An etched separator: a grey line with a white one just below it.
    line("Line1_1", 90, 4125, 5654, 1, "#808080", this);
    const QFont sansSerif = uiFont(QStringLiteral("MS Sans Serif"), 9.75);
    m_description = label("lblDescription", {1650, 1125, 3885, 1170}, this, sansSerif);
    // Set black outright, so the text stays black whatever the palette; the version label keeps
    // the palette's colour.
    setTextColour(m_description, Qt::black);
    m_title = label("lblTitle", {1650, 240, 3885, 480}, this, sansSerif);
    setTextColour(m_title, Qt::black);
    // Created after the grey line, so where the two meet the white one stacks on top.
    line("Line1_0", 105, 4140, 5654, 2, "#ffffff", this);
    m_version = label("lblVersion", {1650, 780, 3885, 225}, this, sansSerif);
    // No font is passed, so it takes the window's own font set above.
    m_disclaimer = label("lblDisclaimer", {240, 4320, 3870, 1305}, this);
    setTextColour(m_disclaimer, Qt::black);

    // Tab goes from OK to System Info.
    setTabOrder(ok, sysInfo);
    // Closing through OK also deletes the box, as it deletes on close.
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    // The button hands the box's platform to startSysInfo.
    connect(sysInfo, &QPushButton::clicked, this, [this] { startSysInfo(m_platform); });

    // Attached once every control is placed and the fixed size is set, with that size as the
    // design's size.
    DesignScale::attach(this, this, size());
    // The texts come after every label exists, since load writes into them.
    load();
    // OK has the keys when the box opens.
    ok->setFocus();
    // The client area's top-left corner, not the frame's, stands at this place.
    setGeometry(QRect(QPoint(tw(2340), tw(1935)), size()));
}

// Fills in the title and the texts that come from translations and the version; it needs the
// labels made by the constructor.
void AboutBox::load()
{
    //: window title; %1 is the program's name
    setWindowTitle(tr("About %1").arg(Maker::ProgramTitle));
    m_version->setText(versionText());
    m_title->setText(Maker::ProgramTitle);
    m_description->setText(description());
    m_disclaimer->setText(distributionNotice());
}
