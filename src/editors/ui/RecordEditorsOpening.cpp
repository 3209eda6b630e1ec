/*
 * Opens the editors of sources, citations, comments, tasks, ceremonies and long texts. Each
 * function takes the one shared window, loads it, names the calling window, runs it modally and
 * then asks it whether something was saved or changed before touching the caller's data. Lists and
 * texts are therefore edited apart from the caller's and copied back on success, while sources and
 * citations are edited in the record itself. InstallRecordEditorWindows creates the windows and
 * plugs the functions into the hooks of other dialogs.
 */
#include "editors/ui/RecordEditorsOpening.h"

#include "editors/CitationEditor.h"
#include "editors/SourceEditor.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormKomentarzeLista.h"
#include "editors/ui/TFormOdwolanie.h"
#include "editors/ui/TFormPoleWlasciwosciPliku.h"
#include "editors/ui/TFormReligiaCeremonia.h"
#include "editors/ui/TFormToDoList.h"
#include "editors/ui/TFormZrodlaList.h"
#include "editors/ui/TFormZrodlo.h"
#include "foundation/ui/FormSelectFamily.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"

#include <QApplication>

namespace {

QWidget* wywolujacy(QWidget* parent)
{
    // The active window stands in for a missing parent, so it must be looked up before the editor
    // is shown.
    return parent ? parent : QApplication::activeWindow();
}

} // namespace

int DodajZrodlo(QWidget* parent)
{
    TFormZrodlo* okno = TFormZrodlo::instance();
    auto nowe = std::make_unique<TZrodlo>();
    // The window works on a raw pointer while nowe keeps ownership, so nowe must stay in place
    // until exec() returns.
    okno->ShowZrodlo(nowe.get(), -1, true);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
    // Ownership and the saved flag are handed over together; a null result means that nothing was
    // added.
    const TZrodlo* z = DodajZapisaneZrodlo((*gBaza), std::move(nowe), okno->Zapisano());
    return z ? z->ID : -1;
}

bool EdytujZrodlo(QWidget* parent, int idZrodla, int wiersz, const std::function<void(int, int)>& powiadom)
{
    TZrodlo* z = (*gBaza).FindZrodlo(idZrodla);
    if (!z)
        return false;
    TFormZrodlo* okno = TFormZrodlo::instance();
    okno->ShowZrodlo(z, wiersz, true);
    okno->UstawPowiadomListe(powiadom);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
    // The shared window must not keep a callback whose captures may end with the caller.
    okno->UstawPowiadomListe(nullptr);
    return okno->Zapisano();
}

bool EdycjaOdwolania(QWidget* parent, int idOdwolania)
{
    KVBaza& baza = (*gBaza);
    TZrodloOdwolanie* o = baza.FindOdwolanie(idOdwolania);
    if (!o)
        return false;
    // The editor writes into this same record, so the old source has to be noted first. If a
    // citation moves from source 5 to 8, o->IdZrodla is 8 afterwards and only this copy still says
    // 5.
    const int stareIdZrodla = o->IdZrodla;
    TFormOdwolanie* okno = TFormOdwolanie::instance();
    okno->EdytujOdwolanie(o, false);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
    if (!okno->Zapisano())
        return false;
    CitationList przeniesienie;
    // Runs after a save only, and gets the old source id so that the lists of both sources can be
    // brought into line.
    przeniesienie.PoEdycji(baza, *o, stareIdZrodla);
    return true;
}

bool EdytujOdwolania(int rodzaj, int idObiektu, const QString& tytul, IdList& odwolania)
{
    TFormZrodlaList* okno = TFormZrodlaList::instance();
    // The window must have its list before FillOdwolania shows it. The caller's ids stay as they
    // are until the changed list is copied back.
    okno->Lista() = odwolania;
    okno->FillOdwolania(tytul, rodzaj, idObiektu, -1, true);
    okno->setCaller(QApplication::activeWindow());
    okno->exec();
    if (!okno->Zmieniono())
        return false;
    odwolania = okno->Lista();
    return true;
}

bool EdytujKomentarze(KVCommentList& komentarze, const QString& tytul)
{
    TFormKomentarzeLista* okno = TFormKomentarzeLista::instance();
    okno->PokazKomentarze(komentarze, true, tytul, 0);
    okno->setCaller(QApplication::activeWindow());
    okno->exec();
    // The window's change flag decides, not the result of exec(), so it makes no difference how
    // the window was closed.
    if (!okno->Zmieniono())
        return false;
    komentarze = okno->Lista();
    return true;
}

void PokazZadania(int rodzaj, int idObiektu)
{
    TFormToDoList* okno = TFormToDoList::instance();
    okno->SetFiltrObiektu(rodzaj, idObiektu);
    okno->setCaller(QApplication::activeWindow());
    okno->exec();
}

bool EdytujCeremonie(CeremoniaChrztu& ceremonia)
{
    TFormReligiaCeremonia* okno = TFormReligiaCeremonia::instance();
    okno->Dane = ceremonia;
    okno->setCaller(QApplication::activeWindow());
    // Here the dialog result decides. A cancelled edit stays behind in Dane, but the next call
    // overwrites it before showing the window.
    if (okno->exec() != QDialog::Accepted)
        return false;
    ceremonia = okno->Dane;
    return true;
}

bool EdytujTekstDlugi(QString& tekst, const QString& tytul)
{
    TFormPoleTekstowe* okno = TFormPoleTekstowe::instance();
    okno->EdytujTekst(tekst, tytul);
    okno->setCaller(QApplication::activeWindow());
    okno->exec();
    if (!okno->Zastosowano())
        return false;
    tekst = okno->Wynik();
    return true;
}

void PokazWlasciwosciPliku(QWidget* parent, const QString& tryb)
{
    TFormPoleWlasciwosciPliku* okno = TFormPoleWlasciwosciPliku::instance();
    okno->Setup(tryb);
    okno->setCaller(wywolujacy(parent));
    okno->exec();
}

void InstallRecordEditorWindows()
{
    // Made once for the run.
    TFormZrodlo::instance();
    TFormOdwolanie::instance();
    TFormZrodlaList::instance();
    TFormKomentarzeLista::instance();
    TFormComments::instance();
    TFormPoleTekstowe::instance();
    TFormToDoList::instance();
    TFormPoleWlasciwosciPliku::instance();
    TFormReligiaCeremonia::instance();

    // Without a person editor only its own hooks are skipped; the two assignments after this block
    // still take place.
    if (TFormDOsobowe* edytor = TFormDOsobowe::instance()) {
        PersonEditorHooks& h = edytor->Editor().Hooks;
        h.odwolania = EdytujOdwolania;
        h.komentarze = EdytujKomentarze;
        h.zadania = PokazZadania;
        h.ceremonia = EdytujCeremonie;
        h.edytorTekstu = EdytujTekstDlugi;
    }
    // Adapts the argument order, as the hook has the title first. Its parent is not used, because
    // EdytujTekstDlugi takes the active window as the caller.
    PersonDialogHooks::EdytujTekst = [](QWidget*, const QString& tytul, QString& tekst) {
        return EdytujTekstDlugi(tekst, tytul);
    };
    // The family picker reaches the file-properties window in its list mode, with the picker's own
    // parent argument as the caller.
    TFormSelectFamily::editFamilyList = [](QWidget* parent) { PokazWlasciwosciPliku(parent, QStringLiteral("Lista")); };
}
