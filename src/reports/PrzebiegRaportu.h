#pragma once

#include "reports/ReportCanvas.h"

class KVBaza;

// One report's run: the database it reads and the canvas it composes on,
// whose display profile and person-description format are the report's. The
// window that starts a report hands the open database; each section of the
// report is handed the run and looks for nothing program-wide, so a report
// of another database than the open one reads only that database. A report
// that changes the canvas's settings for itself runs on a copy of the
// canvas.
struct PrzebiegRaportu
{
    KVBaza& baza;
    ReportCanvas& canvas;

    const FiltrDanych& Profil() const { return canvas.ProfilWyswietlania; }
    const KV_OpisOsoby& Opis() const { return canvas.OpisOsoby(); }
    ReportDocument& Dokument() const { return *canvas.RVR; }
};
