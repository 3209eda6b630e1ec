/*
 * Carries out the changes to a union's children and spouses, and builds the rows of its children
 * list. An operation usually resolves the ids, lets the user pick, edit or confirm through the
 * windows in OknaOsob and the message boxes, and only then changes the union held by the database.
 * Adding a spouse is shared work: UstawMalzonkow fills the union's two places first, then
 * PoDolaczeniuMalzonka links the partner back and resets the derived data. An unset window
 * function or a refusal ends an operation early with a return value that tells the caller nothing
 * was added or removed.
 */
#include "editors/UnionOperations.h"

#include <memory>

#include "datafile/DaneDynamiczne.h"
#include "datafile/FamilyLinks.h"
#include "datafile/RecordTextServices.h"
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

namespace {

double Dzis()
{
    return DateToDayNumber(Clock::Today());
}

// A new person record as the editors hand it to the person editor.
std::unique_ptr<TDaneOsoby> NowaOsoba(KVBaza& baza)
{
    auto o = std::make_unique<TDaneOsoby>();
    o->Clear();
    o->Id = baza.NextId();
    o->AssignNextUserId();
    o->Nowa = true;
    return o;
}

// The new entry goes last: with two children already in the union it gets position 3. The union
// keeps the entry, so callers must not free it.
void DodajWpisDziecka(TRodzina& zwiazek, int idOsoby, bool adopcja)
{
    auto* d = new TDziecko;
    d->IdOsoby = idOsoby;
    d->Pozycja = zwiazek.GetDzieckoCount() + 1;
    d->Adopcja = adopcja ? 1 : 0;
    zwiazek.AddDziecko(d);
}

// After the second spouse entered the union: its list, the wife's surname,
// the derived data, the modified flag.
void PoDolaczeniuMalzonka(KVBaza& baza, TRodzina& zwiazek, TDaneOsoby& partner)
{
    // Only the partner's own list gains the union here. The union's husband and wife must already
    // be set, because the surname suggestion and the reset are given the union alone.
    partner.AddZwiazek(zwiazek.ID);
    SuggestNazwiskoZony(baza, zwiazek, true);
    ResetZwiazekCache(baza, &zwiazek, true, true);
    baza.MarkModified();
}

} // namespace

OknaOsob& ProgramOknaOsob()
{
    // Created on the first call and shared from then on, so functions set through the returned
    // reference are seen by later callers.
    static OknaOsob okna;
    return okna;
}

QString NazwaOsoby(TDaneOsoby& osoba)
{
    return osoba.GetDisplayName(OpisOsobyRaportu);
}

// Returns the id of the last child added, or -1 when none was. With 5, 8 and 9 picked and 8
// refused, 5 and 9 are added and 9 is returned. A refused person is skipped without ending the
// loop.
int WybierzDzieci(KVBaza& baza, TRodzina& zwiazek, const OknaOsob& okna)
{
    if (!okna.wybierzOsoby)
        return -1;
    const QList<int> wybrane = okna.wybierzOsoby(true, true, false);
    int wynik = -1;
    for (int id : wybrane) {
        TDaneOsoby* osoba = baza.FindOsoba(id);
        if (!osoba)
            continue;
        QString komunikat;
        if (!CanBeRodzice(baza, &zwiazek, osoba, komunikat)) {
            orma::showMessage(komunikat);
            continue;
        }
        if (!CheckDzieckoZwiazku(baza, &zwiazek, id, komunikat)) {
            orma::showMessage(komunikat + QStringLiteral(" [") + NazwaOsoby(*osoba) + QLatin1Char(']'));
            continue;
        }
        // Looked up before the entry is added, so that the new entry cannot be what is found. A
        // person who is already a child elsewhere joins only if the user agrees, and is then
        // marked as adopted.
        const TRodzina* inna = baza.FindRodzinaByDziecko(id, true);
        if (inna) {
            orma::showMessage(GetTekst(184) + QStringLiteral(" [") + NazwaOsoby(*osoba) + QLatin1Char(']'));
            if (!orma::askTakNie(GetTekst(246)))
                continue;
        }
        DodajWpisDziecka(zwiazek, id, inna != nullptr);
        zwiazek.DataAktualizacji = Dzis();
        ResetZwiazekCache(baza, &zwiazek, true, false);
        wynik = id;
    }
    if (wynik != -1)
        baza.MarkModified();
    return wynik;
}

