#pragma once

class KVBaza;
class QWidget;

// Makes the report windows of the run (the display-scope dialog, the print
// preview and the progress window) once, owned by the main window (the
// canvas's preview is wired by reports/ui/ReportCanvasWiring.h).
void InstallReportWindows(QWidget* mainWindow);

// The database the report windows' runs read: the open one (none while no
// file is open). A window reads it here as it starts a run and hands it to
// the run, which looks for no other.
KVBaza* OtwartaBaza();

// The printable width of the default printer in 96-dpi pixels; 0 when the
// system has no printer.
int PrinterPageWidth();
