#include "foundation/KVData.h"

#include "foundation/KVDataPlain.h"
#include "foundation/ProgramProfile.h"

#include "foundation/TextHelpers.h"

#include <array>

// Value, typed text, stored and plain text, sort keys and comparisons of the
// genealogical date. Display and GEDCOM texts are in KVDataFormat.cpp.

namespace {

// A whole number written with ASCII digits only (no sign, no blanks).
bool toNumber(QStringView s, int& out)
{
    if (s.isEmpty() || s.size() > 9)
        return false;
    int n = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        n = n * 10 + (c.unicode() - u'0');
    }
    out = n;
    return true;
}

bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'-':
    case u'.':
    case u' ':
    case u'/':
    case u',':
    case u'\n':
    case u'\r':
        return true;
    default:
        return false;
    }
}

// Finds the first token from index 1 on that equals one of the words
// (letter case ignored); -1 when there is none.
int findMarker(const QList<QStringView>& tokens, std::initializer_list<QStringView> words)
{
    for (int i = 1; i < tokens.size(); ++i)
        for (QStringView w : words)
            if (tokens[i].compare(w, Qt::CaseInsensitive) == 0)
                return i;
    return -1;
}

// Reads DDMMYYYY of the stored form. A year above 3000 is read as 3000. False
// for anything that is not a date (a character that is no digit, a day above
// 31, a month above 12, or a complete date that is no calendar day).
bool readStoredPart(KVDataPart& part, QStringView s)
{
    int day = 0, month = 0, year = 0;
    if (!toNumber(s.sliced(0, 2), day) || !toNumber(s.sliced(2, 2), month) || !toNumber(s.sliced(4, 4), year))
        return false;
    if (year > 3000)
        year = 3000;
    if (day > 31 || month > 12)
        return false;
    QDate value;
    if (day != 0 && month != 0 && year != 0) {
        value = QDate(year, month, day);
        if (!value.isValid())
            return false;
    }
    part.Day = day;
    part.Month = month;
    part.Year = year;
    part.Value = value;
    return true;
}

QChar toQualifierChar(char code)
{
    return QChar(char16_t(static_cast<unsigned char>(code)));
}

char fromQualifierChar(QChar c)
{
    // The qualifier is one 8-bit character; anything wider cannot be kept.
    return c.unicode() <= 0xFF ? char(static_cast<unsigned char>(c.unicode())) : '?';
}

