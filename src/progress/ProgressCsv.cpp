// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/ProgressCsv.h"

#include "content/Items.h"
#include "progress/ProgressStore.h"

#include <QStringDecoder>

namespace ProgressCsv {

namespace {

const QByteArray Bom("\xEF\xBB\xBF");

void appendRow(QString &out, const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append(QLatin1Char(','));
        out.append(field(fields.at(i)));
    }
    out.append(QStringLiteral("\r\n"));
}

QString when(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// The fields of one line of CSV text, quotes honoured; `at` moves past the line.
QStringList readRow(const QString &text, qsizetype &at)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    while (at < text.size()) {
        const QChar c = text.at(at++);
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (at < text.size() && text.at(at) == QLatin1Char('"')) {
                    current.append(c);
                    ++at;
                } else {
                    quoted = false;
                }
            } else {
                current.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',') || c == QLatin1Char(';') || c == QLatin1Char('\t')) {
            fields.append(current);
            current.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && at < text.size() && text.at(at) == QLatin1Char('\n'))
                ++at;
            break;
        } else {
            current.append(c);
        }
    }
    fields.append(current);
    return fields;
}

} // namespace

QString field(const QString &text)
{
    QString value = text;
    // A spreadsheet runs a cell that starts like this as a formula.
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!value.isEmpty() && formulaStarts.contains(value.front()))
        value.prepend(QLatin1Char('\''));
    if (value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) || value.contains(QLatin1Char('\n'))
        || value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char(';'))) {
        value.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
    return value;
}

QByteArray items(const QList<ChildProgress> &children)
{
    QString out;
    appendRow(out, {QStringLiteral("child"), QStringLiteral("item"), QStringLiteral("Hebrew"), QStringLiteral("name"),
                    QStringLiteral("kind"), QStringLiteral("questions"), QStringLiteral("right at the first try"),
                    QStringLiteral("answers"), QStringLiteral("right answers"), QStringLiteral("state"),
                    QStringLiteral("last asked")});
    for (const ChildProgress &child : children) {
        for (const ContentItem &item : contentItems()) {
            const ItemCounts counts = child.counts(item.id);
            appendRow(out, {child.child().name, item.id, item.text, item.name,
                            item.letterEntry >= 0 ? QStringLiteral("letter") : QStringLiteral("syllable"),
                            QString::number(counts.questions), QString::number(counts.firstTryRight),
                            QString::number(counts.answers), QString::number(counts.right),
                            masteryText(child.mastery(item.id)), when(counts.lastAsked)});
        }
    }
    return Bom + out.toUtf8();
}

QByteArray answers(const ProgressStore &store, const QList<ChildRecord> &children)
{
    QHash<QString, const ContentItem *> byId;
    for (const ContentItem &item : contentItems())
        byId.insert(item.id, &item);
    auto textOf = [&byId](const QString &id) {
        const ContentItem *item = byId.value(id);
        return item ? item->text : QString();
    };
    QString out;
    appendRow(out, {QStringLiteral("child"), QStringLiteral("answered at"), QStringLiteral("asked"),
                    QStringLiteral("asked Hebrew"), QStringLiteral("chosen"), QStringLiteral("chosen Hebrew"),
                    QStringLiteral("right"), QStringLiteral("try"), QStringLiteral("seconds"), QStringLiteral("mode"),
                    QStringLiteral("voice")});
    for (const ChildRecord &child : children) {
        for (const AnswerRecord &record : store.answers(child.id)) {
            const JudgedAnswer &a = record.answer;
            appendRow(out,
                      {child.name, when(record.answeredAt), a.asked, textOf(a.asked), a.chosen, textOf(a.chosen),
                       a.right ? QStringLiteral("yes") : QStringLiteral("no"), QString::number(a.attempt),
                       QString::number(double(a.millisecondsShown) / 1000.0, 'f', 1),
                       a.quizMode == LettersMode ? QStringLiteral("letters") : QStringLiteral("sounds"), record.voice});
        }
    }
    return Bom + out.toUtf8();
}

ClassList readClassList(const QByteArray &content)
{
    ClassList list;
    if (content.size() > LargestList) {
        list.problem = QStringLiteral("The file is too large for a class list.");
        return list;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(content.startsWith(Bom) ? content.mid(Bom.size()) : content);
    if (decoder.hasError()) {
        list.problem = QStringLiteral("The file is not a class list of UTF-8 text.");
        return list;
    }
    qsizetype at = 0;
    bool first = true;
    while (at < text.size()) {
        const QStringList row = readRow(text, at);
        QString name = row.value(0).simplified();
        const bool header = first
                            && (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0
                                || name.compare(QLatin1String("names"), Qt::CaseInsensitive) == 0
                                || name == QStringLiteral("\u05E9\u05DD"));
        first = false;
        if (header || name.isEmpty())
            continue;
        name.truncate(NameLength);
        if (list.names.contains(name))
            continue;
        if (list.names.size() == MostNames) {
            list.names.clear();
            list.problem = QStringLiteral("The file lists more than %1 names: it is not a class list.").arg(MostNames);
            return list;
        }
        list.names.append(name);
    }
    if (list.names.isEmpty())
        list.problem = QStringLiteral("The file lists no names.");
    return list;
}

} // namespace ProgressCsv
