/*
 * Holds settings as sections of entries with an index by case-folded name, and keeps comments and
 * lines without a key as raw entries in their place. The reads answer from m_content, which the
 * constructor fills from the file. Writes, deletions and erasures all pass through change, which
 * applies them to m_content at once and queues them in m_pending. UpdateFile replays that queue in
 * order over a fresh parse of the file, writes the outcome and only then empties the queue. The
 * destructor saves what is still pending.
 */
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cmath>
#include <limits>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"

namespace {

// One line of a name or value: the file holds one entry per line, so a line
// break written as it stands would let a value add keys or sections.
QString oneLine(const QString& text)
{
    // Each break character becomes a space of its own, so a CR LF pair inside the text gives two;
    // those at the ends go with the trim.
    QString result = text;
    for (QChar& c : result) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return result.trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The form two names that match without regard to letter case share.
QString folded(const QString& name)
{
    return name.toCaseFolded();
}

// Integers as the settings files have always held them: decimal with an
// optional sign, or hexadecimal after "0x" (a 32-bit pattern, so "0xFFFFFFFF"
// is -1). Anything else, an empty text included, is not an integer.
bool parseInteger(QStringView text, int* out)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))) {
        negative = text.front() == QLatin1Char('-');
        text = text.sliced(1);
    }
    // A sign alone ends here as no integer, like an empty text.
    if (text.isEmpty())
        return false;
    // A bare "0x" is too short for this branch and is refused below, where the x is not a decimal
    // digit.
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X'))) {
        quint64 value = 0;
        for (const QChar c : text.sliced(2)) {
            int digit;
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digit = c.unicode() - '0';
            else if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
                digit = c.unicode() - 'a' + 10;
            else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
                digit = c.unicode() - 'A' + 10;
            else
                return false;
            value = value * 16 + digit;
            // Tested after each digit, so value is at most 32 bits wide before the next
            // multiplication and cannot overflow, however long the text; leading zeros do no harm.
            if (value > 0xFFFFFFFFull)
                return false;
        }
        // The sign is applied to the pattern, so "-0xFFFFFFFF" gives 1. Negating as unsigned keeps
        // "-0x80000000" defined, where negating the smallest int would overflow.
        const auto pattern = static_cast<qint32>(static_cast<quint32>(value));
        *out = negative ? static_cast<int>(0u - static_cast<quint32>(pattern)) : pattern;
        return true;
    }
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
        // One more than the largest int is let through until the sign is known: "-2147483648" is
        // valid, while "2147483648" is refused by the last test.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<int>(value);
    return true;
}

} // namespace

IniFile::IniFile(const QString& fileName)
    : m_fileName(fileName)
{
    load();
}

IniFile::~IniFile()
{
    // UpdateFile clears the flag when it succeeds, so a caller that saved already causes no second
    // write here. One that needs to know the outcome calls UpdateFile itself before this point.
    if (m_modified)
        UpdateFile();
}

void IniFile::load()
{
    // Cleared first, so an empty name or a file that cannot be opened leaves no sections at all,
    // and every read then gives its default.
    m_content = {};
    QFile file(m_fileName);
    if (m_fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return; // a missing file reads as empty
    m_content = parse(DecodeTextBytes(file.readAll()));
}

IniFile::Content IniFile::parse(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    Content content;
    // Stays -1 until the first section heading; lines met before that go to the preamble and are
    // not visible to any read.
    qsizetype current = -1;
    const QStringList lines = text.split(lineBreak);
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        if (t.isEmpty())
            continue;
        if (t.startsWith(QLatin1Char('['))) {
            // The last bracket closes the heading, so "[a]b]" names the section "a]b". A line with
            // no closing bracket falls through and is treated like any other line.
            const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
            if (close > 0) {
                const QString name = t.mid(1, close - 1).trimmed();
                // A section that comes twice is one section.
                current = content.index.value(folded(name), -1);
                if (current < 0) {
                    // The spelling met first is the one kept and written back; a later heading in
                    // other letter case only adds its lines here.
                    content.sections.append(Section{name, {}, {}});
                    current = content.sections.size() - 1;
                    content.index.insert(folded(name), current);
                }
                continue;
            }
        }
        if (current < 0) {
            content.preamble.append(t);
            continue;
        }
        Section& section = content.sections[current];
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        // Only the first equals sign divides: "a=b=c" is key "a" with value "b=c". A line such as
        // "=5" has no key and is kept raw.
        const QString key = eq > 0 ? t.left(eq).trimmed() : QString();
        // The first of two equal keys is the one read; the second is kept as
        // it stands and comes into view if the first is deleted.
        const bool raw = t.startsWith(QLatin1Char(';')) || key.isEmpty() || section.find(key) >= 0;
        if (raw)
            section.append(Entry{QString(), t, true});
        else
            section.append(Entry{key, t.mid(eq + 1).trimmed(), false});
    }
    return content;
}

