/*
 * Builds the two pick lists of the ceremony dialog from the database and edits the CeremoniaChrztu
 * handed in. Each godparent there is an id and a text, with -1 for no link: linking and unlinking
 * change both together, while the save overwrites the texts and leaves the ids alone.
 */
#include "editors/CeremonyEditor.h"

#include "datafile/EditorLookups.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TextOrder.h"

namespace CeremonyEditor {

QStringList Rodzaje(const KVBaza& baza)
{
    SortedStringList lista;
    CollectFieldValues(baza, TDaneOsoby::PoleRelC, lista, true, ZbieranieRodzaj::Osoby);
    return lista.Items();
}

QStringList Miejsca(const KVBaza& baza)
{
    SortedStringList lista;
    FillMiejscaList(baza, lista, true);
    return lista.Items();
}

bool UstawChrzestnego(const KVBaza& baza, CeremoniaChrztu& c, bool matka, int idWybrany)
{
    // This test comes before the comparison with IdOsoby, so an empty choice ends without a
    // message even when IdOsoby is -1 too.
    if (idWybrany == -1)
        return false;
    if (idWybrany == c.IdOsoby) {
        orma::showMessage(GetTekst(281));
        return false;
    }
    TDaneOsoby* o = baza.FindOsoba(idWybrany);
    const QString nazwa = o ? o->GetDisplayName(OpisOsobyRaportu) : QString();
    (matka ? c.IdMatkaCh : c.IdOjciecCh) = idWybrany;
    (matka ? c.MatkaCh : c.OjciecCh) = nazwa;
    return true;
}

bool UsunChrzestnego(CeremoniaChrztu& c, bool matka)
{
    if (!orma::askTakNie(GetTekst(matka ? 274 : 275)))
        return false;
    (matka ? c.IdMatkaCh : c.IdOjciecCh) = -1;
    (matka ? c.MatkaCh : c.OjciecCh).clear();
    return true;
}

bool Zapisz(KVBaza& baza, CeremoniaChrztu& c, const QString& rodzaj, const QString& data, const QString& miejsce,
            const QString& matka, const QString& ojciec)
{
    // Checked before the first assignment, so a refused date leaves the whole copy as it was.
    if (!IsValidDateText(data)) {
        orma::showMessage(GetTekst(1));
        return false;
    }
    c.RelC = rodzaj;
    KVData d;
    if (!data.trimmed().isEmpty())
        d.Parse(data);
    c.Data = d;
    // Must be compared before Miejsce is overwritten below; afterwards the two texts would always
    // be equal and the flag would never be raised.
    if (miejsce != c.Miejsce)
        baza.MiejscaNieaktualne = true;
    c.Miejsce = miejsce;
    c.MatkaCh = matka;
    c.OjciecCh = ojciec;
    return true;
}

} // namespace CeremonyEditor
