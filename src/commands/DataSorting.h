#pragma once

// The three sort keys of the persons, multimedia and unions lists, as the
// sort dialog edits them: each key a field with a direction, a key only
// below keys that are set. The dialog's window shows the rows held here.

#include <array>
#include <functional>

#include "model/FieldLists.h"
#include "model/KVSortSettings.h"

class CommandHost;
class KVBaza;

namespace orma::commands {

class SortowanieDanych
{
public:
    // Modes: 1 multimedia, 2 persons, 3 unions.
    static int TrybListy(int lista);

    // Stores the seven values as the set of mode 1, 2 or 3 (another mode
    // stores nothing).
    void SetSort(bool wlaczone, int kol1, int kol1K, int kol2, int kol2K, int kol3, int kol3K, int tryb);
    // The rows for the mode from its stored set.
    void LoadFields(int tryb);
    // The chosen keys into the caller's settings, kept as the mode's set.
    void GetSort(KVSortSettings& s);
    // "Resetuj": every row on no key, ascending; rows 2 and 3 disabled.
    void Resetuj();

    int Tryb() const { return m_tryb; }
    // The mode's fields; entry 0 ("Wybierz =>") is no key.
    const FieldList& Pola() const { return m_pola; }
    // Row 0..2: the index of its key box's entry, its direction (0 ascending,
    // 1 descending), whether the row is enabled.
    int Klucz(int wiersz) const { return m_klucz[wiersz]; }
    int Kierunek(int wiersz) const { return m_kierunek[wiersz]; }
    bool Dostepny(int wiersz) const { return m_dostepny[wiersz]; }
    // A choice in a key box (the rows below follow) or a direction box.
    void UstawKlucz(int wiersz, int indeks);
    void UstawKierunek(int wiersz, int kierunek);
    // The stored set of a mode (1-3).
    const KVSortSettings& Zestaw(int tryb) const { return m_zestawy[tryb - 1]; }

private:
    void reguly();

    int m_tryb = 0;
    std::array<KVSortSettings, 3> m_zestawy{};
    FieldList m_pola;
    std::array<int, 3> m_klucz{};
    std::array<int, 3> m_kierunek{};
    std::array<bool, 3> m_dostepny{true, false, false};
};

// "&Sortuj" of the persons, multimedia and unions tabs: the dialog gets the
// list's settings, is shown (pokaz: true for "Zastosuj"), and on "Zastosuj"
// its keys become the list's settings, the list is sorted by them and shown
// again from its first row. False when nothing changed (another list, or
// the dialog closed without result).
bool SortujListe(KVBaza& baza, CommandHost& host, int lista, SortowanieDanych& dialog,
                 const std::function<bool()>& pokaz);

} // namespace orma::commands
