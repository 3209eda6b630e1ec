#include "commands/ui/MainWindowCommandHost.h"

#include "datafile/KV_ColumnsSettings.h"
#include "foundation/ProgramState.h"
#include "shell/ui/TFormSlownikDrzew.h"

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
