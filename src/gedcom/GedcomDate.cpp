#include "gedcom/GedcomDate.h"

#include <array>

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
    QString inner[12];       // " JAN "
    QString innerNumber[12]; // "-01-"
    QString leading[12];     // "JAN "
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

QString monthsToNumbers(QString date)
{
    // Every month word holds a letter A to Z; most dates hold none but a year.
    bool letters = false;
    for (const QChar c : std::as_const(date))
        letters = letters || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    if (letters) {
        const MonthPatterns& m = monthPatterns();
        for (int i = 0; i < 12; ++i)
            date.replace(m.inner[i], m.innerNumber[i]);
        for (int i = 0; i < 12; ++i)
            date.replace(m.leading[i], m.leadingNumber[i]);
    }
    // A one-digit day.
    if (date.size() == 9)
        date.prepend(QLatin1Char('0'));
    return date;
}

} // namespace

QString KonwertujDateGedcom(const QString& phrase)
{
    const QString s = phrase.toUpper();
    if (s.isEmpty())
        return {};
    if (s.size() == 4)
        return isDigits(s) ? s : QString();

    QString qualifier;
    QString first = s.left(kMaxPart);
    QString second;
    const QStringView head = QStringView(s).first(std::min<qsizetype>(3, s.size()));
    if (head == u"ABT" || head == u"BEF" || head == u"AFT" || head == u"CAL" || head == u"EST") {
        qualifier = head.toString() + QLatin1Char(' ');
        first = afterKeyword(s, 3);
    } else if (s.startsWith(QLatin1String("TO "))) {
        qualifier = QStringLiteral("TO ");
        first = afterKeyword(s, 2);
    } else if (head == u"FRO") {
        const qsizetype keyword = s.startsWith(QLatin1String("FROM")) ? 4 : 5;
        const qsizetype to = s.indexOf(QLatin1String("TO"));
        if (to >= 0) {
            second = s.mid(to + 3, kMaxPart);
            const QString before = s.left(std::max<qsizetype>(0, to - 1));
            first = afterKeyword(before, keyword);
        } else {
            qualifier = QStringLiteral("FROM ");
            first = afterKeyword(s, keyword);
        }
    } else if (head == u"BET") {
        const qsizetype andPos = s.indexOf(QLatin1String("AND"));
        if (andPos >= 0) {
            second = s.mid(andPos + 4, kMaxPart);
            first = afterKeyword(s.left(std::max<qsizetype>(0, andPos - 1)), 3);
        } else {
            first.clear();
            second = afterKeyword(s, 3);
        }
    }

    first = monthsToNumbers(first);
    if (!second.isEmpty())
        second = monthsToNumbers(second);

    qualifier.replace(QLatin1String("FROM"), QLatin1String("od"));
    qualifier.replace(QLatin1String("TO"), QLatin1String("do"));
    qualifier.replace(QLatin1String("CAL"), QLatin1String("ABT"));
    qualifier.replace(QLatin1String("EST"), QLatin1String("ABT"));
    // The about word of the interface, the word FromPlainText reads as about.
    qualifier.replace(QLatin1String("ABT"), KVData::AboutWord);
    qualifier.replace(QLatin1String("BEF"), QLatin1String("przed"));
    qualifier.replace(QLatin1String("AFT"), QLatin1String("po"));

    if (second.isEmpty())
        return QString(qualifier + first).trimmed();
    return QString(first + QLatin1String(" - ") + second).trimmed();
}

KVData GedcomDateToKVData(const QString& phrase)
{
    KVData d;
    d.FromPlainText(KonwertujDateGedcom(phrase));
    return d;
}
