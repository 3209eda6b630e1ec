#include "foundation/DateHelpers.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/KVDataPlain.h"
#include "foundation/TextHelpers.h"

#include <array>

// Outward forms of the genealogical date: display text, qualifier words,
// GEDCOM text, reading typed month names, and the date settings.

namespace {

constexpr char16_t LessSign = u'\u02C2';    // modifier letter left arrowhead
constexpr char16_t GreaterSign = u'\u02C3'; // modifier letter right arrowhead

// First three characters in upper case of each month's names in the
// interface language, for reading typed month names.
struct MonthKeys
{
    std::array<QString, 13> shortName;
    std::array<QString, 13> longName;
    std::array<QString, 13> standaloneName;
};

MonthKeys monthKeys(const DateNameTable& names)
{
    MonthKeys k;
    for (int i = 1; i <= 12; ++i) {
        k.shortName[i] = names.shortMonths[i].left(3).toUpper();
        k.longName[i] = names.months[i].left(3).toUpper();
        k.standaloneName[i] = names.standaloneMonths[i].left(3).toUpper();
    }
    return k;
}

// Typed dates are read on several threads at once: each keeps its own keys,
// made again when the names in force change.
const MonthKeys& currentMonthKeys()
{
    thread_local const DateNameTable* cachedFor = nullptr;
    thread_local MonthKeys cached;
    const DateNameTable& names = CurrentDateNames();
    if (cachedFor != &names) {
        cached = monthKeys(names);
        cachedFor = &names;
    }
    return cached;
}

QString twoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

QString lessSign()
{
    return KVData::PlainSigns ? QStringLiteral("<") : QString(QChar(LessSign));
}

QString greaterSign()
{
    return KVData::PlainSigns ? QStringLiteral(">") : QString(QChar(GreaterSign));
}

// The full-date format without its year and the separator next to it, for a
// day and month stored without a year ("dd-MM-yyyy" → "dd-MM",
// "MMM dd, yyyy" → "MMM dd", "yyyy-MM-dd" → "MM-dd").
QString dayMonthFormat(const QString& format)
{
    qsizetype i = 0;
    while (i < format.size() && format[i].toLower() != QLatin1Char('y'))
        ++i;
    if (i == format.size())
        return format;
    qsizetype j = i;
    while (j < format.size() && format[j].toLower() == QLatin1Char('y'))
        ++j;
    if (i == 0) {
        while (j < format.size() && !format[j].isLetter())
            ++j;
    } else {
        while (i > 0 && !format[i - 1].isLetter())
            --i;
    }
    QString out = format;
    out.remove(i, j - i);
    return out;
}

const char* gedcomMonth(int month)
{
    static constexpr std::array<const char*, 12> words = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return month >= 1 && month <= 12 ? words[month - 1] : "";
}

QString gedcomPart(const KVDataPart& part)
{
    QString t;
    if (part.Day != 0)
        t += QString::number(part.Day) + QLatin1Char(' ');
    if (part.Month != 0)
        t += QLatin1String(gedcomMonth(part.Month)) + QLatin1Char(' ');
    if (part.Year != 0)
        t += QString::number(part.Year).rightJustified(4, QLatin1Char('0'));
    return t;
}

} // namespace

// ---------------------------------------------------------------------------
// Typed month

