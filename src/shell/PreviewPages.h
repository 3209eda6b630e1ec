#pragma once

// The pages of the persons and unions preview panes and their links, without
// the browser: which address a link names and what it does, the pages written
// into the work folder's "Temp" folder, the placeholder pages, the print-style
// transform and the pane's toggle width.

#include <QString>
#include <QUrl>

#include <functional>

namespace orma::preview {

// Record kinds of the pages: 1 person, 2 union.
constexpr int RodzajOsoba = 1;
constexpr int RodzajZwiazek = 2;

// What a link of a page does.
enum class Akcja {
    Wczytaj,       // the browser loads the address as it is
    Anuluj,        // nothing
    Miejsce,       // "#" + digits: the places tab shows the place's uses
    Wstecz,        // the pane goes back one page
    EdytujOsobe,   // "edos" + id
    Osoba,         // "os" + id
    EdytujMiejsce, // "em" + id
    EdytujZwiazek, // "edzw" + id
    Zwiazek,       // "zw" + id
    Multimedium,   // "zd" + id: the picture viewer on the item
    Zewnetrzny,    // http, https, mailto: the system browser or mail program
    ObrazLokalny,  // a local picture file: the picture viewer
};

struct Decyzja
{
    Akcja akcja = Akcja::Anuluj;
    int id = -1;
    friend bool operator==(const Decyzja&, const Decyzja&) = default;
};

// The decision for an address a page wants to open. Commands are only the
// names prefix + digits (os, zw, edos, edzw, em, zd) and "wstecz", of files in
// `folderTemp`, and a fragment of digits; any other address is an ordinary
// one: http, https and mailto go out, a local picture file to the viewer, the
// rest is cancelled. Nothing here runs or opens anything.
Decyzja DecyzjaLinku(const QUrl& adres, const QString& folderTemp);

// Extensions of the pictures the viewer opens (lower case, no dot).
bool JestObrazem(const QString& sciezka);

// The page of a record: kind (RodzajOsoba, RodzajZwiazek) and id -> HTML.
// The program's description engine sets it; until then the stand-in below
// serves. An empty text is written as it is.
using ProducentStrony = std::function<QString(int rodzaj, int id)>;
void UstawProducentaStron(ProducentStrony producent);
const ProducentStrony& ProducentStron();

// The stand-in page of a record of the database in use: the one-line
// description and dates, links to parents, unions, spouses and children, the
// edit link and the default picture; record texts escaped. Empty when the
// record does not exist.
QString StronaZastepcza(int rodzaj, int id);

// The placeholder page of a pane (prompt text 860 persons, 850 unions).
QString StronaPusta(int rodzaj);

// With print-style preview on: links look like plain text and no background
// colour applies ("</style>" and "background-color:" in any letter case).
QString StylDoWydruku(const QString& html);

// The work folder's "Temp" folder with its final "/".
QString FolderTemp();

// Produces the page of the record and writes it as folder + prefix + id +
// ".html" (UTF-8 with BOM, CR LF, atomically), honouring the print-style
// setting. False when it could not be written.
bool ZapiszStrone(int rodzaj, int id, const QString& prefix, const QString& folder);

// The placeholder file of the pane, written once; its path.
QString PlikStronyPustej(int rodzaj, const QString& folder);

// The pane width after the toggle: above 50 collapses to 5, else the
// remembered width, 650 when that is 10 or less.
int SzerokoscPoPrzelaczeniu(int szerokosc, int zapamietana);
// The pane counts as open while wider than the collapsed 10 pixels.
constexpr bool PanelOtwarty(int szerokosc)
{
    return szerokosc > 10;
}

// What a link handler reaches outside the pages. Unset members do nothing.
struct Okna
{
    std::function<void(int id)> edytujOsobe;   // modal person editor
    std::function<void()> poEdycjiOsoby;       // the person editor's follow-up
    std::function<void(int id)> edytujZwiazek; // modal union editor
    std::function<void(int id)> edytujMiejsce;
    std::function<void(int id)> pokazMultimedium;
    // The picture viewer on a file; false when it cannot show it.
    std::function<bool(const QString& plik)> pokazObraz;
    std::function<void(const QUrl& adres)> otworzZewnetrznie;
    // The places tab shows the uses of the place (-1: no place of that id).
    std::function<void(int id)> pokazMiejsce;
    std::function<void()> wstecz;
};

// The link handler: true when the browser is to load the address. Pages of
// "os", "zw", "edos" and "edzw" are written before they load; a missing
// person or union gives text 29 or 30 and cancels.
bool ObsluzLink(const QUrl& adres, const QString& folderTemp, const Okna& okna);

} // namespace orma::preview
