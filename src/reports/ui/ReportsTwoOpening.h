#pragma once

class QWidget;

// Makes the second share of the report windows once for the run (the
// relationship calculator and the report hub) and connects them to the report engine.
void InstallReportsTwoWindows(QWidget* mainWindow);
