// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

namespace {
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    Parser() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "A quiz game that teaches children the Hebrew letters and the sounds of the vowel marks."));
        // "-reverse" is one word, not the letters r, e, v, ... (and so not -v).
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    }
};
} // namespace

bool CommandLine::asksForText(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    Parser p;
    p.parser.parse(arguments); // options it does not know are left for later
    return p.parser.isSet(p.help) || p.parser.isSet(p.version)
           || p.parser.optionNames().contains(QStringLiteral("help-all"));
}

void CommandLine::process(const QCoreApplication &app)
{
    Parser p;
    p.parser.process(app);
}
