/*
 * Makes a union for one person in three ways: with a newly entered person, with one picked from
 * the database or with nobody. Ustaw has to come first, as it sets the person and clears earlier
 * results. Each way sets Tryb and, unless stopped, ends in ZapiszDane, which alone turns Utworzono
 * on.
 */
#include "editors/NewUnion.h"

#include <memory>

#include "datafile/FamilyLinks.h"
#include "datafile/RecordTextServices.h"
#include "foundation/Messages.h"
#include "foundation/TextHelpers.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

void NewUnion::Ustaw(int idOsoby, int plec, const QString& nazwisko, const QString& rodowe)
{
    IdOsoby = idOsoby;
    PlecOsoby = plec;
    NazwiskoOsoby = nazwisko;
    RodoweOsoby = rodowe;
    IdPartnera = -1;
    Tryb = -1;
    Utworzono = false;
    NowyZwiazekId = -1;
}

bool NewUnion::ZNowaOsoba(KVBaza& baza, const OknaOsob& okna)
{
    Tryb = 1;
    if (!okna.edytorOsoby || !baza.FindOsoba(IdOsoby))
        return false;
    // Kept so that cancelling the editor can undo any change mark set while the new person was
    // prepared.
    const bool byloZmodyfikowane = baza.IsModified();
    auto nowa = std::make_unique<TDaneOsoby>();
    nowa->Clear();
    nowa->Id = baza.NextId();
    nowa->AssignNextUserId();
    nowa->Nowa = true;
    nowa->SetNazwisko(ConvertNazwiskoForm(PlecOsoby, NazwiskoOsoby, RodoweOsoby));
    if (PlecOsoby == 1) {
        nowa->Plec = 0;
    } else if (PlecOsoby == 0) {
        nowa->Plec = 1;
        // A new man's birth name starts out as his family name, so SetNazwisko must have run
        // first.
        nowa->Rodowe = FormatNazwisko(nowa->Nazwisko, false);
    } else {
        // Nothing tells the new spouse's sex: the user chooses it in the editor.
        nowa->Plec = 2;
    }
    if (!okna.edytorOsoby(*nowa, 0)) {
        nowa.reset();
        baza.SetModified(byloZmodyfikowane);
        return false;
    }
    nowa->Nowa = false;
    // The id is read before release gives the person away; the person must be in the database
    // before ZapiszDane looks it up.
    IdPartnera = nowa->Id;
    baza.AddOsoba(nowa.release());
    ZapiszDane(baza);
    return Utworzono;
}

bool NewUnion::ZOsobaZBazy(KVBaza& baza, const OknaOsob& okna)
{
    Tryb = 2;
    if (!okna.wybierzOsoby)
        return false;
    // The opposite sex; both for a person of unknown sex.
    const QList<int> wybrane = okna.wybierzOsoby(PlecOsoby != 0, PlecOsoby != 1, true);
    if (wybrane.isEmpty())
        return false;
    QString komunikat;
    // Only the first person chosen counts; a refusal without a message ends silently.
    if (!CanBeMalzonkami(baza, IdOsoby, wybrane.first(), komunikat)) {
        if (!komunikat.isEmpty())
            orma::showMessage(komunikat);
        return false;
    }
    IdPartnera = wybrane.first();
    ZapiszDane(baza);
    return Utworzono;
}

bool NewUnion::BezWspolmalzonka(KVBaza& baza)
{
    Tryb = 3;
    ZapiszDane(baza);
    return Utworzono;
}

void NewUnion::ZapiszDane(KVBaza& baza)
{
    TDaneOsoby* osoba = baza.FindOsoba(IdOsoby);
    if (!osoba)
        return;
    TDaneOsoby* partner = nullptr;
    if (Tryb != 3) {
        partner = baza.FindOsoba(IdPartnera);
        if (!partner)
            return;
    }
    // Created only after both people are found, so an early return leaves nothing behind.
    auto* zwiazek = new TRodzina;
    UstawMalzonkow(*zwiazek, *osoba, partner);
    if (partner)
        SuggestNazwiskoZony(baza, *zwiazek, true);
    zwiazek->ID = baza.NextId();
    zwiazek->AssignNextUserId();
    NowyZwiazekId = zwiazek->ID;
    baza.AddZwiazek(zwiazek);
    osoba->AddZwiazek(zwiazek->ID);
    if (partner)
        partner->AddZwiazek(zwiazek->ID);
    baza.MarkModified();
    Utworzono = true;
}
