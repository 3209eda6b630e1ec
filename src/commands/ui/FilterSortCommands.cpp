/*
 * Creates the sort window and the filter editor once, as children of the main window, and connects
 * them to the sort buttons, the tab control and the host's filter targets. Filters take one path:
 * the kind is set on the editor, its presets hold the filter, and ZastosujFiltr puts that filter
 * on the list.
 */
#include "commands/ui/FilterSortCommands.h"

#include <QAbstractButton>
#include <QTabWidget>

#include "commands/DataSorting.h"
#include "commands/ui/MainWindowCommands.h"
#include "commands/ui/TFormSortujOsoby.h"
#include "commands/ui/TFormSzukajOsoby.h"
#include "datafile/KV_ColumnsSettings.h"
#include "foundation/Globals.h"
#include "foundation/ui/MessageWindows.h"
#include "model/KVBaza.h"
#include "shell/ui/TFormSlownikDrzew.h"

namespace {

// QPointer turns null when its window is deleted, so the two accessors return null before the
// wiring and after the main window is gone.
QPointer<TFormSzukajOsoby> gEdytor;
QPointer<TFormSortujOsoby> gSortowanie;

} // namespace

TFormSzukajOsoby* EdytorFiltrow()
{
    return gEdytor;
}
TFormSortujOsoby* OknoSortowania()
{
    return gSortowanie;
}

void PodlaczFiltrySortowanie(MainWindowCommands& polecenia)
{
    TFormSlownikDrzew& okno = polecenia.Okno();
    MainWindowCommandHost& host = polecenia.Host();

    // "&Sortuj" of the three tabs, tied before the windows below exist: their
    // buttons must not be taken for the main window's.
    auto* sortowanie = new TFormSortujOsoby(&okno);
    sortowanie->setObjectName(QStringLiteral("FormSortujOsoby"));
    gSortowanie = sortowanie;
    const struct
    {
        const char* przycisk;
        int lista;
    } sortuj[] = {{"BitBtnSortujOsoby", ListaRodzaj::Osoby},
                  {"BitBtn2", ListaRodzaj::Zdjecia},
                  {"BitBtn13", ListaRodzaj::Zwiazki}};
    for (const auto& s : sortuj) {
        QAbstractButton* b = okno.Przycisk(QLatin1String(s.przycisk));
        // A missing button is skipped and the remaining tabs are still tied.
        if (!b)
            continue;
        const int lista = s.lista;
        polecenia.NaPrzycisk(QLatin1String(s.przycisk), [sortowanie, &host, lista] {
            // The window is passed as a callback, which refreshes its fields before showing it and
            // returns true only when it was accepted.
            orma::commands::SortujListe(ProgramDatabase(), host, lista, sortowanie->Sortowanie(), [sortowanie] {
                sortowanie->PokazPola();
                return orma::execModal(*sortowanie) == QDialog::Accepted;
            });
        });
        b->setEnabled(true);
    }

    auto* edytor = new TFormSzukajOsoby(&okno);
    edytor->setObjectName(QStringLiteral("FormSzukajOsoby"));
    gEdytor = edytor;
    edytor->Presety().SetFolder(gFolderFiltrow);
    edytor->Presety().zastosuj = [&okno, edytor](int kod) { okno.ZastosujFiltr(kod, edytor->Presety().Filtr()); };
    // Another tab closes the editor.
    if (QTabWidget* karty = okno.PageControl())
        QObject::connect(karty, &QTabWidget::currentChanged, edytor, [edytor] { edytor->close(); });

    polecenia.Cele().filterEditor = [edytor](int rodzaj) {
        // Set again at each opening, because the global folder may have changed since the wiring.
        edytor->Presety().SetFolder(gFolderFiltrow);
        edytor->SetRodzaj(rodzaj);
        // An editor already on screen is refreshed by hand, since show() does nothing for a
        // visible window.
        if (edytor->isVisible())
            edytor->FormActivate();
        edytor->show();
        edytor->raise();
        edytor->activateWindow();
    };
    polecenia.Cele().filterPreset = [&okno, edytor](int rodzaj, const QString& sekcja) {
        orma::commands::FilterPresets& p = edytor->Presety();
        p.SetFolder(gFolderFiltrow);
        edytor->SetRodzaj(rodzaj);
        // When the preset is not loaded, the list keeps the filter it had.
        if (p.ObslugaFiltrow(orma::commands::FilterPresets::WczytajId, sekcja, true))
            okno.ZastosujFiltr(rodzaj, p.Filtr());
        // An open editor shows the kind it now works on.
        if (edytor->isVisible())
            edytor->FormActivate();
    };
}
