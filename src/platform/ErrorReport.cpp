// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ErrorReport.h"

#include "platform/Maker.h"

#include <QCoreApplication>

QString errorReportText(const GameError &error, ReportStyle style)
{
    // Standard gives "6  Overflow"; Play gives "6Overflow".
    const QString gap = style == ReportStyle::Play ? QString() : QStringLiteral("  ");
    //: %1 is the error's number and description ("6  Overflow"), %2 the maker's name, %3 its telephone number
    return QCoreApplication::translate("ErrorReport", "%1  If this problem persists, please contact %2 at %3.")
        .arg(QString::number(error.number()) + gap + error.description(), Maker::Name, Maker::Telephone);
}

MsgRequest errorReportRequest(const GameError &error, ReportStyle style)
{
    return MsgRequest{errorReportText(error, style), Maker::ProgramTitle, MsgButtons::Ok, MsgIcon::Critical,
                      MsgResult::Ok};
}

void showErrorReport(MsgBox &boxes, const GameError &error, ReportStyle style)
{
    boxes.show(errorReportRequest(error, style));
}

Steps Steps::reporting(MsgBox &boxes, ReportStyle style)
{
    // The MsgBox is captured by reference, so it must outlive the returned Steps.
    return Steps([&boxes, style](const GameError &e) { showErrorReport(boxes, e, style); });
}

Steps Steps::silent()
{
    // The handler neither reports nor throws, so operator() goes on to the next step.
    return Steps([](const GameError &) {});
}
