/*
 * Creates and edits dictionary places from the text of a place field. A new place is held by a
 * unique_ptr until it is registered, so cancelling the editor frees it and leaves the dictionary
 * alone.
 */
#include "editors/EditorPlaces.h"

#include <memory>

#include "model/KVBaza.h"
#include "model/TMiejsce.h"

namespace {

std::unique_ptr<TMiejsce> NoweMiejsce(KVBaza& baza, const QString& nazwa)
{
    auto miejsce = std::make_unique<TMiejsce>();
    miejsce->ID = baza.NextId();
    miejsce->Nazwa = nazwa;
    miejsce->Miejscowosc = nazwa;
    return miejsce;
}

} // namespace

bool DodajNoweMiejsce(KVBaza& baza, const QString& tekst)
{
    const QString nazwa = tekst.trimmed();
    if (nazwa.isEmpty() || baza.FindMiejsceByName(tekst))
        return false;
    baza.RegisterMiejsce(NoweMiejsce(baza, nazwa).release(), QString(), -1, -1, -1);
    return true;
}

EdycjaMiejsca EdytujMiejscePola(KVBaza& baza, QString& tekst, const std::function<bool(TMiejsce&)>& edytor)
{
    EdycjaMiejsca wynik;
    if (!edytor)
        return wynik;
    TMiejsce* miejsce = baza.FindMiejsceByName(tekst);
    std::unique_ptr<TMiejsce> nowe;
    if (!miejsce) {
        nowe = NoweMiejsce(baza, tekst);
        miejsce = nowe.get();
    }
    if (!edytor(*miejsce))
        return wynik; // a prepared new place is discarded
    baza.MarkModified();
    wynik.zapisano = true;
    // Compared before the text is overwritten on the next line; afterwards the two would be equal.
    wynik.inny = tekst != miejsce->Nazwa;
    tekst = miejsce->Nazwa;
    if (nowe) {
        // Registered only now, so the dictionary receives the place with the name the user settled
        // on.
        baza.RegisterMiejsce(nowe.release(), QString(), -1, -1, -1);
        wynik.nowe = true;
    }
    return wynik;
}
