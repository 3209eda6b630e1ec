#pragma once

// The places map page: the place dictionary as a numbered list beside a map
// with a marker for every place with coordinates. One builder serves the
// places tab, the HTML export and the website, which takes the page
// as text. The page is built in memory as one text; record texts are escaped
// for HTML and, inside script strings, for JavaScript, and only coordinates
// that are numbers in range reach the script.

#include <QString>

#include <functional>

#include "model/KV_OpisOsoby.h"

class KVBaza;
class TMiejsce;
class TMiejsceOdw;

namespace orma::commands {

// What the map library needs inside the page: its script and style sheet
// (embedded, so the page loads no script from elsewhere) and the tile layer.
struct BibliotekaMapy
{
    QString skrypt;
    QString styl;
    // Tile address with {z}, {x}, {y} (and maybe {s}); attribution as HTML.
    QString adresKafelkow;
    QString atrybucja;
    // When set, the page loads the script and the style sheet from these
    // addresses of its site instead of holding them (the parts of a
    // website's places page share one copy).
    QString adresSkryptu;
    QString adresStylu;
};

// The default tile layer (OpenStreetMap).
QString DomyslnyAdresKafelkow();
QString DomyslnaAtrybucjaKafelkow();
// The tile address of the setting when it is an http(s) address holding
// {z}, {x} and {y} and no quotation marks or angle brackets; the default otherwise.
QString AdresKafelkowZUstawienia(const QString& ustawienie);

struct UstawieniaStronyMapy
{
    bool trybWWW = false;   // the website's form: no quick search, its own links
    int typMiejsc = -2;     // the place type filter (TMiejsceOdw::MatchesKind)
    QString kluczApi;       // replaces "#KV_MAPAPI_KEY#" of templates that have it
    bool trybKarty = false; // the places tab: its links reach the tab
    int szerokoscMapy = 500;
    int wysokoscMapy = 500;
    int szerokoscListy = 440;
    QString tytul; // the export's heading; empty: none
    BibliotekaMapy biblioteka;
    // The format the persons of the places' uses are named in.
    const KV_OpisOsoby* opisOsoby = &OpisOsobyRaportu;
    // The multimedia table of a place (HTML built by the program, the report
    // canvas's table of the pictures its profile admits); unset: none.
    std::function<QString(const TMiejsce&)> zdjecia;
    // Website only: whether a record is in the export scope (unset: all),
    // and the monograph link of a place (unset: none).
    std::function<bool(const TMiejsceOdw&)> wZakresie;
    std::function<QString(const TMiejsce&)> linkMonografii;
    // Website only: when set, each listed place goes here instead of into
    // the page, as its list entry, its marker's script line (empty for a
    // place without coordinates), its number of uses and the place, the marker's
    // number in both standing as "\x03K\x03" for the caller to fill in; the
    // page is then not made (StronaMapyMiejsc makes it of the caller's
    // places).
    std::function<void(const QString& wpis, const QString& pozycja, int uzycia, const TMiejsce& m)> miejsce;
};

// The text made safe inside a single- or double-quoted JavaScript string in
// a script block: backslash, quotes, tab and line ends escaped, "<" and ">"
// as \x3C and \x3E (no "</script>" can end the block), U+2028/U+2029 as
// escapes; other control characters, DEL and lone surrogates are left out,
// as HtmlEscape leaves them out of a page.
QString TextToJs(const QString& text);

// A coordinate as the script gets it: a decimal number ("," taken for ".")
// within the limit (90 latitude, 180 longitude); empty when it is no such
// number.
QString WspolrzednaMapy(const QString& tekst, double granica);

// The whole page (GenerujMapeMiejsc). Places in name order; in the tab form
// only those the quick search shows.
QString GenerujMapeMiejsc(const KVBaza& baza, const UstawieniaStronyMapy& u);

// The page of the list entries and marker lines a caller collected.
QString StronaMapyMiejsc(const UstawieniaStronyMapy& u, const QString& lista, const QString& pozycje);

// The page written in UTF-8 through a temporary file and a rename; false
// with the reason in *error when it cannot be written (the old file stays).
bool ZapiszStroneMapy(const QString& strona, const QString& plik, QString* error = nullptr);

} // namespace orma::commands
