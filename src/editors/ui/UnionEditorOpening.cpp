/*
 * Connects the union dialogs to each other and to the other editors. InstallUnionEditorWindows
 * makes or reuses the three dialogs and stores callbacks in their logic, so that logic opens
 * windows without knowing their classes. The two openers then look a dialog up through instance(),
 * fill it and run it modally, which is why they show nothing while no dialog has been made.
 */
#include "editors/ui/UnionEditorOpening.h"

#include <QPointer>

#include "editors/ui/EditorsServices.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormEdycjaZwiazku.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormToDoList.h"
#include "editors/ui/TFormTworzNowyZwiazek.h"
#include "editors/ui/TFormZwiazkiOsoby.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "reports/ui/TFormArkuszeGenerator.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormRaportSzczegoly.h"

// False has three causes: no editor, no such union, or a dialog closed without OK. A caller can't
// tell them apart by the result.
bool EdytujZwiazek(int idZwiazku, bool single)
{
    TFormEdycjaZwiazku* edytor = TFormEdycjaZwiazku::instance();
    if (!edytor || !ProgramDatabase().FindZwiazek(idZwiazku))
        return false;
    edytor->ShowZwiazek(idZwiazku, single);
    return edytor->exec() == QDialog::Accepted;
}

void PokazZwiazkiOsoby(int idOsoby)
{
    TFormZwiazkiOsoby* okno = TFormZwiazkiOsoby::instance();
    if (!okno || !ProgramDatabase().FindOsoba(idOsoby))
        return;
    okno->FillZwiazki(idOsoby, -1);
    okno->exec();
}

void InstallUnionEditorWindows(QWidget* parent)
{
    // The person editor and the picker as the union operations open them.
    OknaOsob& okna = ProgramOknaOsob();
    // The editor is looked up at each call, not captured here, so it may be made after this
    // installation.
    okna.edytorOsoby = [](TDaneOsoby& osoba, int tryb) {
        TFormDOsobowe* edytor = TFormDOsobowe::instance();
        if (!edytor)
            return false;
        edytor->PokazOsobe(osoba, tryb, true, false);
        return edytor->exec() == QDialog::Accepted;
    };
    okna.wybierzOsoby = [](bool kobiety, bool mezczyzni, bool jedna) {
        TFormListaOsob& picker = FormListaOsob();
        picker.SetPlecFilter(kobiety, mezczyzni);
        picker.SetupMode(1, jedna, QString());
        // A cancelled picker gives an empty list, whatever was marked in it.
        return picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
    };

    // An existing dialog is kept, so a second call sets the callbacks again without making a
    // second window.
    auto* edytor = TFormEdycjaZwiazku::instance() ? TFormEdycjaZwiazku::instance()
                                                  : new TFormEdycjaZwiazku(parent, UslugiEdytorow().zwiazek);
    auto* zwiazki = TFormZwiazkiOsoby::instance() ? TFormZwiazkiOsoby::instance() : new TFormZwiazkiOsoby(parent);
    auto* nowy =
        TFormTworzNowyZwiazek::instance() ? TFormTworzNowyZwiazek::instance() : new TFormTworzNowyZwiazek(parent);
    // Assigned after both callbacks are set, so each logic object receives the complete pair.
    edytor->Editor().Osoby = okna;
    zwiazki->Logika().Osoby = okna;

    UnionEditorHooks& h = edytor->Editor().Hooks;
    h.zdarzenia = [edytor](int rodzaj, int idObiektu, const QString& tytul, IdList& ids) {
        return EdytujZdarzenia(edytor, rodzaj, idObiektu, ids, tytul, -1, WersjaPrzegladarki());
    };
    h.monografia = [](const QString& folder, const QString& tytul, const QString& plik, int rodzaj) {
        TFormDostep::OtworzOpis(5, folder, tytul, plik, rodzaj);
    };
    h.raportSzczegolowy = [edytor](int rodzaj, int idObiektu, const QString& tytul) {
        TFormRaportSzczegoly::PokazRaport(edytor, rodzaj, 0, IdList{idObiektu}, tytul);
    };
    // Citations, comments, tasks and the long texts through the record
    // editors the person editor uses.
    h.odwolania = EdytujOdwolania;
    h.komentarze = EdytujKomentarze;
    h.zadania = PokazZadania;
    h.edytorTekstu = EdytujTekstDlugi;
    // The union's genealogical sheet.
    h.arkusze = [edytor](int, int idObiektu) { PokazArkuszeZwiazku(idObiektu, edytor); };

    // The one dialog is reused, so Ustaw must set the person before each exec. Utworzono() decides
    // the result, not the value of exec: the new union's id, or -1 when none was made.
    zwiazki->Logika().nowyZwiazek = [nowy](int idOsoby, int plec, const QString& nazwisko, const QString& rodowe) {
        nowy->Ustaw(idOsoby, plec, nazwisko, rodowe);
        nowy->exec();
        return nowy->Utworzono() ? nowy->NowyZwiazekId() : -1;
    };
    zwiazki->Logika().edytorZwiazku = [](int id) { EdytujZwiazek(id, true); };
}
