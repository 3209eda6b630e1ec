#include "reports/ui/ReportsTwoOpening.h"

#include "reports/ui/TFormKalkulatorPokre.h"

void InstallReportsTwoWindows(QWidget* mainWindow)
{
    if (!TFormKalkulatorPokre::instance())
        new TFormKalkulatorPokre(mainWindow);
}