// Returns the new child's id, or -1 when the editor is unset or left without confirming. Kind 1
// starts with sex 1 and the husband's surname; any other kind starts with sex 0 and the union's
// ZName, or the wife's own surname when that is empty. These are only starting values that the
// editor may change.
int NoweDziecko(KVBaza& baza, TRodzina& zwiazek, int rodzaj, const OknaOsob& okna)
{
    if (!okna.edytorOsoby)
        return -1;
    TDaneOsoby* maz = baza.FindOsoba(zwiazek.Maz);
    TDaneOsoby* zona = baza.FindOsoba(zwiazek.Zona);
    const bool byloZmodyfikowane = baza.IsModified();
    auto osoba = std::make_unique<TDaneOsoby>();
    osoba->Clear();
    if (rodzaj == 1) {
        osoba->Plec = 1;
        if (maz) {
            osoba->SetNazwisko(FormatNazwisko(maz->Nazwisko, false));
            osoba->Rodowe = osoba->Nazwisko;
        }
    } else {
        osoba->Plec = 0;
        if (zona) {
            osoba->SetNazwisko(!zwiazek.ZName.isEmpty() ? zwiazek.ZName : FormatNazwisko(zona->Nazwisko, false));
            osoba->Rodowe = osoba->Nazwisko;
        }
    }
    if (maz)
        osoba->ImieOjca = maz->ImiePierwsze;
    if (zona)
        osoba->ImieMatki = zona->ImiePierwsze;
    osoba->Id = baza.NextId();
    osoba->AssignNextUserId();
    osoba->Nowa = true;
    // The editor comes back on the person until the dates allow these parents
    // or the user leaves it.
    while (okna.edytorOsoby(*osoba, 2)) {
        QString komunikat;
        if (CanBeRodzice(baza, &zwiazek, osoba.get(), komunikat)) {
            // Copied now because the pointer is empty after release() hands the record to the
            // database.
            const int id = osoba->Id;
            osoba->Nowa = false;
            DodajWpisDziecka(zwiazek, id, false);
            baza.AddOsoba(osoba.release());
            zwiazek.DataAktualizacji = Dzis();
            ResetZwiazekCache(baza, &zwiazek, true, false);
            return id;
        }
        orma::showMessage(komunikat);
    }
    // Never added: freeing the record changes nothing of the database.
    osoba.reset();
    // Put back last, so a modified mark set while the draft was open or being freed does not
    // outlast the cancelled entry.
    baza.SetModified(byloZmodyfikowane);
    return -1;
}

// Returns 0 only when the first question is declined; afterwards it is 1, even if the union had no
// entry for that person.
int UsunDzieckoZeZwiazku(KVBaza& baza, TRodzina& zwiazek, int idOsoby)
{
    if (!orma::askTakNie(GetTekst(53)))
        return 0;
    if (TDziecko* d = zwiazek.FindDziecko(idOsoby))
        zwiazek.RemoveDziecko(d);
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    // A person with unions of their own keeps the parents' names and is not offered for deletion.
    // For anyone else the names are cleared, and a second question decides whether the whole
    // record goes too.
    if (osoba && osoba->Zwiazki.isEmpty()) {
        osoba->ImieOjca.clear();
        osoba->ImieMatki.clear();
        osoba->NazwiskoMatki.clear();
        if (orma::askTakNie(GetTekst(278))) {
            baza.DeleteOsobaZwiazki(idOsoby);
            baza.DeleteOsoba(osoba);
            zwiazek.DataAktualizacji = Dzis();
        }
    }
    baza.MarkModified();
    return 1;
}

// The person becomes the wife when female, or when of sex 2 beside a male partner; otherwise the
// husband. So a person of sex 2 with no partner stands as husband. Ids and pointers are written
// together to stay in step, an empty place being -1 and null. The persons' own union lists are
// left alone.
void UstawMalzonkow(TRodzina& zwiazek, TDaneOsoby& osoba, TDaneOsoby* partner)
{
    const bool osobaJestZona = osoba.IsKobieta() || (osoba.Plec == 2 && partner && partner->IsMezczyzna());
    TDaneOsoby* maz = osobaJestZona ? partner : &osoba;
    TDaneOsoby* zona = osobaJestZona ? &osoba : partner;
    zwiazek.Maz = maz ? maz->Id : -1;
    zwiazek.MazOsoba = maz;
    zwiazek.Zona = zona ? zona->Id : -1;
    zwiazek.ZonaOsoba = zona;
}

int NowyWspolmalzonek(KVBaza& baza, TRodzina& zwiazek, int idOsoby, const OknaOsob& okna)
{
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba || !okna.edytorOsoby)
        return -1;
    const bool byloZmodyfikowane = baza.IsModified();
    std::unique_ptr<TDaneOsoby> nowa = NowaOsoba(baza);
    nowa->SetNazwisko(ConvertNazwiskoForm(osoba->Plec, FormatNazwisko(osoba->Nazwisko, false), osoba->Rodowe));
    int tryb = 0;
    if (osoba->Plec == 1) {
        nowa->Plec = 0;
    } else if (osoba->Plec == 0) {
        nowa->Plec = 1;
        // Only a new husband gets a birth surname proposed; for a new wife it is left for the
        // editor.
        nowa->Rodowe = FormatNazwisko(nowa->Nazwisko, false);
        tryb = 2;
    } else {
        // Nothing tells the new spouse's sex: the user chooses it in the editor.
        nowa->Plec = 2;
    }
    if (!okna.edytorOsoby(*nowa, tryb)) {
        nowa.reset();
        baza.SetModified(byloZmodyfikowane);
        return -1;
    }
    nowa->Nowa = false;
    TDaneOsoby* dodana = nowa.release();
    baza.AddOsoba(dodana);
    // Runs after the editor because the sex chosen there decides the places: if the person has sex
    // 2 and the new spouse was given sex 1, the person becomes the wife.
    UstawMalzonkow(zwiazek, *osoba, dodana);
    PoDolaczeniuMalzonka(baza, zwiazek, *dodana);
    return dodana->Id;
}

