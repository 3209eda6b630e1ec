// The short texts a person is shown by: the one-line display name, the birth
// and death texts, fixed formats for charts and forms, and the sex.

#include "model/TDaneOsoby.h"

#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/PersonTexts.h"
#include "model/UnitBuffer.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

namespace {

// `ending`: the year ending where the settings ask for it (KVData::AddYearEnding).
QString dateWithStyle(const KVData& data, int styl, bool ending = true)
{
    switch (styl) {
    case KV_OpisOsoby::DataPelna:
        return data.ToDisplayText(false, ending);
    case KV_OpisOsoby::DataRok:
        return data.ToDisplayText(true, ending);
    default:
        return QString();
    }
}

// Copies n units from `from` to `to` with every blank, "-" and "/" made
// `one`: eight units at a time where the processor allows.
void replaceSeparators(const char16_t* from, qsizetype n, char16_t one, char16_t* to)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(u' ');
    const __m128i dash = _mm_set1_epi16(u'-');
    const __m128i slash = _mm_set1_epi16(u'/');
    const __m128i with = _mm_set1_epi16(static_cast<short>(one));
    for (; i + 8 <= n; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        const __m128i hit =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, blank), _mm_cmpeq_epi16(v, dash)), _mm_cmpeq_epi16(v, slash));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_or_si128(_mm_and_si128(hit, with), _mm_andnot_si128(hit, v)));
    }
#endif
    for (; i < n; ++i) {
        const char16_t c = from[i];
        to[i] = c == u' ' || c == u'-' || c == u'/' ? one : c;
    }
}

// A one-line description made in one buffer.
using Line = QVarLengthArray<QChar, 128>;

template <qsizetype Room>
QStringView view(const QVarLengthArray<QChar, Room>& line)
{
    return QStringView(line.constData(), line.size());
}

template <qsizetype Room>
void put(QVarLengthArray<QChar, Room>& line, QStringView text)
{
    line.append(text.constData(), text.size());
}

// Null when empty, as the joins of null texts gave.
QString text(const Line& line)
{
    return line.isEmpty() ? QString() : QString(line.constData(), line.size());
}

// JoinTextTrim into the line: the second text alone when the first is
// empty, the first alone when the second is blank, else both with the
// separator between.
void joinTrimmed(Line& line, QStringView first, QStringView separator, QStringView second)
{
    if (IsBlankText(second)) {
        put(line, first);
    } else if (first.isEmpty()) {
        put(line, second);
    } else {
        put(line, first);
        put(line, separator);
        put(line, second);
    }
}

// The maiden name differs from the surname when the letters a to z of both
// are put in capitals (other letters compare as they stand).
bool maidenNameDiffers(const TDaneOsoby& p)
{
    return !p.Rodowe.isEmpty() && UpperAsciiLetters(p.Rodowe) != UpperAsciiLetters(p.Nazwisko);
}

const QString kHtmlIndent = QStringLiteral("<BR>&nbsp;&nbsp;&nbsp;&nbsp;");

// The birth text into the line: the prefix, the date in the style of the
// living or of the deceased, the place after the separator; nothing without
// a date or a place.
void birthInto(Line& out, const TDaneOsoby& p, int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone,
               bool zyjaceJakZastrzezone, QStringView prefix, QStringView separator, bool ending)
{
    if (ukryjZastrzezone && !IsOsobaVisible(p, zyjaceJakZastrzezone))
        return;
    const QString date = dateWithStyle(p.GetDataUrodzenia(), p.Zmarla ? stylZmarly : stylZyjacy, ending);
    const bool place = miejsce && !p.Miejsceur.isEmpty();
    // No lone symbol for a person without birth data.
    if (date.isEmpty() && !place)
        return;
    put(out, prefix);
    put(out, date);
    if (place) {
        put(out, separator);
        put(out, p.Miejsceur);
    }
}

// The death text of a deceased person into the line: the prefix (even
// alone), the date, the place after the separator, the burial place between
// slashes.
void deathInto(Line& out, const TDaneOsoby& p, int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone,
               bool zyjaceJakZastrzezone, QStringView prefix, QStringView separator, bool ending)
{
    if (!p.Zmarla || (ukryjZastrzezone && !IsOsobaVisible(p, zyjaceJakZastrzezone)))
        return;
    put(out, prefix);
    put(out, dateWithStyle(p.Datazg, styl, ending));
    if (miejsceZgonu && !p.Miejscezg.isEmpty()) {
        put(out, separator);
        put(out, p.Miejscezg);
    }
    if (miejscePochowku && !p.Miejscepochowku().isEmpty()) {
        put(out, u" /");
        put(out, p.Miejscepochowku());
        out.append(QLatin1Char('/'));
    }
}

