/*
 * Keeps one owner's event id list and moves event data between the database records and the edit
 * panel. Start sets the owner and the list, Wczytaj makes one event current, and ZapiszZdarzenie
 * writes the panel back into that current event. Adding, deleting, moving and sorting change the
 * id list and raise ZmienioneZdarzenia, while Zmodyfikowane stands for unsaved panel edits and
 * decides whether PytajOZapis asks at all. Zamknij comes last and passes the events' names on to
 * their multimedia.
 */
#include "editors/EventsList.h"

#include "datafile/ZdjeciaOwners.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/LineBreaks.h"
#include "model/MiejscaIndex.h"

#include <QSet>

#include <algorithm>

bool EventsList::SortujRosnaco = true;

EventsList::EventsList(KVBaza& baza)
    : m_baza(&baza)
{
}

void EventsList::Start(int rodzaj, int idWlasciciela, const IdList& ids)
{
    RodzajWlasciciela = rodzaj;
    IdWlasciciela = idWlasciciela;
    ZdarzeniaId = ids;
    ZmienioneZdarzenia = false;
    AktualneZdarzenie = -1;
    Zmodyfikowane = false;
}

EventsList::Wiersz EventsList::WierszZdarzenia(const TZdarzenie& z, int lp)
{
    Wiersz w;
    w.id = z.ID;
    w.lp = lp;
    w.nazwa = z.Nazwa;
    w.rodzina = z.Rodzina;
    w.typ = z.Grupa;
    w.data = z.Data.ToDisplayText(false, true);
    w.miejsce = z.Miejsce;
    w.prywatne = z.IsPrywatne();
    return w;
}

QList<EventsList::Wiersz> EventsList::Wiersze() const
{
    QList<Wiersz> wiersze;
    for (int i = 0; i < ZdarzeniaId.size(); ++i) {
        // An id without a record gives no row but keeps its number: with ids 7, 8, 9 and no record
        // for 8, the rows are numbered 1 and 3.
        if (const TZdarzenie* z = m_baza->FindZdarzenie(ZdarzeniaId.at(i)))
            wiersze.append(WierszZdarzenia(*z, i + 1));
    }
    return wiersze;
}

EventsList::Panel EventsList::PanelZdarzenia(const TZdarzenie& z) const
{
    Panel p;
    p.nazwa = z.Nazwa;
    p.typ = z.Grupa;
    p.data = z.Data.ToDisplayText(false, false);
    p.miejsce = z.Miejsce;
    p.opis = WithCrLfLineBreaks(z.Opis);
    p.rodzina = z.Rodzina;
    p.prywatne = z.IsPrywatne();
    return p;
}

EventsList::Panel EventsList::Wczytaj(int id)
{
    // Cleared before the lookup, so a missing record leaves no earlier event current for a later
    // save to write into.
    AktualneZdarzenie = -1;
    Zmodyfikowane = false;
    TZdarzenie* z = m_baza->FindZdarzenie(id);
    if (!z)
        return {};
    AktualneZdarzenie = id;
    // Events added or shown here belong to the dialog's owner.
    z->Dotyczy = RodzajWlasciciela;
    z->IDDotyczy = IdWlasciciela;
    return PanelZdarzenia(*z);
}

EventsList::Zapis EventsList::ZapiszZdarzenie(const Panel& panel, bool jawny)
{
    TZdarzenie* z = m_baza->FindZdarzenie(AktualneZdarzenie);
    if (!z)
        return Zapis::BrakZdarzenia;
    bool blednaData = false;
    // The date is checked before a field is written, so a refused explicit save leaves the record
    // exactly as it was.
    if (IsValidDateText(panel.data)) {
        KVData d;
        d.Parse(panel.data);
        z->Data = d;
    } else if (jawny) {
        orma::showMessage(GetTekst(1));
        return Zapis::BlednaData;
    } else {
        blednaData = true;
    }
    // Must run while the record still holds the old place, since the assignment below would hide
    // the change. Family history has no owner id to pass, so the event's own id is used in its
    // place.
    if (panel.miejsce != z->Miejsce) {
        m_baza->MiejscaNieaktualne = true;
        const int rodzaj = RodzajWlasciciela == -1 ? 23 : RodzajWlasciciela == 2 ? 22 : 21;
        const int drugie = RodzajWlasciciela == -1 ? z->ID : IdWlasciciela;
        RegisterMiejsce(*m_baza, nullptr, panel.miejsce, rodzaj, z->ID, drugie);
        m_baza->NoweMiejsca = true;
    }
    z->Miejsce = panel.miejsce;
    z->Nazwa = panel.nazwa;
    z->Opis = panel.opis;
    z->Grupa = panel.typ;
    z->Rodzina = panel.rodzina;
    z->Prywatne = panel.prywatne ? 0 : StatusPubliczny;
    m_baza->MarkModified();
    Zmodyfikowane = false;
    if (blednaData)
        orma::showMessage(GetTekst(240));
    return Zapis::Zapisano;
}

