/*
 * Carries out what the commands ask of the main window: reading selections, refreshing lists,
 * opening editors and passing on small pieces of state. A command calls the host, and the host
 * forwards to m_okno, to a program-wide editor window or to a service hook. When the window, hook
 * or record needed is not there, the answer is mostly a plain false, -1, empty or null value,
 * which a command can treat like a cancelled dialog. The editors run modally, so those calls
 * return after the window closes.
 */
#include "commands/ui/MainWindowCommandHost.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>

#include "chart/TWidokChart.h"
#include "commands/ui/TreeCommandsWiring.h"
#include "datafile/KV_ColumnsSettings.h"
#include "editors/CitationEditor.h"
#include "editors/RichTextRules.h"
#include "foundation/Messages.h"
#include "editors/PersonEditor.h"
#include "editors/ui/DialogParts.h"
#include "editors/ui/FamilyFormOpening.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/PlacesOpening.h"
#include "editors/ui/RecordEditorsOpening.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "editors/ui/TFormListaOsob.h"
#include "editors/ui/TFormOdwolanie.h"
#include "editors/ui/TFormZrodlo.h"
#include "editors/ui/UnionEditorOpening.h"
#include "foundation/GenTeksty.h"
#include "foundation/ProgramState.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "reports/ui/TFormDostep.h"
#include "reports/ui/TFormGenerujRaportPostep.h"
#include "program/ProgramFolders.h"
#include "shell/RecordLists.h"
#include "shell/ui/TFormSlownikDrzew.h"
#include "treewindow/ui/TFormGenWidok.h"

namespace {

// The first column of the list's first selected row; invalid without one.
QModelIndex pierwszyWybrany(const QTableView* v)
{
    // A view that is given must already have a model, since the selection model is used without a
    // check.
    if (!v)
        return {};
    const QModelIndexList rows = v->selectionModel()->selectedRows();
    // selectedRows counts rows selected across their full width. The index is rebuilt in column 0,
    // where the callers find their id.
    return rows.isEmpty() ? QModelIndex() : v->model()->index(rows.first().row(), 0);
}

// Repaints the row of the record in its list.
void przerysujWiersz(const TFormSlownikDrzew& okno, int lista, int id)
{
    // A list without a model is passed over; its rows will be read afresh when it gets one.
    if (orma::lists::RecordListModel* m = okno.ModelListy(lista))
        m->RepaintId(id);
}

} // namespace

// ---- the main window: edition, selections, lists, caption -------------------------

bool MainWindowCommandHost::Przegladarka() const
{
    return WersjaPrzegladarki();
}

QList<int> MainWindowCommandHost::ZaznaczoneId(int lista) const
{
    return m_okno.SelectedIds(lista);
}

int MainWindowCommandHost::ZapamietaneId(int lista) const
{
    return m_okno.ZapamietaneId(lista);
}

void MainWindowCommandHost::OdswiezListe(int lista, int id, bool blokada)
{
    // Each list has its own refresh in the window, and the number picks it; id and blokada go
    // through unchanged. An unknown number is ignored, so a new list needs a case here or its
    // refresh silently does nothing.
    switch (lista) {
    case ListaRodzaj::Zdjecia:
        m_okno.OdswiezListeMultimediow(id, blokada);
        break;
    case ListaRodzaj::Osoby:
        m_okno.OdswiezListeOsob(id, blokada);
        break;
    case ListaRodzaj::Widoki:
        m_okno.OdswiezListeDrzew(id, blokada);
        break;
    case ListaRodzaj::Zwiazki:
        m_okno.OdswiezListeZwiazkow(id, blokada);
        break;
    case ListaRodzaj::ZdjeciaGrupowe:
        m_okno.OdswiezListeZdjecGrupowych(id, blokada);
        break;
    case ListaRodzaj::Zrodla:
        m_okno.OdswiezListeZrodel(id, blokada);
        break;
    case ListaRodzaj::KartyGrobow:
        m_okno.OdswiezListeKartGrobow(id, blokada);
        break;
    case ListaRodzaj::Miejsca:
        m_okno.OdswiezListeMiejsc(id, blokada);
        break;
    // The monographs list; GraveCardMonographWiring.cpp names the same number ListaMonografii.
    case 9:
        m_okno.OdswiezListeMonografii(id, blokada);
        break;
    default:
        break;
    }
}

void MainWindowCommandHost::OdswiezWszystkieListy()
{
    m_okno.OdswiezWszystkieListy();
}

