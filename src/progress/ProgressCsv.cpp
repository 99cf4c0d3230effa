// SPDX-License-Identifier: GPL-2.0-or-later
#include "progress/ProgressCsv.h"

#include "content/Items.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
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
    // The column headers.
    appendRow(out, {QCoreApplication::translate("ProgressCsv", "child"),
                    //: the letter's or syllable's id
                    QCoreApplication::translate("ProgressCsv", "item"),
                    //: the letter or syllable written in Hebrew
                    QCoreApplication::translate("ProgressCsv", "Hebrew"),
                    //: the letter's or syllable's name
                    QCoreApplication::translate("ProgressCsv", "name"),
                    //: whether the item is a letter or a syllable
                    QCoreApplication::translate("ProgressCsv", "kind"),
                    //: how many times the item was asked
                    QCoreApplication::translate("ProgressCsv", "questions"),
                    QCoreApplication::translate("ProgressCsv", "right at the first try"),
                    //: how many answers were given to it, every try counted
                    QCoreApplication::translate("ProgressCsv", "answers"),
                    QCoreApplication::translate("ProgressCsv", "right answers"),
                    //: how well the child knows the item: not met yet, learning, known
                    QCoreApplication::translate("ProgressCsv", "state"),
                    QCoreApplication::translate("ProgressCsv", "last asked")});
    for (const ChildProgress &child : children) {
        for (const ContentItem &item : contentItems()) {
            const ItemCounts counts = child.counts(item.id);
            appendRow(out, {child.child().name, item.id, item.text, item.name,
                            //: the kind of an item
                            item.letterEntry >= 0 ? QCoreApplication::translate("ProgressCsv", "letter")
                                                  //: the kind of an item
                                                  : QCoreApplication::translate("ProgressCsv", "syllable"),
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
    // The column headers.
    appendRow(out, {QCoreApplication::translate("ProgressCsv", "child"),
                    QCoreApplication::translate("ProgressCsv", "answered at"),
                    //: the id of the item the child was asked
                    QCoreApplication::translate("ProgressCsv", "asked"),
                    //: the item the child was asked, written in Hebrew
                    QCoreApplication::translate("ProgressCsv", "asked Hebrew"),
                    //: the id of the item the child picked
                    QCoreApplication::translate("ProgressCsv", "chosen"),
                    //: the item the child picked, written in Hebrew
                    QCoreApplication::translate("ProgressCsv", "chosen Hebrew"),
                    //: whether the answer was right: yes or no
                    QCoreApplication::translate("ProgressCsv", "right"),
                    //: which try at the question the answer was: 1, 2, ...
                    QCoreApplication::translate("ProgressCsv", "try"),
                    //: how long the question was on show before the answer
                    QCoreApplication::translate("ProgressCsv", "seconds"),
                    //: the quiz mode: letters or sounds
                    QCoreApplication::translate("ProgressCsv", "mode"),
                    //: the recorded voice that spoke the question
                    QCoreApplication::translate("ProgressCsv", "voice")});
    for (const ChildRecord &child : children) {
        for (const AnswerRecord &record : store.answers(child.id)) {
            const JudgedAnswer &a = record.answer;
            appendRow(out, {child.name, when(record.answeredAt), a.asked, textOf(a.asked), a.chosen, textOf(a.chosen),
                            //: whether an answer was right
                            a.right ? QCoreApplication::translate("ProgressCsv", "yes")
                                    //: whether an answer was right
                                    : QCoreApplication::translate("ProgressCsv", "no"),
                            QString::number(a.attempt), QString::number(double(a.millisecondsShown) / 1000.0, 'f', 1),
                            //: the quiz mode an answer was given in
                            a.quizMode == LettersMode ? QCoreApplication::translate("ProgressCsv", "letters")
                                                      //: the quiz mode an answer was given in
                                                      : QCoreApplication::translate("ProgressCsv", "sounds"),
                            record.voice});
        }
    }
    return Bom + out.toUtf8();
}

ClassList readClassList(const QByteArray &content)
{
    ClassList list;
    if (content.size() > LargestList) {
        list.problem = QCoreApplication::translate("ProgressCsv", "The file is too large for a class list.");
        return list;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(content.startsWith(Bom) ? content.mid(Bom.size()) : content);
    if (decoder.hasError()) {
        list.problem = QCoreApplication::translate("ProgressCsv", "The file is not a class list of UTF-8 text.");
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
            list.problem =
                QCoreApplication::translate("ProgressCsv", "The file lists more than %1 names: it is not a class list.")
                    .arg(MostNames);
            return list;
        }
        list.names.append(name);
    }
    if (list.names.isEmpty())
        list.problem = QCoreApplication::translate("ProgressCsv", "The file lists no names.");
    return list;
}

} // namespace ProgressCsv
