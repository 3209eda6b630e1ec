#pragma once

#include <QString>
#include <QStringList>

#include "model/KV_OpisOsoby.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/ReportCanvas.h"

// [Ustawienia] DodajKoncowke: Polish date texts that allow an ending end with
// " r.". The CSV exports switch it off while they write.
bool GetDodajKoncowke();
void SetDodajKoncowke(bool on);

// The decimal text of a summary value, "-" for the "not set" marker -999.
QString LiczbaTekst(int value);

// The choices of the union list form, as its controls hold them.
struct OpcjeListyZwiazkow
{
    bool listaZw = true;        // "Lista związków"
    bool dzieci = true;         // "Dzieci"
    bool podsumowanie = true;   // "Podsumowanie "
    bool idZwiazku = true;      // "Dodaj kolumnę ID/Id związku"
    bool idOsob = true;         // "Dodaj kolumnę ID/Id męża/żony/dziecka"
    bool csvJednaLinia = false; // "eksport do CSV w jednej linii"
    int opis = 0;               // index of the person-description format
    int dataUrZyjacych = 1;     // 0 none, 1 full date, 2 year only
    int dataUrZmarlych = 1;
    int dataZg = 1;
    int datyZwiazku = 1;
    QString tytul = QStringLiteral("Lista związków");
    bool tytulAutomatyczny = true;
    bool kolorujWiersze = true;
    int kolorParzystych = 0xF2F2F2; // colour reference (red in the lowest byte)
    // Clear: the unions visible under the unions tab's filter; set: the
    // unions of the database's id scope (the tree window's view).
    bool zakresWidoku = false;
};

// The union list report and its CSV export, without a window: the rows the
// form's hidden list view buffers, the report composed on the run's canvas
// and the CSV file, all of the unions of the database given.
class RaportListaZwiazkowLogika
{
public:
    // The person-description format of a run.
    static KV_OpisOsoby FormatOpisu(const OpcjeListyZwiazkow& o);
    // The report rows: union rows, "-2" children rows and "-5" summary rows.
    static ListaZwiazkowWidok BudujWiersze(KVBaza& baza, const OpcjeListyZwiazkow& o);
    // Builds the rows and composes the report on the canvas; then the
    // preview, or with toPdf the PDF file in the reports folder (opened).
    // False when the PDF could not be written.
    static bool GenerujRaport(const PrzebiegRaportu& run, OpcjeListyZwiazkow& o, bool toPdf);
    // The CSV table: 60 (59 without "Dzieci") column captions and one row per union.
    static ListaZwiazkowWidok BudujCsv(KVBaza& baza, const OpcjeListyZwiazkow& o);
    // The CSV text of the table with the separator (lines end with CR LF).
    static QString TekstCsv(const ListaZwiazkowWidok& widok, const QString& separator);
    // The CSV export to the file (through a temporary file and a rename) in
    // [Ustawienia] KodowanieCSV with [Ustawienia] SeparatorCSV. The ending
    // setting is off and the plain date signs on while it writes, both
    // restored afterwards. False when the file could not be written (the
    // user is told); true otherwise, the user told of the success.
    static bool EksportujCSV(KVBaza& baza, const OpcjeListyZwiazkow& o, const QString& path);
    // The proposed path of the CSV file.
    static QString DomyslnaSciezkaCsv(const OpcjeListyZwiazkow& o);
};
