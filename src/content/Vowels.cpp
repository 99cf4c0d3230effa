// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/Vowels.h"

const QList<Vowel> &vowels()
{
    static const QList<Vowel> list{
        {QStringLiteral("\u05B8"), QStringLiteral("kamatz")},
        {QStringLiteral("\u05B7"), QStringLiteral("patach")},
        {QStringLiteral("\u05B5"), QStringLiteral("tzeirei")},
        {QStringLiteral("\u05B6"), QStringLiteral("segol")},
        {QStringLiteral("\u05B4"), QStringLiteral("chirik")},
        {QStringLiteral("\u05B9"), QStringLiteral("cholam")},
        {QStringLiteral("\u05D5\u05B9"), QStringLiteral("cholam male")},
        {QStringLiteral("\u05BB"), QStringLiteral("kubutz")},
        {QStringLiteral("\u05D5\u05BC"), QStringLiteral("shuruk")},
        {QStringLiteral("\u05B0"), QStringLiteral("sheva")},
    };
    return list;
}

QString vowelName(const QString &marks)
{
    for (const Vowel &vowel : vowels())
        if (vowel.marks == marks)
            return vowel.name;
    return QString();
}