EventsList::Odpowiedz EventsList::PytajOZapis(const Panel& panel, bool jawny, bool* zapisano)
{
    if (zapisano)
        *zapisano = false;
    if (!Zmodyfikowane)
        return Odpowiedz::BrakZmian;
    switch (orma::askYesNoCancel(GetTekst(47), orma::questionCaption())) {
    case orma::Button::Yes: {
        const bool ok = ZapiszZdarzenie(panel, jawny) == Zapis::Zapisano;
        if (zapisano)
            *zapisano = ok;
        // Tak means only that the user chose to save; a refused date still gives Tak, and
        // `zapisano` tells whether the record was written.
        return Odpowiedz::Tak;
    }
    case orma::Button::No:
        return Odpowiedz::Nie;
    default:
        return Odpowiedz::Anuluj;
    }
}

int EventsList::Dodaj()
{
    const int id = m_baza->NextId();
    if (id < 0)
        return -1;
    auto* z = new TZdarzenie;
    z->ID = id;
    z->Nazwa = GetTekst(220);
    z->Dotyczy = RodzajWlasciciela;
    z->IDDotyczy = IdWlasciciela;
    m_baza->AddZdarzenie(z);
    m_baza->MarkModified();
    ZdarzeniaId.append(id);
    ZmienioneZdarzenia = true;
    return id;
}

bool EventsList::Usun(int id)
{
    TZdarzenie* z = m_baza->FindZdarzenie(id);
    // An id that is listed but has no record can still be removed from the list.
    if (!z && !ZdarzeniaId.contains(id))
        return false;
    if (!orma::askTakNie(GetTekst(59)))
        return false;
    ZdarzeniaId.removeOne(id);
    if (z)
        m_baza->DeleteZdarzenie(z);
    if (AktualneZdarzenie == id) {
        AktualneZdarzenie = -1;
        Zmodyfikowane = false;
    }
    ZmienioneZdarzenia = true;
    return true;
}

bool EventsList::Przesun(int id, int kierunek)
{
    const int i = ZdarzeniaId.indexOf(id);
    const int j = i + kierunek;
    // The test on i is needed as well: for an unknown id indexOf gives -1, and a move down would
    // make j a valid 0.
    if (i < 0 || j < 0 || j >= ZdarzeniaId.size())
        return false;
    ZdarzeniaId.swapItemsAt(i, j);
    m_baza->MarkModified();
    ZmienioneZdarzenia = true;
    return true;
}

void EventsList::SortujWgDaty()
{
    struct Klucz
    {
        int klucz;
        int id;
    };
    std::vector<Klucz> z;
    IdList bezRekordu;
    QSet<int> widziane;
    for (int id : std::as_const(ZdarzeniaId)) {
        // A repeated id would come back twice; each is listed once.
        if (widziane.contains(id))
            continue;
        widziane.insert(id);
        if (const TZdarzenie* e = m_baza->FindZdarzenie(id))
            z.push_back({e->Data.GetSortKey(), id});
        else
            bezRekordu.append(id);
    }
    const bool rosnaco = SortujRosnaco;
    // Both directions use a strict comparison instead of reversing the result, so equal keys keep
    // their order: A5, B3, C5 sorts to B, A, C rising and A, C, B falling.
    std::stable_sort(z.begin(), z.end(), [rosnaco](const Klucz& a, const Klucz& b) {
        return rosnaco ? a.klucz < b.klucz : a.klucz > b.klucz;
    });
    ZdarzeniaId.clear();
    for (const Klucz& k : z)
        ZdarzeniaId.append(k.id);
    ZdarzeniaId.append(bezRekordu);
    SortujRosnaco = !SortujRosnaco;
    m_baza->MarkModified();
    ZmienioneZdarzenia = true;
}

void EventsList::Zamknij()
{
    for (int id : std::as_const(ZdarzeniaId)) {
        if (const TZdarzenie* z = m_baza->FindZdarzenie(id)) {
            // The owner's caption is the event's name with its group between slashes, so it is
            // built here, after the last edits.
            UpdateZdjeciaOwner(*m_baza, 3, z->ID, z->Nazwa + QStringLiteral(" /") + z->Grupa + QLatin1Char('/'),
                               z->Zdjecia, z->ZdjDom);
        }
    }
}
