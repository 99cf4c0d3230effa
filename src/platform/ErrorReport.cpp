// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/ErrorReport.h"

#include "platform/Maker.h"

QString errorReportText(const GameError &error, ReportStyle style)
{
    const QString gap = style == ReportStyle::Play ? QString() : QStringLiteral("  ");
    return QString::number(error.number()) + gap + error.description()
           + QStringLiteral("  If this problem persists, please contact ") + Maker::Name + QStringLiteral(" at ")
           + Maker::Telephone + QLatin1Char('.');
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
    return Steps([&boxes, style](const GameError &e) { showErrorReport(boxes, e, style); });
}

Steps Steps::silent()
{
    return Steps([](const GameError &) {});
}
