#pragma once

#include <QList>
#include <QStringList>

#include "model/KV_OpisOsoby.h"

class ZestawParametrow;

// The twelve named one-line person-description formats that users choose in
// combo boxes ("Pokaż opis osób w formacie"); parameter sets and report
// dialogs store the chosen index. The list never changes after construction;
// callers get independent copies.
class KV_ListaOpisowOsoby
{
public:
    static constexpr int LiczbaOpisow = 12;

    // The twelve formats in index order: the given names first (0 to 5) or the
    // surname first (6 to 11); within each half the maiden name off (first
    // three) or on; dates alone, dates with birth and death places, and those
    // with the burial place.
    KV_ListaOpisowOsoby();

    int Count() const { return static_cast<int>(m_opisy.size()); }
    // A copy of the format at the index with the person's id shown as the
    // setting IDwOpisieOsoby says. Stored indexes may come from a hand-edited
    // file: one outside the list takes the nearest format.
    KV_OpisOsoby GetOpis(int index) const;
    // GetOpis with a tree view's parameter set laid over it: the three date
    // modes and the two restricted-person options.
    KV_OpisOsoby GetOpisWidoku(int index, const ZestawParametrow& zestaw) const;
    // Appends the names in index order to an empty list; a list that already
    // holds items is left as it is.
    void FillStrings(QStringList& lista) const;

private:
    QList<KV_OpisOsoby> m_opisy;
};

// The program-wide list, built on first use (after the text table is loaded,
// since the names follow the interface language).
const KV_ListaOpisowOsoby& ListaOpisowOsoby();
