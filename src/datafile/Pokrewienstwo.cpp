/*
 * Collects a person's collateral relatives as id lists by walking between unions and their
 * children, then turns the chosen groups into lines. The walk starts at the parents' union:
 * siblings and half-siblings lead to their children and grandchildren, the parents to their own
 * siblings and those siblings' children, the grandparents to their siblings. Later walks read
 * lists that earlier ones filled, so their order matters.
 */
#include "datafile/Pokrewienstwo.h"

#include "datafile/FamilyLinks.h"
#include "foundation/GenTeksty.h"
#include "model/KVBaza.h"

#include <QCoreApplication>

namespace {

namespace Z = ZakresPokrewienstwa;

// The look-ups of the family links: the parents' union counts no adopted
// entry; a person's unions are those naming the person as husband or wife,
// in list order; a union's children include adopted ones.
const TRodzina* rodzice(const KVBaza& baza, int idOsoby)
{
    return baza.FindRodzinaByDziecko(idOsoby, false);
}

void dzieci(const TRodzina& z, IdList& cel)
{
    for (const auto& d : z.Dzieci)
        cel.append(d->IdOsoby);
}

// The children of every union of the person, appended in order.
void dzieciZwiazkow(const KVBaza& baza, int idOsoby, IdList& cel)
{
    // The cursor of FindNextZwiazekOsoby: it starts at 0 and has to live across the calls, or the
    // search would find the same union again.
    int pozycja = 0;
    while (const TRodzina* z = FindNextZwiazekOsoby(baza, pozycja, idOsoby))
        dzieci(*z, cel);
}

// The children of the person's parents' union other than the person.
IdList rodzenstwo(const KVBaza& baza, int idOsoby)
{
    IdList wynik;
    if (const TRodzina* r = rodzice(baza, idOsoby)) {
        for (const auto& d : r->Dzieci) {
            if (d->IdOsoby != idOsoby)
                wynik.append(d->IdOsoby);
        }
    }
    return wynik;
}

void appendGroup(const KVBaza& baza, const IdList& ids, const KV_OpisOsoby& opis, QList<KinshipLine>& lista)
{
    for (const int id : ids) {
        // An id without a person record is passed over, so a group can print fewer lines than it
        // has ids.
        if (TDaneOsoby* osoba = baza.FindOsoba(id))
            lista.append({osoba->GetDisplayName(opis), false});
    }
}

} // namespace

void BuildPokrewienstwo(const KVBaza& baza, int idOsoby, unsigned zakres, KV_OpisOsoby opis, QList<KinshipLine>& lista,
                        QString& markerWstepna, QString& markerZstepna)
{
    if (zakres & Z::LiniaProsta) {
        if (zakres & Z::LiniaWstepna)
            markerWstepna = QCoreApplication::translate("Pokrewienstwo", "Linia wstępna");
        if (zakres & Z::LiniaZstepna)
            markerZstepna = QCoreApplication::translate("Pokrewienstwo", "Linia zstępna");
    }

    // The lists are gathered whatever groups are chosen. Without a parents' union they stay empty,
    // and a chosen group prints its heading alone.
    IdList bracia, przyrodnie, wujostwo, bratankowie, kuzyni, wnukowieRodzenstwa, dziadkowieBoczni;
    if (const TRodzina* f = rodzice(baza, idOsoby)) {
        for (const auto& d : f->Dzieci) {
            if (d->IdOsoby == idOsoby)
                continue;
            bracia.append(d->IdOsoby);
            dzieciZwiazkow(baza, d->IdOsoby, bratankowie);
        }

        int pozycja = 0;
        while (const TRodzina* h = FindNextZwiazekRodzica(baza, pozycja, f))
            dzieci(*h, przyrodnie);
        // The half-siblings' children join the siblings' children already in bratankowie. The loop
        // after this one reads that list for the grandchildren, so it must come last.
        for (const int id : przyrodnie)
            dzieciZwiazkow(baza, id, bratankowie);
        for (const int id : bratankowie)
            dzieciZwiazkow(baza, id, wnukowieRodzenstwa);

        // The siblings of the four grandparents.
        for (const TRodzina* dziadkowie : {rodzice(baza, f->Maz), rodzice(baza, f->Zona)}) {
            if (!dziadkowie)
                continue;
            dziadkowieBoczni += rodzenstwo(baza, dziadkowie->Maz);
            dziadkowieBoczni += rodzenstwo(baza, dziadkowie->Zona);
        }

        for (const int rodzic : f->SpouseIds()) {
            for (const int id : rodzenstwo(baza, rodzic)) {
                wujostwo.append(id);
                dzieciZwiazkow(baza, id, kuzyni);
            }
        }
    }

    // The markers are set by now, so a report of the straight line alone still gets them. The
    // group bits depend on this one: 8 + 16 = 24 lists the siblings, 16 alone lists nothing.
    if (!(zakres & Z::LiniaBoczna))
        return;
    const auto heading = [&lista](int idTekstu) { lista.append({GetTekst(idTekstu), true}); };
    if (zakres & Z::Rodzenstwo) {
        heading(178);
        appendGroup(baza, bracia, opis, lista);
    }
    if (zakres & Z::RodzenstwoPrzyrodnie) {
        heading(179);
        appendGroup(baza, przyrodnie, opis, lista);
    }
    if (zakres & Z::KrewniIII) {
        heading(180);
        appendGroup(baza, wujostwo, opis, lista);
        appendGroup(baza, bratankowie, opis, lista);
    }
    if (zakres & Z::KrewniIV) {
        heading(181);
        appendGroup(baza, kuzyni, opis, lista);
        appendGroup(baza, wnukowieRodzenstwa, opis, lista);
        appendGroup(baza, dziadkowieBoczni, opis, lista);
    }
}
