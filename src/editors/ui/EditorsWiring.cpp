#include "editors/ui/EditorsWiring.h"

#include <QDesktopServices>
#include <QUrl>

#include "editors/EditorPicture.h"
#include "editors/PersonPicker.h"
#include "editors/ui/EditorsServices.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/PlacesOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/UnionEditorOpening.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TZdjecie.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

namespace {
EditorsServices& uslugiOkien()
{
    static EditorsServices uslugi;
    return uslugi;
}

// The person editor of the run, when it is made and shown.
bool edytorOsobyWidoczny()
{
    const TFormDOsobowe* edytor = TFormDOsobowe::instance();
    return edytor && edytor->isVisible();
}
} // namespace

void UstawUslugiEdytorow(EditorsServices uslugi)
{
    uslugiOkien() = std::move(uslugi);
}

const EditorsServices& UslugiEdytorow()
{
    return uslugiOkien();
}

void UslugiWlasneEdytorow(EditorsServices& uslugi)
{
    // The picker adds a person through the person editor (mode 0, single, no
    // links), never while the editor itself is open or in the viewer edition.
    uslugi.wyborOsob.czyPrzegladarka = [] { return WersjaPrzegladarki(); };
    uslugi.wyborOsob.czyEdytorOsobyWidoczny = edytorOsobyWidoczny;
    uslugi.wyborOsob.dodajNowaOsobe = [](QWidget*) {
        TFormDOsobowe* edytor = TFormDOsobowe::instance();
        if (!edytor)
            return -1;
        return DodajOsobePrzezEdytor(ProgramDatabase(), [edytor](TDaneOsoby& o) {
            edytor->PokazOsobe(o, 0, true, false);
            return edytor->exec() == QDialog::Accepted;
        });
    };
    // The grave card's persons come from the picker; its picture opens in the
    // system's viewer, for kinds of file that run nothing, until the
    // multimedia library hands in the program's viewer.
    uslugi.kartaGrobu.wybierzOsobe = [](QWidget*) {
        TFormListaOsob& picker = FormListaOsob();
        picker.SetupMode(1, true, QString());
        picker.SetPlecFilter(true, true);
        const QList<int> ids = picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
        return ids.isEmpty() ? -1 : ids.first();
    };
    uslugi.kartaGrobu.pokazZdjecie = [](int idZdjecia, int) {
        const TZdjecie* z = gBaza ? gBaza->FindZdjecie(idZdjecia) : nullptr;
        if (!z)
            return false;
        OtworzZdjecieWSystemie(*z, [](const QString& plik) { QDesktopServices::openUrl(QUrl::fromLocalFile(plik)); });
        return true;
    };
    // The task list edits the person or union a task is about, unless its
    // editor is open already.
    uslugi.zadania.edytorOsobyOtwarty = edytorOsobyWidoczny;
    uslugi.zadania.edytujOsobe = [](int id) {
        TFormDOsobowe* edytor = TFormDOsobowe::instance();
        TDaneOsoby* o = gBaza ? gBaza->FindOsoba(id) : nullptr;
        if (!edytor || !o)
            return;
        edytor->PokazOsobe(*o, 10, true, false);
        edytor->exec();
    };
    uslugi.zadania.edytorZwiazkuOtwarty = [] {
        const TFormEdycjaZwiazku* edytor = TFormEdycjaZwiazku::instance();
        return edytor && edytor->isVisible();
    };
    uslugi.zadania.edytujZwiazek = [](int id) { EdytujZwiazek(id, true); };
    // The ceremony's place box opens the place editor.
    uslugi.ceremonia.edytujMiejsce = EdytujMiejscePolaOkno;
    // The family form prints through the report hub, over the form.
    uslugi.formularzRodzinny.drukujFormularz = [](bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId,
                                                  bool rodowe, const QString& podpis) {
        DrukujFormularzRodzinny(ukladDziecka, idOsoby, idZwiazku, pokazId, rodowe, podpis,
                                TFormFormularzDanych::instance());
    };
    uslugi.formularzRodzinny.ustawieniaWydruku = [](QWidget* rodzic) { UstawieniaWydrukuFormularza(rodzic); };
}
