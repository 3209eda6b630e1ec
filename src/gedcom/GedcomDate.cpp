#include "gedcom/GedcomDate.h"

#include <algorithm>
#include <array>

#include "foundation/TextHelpers.h"

namespace {

// Every part taken from a phrase is cut to this length.
constexpr qsizetype kMaxPart = 100;

constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

bool isDigits(const QString& s)
{
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The phrase from position `from` on; one blank there is the separator
// after a keyword. A keyword glued to its date ("ABT1900") keeps the whole
// date rather than losing its first digit.
QString afterKeyword(const QString& s, qsizetype from)
{
    if (from < s.size() && s[from] == QLatin1Char(' '))
        ++from;
    return s.mid(from, kMaxPart);
}

struct MonthPatterns
{
    QString inner[12];         // " JAN "
    QString innerNumber[12];   // "-01-"
    QString leading[12];       // "JAN "
    QString leadingNumber[12]; // "01-"
};

const MonthPatterns& monthPatterns()
{
    static const MonthPatterns p = [] {
        MonthPatterns m;
        for (int i = 0; i < 12; ++i) {
            const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
            m.inner[i] = QLatin1Char(' ') + QLatin1String(kMonths[i]) + QLatin1Char(' ');
            m.innerNumber[i] = QLatin1Char('-') + number + QLatin1Char('-');
            m.leading[i] = QLatin1String(kMonths[i]) + QLatin1Char(' ');
            m.leadingNumber[i] = number + QLatin1Char('-');
        }
        return m;
    }();
    return p;
}

// True when the text holds the three letters of the month word.
bool holdsMonth(const QString& text, const char* month)
{
    for (qsizetype i = 0; i + 3 <= text.size(); ++i)
        if (text[i] == QLatin1Char(month[0]) && text[i + 1] == QLatin1Char(month[1]) &&
            text[i + 2] == QLatin1Char(month[2]))
            return true;
    return false;
}

// True when the text has white space other than single blanks between words.
bool hasRunOfBlanks(const QString& s)
{
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char(' ')) {
            if (i == 0 || i + 1 == n || s.at(i + 1) == QLatin1Char(' '))
                return true;
        } else if (c.isSpace()) {
            return true;
        }
    }
    return false;
}

