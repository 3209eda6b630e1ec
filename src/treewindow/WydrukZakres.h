#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "chart/DrzewoDoPdf.h"

class TWidokChart;

// The print and export dialog without its widgets: the values of its
// controls, what they show and whether they are enabled, and the commands
// behind its buttons. The dialog window mirrors these fields; tests drive
// them directly.
class WydrukZakres
{
public:
    // Which control asked for a recomputation.
    enum class Zrodlo { Brak, Skala, RozmiarStrony, Orientacja };

    WydrukZakres();

    // ---- the tree window's hand-over ------------------------------------------------
    // Type 0 PDF, 1 JPG, 2 PNG, 3 HTML, 100 print order; the chart's size at
    // 100 %. The next activation resets the dialog (Aktywacja).
    void UstawWydruk(int typ, int strony, int szerokosc, int wysokosc);
    void Aktywacja();
    void Inicjuj();

    // ---- control handlers -------------------------------------------------------------
    void TypZmieniony();
    void Przelicz(Zrodlo zrodlo);
    void DopasujSkale(int tag); // 1 "poziomo i pionowo", 2 "poziomo", 3 "pionowo"
    void UstawDostepnosc();
    void PlikGraficznyZmieniony();
    void DodajDateZmieniona();
    int PodajDPI() const;
    void UstawSkale(int procent);
    // "Generuj wydruk": true when a file was made. `zPrzycisku` false for the
    // print order, which does not show the result.
    bool Generuj(bool zPrzycisku);
    // "Zatrzymaj".
    void Zatrzymaj();
    void PokazPlik();
    void PokazFolder();
    // False (with the message) while a printout is generated.
    bool MoznaZamknac();
    void ZamowWydruk();
    // The progress text of the timer.
    void OdswiezPostep();

    // ---- controls ------------------------------------------------------------------------
    static const QStringList Typy; // "PDF", "JPG", "PNG", "HTML"
    static const QStringList RozmiaryStron;
    int Typ = 0;
    int Dpi = 0; // "72 DPI", "150 DPI", "300 DPI"
    bool DpiWidoczne = false;
    QString Plik;
    QString FiltrPliku;
    QString RozszerzeniePliku;
    int RozmiarStrony = 0;
    int Orientacja = 1; // 0 "Pionowa", 1 "Pozioma"
    QString SkalaTekst = QStringLiteral("100");
    QString LiczbaStron;
    QString WymiaryStrony;
    // Said beside the size when a picture of the chart's own size is larger
    // than any PDF page, from which pictures are drawn; empty otherwise.
    QString UwagaRozmiaru;
    bool WymiaryWidoczne = true;
    bool DopasujDostepne = false;
    bool OrientacjaDostepna = false;
    bool SkalaDostepna = true;
    bool RozmiarDostepny = true;
    bool DrukujTlo = true;
    bool DrukujTloDostepne = true;
    bool PlikGraficzny = false;
    bool PlikGraficznyDostepny = true;
    QString NazwaPlikuGraficznego;
    bool NazwaPlikuGraficznegoDostepna = false;
    bool Rozciagnij = false;
    bool RozciagnijDostepne = false;
    int PolozenieH = 1; // "Lewo", "Środek", "Prawo"
    int PolozenieV = 2; // "Góra", "Środek", "Dół"
    bool PolozeniaDostepne = false;
    bool Pokaz = true;
    bool DodajDate = false;
    QString Postep;

    // ---- state --------------------------------------------------------------------------
    bool Generowanie = false;
    bool ZatrzymanieZadane = false;
    // The running printout: its stop flags, pages and page geometry.
    ChartPrintRun Druk;
    int LiczbaPlikow = 0;
    QString OstatniPlik;
    int DlugoscWydruku = 0; // whole centimetres, for the print order
    bool TrybZamowienia = false;
    int SzerokoscWykresu = 0;
    int WysokoscWykresu = 0;

    // ---- what the dialog works on and hands on -------------------------------------------
    TWidokChart* widok = nullptr;
    QString folderRoboczy;                                              // the work folder, ending with "/"
    std::function<void(const QString& path)> otworz;                    // open a file or folder with its program
    std::function<void()> odswiez;                                      // the window mirrors the fields again
    std::function<void(const QString& plik, int dlugoscCm)> zamowienie; // the print-order window

private:
    bool wentylator() const;
    bool ploter() const;
    QString rozmiarTekst() const { return RozmiaryStron.value(RozmiarStrony); }
    int skalaZPola();
    void stronaIMargines(double& pw, double& ph, double& margines, double sw, double sh) const;
    void zmiana();

    bool m_resetOczekuje = false;
    bool m_wstrzymaj = false;
    int m_zapamietanyRozmiar = 0;
    bool m_wDostepnosci = false;
};
