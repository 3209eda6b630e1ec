/*
 * Works in two layers: the Wypelnij, Dodaj and Usun functions change records and return how many
 * changed, and the Polecenie functions run them for the menu, then set the unsaved-changes flag
 * and refresh the window through CommandHost. The family field is stored differently in persons
 * than in other records, so PoleRodziny finds it and PoleRodzinyRekordu reads and writes it the
 * same way for both. The flag has to be set before the caption is renewed, because the caption
 * carries the changed mark.
 */
#include "commands/BulkEdits.h"

#include "commands/CommandHost.h"
#include "commands/DatabaseInUse.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/RecordTextServices.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/Soundex.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"

namespace orma::commands {

namespace {

constexpr int PoleIdentyfikator = 101;

// Common ending of the two identifier commands. The count passes through so that they can return
// it directly; zero leaves the flag, caption and lists alone.
int Po(KVBaza& baza, CommandHost& host, int zmiany)
{
    if (zmiany > 0) {
        baza.SetModified(true);
        host.UstawTytulOkna();
        host.OdswiezWszystkieListy();
    }
    return zmiany;
}

// The family field of one record of a list: the record's own string, or a
// person's, which is one of its rarely filled texts and is set by id.
struct PoleRodzinyRekordu
{
    // At most one of the two pointers is set, and neither is owned: they point into a record of
    // the database and hold only while it stays there. With both null no record was found and Get
    // and Set have nothing to work on, so test the object as a bool first.
    QString* tekst = nullptr;
    TDaneOsoby* osoba = nullptr;

