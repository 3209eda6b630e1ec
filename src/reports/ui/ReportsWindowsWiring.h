#pragma once

#include <functional>

#include <QList>

class QWidget;

// What the program lends the report windows from the libraries above the
// reports.
struct ReportsWindowsProgram
{
    // The person picker of the editors (one person; empty: cancelled).
    std::function<QList<int>()> wybierzOsobe;
};

// Makes every report window once for the run, owned by the main window,
// each with its services filled here: the person picker the program lends
// (the relationship calculator, the report hub's import), the tiles' PDF
// through the reports' own frame renderer, the desktop's dialogs otherwise.
void UtworzOknaRaportow(QWidget* mainWindow, const ReportsWindowsProgram& program);
