/*
 * Decides whether one person passes a list filter and gives filters their preset identity. Matches
 * first applies the sex switches, the three-way choices and the date check, and only then the up
 * to four field conditions. For those it hands two callbacks to the shared condition evaluator:
 * MatchesCondition for the ordering operators and the display text for the contains and empty
 * operators. MatchesCondition picks a rule by field id, either plain stored text or an entry in a
 * table of comparison functions. The small Filtr helpers at the top do the comparing for many of
 * those entries.
 */
#include "model/KVFiltr.h"

#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "foundation/ValueParsers.h"
#include "model/FieldTable.h"
#include "model/FilterLookups.h"
#include "model/KVBaza.h"
#include "model/KVFiltrConditions.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TextOrder.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

int FiltrCompareText(const QString& own, const QString& wartosc)
{
    return CompareText(own, wartosc);
}

// The default matters when the typed value is not a number: own 3 against "abc" with default 0
// compares 3 with 0 and gives a positive result.
int FiltrCompareNumber(int own, const QString& wartosc, int def)
{
    return CompareNumbers(own, parseIntBounded(wartosc, def));
}

int FiltrCompareFlag(bool set, const QString& wartosc)
{
    return CompareText(set ? QStringLiteral("+") : QStringLiteral("-"), wartosc);
}

int FiltrCompareStamp(double dzien, const QString& wartosc)
{
    return CompareDateTimeWithText(DayNumberToDateTime(dzien), wartosc);
}

bool FiltrChoice(int wybor, bool jest)
{
    switch (wybor) {
    case 1:
        return jest;
    case 2:
        return !jest;
    default:
        return true;
    }
}

KVFiltr::KVFiltr()
{
    // Each constructed filter gets its own identity, but copying a filter copies Sekcja too, so
    // the copies share one until Reset is called.
    Sekcja = NewGuidText(true);
}

void KVFiltr::Reset()
{
    // Saved first, because the assignment below replaces every member, Name included. Assigning
    // from the Bare constructor avoids making an identity that line would only throw away.
    const QString name = Name;
    *this = KVFiltr(Bare{});
    Name = name;
    Sekcja = NewGuidText(true);
}

