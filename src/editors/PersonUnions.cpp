/*
 * Keeps a person's list of unions, the selected row, its children and the button states in Stan in
 * step with the database. FillZwiazki rebuilds the rows and ends in Wybierz, which derives the
 * children and Stan from the selected row. The commands act on the selected union and afterwards
 * refill the list by union id instead of patching rows. FillZwiazki has to run first, because it
 * sets the IdOsoby the commands work with.
 */
#include "editors/PersonUnions.h"

#include "datafile/DaneDynamiczne.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"

void PersonUnions::FillZwiazki(KVBaza& baza, int idOsoby, int wybierz)
{
    Stan = {};
    IdOsoby = idOsoby;
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba)
        return;
    NazwiskoOsoby = FormatNazwisko(osoba->Nazwisko, false);
    PlecOsoby = osoba->Plec;
    RodoweOsoby = osoba->Rodowe;
    Tytul = NazwaOsoby(*osoba);
    Zwiazki.clear();
    Dzieci.clear();
    int wiersz = -1;
    for (int id : osoba->Zwiazki) {
        TRodzina* z = baza.FindZwiazek(id);
        // An id that names no union is not listed.
        if (!z)
            continue;
        // The partner is whichever side is not this person.
        const int idPartnera = z->Maz == idOsoby ? z->Zona : z->Maz;
        TDaneOsoby* partner = baza.FindOsoba(idPartnera);
        WierszZwiazku w;
        w.idZwiazku = z->ID;
        if (partner) {
            w.wspolmalzonek = NazwaOsoby(*partner);
            w.slub = z->GetSlubText(1, 1, true, false, false);
            w.zakonczenie = z->GetZakonczenieText(1, 1, true, false, false);
        } else {
            // Without a partner the row shows text 250 and leaves the wedding and ending columns
            // empty.
            w.wspolmalzonek = GetTekst(250);
        }
        // The row number is the list size before the append. Skipped ids do not count, so a row
        // can differ from the position in the person's own list.
        if (z->ID == wybierz)
            wiersz = Zwiazki.size();
        Zwiazki.append(w);
    }
    // When the wanted union is not listed, or -1 was passed, the first row is selected.
    if (wiersz == -1 && !Zwiazki.isEmpty())
        wiersz = 0;
    Wybierz(baza, wiersz);
}

void PersonUnions::Wybierz(KVBaza& baza, int wiersz)
{
    // Any row outside the list becomes -1, meaning no selection.
    Wybrany = wiersz >= 0 && wiersz < Zwiazki.size() ? wiersz : -1;
    const bool jest = Wybrany != -1;
    Stan = {};
    Stan.edytuj = Stan.edytujWsp = Stan.dolaczNowa = Stan.dolaczZListy = Stan.usun = jest;
    // With three rows, row 0 can only move down and row 2 only up; a single row can do neither.
    Stan.gora = jest && Wybrany > 0;
    Stan.dol = jest && Wybrany < Zwiazki.size() - 1;
    Dzieci.clear();
    KolumnaWatpliwych = 0;
    TRodzina* z = WybranyZwiazek(baza);
    if (!z)
        return;
    // Refines the states set above: a union lacking a spouse offers attaching one, a complete
    // union offers editing or removing the partner, never both.
    Stan.dolaczNowa = Stan.dolaczZListy = z->IsNiepelny();
    Stan.usunWsp = Stan.edytujWsp = !z->IsNiepelny();
    Dzieci = WierszeDzieci(baza, *z);
    KolumnaWatpliwych = SzerokoscKolumnyWatpliwych(Dzieci);
}

int PersonUnions::WybranyZwiazekId() const
{
    return Wybrany != -1 ? Zwiazki.at(Wybrany).idZwiazku : -1;
}

TRodzina* PersonUnions::WybranyZwiazek(KVBaza& baza) const
{
    // Looked up by id on each call, so no union pointer is kept between commands.
    return baza.FindZwiazek(WybranyZwiazekId());
}

