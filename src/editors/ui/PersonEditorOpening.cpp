/*
 * Connects the person editor to the windows it can open and opens that editor on a person given by
 * id. Both functions work on the one window from TFormDOsobowe::instance().
 * InstallPersonEditorWindows puts lambdas into the editor's hook table, and EdytujOsobeZPodgladu
 * runs the same window, so hooks installed once serve its openings too.
 */
#include "editors/ui/PersonEditorOpening.h"

#include "editors/PersonPicker.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormListaOsob.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"

void EdytujOsobeZPodgladu(int idOsoby)
{
    TFormDOsobowe* edytor = TFormDOsobowe::instance();
    TDaneOsoby* osoba = ProgramDatabase().FindOsoba(idOsoby);
    // An id that finds no person, for example in a link to one since removed, opens no window.
    if (!edytor || !osoba)
        return;
    edytor->PokazOsobe(*osoba, 10, true, true);
    edytor->exec();
}

void InstallPersonEditorWindows()
{
    TFormDOsobowe* edytor = TFormDOsobowe::instance();
    if (!edytor)
        return;
    PersonEditorHooks& h = edytor->Editor().Hooks;
    h.monografia = [](const QString& folder, const QString& tytul, const QString& plik, int rodzaj) {
        TFormDostep::OtworzOpis(5, folder, tytul, plik, rodzaj);
    };
    h.raportSzczegolowy = [edytor](int idOsoby, const QString& tytul) {
        TFormRaportSzczegoly::PokazRaport(edytor, 1, 0, IdList{idOsoby}, tytul);
    };
    // The contact, other-data, documentation and events dialogs of the person.
    h.kontakt = [edytor](TDaneOsoby& o, const QString& tytul) {
        // The viewer flag is read each time the hook runs, not once at installation.
        return EdytujKontakt(edytor, o, tytul, WersjaPrzegladarki());
    };
    h.pozostaleDane = [edytor](TDaneOsoby& o, const QString& tytul) {
        return EdytujDaneDodatkowe(edytor, o, tytul, WersjaPrzegladarki());
    };
    h.dokumentacja = [edytor](TDaneOsoby& o, const QString& tytul) {
        EdytujDokumentacje(edytor, o, tytul, WersjaPrzegladarki());
    };
    h.zdarzenia = [edytor](int rodzaj, int idObiektu, const QString& tytul, IdList& ids) {
        // The list goes through by reference, so a changed list lands directly in the editor's own
        // ids.
        return EdytujZdarzenia(edytor, rodzaj, idObiektu, ids, tytul, -1, WersjaPrzegladarki());
    };
}