void MainWindowCommandHost::UstawTytulOkna()
{
    m_okno.UstawTytulOkna();
}

// ---- persons and unions -------------------------------------------------------------

bool MainWindowCommandHost::EdytujOsobe(int idOsoby, bool pojedyncza, bool skoki)
{
    TFormDOsobowe* edytor = TFormDOsobowe::instance();
    TDaneOsoby* osoba = ProgramDatabase().FindOsoba(idOsoby);
    // A person deleted in the meantime and an editor not yet made both end here, and the caller
    // sees the same false as after Cancel.
    if (!edytor || !osoba)
        return false;
    edytor->PokazOsobe(*osoba, 10, pojedyncza, skoki);
    return edytor->exec() == QDialog::Accepted;
}

bool MainWindowCommandHost::EdytujNowaOsobe(TDaneOsoby& osoba)
{
    // Takes the person object itself and does no lookup by id, so the person need not be in the
    // database yet.
    TFormDOsobowe* edytor = TFormDOsobowe::instance();
    if (!edytor)
        return false;
    edytor->PokazOsobe(osoba, 0, true, false);
    return edytor->exec() == QDialog::Accepted;
}

bool MainWindowCommandHost::OtworzFormularzRodzinny()
{
    return m_okno.OtworzFormularzRodzinny();
}

void MainWindowCommandHost::ZwiazkiOsoby(int idOsoby)
{
    PokazZwiazkiOsoby(idOsoby);
}

// The :: before the inner call is needed: without it the name would find this method again, the
// bool would convert to int, and the call would never end.
bool MainWindowCommandHost::EdytujZwiazek(int idZwiazku, int wariant)
{
    // From the list the editor may move through the unions.
    return ::EdytujZwiazek(idZwiazku, wariant != 0);
}

void MainWindowCommandHost::PrzerysujListe(int lista)
{
    m_okno.PrzerysujListe(lista);
}

// ---- sources, citations and places --------------------------------------------------

int MainWindowCommandHost::DodajZrodlo()
{
    return ::DodajZrodlo(&m_okno);
}

int MainWindowCommandHost::DodajMiejsce()
{
    return DodajMiejsceOkno(&m_okno);
}

bool MainWindowCommandHost::EdytujZrodloZListy(int idZrodla)
{
    const orma::lists::RecordListModel* m = m_okno.ModelListy(ListaRodzaj::Zrodla);
    // The editor's moves select their source in the list.
    const auto powiadom = [this](int, int id) { m_okno.OdswiezListeZrodel(id, false); };
    // The row in the list goes along with the id as the starting point for moving between sources.
    // Without a model it is -1.
    return ::EdytujZrodlo(&m_okno, idZrodla, m ? m->RowOfId(idZrodla) : -1, powiadom);
}

bool MainWindowCommandHost::EdytujMiejsceZListy(int idMiejsca)
{
    const orma::lists::RecordListModel* m = m_okno.ModelListy(ListaRodzaj::Miejsca);
    const auto powiadom = [this](int, int id) { m_okno.OdswiezListeMiejsc(id, false); };
    return ::EdytujMiejsceZListy(&m_okno, idMiejsca, m ? m->RowOfId(idMiejsca) : -1, powiadom);
}

bool MainWindowCommandHost::EdytujNoweZrodlo(TZrodlo& zrodlo)
{
    TFormZrodlo* okno = TFormZrodlo::instance();
    if (!okno)
        return false;
    // The source is filled in before exec, as exec does not return until the window closes.
    okno->ShowZrodlo(&zrodlo, -1, true);
    okno->setCaller(&m_okno);
    okno->exec();
    // The answer is whether the source was saved, not how the dialog was closed.
    return okno->Zapisano();
}

bool MainWindowCommandHost::EdytujZrodloOkno(int idZrodla)
{
    // Opened from outside the list: no row to start from and no callback that would move the
    // list's selection.
    return ::EdytujZrodlo(&m_okno, idZrodla, -1, nullptr);
}

bool MainWindowCommandHost::EdytujNoweOdwolanie(TZrodloOdwolanie& odwolanie)
{
    TFormOdwolanie* okno = TFormOdwolanie::instance();
    if (!okno)
        return false;
    // The same steps as in EdytujNoweZrodlo: fill, set the caller, run, then ask whether it was
    // saved.
    okno->EdytujOdwolanie(&odwolanie, true);
    okno->setCaller(&m_okno);
    okno->exec();
    return okno->Zapisano();
}