namespace {

using P = TDaneOsoby;
using Comparison = int (*)(P&, const QString&);

// ---- kinds of comparison ------------------------------------------------------------

int displayWith(P& p, int fieldId, const QString& wartosc)
{
    // The arguments are the same as in the field text callback of Matches, so for these fields "="
    // and "contains" work on the same text.
    return CompareText(P::GetFieldText(&p, fieldId, true, false), wartosc);
}

// The field id is a template argument so that each instance is a plain function with the signature
// the table stores.
template <int Id>
int display(P& p, const QString& wartosc)
{
    return displayWith(p, Id, wartosc);
}

// Fields compared by their stored text as it stands.
const QSet<int>& storedTextFields()
{
    // Looked up before the comparison table, so an id listed here would hide an entry for the same
    // id there; keep the two apart.
    static const QSet<int> ids{1,  3,  4,  5,  12, 13, 14, 15, 16, 17,  18,  19,  20,  21,  22,  23,  27,  28, 29,
                               30, 31, 32, 33, 34, 35, 39, 43, 80, 102, 222, 240, 250, 301, 306, 307, 322, 330};
    return ids;
}

// Every other field with a rule; fields without one compare equal.
const QHash<int, Comparison>& comparisons()
{
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // function pointers stored here. Defaults differ by field: for 450 a person without unions
    // counts as -1 and so does a value that is not a number, so the two compare equal. Field 470
    // is scaled by 100 before comparing, so a result of 0.5 is compared as 50.
    static const QHash<int, Comparison> table{
        {2, [](P& p, const QString& v) { return FiltrCompareText(p.Nazwisko, v); }},
        {6, [](P& p, const QString& v) { return FiltrCompareText(p.GetPlecText(false), v); }},
        {7, [](P& p, const QString& v) { return p.GetDataUrodzenia().CompareWithText(v); }},
        {8,
         [](P& p, const QString& v) {
             // "?" and "-" ask for an unknown age and are compared as Nieznany; other text that is
             // not a number counts as 0.
             const bool nieznany = v == QLatin1String("?") || v == QLatin1String("-");
             return CompareNumbers(p.GetWiek(), nieznany ? P::Nieznany : parseIntBounded(v, 0));
         }},
        {9, [](P& p, const QString& v) { return FiltrCompareFlag(p.Zmarla, v); }},
        {36, [](P& p, const QString& v) { return FiltrCompareFlag(p.Danekompletne != 0, v); }},
        {333, [](P& p, const QString& v) { return FiltrCompareFlag(p.Rocznice == 1, v); }},
        {340, [](P& p, const QString& v) { return FiltrCompareFlag(p.BezCh != 0, v); }},
        {341, [](P& p, const QString& v) { return FiltrCompareFlag(p.BezWsp != 0, v); }},
        {10, [](P& p, const QString& v) { return p.Datazg.CompareWithText(v); }},
        {300, [](P& p, const QString& v) { return p.DataChrztu.CompareWithText(v); }},
        {320, [](P& p, const QString& v) { return p.Datapoc.CompareWithText(v); }},
        {321, [](P& p, const QString& v) { return p.Datapog.CompareWithText(v); }},
        {37, [](P& p, const QString& v) { return FiltrCompareStamp(p.Datawstawienia, v); }},
        {38, [](P& p, const QString& v) { return FiltrCompareStamp(p.Dataaktualizacji, v); }},
        {40, [](P& p, const QString& v) { return FiltrCompareText(GetUlicaText(p, 1), v); }},
        {440, [](P& p, const QString& v) { return FiltrCompareText(GetUlicaText(p, 2), v); }},
        {441, [](P& p, const QString& v) { return FiltrCompareText(GetUlicaText(p, 3), v); }},
        // The Soundex code is the field's display text.
        {100, &display<100>},
        {101,
         [](P& p, const QString& v) {
             // As numbers, "007" and "7" are equal. An identifier that is not a number counts as
             // 0, on either side.
             if (UstawieniaGlobalne::IDJakoLiczba)
                 return CompareNumbers(parseIntBounded(p.Identyfikator(), 0), parseIntBounded(v, 0));
             return FiltrCompareText(p.Identyfikator(), v);
         }},
        {110, [](P& p, const QString& v) { return FiltrCompareFlag(!IsOsobaVisible(p), v); }},
        {141, [](P& p, const QString& v) { return FiltrCompareNumber(static_cast<int>(p.Zwiazki.size()), v, 0); }},
        {302, &display<302>},
        {303, &display<303>},
        {310, [](P& p, const QString& v) { return FiltrCompareText(p.ImieOjca, v); }},
        {311, [](P& p, const QString& v) { return FiltrCompareText(p.ImieMatki, v); }},
        {312, [](P& p, const QString& v) { return FiltrCompareText(p.NazwiskoMatki, v); }},
        {313, [](P& p, const QString& v) { return FiltrCompareText(p.ZnakZodiaku, v); }},
        {315, [](P& p, const QString& v) { return FiltrCompareNumber(p.LiczbaPrzodkow, v, 0); }},
        {316, [](P& p, const QString& v) { return FiltrCompareNumber(p.LiczbaPotomkow, v, 0); }},
        {331, [](P& p, const QString& v) { return FiltrCompareText(p.Sufiks(), v); }},
        {332, [](P& p, const QString& v) { return FiltrCompareText(GetRodzajCeremoniiText(2, p.FormaPoch), v); }},
        {411, &display<411>},
        {413, &display<413>},
        {415, &display<415>},
        {417, &display<417>},
        {420, &display<420>},
        {430, [](P& p, const QString& v) { return FiltrCompareNumber(p.GetMultimediaCount(false), v, 0); }},
        {450, [](P& p,
                 const QString& v) { return FiltrCompareNumber(p.Zwiazki.isEmpty() ? -1 : p.Zwiazki.first(), v, -1); }},
        {460, &display<460>},
        {461, &display<461>},
        {462, &display<462>},
        {470, [](P& p, const QString& v) { return CompareNumbers(ComputeGQI(p) * 100.0, parseFloat(v, 0.0)); }},
        {480, [](P& p, const QString& v) { return FiltrCompareNumber(p.NumerZnacznika, v, -1); }},
        {99999, [](P& p, const QString& v) { return FiltrCompareNumber(p.Id, v, 0); }},
    };
    return table;
}

// Birth after death: both dates known, the earliest possible birth day later
// than the latest possible death day.
bool bornAfterDeath(const P& p)
{
    if (!p.Zmarla)
        return false;
    QDateTime urodzenie;
    QDateTime zgon;
    // The ends of the two date ranges are chosen so that only a certain contradiction counts. With
    // an earliest birth of 1 January 1900 and a latest death of 31 December 1900 the result is
    // false. A date that yields no such end gives false as well.
    if (!p.GetDataUrodzenia().GetEarliestDateTime(urodzenie) || !p.Datazg.GetLatestDateTime(zgon))
        return false;
    // Only the days are compared, so birth and death on the same day is no error.
    return urodzenie.date() > zgon.date();
}

} // namespace

