/*
 * Builds the display texts of persons and unions: names, ids, relation words, street, completeness
 * score, zodiac sign and Graphviz labels. Most functions only read the record and
 * UstawieniaGlobalne and return a fresh string; GetZnakZodiaku and SetUlicaText also write to the
 * person. Name texts build on each other: FormatNazwisko decides the letter case, GetRodoweText
 * passes the maiden name through it, and the full name falls back from the maiden-name form to the
 * plain one. The words themselves come from GetTekst by number.
 */
#include "model/PersonTexts.h"

#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

#include <QLocale>

#include <array>

// Both the caller's flag and the global setting must be on for capitals. The default locale does
// the conversion, so its own case rules apply.
QString FormatNazwisko(const QString& nazwisko, bool duzeLitery)
{
    if (duzeLitery && UstawieniaGlobalne::NazwiskoDozeLitery)
        return QLocale().toUpper(nazwisko);
    return nazwisko;
}

QString GetRodoweText(const TDaneOsoby& osoba)
{
    return FormatNazwisko(osoba.Rodowe, true);
}

// A maiden name equal to the surname counts as none. The comparison is exact, so a difference in
// letter case alone makes it another name.
bool HasInneRodowe(const TDaneOsoby& osoba)
{
    return !osoba.Rodowe.isEmpty() && osoba.Rodowe != osoba.Nazwisko;
}

QString GetRodoweZdText(const TDaneOsoby& osoba, const QString& prefiks)
{
    if (!HasInneRodowe(osoba))
        return QString();
    return prefiks + GetTekst(316) + QLatin1Char(' ') + GetRodoweText(osoba);
}

QString GetOsobaImieNazwisko(const TDaneOsoby& osoba)
{
    return TrimBlanksAndControls(osoba.GetImiona() + QLatin1Char(' ') + FormatNazwisko(osoba.Nazwisko, true));
}

QString GetOsobaNazwaPelna(const TDaneOsoby& osoba)
{
    // The given names travel as the prefix, which holds at least the blank, so an empty result can
    // only mean there is no differing maiden name. When there is one, it replaces the surname in
    // the text.
    const QString zRodowym = GetRodoweZdText(osoba, osoba.GetImiona() + QLatin1Char(' '));
    return zRodowym.isEmpty() ? GetOsobaImieNazwisko(osoba) : zRodowym;
}

QString GetOsobaIdText(const TDaneOsoby& osoba, bool zPrefiksem)
{
    // The user's own id may be empty and then comes back without its label, while a system id of 0
    // or less shows as "-", or "ID: -" with the prefix.
    if (UstawieniaGlobalne::ShowUserIDZamiastSystemID) {
        if (zPrefiksem && !osoba.Identyfikator().isEmpty())
            return QStringLiteral("Id: ") + osoba.Identyfikator();
        return osoba.Identyfikator();
    }
    const QString id = osoba.Id > 0 ? QString::number(osoba.Id) : QStringLiteral("-");
    return zPrefiksem ? QString(QStringLiteral("ID: ") + id) : id;
}

QString GetRelacjaText(const TDaneOsoby& osoba, int rodzaj, const QString& prefiks, const QString& sufiks)
{
    if (!UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa)
        return QString();
    // Stays empty for a rodzaj other than 1 or 2; prefix and suffix are returned even then.
    QString slowo;
    if (rodzaj == 1)
        slowo = GetTekst(osoba.IsKobieta() ? 580 : 583);
    else if (rodzaj == 2)
        slowo = GetTekst(osoba.IsKobieta() ? 621 : 620);
    return prefiks + slowo + sufiks;
}

bool IsOsobaHidden(const TDaneOsoby& osoba, bool zyjaceJakZastrzezone)
{
    // Any text in Publikacja hides the person, whatever the flag says; the flag matters only for
    // the living.
    if (!osoba.Publikacja.isEmpty())
        return true;
    return zyjaceJakZastrzezone && !osoba.Zmarla;
}

bool IsOsobaVisible(const TDaneOsoby& osoba, bool zyjaceJakZastrzezone)
{
    return !IsOsobaHidden(osoba, zyjaceJakZastrzezone);
}

