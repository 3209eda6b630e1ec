#include "reports/ui/ReportsTwoOpening.h"

#include "reports/ui/TFormArkuszeGenerator.h"
#include "reports/ui/TFormKalkulatorPokre.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

void InstallReportsTwoWindows(QWidget* mainWindow)
{
    if (!TFormKalkulatorPokre::instance())
        new TFormKalkulatorPokre(mainWindow);
    if (!TFormArkuszeGenerator::instance())
        new TFormArkuszeGenerator(mainWindow);
    if (!TFormRaportHistoriaRodziny::instance())
        new TFormRaportHistoriaRodziny(mainWindow);
}
