// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "platform/GameError.h"
#include "platform/MsgBox.h"

#include <functional>
#include <utility>

// The standard error report: a critical-stop box titled with the program's name, giving
// the error number, its description and how to reach the maker. The Play button of the
// menu writes the number and the description without the two spaces in between.
enum class ReportStyle { Standard, Play };

QString errorReportText(const GameError &error, ReportStyle style = ReportStyle::Standard);
MsgRequest errorReportRequest(const GameError &error, ReportStyle style = ReportStyle::Standard);
void showErrorReport(MsgBox &boxes, const GameError &error, ReportStyle style = ReportStyle::Standard);

// Runs the steps of a procedure one after another; a step that fails is handed to the
// error handler and the next step runs ("resume next"). The handler reports the error,
// ignores it, or throws to end the procedure.
class Steps {
public:
    using Handler = std::function<void(const GameError &)>;

    explicit Steps(Handler onError) : m_onError(std::move(onError)) {}

    // Steps that report each failure with the standard report (or Play's variant).
    static Steps reporting(MsgBox &boxes, ReportStyle style = ReportStyle::Standard);
    // Steps whose failures are skipped without a word.
    static Steps silent();

    template <class Step>
    const Steps &operator()(Step &&step) const
    {
        try {
            std::forward<Step>(step)();
        } catch (const std::exception &e) {
            m_onError(GameError::from(e));
        }
        return *this;
    }

private:
    Handler m_onError;
};