// The thread's buffer of the tagged form, kept from person to person.
UnitBuffer& tagged()
{
    thread_local UnitBuffer buffer;
    return buffer;
}

// A separator of one sign that the steps of the tagged form neither trim
// nor replace.
bool oneSignSeparator(const QString& t)
{
    return t.size() == 1 && !IsBlankText(t) && t.front() != u'-' && t.front() != u'/';
}

// The tagged form's parts as they stand: every part that is not blank behind
// the separator, some behind a marker and the separator again. The parts are
// gathered first, so that room for them all is made once and each is
// written without a check of its own: a search writes them for every person.
void writeTagged(UnitBuffer& out, const TDaneOsoby& p, const QString& t, bool ending)
{
    struct Part
    {
        QStringView text;
        QLatin1String marker;
    };
    constexpr size_t kFields = 12;
    constexpr size_t kDates = 4;
    std::array<Part, kFields + kDates> parts;
    size_t count = 0;
    qsizetype most = t.size();
    const auto add = [&](QStringView text, QLatin1String marker = {}) {
        parts[count++] = Part{text, marker};
        most += t.size() + marker.size() + t.size() + text.size();
    };
    add(p.Obecnystatus());
    add(p.ImiePierwsze, QLatin1String("i."));
    add(p.ImieDrugie);
    char16_t digits[12];
    add(DecimalDigits(p.Id, digits));
    add(p.Identyfikator());
    add(p.Nazwisko, QLatin1String("n."));
    add(p.Rodowe, QLatin1String("r."));
    add(p.Miejsceur);
    add(p.Miejscezg);
    add(p.Miejscepochowku());
    // The common dates written here; the others into texts of this
    // thread's, kept from person to person.
    constexpr qsizetype kDateRoom = 48;
    char16_t dateUnits[kDates][kDateRoom];
    thread_local std::array<QString, kDates> dateTexts;
    size_t dates = 0;
    const auto date = [&](const KVData& d) {
        const size_t k = dates++;
        const qsizetype n = d.WriteDisplayText(dateUnits[k], kDateRoom, ending);
        if (n >= 0) {
            add(QStringView(dateUnits[k], n));
            return;
        }
        QString& text = dateTexts[k];
        text.truncate(0);
        d.AppendDisplayText(text, false, ending);
        add(text);
    };
    date(p.Dataur);
    if (p.Zmarla) {
        date(p.Datazg);
        date(p.Datapoc);
        date(p.Datapog);
    }
    add(p.Tytul());
    add(p.Sufiks());

    char16_t* const start = out.Room(most);
    char16_t* to = start;
    const auto put = [&to](QStringView text) {
        UnitBuffer::CopyUnits(to, text.utf16(), text.size());
        to += text.size();
    };
    put(t);
    for (size_t i = 0; i < count; ++i) {
        const Part& part = parts[i];
        if (IsBlankText(part.text))
            continue;
        // The marker goes with the separator: a part that begins the text
        // (with an empty separator) has neither.
        if (to > start) {
            put(t);
            if (part.marker.size()) {
                UnitBuffer::CopyUnits(to, part.marker);
                to += part.marker.size();
                put(t);
            }
        }
        put(part.text);
    }
    out.Keep(to);
}

} // namespace

bool TDaneOsoby::AppendTaggedName(const KV_OpisOsoby& opis, bool bezKoncowkiDat, UnitBuffer& out) const
{
    if (!opis.fieldList || !oneSignSeparator(opis.separator) ||
        (!IsOsobaVisible(*this, opis.hideLiving) && opis.hideRestricted))
        return false;
    // What the general steps make of it, in one pass: the ends trimmed (the
    // text begins with the separator, so only its end can be), blanks, "-"
    // and "/" made the separator, one closing it.
    const qsizetype at = out.Size();
    writeTagged(out, *this, opis.separator, !bezKoncowkiDat);
    const qsizetype kept = TrimBlanksAndControls(out.View().sliced(at)).size();
    out.Truncate(at + kept);
    const char16_t one = opis.separator.front().unicode();
    replaceSeparators(out.Data() + at, kept, one, out.Data() + at);
    out.Put(one);
    return true;
}

void TDaneOsoby::PrefetchLines() const
{
    for (const void* at :
         {static_cast<const void*>(&Nazwisko), static_cast<const void*>(&ImiePierwsze),
          static_cast<const void*>(&Miejscezg), static_cast<const void*>(&Dataur), static_cast<const void*>(&Datazg),
          static_cast<const void*>(&Datapog), static_cast<const void*>(&Id), static_cast<const void*>(&Zmarla)})
        __builtin_prefetch(at);
}

