#pragma once

#include <QString>

#include <functional>

// Gives the program's report canvas what its output needs of the program:
// the print preview of this library and the desktop's viewer for written
// reports (its services), the default printer's page width, and the folder
// the reports are written below (the program's work folder, `folder`).
// Called once by the program's wiring after the report windows are made.
void PodlaczKanweRaportow(std::function<QString()> folder);
