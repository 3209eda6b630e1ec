#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
class TWidokChart;

// What the tree window library's windows reach outside themselves, one
// struct per window, handed in when the window is made and kept. The
// program's are filled by PodlaczOknaDrzewa (TreeWindowWiring.h); a test
// fills only what it fakes. An unset entry leaves its command disabled or
// doing nothing, unless its comment names what stands in.

// "Wydruk drzewa", the print and export dialog.
struct TreePrintServices
{
    // Opening a file or folder with its program.
    std::function<void(const QString& path)> otworzPlik;
    // The print-order window on the chart PDF just written and its length in
    // centimetres (unset, an order ends with the PDF).
    std::function<void(const QString& plik, int dlugoscCm)> zamowienieWydruku;
};

// The tree settings dialog.
struct TreeSettingsServices
{
    // The person picker: the chosen person ids (first taken). Unset:
    // "Wybierz z listy" is disabled.
    std::function<QList<int>(QWidget* parent)> wybierzOsobe;
    // The dialogs the window opens (unset: the program's own). The font
    // chooser with a font text and a colour, given back changed on OK
    // (false: cancelled).
    std::function<bool(QWidget* parent, QString& czcionka, int& kolor)> wybierzCzcionkeDialog;
    // The colour dialog on a colour (false: cancelled).
    std::function<bool(QWidget* parent, int& kolor)> wybierzKolorDialog;
    // The file dialog of pictures from the file named now; empty when cancelled.
    std::function<QString(QWidget* parent, const QString& obecny)> wybierzZdjecieDialog;
};

// The parameter-set dialog.
struct ParameterSetServices
{
    // The configuration folder of zestawy.xml and the texture copies (unset:
    // the textures' folder).
    std::function<QString()> folderKonfiguracji;
    // After a save: the tree window applies the set to its current view.
    std::function<void(int idZestawu)> zastosujWWidoku;
    // The file dialog of "Wybierz..."; empty: cancelled (unset: the system's).
    std::function<QString(QWidget* parent)> wybierzPlik;
};

// The tree window.
struct TreeWindowServices
{
    // The edition the window adjusts to (the viewer edition hides the
    // editing commands); unset: the program's edition.
    std::function<bool()> wersjaPrzegladarki;

    // ---- the main window ----------------------------------------------------------
    // Its list of trees, refreshed after a save (select the id).
    std::function<void(int id)> odswiezListeDrzew;
    // The program's own help, as its "Pomoc" opens it.
    std::function<void()> pomoc;

    // ---- the record editors and the family form ------------------------------------
    // The family form for the person; gives the person chosen there or -1.
    std::function<int(int idOsoby, QWidget* parent)> formularzRodzinny;
    // The family form for a person and union (-1 none).
    std::function<void(int idOsoby, int idZwiazku, QWidget* parent)> formularzDanych;
    // The person editor on a person with the caller code.
    std::function<void(int idOsoby, int kod, QWidget* parent)> pokazOsobe;
    // The person picker (women and men, person mode); the chosen ids in order.
    std::function<QList<int>(QWidget* parent)> wybierzOsoby;
    // A person's unions, and the union editor on a union.
    std::function<void(int idOsoby, QWidget* parent)> zwiazkiOsoby;
    std::function<void(int idZwiazku, QWidget* parent)> edycjaZwiazku;

    // ---- reports -------------------------------------------------------------------
    // The kinship report of a person; the person and union list reports of the view.
    std::function<void(int idOsoby, QWidget* parent)> raportPokrewienstwa;
    std::function<void(TWidokChart& widok, bool zwiazki, QWidget* parent)> raportListy;
    // The list printout on the report canvas: title, header and rows,
    // landscape; the window itself as the last argument.
    std::function<void(const QString& tytul, const QStringList& naglowki, const QList<QStringList>& wiersze,
                       bool poziomo, QWidget* parent)>
        drukujListeOsob;
    // The picture thumbnails of the database are dropped (loaded again when drawn).
    std::function<void()> wyczyscMiniatury;

    // ---- printouts and exports -------------------------------------------------------
    // The print and export dialog (pages, chart width and height).
    std::function<void(TWidokChart&, int strony, QWidget* parent)> drukujDrzewo;
    // The printer set-up dialog (unset: the system's). Gives whether the user confirmed.
    std::function<bool(QWidget* parent)> ustawieniaDrukarki;
    // The GEDCOM export window for a view id.
    std::function<void(int idWidoku, QWidget* parent)> eksportGedcom;
    // The data-file export window for a view id; unset, its item stays
    // disabled.
    std::function<void(int idWidoku, QWidget* parent)> eksportKv;
    // The save dialog of the SVG and WMF items (caption, filter, proposed
    // path; unset: the system's).
    std::function<QString(QWidget* parent, const QString& caption, const QString& filter, const QString& proposed)>
        zapiszJako;
    // Opening a written file with its program (unset: the desktop's).
    std::function<void(const QString& path)> otworzPlik;
    // The print and export dialog the window makes.
    TreePrintServices wydruk;
};
