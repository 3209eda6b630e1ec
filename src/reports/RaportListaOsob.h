#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "datafile/RaportWydruk.h"
#include "foundation/RaportItem.h"
#include "model/FieldLists.h"
#include "reports/ReportCanvas.h"
#include "reports/TabularPdf.h"

class KVBaza;
class TDaneOsoby;

// The person list report without a window: which persons it lists, how they
// are grouped, the report description, the CSV file, the column-set files it
// reads and writes and the tile entries of the tiles report.

// Group attribute ids that get special headings.
namespace PoleListyOsob {
constexpr int Brak = -1;
constexpr int Nazwisko = 2;
constexpr int DataUrodzenia = 7;
constexpr int DataZgonu = 10;
} // namespace PoleListyOsob

// The grouping choices of the tab "Grupowanie danych" and the scope.
struct OpcjeListyOsob
{
    int pole = PoleListyOsob::Brak; // group attribute; -1: one group of all persons
    bool dolaczLata = false;        // "Dołącz do roku liczbę lat, która mineła"
    bool lataGrupuj = false;        // "Łącz lata w grupy po"
    int lata = 10;                  // the bucket size
    bool scalajPola = false;        // "Scalaj SKA do SKI, CKA do CKI"
    bool zakresWidoku = false;      // the tree view's id scope instead of the person filter
};

namespace ListaOsob {

// " (N lat temu)" with the Polish plural, " (N years ago)" in English.
QString LataTemu(int lata);

// The persons of `baza` the report lists, in the database's order: those of
// the id scope, or those the person filter shows; with tylkoZmarli only the
// deceased.
QList<TDaneOsoby*> WybierzOsoby(KVBaza& baza, bool zakresWidoku, bool tylkoZmarli);

// The group heading of one person; "" without a group attribute. Years
// count to `dzis` when dolaczLata is on.
QString Naglowek(TDaneOsoby* osoba, const OpcjeListyOsob& opcje, const QDate& dzis);

// The grouped persons: each heading once, headings in the interface
// language's collation, letter case counting, equal ones by code units;
// persons in the order met.
QList<GrupaOsobRaportu> Grupuj(KVBaza& baza, const OpcjeListyOsob& opcje);
// The same groups as the tabular PDF takes them.
QList<TabularGroup> DoTabeli(const QList<GrupaOsobRaportu>& grupy);

// The automatic title: text 332 and a blank, with the group caption when
// grouped ("grupowanie wg pola [Nazwisko]"; for the CSV file name
// "grupowanie wg pola - Nazwisko").
QString TytulAutomatyczny(bool grupowanie, const QString& poleCaption, bool csv);

// The description of the table: "LP" then the column-set entries.
RaportWydruk OpisKolumn(const QString& tytul, bool tytulJakoNaglowek, int kolorWiersza,
                        const QList<RaportItem>& kolumny);

// The CSV text: a header line and a line per person, every field quoted and
// followed by the separator, lines ended by CR LF.
QString TekstCsv(const QList<RaportItem>& kolumny, const QList<TDaneOsoby*>& osoby, const QString& separator);

// The CSV export of the listed persons into path in [Ustawienia] KodowanieCSV
// with [Ustawienia] SeparatorCSV. The old file stays until the new one is
// complete; a file that cannot be replaced gives text 1470, any other
// failure a message naming the file. The year ending is off and the report
// mode of dates on while the lines are made, both put back afterwards.
// Text 238 after success.
bool EksportujCsv(KVBaza& baza, const QString& path, const QList<RaportItem>& kolumny, bool zakresWidoku);

// Keeps the setting RaportNaglowek and puts it back when the scope ends,
// whatever way the report ends.
class ZachowajNaglowek
{
public:
    ZachowajNaglowek();
    ~ZachowajNaglowek();
    ZachowajNaglowek(const ZachowajNaglowek&) = delete;
    ZachowajNaglowek& operator=(const ZachowajNaglowek&) = delete;

private:
    QString m_naglowek;
};

// Switches the year ending off and the report mode of dates on; puts both
// back as they were when the scope ends.
class TrybCsv
{
public:
    TrybCsv();
    ~TrybCsv();
    TrybCsv(const TrybCsv&) = delete;
    TrybCsv& operator=(const TrybCsv&) = delete;

private:
    bool m_koncowka;
    bool m_znaki;
};

} // namespace ListaOsob

// ---- column-set files ----------------------------------------------------------------

namespace ZestawyKolumn {

constexpr const char* Domyslny = "*";

// The caption of the attribute in the catalogue; "" when it is not there.
QString NazwaAtrybutu(const FieldList& katalog, int id);
// The set names of the file in alphabetical order; "*" alone when there is none.
QStringList Nazwy(const QString& path);
// The entries of the set in file order: caption label, width, the
// attribute's caption when it differs from the label (else ""), attribute id.
// A key that is not a whole number is skipped and a width that is not one
// reads as 100, as the main window's lists read the same files.
QList<RaportItem> Wczytaj(const QString& path, const QString& nazwa, const FieldList& katalog);
// Replaces the set's section by the entries ("width,label" under the id);
// no entries erase the section. False when the file could not be written.
bool Zapisz(const QString& path, const QString& nazwa, const QList<RaportItem>& wpisy);
// A new entry's third text: the attribute's caption when the label differs.
QString NazwaWKV(const QString& etykieta, const QString& nazwaAtrybutu);

} // namespace ZestawyKolumn

