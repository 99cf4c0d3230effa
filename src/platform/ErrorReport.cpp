#include "platform/ErrorReport.h"

#include "platform/Maker.h"
#include "platform/Platform.h"

QString errorReportText(const GameError &error, ReportStyle style)
{
    const QString gap = style == ReportStyle::Play ? QString() : QStringLiteral("  ");
    return QString::number(error.number()) + gap + error.description()
        + QStringLiteral("  If this problem persists, please contact ") + Maker::Name
        + QStringLiteral(" at ") + Maker::Telephone + QLatin1Char('.');
}

MsgRequest errorReportRequest(const GameError &error, ReportStyle style)
{
    return MsgRequest{errorReportText(error, style), Maker::ProgramTitle, MsgButtons::Ok,
                      MsgIcon::Critical, MsgResult::Ok};
}

void showErrorReport(const GameError &error, ReportStyle style)
{
    platform().msgBox().show(errorReportRequest(error, style));
}

Steps Steps::reporting(ReportStyle style)
{
    return Steps([style](const GameError &e) { showErrorReport(e, style); });
}

Steps Steps::silent()
{
    return Steps([](const GameError &) {});
}
