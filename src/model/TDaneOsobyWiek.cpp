// Ages, the birth date or its stand-in, the checks of a child's birth, and the
// texts a person shows of its godparents, its spouse and its cause of death.

#include "model/TDaneOsoby.h"

#include "foundation/Clock.h"
#include "foundation/DateHelpers.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/ValueParsers.h"
#include "model/KVBaza.h"
#include "model/TRodzina.h"

#include <QDateTime>

namespace {

// Ages are counted on day numbers; a list shows thousands of them at a time.
double today()
{
    return DateToDayNumber(Clock::Today());
}

// Day number of the earliest moment the date can mean. On false `day` keeps the value it had, so
// the result must be tested before `day` is used.
bool earliest(const KVData& data, double& day)
{
    QDateTime dt;
    if (!data.GetEarliestDateTime(dt))
        return false;
    day = DateTimeToDayNumber(dt);
    return true;
}

// Counterpart of earliest for the last moment the date can mean. Taking the first moment of a
// birth and the last of a death gives the longest life the dates allow.
bool latest(const KVData& data, double& day)
{
    QDateTime dt;
    if (!data.GetLatestDateTime(dt))
        return false;
    day = DateTimeToDayNumber(dt);
    return true;
}

int yearOf(double day)
{
    return DayNumberToDate(day).year();
}

// Completed years only; the months and days left over are dropped, not rounded.
int wholeYears(double from, double to)
{
    int y = 0;
    int m = 0;
    int d = 0;
    DateDifferenceYMD(from, to, y, m, d);
    return y;
}

QString ymdText(double from, double to)
{
    int y = 0;
    int m = 0;
    int d = 0;
    DateDifferenceYMD(from, to, y, m, d);
    return QString::number(y) + QStringLiteral(" l. ") + QString::number(m) + QStringLiteral(" m. ") +
           QString::number(d) + QStringLiteral(" d.");
}

} // namespace

// The christening date stands in only when the setting is on and the birth date is wholly empty;
// an incomplete birth date is still returned as it is. The result can be empty, and it is a copy.
KVData TDaneOsoby::GetDataUrodzenia() const
{
    if (UstawieniaGlobalne::PokazDateChrztuGdyBrakDatyUr && Dataur.IsEmpty())
        return DataChrztu;
    return Dataur;
}

// Runs from the earliest birth moment to today or, for the dead, to the latest death moment.
// Returns Nieznany when a date it needs gives no moment; a dead person without a usable death date
// is not aged up to today.
int TDaneOsoby::GetWiek() const
{
    const KVData urodzenie = GetDataUrodzenia();
    double start = 0;
    if (!earliest(urodzenie, start))
        return Nieznany;
    double end = today();
    bool exact = urodzenie.IsFullDate();
    if (Zmarla) {
        double zgon = 0;
        if (!latest(Datazg, zgon))
            return Nieznany;
        // A death whose latest moment lies in the future must not add years that have not passed
        // yet.
        end = qMin(end, zgon);
        exact = exact && Datazg.IsFullDate();
    }
    // Completed years need both dates in full: 15 December 1950 to 1 March 2000 gives 49. If one
    // is incomplete, the calendar years are subtracted instead, here 2000 - 1950 = 50.
    if (exact)
        return wholeYears(start, end);
    return yearOf(end) - yearOf(start);
}

// The years, months and days from the birth date itself to today or to the
// death; "?" when they cannot be given.
static QString ageYmd(const TDaneOsoby& p)
{
    // Reads Dataur itself and not GetDataUrodzenia, so a christening date does not count here,
    // although GetWiek may use it.
    double start = 0;
    if (!earliest(p.Dataur, start))
        return QStringLiteral("?");
    if (!p.Zmarla)
        return ymdText(start, today());
    double zgon = 0;
    if (!latest(p.Datazg, zgon))
        return QStringLiteral("?");
    return ymdText(start, qMin(zgon, today()));
}