void TDaneOsoby::PrefetchTexts() const
{
    for (const QString* text : {&Nazwisko, &ImiePierwsze, &ImieDrugie, &Rodowe, &Miejsceur, &Miejscezg})
        __builtin_prefetch(text->constData());
    m_rzadkie.Prefetch();
}

QString TDaneOsoby::GetDisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat)
{
    bool ukryta = false;
    QString name = DisplayName(opis, bezKoncowkiDat, &ukryta);
    UkrytaWOpisie = ukryta;
    return name;
}

QString TDaneOsoby::DisplayName(const KV_OpisOsoby& opis, bool bezKoncowkiDat, bool* ukryta) const
{
    // The dates' year ending goes by the settings unless the caller leaves it
    // out; the setting itself is only read, so names can be made on several
    // threads at once.
    const bool ending = !bezKoncowkiDat;
    if (ukryta)
        *ukryta = false;

    // The one-line name: the whole of it unless the tagged form (which leaves
    // it out) is asked for, or the person's restriction shows the name.
    const auto name = [this, &opis](Line& n) {
        const auto imiona = [this, &n] { joinTrimmed(n, ImiePierwsze, u" ", ImieDrugie); };
        const QString nazwisko = FormatNazwisko(Nazwisko, true);
        if (opis.surnameFirst) {
            put(n, nazwisko);
            n.append(QLatin1Char(' '));
            imiona();
        } else {
            imiona();
            n.append(QLatin1Char(' '));
            put(n, nazwisko);
        }
        if (opis.maidenName && maidenNameDiffers(*this)) {
            put(n, u" z d. ");
            put(n, GetRodoweText(*this));
        }
        if (opis.suffix && !Sufiks().isEmpty()) {
            n.append(QLatin1Char(' '));
            put(n, Sufiks());
        }
    };

    if (!IsOsobaVisible(*this, opis.hideLiving) && opis.hideRestricted) {
        if (opis.restrictedShowsName) {
            Line n;
            name(n);
            put(n, u" [0\u00AC]");
            return text(n);
        }
        if (ukryta)
            *ukryta = true;
        return QLatin1Char('{') + GetTekst(329) + QLatin1Char('}');
    }

    QString line;
    if (opis.fieldList) {
        UnitBuffer& buffer = tagged();
        buffer.Clear();
        if (AppendTaggedName(opis, bezKoncowkiDat, buffer))
            return buffer.View().toString();
        // A separator that the steps below trim or replace.
        writeTagged(buffer, *this, opis.separator, ending);
        line = buffer.View().toString();
    } else {
        // Written part by part into buffers, each step as the joins of
        // texts it stands for (JoinTextTrim): a list sort makes it for every
        // spouse of a union list.
        Line n;
        name(n);
        Line b;
        if (opis.birthDate || opis.birthPlace)
            birthInto(b, *this, opis.birthDateLiving, opis.birthDateDeceased, opis.birthPlace, opis.hideRestricted,
                      opis.hideLiving, UstawieniaGlobalne::PrefixDataUr, u" ", ending);
        Line d;
        if (opis.deathDate || opis.deathPlace || opis.burialPlace) {
            deathInto(d, *this, opis.deathDateStyle, opis.deathPlace, opis.burialPlace, opis.hideRestricted,
                      opis.hideLiving, UstawieniaGlobalne::PrefixDataZg, u" ", ending);
            if (Zmarla && view(d) == UstawieniaGlobalne::PrefixDataZg)
                d.append(QLatin1Char('?'));
        }
        // The id only where it is shown.
        const QString id = opis.showId ? GetOsobaIdText(*this, opis.idWithPrefix) : QString();
        const bool withId = !id.isEmpty();

        Line out;
        if (opis.birthDate || opis.deathDate || opis.birthPlace || opis.deathPlace || opis.burialPlace) {
            Line p;
            Line inner;
            joinTrimmed(inner, TrimBlanksAndControls(view(b)), u", ", TrimBlanksAndControls(view(d)));
            if (!inner.isEmpty()) {
                put(p, u" (");
                put(p, view(inner));
                p.append(QLatin1Char(')'));
            }
            if (withId) {
                Line first;
                if (opis.idFirst) {
                    joinTrimmed(first, id, u" ", view(n));
                    joinTrimmed(out, view(first), u" ", view(p));
                } else {
                    joinTrimmed(first, view(n), u" ", view(p));
                    joinTrimmed(out, view(first), u" ", id);
                }
            } else {
                joinTrimmed(out, view(n), u" ", view(p));
            }
        } else if (withId) {
            if (opis.idFirst)
                joinTrimmed(out, id, u" ", view(n));
            else
                joinTrimmed(out, view(n), u" ", id);
        } else {
            out = std::move(n);
        }
        line = text(out);
    }

    if (!opis.separator.isEmpty()) {
        const QString& t = opis.separator;
        line = TrimBlanksAndControls(line).replace(QLatin1Char(' '), t);
        line = TrimBlanksAndControls(line).replace(QLatin1Char('-'), t);
        line = TrimBlanksAndControls(line).replace(QLatin1Char('/'), t);
        line += t;
    }
    return line;
}

