/*
 * Holds one set of sort settings per mode and edits the set of the current mode as three rows of
 * key and direction. SortujListe drives it: the list's settings go in through SetSort, LoadFields
 * turns them into rows, the dialog changes the rows, and GetSort writes them back before the list
 * is sorted. Rows store positions in the field list, while settings store field ids, so loading
 * and reading back translate between the two.
 */
#include "commands/DataSorting.h"

#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"

namespace orma::commands {

int SortowanieDanych::TrybListy(int lista)
{
    switch (lista) {
    case ListaRodzaj::Zdjecia:
        return 1;
    case ListaRodzaj::Osoby:
        return 2;
    case ListaRodzaj::Zwiazki:
        return 3;
    default:
        return 0;
    }
}

void SortowanieDanych::SetSort(bool wlaczone, int kol1, int kol1K, int kol2, int kol2K, int kol3, int kol3K, int tryb)
{
    if (tryb < 1 || tryb > 3)
        return;
    KVSortSettings& s = m_zestawy[tryb - 1];
    s.Aktywne = wlaczone;
    s.Kol1 = kol1;
    s.Kol1K = kol1K;
    s.Kol2 = kol2;
    s.Kol2K = kol2K;
    s.Kol3 = kol3;
    s.Kol3K = kol3K;
}

void SortowanieDanych::LoadFields(int tryb)
{
    // Rows are cleared first, so a key that is -1 or whose id is no longer among the fields ends
    // on index 0, no key. An unknown mode leaves an empty field list and cleared rows.
    Resetuj();
    m_tryb = tryb;
    m_pola.clear();
    switch (tryb) {
    case 1:
        TZdjecie::FillColumnList(m_pola, false);
        break;
    case 2:
        TDaneOsoby::FillColumnList(m_pola, false);
        break;
    case 3:
        TRodzina::FillColumnList(m_pola, false);
        break;
    default:
        return;
    }
    const KVSortSettings& s = m_zestawy[tryb - 1];
    const int klucze[3][2] = {{s.Kol1, s.Kol1K}, {s.Kol2, s.Kol2K}, {s.Kol3, s.Kol3K}};
    for (int w = 0; w < 3; ++w) {
        if (klucze[w][0] == -1)
            continue;
        for (int i = 1; i < m_pola.size(); ++i) {
            if (m_pola[i].id == klucze[w][0]) {
                m_klucz[w] = i;
                break;
            }
        }
        m_kierunek[w] = klucze[w][1] != 0 ? 1 : 0;
    }
    // Runs after all three rows are filled, because a first key that was not found must also empty
    // the rows below it.
    reguly();
}

void SortowanieDanych::Resetuj()
{
    m_klucz.fill(0);
    m_kierunek.fill(0);
    reguly();
}

void SortowanieDanych::UstawKlucz(int wiersz, int indeks)
{
    // A disabled row ignores the choice; in an enabled row an index outside the field list counts
    // as no key.
    if (wiersz < 0 || wiersz > 2 || !m_dostepny[wiersz])
        return;
    m_klucz[wiersz] = indeks > 0 && indeks < m_pola.size() ? indeks : 0;
    reguly();
}

void SortowanieDanych::UstawKierunek(int wiersz, int kierunek)
{
    if (wiersz >= 0 && wiersz <= 2 && m_dostepny[wiersz])
        m_kierunek[wiersz] = kierunek != 0 ? 1 : 0;
}

void SortowanieDanych::reguly()
{
    // Availability is worked out from the keys before any is cleared, and row 3 checks both keys
    // above it, so one pass is enough. With keys 4, 0, 2 the rows become enabled, enabled,
    // disabled, and the 2 is reset to 0.
    m_dostepny[0] = true;
    m_dostepny[1] = m_klucz[0] > 0;
    m_dostepny[2] = m_klucz[0] > 0 && m_klucz[1] > 0;
    for (int w = 1; w < 3; ++w) {
        if (!m_dostepny[w]) {
            m_klucz[w] = 0;
            m_kierunek[w] = 0;
        }
    }
}

void SortowanieDanych::GetSort(KVSortSettings& s)
{
    if (m_klucz[0] == 0) {
        // Key 1's direction stays as the caller had it.
        s.Kol1 = -1;
        s.Aktywne = false;
    } else {
        s.Kol1 = m_pola[m_klucz[0]].id;
        s.Kol1K = m_kierunek[0];
        s.Aktywne = true;
    }
    int* kol[2] = {&s.Kol2, &s.Kol3};
    int* kier[2] = {&s.Kol2K, &s.Kol3K};
    // An empty lower key writes -1 and leaves the caller's direction untouched, as with key 1.
    for (int w = 1; w < 3; ++w) {
        if (m_klucz[w] > 0 && m_dostepny[w]) {
            *kol[w - 1] = m_pola[m_klucz[w]].id;
            *kier[w - 1] = m_kierunek[w];
        } else {
            *kol[w - 1] = -1;
        }
    }
    if (m_tryb >= 1 && m_tryb <= 3)
        m_zestawy[m_tryb - 1] = s;
}

bool SortujListe(KVBaza& baza, CommandHost& host, int lista, SortowanieDanych& dialog,
                 const std::function<bool()>& pokaz)
{
    KVSortSettings* s = nullptr;
    void (KVBaza::*sortuj)() = nullptr;
    switch (lista) {
    case ListaRodzaj::Osoby:
        s = &baza.SortSettingsOsoby;
        sortuj = &KVBaza::SortOsoby;
        break;
    case ListaRodzaj::Zdjecia:
        s = &baza.SortSettingsZdjecia;
        sortuj = &KVBaza::SortZdjecia;
        break;
    case ListaRodzaj::Zwiazki:
        s = &baza.SortSettingsZwiazki;
        sortuj = &KVBaza::SortZwiazki;
        break;
    default:
        return false;
    }
    const int tryb = SortowanieDanych::TrybListy(lista);
    // SetSort has to come before LoadFields, which builds the rows from the stored set and not
    // from the list's settings.
    dialog.SetSort(s->Aktywne, s->Kol1, s->Kol1K, s->Kol2, s->Kol2K, s->Kol3, s->Kol3K, tryb);
    dialog.LoadFields(tryb);
    // Leaving here keeps the database's settings as they were, since they are written by GetSort
    // below.
    if (!pokaz || !pokaz())
        return false;
    dialog.GetSort(*s);
    (baza.*sortuj)();
    host.OdswiezListe(lista, -1, true);
    return true;
}

} // namespace orma::commands