// Empty text when the age is unknown. The "?" of ageYmd serves as a marker between the steps and
// is not shown to the user by this method.
QString TDaneOsoby::GetWiekText() const
{
    QString t = ageYmd(*this);
    bool found = t != QLatin1String("?");
    // With an incomplete date the years alone replace the text with months and days. If the years
    // are "?" too, the result of ageYmd stays, so `found` still tells whether it was usable.
    if (!Dataur.IsFullDate() || (Zmarla && !Datazg.IsFullDate())) {
        const QString a = GetWiekLatText();
        if (a != QLatin1String("?")) {
            t = a + QStringLiteral(" l.");
            found = true;
        }
    }
    // The prefix also lands on an unknown "?", which does no harm because `found` then discards
    // the whole text.
    if (Zmarla)
        t = TrimBlanksAndControls(GetTekst(1590)) + t;
    return found ? t : QString();
}

// Differs from GetWiekText in that an unknown age stays visible: "?" is not turned into an empty
// text, and with an incomplete date it can appear as "? l.".
QString TDaneOsoby::GetWiekTextKafelek() const
{
    QString t = ageYmd(*this);
    if (!Dataur.IsFullDate() || (Zmarla && !Datazg.IsFullDate()))
        t = GetWiekLatText() + QStringLiteral(" l.");
    if (Zmarla)
        t = TrimBlanksAndControls(GetTekst(1590)) + t;
    return t;
}

// Age on any given day, cut neither at today nor at the death; a day in a year before the birth
// gives a negative number. The birth date needs a known year. Born 15 December 1950, on 1 March
// 2000: 49, or 50 with tylkoLata, which only subtracts the years.
int TDaneOsoby::GetWiekNaDzien(double dzien, bool tylkoLata) const
{
    if (Dataur.IsEmpty() || Dataur.GetYear() == -1)
        return Nieznany;
    const KVData urodzenie = GetDataUrodzenia();
    double start = 0;
    if (!tylkoLata && urodzenie.IsFullDate() && earliest(urodzenie, start))
        return wholeYears(start, dzien);
    return yearOf(dzien) - Dataur.GetYear();
}

// Refuses only what the dates rule out under every reading, so missing persons or dates pass.
// `komunikat` is written on refusal only; on true it keeps its old content.
bool TDaneOsoby::CheckDataUrodzeniaDziecka(TDaneOsoby* rodzic, TDaneOsoby* dziecko, QString& komunikat)
{
    if (!rodzic || !dziecko)
        return true;
    const KVData urodzenieRodzica = rodzic->GetDataUrodzenia();
    const KVData urodzenieDziecka = dziecko->GetDataUrodzenia();
    const QString separator = QStringLiteral(": \n\n");
    QDateTime rodzicNajwczesniej;
    QDateTime dzieckoNajpozniej;
    // The child's last possible moment is set against the parent's first. Two dates whose possible
    // spans overlap therefore pass.
    if (urodzenieRodzica.GetEarliestDateTime(rodzicNajwczesniej) &&
        urodzenieDziecka.GetLatestDateTime(dzieckoNajpozniej) && dzieckoNajpozniej < rodzicNajwczesniej) {
        komunikat = GetTekst(172) + separator + rodzic->GetDisplayName(OpisOsobyRaportu);
        return false;
    }
    QDateTime zgonNajpozniej;
    QDateTime dzieckoNajwczesniej;
    // A birth may follow the parent's latest death moment by up to 300 days, whichever parent it
    // is. Death on 1 January 2001: a child born on 28 October 2001 passes, one born on 29 October
    // is refused.
    if (rodzic->Zmarla && rodzic->Datazg.GetLatestDateTime(zgonNajpozniej) &&
        urodzenieDziecka.GetEarliestDateTime(dzieckoNajwczesniej) &&
        dzieckoNajwczesniej > zgonNajpozniej.addDays(300)) {
        komunikat = GetTekst(173) + separator + rodzic->GetDisplayName(OpisOsobyRaportu);
        return false;
    }
    return true;
}