bool MainWindowCommandHost::EdytujOdwolanie(int idOdwolania)
{
    return ::EdycjaOdwolania(&m_okno, idOdwolania);
}

QList<int> MainWindowCommandHost::WybierzZListy(int tryb)
{
    TFormListaOsob& picker = FormListaOsob();
    // Filter and mode are set before each run, so the choice does not depend on how the picker was
    // last used.
    picker.SetPlecFilter(true, true);
    picker.SetupMode(tryb, false, QString());
    // Cancel gives an empty list, and callers have to check for it before taking the first id.
    return picker.exec() == QDialog::Accepted ? picker.WybraneId() : QList<int>();
}

bool MainWindowCommandHost::TrybOdwolan() const
{
    const QAbstractButton* b = m_okno.Przycisk(QStringLiteral("CheckBoxPokazOdwolania"));
    // A missing check box counts as unchecked.
    return b && b->isChecked();
}

int MainWindowCommandHost::ZaznaczoneOdwolanie() const
{
    // The first column holds the citation's id.
    bool ok = false;
    // The id is read as text and has to parse as a number. With no row selected the index is
    // invalid, its text is empty, ok becomes false and the result is -1.
    const int id = pierwszyWybrany(m_okno.ListaOdwolan()).data().toString().toInt(&ok);
    return ok ? id : -1;
}

void MainWindowCommandHost::OdswiezOdwolaniaZrodla(int idZrodla, int idOdwolania)
{
    m_okno.OdswiezOdwolaniaZrodla(idZrodla, idOdwolania);
}

void MainWindowCommandHost::OdswiezWierszZrodla(int idZrodla)
{
    przerysujWiersz(m_okno, ListaRodzaj::Zrodla, idZrodla);
}

bool MainWindowCommandHost::PokazZdjecie(const QString& plik)
{
    // The hook is tested before the call; without one the answer is false, and the caller learns
    // that no picture was shown.
    return m_okno.Services().pictureViewer && m_okno.Services().pictureViewer(plik);
}

bool MainWindowCommandHost::PokazZdjecieGrupowe(int idZdjecia, const QString& plik, const QString& tytul,
                                                const QString& opis)
{
    return multimedia.pokazZdjecieGrupowe && multimedia.pokazZdjecieGrupowe(idZdjecia, plik, tytul, opis);
}

bool MainWindowCommandHost::OtworzPlik(const QString& plik)
{
    // Only web addresses and documents go to the desktop's opener (through
    // the main window, which tests replace): nothing is run.
    const LinkOpening plan = PlanLinkOpening(plik, QString());
    switch (plan.kind) {
    case LinkOpening::WebAddress:
        m_okno.OtworzZewnetrznie(QUrl(plan.target));
        return true;
    case LinkOpening::LocalDocument:
        m_okno.OtworzZewnetrznie(QUrl::fromLocalFile(plan.target));
        return true;
    default:
        // Whatever is neither a web address nor a document ends with a message that names the
        // original text, not the planned target.
        orma::showMessage(
            QCoreApplication::translate("TFormOdwolanie", "Tego pliku lub adresu nie można otworzyć: %1").arg(plik));
        return false;
    }
}

void MainWindowCommandHost::OdswiezWierszMiejsca(int idMiejsca)
{
    przerysujWiersz(m_okno, ListaRodzaj::Miejsca, idMiejsca);
}

int MainWindowCommandHost::ZaznaczoneOdwolanieMiejsca(int& rodzaj, int& id) const
{
    // Both outputs get their "nothing" values first, so they are defined on the early return as
    // well.
    rodzaj = 0;
    id = -1;
    const QModelIndex i = pierwszyWybrany(m_okno.UzyciaMiejsca());
    if (!i.isValid())
        return -1;
    rodzaj = i.data(orma::lists::FieldRole).toString().toInt();
    id = i.data(orma::lists::IdRole).toInt();
    // The row is returned so that it can be given to OdswiezOdwolaniaMiejsca after a change, to
    // select the same position again.
    return i.row();
}

