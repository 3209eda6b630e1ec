/*
 * Edits the database's list of family names and, separately, the family fields of its records.
 * List edits work by row on a copy of the items and then refill the list, while work on the
 * records goes through one shared walk over persons, unions, grave cards, group photos and views.
 * Names pass from the records to the list when it is built from them. The header values of the
 * file travel in a plain struct, filled from the database and written back to it.
 */
#include "editors/FamilyNames.h"

#include "datafile/RecordTextServices.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/TDaneOsoby.h"
#include "model/TKartaGrobu.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TextOrder.h"
#include "model/ZG_Zdjecie.h"

#include <QSet>

namespace {

// Every family field of the database in the order the tools walk them.
template <class Fn>
void KazdePole(KVBaza& baza, Fn fn)
{
    for (const auto& o : baza.Osoby) {
        // A person's family field is one of its rarely filled texts: changed
        // through a copy.
        QString pole = o->Grupa();
        fn(pole);
        // Only a changed text is stored, so a callback that just reads never writes to a person.
        if (pole != o->Grupa())
            o->SetRareText(TDaneOsoby::PoleGrupa, pole);
    }
    for (const auto& z : baza.Zwiazki)
        fn(z->GRUPA);
    for (const auto& k : baza.KartyGrobow)
        fn(k->Rodzina);
    for (const auto& g : baza.ZdjeciaGrupowe)
        fn(g->Rodzina);
    for (const auto& w : baza.Widoki)
        fn(w->Rodzina);
}

void UstawListe(KVBaza& baza, const QStringList& nazwy)
{
    // Refilling through Add lets the list apply its own order and its check for repeats to a
    // changed entry.
    baza.Rodziny.Clear();
    for (const QString& n : nazwy)
        baza.Rodziny.Add(n);
}

} // namespace

namespace FamilyNames {

Przyciski Stan(const QStringList& rodziny, int wybrany, const QString& nazwa)
{
    Przyciski p;
    const bool jest = wybrany >= 0 && wybrany < rodziny.size();
    p.usun = jest;
    p.usunOdwolania = jest;
    // The row test comes first because at() needs a valid index. With "Nowak" selected, typing
    // "nowak" allows zamien but not dodaj.
    p.zamien = jest && !nazwa.isEmpty() && nazwa != rodziny.at(wybrany);
    p.dodaj = !nazwa.isEmpty() && !rodziny.contains(nazwa, Qt::CaseInsensitive);
    return p;
}

bool Dodaj(KVBaza& baza, const QString& nazwa)
{
    return !nazwa.isEmpty() && baza.Rodziny.Add(nazwa);
}

bool Zamien(KVBaza& baza, int wiersz, const QString& nowa)
{
    QStringList lista = baza.Rodziny.Items();
    if (wiersz < 0 || wiersz >= lista.size() || nowa.isEmpty())
        return false;
    lista[wiersz] = nowa;
    UstawListe(baza, lista);
    return true;
}

int Usun(KVBaza& baza, int wiersz)
{
    QStringList lista = baza.Rodziny.Items();
    if (wiersz < 0 || wiersz >= lista.size())
        return -1;
    lista.removeAt(wiersz);
    UstawListe(baza, lista);
    // Removing row 4 of 5 leaves 4 names, so row 3 is selected; removing row 1 keeps row 1, now
    // the name that followed.
    return lista.isEmpty() ? -1 : std::min(wiersz, static_cast<int>(lista.size()) - 1);
}

int UsunOdwolania(KVBaza& baza, const QString& nazwa)
{
    RemoveRodzinaFromList(baza, QString(), QString(), true);
    KazdePole(baza, [&](QString& pole) {
        if (!pole.isEmpty())
            pole = RemoveRodzinaFromList(baza, pole, nazwa, false);
    });
    return baza.LiczbaZmianGrup;
}

QStringList NazwyZRekordow(const KVBaza& baza)
{
    QStringList pola;
    // The cast only serves the shared walk: this callback takes its text as const, so no field
    // changes.
    KazdePole(const_cast<KVBaza&>(baza), [&](const QString& pole) {
        if (!pole.isEmpty())
            pola.append(pole);
    });
    // "A;B" and "B;C" join to "A;B;B;C" and end as A, B, C. Letter case counts here, so "Nowak"
    // and "nowak" both remain.
    QStringList nazwy = pola.join(QLatin1Char(';')).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    nazwy.sort();
    nazwy.removeDuplicates();
    return nazwy;
}

int UtworzListe(KVBaza& baza)
{
    int dodane = 0;
    for (const QString& n : NazwyZRekordow(baza))
        if (baza.Rodziny.Add(n))
            ++dodane;
    return dodane;
}

} // namespace FamilyNames

FileProperties FileProperties::Z(const KVBaza& baza)
{
    return {baza.Nazwa, baza.Autor, baza.Kontakt, WithCrLfLineBreaks(baza.Uwagi), baza.NazwaBackup};
}

void FileProperties::Zapisz(KVBaza& baza, bool zmieniono) const
{
    baza.Nazwa = Nazwa;
    baza.Autor = Autor;
    baza.Kontakt = Kontakt;
    baza.Uwagi = Uwagi;
    baza.NazwaBackup = NazwaBackup.trimmed();
    if (zmieniono)
        baza.MarkModified();
}