// The inverse of parse, with a blank line between sections. Parse drops blank lines, so they do
// not pile up from one save to the next.
QByteArray IniFile::serialize(const Content& content, bool utf8Bom)
{
    QString text;
    for (const QString& line : content.preamble)
        text += line + QLatin1Char('\n');
    for (const Section& section : content.sections) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + section.name + QStringLiteral("]\n");
        for (const Entry& e : section.entries) {
            if (e.raw)
                text += e.value + QLatin1Char('\n');
            else
                text += e.key + QLatin1Char('=') + e.value + QLatin1Char('\n');
        }
    }
    return utf8Bom ? QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8() : text.toUtf8();
}

qsizetype IniFile::Section::find(const QString& key) const
{
    return index.value(folded(key), -1);
}

void IniFile::Section::append(Entry entry)
{
    // The size before the append is the new entry's position, so the index must be set first. Raw
    // lines stay out of it, which is why a lookup never lands on a comment or a hidden duplicate.
    if (!entry.raw)
        index.insert(folded(entry.key), entries.size());
    entries.append(std::move(entry));
}

// Removing an entry shifts the positions of those after it, so the index is rebuilt whole. At most
// one entry for each key is not raw, so no position is overwritten.
void IniFile::Section::reindex()
{
    index.clear();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!entries[i].raw)
            index.insert(folded(entries[i].key), i);
    }
}

void IniFile::Content::reindex()
{
    index.clear();
    for (qsizetype i = 0; i < sections.size(); ++i)
        index.insert(folded(sections[i].name), i);
}

IniFile::Section* IniFile::findSection(Content& content, const QString& name)
{
    // The pointer given back leads into the list and holds only until sections are added or
    // removed.
    const qsizetype i = content.index.value(folded(name.trimmed()), -1);
    return i >= 0 ? &content.sections[i] : nullptr;
}

IniFile::Section* IniFile::findSection(const QString& name)
{
    return findSection(m_content, name);
}

const IniFile::Section* IniFile::findSection(const QString& name) const
{
    // The cast only lets the lookup be shared with the other overload; the result goes back as
    // const, so a reader cannot change the section through it.
    return findSection(const_cast<Content&>(m_content), name);
}

const IniFile::Entry* IniFile::findEntry(const QString& section, const QString& key) const
{
    const Section* s = findSection(section);
    if (!s)
        return nullptr;
    const qsizetype i = s->find(key.trimmed());
    return i >= 0 ? &s->entries[i] : nullptr;
}

// Runs on m_content when a change is made and again on the merged content when it is saved, so it
// depends on nothing but its arguments. Names come trimmed from change, as parse leaves them.
// Deleting or erasing what is not there does nothing.
void IniFile::apply(Content& content, const Change& c)
{
    switch (c.kind) {
    case Change::Write: {
        Section* s = findSection(content, c.section);
        if (!s) {
            content.sections.append(Section{c.section, {}, {}});
            content.index.insert(folded(c.section), content.sections.size() - 1);
            s = &content.sections.last();
        }
        // An existing key keeps its place and its spelling and only the value is replaced; a new
        // one goes to the section's end.
        if (const qsizetype i = s->find(c.key); i >= 0)
            s->entries[i].value = c.value;
        else
            s->append(Entry{c.key, c.value, false});
        return;
    }
    case Change::Delete: {
        Section* s = findSection(content, c.section);
        if (!s)
            return;
        const qsizetype found = s->find(c.key);
        if (found < 0)
            return;
        // With "a=1" followed by a hidden "a=2", deleting "a" removes the first and turns the
        // second into a normal entry, so a read then gives "2" and not the default.
        s->entries.removeAt(found);
        // A later line with the same key, hidden so far, is now the one read.
        for (Entry& e : s->entries) {
            if (!e.raw || e.value.startsWith(QLatin1Char(';')))
                continue;
            const qsizetype eq = e.value.indexOf(QLatin1Char('='));
            if (eq > 0 && sameName(e.value.left(eq).trimmed(), c.key)) {
                e = Entry{e.value.left(eq).trimmed(), e.value.mid(eq + 1).trimmed(), false};
                // Only the first hidden line is promoted; further ones stay raw, which keeps a
                // single readable entry for each key.
                break;
            }
        }
        s->reindex();
        return;
    }
    case Change::Erase:
        if (const qsizetype i = content.index.value(folded(c.section), -1); i >= 0) {
            content.sections.removeAt(i);
            content.reindex();
        }
        return;
    }
}

