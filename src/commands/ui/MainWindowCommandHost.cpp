#include "commands/ui/MainWindowCommandHost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QTabWidget>

#include "chart/TWidokChart.h"
#include "commands/ui/TreeCommandsWiring.h"
#include "editors/PersonEditor.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "model/TWidok.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "treewindow/ui/TFormGenWidok.h"

#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "shell/ui/TFormSlownikDrzew.h"

// ---- the main window: edition, selections, lists, caption -------------------------

bool MainWindowCommandHost::Przegladarka() const { return WersjaPrzegladarki(); }

QList<int> MainWindowCommandHost::ZaznaczoneId(int lista) const { return m_okno.SelectedIds(lista); }

int MainWindowCommandHost::ZapamietaneId(int lista) const { return m_okno.ZapamietaneId(lista); }

void MainWindowCommandHost::OdswiezListe(int lista, int id, bool blokada)
{
    switch (lista) {
    case ListaRodzaj::Zdjecia: m_okno.OdswiezListeMultimediow(id, blokada); break;
    case ListaRodzaj::Osoby: m_okno.OdswiezListeOsob(id, blokada); break;
    case ListaRodzaj::Widoki: m_okno.OdswiezListeDrzew(id, blokada); break;
    case ListaRodzaj::Zwiazki: m_okno.OdswiezListeZwiazkow(id, blokada); break;
    case ListaRodzaj::ZdjeciaGrupowe: m_okno.OdswiezListeZdjecGrupowych(id, blokada); break;
    case ListaRodzaj::Zrodla: m_okno.OdswiezListeZrodel(id, blokada); break;
    case ListaRodzaj::KartyGrobow: m_okno.OdswiezListeKartGrobow(id, blokada); break;
    case ListaRodzaj::Miejsca: m_okno.OdswiezListeMiejsc(id, blokada); break;
    case 9: m_okno.OdswiezListeMonografii(id, blokada); break;
    default: break;
    }
}

void MainWindowCommandHost::OdswiezWszystkieListy() { m_okno.OdswiezWszystkieListy(); }

void MainWindowCommandHost::UstawTytulOkna() { m_okno.UstawTytulOkna(); }

// ---- persons and unions -------------------------------------------------------------

// ---- sources, citations and places --------------------------------------------------

// ---- grave cards and monographs -----------------------------------------------------

// ---- tree views, person trees and the family form -------------------------------------

void MainWindowCommandHost::PokazWidokDrzewa(TWidokChart& widok)
{
    if (TFormSlownikDrzew::pokazWidokDrzewa)
        TFormSlownikDrzew::pokazWidokDrzewa(widok, &m_okno);
}

std::unique_ptr<TWidok> MainWindowCommandHost::NowyWidokZUstawien()
{
    if (!FormGenWidok)
        return nullptr;
    FormGenWidok->ZwolnijWidok();
    FormGenWidok->EdytujUstawieniaWidoku(nullptr, true);
    const bool ok = FormGenWidok->exec() == QDialog::Accepted;
    // The dialog made the view; it is the caller's now.
    std::unique_ptr<TWidok> nowy(ok ? FormGenWidok->Widok() : nullptr);
    FormGenWidok->ZwolnijWidok();
    return nowy;
}

bool MainWindowCommandHost::UstawieniaWidoku(TWidok& widok)
{
    if (!FormGenWidok)
        return false;
    FormGenWidok->EdytujUstawieniaWidoku(&widok, true);
    const bool ok = FormGenWidok->exec() == QDialog::Accepted;
    FormGenWidok->ZwolnijWidok();
    return ok;
}

void MainWindowCommandHost::PokazPostepOdswiezaniaWidokow(const QString& tytul, int liczba)
{
    (void)liczba;
    std::unique_ptr<TFormGenerujRaportPostep> wlasne;
    TFormGenerujRaportPostep* okno = TFormGenerujRaportPostep::instance();
    if (!okno) {
        wlasne = std::make_unique<TFormGenerujRaportPostep>(&m_okno);
        okno = wlasne.get();
    }
    okno->RodzajZadania = 4;
    okno->TytulOkna = tytul;
    okno->exec();
}

