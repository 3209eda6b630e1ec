#pragma once

#include <QList>
#include <QString>

#include "model/IdLists.h"
#include "reports/PrzebiegRaportu.h"
#include "reports/ReportCanvas.h"

// The choices of the summaries form, as its controls hold them.
struct OpcjeZestawien
{
    QString tytul = QStringLiteral("Nazwa raportu");
    bool tytulAutomatyczny = true;
    bool kolorujWiersze = true;
    int kolorParzystych = 0xF2F2F2; // colour reference (red in the lowest byte)
    bool ilosciowe = true;          // the quantitative summary, else the collective one
    int pole = 2;                   // the person field of the quantitative summary
    QString poleNazwa;              // its caption (for the automatic title)
    bool dolaczLata = false;        // "Dołącz do roku liczbę lat, która mineła": " (N lat temu)" after a year
    bool lataGrupuj = false;        // "Łącz lata w grupy po"
    QString lataRozmiar = QStringLiteral("10");
    int kolejnosc = 0;       // 0..3: by value asc/desc, by count asc/desc
    bool scalajPola = false; // "Scalaj SKA->SKI, CKA->CKI, DZKA->DZKI"
};

// One group of the quantitative summary: its value and its persons.
struct GrupaZestawienia
{
    QString wartosc;
    IdList osoby;
};

// One row of the collective summary: the caption and the value ("" none).
struct WierszZbiorczy
{
    QString caption;
    QString wartosc;
};

// The quantitative and collective summaries of the persons of the database
// given that pass the person filter, without a window.
class RaportOsobyZestawienLogika
{
public:
    // The surname with its feminine ending merged into the masculine one.
    static QString ScalNazwisko(const QString& value);
    // The group value of a year: "?" below 2, the year, or its group "1975 - 1999".
    static QString WartoscRoku(int year, int groupSize);
    // The groups in the chosen order; false (nothing built) when the group
    // size is not a positive whole number.
    static bool Grupy(KVBaza& baza, const OpcjeZestawien& o, QList<GrupaZestawienia>& grupy);
    // The comparer of the orders 0..3 (texts by the interface collation,
    // letter case counting; equal counts by ascending value).
    static int PorownajGrupy(int kolejnosc, const GrupaZestawienia& a, const GrupaZestawienia& b);
    // The seventeen rows of the collective summary (what the form's list shows).
    static QList<WierszZbiorczy> WierszeZbiorcze(KVBaza& baza);
    // Generates the chosen summary on the run's canvas and shows the
    // preview. False with an error message (and nothing written) for a bad
    // group size.
    static bool Generuj(const PrzebiegRaportu& run, OpcjeZestawien& o);
};