int KVFiltr::MatchesCondition(TDaneOsoby& osoba, int fieldId, const QString& wartosc)
{
    if (storedTextFields().contains(fieldId))
        return FiltrCompareText(osoba.GetAttributeText(fieldId), wartosc);
    const Comparison c = comparisons().value(fieldId, nullptr);
    // With 0 for a field without a rule, "=", ">=" and "<=" hold for everybody, while ">" and "<"
    // fail.
    return c ? c(osoba, wartosc) : 0;
}

bool KVFiltr::Matches(TDaneOsoby& osoba, const KVFiltr& filtr, FilterLookups* lookups)
{
    // Used only when the caller passes no lookups; it lives for this one call.
    FilterLookups bezposrednio(gBaza);
    FilterLookups& l = lookups ? *lookups : bezposrednio;

    switch (osoba.Plec) {
    case 0:
        if (!filtr.Kobiety)
            return false;
        break;
    case 1:
        if (!filtr.Men)
            return false;
        break;
    case 2:
        if (!filtr.Nieznana)
            return false;
        break;
    // A sex code other than 0, 1 and 2 passes even with all three switches off.
    default:
        break;
    }

    // A stored data-complete flag other than 0 and 1 passes both choices.
    // Choice values the dialog never writes fail everybody for Zmarla and
    // everybody whose data-complete flag is 0 or 1 for DaneKompletne, as they
    // always have.
    if (filtr.Zmarla != 0 && !(filtr.Zmarla == 1 && osoba.Zmarla) && !(filtr.Zmarla == 2 && !osoba.Zmarla))
        return false;
    if (filtr.DaneKompletne != 0 && (osoba.Danekompletne == 0 || osoba.Danekompletne == 1) &&
        !(filtr.DaneKompletne == 1 && osoba.Danekompletne == 1) &&
        !(filtr.DaneKompletne == 2 && osoba.Danekompletne == 0))
        return false;

    const int zwiazki = static_cast<int>(osoba.Zwiazki.size());
    // Arguments are evaluated before FiltrChoice is entered, so the choices that need lookups test
    // for 0 first and ask nothing when there is no restriction. The Brak choices pass the absence
    // as the property: with BrakRodzicow 1, a person found as a child gives false and is rejected.
    // For Rocznice, a stored value other than 0 and 1 fails both choices.
    const bool pass =
        (filtr.BrakRodzicow == 0 || FiltrChoice(filtr.BrakRodzicow, !l.IsDziecko(osoba.Id, true))) &&
        FiltrChoice(filtr.BrakWspolmalzonkow, zwiazki == 0) && FiltrChoice(filtr.Multimdia, !osoba.Zdjecia.isEmpty()) &&
        FiltrChoice(filtr.Zrodla, !osoba.Odwolania.isEmpty()) &&
        FiltrChoice(filtr.Komentarze, osoba.Komentarze.Count() > 0) &&
        (filtr.Zadania == 0 || FiltrChoice(filtr.Zadania, l.CountTodoItems(KVTodoItem::DotyczyOsoba, osoba.Id) > 0)) &&
        FiltrChoice(filtr.Zdarzenia, !osoba.Zdarzenia.isEmpty()) &&
        FiltrChoice(filtr.Notatki, !osoba.Notatki.isEmpty()) && FiltrChoice(filtr.Opis, !osoba.OpisWidok().isEmpty()) &&
        (filtr.KartaGrobu == 0 || FiltrChoice(filtr.KartaGrobu, l.HasKartaGrobu(osoba.Id))) &&
        (filtr.Monografie == 0 || FiltrChoice(filtr.Monografie, l.HasMonografia(osoba.Id)))
        // Exactly one union for 2: a person without unions fails both.
        && (filtr.WiecejNizJedenZwiazek == 1   ? zwiazki > 1
            : filtr.WiecejNizJedenZwiazek == 2 ? zwiazki == 1
                                               : true) &&
        FiltrChoice(filtr.ZdjecieDomyslne, osoba.IdZdjecieDomyslne != -1) &&
        (filtr.Rocznice == 1   ? osoba.Rocznice == 1
         : filtr.Rocznice == 2 ? osoba.Rocznice == 0
                               : true) &&
        (!filtr.BlednaDataZgonu || bornAfterDeath(osoba));
    // The switches and choices must hold in any case; OperatorAnd joins only the field conditions
    // below.
    if (!pass)
        return false;

    // Operators 0 to 4 call the first callback and 5 to 8 the second. A stored text field is
    // therefore ordered by its attribute text but searched in its display text. Both callbacks
    // hold osoba by reference and are used only during this call.
    return MatchesFiltrConditions(
        filtr, [&osoba](int id, const QString& v) { return MatchesCondition(osoba, id, v); },
        [&osoba](int id) { return TDaneOsoby::GetFieldText(&osoba, id, true, false); });
}