void PersonUnions::Dodaj(KVBaza& baza)
{
    if (!nowyZwiazek)
        return;
    const int id = nowyZwiazek(IdOsoby, PlecOsoby, NazwiskoOsoby, RodoweOsoby);
    if (id == -1)
        return;
    // The refill must come before Edytuj, which opens the selected row: this selects the new
    // union.
    FillZwiazki(baza, IdOsoby, id);
    Edytuj(baza);
}

void PersonUnions::Edytuj(KVBaza& baza)
{
    const int id = WybranyZwiazekId();
    if (id == -1 || !edytorZwiazku)
        return;
    edytorZwiazku(id);
    // Refilled whatever the editor did. If the union is gone by then, the selection falls back to
    // the first row.
    FillZwiazki(baza, IdOsoby, id);
}

void PersonUnions::Usun(KVBaza& baza)
{
    TRodzina* z = WybranyZwiazek(baza);
    if (!z || !orma::askTakNie(GetTekst(58)))
        return;
    // Both spouses drop the id, and the cache is reset, while z still exists; DeleteZwiazek comes
    // last and z is not used after it.
    for (int id : z->SpouseIds())
        if (TDaneOsoby* o = baza.FindOsoba(id))
            o->RemoveZwiazek(z->ID);
    ResetZwiazekCache(baza, z, false, false);
    baza.DeleteZwiazek(z);
    FillZwiazki(baza, IdOsoby, -1);
}

void PersonUnions::Przesun(KVBaza& baza, bool wGore)
{
    TDaneOsoby* osoba = baza.FindOsoba(IdOsoby);
    TRodzina* z = WybranyZwiazek(baza);
    if (!osoba || !z)
        return;
    // The rows are the listed unions; their positions in the person's list
    // are exchanged (an id that names no union keeps its place).
    const int sasiad = wGore ? Wybrany - 1 : Wybrany + 1;
    if (sasiad < 0 || sasiad >= Zwiazki.size())
        return;
    // With ids 5, 9, 7, where 9 names no union, the rows are 5 and 7. Moving 7 up swaps positions
    // 2 and 0, giving 7, 9, 5.
    const int a = osoba->Zwiazki.indexOf(Zwiazki.at(Wybrany).idZwiazku);
    const int b = osoba->Zwiazki.indexOf(Zwiazki.at(sasiad).idZwiazku);
    if (a < 0 || b < 0)
        return;
    osoba->Zwiazki.swapItemsAt(a, b);
    baza.MarkModified();
    for (int id : z->SpouseIds())
        if (TDaneOsoby* o = baza.FindOsoba(id))
            o->ClearZwiazekInfo();
    // Selecting by id keeps the moved union selected, so it can be moved again.
    FillZwiazki(baza, IdOsoby, z->ID);
}

void PersonUnions::UsunWsp(KVBaza& baza)
{
    TRodzina* z = WybranyZwiazek(baza);
    // Only a result of 1 leads to a refill; after any other the list stays as it is.
    if (z && UsunWspolmalzonka(baza, *z, IdOsoby) == 1)
        FillZwiazki(baza, IdOsoby, z->ID);
}

void PersonUnions::DolaczNowaOsobe(KVBaza& baza)
{
    TRodzina* z = WybranyZwiazek(baza);
    // A result of -1 skips the refill, here and in DolaczMalzonka.
    if (z && NowyWspolmalzonek(baza, *z, IdOsoby, Osoby) != -1)
        FillZwiazki(baza, IdOsoby, z->ID);
}

void PersonUnions::DolaczMalzonka(KVBaza& baza)
{
    TRodzina* z = WybranyZwiazek(baza);
    if (z && WybierzWspolmalzonka(baza, *z, IdOsoby, Osoby) != -1)
        FillZwiazki(baza, IdOsoby, z->ID);
}

void PersonUnions::EdytujWsp(KVBaza& baza)
{
    TRodzina* z = WybranyZwiazek(baza);
    if (!z || !Osoby.edytorOsoby)
        return;
    // The id is taken before the person editor runs, so z is not needed afterwards.
    const int id = z->ID;
    TDaneOsoby* partner = baza.FindOsoba(z->Maz != IdOsoby ? z->Maz : z->Zona);
    if (!partner)
        return;
    Osoby.edytorOsoby(*partner, 10);
    FillZwiazki(baza, IdOsoby, id);
}