void MainWindowCommandHost::PokazMenuRodzajowDrzewa(int przycisk, int idOsoby)
{
    static const char* const nazwy[] = {"BitBtn6", "BitBtnDrzewoMeza", "BitBtnDrzewoZony"};
    QAbstractButton* b = m_okno.Przycisk(QLatin1String(nazwy[przycisk == 1 || przycisk == 2 ? przycisk : 0]));
    // Under the button: its lower-left corner on the screen.
    if (b)
        PokazMenuDrzewa(m_okno, b->mapToGlobal(QPoint(0, b->height())), idOsoby);
}

int MainWindowCommandHost::IdOsobyPolecenia() const { return m_okno.IdOsobyPolecenia; }

void MainWindowCommandHost::UstawIdOsobyPolecenia(int idOsoby) { m_okno.IdOsobyPolecenia = idOsoby; }

int MainWindowCommandHost::WybranyWidokDrzewa() const { return m_okno.WybranyWidokDrzewa; }

void MainWindowCommandHost::UstawWybranyWidokDrzewa(int rodzaj) { m_okno.WybranyWidokDrzewa = rodzaj; }

bool MainWindowCommandHost::MenuWidokuZEdytora() const { return m_okno.MenuWidokuZEdytora; }

void MainWindowCommandHost::UstawMenuWidokuZEdytora(bool on) { m_okno.MenuWidokuZEdytora = on; }

int MainWindowCommandHost::PolecenieEdytoraOsoby() const
{
    const PersonEditor* edytor = ProgramPersonEditor();
    return edytor ? edytor->Polecenie : -1;
}

void MainWindowCommandHost::UstawPolecenieEdytoraOsoby(int polecenie)
{
    if (PersonEditor* edytor = ProgramPersonEditor())
        edytor->Polecenie = polecenie;
}

void MainWindowCommandHost::ZamknijEdytorOsobyDlaDrzewa()
{
    if (PersonEditor* edytor = ProgramPersonEditor())
        edytor->PokazDrzewoOsoby(false);
}

void MainWindowCommandHost::PokazFormularzRodzinny(int idOsoby, int idZwiazku)
{
    TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    if (!okno)
        return;
    okno->FillFormularz(true, idOsoby, idZwiazku, false);
    // Person editors opened from the form may ask for another form or a tree.
    okno->Logika().OtwartyZEdytoraOsoby = true;
    okno->exec();
}

bool MainWindowCommandHost::FormularzPokazId() const
{
    const TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    return okno && okno->CheckBoxPokazID->isChecked();
}

bool MainWindowCommandHost::FormularzPokazRodowe() const
{
    const TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    return !okno || okno->CheckBoxPokazRodowe->isChecked();
}

void MainWindowCommandHost::DrukujFormularzRodzinny(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId,
                                                    bool rodowe, const QString& tytul)
{
    (void)rodowe;
    ::DrukujFormularzRodzinny(ukladDziecka, idOsoby, idZwiazku, pokazId, tytul, &m_okno);
}

int MainWindowCommandHost::ListaAktywnejZakladki() const
{
    if (m_okno.PageControl() && m_okno.PageControl()->currentIndex() == 0)
        return 0;
    const int lista = m_okno.IndeksAktywnejListy();
    return lista == 0 ? -1 : lista;
}

void MainWindowCommandHost::OdswiezListyZakladek() { m_okno.Odwie1Click(false); }

void MainWindowCommandHost::GenerujPulpit() {}

// ---- bulk edits, find and replace, corrections ---------------------------------------

// ---- filter presets and the sort dialog ------------------------------------------------

// ---- the places map and the launchers ---------------------------------------------------