QString TDaneOsoby::GetUrodzenieText(int stylZyjacy, int stylZmarly, bool miejsce, bool ukryjZastrzezone,
                                     const QString& symbol, const QString& separator, bool zyjaceJakZastrzezone)
{
    Line line;
    birthInto(line, *this, stylZyjacy, stylZmarly, miejsce, ukryjZastrzezone, zyjaceJakZastrzezone,
              symbol.isEmpty() ? QStringView() : QStringView(UstawieniaGlobalne::PrefixDataUr), separator, true);
    return text(line);
}

QString TDaneOsoby::GetZgonText(int styl, bool miejsceZgonu, bool miejscePochowku, bool ukryjZastrzezone,
                                const QString& symbol, const QString& separator, bool zyjaceJakZastrzezone)
{
    Line line;
    deathInto(line, *this, styl, miejsceZgonu, miejscePochowku, ukryjZastrzezone, zyjaceJakZastrzezone,
              symbol.isEmpty() ? QStringView() : QStringView(UstawieniaGlobalne::PrefixDataZg), separator, true);
    return text(line);
}

QString TDaneOsoby::GetFormattedText(int kod, bool rodowe)
{
    const QString& b = UstawieniaGlobalne::PrefixDataUr;
    const QString& z = UstawieniaGlobalne::PrefixDataZg;
    const QString& f = ImiePierwsze;
    const auto year = [](const KVData& d) -> QString {
        const int y = d.GetYear();
        return y == -1 ? QStringLiteral("?") : QString::number(y);
    };
    switch (kod) {
    case 150: {
        const QString death = Zmarla ? QString(z + year(Datazg)) : QString();
        return QLatin1Char('(') + TrimBlanksAndControls(b + year(GetDataUrodzenia()) + QLatin1Char(' ') + death) +
               QLatin1Char(')');
    }
    case 200:
        if (rodowe && !Rodowe.isEmpty() && Nazwisko.toUpper() != Rodowe.toUpper())
            return f + QLatin1Char(' ') + GetTekst(316) + QLatin1Char(' ') + GetRodoweText(*this);
        return GetFormattedText(201, rodowe);
    case 201:
        return f + QLatin1Char(' ') + FormatNazwisko(Nazwisko, true);
    case 500: {
        // HTML lines: record texts are escaped, the line breaks are ours.
        const QString t =
            JoinTextTrim(TextToHtml(GetDataUrodzenia().ToDisplayText(false, true)), kHtmlIndent, TextToHtml(Miejsceur));
        return t.isEmpty() ? t : TextToHtml(b) + QLatin1Char(' ') + t;
    }
    case 501: {
        if (!Zmarla)
            return QString();
        QString t = TextToHtml(z) + QLatin1Char(' ') + TextToHtml(Datazg.ToDisplayText(false, true));
        if (!Miejscezg.isEmpty())
            t += kHtmlIndent + GetTekst(366) + QStringLiteral(": ") + TextToHtml(Miejscezg);
        if (!Miejscepochowku().isEmpty())
            t += kHtmlIndent + GetTekst(367) + QStringLiteral(": ") + TextToHtml(Miejscepochowku());
        return t;
    }
    case 510:
        return FormatNazwisko(Nazwisko, true) + QLatin1Char(' ') + f;
    case 1000:
        return TrimBlanksAndControls(f + QLatin1Char(' ') + Nazwisko);
    default:
        return QString();
    }
}

QString TDaneOsoby::GetDataMiejsceText(int styl, const KVData& data, const QString& miejsce)
{
    return TrimBlanksAndControls(dateWithStyle(data, styl) + QLatin1Char(' ') + miejsce);
}

bool TDaneOsoby::MatchesKind(int rodzaj) const
{
    switch (rodzaj) {
    case 1:
        return !Zmarla;
    case 2:
        return Zmarla;
    case 3:
        return maidenNameDiffers(*this);
    default:
        return true;
    }
}

QString TDaneOsoby::GetPlecText(bool krotki) const
{
    QString text;
    switch (Plec) {
    case 0:
        text = GetTekst(430);
        break;
    case 1:
        text = GetTekst(431);
        break;
    case 2:
        return krotki ? QStringLiteral("?") : GetTekst(432);
    default:
        return QString();
    }
    return krotki ? text.left(1) : text;
}