    explicit operator bool() const { return tekst || osoba; }
    QString Get() const { return osoba ? osoba->Grupa() : *tekst; }
    void Set(const QString& t) const
    {
        if (osoba)
            osoba->SetRareText(TDaneOsoby::PoleGrupa, t);
        else
            *tekst = t;
    }
};

PoleRodzinyRekordu PoleRodziny(KVBaza& baza, int lista, int id)
{
    // An unknown list or an id without a record ends in the empty result, which converts to false.
    switch (lista) {
    case ListaRodzaj::Osoby:
        if (TDaneOsoby* o = baza.FindOsoba(id))
            return {nullptr, o};
        break;
    case ListaRodzaj::Zwiazki:
        if (TRodzina* z = baza.FindZwiazek(id))
            return {&z->GRUPA};
        break;
    case ListaRodzaj::Widoki:
        if (TWidok* w = baza.FindWidok(id))
            return {&w->Rodzina};
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        if (ZG_Zdjecie* g = baza.FindZdjecieGrupowe(id))
            return {&g->Rodzina};
        break;
    case ListaRodzaj::KartyGrobow:
        if (TKartaGrobu* k = baza.FindKartaGrobu(id))
            return {&k->Rodzina};
        break;
    default:
        break;
    }
    return {};
}

// Only persons and unions are handled; another list gives no ids, so a command over its visible
// records has nothing to change.
QList<int> WidoczneId(const KVBaza& baza, int lista)
{
    QList<int> ids;
    if (lista == ListaRodzaj::Osoby) {
        for (int i = 0, n = baza.GetOsobaCount(false); i < n; ++i)
            if (const TDaneOsoby* o = baza.GetOsobaItem(i, false); o && o->Widoczna)
                ids.append(o->Id);
    } else if (lista == ListaRodzaj::Zwiazki) {
        for (int i = 0, n = baza.GetZwiazekCount(false); i < n; ++i)
            if (const TRodzina* z = baza.GetZwiazekItem(i, false); z && z->Widoczny)
                ids.append(z->ID);
    }
    return ids;
}

} // namespace

int WypelnijIdentyfikatorOsob(KVBaza& baza, int tag)
{
    // Needed because the switch below sends any tag other than 1 to 4 to its default branch:
    // without this check tag 9 would number the persons.
    if (tag < 1 || tag > 5)
        return 0;
    return Liczac(baza, [&] {
        for (int i = 0, n = baza.GetOsobaCount(false); i < n; ++i) {
            TDaneOsoby* o = baza.GetOsobaItem(i, false);
            if (!o)
                continue;
            QString id;
            switch (tag) {
            case 1:
                id = o->Pole1();
                break;
            case 2:
                id = Soundex(FormatNazwisko(o->Nazwisko, false), 4);
                break;
            case 3:
                id = Soundex(FormatNazwisko(o->Nazwisko, false) + o->ImiePierwsze, 4);
                break;
            case 4:
                id = QString::number(o->Id);
                break;
            default:
                // The number is the position in the list, so a skipped null entry still uses one
                // up: with entry 1 null, entries 0 and 2 get 1 and 3.
                id = QString::number(i + 1);
                break;
            }
            o->SetAttributeText(PoleIdentyfikator, id);
        }
    });
}

int WypelnijIdentyfikatorZwiazkow(KVBaza& baza, int tag)
{
    return Liczac(baza, [&] {
        // A union at index 4 with ID 17 gets "5" for tag 2 and "17" for any other tag.
        for (int i = 0, n = baza.GetZwiazekCount(false); i < n; ++i)
            if (TRodzina* z = baza.GetZwiazekItem(i, false))
                z->SetAttributeText(PoleIdentyfikator, QString::number(tag == 2 ? i + 1 : z->ID));
    });
}

int WypelnijStatus(KVBaza& baza, bool wszystkie)
{
    const int n = baza.GetOsobaCount(false);
    // The count comes from comparing each status before and after the fill, index by index, so the
    // fill must not reorder the persons.
    QStringList przed;
    przed.reserve(n);
    for (int i = 0; i < n; ++i)
        przed.append(baza.GetOsobaItem(i, false)->Obecnystatus());
    {
        // The inner braces end this object's life before the statuses are compared and the change
        // is noted.
        BazaWUzyciu wUzyciu(baza);
        FillStanCywilny(baza, wszystkie);
    }
    int zmiany = 0;
    for (int i = 0; i < n; ++i)
        if (baza.GetOsobaItem(i, false)->Obecnystatus() != przed[i])
            ++zmiany;
    if (zmiany > 0)
        baza.NoteDataChanged();
    return zmiany;
}

int DodajDoRodziny(KVBaza& baza, int lista, const QList<int>& ids, const QString& rodziny)
{
    // Called for its effect on baza alone, as the result is dropped; it has to stay ahead of the
    // loop, whose changes are read from LiczbaZmianGrup afterwards.
    AddRodzinaToList(baza, QString(), QString(), true);
    for (int id : ids)
        if (const PoleRodzinyRekordu pole = PoleRodziny(baza, lista, id))
            pole.Set(AddRodzinaToList(baza, pole.Get(), rodziny, false));
    if (baza.LiczbaZmianGrup > 0)
        baza.NoteDataChanged();
    return baza.LiczbaZmianGrup;
}

int UsunZawartoscRodziny(KVBaza& baza, int lista)
{
    int zmiany = 0;
    for (int id : WidoczneId(baza, lista)) {
        const PoleRodzinyRekordu pole = PoleRodziny(baza, lista, id);
        // Fields already empty are not counted, so a second run returns 0 and notes no change.
        if (pole && !pole.Get().isEmpty()) {
            pole.Set(QString());
            ++zmiany;
        }
    }
    if (zmiany > 0)
        baza.NoteDataChanged();
    return zmiany;
}

int PolecenieIdentyfikatorOsob(KVBaza& baza, CommandHost& host, int tag)
{
    return Po(baza, host, WypelnijIdentyfikatorOsob(baza, tag));
}

int PolecenieIdentyfikatorZwiazkow(KVBaza& baza, CommandHost& host, int tag)
{
    return Po(baza, host, WypelnijIdentyfikatorZwiazkow(baza, tag));
}

int PolecenieStatus(KVBaza& baza, CommandHost& host, bool wszystkie)
{
    const int zmiany = WypelnijStatus(baza, wszystkie);
    if (zmiany > 0) {
        baza.SetModified(true);
        host.UstawTytulOkna();
        host.OdswiezListe(ListaRodzaj::Osoby, host.ZapamietaneId(ListaRodzaj::Osoby), true);
    }
    return zmiany;
}

int PolecenieDodajDoRodziny(KVBaza& baza, CommandHost& host, int lista, bool wszystkie)
{
    // The ids are taken before the picker opens, so the choice of records is settled by then.
    const QList<int> ids = wszystkie ? WidoczneId(baza, lista) : host.ZaznaczoneId(lista);
    QString rodziny;
    if (!host.WybierzRodzine(rodziny) || rodziny.isEmpty())
        return -1;
    const int zmiany = DodajDoRodziny(baza, lista, ids, rodziny);
    if (zmiany > 0)
        baza.SetModified(true);
    // The message, caption and list refresh follow even when nothing changed, so the user also
    // sees a count of 0; only the flag depends on the count.
    orma::showMessage(GetTekstFormat1(lista == ListaRodzaj::Zwiazki ? 632 : 631, QString::number(zmiany)));
    host.UstawTytulOkna();
    host.OdswiezListe(lista, host.ZapamietaneId(lista), true);
    return zmiany;
}

int PolecenieUsunZawartoscRodziny(KVBaza& baza, CommandHost& host, int lista)
{
    if (!orma::askTakNie(GetTekst(248)))
        return -1;
    const int zmiany = UsunZawartoscRodziny(baza, lista);
    if (zmiany > 0)
        baza.SetModified(true);
    host.UstawTytulOkna();
    host.OdswiezListe(lista, host.ZapamietaneId(lista), true);
    return zmiany;
}

} // namespace orma::commands
