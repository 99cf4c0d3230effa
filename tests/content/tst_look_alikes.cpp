// SPDX-License-Identifier: GPL-2.0-or-later
// The look-alikes file: what it groups, and the faults a teacher's edit may bring.
#include "content/Items.h"
#include "content/LookAlikes.h"

#include <QTest>

namespace {
// A linear search by id. qFatal ends the whole run when no item has that id, so a mistyped id in a
// data row cannot pass unnoticed.
const ContentItem &item(const QString &id)
{
    for (const ContentItem &i : contentItems())
        if (i.id == id)
            return i;
    qFatal("no item %s", qPrintable(id));
}

QStringList namesOf(const QList<const ContentItem *> &items)
{
    QStringList names;
    for (const ContentItem *i : items)
        names.append(i->name);
    // Sorted so that the comparison does not depend on the order in which lookAlikes returns
    // items.
    names.sort();
    return names;
}
} // namespace

class TestLookAlikes : public QObject {
    Q_OBJECT
private slots:
    void partsOfASyllable_data();
    void partsOfASyllable();
    void lookAlikesOf_data();
    void lookAlikesOf();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
};

// The consonant is the letter together with its dagesh or dot; the vowel is the rest. A vowel may
// itself be a letter with a mark, as in the poo row, and a lone letter has an empty vowel.
void TestLookAlikes::partsOfASyllable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("consonant");
    QTest::addColumn<QString>("vowel");
    // NFD puts a vowel before a dagesh or a dot: they still go with the letter.
    QTest::newRow("bah") << QStringLiteral("\u05D1\u05B8\u05BC") << QStringLiteral("\u05D1\u05BC")
                         << QStringLiteral("\u05B8");
    QTest::newRow("soh") << QStringLiteral("\u05E9\u05B9\u05C2") << QStringLiteral("\u05E9\u05C2")
                         << QStringLiteral("\u05B9");
    QTest::newRow("poo") << QStringLiteral("\u05E4\u05BC\u05D5\u05BC") << QStringLiteral("\u05E4\u05BC")
                         << QStringLiteral("\u05D5\u05BC");
    QTest::newRow("a letter") << QStringLiteral("\u05D3") << QStringLiteral("\u05D3") << QString();
}

void TestLookAlikes::partsOfASyllable()
{
    QFETCH(QString, text);
    QFETCH(QString, consonant);
    QFETCH(QString, vowel);
    QCOMPARE(consonantOf(text), consonant);
    QCOMPARE(vowelOf(text), vowel);
}

void TestLookAlikes::lookAlikesOf_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("names");
    // Expected names are listed in sorted order, to match namesOf.
    QTest::newRow("dalet") << "05D3" << QStringList{"chaf sofie", "resh"};
    QTest::newRow("bet: kaf and the dotless vet") << "05D1-05BC" << QStringList{"caf", "vet"};
    QTest::newRow("shin") << "05E9-05C1" << QStringList{"sin"};
    QTest::newRow("aleph: none") << "05D0" << QStringList{};
    // A syllable: the same vowel on a look-alike letter, a look-alike vowel on the letter.
    QTest::newRow("day (tsere)") << "05D3-05B5" << QStringList{"dee", "duh", "ray"};
}

// Besides matching the names, the item asked about must never be among its own look-alikes.
void TestLookAlikes::lookAlikesOf()
{
    QFETCH(QString, id);
    QFETCH(QStringList, names);
    const QList<const ContentItem *> found = lookAlikes(item(id));
    QCOMPARE(namesOf(found), names);
    for (const ContentItem *other : found)
        QVERIFY(other->id != id);
}

void TestLookAlikes::faultsNameTheirLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::newRow("no section") << QByteArray("ד ר\n") << "line 1: a group before [letters] or [vowels]";
    QTest::newRow("not a letter") << QByteArray("[letters]\nד x\n") << "line 2: \"x\" is not a letter the game teaches";
    QTest::newRow("one alone") << QByteArray("[letters]\n# note\nד\n") << "line 3: a group needs two or more";
    QTest::newRow("not a vowel") << QByteArray("[vowels]\nאָ אק\n") << "line 2: \"אק\" is not a vowel the game teaches";
}

// The fault must match word for word, and on any fault both group lists come back empty, so
// nothing from a partly read file is kept.
void TestLookAlikes::faultsNameTheirLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QString told;
    const LookAlikeGroups groups = readLookAlikes(content, &told);
    QCOMPARE(told, fault);
    QVERIFY(groups.letters.isEmpty() && groups.vowels.isEmpty());
}

QTEST_GUILESS_MAIN(TestLookAlikes)
#include "tst_look_alikes.moc"
