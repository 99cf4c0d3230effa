// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/LookAlikes.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <stdexcept>

namespace {
// These marks change which letter is read, as bet and vet differ by the dagesh, so split keeps
// them with the consonant instead of the vowel.
bool isConsonantMark(QChar c)
{
    // dagesh, shin dot, sin dot
    return c == QChar(0x05BC) || c == QChar(0x05C1) || c == QChar(0x05C2);
}

// The consonant's marks and the vowel, apart, whatever order the marks come in.
std::pair<QString, QString> split(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString consonant(text.front());
    QString vowel;
    // A mark counts as the consonant's only until a second letter appears; from then on everything
    // goes to the vowel. U+05D1 U+05BC U+05B8 splits into U+05D1 U+05BC and U+05B8, while a vav
    // and its dagesh after the first letter both go to the vowel.
    bool firstLetter = true;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        firstLetter = firstLetter && c.unicode() < 0x05D0;
        if (firstLetter && isConsonantMark(c))
            consonant.append(c);
        else
            vowel.append(c);
    }
    return {consonant, vowel};
}

// A syllable's spelling from its parts, its marks in canonical order.
QString syllableText(const QString &consonant, const QString &vowel)
{
    // Normalizing restores canonical order, so a syllable rebuilt from parts matches the NFD text
    // an item holds even when a vowel mark sorts before the dagesh.
    return (consonant + vowel).normalized(QString::NormalizationForm_D);
}

const LookAlikeGroups &groups()
{
    // This loads once, on first use. readLookAlikes checks every token against contentItems(), so
    // the items are read first. A fault throws instead of leaving empty groups.
    static const LookAlikeGroups loaded = [] {
        QFile file(QStringLiteral(":/content/lookalikes.tsv"));
        QString fault;
        LookAlikeGroups read;
        if (file.open(QIODevice::ReadOnly))
            read = readLookAlikes(file.readAll(), &fault);
        else
            fault = file.errorString();
        if (!fault.isEmpty())
            throw std::runtime_error("The look-alikes file is damaged: " + fault.toStdString());
        return read;
    }();
    return loaded;
}

// Every other member of the groups that hold `what`.
QStringList partners(const QList<QStringList> &groupList, const QString &what)
{
    // A partner shared by several groups is listed once, and `what` itself never is.
    QStringList found;
    for (const QStringList &group : groupList)
        if (group.contains(what))
            for (const QString &other : group)
                if (other != what && !found.contains(other))
                    found.append(other);
    return found;
}
} // namespace

QString consonantOf(const QString &text)
{
    return split(text).first;
}

QString vowelOf(const QString &text)
{
    return split(text).second;
}

LookAlikeGroups readLookAlikes(const QByteArray &content, QString *fault)
{
    // Items with a letter entry are letters. Every other item is a syllable, and its vowel part is
    // what a vowel group may name.
    QSet<QString> letters;
    QSet<QString> vowels;
    for (const ContentItem &item : contentItems()) {
        if (item.letterEntry >= 0)
            letters.insert(item.text);
        else
            vowels.insert(vowelOf(item.text));
    }
    LookAlikeGroups read;
    QList<QStringList> *section = nullptr;
    const QList<QByteArray> lines = content.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        // Anything after '#' is a comment, and surrounding spaces are dropped.
        const QString line = QString::fromUtf8(lines[i]).section(QLatin1Char('#'), 0, 0).trimmed();
        // This reports the 1-based line and returns empty groups, so one fault discards every
        // group read before it.
        auto failed = [&](const QString &why) {
            if (fault)
                *fault = QStringLiteral("line %1: %2").arg(i + 1).arg(why);
            return LookAlikeGroups();
        };
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("[letters]")) {
            section = &read.letters;
            continue;
        }
        if (line == QLatin1String("[vowels]")) {
            section = &read.vowels;
            continue;
        }
        // A group belongs to the last section header above it; a group with no header above it
        // fails.
        if (!section)
            return failed(QStringLiteral("a group before [letters] or [vowels]"));
        QStringList group;
        for (const QString &token : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            // Tokens are normalized so they compare with the NFD texts. In the vowels section a
            // token's first character is taken as its consonant, and only what follows is kept.
            const QString text = token.normalized(QString::NormalizationForm_D);
            const QString member = section == &read.vowels ? vowelOf(text) : text;
            if (!(section == &read.vowels ? vowels : letters).contains(member))
                return failed(
                    QStringLiteral("\"%1\" is not a %2 the game teaches")
                        .arg(token, section == &read.vowels ? QStringLiteral("vowel") : QStringLiteral("letter")));
            // A member repeated on one line is kept once, so a line such as "a a" has one member
            // and fails the size check.
            if (!group.contains(member))
                group.append(member);
        }
        if (group.size() < 2)
            return failed(QStringLiteral("a group needs two or more"));
        section->append(group);
    }
    if (fault)
        fault->clear();
    return read;
}

QList<const ContentItem *> lookAlikes(const ContentItem &item)
{
    // A letter and a syllable may share a spelling, so letter items are keyed with "|letter"
    // appended and syllables by their text alone.
    static const QHash<QString, const ContentItem *> byText = [] {
        QHash<QString, const ContentItem *> hash;
        for (const ContentItem &i : contentItems())
            hash.insert(i.text + (i.letterEntry >= 0 ? QStringLiteral("|letter") : QString()), &i);
        return hash;
    }();
    QList<const ContentItem *> found;
    auto add = [&found, &item](const ContentItem *other) {
        if (other && other != &item && !found.contains(other))
            found.append(other);
    };
    const LookAlikeGroups &g = groups();
    // A letter's look-alikes come only from the letter groups.
    if (item.letterEntry >= 0) {
        for (const QString &text : partners(g.letters, item.text))
            add(byText.value(text + QStringLiteral("|letter")));
        return found;
    }
    // A syllable varies one part at a time: first look-alike letters with the same vowel, then the
    // same letter with look-alike vowels. Any pairing with no item gives null and is skipped by
    // add.
    const auto [consonant, vowel] = split(item.text);
    for (const QString &other : partners(g.letters, consonant))
        add(byText.value(syllableText(other, vowel)));
    for (const QString &other : partners(g.vowels, vowel))
        add(byText.value(syllableText(consonant, other)));
    return found;
}