void appendPadded(QString& out, int value, int width)
{
    out += QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// Wall-clock comparison of two date-times.
int compareDateTimes(const QDateTime& a, const QDateTime& b)
{
    const QDate da = a.date();
    const QDate db = b.date();
    if (da != db)
        return da < db ? -1 : 1;
    const QTime ta = a.time();
    const QTime tb = b.time();
    if (ta != tb)
        return ta < tb ? -1 : 1;
    return 0;
}

// Date bounds are wall-clock values and compared as such: UTC has no
// daylight-saving gaps, and unlike local time its construction takes no
// process-wide lock (the derived data of a large file build them on many
// threads at once).
QDateTime atMidnight(QDate d)
{
    return QDateTime(d, QTime(0, 0), Qt::UTC);
}

// The first (latest false) or last moment a date part can mean: a full date
// is that day at midnight either way; a month runs from its first day at
// midnight to the last millisecond of its last day; a year alone runs from
// 1 January to 31 December, both at midnight. False when the part names no
// calendar day, month or year (a day or month without a year included).
bool partBound(const KVDataPart& part, bool latest, QDateTime& result)
{
    if (part.Month == 0 && part.Year == 0)
        return false;
    QDate day;
    QTime time(0, 0);
    if (part.Day != 0 && part.Month != 0 && part.Year != 0) {
        day = QDate(part.Year, part.Month, part.Day);
    } else if (!latest) {
        day = QDate(part.Year, part.Month == 0 ? 1 : part.Month, 1);
    } else if (part.Month == 0) {
        day = QDate(part.Year, 12, 31);
    } else {
        const QDate first(part.Year, part.Month, 1);
        if (first.isValid()) {
            day = QDate(part.Year, part.Month, first.daysInMonth());
            time = QTime(23, 59, 59, 999);
        }
    }
    if (!day.isValid())
        return false;
    result = QDateTime(day, time, Qt::UTC);
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Value

void KVData::Clear()
{
    ClearPart(Part1);
    ClearPart(Part2);
    Qualifier = QualifierExact;
    Unknown = false;
}

void KVData::ClearPart(KVDataPart& part)
{
    part.Day = 0;
    part.Month = 0;
    part.Year = 0;
    part.Value = QDate();
}

bool KVData::IsEmpty() const
{
    return IsPartEmpty(Part1) && !Unknown;
}

bool KVData::IsPartEmpty(const KVDataPart& part)
{
    return part.Day == 0 && part.Month == 0 && part.Year == 0;
}

bool KVData::IsYearOnly(const KVDataPart& part)
{
    return part.Year != 0 && part.Month == 0 && part.Day == 0;
}

bool KVData::IsFullDate() const
{
    return Part1.Day != 0 && Part1.Month != 0 && Part1.Year != 0;
}

int KVData::GetPart(int selector) const
{
    switch (selector) {
    case 1:
        return Part1.Day;
    case 2:
        return Part1.Month;
    case 3:
        return Part1.Year;
    default:
        return 0;
    }
}

void KVData::KeepYearOnly()
{
    for (KVDataPart* part : {&Part1, &Part2}) {
        part->Day = 0;
        part->Month = 0;
        part->Value = QDate();
    }
}

int KVData::GetYear() const
{
    return Part1.Year != 0 ? Part1.Year : -1;
}

// ---------------------------------------------------------------------------
// Typed text

bool ParseQualifierWord(QStringView word, char& code)
{
    const QString& about = KVData::AboutWord;
    const auto joined = [&](QLatin1String prefix) {
        return word.size() == prefix.size() + about.size() && word.startsWith(prefix) &&
               word.sliced(prefix.size()) == about;
    };
    char c = KVData::QualifierExact;
    if (joined(QLatin1String("do")))
        c = KVData::QualifierToAbout;
    if (joined(QLatin1String("od")))
        c = KVData::QualifierFromAbout;
    if (word == u"~")
        c = KVData::QualifierAbout;
    if (word == u"?")
        c = KVData::QualifierUncertain;
    if (word == u"about")
        c = KVData::QualifierAbout;
    if (word == u"from")
        c = KVData::QualifierFrom;
    if (word == u"to")
        c = KVData::QualifierTo;
    // English display of "from about" and "to about" (joined by Parse), so
    // that an English date reads back as the date it shows.
    if (word == u"fromabout")
        c = KVData::QualifierFromAbout;
    if (word == u"toabout")
        c = KVData::QualifierToAbout;
    if (word == u"before" || word == u"<" || word == u"\u02C2")
        c = KVData::QualifierBefore;
    if (word == u"after" || word == u">" || word == u"\u02C3")
        c = KVData::QualifierAfter;
    if (word == about)
        c = KVData::QualifierAbout;
    if (word == u"od")
        c = KVData::QualifierFrom;
    if (word == u"do")
        c = KVData::QualifierTo;
    if (word == u"przed")
        c = KVData::QualifierBefore;
    if (word == u"po")
        c = KVData::QualifierAfter;
    code = c;
    return c != KVData::QualifierExact;
}

bool ParseYearToken(QStringView token, int& year)
{
    int n = 0;
    if (token.size() > 4 || !toNumber(token, n) || n < 1 || n > 2999)
        return false;
    year = n;
    return true;
}

bool ParseDayToken(QStringView token, int month, int year, int& day, QDate& value)
{
    int n = 0;
    if (!toNumber(token, n) || n < 1 || n > 31)
        return false;
    const QDate d(year, month, n);
    if (!d.isValid())
        return false;
    day = n;
    value = d;
    return true;
}

// ParseMonthToken lives beside the month names in KVDataFormat.cpp.

int KVData::ParsePartTokens(int which, const QList<QStringView>& tokens, int b, int e)
{
    KVDataPart& part = which == 2 ? Part2 : Part1;
    ClearPart(part);
    if (b < 0 || e > tokens.size())
        return -1;
    const int n = e - b;
    int day = 0, month = 0, year = 0;
    QDate value;
    bool ok = false;
    if (n == 1) {
        ok = ParseYearToken(tokens[b], year);
    } else if (n == 2) {
        ok = ParseMonthToken(tokens[b], month) && ParseYearToken(tokens[b + 1], year);
        if (!ok) {
            month = year = 0;
            ok = ParseYearToken(tokens[b], year) && ParseMonthToken(tokens[b + 1], month);
        }
    } else if (n == 3) {
        // Orders of day, month and year: {day, month, year} token offsets.
        // Day first is the common order; under the month-first formats the
        // month comes first, and under the year-first formats the year, so
        // that every shown date reads back as itself (also 5 March 12 shown
        // as 0012-03-05, or 3 May shown as 05-03-... under MM-dd-yyyy).
        using Order = std::array<int, 3>;
        static constexpr Order dmy{0, 1, 2}, mdy{1, 0, 2}, ymd{2, 1, 0};
        std::array<Order, 3> orders{dmy, mdy, ymd};
        if (FormatNumber == 4 || FormatNumber == 5)
            orders = {mdy, dmy, ymd};
        else if (FormatNumber == 7 || FormatNumber == 8)
            orders = {ymd, dmy, mdy};
        for (const Order& o : orders) {
            day = month = year = 0;
            if (ParseMonthToken(tokens[b + o[1]], month) && ParseYearToken(tokens[b + o[2]], year) &&
                ParseDayToken(tokens[b + o[0]], month, year, day, value)) {
                ok = true;
                break;
            }
        }
    }
    if (!ok)
        return -1;
    part.Day = day;
    part.Month = month;
    part.Year = year;
    part.Value = value;
    return 1;
}

int KVData::Parse(const QString& input)
{
    // Two-word qualifiers become one token: "od około" and "od ~" turn into
    // "odokoło", "do około" and "do ~" into "dookoło"; likewise the English
    // "from about"/"from ~" and "to about"/"to ~".
    const QString odAbout = QLatin1String("od") + AboutWord;
    const QString doAbout = QLatin1String("do") + AboutWord;
    QString text = input;
    text.replace(QLatin1String("od ") + AboutWord, odAbout);
    text.replace(QLatin1String("do ") + AboutWord, doAbout);
    text.replace(QLatin1String("od ~"), odAbout);
    text.replace(QLatin1String("do ~"), doAbout);
    text.replace(QLatin1String("from about"), QLatin1String("fromabout"));
    text.replace(QLatin1String("to about"), QLatin1String("toabout"));
    text.replace(QLatin1String("from ~"), QLatin1String("fromabout"));
    text.replace(QLatin1String("to ~"), QLatin1String("toabout"));

    ClearPart(Part1);
    ClearPart(Part2);
    Qualifier = QualifierExact;

    if (text == UnknownText) {
        Unknown = true;
        return 1;
    }
    Unknown = false;

    QList<QStringView> tokens;
    const QStringView all(text);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= all.size(); ++i) {
        if (i == all.size() || isSeparator(all[i])) {
            if (i > start)
                tokens.append(all.sliced(start, i - start));
            start = i + 1;
        }
    }
    if (tokens.isEmpty())
        return 1;

    char code = QualifierExact;
    int marker = -1;
    const bool qualified = ParseQualifierWord(tokens[0], code);
    if (qualified) {
        if (code == QualifierFromAbout) {
            marker = findMarker(tokens, {doAbout, u"toabout"});
            if (marker < 0) {
                marker = findMarker(tokens, {u"do", u"to"});
                if (marker >= 0)
                    code = QualifierFromAboutTo;
            }
        } else if (code == QualifierFrom) {
            marker = findMarker(tokens, {u"to"});
            if (marker < 0)
                marker = findMarker(tokens, {u"do"});
        }
        if (marker == 1 || tokens.size() == 1)
            return -1;
    }
    Qualifier = code;

    const int n = int(tokens.size());
    if (!qualified) {
        if (ParsePartTokens(1, tokens, 0, n) != 1)
            return -1;
    } else if (marker < 0) {
        if (ParsePartTokens(1, tokens, 1, n) != 1)
            return -1;
    } else {
        if (ParsePartTokens(1, tokens, 1, marker) != 1)
            return -1;
        if (ParsePartTokens(2, tokens, marker + 1, n) != 1)
            return -1;
    }

    if (!IsPartEmpty(Part1) && !IsPartEmpty(Part2) &&
        GetPartSortKey(Part1, Qualifier) > GetPartSortKey(Part2, Qualifier))
        return -1;
    return 1;
}

bool IsValidDateText(const QString& text)
{
    if (text.isEmpty() || text == KVData::UnknownText)
        return true;
    KVData d;
    return d.Parse(text) == 1;
}

// ---------------------------------------------------------------------------
// Stored and plain text

// The publishing program writes its publication's dates in the plain form.
QString KVData::ToStoredText() const
{
    if (IsOrmaweb())
        return ::ToPlainStoredText(*this);
    if (Unknown)
        return QString(UnknownStoredText);
    if (IsEmpty())
        return QString();
    QString out;
    out.reserve(19);
    out += QLatin1Char('#');
    out += toQualifierChar(Qualifier);
    for (const KVDataPart* part : {&Part1, &Part2}) {
        if (part == &Part2) {
            if (IsPartEmpty(Part2))
                break;
            out += QLatin1Char('#');
        }
        appendPadded(out, part->Day, 2);
        appendPadded(out, part->Month, 2);
        appendPadded(out, part->Year, 4);
    }
    return out;
}

void KVData::FromStoredText(const QString& text)
{
    Clear();
    Unknown = text == UnknownStoredText;
    const qsizetype len = text.size();
    if ((len != 10 && len != 19) || text[0] != QLatin1Char('#')) {
        FromPlainText(text);
        return;
    }
    Qualifier = fromQualifierChar(text[1]);
    const QStringView s(text);
    if (!readStoredPart(Part1, s.sliced(2, 8))) {
        // A damaged first date makes the whole date no date; keeping the
        // second date alone would give a date that counts as empty yet shows
        // a year.
        Clear();
        return;
    }
    if (len == 19 && !readStoredPart(Part2, s.sliced(11, 8)))
        ClearPart(Part2);
}

void ParseNumericDate(KVDataPart& part, QStringView text)
{
    int day = 0, month = 0, year = 0;
    switch (text.size()) {
    case 10:
        if (toNumber(text.sliced(0, 2), day) && toNumber(text.sliced(3, 2), month) &&
            toNumber(text.sliced(6, 4), year)) {
            const QDate d(year, month, day);
            if (d.isValid() && year >= 1) {
                part.Day = day;
                part.Month = month;
                part.Year = year;
                part.Value = d;
            }
        }
        break;
    case 7:
        if (toNumber(text.sliced(0, 2), month) && toNumber(text.sliced(3, 4), year) &&
            QDate(year, month, 1).isValid() && year >= 1) {
            part.Month = month;
            part.Year = year;
        }
        break;
    case 4:
        if (toNumber(text, year) && year >= 1 && year <= 9999)
            part.Year = year;
        break;
    default:
        break;
    }
}

int KVData::FromPlainText(const QString& text)
{
    ClearPart(Part1);
    ClearPart(Part2);
    Qualifier = QualifierExact;
    if (text.isEmpty())
        return 1;
    const QStringView s(text);
    const qsizetype dash = s.indexOf(u" - ");
    if (dash >= 0) {
        Qualifier = QualifierFrom;
        ParseNumericDate(Part1, TrimBlanksAndControls(s.first(dash)));
        ParseNumericDate(Part2, TrimBlanksAndControls(s.sliced(dash + 3)));
        return 1;
    }
    const qsizetype blank = s.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        char code = QualifierExact;
        if (ParseQualifierWord(TrimBlanksAndControls(s.first(blank)), code))
            Qualifier = code;
        ParseNumericDate(Part1, TrimBlanksAndControls(s.sliced(blank + 1)));
        return 1;
    }
    ParseNumericDate(Part1, TrimBlanksAndControls(s));
    return 1;
}

