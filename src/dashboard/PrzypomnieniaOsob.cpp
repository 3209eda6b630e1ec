#include "dashboard/PrzypomnieniaOsob.h"

#include "commands/CommandHost.h"
#include "datafile/KV_ColumnsSettings.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"

namespace orma::przypomnienia {

void PrzypomieniaMenu(KVBaza& baza, CommandHost& host, int tag)
{
    switch (tag) {
    case PokazZWlaczona:
    case PokazZWylaczona: {
        // What the person list's quick search on the flag's field leaves shown.
        const bool wlaczona = tag == PokazZWlaczona;
        const int n = baza.GetOsobaCount(false);
        for (int i = 0; i < n; ++i)
            if (TDaneOsoby* o = baza.GetOsobaItem(i, false))
                o->Widoczna = (o->Rocznice == 1) == wlaczona;
        baza.NoteDataChanged();
        host.OdswiezListe(ListaRodzaj::Osoby, -1, true);
        break;
    }
    case UstawDlaListy:
    case UsunDlaListy: {
        if (host.Przegladarka())
            return;
        // The persons the list shows: those the person filter and the quick
        // search left visible.
        const int wartosc = tag == UstawDlaListy ? 1 : 0;
        bool ktos = false;
        for (const auto& o : baza.Osoby) {
            if (!o->Widoczna)
                continue;
            o->Rocznice = wartosc;
            ktos = true;
        }
        if (ktos)
            baza.MarkModified();
        break;
    }
    default:
        break;
    }
}

} // namespace orma::przypomnienia