// Only the first picked id is used. Returns it, or -1 when nothing was picked or the person may
// not join; that refusal is silent if the check gave no message.
int WybierzWspolmalzonka(KVBaza& baza, TRodzina& zwiazek, int idOsoby, const OknaOsob& okna)
{
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba || !okna.wybierzOsoby)
        return -1;
    // The opposite sex; both for a person of unknown sex.
    const QList<int> wybrane = okna.wybierzOsoby(osoba->Plec != 0, osoba->Plec != 1, true);
    if (wybrane.isEmpty())
        return -1;
    const int id = wybrane.first();
    QString komunikat;
    if (!CanJoinZwiazek(baza, &zwiazek, id, komunikat)) {
        if (!komunikat.isEmpty())
            orma::showMessage(komunikat);
        return -1;
    }
    TDaneOsoby* partner = baza.FindOsoba(id);
    if (!partner)
        return -1;
    UstawMalzonkow(zwiazek, *osoba, partner);
    PoDolaczeniuMalzonka(baza, zwiazek, *partner);
    return id;
}

// The id names the spouse who stays. With husband 4 and wife 7, passing 4 takes the union off 7's
// list. Returns 1 when done, -1 when the union is already incomplete or the user declines.
int UsunWspolmalzonka(KVBaza& baza, TRodzina& zwiazek, int idOsoby)
{
    if (zwiazek.IsNiepelny())
        return -1;
    if (!orma::askTakNie(GetTekst(60)))
        return -1;
    // Must be read before the places are rewritten below, which loses the other id.
    const int idInnego = zwiazek.Maz == idOsoby ? zwiazek.Zona : zwiazek.Maz;
    if (TDaneOsoby* inny = baza.FindOsoba(idInnego))
        inny->RemoveZwiazek(zwiazek.ID);
    if (TDaneOsoby* osoba = baza.FindOsoba(idOsoby)) {
        // The place is worked out afresh, so a remaining wife of sex 2 moves to the husband's
        // place.
        UstawMalzonkow(zwiazek, *osoba, nullptr);
    } else {
        // With no record to tell the sex, the id is kept in the husband's place.
        zwiazek.Maz = idOsoby;
        zwiazek.MazOsoba = nullptr;
        zwiazek.Zona = -1;
        zwiazek.ZonaOsoba = nullptr;
    }
    ResetZwiazekCache(baza, &zwiazek, true, true);
    baza.MarkModified();
    return 1;
}

QList<WierszDziecka> WierszeDzieci(const KVBaza& baza, const TRodzina& zwiazek)
{
    QList<WierszDziecka> wiersze;
    int lp = 0;
    for (const auto& d : zwiazek.Dzieci) {
        // Counted before the lookup, so a missing person leaves a gap: if the second of three is
        // not found, the rows show 1 and 3.
        ++lp;
        TDaneOsoby* o = baza.FindOsoba(d->IdOsoby);
        if (!o)
            continue;
        WierszDziecka w;
        // Points into the union's own entry, so the rows must be rebuilt once that entry is
        // removed.
        w.wpis = d.get();
        w.idOsoby = o->Id;
        w.lp = lp;
        w.id = GetOsobaIdText(*o, false);
        w.imieNazwisko = o->ImiePierwsze + QLatin1Char(' ') + FormatNazwisko(o->Nazwisko, true);
        w.plec = o->Plec == 0 ? GetTekst(430).left(1) : o->Plec == 1 ? GetTekst(431).left(1) : QStringLiteral("?");
        w.wiek = TDaneOsoby::GetFieldText(o, 8, false, false);
        if (w.wiek.isEmpty())
            w.wiek = QStringLiteral("?");
        w.dataUr = o->GetDataUrodzenia().ToDisplayText();
        w.miejsceUr = o->Miejsceur;
        // For the dead, the two combined columns hold the burial and death places; for the living,
        // both hold the place of residence and the death date stays empty.
        if (o->Zmarla) {
            w.dataZg = UstawieniaGlobalne::PrefixDataZg + QLatin1Char(' ') + o->Datazg.ToDisplayText();
            w.miejsceZg = o->Miejscezg;
            w.miejscePochZam = o->Miejscepochowku();
            w.miejsceZgZam = o->Miejscezg;
        } else {
            w.miejsceZg = o->Miejscezg;
            w.miejscePochZam = o->Miejscowosc();
            w.miejsceZgZam = o->Miejscowosc();
        }
        w.przyrostek = o->Sufiks();
        w.adopcja = d->Adopcja != 0;
        w.watpliwe = d->Watpliwe != 0;
        wiersze.append(w);
    }
    return wiersze;
}

// One doubtful row is enough to give the column its width of 35; with none, or an empty list, it
// is 0.
int SzerokoscKolumnyWatpliwych(const QList<WierszDziecka>& wiersze)
{
    for (const WierszDziecka& w : wiersze)
        if (w.watpliwe)
            return 35;
    return 0;
}