// Share of filled fields among those that apply, from 0 to 1. Each bool adds 0 or 1, and a date
// counts twice: once for being set, once for being full. A dead woman with a union has 6 + 3 + 1 =
// 10 applicable points, so 7 filled give 0.7. Every new check must raise both counters, or the
// share can pass 1.
double ComputeGQI(const TDaneOsoby& osoba)
{
    int applicable = 6;
    int filled = 0;
    filled += !osoba.ImiePierwsze.isEmpty();
    filled += !osoba.Nazwisko.isEmpty();
    filled += osoba.IdZdjecieDomyslne != -1;
    filled += !osoba.Dataur.IsEmpty();
    filled += osoba.Dataur.IsFullDate();
    filled += !osoba.Miejsceur.isEmpty();
    if (osoba.Zmarla) {
        applicable += 3;
        filled += !osoba.Datazg.IsEmpty();
        filled += osoba.Datazg.IsFullDate();
        filled += !osoba.Miejscezg.isEmpty();
    }
    if (osoba.IsKobieta() && !osoba.Zwiazki.isEmpty()) {
        applicable += 1;
        filled += !osoba.Rodowe.isEmpty();
    }
    return static_cast<double>(filled) / applicable;
}

QString GetGQIText(const TDaneOsoby& osoba, bool zPrefiksem, bool zSufiksem)
{
    QString text = FormatFloatRounded(ComputeGQI(osoba) * 100.0, 1);
    if (zPrefiksem)
        text.prepend(QStringLiteral("GQI: "));
    if (zSufiksem)
        text.append(QLatin1Char('%'));
    return text;
}

QString GetUlicaText(const TDaneOsoby& osoba, int czesc)
{
    switch (czesc) {
    case 1:
        return osoba.Ulica();
    case 2:
        return osoba.UlicaNumer();
    default:
        return TrimBlanksAndControls(osoba.Ulica() + QLatin1Char(' ') + osoba.UlicaNumer());
    }
}

namespace {

// Both ends of a range are inclusive and each range starts the day after the previous one ends, so
// moving one edge means moving its neighbour's too.
constexpr std::array<ZodiacSign, 12> kZodiac{{
    {10, 651, 3, 21, 4, 19},   // Baran
    {11, 652, 4, 20, 5, 20},   // Byk
    {12, 653, 5, 21, 6, 20},   // Bliźnięta
    {13, 654, 6, 21, 7, 22},   // Rak
    {14, 655, 7, 23, 8, 22},   // Lew
    {15, 656, 8, 23, 9, 22},   // Panna
    {16, 657, 9, 23, 10, 22},  // Waga
    {17, 658, 10, 23, 11, 21}, // Skorpion
    {18, 659, 11, 22, 12, 21}, // Strzelec
    {19, 660, 12, 22, 1, 19},  // Koziorożec, over the turn of the year
    {20, 661, 1, 20, 2, 18},   // Wodnik
    {21, 662, 2, 19, 3, 20},   // Ryby
}};

// Gives keys that sort like dates within a year: March 21 becomes 321. They serve for comparing
// only, since differences between them are not day counts.
constexpr int dayOfYearKey(int month, int day)
{
    return month * 100 + day;
}

const QString kNbsp = QString(QChar(0x00A0));

} // namespace

std::span<const ZodiacSign> ZodiacSigns()
{
    return kZodiac;
}

const ZodiacSign* FindZodiacSign(int month, int day)
{
    // Without this check month 0 or 13 would match the range that wraps over the new year: 13
    // gives keys from 1300, above its start of 1222. The day is not checked.
    if (month < 1 || month > 12)
        return nullptr;
    const int key = dayOfYearKey(month, day);
    for (const ZodiacSign& z : kZodiac) {
        const int from = dayOfYearKey(z.fromMonth, z.fromDay);
        const int to = dayOfYearKey(z.toMonth, z.toDay);
        // A range whose start key exceeds its end wraps over the new year. For 1222 to 119,
        // December 25 (1225) passes the first test and January 5 (105) the second, while June 1
        // (601) fails both.
        const bool covers = from <= to ? (key >= from && key <= to) : (key >= from || key <= to);
        if (covers)
            return &z;
    }
    return nullptr;
}

