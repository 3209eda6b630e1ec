/*
 * Connects the run's one family form with the windows it opens, and opens that form from various
 * places. InstallFamilyForm has to come first: until then the opening functions return without
 * showing anything. An opening fills the form, runs it modally and, where the caller needs it,
 * reads the person afterwards. Printing goes past the form and works from the database and the ids
 * given.
 */
#include "editors/ui/FamilyFormOpening.h"

#include "editors/FamilyForm.h"
#include "editors/UnionOperations.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/EditorsServices.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/UnionEditorOpening.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"
#include "reports/StronaRodziny.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

void InstallFamilyForm(QWidget* parent)
{
    // A repeated call keeps the existing window and just sets its callbacks again; parent and
    // services matter only at the first making, so the services must have been handed over by
    // then.
    auto* okno = TFormFormularzDanych::instance()
                     ? TFormFormularzDanych::instance()
                     : new TFormFormularzDanych(parent, UslugiEdytorow().formularzRodzinny);
    FamilyForm& f = okno->Logika();
    f.oknaOsob = &ProgramOknaOsob();
    // The answer is the editor's command, read after it closes whether or not it was accepted; -1
    // stands for no person editor.
    f.okna.edytujOsobe = [](TDaneOsoby& osoba, bool linki) {
        TFormDOsobowe* edytor = TFormDOsobowe::instance();
        if (!edytor)
            return -1;
        edytor->PokazOsobe(osoba, 10, true, linki);
        edytor->exec();
        return edytor->Polecenie();
    };
    f.okna.edytujZwiazek = [](int id) { EdytujZwiazek(id, true); };
    f.okna.zwiazkiOsoby = [](int id) { PokazZwiazkiOsoby(id); };
    // The picker is one shared window, so its mode is set again before each opening. Cancelling
    // gives an empty list, the same as choosing nothing.
    f.okna.wybierzZwiazki = [] {
        TFormListaOsob& picker = FormListaOsob();
        picker.SetupMode(2, true, QString());
        return picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
    };
    f.okna.wybierzOsobe = [] {
        TFormListaOsob& picker = FormListaOsob();
        picker.SetupMode(1, true, QString());
        // Both sexes are switched on explicitly, since another user of the shared picker may have
        // narrowed the filter.
        picker.SetPlecFilter(true, true);
        return picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
    };
    f.okna.wybierzRodziny = [okno](QString& nazwy) {
        return WybierzRodzinyWOknie(okno, ProgramDatabase().Rodziny.Items(), nazwy);
    };
}

int PokazFormularzRodzinny(int idOsoby, int idZwiazku)
{
    TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    if (!okno)
        return -1;
    okno->FillFormularz(true, idOsoby, idZwiazku, false);
    okno->exec();
    // Read after exec() returns, because the user may have moved on to another person than
    // idOsoby.
    return okno->OsobaGlownaId();
}

void FormularzRodzinnyZEdytoraOsoby(int idOsoby)
{
    TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    if (!okno)
        return;
    okno->FillFormularz(true, idOsoby, -1, false);
    // Has to be set before exec(), which does not return until the form is closed.
    okno->Logika().OtwartyZEdytoraOsoby = true;
    okno->exec();
}

void FormularzRodzinnyNaStart()
{
    PokazFormularzRodzinny(UstawieniaGlobalne::FormularzPokazLastIDPerson,
                           UstawieniaGlobalne::FormularzPokazLastIDFamily);
}

void WyczyscHistorieFormularzaRodzinnego()
{
    if (TFormFormularzDanych* okno = TFormFormularzDanych::instance())
        okno->ClearHistoria();
}

void DrukujFormularzRodzinny(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId, bool rodowe,
                             const QString& podpis, QWidget* parent)
{
    TParamDrawPDFWidokRodziny p;
    const QString tytul = ParametryWydrukuFormularza(ProgramDatabase(), ukladDziecka, idOsoby, idZwiazku, pokazId,
                                                     ReportCanvas::outputFolder(), p);
    // The title serves only as a sign of success: an empty one means there is nothing to print,
    // and p is not used then.
    if (tytul.isEmpty())
        return;
    // Set separately, as the call that fills p is not given this choice.
    p.Rodowe = rodowe;
    WydrukFormularzaRodzinnego(p, podpis, parent);
}
