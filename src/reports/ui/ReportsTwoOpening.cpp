/*
 * Makes three report windows under the main window, each only while its instance() is null, and
 * moves every service bundle into its window's constructor; a bundle given for a window that
 * already exists goes unused.
 */
#include "reports/ui/ReportsTwoOpening.h"

#include "reports/ui/TFormArkuszeGenerator.h"
#include "reports/ui/TFormKalkulatorPokre.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

#include <utility>

void InstallReportsTwoWindows(QWidget* mainWindow, KinshipCalculatorServices kalkulator, SheetsWindowServices arkusze,
                              ReportHubServices hub)
{
    if (!TFormKalkulatorPokre::instance())
        new TFormKalkulatorPokre(mainWindow, std::move(kalkulator));
    if (!TFormArkuszeGenerator::instance())
        new TFormArkuszeGenerator(mainWindow, std::move(arkusze));
    if (!TFormRaportHistoriaRodziny::instance())
        new TFormRaportHistoriaRodziny(mainWindow, std::move(hub));
}