namespace {

// The godparent text: the person of the database named by the id (looked up
// once and remembered) in the format, or the free-text name.
QString godparentLink(RefId& id, RefLink<TDaneOsoby>& osoba, const QString& tekst, const KV_OpisOsoby& opis,
                      const KVBaza* baza)
{
    // `id` and `osoba` are references to the person's own fields, so what is found here lasts
    // beyond the call. Once `osoba` is set, neither the id nor the free text is consulted.
    if (!osoba) {
        if (id == -1)
            return tekst;
        if (!baza)
            baza = gBaza;
        osoba = baza ? baza->FindOsoba(id) : nullptr;
        if (!osoba) {
            id = -1; // a godparent that is gone; the database is not marked modified
            return tekst;
        }
    }
    return osoba->GetDisplayName(opis);
}

} // namespace

QString TDaneOsoby::GetMatkaChrzestnaLink(const KV_OpisOsoby& opis, const KVBaza* baza)
{
    return godparentLink(IdMatkaCh, MatkaChOsoba, MatkaCh(), opis, baza);
}

QString TDaneOsoby::GetOjciecChrzestnyLink(const KV_OpisOsoby& opis, const KVBaza* baza)
{
    return godparentLink(IdOjciecCh, OjciecChOsoba, OjciecCh(), opis, baza);
}

// The relationship and spouse are looked up on the first call and kept. Later calls ignore a
// different `baza` or a changed choice of first or last relationship until ClearZwiazekInfo is
// called; `rodzaj` and `opis` may vary freely.
QString TDaneOsoby::GetWspolmalzonekText(int rodzaj, const KV_OpisOsoby& opis, const KVBaza* baza)
{
    if (Zwiazki.isEmpty())
        return QString();
    if (!WspUstalony) {
        // Set before the lookup so that a failed one is remembered too and not repeated for every
        // text asked.
        WspUstalony = true;
        const int id = UstawieniaGlobalne::DaneWspKtoryZwiazek != 0 ? Zwiazki.last() : Zwiazki.first();
        if (!baza)
            baza = gBaza;
        WspZwiazek = baza ? baza->FindZwiazek(id) : nullptr;
        WspOsoba = WspZwiazek ? WspZwiazek->GetPartner(Id) : nullptr;
    }
    if (rodzaj == 1 && WspOsoba)
        return WspOsoba->ImiePierwsze;
    if (rodzaj == 2 && WspOsoba)
        return WspOsoba->GetDisplayName(opis);
    // Needs only the relationship, so the wedding is shown even when the partner is not found.
    if (rodzaj == 3 && WspZwiazek) {
        const TCeremonial& slub = WspZwiazek->GetSlubCeremonial(0, true);
        return TrimBlanksAndControls(
            JoinTextTrim(slub.NazwaCeremonii, QStringLiteral(", "), slub.GetDataMiejsceText()));
    }
    return QStringLiteral("-");
}

// The flag must be reset with the pointers: with it still set, GetWspolmalzonekText would take the
// null pointers as the settled answer.
void TDaneOsoby::ClearZwiazekInfo()
{
    WspOsoba = nullptr;
    WspZwiazek = nullptr;
    WspUstalony = false;
}

// The field holds either a code or free text. Codes 0 to 11 select texts 440 to 451, so "3" shows
// text 443; -1 shows nothing. Any other number, such as "12", is shown as entered.
QString TDaneOsoby::GetPrzyczynaZgonuText() const
{
    if (!Zmarla || Przyczynazgonu().isEmpty())
        return QString();
    int kod = 0;
    if (!tryParseInt32(Przyczynazgonu(), &kod))
        return Przyczynazgonu();
    if (kod >= 0 && kod <= 11)
        return GetTekst(440 + kod);
    if (kod == -1)
        return QString();
    return Przyczynazgonu();
}

// Takes the highest positive whole number among the identifiers, plus one. With "7", "A12" and "3"
// the next is "8": texts that are no number are passed over and gaps are not refilled. Without a
// database or any such number the result is "1".
void TDaneOsoby::AssignNextUserId()
{
    int m = 0;
    if (gBaza) {
        for (const auto& p : gBaza->Osoby) {
            int n = 0;
            if (tryParseInt32(p->Identyfikator(), &n) && n > m)
                m = n;
        }
    }
    SetRareText(PoleIdentyfikator, QString::number(m + 1));
}
