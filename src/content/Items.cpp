// SPDX-License-Identifier: GPL-2.0-or-later
#include "content/Items.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {
// The content is read from the program's Qt resources, so the path never depends on where the game
// is installed.
const QString ContentFile = QStringLiteral(":/content/items.tsv");
// Each line holds exactly this many tab-separated columns, in this order: id, text, name, clip,
// letter entry, sound entry, print glyph, script glyph and Hebrew name.
constexpr int ColumnCount = 9;

// What is wrong with the content, thrown by the reading and caught at its end.
struct Fault {
    // The whole message, already prefixed with its line number when faultAt made it.
    QString text;
};

Fault faultAt(int line, const QString &what)
{
    return {QStringLiteral("line %1: %2").arg(line).arg(what)};
}

// Four upper-case hex digits, zero-padded: U+05D1 gives "05D1".
QString codePoint(QChar c)
{
    return QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

// The range U+05D0 to U+05EA holds alef to tav, final forms included.
bool isHebrewLetter(QChar c)
{
    return c.unicode() >= 0x05D0 && c.unicode() <= 0x05EA;
}

// The range U+05B0 to U+05C7 holds the vowel points, the dagesh and the shin and sin dots.
bool isHebrewMark(QChar c)
{
    return c.unicode() >= 0x05B0 && c.unicode() <= 0x05C7;
}

// What is wrong with a spelling; empty when nothing is.
QString spellingFault(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("the text is empty");
    // A text must open with a letter, so a mark never stands alone or before its letter.
    if (!isHebrewLetter(text.front()))
        return QStringLiteral("the text begins with U+%1, not with a Hebrew letter").arg(codePoint(text.front()));
    // Any other character fails here and is named by its code point, a space or a Latin letter
    // included.
    for (QChar c : text)
        if (!isHebrewLetter(c) && !isHebrewMark(c))
            return QStringLiteral("the text holds U+%1, neither a Hebrew letter nor a Hebrew mark").arg(codePoint(c));
    // Only the canonical order of marks passes. Without this check, two spellings that differ only
    // in the order of their marks would get two ids, because idOf reads the units in order.
    if (text != text.normalized(QString::NormalizationForm_D))
        return QStringLiteral("the text is not in NFD (its marks are not in canonical order)");
    return QString();
}

// A Hebrew name is one or more words, each spelt as an item's text is, one space apart.
QString hebrewNameFault(const QString &name)
{
    // A leading, trailing or doubled space fails here, so the split on single spaces below never
    // yields an empty word.
    if (name.isEmpty() || name.trimmed() != name || name.contains(QLatin1String("  ")))
        return QStringLiteral("'%1' is empty, or has a space too many").arg(name);
    // Each word must pass as an item's text does: Hebrew letters and marks only, starting with a
    // letter, in NFD.
    for (const QString &word : name.split(QLatin1Char(' ')))
        if (QString fault = spellingFault(word); !fault.isEmpty())
            return fault;
    return QString();
}

// Within a mode, two items share a Hebrew name exactly when they share their name: the
// answers never show one name twice, in either script.
void requireMatchingNames(const QList<ContentItem> &items, bool letters)
{
    // These maps are filled by the items before the current one. One holds the Hebrew name each
    // Latin name has had, the other the Latin name each Hebrew name has had.
    QHash<QString, QString> hebrewOf;
    QHash<QString, QString> nameOf;
    for (const ContentItem &item : items) {
        // Only items with an entry in this mode are checked; an item in both modes is checked once
        // in each.
        if ((letters ? item.letterEntry : item.soundEntry) < 0)
            continue;
        // A name not seen before falls back to the item's own value, so it passes. After "bet"
        // with בֵּית, a later "bet" with another Hebrew name, or another name with בֵּית, makes
        // one side differ and throws.
        const QString hebrew = hebrewOf.value(item.name, item.hebrewName);
        const QString name = nameOf.value(item.hebrewName, item.name);
        if (hebrew != item.hebrewName || name != item.name)
            throw Fault{QStringLiteral("in %1 mode, '%2' is written both %3 and %4, or %5 names both %6 and %7")
                            .arg(QLatin1String(letters ? "Letters" : "Sounds"), item.name, hebrew, item.hebrewName,
                                 item.hebrewName, name, item.name)};
        hebrewOf.insert(item.name, item.hebrewName);
        nameOf.insert(item.hebrewName, item.name);
    }
}

// "-" for none, else a number below `count`; nullopt when it is neither.
std::optional<int> entryField(const QByteArray &field, int count)
{
    // "-" becomes -1, the value an item's entry fields use for none.
    if (field == "-")
        return -1;
    // Only one to three ASCII digits pass, so there is no sign, space or hex, and toInt cannot
    // overflow; "007" reads as 7.
    if (field.isEmpty() || field.size() > 3
        || !std::all_of(field.begin(), field.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return std::nullopt;
    const int entry = field.toInt();
    // An entry at or past count is refused: with count 31, "30" passes and "31" fails.
    return entry < count ? std::optional<int>(entry) : std::nullopt;
}

// Hex bytes separated by single spaces: "A9 43".
std::optional<QByteArray> glyphField(const QByteArray &field)
{
    QByteArray glyph;
    // The field is split on single spaces. An empty field, or a doubled or trailing space, yields
    // an empty code that fails the size check.
    for (const QByteArray &code : field.split(' ')) {
        bool ok = false;
        const uint byte = code.toUInt(&ok, 16);
        // Each code must be exactly two hex digits, so its value fits a byte: "A9 43" gives the
        // bytes 0xA9 and 0x43.
        if (code.size() != 2 || !ok)
            return std::nullopt;
        glyph.append(char(byte));
    }
    return glyph;
}

// Where each entry of one mode is given: its line, 0 for none yet.
template <std::size_t Count>
void takeEntry(std::array<int, Count> &lines, int entry, int line, const char *mode)
{
    // An entry of -1 means none in this mode, so nothing is taken.
    if (entry < 0)
        return;
    // Line numbers start at 1, so 0 marks a free entry. A second line claiming the same entry
    // fails, naming the first line.
    if (lines[entry] != 0)
        throw faultAt(
            line,
            QStringLiteral("%1 entry %2 is already on line %3").arg(QLatin1String(mode)).arg(entry).arg(lines[entry]));
    lines[entry] = line;
}

// This runs after every line is read. Each entry from 0 to Count-1 must belong to some line, so
// the mode's table has no hole.
template <std::size_t Count>
void requireEveryEntry(const std::array<int, Count> &lines, const char *mode)
{
    for (std::size_t entry = 0; entry < Count; ++entry)
        if (lines[entry] == 0)
            throw Fault{QStringLiteral("no line has %1 entry %2").arg(QLatin1String(mode)).arg(entry)};
}

ContentItem readLine(const QByteArray &line, int number)
{
    // Only tabs separate columns, so a field may hold spaces.
    const QList<QByteArray> f = line.split('\t');
    if (f.size() != ColumnCount)
        throw faultAt(number, QStringLiteral("%1 columns, expected %2").arg(f.size()).arg(ColumnCount));
    ContentItem item;
    item.id = QString::fromUtf8(f[0]);
    item.text = QString::fromUtf8(f[1]);
    if (const QString fault = spellingFault(item.text); !fault.isEmpty())
        throw faultAt(number, fault);
    // The id must equal the one idOf makes from the text, so an id typed apart from its spelling
    // cannot drift from it.
    if (item.id != idOf(item.text))
        throw faultAt(number, QStringLiteral("the id %1 is not that of the text, %2").arg(item.id, idOf(item.text)));
    item.name = QString::fromUtf8(f[2]);
    // Checking the trimmed name also rejects a name made only of spaces.
    if (item.name.trimmed().isEmpty() || item.name.trimmed() != item.name)
        throw faultAt(number, QStringLiteral("the name '%1' is empty or begins or ends with a space").arg(item.name));
    // An empty clip is refused so that "-" is the one way to say none; "-" is stored as an empty
    // string.
    if (f[3].isEmpty())
        throw faultAt(number, QStringLiteral("the clip is empty: '-' stands for none"));
    item.clip = f[3] == "-" ? QString() : QString::fromUtf8(f[3]);
    // Letter entries are bounded by LetterCount, sound entries by EntryCount.
    const std::optional<int> letter = entryField(f[4], LetterCount);
    const std::optional<int> sound = entryField(f[5], EntryCount);
    if (!letter || !sound)
        throw faultAt(number, QStringLiteral("the entries '%1' and '%2' are not '-' or 0-%3 and 0-%4")
                                  .arg(QString::fromUtf8(f[4]), QString::fromUtf8(f[5]))
                                  .arg(LetterCount - 1)
                                  .arg(EntryCount - 1));
    // An item must be asked in at least one mode.
    if (*letter < 0 && *sound < 0)
        throw faultAt(number, QStringLiteral("the item has an entry in neither mode"));
    item.letterEntry = *letter;
    item.soundEntry = *sound;
    // Both glyph fields are parsed before either is checked, so one message shows the two.
    const std::optional<QByteArray> print = glyphField(f[6]);
    const std::optional<QByteArray> script = glyphField(f[7]);
    if (!print || !script)
        throw faultAt(number, QStringLiteral("the glyph codes '%1' and '%2' are not hex bytes such as 'A9 43'")
                                  .arg(QString::fromUtf8(f[6]), QString::fromUtf8(f[7])));
    item.printGlyph = *print;
    item.scriptGlyph = *script;
    item.hebrewName = QString::fromUtf8(f[8]);
    if (const QString fault = hebrewNameFault(item.hebrewName); !fault.isEmpty())
        throw faultAt(number, QStringLiteral("the Hebrew name: %1").arg(fault));
    return item;
}

// The parsed items, with two tables that map an entry number to its index in items; loadContent
// builds both once.
struct Content {
    QList<ContentItem> items;
    // Where in the items each entry of a mode is.
    std::array<qsizetype, LetterCount> letters{};
    // Each slot is filled, because readItems has checked that every entry has exactly one line.
    std::array<qsizetype, EntryCount> syllables{};
};

Content loadContent()
{
    Content content;
    QFile file(ContentFile);
    QString fault;
    // On any fault readItems returns no items, and qFatal stops the program before anything uses
    // them.
    if (file.open(QIODevice::ReadOnly))
        content.items = readItems(file.readAll(), &fault);
    else
        fault = file.errorString();
    // The file is built into the program: a fault is the build's, never the player's.
    if (!fault.isEmpty())
        qFatal("The game's content %s is damaged: %s", qPrintable(ContentFile), qPrintable(fault));
    // Each entry has exactly one item, so each slot of both tables is written once.
    for (qsizetype i = 0; i < content.items.size(); ++i) {
        const ContentItem &item = content.items[i];
        if (item.letterEntry >= 0)
            content.letters[item.letterEntry] = i;
        if (item.soundEntry >= 0)
            content.syllables[item.soundEntry] = i;
    }
    return content;
}

const Content &content()
{
    // The content is loaded on first use and kept for the program's life; a function-local static
    // is initialized only once.
    static const Content loaded = loadContent();
    return loaded;
}
} // namespace

QList<ContentItem> readItems(const QByteArray &content, QString *fault)
{
    QList<ContentItem> items;
    // Each id maps to the line it was first seen on. value() gives 0 for an unseen id, and no line
    // is numbered 0.
    QHash<QString, int> idLines;
    // These arrays are zero-initialized, so 0 marks an entry no line has taken yet.
    std::array<int, LetterCount> letterLines{};
    std::array<int, EntryCount> soundLines{};
    try {
        // A trailing newline leaves a last empty line, skipped below like blank lines and lines
        // that start with '#'.
        const QList<QByteArray> lines = content.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            const int number = i + 1;
            if (lines[i].isEmpty() || lines[i].startsWith('#'))
                continue;
            ContentItem item = readLine(lines[i], number);
            if (const int earlier = idLines.value(item.id); earlier != 0)
                throw faultAt(number, QStringLiteral("the id %1 is already on line %2").arg(item.id).arg(earlier));
            idLines.insert(item.id, number);
            takeEntry(letterLines, item.letterEntry, number, "letter");
            takeEntry(soundLines, item.soundEntry, number, "sound");
            items.append(std::move(item));
        }
        // These checks wait until every line is in, because a later line can fill an entry or pair
        // a name.
        requireEveryEntry(letterLines, "letter");
        requireEveryEntry(soundLines, "sound");
        requireMatchingNames(items, true);
        requireMatchingNames(items, false);
    } catch (const Fault &f) {
        if (fault)
            *fault = f.text;
        return {};
    }
    // A cleared fault tells the caller that the read succeeded.
    if (fault)
        fault->clear();
    return items;
}

const QList<ContentItem> &contentItems()
{
    return content().items;
}

const ContentItem *itemAt(std::int16_t quizMode, int entry)
{
    const Content &c = content();
    // The range checks make an entry outside the mode, or an unknown mode, give null instead of
    // indexing past the tables.
    if (quizMode == LettersMode && entry >= 0 && entry < LetterCount)
        return &c.items[c.letters[entry]];
    if (quizMode == SoundsMode && entry >= 0 && entry < EntryCount)
        return &c.items[c.syllables[entry]];
    return nullptr;
}

namespace {
// Both shownName overloads read this flag; it stays false until setNamesInHebrew is called.
bool s_namesInHebrew = false;
} // namespace

void setNamesInHebrew(bool inHebrew)
{
    s_namesInHebrew = inHebrew;
}

bool namesInHebrew()
{
    return s_namesInHebrew;
}

QString shownName(const ContentItem &item)
{
    return s_namesInHebrew ? item.hebrewName : item.name;
}

QString shownName(std::int16_t quizMode, int entry, const QString &tableName)
{
    if (!s_namesInHebrew)
        return tableName;
    const ContentItem *item = itemAt(quizMode, entry);
    // The tables' name is kept when no item sits at the entry.
    return item ? item->hebrewName : tableName;
}

QString itemId(std::int16_t quizMode, int entry)
{
    // An entry with no item gives an empty id.
    const ContentItem *item = itemAt(quizMode, entry);
    return item ? item->id : QString();
}

// Hebrew lies in the Basic Multilingual Plane, so each UTF-16 unit is a code point.
QString idOf(const QString &text)
{
    // Each UTF-16 unit becomes four hex digits: U+05D1 then U+05BC gives "05D1-05BC", and an empty
    // text gives an empty id.
    QStringList points;
    for (QChar c : text)
        points.append(codePoint(c));
    return points.join(QLatin1Char('-'));
}
