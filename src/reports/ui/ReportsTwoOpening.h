#pragma once

#include "reports/ui/TFormArkuszeGenerator.h"
#include "reports/ui/TFormKalkulatorPokre.h"
#include "reports/ui/TFormRaportHistoriaRodziny.h"

class QWidget;

// Makes the second share of the report windows once for the run (the
// relationship calculator, the genealogical sheets and the report hub),
// each with its services.
void InstallReportsTwoWindows(QWidget* mainWindow, KinshipCalculatorServices kalkulator = {},
                              SheetsWindowServices arkusze = {}, ReportHubServices hub = {});