// GEDCOM writes a year with as many digits as it has ("742", "0742"), the
// plain date text always with four: a year of one to four digits is filled
// with zeros in each form a date takes once its month is a number (year;
// month and year; day, month and year), the day to two digits. Anything
// else stays as it is. One walk over the text: every date of a file comes
// this way, twice.
bool padYear(QString& date)
{
    const qsizetype n = date.size();
    if (n == 0 || n > 10)
        return false;
    qsizetype len[3] = {0, 0, 0}; // digits of each part
    int dashes = 0;
    for (const QChar c : std::as_const(date)) {
        if (c == QLatin1Char('-')) {
            if (++dashes > 2)
                return false;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++len[dashes];
        } else {
            return false;
        }
    }
    const qsizetype year = len[dashes];
    if (year < 1 || year > 4)
        return false;
    if (dashes == 1 && len[0] != 2)
        return false;
    if (dashes == 2 && (len[0] < 1 || len[0] > 2 || len[1] != 2))
        return false;
    const bool shortDay = dashes == 2 && len[0] == 1;
    if (year == 4 && !shortDay)
        return true;
    QString padded;
    padded.reserve(10);
    if (shortDay)
        padded += QLatin1Char('0');
    padded += QStringView(date).first(n - year);
    padded += QString(4 - year, QLatin1Char('0'));
    padded += QStringView(date).last(year);
    date = padded;
    return true;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The common forms, "D MON Y" and "MON Y" (a day of one or two digits, a
// month word, a year of one to four digits), as the replacements and the
// filling below make them, without their copies: nearly every date of a
// file has one of these forms.
bool commonDate(const QString& date, QString& out)
{
    const qsizetype n = date.size();
    if (n < 5 || n > 11)
        return false;
    qsizetype i = 0;
    while (i < n && isDigit(date.at(i)))
        ++i;
    const qsizetype day = i;
    if (day > 2)
        return false;
    if (day > 0) {
        if (date.at(i) != QLatin1Char(' '))
            return false;
        ++i;
    }
    if (i + 4 > n || date.at(i + 3) != QLatin1Char(' '))
        return false;
    int month = -1;
    for (int m = 0; m < 12 && month < 0; ++m)
        if (date.at(i) == QLatin1Char(kMonths[m][0]) && date.at(i + 1) == QLatin1Char(kMonths[m][1]) &&
            date.at(i + 2) == QLatin1Char(kMonths[m][2]))
            month = m + 1;
    if (month < 0)
        return false;
    i += 4;
    const qsizetype year = n - i;
    if (year < 1 || year > 4)
        return false;
    for (qsizetype k = i; k < n; ++k)
        if (!isDigit(date.at(k)))
            return false;
    out.clear();
    out.reserve(10);
    if (day > 0) {
        if (day == 1)
            out += QLatin1Char('0');
        out += QStringView(date).first(day);
        out += QLatin1Char('-');
    }
    out += QLatin1Char(char('0' + month / 10));
    out += QLatin1Char(char('0' + month % 10));
    out += QLatin1Char('-');
    for (qsizetype k = year; k < 4; ++k)
        out += QLatin1Char('0');
    out += QStringView(date).sliced(i);
    return true;
}

QString monthsToNumbers(QString date)
{
    QString common;
    if (commonDate(date, common))
        return common;
    // A replacement puts digits and "-" for letters and never makes a month
    // word, so only the months the text holds to begin with need looking
    // for: the import reads every date twice (is it whole, and its value),
    // and most dates hold one month or none.
    bool months[12] = {};
    bool any = false;
    for (int i = 0; i < 12; ++i) {
        months[i] = holdsMonth(date, kMonths[i]);
        any = any || months[i];
    }
    if (any) {
        const MonthPatterns& m = monthPatterns();
        for (int i = 0; i < 12; ++i)
            if (months[i])
                date.replace(m.inner[i], m.innerNumber[i]);
        for (int i = 0; i < 12; ++i)
            if (months[i])
                date.replace(m.leading[i], m.leadingNumber[i]);
    }
    // A one-digit day, in a text that is no date of the forms above.
    if (!padYear(date) && date.size() == 9)
        date.prepend(QLatin1Char('0'));
    return date;
}

// A phrase taken apart: the qualifier its keyword gives (CAL and EST read as
// ABT; a range's keywords give none) and the plain texts of its first date
// and of a range's end (empty when the phrase is no range).
struct Phrase
{
    char qualifier = KVData::QualifierExact;
    QString first;
    QString second;
    bool dualYear = false; // a year was read as the later of two
};

qsizetype leadingDigits(QStringView token)
{
    qsizetype n = 0;
    while (n < token.size() && isDigit(token.at(n)))
        ++n;
    return n;
}

// GEDCOM's dual year ("1637/38", "1637/1638"): the year of the old style,
// whose year began in March, and that of the new style, which the day falls
// in. The later one, as digits; false for any other token. The first year
// has three or four digits (two-digit ones would be a day and a month), the
// second two or as many as the first.
bool laterOfDualYear(QStringView token, QString& later)
{
    const qsizetype slash = token.indexOf(QLatin1Char('/'));
    if (slash < 3 || slash > 4 || leadingDigits(token) != slash)
        return false;
    const QStringView second = token.sliced(slash + 1);
    if ((second.size() != 2 && second.size() != slash) || leadingDigits(second) != second.size())
        return false;
    const int y1 = token.first(slash).toInt();
    int y2 = second.toInt();
    if (second.size() == 2) {
        y2 += y1 - y1 % 100;
        if (y2 < y1)
            y2 += 100; // 1699/00
    }
    later = QString::number(std::max(y1, y2));
    return true;
}

// An era before Christ ("44 B.C.", "44BC", "100 BCE"): the date type holds no
// year before the first.
bool isBeforeChrist(QStringView token)
{
    const QStringView era = token.sliced(leadingDigits(token));
    return era == u"B.C." || era == u"B.C" || era == u"BC" || era == u"BCE" || era == u"B.C.E." || era == u"B.C.E";
}

// The dual years of a phrase (upper case, single blanks) made the later year
// alone; true when there was one. A phrase with an era before Christ is
// emptied: no part of it is a date.
bool readYears(QString& s, bool& beforeChrist)
{
    beforeChrist = false;
    const bool slash = s.contains(QLatin1Char('/'));
    if (!slash && !s.contains(QLatin1String("BC")) && !s.contains(QLatin1String("B.C")))
        return false; // nearly every date of a file
    bool dual = false;
    QStringList tokens = s.split(QLatin1Char(' '));
    for (QString& token : tokens) {
        if (isBeforeChrist(token)) {
            beforeChrist = true;
            s.clear();
            return false;
        }
        QString later;
        if (slash && laterOfDualYear(token, later)) {
            token = later;
            dual = true;
        }
    }
    if (dual)
        s = tokens.join(QLatin1Char(' '));
    return dual;
}

Phrase splitPhrase(const QString& phrase)
{
    Phrase p;
    // Runs of blanks between the parts of a date count as one (most dates
    // have none: they are not copied again).
    QString s = phrase.toUpper();
    if (hasRunOfBlanks(s))
        s = s.simplified();
    bool beforeChrist = false;
    p.dualYear = readYears(s, beforeChrist);
    if (s.isEmpty())
        return p;
    if (s.size() == 4) {
        if (isDigits(s))
            p.first = s;
        return p;
    }

    p.first = s.left(kMaxPart);
    const QStringView head = QStringView(s).first(std::min<qsizetype>(3, s.size()));
    if (head == u"ABT" || head == u"CAL" || head == u"EST" || head == u"BEF" || head == u"AFT") {
        p.qualifier = head == u"BEF"   ? KVData::QualifierBefore
                      : head == u"AFT" ? KVData::QualifierAfter
                                       : KVData::QualifierAbout;
        p.first = afterKeyword(s, 3);
    } else if (s.startsWith(QLatin1String("TO "))) {
        p.qualifier = KVData::QualifierTo;
        p.first = afterKeyword(s, 2);
    } else if (head == u"FRO") {
        const qsizetype keyword = s.startsWith(QLatin1String("FROM")) ? 4 : 5;
        const qsizetype to = s.indexOf(QLatin1String("TO"));
        if (to >= 0) {
            p.second = s.mid(to + 3, kMaxPart);
            const QString before = s.left(std::max<qsizetype>(0, to - 1));
            p.first = afterKeyword(before, keyword);
        } else {
            p.qualifier = KVData::QualifierFrom;
            p.first = afterKeyword(s, keyword);
        }
    } else if (head == u"BET") {
        const qsizetype andPos = s.indexOf(QLatin1String("AND"));
        if (andPos >= 0) {
            p.second = s.mid(andPos + 4, kMaxPart);
            p.first = afterKeyword(s.left(std::max<qsizetype>(0, andPos - 1)), 3);
        } else {
            p.first.clear();
            p.second = afterKeyword(s, 3);
        }
    }

    p.first = monthsToNumbers(p.first);
    if (!p.second.isEmpty())
        p.second = monthsToNumbers(p.second);
    return p;
}

// The plain text of a phrase without a qualifier word: a range's two dates
// joined by " - " (the keywords of a range are not kept), or the date.
QString plainDatesText(const Phrase& p)
{
    if (p.second.isEmpty())
        return p.first.trimmed();
    return QString(p.first + QLatin1String(" - ") + p.second).trimmed();
}

// The word of the plain text for a keyword's qualifier.
QString qualifierWord(char qualifier)
{
    switch (qualifier) {
    case KVData::QualifierAbout:
        // The about word of the interface, the word FromPlainText reads as about.
        return KVData::AboutWord;
    case KVData::QualifierBefore:
        return QStringLiteral("przed");
    case KVData::QualifierAfter:
        return QStringLiteral("po");
    case KVData::QualifierFrom:
        return QStringLiteral("od");
    case KVData::QualifierTo:
        return QStringLiteral("do");
    default:
        return {};
    }
}

// The text without the white space that QString::trimmed takes from its end.
QString chopTrailingSpace(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.first(n);
}

} // namespace

QString KonwertujDateGedcom(const QString& phrase)
{
    const Phrase p = splitPhrase(phrase);
    if (p.qualifier == KVData::QualifierExact || !p.second.isEmpty())
        return plainDatesText(p);
    return QString(qualifierWord(p.qualifier) + QLatin1Char(' ') + p.first).trimmed();
}

KVData GedcomDateToKVData(const QString& phrase, bool* whole)
{
    const Phrase p = splitPhrase(phrase);
    KVData d;
    bool lost = false; // something of the phrase is not in the date
    if (p.qualifier == KVData::QualifierExact || !p.second.isEmpty()) {
        // No qualifier word: the plain text holds the dates alone.
        const QString text = plainDatesText(p);
        d.FromPlainText(text);
        const QStringView view(text);
        const qsizetype blank = view.indexOf(QLatin1Char(' '));
        char code = KVData::QualifierExact;
        if (view.contains(u" - "))
            lost = KVData::IsPartEmpty(d.Part2); // a range without its end
        else if (blank >= 0)
            lost = !ParseQualifierWord(TrimBlanksAndControls(view.first(blank)), code); // a word passed over
    } else {
        // The qualifier word, a blank and the date, as the plain text would
        // have them; a " - " after the word would make that text a range
        // whose first date is the word, which reads as no date.
        d.Qualifier = p.qualifier;
        const QString date = chopTrailingSpace(p.first);
        if (!QString(QLatin1Char(' ') + date).contains(QLatin1String(" - ")))
            ParseNumericDate(d.Part1, TrimBlanksAndControls(QStringView(date)));
    }
    if (KVData::IsPartEmpty(d.Part1))
        d.Clear();
    if (whole)
        *whole = phrase.trimmed().isEmpty() || (!d.IsEmpty() && !lost && !p.dualYear);
    return d;
}