void MainWindowCommandHost::OdswiezOdwolaniaMiejsca(int wiersz)
{
    const int id = m_okno.ZapamietaneId(ListaRodzaj::Miejsca);
    // With no remembered place, null is passed in place of a record. The list has to be refilled
    // before the rows are counted below.
    m_okno.PokazOdwolaniaMiejsca(id == -1 ? nullptr : ProgramDatabase().FindMiejsce(id));
    QTableView* v = m_okno.UzyciaMiejsca();
    const int n = v ? v->model()->rowCount() : 0;
    if (wiersz < 0 || n == 0)
        return;
    // The row is kept within the new length: if row 4 was the last of five and was deleted, n is 4
    // and row 3 is selected.
    const QModelIndex i = v->model()->index(std::min(wiersz, n - 1), 0);
    v->selectRow(i.row());
    v->scrollTo(i);
}

bool MainWindowCommandHost::MapaMiejsc() const
{
    const QWidget* mapa = m_okno.findChild<QWidget*>(QStringLiteral("PanelMiejscaMapa"));
    // isVisible is also false when a parent is hidden, so a map panel on a tab that is not showing
    // counts as no map.
    return mapa && mapa->isVisible();
}

// ---- grave cards and monographs -----------------------------------------------------

int MainWindowCommandHost::DodajKarteGrobu()
{
    // -1 stands for no card added, also when no service is set.
    return m_okno.Services().graveCardAdd ? m_okno.Services().graveCardAdd(&m_okno) : -1;
}

bool MainWindowCommandHost::EdytujKarteGrobu(int idKarty)
{
    const orma::lists::RecordListModel* model = m_okno.ModelListy(ListaRodzaj::KartyGrobow);
    // The model is required too, because the editor is given the card's row, found through it.
    if (!m_okno.Services().graveCardEdit || !model)
        return false;
    // Stepping to another card in the editor selects it in the list at once.
    const auto powiadom = [this](int, int id) { m_okno.OdswiezListeKartGrobow(id, false); };
    return m_okno.Services().graveCardEdit(&m_okno, idKarty, model->RowOfId(idKarty), powiadom);
}

int MainWindowCommandHost::OsobaKartyGrobu() const
{
    const QModelIndex wiersz = pierwszyWybrany(m_okno.OsobyKarty());
    return wiersz.isValid() ? wiersz.data(orma::lists::IdRole).toInt() : -1;
}

void MainWindowCommandHost::PokazWidokMonografii(int idWidoku)
{
    m_okno.OtworzWidok(idWidoku);
}

bool MainWindowCommandHost::EdytujZdarzeniaHistorii(QList<int>& ids, int idZdarzenia)
{
    // The edition goes in as the last argument, so the events dialog knows when it runs in the
    // viewer.
    return EdytujZdarzenia(&m_okno, TZdarzenie::DotyczyHistoria, -1, ids, GetTekst(191), idZdarzenia,
                           WersjaPrzegladarki());
}

bool MainWindowCommandHost::EdytujMiejsceMonografii(int idMiejsca)
{
    return EdytujMiejsceId(&m_okno, idMiejsca);
}

QString MainWindowCommandHost::FolderMonografii() const
{
    // With no data file open there is no monograph folder, and the empty text says so.
    return m_okno.CurrentDataFile().isEmpty() ? QString() : Foldery().MonographFolder;
}

void MainWindowCommandHost::OtworzOpisMonografii(int tryb, const QString& folder, const QString& tytul,
                                                 const QString& plik, int rodzaj)
{
    TFormDostep::OtworzOpis(tryb, folder, tytul, plik, rodzaj);
}

// ---- tree views, person trees and the family form -------------------------------------

void MainWindowCommandHost::PokazWidokDrzewa(TWidokChart& widok)
{
    if (m_okno.Services().pokazWidokDrzewa)
        m_okno.Services().pokazWidokDrzewa(widok, &m_okno);
}

std::unique_ptr<TWidok> MainWindowCommandHost::NowyWidokZUstawien()
{
    if (!FormGenWidok)
        return nullptr;
    // The dialog is shared with UstawieniaWidoku, so a view left in it is let go before a new one
    // is started.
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
    // Here the dialog works on the caller's view, which stays the caller's; the null given in
    // NowyWidokZUstawien asks for a new one.
    FormGenWidok->EdytujUstawieniaWidoku(&widok, true);
    const bool ok = FormGenWidok->exec() == QDialog::Accepted;
    FormGenWidok->ZwolnijWidok();
    return ok;
}