void IniFile::change(Change c)
{
    // Cleaned before both uses, so the view in memory and the replay on saving work with the same
    // text, and a read gives back the value as it will stand in the file.
    c.section = oneLine(c.section);
    c.key = oneLine(c.key);
    c.value = oneLine(c.value);
    if (c.section.isEmpty() || (c.kind != Change::Erase && c.key.isEmpty()))
        return;
    apply(m_content, c);
    // Queued even when it altered nothing here: a key unknown to this object may have been written
    // to the file meanwhile, and the deletion must still reach it. Order matters, since a write
    // after an erasure has to survive it.
    m_pending.append(std::move(c));
    m_modified = true;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const Entry* e = findEntry(section, key);
    // A key with an empty value counts as present and gives the empty text, not def.
    return e ? e->value : def;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const Entry* e = findEntry(section, key);
    int value;
    // The value is set only when the parse succeeds, and the test before it guards that; "2.5" or
    // an empty text gives def.
    return e && parseInteger(e->value, &value) ? value : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    const Entry* e = findEntry(section, key);
    int value;
    // Any integer but zero is true, so "2" reads as true, while a word such as "yes" is no integer
    // and gives def.
    return e && parseInteger(e->value, &value) ? value != 0 : def;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    const Entry* e = findEntry(section, key);
    if (!e || e->value.isEmpty())
        return def;
    // Files written on a Polish system hold a decimal comma; ours a point.
    QString text = e->value;
    // "3,5" becomes "3.5". When a point is present the commas are left alone, as they are then not
    // the decimal sign.
    if (!text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Infinity and NaN are turned away even if the conversion accepts them, so callers get a
    // finite number or their own default.
    return ok && std::isfinite(value) ? value : def;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    change(Change{Change::Write, section, key, value});
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    // The C locale writes a point whatever the system's language, as ReadFloat expects. Fifteen
    // significant digits drop binary noise: 0.1 + 0.2 is stored as "0.3".
    WriteString(section, key, QLocale::c().toString(value, 'g', 15));
}

QStringList IniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            // Raw lines have an empty key and would show up as nameless entries.
            if (!e.raw)
                keys.append(e.key);
        }
    }
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const Section& s : m_content.sections)
        names.append(s.name);
    return names;
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    if (const Section* s = findSection(section)) {
        for (const Entry& e : s->entries) {
            if (!e.raw)
                lines.append(e.key + QLatin1Char('=') + e.value);
        }
    }
    return lines;
}

bool IniFile::SectionExists(const QString& section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    return findEntry(section, key) != nullptr;
}

void IniFile::EraseSection(const QString& section)
{
    change(Change{Change::Erase, section, QString(), QString()});
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    change(Change{Change::Delete, section, key, QString()});
}

bool IniFile::UpdateFile()
{
    // Nothing pending means success without touching the disk.
    if (!m_modified)
        return true;
    // An object without a file name works in memory only; its changes stay readable and pending.
    if (m_fileName.isEmpty())
        return false;

    // Start from the file as it is now and apply this object's changes, so
    // changes saved meanwhile by another object on the same file stay.
    Content merged = m_content;
    QFile file(m_fileName);
    const QFileInfo info(m_fileName);
    if (!info.exists()) {
        // The file is gone or was never there, so only this object's own changes are written;
        // entries it loaded earlier are not brought back.
        merged = {};
        for (const Change& c : std::as_const(m_pending))
            apply(merged, c);
    } else if (info.isFile() && file.open(QIODevice::ReadOnly)) {
        merged = parse(DecodeTextBytes(file.readAll()));
        file.close();
        // Replayed over the newer content, a pending write wins for its own key, while other keys
        // keep what the file holds now.
        for (const Change& c : std::as_const(m_pending))
            apply(merged, c);
    }
    // Otherwise (unreadable) our own view, changes included, is written.

    m_writeFailure = FileWriteFailure();
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath())) {
        m_writeFailure.path = m_fileName;
        m_writeFailure.step = FileWriteFailure::Step::Create;
        m_writeFailure.systemError = errno != 0 ? errno : ENOENT;
        return false;
    }
    // On failure the queue and the flag are left as they are, so a later call, or the destructor,
    // tries the same changes again.
    if (!WriteFileAtomically(m_fileName, serialize(merged, m_utf8Bom), nullptr, &m_writeFailure))
        return false;
    // From here reads also see what other objects had saved to the file.
    m_content = std::move(merged);
    m_pending.clear();
    m_modified = false;
    return true;
}
