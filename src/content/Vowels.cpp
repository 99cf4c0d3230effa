// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/Vowels.h"

#include <QCoreApplication>

const QList<Vowel> &vowels()
{
    static const QList<Vowel> list{
        //: the name of the vowel in אָ, as a teacher calls it
        {QStringLiteral("\u05B8"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "kamatz"))},
        //: the name of the vowel in אַ, as a teacher calls it
        {QStringLiteral("\u05B7"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "patach"))},
        //: the name of the vowel in אֵ, as a teacher calls it
        {QStringLiteral("\u05B5"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "tzeirei"))},
        //: the name of the vowel in אֶ, as a teacher calls it
        {QStringLiteral("\u05B6"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "segol"))},
        //: the name of the vowel in אִ, as a teacher calls it
        {QStringLiteral("\u05B4"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "chirik"))},
        //: the name of the vowel in אֹ, as a teacher calls it
        {QStringLiteral("\u05B9"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "cholam"))},
        //: the name of the vowel in וֹ, as a teacher calls it
        {QStringLiteral("\u05D5\u05B9"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "cholam male"))},
        //: the name of the vowel in אֻ, as a teacher calls it
        {QStringLiteral("\u05BB"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "kubutz"))},
        //: the name of the vowel in וּ, as a teacher calls it
        {QStringLiteral("\u05D5\u05BC"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "shuruk"))},
        //: the name of the vowel in אְ, as a teacher calls it
        {QStringLiteral("\u05B0"), QStringLiteral(QT_TRANSLATE_NOOP("Vowels", "sheva"))},
    };
    return list;
}

QString vowelName(const QString &marks)
{
    for (const Vowel &vowel : vowels())
        if (vowel.marks == marks)
            return QCoreApplication::translate("Vowels", vowel.name.toUtf8().constData());
    return QString();
}
