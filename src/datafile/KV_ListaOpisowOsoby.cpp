/*
 * Builds a fixed table of description formats once and hands out copies, on which the global id
 * setting and then a tree view's own options are laid, so that the shared table stays unchanged.
 */
#include "datafile/KV_ListaOpisowOsoby.h"

#include "foundation/UstawieniaGlobalne.h"
#include "model/ZestawParametrow.h"

#include <algorithm>

KV_ListaOpisowOsoby::KV_ListaOpisowOsoby()
{
    // Per half (given names first, then surname first): maiden name off, then
    // on; each with dates, dates and places, dates, places and burial place.
    for (const bool surnameFirst : {false, true}) {
        // The loop order fixes the meaning of stored indexes: 6 for surname first, plus 3 for the
        // maiden name, plus 0 to 2 for the variant. Index 10 is 6 + 3 + 1: surname first, maiden
        // name on, dates and places.
        for (const bool maidenName : {false, true}) {
            m_opisy.append(KV_OpisOsoby(surnameFirst, maidenName, true, false, true, false, false, false));
            m_opisy.append(KV_OpisOsoby(surnameFirst, maidenName, true, true, true, true, false, false));
            m_opisy.append(KV_OpisOsoby(surnameFirst, maidenName, true, true, true, true, true, false));
        }
    }
}

KV_OpisOsoby KV_ListaOpisowOsoby::GetOpis(int index) const
{
    // Clamping turns -1 into 0 and 40 into 11, so at() stays in range.
    KV_OpisOsoby opis = m_opisy.at(std::clamp(index, 0, Count() - 1));
    opis.showId = UstawieniaGlobalne::IDwOpisieOsoby;
    return opis;
}

KV_OpisOsoby KV_ListaOpisowOsoby::GetOpisWidoku(int index, const ZestawParametrow& zestaw) const
{
    KV_OpisOsoby opis = GetOpis(index);
    opis.birthDateLiving = zestaw.dataUrZyjacy;
    opis.birthDateDeceased = zestaw.dataUrZmarly;
    opis.deathDateStyle = zestaw.dataUrZgon;
    opis.hideRestricted = zestaw.usunDaneZas;
    opis.restrictedShowsName = zestaw.pokazTylkoTytul;
    return opis;
}

void KV_ListaOpisowOsoby::FillStrings(QStringList& lista) const
{
    if (!lista.isEmpty())
        return;
    for (const KV_OpisOsoby& opis : m_opisy)
        lista.append(opis.name);
}

const KV_ListaOpisowOsoby& ListaOpisowOsoby()
{
    static const KV_ListaOpisowOsoby lista;
    return lista;
}