void MainWindowCommandHost::PokazPostepOdswiezaniaWidokow(const QString& tytul, ReportJobs::LongJob odswiezanie)
{
    // Declared outside the if, so a window made there lives until the end of the method. If it
    // were local to the block, okno would point to a deleted window.
    std::unique_ptr<TFormGenerujRaportPostep> wlasne;
    TFormGenerujRaportPostep* okno = TFormGenerujRaportPostep::instance();
    if (!okno) {
        wlasne = std::make_unique<TFormGenerujRaportPostep>(&m_okno);
        okno = wlasne.get();
    }
    okno->TytulOkna = tytul;
    // The job is moved into the window, so odswiezanie must not be used after this line.
    okno->Uruchom(std::move(odswiezanie));
}

void MainWindowCommandHost::PokazMenuRodzajowDrzewa(int przycisk, int idOsoby)
{
    static const char* const nazwy[] = {"BitBtn6", "BitBtnDrzewoMeza", "BitBtnDrzewoZony"};
    // 1 and 2 pick the husband's and the wife's tree button; any other number falls back to the
    // first name, which also keeps the index inside the table.
    QAbstractButton* b = m_okno.Przycisk(QLatin1String(nazwy[przycisk == 1 || przycisk == 2 ? przycisk : 0]));
    // Under the button: its lower-left corner on the screen.
    if (b)
        PokazMenuDrzewa(m_okno, b->mapToGlobal(QPoint(0, b->height())), idOsoby);
}

int MainWindowCommandHost::IdOsobyPolecenia() const
{
    // This and the next fields live in the main window, not in the host; one command leaves a
    // value there and a later one reads it.
    return m_okno.IdOsobyPolecenia;
}

void MainWindowCommandHost::UstawIdOsobyPolecenia(int idOsoby)
{
    m_okno.IdOsobyPolecenia = idOsoby;
}

int MainWindowCommandHost::WybranyWidokDrzewa() const
{
    return m_okno.WybranyWidokDrzewa;
}

void MainWindowCommandHost::UstawWybranyWidokDrzewa(int rodzaj)
{
    m_okno.WybranyWidokDrzewa = rodzaj;
}

bool MainWindowCommandHost::MenuWidokuZEdytora() const
{
    return m_okno.MenuWidokuZEdytora;
}

void MainWindowCommandHost::UstawMenuWidokuZEdytora(bool on)
{
    m_okno.MenuWidokuZEdytora = on;
}

int MainWindowCommandHost::PolecenieEdytoraOsoby() const
{
    const PersonEditor* edytor = ProgramPersonEditor();
    // -1 means there is no person editor. A value set while there is none is dropped by the setter
    // below, so reading it back gives -1 too.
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
    // The form is filled before exec. The flag that follows has to be set before exec as well,
    // since exec returns only after the form is closed.
    okno->FillFormularz(true, idOsoby, idZwiazku, false);
    // Person editors opened from the form may ask for another form or a tree.
    okno->Logika().OtwartyZEdytoraOsoby = true;
    okno->exec();
}

bool MainWindowCommandHost::FormularzPokazId() const
{
    const TFormFormularzDanych* okno = TFormFormularzDanych::instance();
    // Without the form this is false, while FormularzPokazRodowe answers true: the defaults are no
    // ids but birth names on.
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
    ::DrukujFormularzRodzinny(ukladDziecka, idOsoby, idZwiazku, pokazId, rodowe, tytul, &m_okno);
}

int MainWindowCommandHost::ListaAktywnejZakladki() const
{
    if (m_okno.PageControl() && m_okno.PageControl()->currentIndex() == 0)
        return 0;
    // The first page was answered with 0 above, so a 0 from here would be mistaken for it. It
    // becomes -1, meaning that no list is active.
    const int lista = m_okno.IndeksAktywnejListy();
    return lista == 0 ? -1 : lista;
}

void MainWindowCommandHost::OdswiezListyZakladek()
{
    m_okno.Odwie1Click(false);
}

void MainWindowCommandHost::GenerujPulpit()
{
    m_okno.GenerujPulpit(0, false, false);
}

// ---- bulk edits, find and replace, corrections ---------------------------------------

bool MainWindowCommandHost::WybierzRodzine(QString& rodziny)
{
    const QStringList nazwy = ProgramDatabase().Rodziny.Items();
    // The dialog writes to a local text, so on cancel the caller's rodziny keeps its old value.
    QString wybor;
    if (!WybierzRodzinyWOknie(&m_okno, nazwy, wybor))
        return false;
    rodziny = wybor;
    return true;
}

// ---- filter presets and the sort dialog ------------------------------------------------

// ---- the places map and the launchers ---------------------------------------------------