namespace ZestawyKolumn {

// The catalogue entries not yet among the entries, in catalogue order: what
// "Dodaj atrybuty" offers.
FieldList DoWyboru(const FieldList& katalog, const QList<RaportItem>& wpisy);
// Moves the entry one place (-1 up, +1 down); false at the ends.
bool Przesun(QList<RaportItem>& wpisy, int indeks, int kierunek);
// The index to select after removing the entry at the index: the same
// position, the new last one when the last was removed, -1 when none is left.
int PoUsunieciu(int usuniety, int pozostalo);

} // namespace ZestawyKolumn

// ---- the field chooser ---------------------------------------------------------------

// The picks of the field chooser: ids (decimal texts) and captions in the
// order the items were selected; unselecting takes an item out, selecting it
// again puts it at the end.
class KolejnoscWyboru
{
public:
    void Wyczysc();
    void Zmiana(int id, const QString& caption, bool zaznaczony);
    QStringList Id;
    QStringList Nazwy;
};

// ---- the report-column dialog --------------------------------------------------------

// The fields of one entry being edited: a column (kind 1) or a tile line (kind 2).
struct PoleRaportu
{
    QString NazwaPola;       // kind 1 the heading (editable), kind 2 the attribute's caption
    QString Etykieta;        // kind 2
    int Szerokosc = 0;       // kind 1
    int Zakres = 0;          // kind 2: 0 all, 1 living, 2 deceased, 3 other family names
    QString DomyslnaWartosc; // kind 2
    int Wynik = -1;          // 1 once saved
    int Rodzaj = 1;
};

namespace EdycjaPolaRaportu {

constexpr int LiczbaZakresow = 4;
// Prepares the fields for the dialog: the kind, the result -1, kind 1 scope
// 0, a scope outside the list 0.
void Wypelnij(PoleRaportu& pole, int rodzaj);
// The checks of kind 1 in order: an empty name text 20, a width that is not
// a whole number text 21, a width of 10 or less text 22. 0 when all pass
// (the width parsed into szerokosc).
int Sprawdz(int rodzaj, const QString& nazwa, const QString& szerokoscTekst, int* szerokosc);

} // namespace EdycjaPolaRaportu

// ---- the tiles report ----------------------------------------------------------------

// Tile entries are RaportItem: the label as Caption, the attribute id, the
// scope (0 all, 1 living, 2 deceased, 3 other family names) as Width and the
// default value as Text.
namespace Kafelki {

// Text 1620 + scope: "Wszyscy", "Żyjący", "Zmarli", "Inne naz. rodowe".
QString TekstZakresu(int zakres);
// The six entries used when the file gives none.
QList<RaportItem> Domyslne();
// The entries of the tiles file in file order (sections named -1, or not a
// number, are left out); the six defaults when none is there.
QList<RaportItem> Wczytaj(const QString& path);
// Replaces every section of the file by one per entry; the label is kept
// between "#" marks so its blanks survive. False when it could not be written.
bool Zapisz(const QString& path, const QList<RaportItem>& wpisy);

} // namespace Kafelki

// The tile settings of the tab " Ustawienia " handed to the tiles renderer.
struct UstawieniaKafelkow
{
    int podzial = 1; // "30/70", "40/60", "50/50", "60/40"
    bool przytnijZdjecia = false;
    bool ramkaZdjecia = true;
    bool awatar = true;
    bool skalujCzcionke = true;
    int kolumny = 2; // frames per row
    int wiersze = 5; // frames per column
    QString czcionka = QStringLiteral("Tahoma, 12pt");
    int kolorCzcionki = 0;
    int kolorKobiet = 0xE1E1FF;   // RGB 255, 225, 225 as a colour reference
    int kolorMezczyzn = 0xFFEFDF; // RGB 223, 239, 255
};

namespace ListaOsob {

// One column of the tree window's person list after its first (which is
// never printed): the caption, whether it is shown, and its alignment as
// 1 left, 2 centred, 3 right.
struct KolumnaWidoku
{
    QString naglowek;
    bool widoczna = true;
    int wyrownanie = 1;
};

// The tree view's person list as a table on the canvas (between the begin
// and the end of a report): the title, then the shown columns with their
// captions as the heading row repeated on every page, each column's best
// width by its place among the list's columns (hidden ones counted), and one
// row per person. `wiersze` hold each row's texts of every column of
// `kolumny`, in that order.
void RaportListaOsobWidoku(ReportCanvas& canvas, const QString& tytul, const QList<KolumnaWidoku>& kolumny,
                           const QList<QStringList>& wiersze);
// The best widths of the printout's columns by their place k (0 for the
// list's second column) and the number of shown columns; 0: none.
int SzerokoscKolumnyWidoku(int k, int widoczne);

} // namespace ListaOsob