bool ParseMonthToken(QStringView token, int& month)
{
    if (token.isEmpty())
        return false;
    bool digits = true;
    int n = 0;
    for (QChar c : token) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            digits = false;
            break;
        }
        n = qMin(n * 10 + (c.unicode() - u'0'), 1000);
    }
    if (digits) {
        if (n < 1 || n > 12)
            return false;
        month = n;
        return true;
    }
    static constexpr std::array<const char16_t*, 12> english = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                                                u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};
    const QString head = token.first(qMin<qsizetype>(3, token.size())).toString().toUpper();
    const MonthKeys& keys = currentMonthKeys();
    for (int i = 1; i <= 12; ++i) {
        if (head == keys.shortName[i] || head == keys.longName[i] || head == keys.standaloneName[i] ||
            head == QStringView(english[i - 1])) {
            month = i;
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Date-time format notation

QString FormatDateTimeText(const QDateTime& dateTime, const QString& format)
{
    if (!dateTime.isValid())
        return QString();
    return FormatDateTimeWith(dateTime, format);
}

QString FormatDateTimeText(QDate date, const QString& format)
{
    if (!date.isValid())
        return QString();
    return FormatDateWith(date, format);
}

// ---------------------------------------------------------------------------
// Qualifier words, range separator

QString KVData::GetQualifierText(bool polish, bool gedcom) const
{
    const auto pick = [&](const QString& pl, const char* ged, const QString& en) {
        if (polish)
            return pl;
        if (gedcom)
            return QString::fromLatin1(ged);
        return en;
    };
    const bool signs = UseSigns;
    const QString tilde = QStringLiteral("~");
    switch (Qualifier) {
    case QualifierBefore:
        return pick(signs ? lessSign() : QStringLiteral("przed"), "BEF", signs ? lessSign() : QStringLiteral("before"));
    case QualifierAfter:
        return pick(signs ? greaterSign() : QStringLiteral("po"), "AFT",
                    signs ? greaterSign() : QStringLiteral("after"));
    case QualifierFrom:
        return pick(QStringLiteral("od"), "FROM", QStringLiteral("from"));
    case QualifierTo:
        return pick(QStringLiteral("do"), "TO", QStringLiteral("to"));
    case QualifierAboutAlt:
    case QualifierAbout:
        return pick(signs ? tilde : AboutWord, "ABT", signs ? tilde : QStringLiteral("about"));
    // English keeps "about" in the words of 8, 0 and 9: plain "from" and "to"
    // would read back as the exact qualifiers 4 and 5.
    case QualifierFromAbout:
    case QualifierFromAboutTo:
        return pick(signs ? QStringLiteral("od ~") : QString(QLatin1String("od ") + AboutWord), "FROM",
                    signs ? QStringLiteral("from ~") : QStringLiteral("from about"));
    case QualifierToAbout:
        return pick(signs ? QStringLiteral("do ~") : QString(QLatin1String("do ") + AboutWord), "TO",
                    signs ? QStringLiteral("to ~") : QStringLiteral("to about"));
    case QualifierUncertain:
        return pick(QStringLiteral("?"), "ABT", QStringLiteral("?"));
    default:
        return QString();
    }
}

QString KVData::GetRangeSeparator() const
{
    const bool polish = isPolish();
    switch (Qualifier) {
    case QualifierFrom:
    case QualifierFromAboutTo:
        return polish ? QStringLiteral(" do ") : QStringLiteral(" to ");
    case QualifierFromAbout:
        if (polish)
            return UseSigns ? QStringLiteral(" do ~ ") : QString(QLatin1String(" do ") + AboutWord + QLatin1Char(' '));
        return UseSigns ? QStringLiteral(" to ~ ") : QStringLiteral(" to about ");
    default:
        return QString();
    }
}

// ---------------------------------------------------------------------------
// Display text

namespace {

// Whether the day is one of the Gregorian calendar in years 1 to 9999, as
// QDate answers there, without the day count QDate works out for it: every
// shown date asks.
bool isGregorianDay(int year, int month, int day)
{
    return month >= 1 && month <= 12 && day >= 1 && day <= GregorianMonthLength(year, month);
}

// Formats 3 and 6 name the month of a date without a day.
bool monthNamesShown()
{
    return KVData::FormatNumber == 3 || KVData::FormatNumber == 6;
}

// What stands between the month's number and the year of a date without a day.
char16_t monthYearSeparator()
{
    return (KVData::FormatNumber == 2 || KVData::FormatNumber == 5) ? u'/' : u'-';
}

} // namespace

void KVData::appendPartDisplayText(QString& out, const KVDataPart& part, bool leadingBlank, QStringView ending) const
{
    const auto lead = [&out, leadingBlank] {
        if (leadingBlank)
            out += QLatin1Char(' ');
    };
    if (part.Day != 0 && part.Month != 0) {
        if (part.Year != 0) {
            const bool valid = part.Year >= 1 && part.Year <= 9999 ? isGregorianDay(part.Year, part.Month, part.Day)
                                                                   : QDate(part.Year, part.Month, part.Day).isValid();
            if (valid) {
                lead();
                // Room for the date and its ending at once, not a text
                // grown twice for each date of a long list.
                const qsizetype room = 2 * FormatText.size() + ending.size();
                if (out.capacity() - out.size() <= room)
                    out.reserve(out.size() + room + 1);
                if (!AppendDateNumbers(out, part.Year, part.Month, part.Day, FormatText))
                    out += FormatDateTimeText(QDate(part.Year, part.Month, part.Day), FormatText);
                out += ending;
                return;
            }
        } else {
            // A day and month kept without a year: shown in the order of the
            // format (a leap year lets 29 February through).
            const QDate d(2000, part.Month, part.Day);
            if (d.isValid()) {
                lead();
                out += FormatDateTimeText(d, dayMonthFormat(FormatText));
                return;
            }
        }
    }
    const bool monthNames = monthNamesShown();
    if (part.Month != 0) {
        lead();
        out += monthNames ? MonthName(part.Month, QLocale::ShortFormat) : twoDigits(part.Month);
    }
    if (part.Year != 0) {
        if (part.Month == 0)
            lead();
        else if (monthNames)
            out += QLatin1Char(' ');
        else
            out += QChar(monthYearSeparator());
        out += QString::number(part.Year);
        out += ending;
    }
}

void KVData::appendDisplayText(QString& out, bool yearOnly, bool ending) const
{
    if (Unknown) {
        out += UnknownText;
        return;
    }
    // Year alone of a date without a year: nothing, the qualifier neither.
    if (yearOnly && Part1.Year == 0)
        return;
    const bool polish = isPolish();
    const QStringView yearEnding = (polish && ending && AddYearEnding) ? QStringView(u"\u00A0r.") : QStringView();
    const qsizetype at = out.size();
    if (Qualifier != QualifierExact)
        out += GetQualifierText(polish, false);
    // The blank after a qualifier; without one the text starts with the date.
    const bool qualified = out.size() > at;
    if (yearOnly) {
        out += QLatin1Char(' ');
        out += QString::number(Part1.Year);
        out += yearEnding;
        return;
    }
    appendPartDisplayText(out, Part1, qualified, yearEnding);
    if (!IsPartEmpty(Part2)) {
        out += GetRangeSeparator();
        appendPartDisplayText(out, Part2, false, yearEnding);
    }
}

qsizetype KVData::WriteDisplayText(char16_t* to, qsizetype room, bool ending) const
{
    if (Unknown) {
        if (room < UnknownText.size())
            return -1;
        std::copy_n(UnknownText.data(), UnknownText.size(), to);
        return UnknownText.size();
    }
    if (Qualifier != QualifierExact || !IsPartEmpty(Part2))
        return -1;
    const KVDataPart& part = Part1;
    if (IsPartEmpty(part))
        return 0;
    constexpr QStringView yearEnding(u"\u00A0r.");
    const bool withEnding = ending && AddYearEnding && isPolish();
    // The longest month and year with their ending: two digits, the
    // separator, eleven of the year, three of the ending.
    constexpr qsizetype monthAndYearMost = 2 + 1 + 11 + 3;
    const auto writeYear = [&part](char16_t* at) {
        char16_t digits[12];
        const QStringView year = DecimalDigits(part.Year, digits);
        std::copy_n(year.utf16(), year.size(), at);
        return year.size();
    };
    qsizetype n = 0;
    if (part.Day != 0 && part.Month != 0 && part.Year != 0) {
        // A day the calendar lacks shows as its month and year: left to the
        // general text, as is every year outside the numbers' formats.
        if (part.Year < 1 || part.Year > 9999 || !isGregorianDay(part.Year, part.Month, part.Day))
            return -1;
        n = WriteDateNumbers(to, room - yearEnding.size(), part.Year, part.Month, part.Day, FormatText);
        if (n < 0)
            return -1;
    } else if (part.Day == 0 && part.Month != 0 && part.Year != 0) {
        if (monthNamesShown() || part.Month < 1 || part.Month > 99 || room < monthAndYearMost)
            return -1;
        to[n++] = char16_t(u'0' + part.Month / 10);
        to[n++] = char16_t(u'0' + part.Month % 10);
        to[n++] = monthYearSeparator();
        n += writeYear(to + n);
    } else if (part.Month == 0 && part.Year != 0) {
        if (room < monthAndYearMost)
            return -1;
        n = writeYear(to);
    } else {
        return -1;
    }
    if (withEnding) {
        std::copy_n(yearEnding.utf16(), yearEnding.size(), to + n);
        n += yearEnding.size();
    }
    // The general text is trimmed at its ends: a format's own text with a
    // blank at an end is left to it.
    if (n > 0 && (IsBlankOrControl(QChar(to[0])) || IsBlankOrControl(QChar(to[n - 1]))))
        return -1;
    return n;
}

QString KVData::ToDisplayText(bool yearOnly, bool ending) const
{
    QString text;
    appendDisplayText(text, yearOnly, ending);
    // An untrimmed text is handed back as it is, without a copy.
    return TrimBlanksAndControls(text);
}

void KVData::AppendDisplayText(QString& out, bool yearOnly, bool ending) const
{
    const qsizetype at = out.size();
    appendDisplayText(out, yearOnly, ending);
    const QStringView added = QStringView(out).mid(at);
    const QStringView kept = TrimBlanksAndControls(added);
    if (kept.size() == added.size())
        return;
    if (kept.isEmpty()) {
        out.truncate(at);
        return;
    }
    const qsizetype lead = kept.data() - added.data();
    out.truncate(at + lead + kept.size());
    out.remove(at, lead);
}

// ---------------------------------------------------------------------------
// Part texts, GEDCOM

QString KVData::GetYearText(const KVDataPart& part, bool plain, const QString& pad)
{
    const QString year = QString::number(part.Year);
    if (plain)
        return year;
    const int pads = part.Year < 10 ? 3 : part.Year < 100 ? 2 : part.Year < 1000 ? 1 : 0;
    return pad.repeated(pads) + year;
}

QString KVData::GetMonthText(const KVDataPart& part)
{
    return twoDigits(part.Month);
}

QString KVData::GetDayText(const KVDataPart& part)
{
    return twoDigits(part.Day);
}

QString ToPlainStoredText(const KVData& data)
{
    if (data.Unknown && data.IsEmpty())
        return QString(KVData::UnknownStoredText);
    if (KVData::IsPartEmpty(data.Part1))
        return QString();
    const auto part = [](const KVDataPart& d) -> QString {
        if (d.Day > 0)
            return KVData::GetDayText(d) + QLatin1Char('-') + KVData::GetMonthText(d) + QLatin1Char('-') +
                   KVData::GetYearText(d, false, QStringLiteral("0"));
        QString t;
        if (d.Month > 0)
            t = KVData::GetMonthText(d);
        if (d.Year > 0) {
            if (!t.isEmpty())
                t += QLatin1Char('-');
            t += KVData::GetYearText(d, false, QStringLiteral("0"));
        }
        return t;
    };
    const bool zakres = !KVData::IsPartEmpty(data.Part2);
    QString t;
    if (data.Qualifier != KVData::QualifierExact && !zakres)
        t = data.GetQualifierText(true, false) + QLatin1Char(' ');
    t += part(data.Part1);
    if (zakres)
        t += QStringLiteral(" - ") + part(data.Part2);
    return TrimBlanksAndControls(t);
}

QString KVData::ToGedcomText() const
{
    if (IsPartEmpty(Part1))
        return QString();
    QString t;
    if (Qualifier != QualifierExact)
        t += GetQualifierText(false, true) + QLatin1Char(' ');
    t += gedcomPart(Part1);
    if (!IsPartEmpty(Part2))
        t += QLatin1String(" TO ") + gedcomPart(Part2);
    return TrimBlanksAndControls(t);
}

// ---------------------------------------------------------------------------
// Date settings

QString KVData::FormatTextOf(int number)
{
    static constexpr std::array<const char*, 9> formats = {"dd-MM-yyyy", "dd/MM/yyyy", "dd MMM yyyy",
                                                           "MM-dd-yyyy", "MM/dd/yyyy", "MMM dd, yyyy",
                                                           "yyyy-MM-dd", "yyyy/MM/dd", "dd.MM.yyyy"};
    return number >= 1 && number <= 9 ? QString::fromLatin1(formats[number - 1]) : QString();
}

int KVData::ApplyFormatNumber(int number, const QLocale& systemLocale)
{
    if (number < 1 || number > 9) {
        const bool unitedStates =
            systemLocale.language() == QLocale::English && systemLocale.territory() == QLocale::UnitedStates;
        number = unitedStates ? 6 : 1;
    }
    FormatNumber = number;
    FormatText = FormatTextOf(number);
    // "/" in a format text stands for the date separator, so the separator
    // follows the format: the texts then show exactly as written.
    SetDateSeparator((number == 2 || number == 5 || number == 8) ? QLatin1Char('/')
                     : number == 9                               ? QLatin1Char('.')
                                                                 : QLatin1Char('-'));
    return number;
}

void KVData::InitLanguage(const QString& languageCode)
{
    Language = languageCode;
    // Without text 730 the about word stays as it is: an empty word would
    // make "od 1900" unreadable.
    const QString about = GetTekst(730);
    if (!about.isEmpty())
        AboutWord = about;
}
