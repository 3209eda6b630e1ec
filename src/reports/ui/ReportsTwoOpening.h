#pragma once

class QWidget;

// Makes the second share of the report windows once for the run (the
// relationship calculator, the genealogical sheets and the report hub).
void InstallReportsTwoWindows(QWidget* mainWindow);