// ---------------------------------------------------------------------------
// Sort keys

int KVData::GetPartSortKey(const KVDataPart& part, char qualifier)
{
    if (!IsYearOnly(part))
        return part.Year * 440 + part.Month * 32 + part.Day;
    int offset = 416;
    if (qualifier == QualifierExact)
        offset = -1;
    else if (qualifier == QualifierBefore)
        offset = -2;
    else if (qualifier == QualifierAfter)
        offset = 417;
    return part.Year * 440 + offset;
}

int KVData::GetSortKey() const
{
    if (Unknown)
        return -1;
    if (IsEmpty())
        return -2;
    return GetPartSortKey(Part1, Qualifier);
}

// ---------------------------------------------------------------------------
// Earliest and latest day, comparisons, anniversaries

bool KVData::GetEarliestDateTime(QDateTime& result) const
{
    return !Unknown && partBound(Part1, false, result);
}

bool KVData::GetLatestDateTime(QDateTime& result) const
{
    return !Unknown && partBound(Part1, true, result);
}

bool DateTimeLessOrEqual(const QDateTime& a, const QDateTime& b)
{
    return compareDateTimes(a, b) <= 0;
}

int CompareDateTimeWithText(const QDateTime& dateTime, const QString& text)
{
    if (!IsValidDateText(text))
        return -100;
    KVData d;
    d.Parse(text);
    QDateTime b;
    if (!d.GetEarliestDateTime(b))
        b = atMidnight(QDate(1899, 12, 30));
    return compareDateTimes(dateTime, b);
}

int KVData::CompareWithText(const QString& text) const
{
    QDateTime earliest;
    if (!GetEarliestDateTime(earliest))
        return -100;
    return CompareDateTimeWithText(earliest, text);
}

bool KVData::FindAnniversary(const QDateTime& windowStart, const QDateTime& windowEnd, QDate& anniversary,
                             int& years) const
{
    if (!IsFullDate() || !windowStart.isValid() || !windowEnd.isValid())
        return false;
    const QDate date(Part1.Year, Part1.Month, Part1.Day);
    if (!date.isValid())
        return false;
    const int y1 = windowStart.date().year();
    const int y2 = qMax(y1, windowEnd.date().year());
    for (int y = y1; y <= y2; ++y) {
        QDate candidate(y, date.month(), date.day());
        if (!candidate.isValid())
            candidate = QDate(y, date.month(), 28); // 29 February outside a leap year
        if (!candidate.isValid())
            continue;
        const QDateTime at = atMidnight(candidate);
        if (compareDateTimes(at, windowStart) > 0 && compareDateTimes(at, windowEnd) <= 0) {
            anniversary = candidate;
            years = y - date.year();
            return true;
        }
    }
    return false;
}
