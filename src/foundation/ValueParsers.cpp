/*
 * Reads numbers and yes/no words from text, and gathers texts into entries keyed by id or name.
 * Two strict readers, one for integers and one for decimals, accept a text whole or fail without
 * touching the output. The parse functions for numbers wrap them and decide what a failure yields:
 * the default, a second try or the leading digits. The list functions are independent of the
 * parsing and work on the list the caller owns.
 */
#include "foundation/ValueParsers.h"

#include "foundation/TextHelpers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Limited to ASCII because callers subtract "0" from the code or copy it as a single byte; digits
// of other scripts would give wrong values.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

constexpr double MaxStoredFloat = 1.7e308;

} // namespace

bool tryParseInt32(const QString& text, int* value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    // The sign comes before any hexadecimal prefix, so "-$10" is -16 and "$-10" fails.
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X'))) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == QLatin1Char('0') &&
               (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // Rejects texts with nothing after the spaces, sign or prefix, such as "-", "$" or "0x".
    if (i >= n)
        return false;

    if (hex) {
        // Hexadecimal numbers are a 32-bit pattern: $FFFFFFFF is -1, as
        // colours written in this form have always read.
        quint64 v = 0;
        for (; i < n; ++i) {
            const int d = hexValue(text[i]);
            if (d < 0)
                return false;
            v = v * 16 + quint64(d);
            // Checked after each digit, so the 64-bit sum cannot overflow however long the text
            // is, and leading zeros cost nothing.
            if (v > 0xFFFFFFFFull)
                return false;
        }
        quint32 bits = quint32(v);
        // Negation is done on the unsigned pattern, where wrapping is defined: "-$1" gives
        // $FFFFFFFF, that is -1.
        if (negative)
            bits = quint32(0) - bits;
        *value = int(qint32(bits));
        return true;
    }

    qint64 v = 0;
    for (; i < n; ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        v = v * 10 + (text[i].unicode() - u'0');
        // One more than the largest int is let through because "-2147483648" needs it; without a
        // minus sign the range check after the loop refuses it.
        if (v > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())
        return false;
    *value = int(v);
    return true;
}

bool tryParseDecimal(const QString& text, QChar decimalSeparator, double* value)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;

    // Rewritten into the C form, which the locale-independent reader takes.
    QByteArray c;
    c.reserve(end - begin);
    qsizetype i = begin;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        c.append(char(text[i++].unicode()));
    // Counts digits on both sides of the separator, so a lone sign or separator is refused.
    int digits = 0;
    bool separatorSeen = false;
    for (; i < end; ++i) {
        const QChar ch = text[i];
        if (isAsciiDigit(ch)) {
            c.append(char(ch.unicode()));
            ++digits;
        } else if (ch == decimalSeparator && !separatorSeen) {
            // The C form takes a point whatever the separator was: "1,5" read with "," becomes
            // "1.5". A second separator ends the loop and makes the whole text fail.
            c.append('.');
            separatorSeen = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        c.append('e');
        ++i;
        if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            c.append(char(text[i++].unicode()));
        int expDigits = 0;
        for (; i < end && isAsciiDigit(text[i]); ++i) {
            c.append(char(text[i].unicode()));
            ++expDigits;
        }
        // An exponent mark needs digits after it: "2e" and "2e+" fail.
        if (expDigits == 0)
            return false;
    }
    // Leftovers such as the unit in "12kg" or the space in "1 000" refuse the whole text.
    if (i != end)
        return false;

    bool ok = false;
    const double v = QLocale::c().toDouble(QLatin1String(c), &ok);
    // The limit lies just under the largest double, so 1.75e308 is refused although it is finite.
    if (!ok || !std::isfinite(v) || v > MaxStoredFloat || v < -MaxStoredFloat)
        return false;
    *value = v;
    return true;
}

QChar userDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

int parseIntBounded(const QString& text, int def, int lower, int upper)
{
    if (IsBlankText(text))
        return def;
    int v = 0;
    if (!tryParseInt32(text, &v))
        return def;
    // An out-of-range value yields the default, not the nearest bound: "12" with upper bound 10
    // and default 5 gives 5. The default itself is not checked.
    if (lower != NoBound && v < lower)
        return def;
    if (upper != NoBound && v > upper)
        return def;
    return v;
}

int parseIntLeading(const QString& text, int def)
{
    if (IsBlankText(text))
        return def;
    int v = 0;
    // The strict form goes first so that "$1F" gives 31; "$1Fz" fails it and, having no leading
    // decimal digit, ends as 0.
    if (tryParseInt32(text, &v))
        return v;
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Skips tabs and other control characters too, which the strict reader does not.
    while (i < n && text[i].unicode() <= u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 largest = std::numeric_limits<int>::max();
    qint64 digits = 0;
    // Saturates at 2147483648, one past the largest int, so a long run of digits cannot overflow
    // and the smallest int stays reachable. The clamp below then turns "99999999999" into
    // 2147483647.
    for (; i < n && isAsciiDigit(text[i]); ++i)
        digits = std::min(digits * 10 + (text[i].unicode() - u'0'), largest + 1);
    const qint64 value = negative ? -digits : digits;
    return int(std::clamp(value, -largest - 1, largest));
}

bool parseBool(const QString& text)
{
    // The yes-words: "+", "t", "T", "y", "Y", and "tak", "yes" in lower case,
    // capitalised or in capitals. Exact matches only, so the length settles
    // most texts (the stored switches of a data file are "0" and "1").
    switch (text.size()) {
    case 1: {
        const char16_t c = text.front().unicode();
        return c == u'+' || c == u't' || c == u'T' || c == u'y' || c == u'Y';
    }
    case 3:
        for (const char* word : {"tak", "Tak", "TAK", "yes", "Yes", "YES"}) {
            if (text == QLatin1StringView(word, 3))
                return true;
        }
        return false;
    default:
        return false;
    }
}

double parseFloat(const QString& text, double def)
{
    if (IsBlankText(text))
        return def;
    const QChar sep = userDecimalSeparator();
    double v = 0;
    if (tryParseDecimal(text, sep, &v))
        return v;
    // Helps when the user's separator is ",": "1.5" is then read as "1,5". With "." as separator,
    // "1,5" still gives the default.
    QString commas = text;
    commas.replace(QLatin1Char('.'), QLatin1Char(','));
    if (tryParseDecimal(commas, sep, &v))
        return v;
    return def;
}

void RchListAddText(__KV_RCH_Lista& list, int id, const QString& name, const QString& text)
{
    if (id == -1 && name.isEmpty())
        return;
    for (_KV_RCH_Item& item : list.Items) {
        // A search by name skips entries that have an id, even when their names are equal, so both
        // kinds can stand side by side.
        const bool match = id == -1 ? (item.Id == -1 && item.Nazwa == name) : item.Id == id;
        if (match) {
            // The entry keeps the name it was created with; a different name passed with the same
            // id is ignored.
            item.Teksty.append(text);
            return;
        }
    }
    _KV_RCH_Item item;
    item.Id = id;
    item.Nazwa = name;
    item.Teksty.append(text);
    list.Items.append(item);
}

int RchListCount(const __KV_RCH_Lista& list)
{
    return int(list.Items.size());
}

_KV_RCH_Item* RchListItem(__KV_RCH_Lista& list, int index)
{
    if (index < 0 || index >= list.Items.size())
        return nullptr;
    // The pointer refers into the list's storage, so adding an entry may invalidate it.
    return &list.Items[index];
}

const _KV_RCH_Item* RchListItem(const __KV_RCH_Lista& list, int index)
{
    if (index < 0 || index >= list.Items.size())
        return nullptr;
    return &list.Items[index];
}

bool RchItemIsByName(const _KV_RCH_Item& item)
{
    return item.Id == -1;
}

void RchItemAddText(_KV_RCH_Item& item, const QString& text)
{
    item.Teksty.append(text);
}

bool RchItemNameLess(const _KV_RCH_Item& a, const _KV_RCH_Item& b)
{
    // By code unit "Z" (90) sorts before "a" (97). Equal names are not less either way, as
    // standard sorting requires.
    return std::lexicographical_compare(a.Nazwa.cbegin(), a.Nazwa.cend(), b.Nazwa.cbegin(), b.Nazwa.cend(),
                                        [](QChar x, QChar y) { return x.unicode() < y.unicode(); });
}
