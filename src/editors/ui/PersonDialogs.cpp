/*
 * Opens the person's shared sub-dialogs over a calling window and reports whether anything was
 * saved. The Edytuj functions load a record into a dialog and run it; the ZEdytora ones serve an
 * open person editor by passing such a call as a callback to a helper, which picks the record it
 * runs on. As the dialogs are reused, each opening loads its data again, and results are read
 * right after exec().
 */
#include "editors/ui/PersonDialogs.h"

#include "editors/ui/TFormAdresKontakt.h"
#include "editors/ui/TFormDaneDodoatkowe.h"
#include "editors/ui/TFormDokumentacja.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormZdarzenia.h"
#include "model/KVBaza.h"

void CreatePersonDialogs(QWidget* parent)
{
    // Kept for the run: they are not children of the main window, so none
    // is freed while the program may still reach it; each opens over the
    // window given as its caller.
    FormListaOsob().setCaller(parent);
    FormZdarzenia().setCaller(parent);
    FormAdresKontakt().setCaller(parent);
    FormDaneDodoatkowe().setCaller(parent);
    FormDokumentacja().setCaller(parent);
}

namespace {

// With a null parent the dialog keeps its earlier caller: the last window that opened it, or the
// one CreatePersonDialogs set.
void pokazNad(ProgramWindow& okno, QWidget* parent)
{
    if (parent)
        okno.setCaller(parent);
}

} // namespace

bool EdytujKontakt(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka)
{
    TFormAdresKontakt& okno = FormAdresKontakt();
    pokazNad(okno, parent);
    okno.PokazAdres(osoba, przegladarka);
    okno.UstawTytul(tytul);
    okno.exec();
    // The answer comes from the dialog's own saved mark, not from exec(), so how the window was
    // closed does not decide it.
    return okno.ZapisanoDane();
}

bool EdytujDaneDodatkowe(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka)
{
    TFormDaneDodoatkowe& okno = FormDaneDodoatkowe();
    pokazNad(okno, parent);
    okno.UstawTytul(tytul);
    okno.PokazDane(osoba, przegladarka);
    okno.exec();
    return okno.ZapisanoDane();
}

bool EdytujDokumentacje(QWidget* parent, TDaneOsoby& osoba, const QString& tytul, bool przegladarka)
{
    TFormDokumentacja& okno = FormDokumentacja();
    pokazNad(okno, parent);
    okno.PokazDokumentacje(osoba, przegladarka);
    okno.UstawTytul(tytul);
    okno.exec();
    return okno.ZapisanoDane();
}

bool KontaktZEdytora(QWidget* parent, TDaneOsoby& osoba, KontaktWEdytorze& edytor, const QString& tytul,
                     bool przegladarka, bool* nowyPlace)
{
    // gBaza is dereferenced unchecked, so a database must be open. The lambda captures by
    // reference and is therefore valid only during this call; it may not be stored.
    return KontaktPrzezEdytor(
        *gBaza, osoba, edytor, [&](TDaneOsoby& rekord) { return EdytujKontakt(parent, rekord, tytul, przegladarka); },
        nowyPlace);
}

bool DaneDodatkoweZEdytora(QWidget* parent, TDaneOsoby& osoba, DaneDodatkoweWEdytorze& edytor, const QString& tytul,
                           bool przegladarka)
{
    // Needs an open database too. The dialog runs on the record the helper hands to the lambda,
    // which need not be osoba itself.
    return DaneDodatkowePrzezEdytor(*gBaza, osoba, edytor, [&](TDaneOsoby& rekord) {
        return EdytujDaneDodatkowe(parent, rekord, tytul, przegladarka);
    });
}

void DokumentacjaZEdytora(QWidget* parent, TDaneOsoby& osoba, TDaneOsoby& kopiaEdytora, const QString& tytul,
                          bool przegladarka)
{
    // Unlike the other two, this needs no database, and the dialog's saved result is dropped, so
    // the caller learns nothing from the call.
    DokumentacjaPrzezEdytor(osoba, kopiaEdytora,
                            [&](TDaneOsoby& rekord) { EdytujDokumentacje(parent, rekord, tytul, przegladarka); });
}

bool EdytujZdarzenia(QWidget* parent, int rodzaj, int idWlasciciela, IdList& ids, const QString& tytul, int wybierz,
                     bool przegladarka)
{
    TFormZdarzenia& okno = FormZdarzenia();
    pokazNad(okno, parent);
    okno.Przegladarka = przegladarka;
    okno.TytulListy = tytul;
    // The dialog gets its own copy of the list, put in before FillZdarzenia so that the filling
    // finds it. The caller's list is replaced only when a change is reported: with 3 and 7 given
    // and 9 added it becomes 3, 7, 9; without a change it is not touched.
    okno.ZdarzeniaId() = ids;
    okno.FillZdarzenia(rodzaj, idWlasciciela, wybierz, true);
    okno.exec();
    if (!okno.ZmienioneZdarzenia())
        return false;
    ids = okno.ZdarzeniaId();
    return true;
}