// Stores the sign's name in the person as well as returning it. The field is cleared first, so no
// old sign survives a missing or partial birth date; kod is written only on success and may be
// null.
QString GetZnakZodiaku(TDaneOsoby& osoba, int* kod)
{
    osoba.ZnakZodiaku.clear();
    const KVData urodzenie = osoba.GetDataUrodzenia();
    if (!urodzenie.IsFullDate())
        return QString();
    const ZodiacSign* znak = FindZodiacSign(urodzenie.Part1.Month, urodzenie.Part1.Day);
    if (!znak)
        return QString();
    const QString tekst = GetTekst(znak->textId);
    // Only the part before the first comma is kept; a text without one is used whole.
    const qsizetype przecinek = tekst.indexOf(QLatin1Char(','));
    osoba.ZnakZodiaku = przecinek < 0 ? tekst : tekst.left(przecinek);
    if (kod)
        *kod = znak->code;
    return osoba.ZnakZodiaku;
}

namespace {

// The label's lines; `imiona` false leaves the names and the maiden name
// out, `daty` false the dates, and `tekst` stands where the surname does.
QString etykietaGraphviz(const TDaneOsoby& osoba, bool imiona, bool daty, const QString& tekst)
{
    QStringList lines;
    const auto add = [&lines](const QString& line) {
        if (!IsBlankText(line))
            lines.append(line);
    };
    const QString nazwisko = imiona ? TrimBlanksAndControls(osoba.Nazwisko) : tekst;
    const QString imie =
        imiona ? TrimBlanksAndControls(osoba.ImiePierwsze + QLatin1Char(' ') + osoba.ImieDrugie) : QString();
    add(nazwisko);
    add(imie);
    // With neither surname nor given names the maiden name stands alone, without "z d. ".
    // Otherwise a no-break space holds the line, as it does for missing dates below, so a fully
    // hidden person gets the substitute text and three such lines.
    if (imiona && osoba.MatchesKind(3))
        add(nazwisko.isEmpty() && imie.isEmpty() ? osoba.Rodowe : QStringLiteral("z d. ") + osoba.Rodowe);
    else
        add(kNbsp);
    const QString urodzenie = daty ? osoba.Dataur.ToDisplayText() : QString();
    add(urodzenie.isEmpty() ? kNbsp : urodzenie);
    const QString zgon = daty && osoba.Zmarla ? osoba.Datazg.ToDisplayText() : QString();
    add(zgon.isEmpty() ? kNbsp : zgon);
    // Trimming stops at blanks and controls, so the no-break spaces stay.
    return TrimBlanksAndControls(lines.join(QStringLiteral("\r\n")));
}

} // namespace

QString GetOsobaLabelGraphviz(const TDaneOsoby& osoba)
{
    return etykietaGraphviz(osoba, true, true, QString());
}

// Imiona keeps the names and drops the dates; every other value replaces the names with a
// bracketed text as well.
QString GetOsobaLabelGraphviz(const TDaneOsoby& osoba, EtykietaUkrytej ukrycie)
{
    if (ukrycie == EtykietaUkrytej::Imiona)
        return etykietaGraphviz(osoba, true, false, QString());
    return etykietaGraphviz(osoba, false, false, QLatin1Char('(') + GetTekst(329) + QLatin1Char(')'));
}

QString GetZwiazekLabelGraphviz(const TRodzina& zwiazek, bool bezDaty)
{
    const QString data = bezDaty ? QString() : zwiazek.GetDataSlubu().ToDisplayText();
    return TrimBlanksAndControls(data.isEmpty() ? QStringLiteral("oo") : QStringLiteral("oo ") + data);
}

// Parts 1 and 2 are stored; any other part, such as the joined form GetUlicaText gives, changes
// nothing. The text comes back as passed in either way.
QString SetUlicaText(TDaneOsoby& osoba, int czesc, const QString& text)
{
    if (czesc == 1)
        osoba.SetRareText(TDaneOsoby::PoleUlica, text);
    else if (czesc == 2)
        osoba.SetRareText(TDaneOsoby::PoleUlicaNumer, text);
    return text;
}
