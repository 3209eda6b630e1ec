/*
 * Pure text conversions that return a new text, or the given one when nothing has to change. They
 * build on one another: trimming serves the file-name helper, ASCII upper-casing serves the family
 * and extension tests, HTML escaping runs before line breaks are marked up, and one private
 * function does the joining for the four public variants. The chosen-family list is the only state
 * that changes between calls, so it has to be loaded before records are tested against it.
 */
#include "foundation/TextHelpers.h"

#include "foundation/PictureHelpers.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>

// The result is a view into the caller's characters, so it is valid only as long as they are.
QStringView TrimBlanksAndControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlankOrControl(text[begin]))
        ++begin;
    // The bound is begin, not 0: for a text of blanks alone the first loop has already reached the
    // end, and this one stops at once, leaving an empty view.
    while (end > begin && IsBlankOrControl(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString TrimBlanksAndControls(const QString& text)
{
    const QStringView trimmed = TrimBlanksAndControls(QStringView(text));
    // An untrimmed text is handed back as it is, without a copy.
    return trimmed.size() == text.size() ? text : trimmed.toString();
}

// The view returned points into `room` and has no terminating zero, so `room` must outlive it.
// Twelve units are enough for a 32-bit int: the longest, -2147483648, takes 11.
QStringView DecimalDigits(int value, char16_t (&room)[12])
{
    char16_t* const end = room + 12;
    char16_t* p = end;
    // Unsigned, so that the lowest int has a magnitude too.
    auto magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Digits come out lowest first, hence the writing backwards from the end. Testing after the
    // step makes 0 give "0" and not an empty view.
    do {
        *--p = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--p = u'-';
    return QStringView(p, end - p);
}

QString UpperAsciiLetters(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

QString SelectText(bool flag, const QString& a, const QString& b)
{
    return flag ? a : b;
}

QString UpperFirstLetter(const QString& text)
{
    if (text.isEmpty())
        return text;
    // A letter outside the basic plane is two UTF-16 units.
    const qsizetype first = (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate()) ? 2 : 1;
    return QLocale().toUpper(text.left(first)) + text.mid(first);
}

QString FoldPolishLetters(const QString& text, bool fold)
{
    if (!fold)
        return text;
    struct Fold
    {
        char16_t from;
        char16_t to;
    };
    static constexpr Fold folds[] = {
        {u'Ą', u'A'}, {u'ą', u'a'}, {u'Ć', u'C'}, {u'ć', u'c'}, {u'Ę', u'E'}, {u'ę', u'e'}, {u'Ł', u'l'},
        {u'ł', u'l'}, {u'Ń', u'n'}, {u'ń', u'n'}, {u'Ó', u'O'}, {u'ó', u'o'}, {u'Ś', u'S'}, {u'ś', u's'},
        {u'Ź', u'Z'}, {u'ź', u'z'}, {u'Ż', u'Z'}, {u'ż', u'z'}, {u' ', u'_'},
    };
    QString result = text;
    for (QChar& c : result) {
        for (const Fold& f : folds) {
            if (c.unicode() == f.from) {
                c = QChar(f.to);
                // The folded character is not looked up again; each replacement is one unit for
                // one unit, so the length stays the same.
                break;
            }
        }
    }
    return result;
}

QString TextToFileName(const QString& text)
{
    // The extension is only looked for after the last path separator, so that
    // no part of the result can name another folder.
    const qsizetype lastSeparator = std::max(
        {text.lastIndexOf(QLatin1Char('\\')), text.lastIndexOf(QLatin1Char(':')), text.lastIndexOf(QLatin1Char('/'))});
    const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
    QString base = text;
    QString extension;
    // With "C:\a.b\Jan" the last dot stands before the last separator, so there is no extension
    // and the whole text is the base, ending as "C - a_b - Jan".
    if (dot >= 0 && dot > lastSeparator) {
        extension = TrimBlanksAndControls(text.mid(dot));
        base = text.left(dot);
    }
    // Done after the extension is cut off, so that the extension keeps its dot.
    base.replace(QLatin1Char('.'), QLatin1Char('_'));
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    QString spaced;
    spaced.reserve(base.size() + 8);
    for (QChar c : base) {
        if (forbidden.contains(c))
            spaced += QLatin1String(" - ");
        else
            spaced += c;
    }
    const QString doubled = QStringLiteral(" -  - ");
    while (spaced.contains(doubled))
        spaced.replace(doubled, QStringLiteral(" - "));
    return TrimBlanksAndControls(spaced) + extension;
}

QString HtmlEscape(const QString& text)
{
    // Most record texts hold nothing to escape: they are handed back as they
    // are, without a copy (the website escapes every text of every page).
    const QChar* const znaki = text.constData();
    const qsizetype n = text.size();
    qsizetype i = 0;
    // Looks for the first unit that must be changed or dropped. A surrogate pair is stepped over
    // whole, so `i` does not stop inside one.
    while (i < n) {
        const char16_t u = znaki[i].unicode();
        if (u == '&' || u == '<' || u == '>' || u == '"' || u == '\'')
            break;
        if (u < 0x20 || u == 0x7F || (u >= 0xD800 && u <= 0xDFFF)) {
            const int d = PublishedCharLength(znaki, n, i);
            if (d == 0)
                break;
            i += d;
            continue;
        }
        ++i;
    }
    // A null text also ends here and becomes an empty one that is not null.
    if (i == n)
        return text.isNull() ? QStringLiteral("") : text;
    QString out;
    out.reserve(n + 16);
    out.append(znaki, i);
    for (; i < n; ++i) {
        const QChar c = znaki[i];
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&#39;");
            break;
        default:
            switch (PublishedCharLength(znaki, n, i)) {
            case 0:
                break;
            case 2:
                out += c;
                // Takes the low half together with the high one; visited by itself it would count
                // as a lone surrogate and be dropped.
                out += znaki[++i];
                break;
            default:
                out += c;
            }
        }
    }
    return out;
}

QString TextToHtml(const QString& text)
{
    // Escaping comes first, or the "<" and ">" of the added breaks would be escaped too. It lets
    // CR and LF through, so both are still there to be found.
    QString result = HtmlEscape(text);
    // The pair goes before the lone LF; the other way round, each CR LF would leave its CR in
    // front of the break.
    result.replace(QLatin1String("\r\n"), QLatin1String("<BR>"));
    result.replace(QLatin1Char('\n'), QLatin1String("<BR>"));
    return result;
}

QString ConvertNazwiskoForm(int plec, const QString& nazwisko, const QString& nazwiskoPorownawcze)
{
    struct Ending
    {
        const char* from;
        const char* to;
    };
    static constexpr Ending feminineToMasculine[] = {
        {"ska", "ski"}, {"SKA", "SKI"}, {"cka", "cki"}, {"CKA", "CKI"}, {"DZKA", "DZKI"}, {"dzka", "dzki"},
    };
    static constexpr Ending masculineToFeminine[] = {
        {"ski", "ska"}, {"SKI", "SKA"}, {"cki", "cka"}, {"CKI", "CKA"}, {"DZKI", "DZKA"}, {"dzki", "dzka"},
    };

    const Ending* table = nullptr;
    if (plec == 0) {
        // Tested before the length, so short surnames equal to the comparison one also give an
        // empty text.
        if (!nazwiskoPorownawcze.isEmpty() && !nazwisko.isEmpty() &&
            nazwisko.compare(nazwiskoPorownawcze, Qt::CaseInsensitive) == 0)
            return QString();
        table = feminineToMasculine;
    } else if (plec == 1) {
        table = masculineToFeminine;
    } else {
        return nazwisko;
    }
    if (nazwisko.size() < 4)
        return nazwisko;
    // Both tables must keep six entries for this bound. "Kowalska" loses its last 3 of 8
    // characters and gains "ski": "Kowalski".
    for (int i = 0; i < 6; ++i) {
        const QLatin1String from(table[i].from);
        if (nazwisko.endsWith(from, Qt::CaseSensitive))
            return nazwisko.left(nazwisko.size() - from.size()) + QLatin1String(table[i].to);
    }
    return nazwisko;
}

bool MatchesRodzinaList(const QString& wybraneRodziny, const QString& rodzinyRekordu, bool przeladuj)
{
    // Kept between calls: callers load it once, then test record after record.
    static QStringList rodziny;
    // Returns before any reload, so an empty choice leaves the previously kept list in place.
    if (wybraneRodziny.isEmpty())
        return true;
    if (przeladuj) {
        // An empty entry (";;" or a final ";") names no family.
        rodziny = UpperAsciiLetters(wybraneRodziny).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    if (IsBlankText(rodzinyRekordu))
        return false;
    // Separators around the record's list and around each chosen name make only whole names match:
    // ";KOWAL;" is not found in ";NOWAK;KOWALSKI;". Blanks beside a ";" count as part of the name,
    // and letters outside a to z must agree in case.
    const QString rekord = QLatin1Char(';') + UpperAsciiLetters(rodzinyRekordu) + QLatin1Char(';');
    for (const QString& r : std::as_const(rodziny)) {
        if (rekord.contains(QLatin1Char(';') + r + QLatin1Char(';')))
            return true;
    }
    return false;
}

bool IsPictureOrPdfFile(const QString& extension)
{
    static const QStringList known = {
        QStringLiteral(".JPEG"), QStringLiteral(".JPG"), QStringLiteral(".PDF"),  QStringLiteral(".BMP"),
        QStringLiteral(".PNG"),  QStringLiteral(".GIF"), QStringLiteral(".JFIF"),
    };
    return known.contains(UpperAsciiLetters(extension));
}

QString KolorHtml(int kolor)
{
    // Written digit by digit: a chart's HTML asks for a colour several times
    // for every box of every tree page.
    const QColor c = ColorFromValue(kolor);
    static constexpr char16_t kCyfry[] = u"0123456789ABCDEF";
    // The characters start unset; "#" and the three pairs below fill all seven. A component of 165
    // (0xA5) gives "A" from its high four bits and "5" from its low four.
    QString s(7, Qt::Uninitialized);
    QChar* d = s.data();
    d[0] = QLatin1Char('#');
    const int skladowe[] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i) {
        d[1 + 2 * i] = QChar(kCyfry[(skladowe[i] >> 4) & 0xF]);
        d[2 + 2 * i] = QChar(kCyfry[skladowe[i] & 0xF]);
    }
    return s;
}

namespace {

// The caller decides what counts as an empty second text, which is all that separates the trimming
// variants from the plain ones. That test comes first, so a prefix is not written without a text
// after it: "Jan", ", ", "ur. " and "1900" give "Jan, ur. 1900", but with an empty last text just
// "Jan".
QString join(const QString& first, const QString& separator, const QString& prefix, const QString& second,
             bool secondEmpty)
{
    if (secondEmpty)
        return first;
    if (first.isEmpty())
        return prefix + second;
    return first + separator + prefix + second;
}

} // namespace

QString JoinText(const QString& first, const QString& separator, const QString& second)
{
    return join(first, separator, QString(), second, second.isEmpty());
}

QString JoinTextTrim(const QString& first, const QString& separator, const QString& second)
{
    // Only the second text is tested for blanks; a first text of blanks still counts as present
    // and is followed by the separator.
    return join(first, separator, QString(), second, IsBlankText(second));
}

QString JoinTextPrefix(const QString& first, const QString& separator, const QString& prefix, const QString& second)
{
    return join(first, separator, prefix, second, second.isEmpty());
}

QString JoinTextPrefixTrim(const QString& first, const QString& separator, const QString& prefix, const QString& second)
{
    return join(first, separator, prefix, second, IsBlankText(second));
}
