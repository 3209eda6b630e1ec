#include "commands/ui/MainWindowCommandHost.h"

#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "shell/ui/TFormSlownikDrzew.h"

// grave cards and monographs
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/PersonEditorOpening.h"
#include "editors/ui/PlacesOpening.h"
#include "editors/ui/UnionEditorOpening.h"
#include "model/TZdarzenie.h"
#include "reports/ui/TFormDostep.h"
#include "shell/ProgramFolders.h"
#include "shell/RecordLists.h"

#include <QItemSelectionModel>
#include <QTableView>
// ---- bulk edits, find and replace, corrections
#include "editors/ui/DialogParts.h"
#include "model/KVBaza.h"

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

int MainWindowCommandHost::DodajKarteGrobu()
{
    return TFormSlownikDrzew::graveCardAdd ? TFormSlownikDrzew::graveCardAdd(&m_okno) : -1;
}

bool MainWindowCommandHost::EdytujKarteGrobu(int idKarty)
{
    const orma::lists::RecordListModel* model = m_okno.ModelListy(ListaRodzaj::KartyGrobow);
    if (!TFormSlownikDrzew::graveCardEdit || !model)
        return false;
    // Stepping to another card in the editor selects it in the list at once.
    const auto powiadom = [this](int, int id) { m_okno.OdswiezListeKartGrobow(id, false); };
    return TFormSlownikDrzew::graveCardEdit(&m_okno, idKarty, model->RowOfId(idKarty), powiadom);
}

int MainWindowCommandHost::OsobaKartyGrobu() const
{
    const QTableView* lista = m_okno.OsobyKarty();
    const QModelIndexList rows = lista ? lista->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : lista->model()->data(rows.first(), orma::lists::IdRole).toInt();
}

void MainWindowCommandHost::PokazDaneOsoby(int idOsoby)
{
    EdytujOsobeZPodgladu(idOsoby);
    m_okno.OtworzFormularzRodzinny();
}

void MainWindowCommandHost::PokazDaneZwiazku(int idZwiazku) { EdytujZwiazek(idZwiazku, false); }

void MainWindowCommandHost::PokazWidokMonografii(int idWidoku) { m_okno.OtworzWidok(idWidoku); }

bool MainWindowCommandHost::EdytujZdarzeniaHistorii(QList<int>& ids, int idZdarzenia)
{
    return EdytujZdarzenia(&m_okno, TZdarzenie::DotyczyHistoria, -1, ids, QString(), idZdarzenia,
                           WersjaPrzegladarki());
}

bool MainWindowCommandHost::EdytujMiejsceMonografii(int idMiejsca) { return EdytujMiejsceId(&m_okno, idMiejsca); }

QString MainWindowCommandHost::FolderMonografii() const
{
    return m_okno.CurrentDataFile().isEmpty() ? QString() : Foldery().MonographFolder;
}

void MainWindowCommandHost::OtworzOpisMonografii(int tryb, const QString& folder, const QString& tytul,
                                                 const QString& plik, int rodzaj)
{
    TFormDostep::OtworzOpis(tryb, folder, tytul, plik, rodzaj);
}

// ---- tree views, person trees and the family form -------------------------------------

// ---- bulk edits, find and replace, corrections ---------------------------------------

bool MainWindowCommandHost::WybierzRodzine(QString& rodziny)
{
    const QStringList nazwy = ProgramDatabase().Rodziny.Items();
    QString wybor;
    if (!WybierzRodzinyWOknie(&m_okno, nazwy, wybor))
        return false;
    rodziny = wybor;
    return true;
}

// ---- filter presets and the sort dialog ------------------------------------------------

// ---- the places map and the launchers ---------------------------------------------------
