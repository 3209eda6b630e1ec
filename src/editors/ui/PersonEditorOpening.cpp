#include "editors/ui/PersonEditorOpening.h"

#include "editors/ui/TFormDOsobowe.h"
#include "model/KVBaza.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"

void EdytujOsobeZPodgladu(int idOsoby)
{
    TFormDOsobowe* edytor = TFormDOsobowe::instance();
    TDaneOsoby* osoba = ProgramDatabase().FindOsoba(idOsoby);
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
}
