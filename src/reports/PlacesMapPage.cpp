/*
 * Turns the place dictionary into an HTML page, or for the website a fragment of one, with a
 * numbered list beside a Leaflet map. GenerujMapeMiejsc sorts the places, makes for each listed
 * one a table entry and, given usable coordinates, a script line for its marker, and stronaMapy
 * then fills the tags of a template with both texts. When the caller sets u.miejsce, the pieces go
 * to it one by one instead, and StronaMapyMiejsc later makes the page of them. Filling a tag
 * escapes nothing, so values have to be escaped before that step.
 */
#include "reports/PlacesMapPage.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

#include "datafile/RecordTextServices.h"
#include "foundation/GenTeksty.h"
#include "foundation/TextHelpers.h"
#include "model/IndeksPoId.h"
#include "model/KVBaza.h"
#include "model/KV_OpisOsoby.h"
#include "model/TMiejsce.h"
#include "model/TZdarzenie.h"
#include "platform/AtomicFile.h"

namespace orma::commands {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Stands where a marker's number goes when u.miejsce takes the places. TextToJs would drop its two
// control characters, so the mark has to be joined on outside that call.
const QString kZnakNumeruMiejsca = QStringLiteral("\x03K\x03");

// Our own marker: a pin of 25 x 41 pixels in the colour, its tip at (12, 41).
QString Znacznik(const char* kolor, const char* obrys)
{
    // Base64 keeps the # of the colours out of the address, where it would start a fragment. Its
    // letters, digits, +, / and = need no escaping in the script string that takes the result as
    // it is.
    const QString svg =
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"25\" height=\"41\" viewBox=\"0 0 25 41\">"
            "<path d=\"M12.5 1C6.2 1 1 6.1 1 12.4c0 8.6 11.5 27.6 11.5 27.6S24 21 24 12.4C24 6.1 18.8 1 12.5 1z\" "
            "fill=\"%1\" stroke=\"%2\" stroke-width=\"1.5\"/>"
            "<circle cx=\"12.5\" cy=\"12.5\" r=\"4.5\" fill=\"#ffffff\"/></svg>")
            .arg(QLatin1String(kolor), QLatin1String(obrys));
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toUtf8().toBase64());
}

// The marker's shadow: 41 x 41, a soft ellipse under the tip.
QString Cien()
{
    const QString svg = QStringLiteral(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"41\" height=\"41\" viewBox=\"0 0 41 41\">"
        "<ellipse cx=\"20\" cy=\"36\" rx=\"13\" ry=\"4.5\" fill=\"#000000\" fill-opacity=\"0.25\"/></svg>");
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toUtf8().toBase64());
}

// The page and its script. "//REMOVIE_WHEN_HTML" comments out the statements
// that let the places tab's browser follow the place links; the export and
// the website drop the marker, so their clicks stay inside the page.
const char* const kSkrypt = R"JS(<script type="text/javascript">
//<![CDATA[
var loaded = false;
var map = null;
var skala = 8;
var items = [];
var markers = [];
var adresKafelkow = '#KV_TILES#';
var atrybucjaKafelkow = '#KV_ATTRIBUTION#';
function ikona(url) {
  return L.icon({iconUrl: url, shadowUrl: '#KV_SHADOW#', iconSize: [25, 41], iconAnchor: [12, 41],
                 popupAnchor: [1, -34], shadowSize: [41, 41]});
}
var ikonaZielona = null;
var ikonaCzerwona = null;
function adressInfo(_name, _fi, _la, _hint, _typ, _select) {
  this.name = _name; this.fi = _fi; this.la = _la; this.hint = _hint; this.typ = _typ; this.select = _select;
}
function brakSieci(pokaz) {
  var d = document.getElementById('mapkaOffline');
  if (d) d.style.display = pokaz ? 'block' : 'none';
}
function createMap() {
  ikonaZielona = ikona('#KV_GREEN#');
  ikonaCzerwona = ikona('#KV_RED#');
  map = L.map('mapka');
  var warstwa = L.tileLayer(adresKafelkow, {maxZoom: 18, attribution: atrybucjaKafelkow});
  warstwa.on('tileerror', function() { brakSieci(true); });
  warstwa.on('tileload', function() { brakSieci(false); });
  warstwa.addTo(map);
  pokazPoz(-1, '52.241015', '21.017875');
}
function pokazPoz(index, _fi, _la) {
  if (map) {
    if (index == -1) {
      map.setView([parseFloat(_fi), parseFloat(_la)], skala);
    } else {
      map.setView([parseFloat(_fi), parseFloat(_la)], map.getZoom());
      resetMarkers(index);
    }
  }
//REMOVIE_WHEN_HTML return false;
}
function resetMarkers(indexSelected) {
  for (var i = 0; i < markers.length; i++)
    markers[i].setIcon(i == indexSelected ? ikonaCzerwona : ikonaZielona);
}
function addMarker(icon, text, fi, la) {
  var m = L.marker([parseFloat(fi), parseFloat(la)], {icon: icon}).addTo(map);
  m.bindPopup(text);
  m.on('click', function onClick() { resetMarkers(-1); m.setIcon(ikonaCzerwona); });
  markers.push(m);
  return m;
}
function DodajMarker(_adres) {
  addMarker(ikonaZielona, _adres.hint, _adres.fi, _adres.la);
}
function showElement(idElement, idElement2) {
  var e = document.getElementById(idElement);
  var s = document.getElementById(idElement2);
  if (!e) return;
  if (e.style.display == 'block') { e.style.display = 'none'; if (s) s.innerHTML = '[+]'; }
  else { e.style.display = 'block'; if (s) s.innerHTML = '[-]'; }
//REMOVIE_WHEN_HTML return false;
}
function openElement(idElement, idElement2) {
  var e = document.getElementById(idElement);
  var s = document.getElementById(idElement2);
  if (e) e.style.display = 'block';
  if (s) s.innerHTML = '[-]';
//REMOVIE_WHEN_HTML return false;
}
function clickElement(elem1, elem2, index, tagUrl) {
  openElement(elem1, elem2);
  window.location.hash = '#' + tagUrl;
  return false;
}
#KV_PLACE_ITEMS#
function load() {
  if (typeof L == 'undefined') return;
  createMap();
  for (var i = 0; i < items.length; i++)
    DodajMarker(items[i]);
  loaded = true;
}
setTimeout(load, 500);
//]]>
</script>)JS";

// The library stands ahead of kSkrypt, which needs its global L. load() runs 500 ms after the
// script is read and returns without a map when L is undefined; the list and its [+] switches work
// all the same.
const char* const kBiblioteka = "<style type=\"text/css\">\r\n#KV_LEAFLET_CSS#\r\n</style>\r\n"
                                "<script type=\"text/javascript\">\r\n#KV_LEAFLET_JS#\r\n</script>\r\n";
// The library as files of the site.
const char* const kBibliotekaWPlikach = "<link rel=\"stylesheet\" type=\"text/css\" href=\"#KV_LEAFLET_CSS#\" />\r\n"
                                        "<script type=\"text/javascript\" src=\"#KV_LEAFLET_JS#\"></script>\r\n";

// The notice lies inside the map's element, which is position: relative so that the notice is
// placed against it and not against the page. It starts hidden; the script shows it on a tile
// error and hides it when a tile loads.
const char* const kMapa =
    "<td style=\"padding: 4px;\" valign=\"top\">"
    "<div id=\"mapka\" style=\"position: relative; border: 1px solid gray; width: #KV_WIDTH#px; height: "
    "#KV_HEIGHT#px\">"
    "<div id=\"mapkaOffline\" style=\"display: none; position: absolute; z-index: 1000; left: 0; right: 0; top: "
    "40%; text-align: center; font-family: Tahoma; font-size: 10pt; background: #ffffe0; padding: 8px\">"
    "#KV_OFFLINE#</div></div></td>";

QString SzablonMapy(const char* biblioteka)
{
    return QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n"
               "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
               "<title>Lokalizacja miejsc na mapie</title>\r\n"
               "<style type=\"text/css\">\r\n"
               "body {font-family: Tahoma; font-size: 9pt; color: black}\r\n"
               "table {border-collapse: collapse; margin-bottom: 7px}\r\n"
               "td {font-family: Tahoma; font-size: 10pt}\r\n"
               ".nazwaMiejsca {border-bottom: 1px solid #DADADA; background: #f6efef; height: 23px; line-height: "
               "23px}\r\n"
               ".hintInfo {text-align: left; font-weight: normal}\r\n"
               "h1 {font-family: Tahoma; font-size: 16pt; color: #003651}\r\n"
               "</style>\r\n") +
           QLatin1String(biblioteka) +
           QStringLiteral("</head>\r\n<body>\r\n<div style=\"text-align: center\">#KV_PLACE_HEADER#\r\n"
                          "<table style=\"margin: 0 auto\"><tr>#KV_PLACE_LIST#") +
           QLatin1String(kMapa) + QStringLiteral("</tr></table>\r\n</div>\r\n") + QLatin1String(kSkrypt) +
           QStringLiteral("\r\n</body>\r\n</html>\r\n");
}

// The website's form: the same links, script and body content without the
// document around it. Its links never leave the page.
QString SzablonMapyWWW(const char* biblioteka)
{
    return QLatin1String(biblioteka) +
           QStringLiteral("<div style=\"text-align: center\">#KV_PLACE_HEADER#\r\n"
                          "<table style=\"margin: 0 auto\"><tr>#KV_PLACE_LIST#") +
           QLatin1String(kMapa) + QStringLiteral("</tr></table>\r\n</div>\r\n") + QLatin1String(kSkrypt) +
           QStringLiteral("\r\n");
}

// Every "#TAG#" of the table replaced in one pass, so a record text that
// happens to hold a tag stays as it is.
QString ZastapZnaczniki(const QString& szablon, const QHash<QString, QString>& znaczniki)
{
    static const QRegularExpression tag(QStringLiteral("#KV_[A-Z_]+#"));
    QString wynik;
    wynik.reserve(szablon.size());
    qsizetype od = 0;
    // The search runs over the template, not the result, so inserted values are not looked at.
    // With "a#KV_WIDTH#b" and a width of 500, "a" is copied, then 500, od moves to 11 and the last
    // step copies "b".
    for (auto it = tag.globalMatch(szablon); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const auto z = znaczniki.constFind(m.captured());
        // A tag without an entry is no error: od stays where it is, so the tag is copied unchanged
        // with the text around it.
        if (z == znaczniki.cend())
            continue;
        wynik += QStringView(szablon).mid(od, m.capturedStart() - od);
        wynik += *z;
        od = m.capturedEnd();
    }
    wynik += QStringView(szablon).mid(od);
    return wynik;
}

// tekst must already be HTML, as it goes into the link unchanged. Kinds 1 to 6 and 11 to 14 link
// by IdObiektu, 21 to 23 by IdDrugie: kind 21 with IdDrugie 7 gives osoby/os7.html. celIstnieje in
// GenerujMapeMiejsc looks up the same ids, so a change of kinds here has to be made there too.
QString LinkWWW(const TMiejsceOdw& odw, const QString& tekst)
{
    QString adres;
    const int r = odw.Rodzaj;
    if (r >= 1 && r <= 6)
        adres = QStringLiteral("osoby/os") + QString::number(odw.IdObiektu);
    else if (r == 21)
        adres = QStringLiteral("osoby/os") + QString::number(odw.IdDrugie);
    else if (r >= 11 && r <= 14)
        adres = QStringLiteral("zwiazki/zw") + QString::number(odw.IdObiektu);
    else if (r == 22)
        adres = QStringLiteral("zwiazki/zw") + QString::number(odw.IdDrugie);
    else if (r == 23)
        adres = QStringLiteral("historia/his_") + QString::number(odw.IdDrugie);
    if (adres.isEmpty())
        return tekst;
    return QStringLiteral("<a href=\"") + adres + QStringLiteral(".html\">") + tekst + QStringLiteral("</a>");
}

} // namespace

QString DomyslnyAdresKafelkow()
{
    return QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
}

// This is HTML and passes through TextToJs only, not HtmlEscape, so the link reaches Leaflet as a
// link and not as visible tags.
QString DomyslnaAtrybucjaKafelkow()
{
    return QStringLiteral("&copy; <a href=\"https://www.openstreetmap.org/copyright\">OpenStreetMap</a>");
}

// The scheme may be in either case, but {z}, {x} and {y} must be lower case. One failed test drops
// the whole setting: an address with {z} and {x} but no {y} gives the default, and so does an
// empty one.
QString AdresKafelkowZUstawienia(const QString& ustawienie)
{
    const QString a = ustawienie.trimmed();
    const bool http = a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                      a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    static const QRegularExpression niedozwolone(QStringLiteral("[\"'<>\\\\\\s]"));
    if (!http || a.contains(niedozwolone) || !a.contains(QLatin1String("{z}")) || !a.contains(QLatin1String("{x}")) ||
        !a.contains(QLatin1String("{y}")))
        return DomyslnyAdresKafelkow();
    return a;
}

// Goes through the text once, so an escape it has written is not escaped again. It adds no quotes
// of its own; the caller puts them round the result. For example a'b<c becomes a\'b\x3Cc.
QString TextToJs(const QString& text)
{
    QString w;
    w.reserve(text.size() + 8);
    const QChar* const znaki = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = znaki[i];
        switch (c.unicode()) {
        case '\\':
            w += QLatin1String("\\\\");
            break;
        case '\'':
            w += QLatin1String("\\'");
            break;
        case '"':
            w += QLatin1String("\\\"");
            break;
        case '\n':
            w += QLatin1String("\\n");
            break;
        case '\r':
            w += QLatin1String("\\r");
            break;
        case '\t':
            w += QLatin1String("\\t");
            break;
        case '<':
            w += QLatin1String("\\x3C");
            break;
        case '>':
            w += QLatin1String("\\x3E");
            break;
        case 0x2028:
            w += QLatin1String("\\u2028");
            break;
        case 0x2029:
            w += QLatin1String("\\u2029");
            break;
        default:
            // What published text leaves out (other controls, DEL, lone
            // surrogates) the script's data leaves out too.
            switch (PublishedCharLength(znaki, n, i)) {
            case 0:
                break;
            // Both halves of a surrogate pair are copied together and i moves past the second one;
            // otherwise the next turn would take that half as a character of its own.
            case 2:
                w += c;
                w += znaki[++i];
                break;
            default:
                w += c;
            }
        }
    }
    return w;
}

// The form is checked first, then the value. With a limit of 90, "52,24" gives "52.24", while
// "91", "52.2N", ".5" and "1e2" give an empty text. The digits come back as typed and not
// rewritten from the double, so no exponent can turn up in the script.
QString WspolrzednaMapy(const QString& tekst, double granica)
{
    static const QRegularExpression liczba(QStringLiteral("^[+-]?\\d{1,3}([.,]\\d+)?$"));
    QString t = tekst.trimmed();
    if (!liczba.match(t).hasMatch())
        return {};
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || v < -granica || v > granica)
        return {};
    return t;
}

namespace {

// The places in name order (then the number of uses), without touching the
// list's own order.
std::vector<const TMiejsce*> miejscaPoNazwie(const KVBaza& baza)
{
    std::vector<const TMiejsce*> miejsca;
    const int n = baza.GetMiejsceCount(false);
    miejsca.reserve(n);
    for (int i = 0; i < n; ++i)
        if (const TMiejsce* m = baza.GetMiejsceItem(i, false))
            miejsca.push_back(m);
    // Stable, so places equal in both comparisons keep the order in which the database lists them.
    std::stable_sort(miejsca.begin(), miejsca.end(), [](const TMiejsce* a, const TMiejsce* b) {
        const int c = a->Compare(*b, 5, false);
        return c != 0 ? c < 0 : a->Compare(*b, TMiejsce::PoleLiczbaOdwolan, false) < 0;
    });
    return miejsca;
}

// The uses of the place's name, kind by kind, as numbered lists; R the
// number of uses listed. The website lists no use whose page would not be
// there: one whose person, union or history event names no record is taken
// as one of a hidden record.
template <class Tekst, class Istnieje>
QString odwolaniaMiejsca(const TMiejsce& m, const UstawieniaStronyMapy& u, const Tekst& tekstOdwolania,
                         const Istnieje& celIstnieje, int& R)
{
    // Sets the order of the groups on the page and is a filter too: a use whose kind is missing
    // here is neither listed nor counted in R. The uses are walked once for each kind, which keeps
    // their own order within a group.
    static const int kRodzaje[] = {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21, 22, 23};
    QString odwolania;
    R = 0;
    for (int rodzaj : kRodzaje) {
        QString elementy;
        int ile = 0;
        for (const TMiejsceOdw& odw : m.Odwolania) {
            if (odw.Rodzaj != rodzaj || !odw.MatchesKind(u.typMiejsc))
                continue;
            if (u.trybWWW && ((u.wZakresie && !u.wZakresie(odw)) || !celIstnieje(odw)))
                continue;
            QString tekst = HtmlEscape(tekstOdwolania(odw));
            if (u.trybWWW)
                tekst = LinkWWW(odw, tekst);
            elementy += QStringLiteral("<LI>") + tekst;
            ++ile;
        }
        // A kind without listed uses prints no caption. Two uses of kind 1 and one of kind 11 give
        // two lists headed 2 and 1, and R ends as 3.
        if (ile > 0) {
            odwolania += HtmlEscape(TMiejsceOdw::GetKindCaption(rodzaj)) + QStringLiteral(": ") + QString::number(ile) +
                         QStringLiteral("<OL>") + elementy + QStringLiteral("</OL>");
            R += ile;
        }
    }
    return odwolania;
}

// The page: the template with the list, the map's items and the tile
// library filled in.
QString stronaMapy(const UstawieniaStronyMapy& u, const QString& lista, const QString& pozycje)
{
    // Sizes under 200 are raised to 200. The list's column is given the raised height too, so that
    // it matches the map beside it.
    const int szerokoscMapy = std::max(200, u.szerokoscMapy);
    const int wysokoscMapy = std::max(200, u.wysokoscMapy);
    QString naglowek;
    if (!u.trybKarty && !u.trybWWW && !u.tytul.isEmpty())
        naglowek = QStringLiteral("<H1>") + HtmlEscape(u.tytul) + QStringLiteral("</H1>");

    // The script's address alone decides the form. Once it is set, the embedded script and style
    // are ignored and adresStylu is used even when empty, so the two addresses have to be set
    // together.
    const bool wPlikach = !u.biblioteka.adresSkryptu.isEmpty();
    const char* const biblioteka = wPlikach ? kBibliotekaWPlikach : kBiblioteka;
    QString szablon = u.trybWWW ? SzablonMapyWWW(biblioteka) : SzablonMapy(biblioteka);
    // Without the marker "return false;" becomes live code, so the name links, whose onclick
    // returns the result of pokazPoz, are not followed. In the tab it stays a comment and they
    // are. This is done before the tags are filled, so a place text that holds the marker is not
    // touched.
    if (!u.trybKarty)
        szablon.remove(QStringLiteral("//REMOVIE_WHEN_HTML"));

    QString adres = AdresKafelkowZUstawienia(u.biblioteka.adresKafelkow);
    const QString atrybucja = u.biblioteka.atrybucja.isEmpty() ? DomyslnaAtrybucjaKafelkow() : u.biblioteka.atrybucja;
    // The library's own text must not close the blocks it sits in.
    QString skrypt;
    QString styl;
    if (!wPlikach) {
        skrypt = u.biblioteka.skrypt;
        // Matched in any case, as browsers read tag names that way. Inside a JavaScript string \/
        // is read as /, so a library string that holds the closing tag still yields it.
        skrypt.replace(QLatin1String("</script"), QLatin1String("<\\/script"), Qt::CaseInsensitive);
        styl = u.biblioteka.styl;
        styl.replace(QLatin1String("</style"), QLatin1String("<\\/style"), Qt::CaseInsensitive);
    }

    // Values are made ready for the spot their tag stands in: TextToJs for script strings,
    // HtmlEscape for page text and attributes. The list, the marker lines and the embedded library
    // go in unchanged, being HTML, script or style already.
    QHash<QString, QString> znaczniki;
    znaczniki.insert(QStringLiteral("#KV_PLACE_HEADER#"), naglowek);
    znaczniki.insert(QStringLiteral("#KV_MAPAPI_KEY#"), TextToJs(u.kluczApi));
    znaczniki.insert(QStringLiteral("#KV_WIDTH#"), QString::number(szerokoscMapy));
    znaczniki.insert(QStringLiteral("#KV_HEIGHT#"), QString::number(wysokoscMapy));
    znaczniki.insert(
        QStringLiteral("#KV_PLACE_LIST#"),
        QStringLiteral("<td style=\"padding: 4px;\" valign=\"top\" align=\"center\"><div style=\"width: ") +
            QString::number(u.szerokoscListy) + QStringLiteral("px; height: ") + QString::number(wysokoscMapy) +
            QStringLiteral("px; overflow: scroll;text-align: left\">") + lista + QStringLiteral("</div></td>"));
    znaczniki.insert(QStringLiteral("#KV_PLACE_ITEMS#"), pozycje);
    znaczniki.insert(QStringLiteral("#KV_TILES#"), TextToJs(adres));
    znaczniki.insert(QStringLiteral("#KV_ATTRIBUTION#"), TextToJs(atrybucja));
    znaczniki.insert(QStringLiteral("#KV_GREEN#"), Znacznik("#2e9e3c", "#1b5e24"));
    znaczniki.insert(QStringLiteral("#KV_RED#"), Znacznik("#d6302b", "#7f1a17"));
    znaczniki.insert(QStringLiteral("#KV_SHADOW#"), Cien());
    znaczniki.insert(QStringLiteral("#KV_OFFLINE#"),
                     HtmlEscape(QCoreApplication::translate(
                         "PlacesMapPage", "Mapa wymaga połączenia z internetem. Lista miejsc działa bez niego.")));
    znaczniki.insert(QStringLiteral("#KV_LEAFLET_CSS#"), wPlikach ? HtmlEscape(u.biblioteka.adresStylu) : styl);
    znaczniki.insert(QStringLiteral("#KV_LEAFLET_JS#"), wPlikach ? HtmlEscape(u.biblioteka.adresSkryptu) : skrypt);
    return ZastapZnaczniki(szablon, znaczniki);
}

} // namespace

// Finishes the whole text of one place before it takes the next. u.opisOsoby must not be null, as
// it is dereferenced for the uses. The callbacks run while pointers to places and events are held,
// so they must not change the database's lists.
QString GenerujMapeMiejsc(const KVBaza& baza, const UstawieniaStronyMapy& u)
{
    const std::vector<const TMiejsce*> miejsca = miejscaPoNazwie(baza);

    // The events by id: the database finds an event by walking its list,
    // which a page naming hundreds of thousands of events cannot afford.
    // Made when the first event's use is listed (of an id twice, the last).
    std::optional<IndeksPoId<const TZdarzenie*>> zdarzenia;
    // The index is built at the first call and kept to the end of the walk, shared by the text of
    // a use and the test of its target. That test counts on null for an id that has no event.
    const auto zdarzenie = [&](int id) {
        if (!zdarzenia)
            zdarzenia =
                IndeksPoId<const TZdarzenie*>::Rekordow(baza.Zdarzenia, [](const TZdarzenie& z) { return z.ID; });
        return zdarzenia->Ostatni(id);
    };
    // Kinds 21 to 29 are described through the event that IdObiektu names. In kinds 21 to 23
    // IdDrugie names the record the website's link leads to, so the two ids are not
    // interchangeable.
    const auto tekstOdwolania = [&](const TMiejsceOdw& odw) {
        if (odw.Rodzaj > 20 && odw.Rodzaj < 30)
            return GetZdarzenieDotyczyText(baza, zdarzenie(odw.IdObiektu), *u.opisOsoby);
        return GetMiejsceOdwText(baza, odw, *u.opisOsoby, 0);
    };
    // The record the website's link of a use leads to (LinkWWW).
    const auto celIstnieje = [&](const TMiejsceOdw& odw) {
        // Has to follow the branches of LinkWWW one for one; if the two drifted apart, the website
        // could link to records that are not there or leave out uses that have a target.
        const int r = odw.Rodzaj;
        if (r >= 1 && r <= 6)
            return baza.FindOsoba(odw.IdObiektu) != nullptr;
        if (r == 21)
            return baza.FindOsoba(odw.IdDrugie) != nullptr;
        if (r >= 11 && r <= 14)
            return baza.FindZwiazek(odw.IdObiektu) != nullptr;
        if (r == 22)
            return baza.FindZwiazek(odw.IdDrugie) != nullptr;
        if (r == 23)
            return zdarzenie(odw.IdDrugie) != nullptr;
        return true;
    };

    const QString liczbaOdwolan = HtmlEscape(GetTekst(555));
    const QString wskaz = HtmlEscape(GetTekst(556));

    QString lista;
    QString pozycje;
    lista.reserve(miejsca.size() * 400);
    // Three numbers run side by side: i counts the sorted places and makes the element ids, r
    // numbers the list entries, k the markers. With coordinates for the first and third of three
    // listed places, r goes 1, 2, 3 and the markers get 0 and 1. k must have no gaps: load() reads
    // items from 0 up, and k has to equal the marker's index in markers.
    int r = 1;
    int k = 0;
    for (size_t i = 0; i < miejsca.size(); ++i) {
        const TMiejsce& m = *miejsca[i];
        // Widoczne counts in the export as well as in the tab; the website goes by published uses
        // instead. A skipped place still uses up its i, which leaves a gap in the element ids but
        // no duplicate.
        if (!u.trybWWW && !m.Widoczne)
            continue;
        const QString idText = QString::number(m.ID);
        const QString iText = QString::number(i);
        const QString nazwa = HtmlEscape(m.Nazwa);
        const QString fi = WspolrzednaMapy(m.Szerokosc, 90);
        const QString la = WspolrzednaMapy(m.Dlugosc, 180);
        // Both halves are needed: a latitude of 95 with a good longitude gives no marker, and the
        // name stays plain text.
        const bool wspolrzedne = !fi.isEmpty() && !la.isEmpty();
        // A caller taking the places one by one numbers their markers itself.
        const QString kText = u.miejsce ? kZnakNumeruMiejsca : QString::number(k);

        int R = 0;
        const QString odwolania = odwolaniaMiejsca(m, u, tekstOdwolania, celIstnieje, R);
        // The website leaves out a place none of whose uses it publishes:
        // its monograph page and its pictures' pages are not even asked for,
        // as asking writes them.
        if (u.trybWWW && R == 0)
            continue;
        QString monografia;
        if (u.trybWWW) {
            monografia = u.linkMonografii ? u.linkMonografii(m) : QString();
            if (monografia.isEmpty())
                monografia = QStringLiteral("&nbsp;");
        }

        QString komorkaNazwy;
        // With marker 2 at 52.2 and 21.0 the link calls pokazPoz(2,52.2,21.0), which centres the
        // map at its current zoom and turns that marker red.
        if (wspolrzedne)
            komorkaNazwy = QStringLiteral("<A HREF=\"#") + idText + QStringLiteral("\" onclick=\"return pokazPoz(") +
                           kText + QLatin1Char(',') + fi + QLatin1Char(',') + la + QStringLiteral(")\">") + nazwa +
                           QStringLiteral("</A>");
        else
            komorkaNazwy = nazwa;
        if (u.trybKarty)
            komorkaNazwy += QStringLiteral(" <A HREF=\"em") + idText + QStringLiteral("\">(...)</A>");

        const QString zdjecia = u.zdjecia ? u.zdjecia(m) : QString();
        QString opis;
        if (!m.Opis.isEmpty())
            opis = QStringLiteral("<div style=\"margin-top:7px;margin-bottom:5px\">") + TextToHtml(m.Opis) +
                   QStringLiteral("</div>");
        const QString szczegoly = QStringLiteral("<div id=\"p") + iText +
                                  QStringLiteral("\" style=\"margin-top: 5px;display: none\">") + odwolania + zdjecia +
                                  opis + QStringLiteral("</div>");
        QString przelacznik;
        // With nothing to unfold there is no [+] and no "sp" element. The popup's link still names
        // that id, and openElement passes over an element it does not find.
        if (R == 0 && zdjecia.isEmpty() && opis.isEmpty())
            przelacznik = QStringLiteral("&nbsp;");
        else
            przelacznik = QStringLiteral("&nbsp;<a style=\"display: inline;text-decoration: none\" id=\"sp") + iText +
                          QStringLiteral("\" href=\"#") + idText + QStringLiteral("\" onclick=\"showElement('p") +
                          iText + QStringLiteral("','sp") + iText + QStringLiteral("')\">[+]</a>");

        QString wpis;
        QString pozycja;
        if (!u.trybWWW || R > 0) {
            wpis += QStringLiteral("<table border=\"0\" width=\"100%\"><tr>"
                                   "<td class=\"nazwaMiejsca\" valign=\"top\" align=\"right\" width=\"30\"><b>") +
                    QString::number(r) +
                    QStringLiteral("</b>. </td><td  valign=\"top\" class=\"nazwaMiejsca\"><b><a name=\"") + idText +
                    QStringLiteral("\">") + komorkaNazwy + QStringLiteral("</a></b><BR>") + szczegoly +
                    QStringLiteral("</td>");
            if (u.trybWWW)
                wpis += QStringLiteral("<td  width=\"20\" valign=\"top\" align=\"right\" class=\"nazwaMiejsca\">") +
                        monografia + QStringLiteral("</td>");
            wpis += QStringLiteral("<td  width=\"30\" valign=\"top\" align=\"right\" class=\"nazwaMiejsca\"><b>") +
                    QString::number(R) +
                    QStringLiteral("</b></td><td  width=\"25\" valign=\"top\" align=\"center\" "
                                   "class=\"nazwaMiejsca\">") +
                    przelacznik + QStringLiteral("</td></tr></table>") + kCrLf;
            ++r;
        }

        // The popup text is escaped in two layers: the name for HTML, then the finished HTML for
        // the script string that holds it. For i 0, marker 0 and ID 5 its link calls
        // clickElement('p0','sp0',0,5), which unfolds the list entry and sets the hash to #5.
        if (wspolrzedne && (!u.trybWWW || R >= 1)) {
            // The marker's number stands in the hint as it is (digits, or the
            // caller's mark), beside the escaped text around it.
            const QString podpowiedz =
                TextToJs(QStringLiteral("<div class=\"hintInfo\"><B>") + nazwa + QStringLiteral("</B><BR>") +
                         liczbaOdwolan + QString::number(R) +
                         QStringLiteral("<BR><BR><a href=\"#\" onClick=\"clickElement('p") + iText +
                         QStringLiteral("','sp") + iText + QStringLiteral("',")) +
                kText + TextToJs(QLatin1Char(',') + idText + QStringLiteral(")\">") + wskaz + QStringLiteral("</a>"));
            // The name is escaped for the script only, being kept as data, while the hint is what
            // the popup shows. The coordinates go in as they are, since WspolrzednaMapy lets
            // through just a sign, digits and a point.
            pozycja = QStringLiteral("items[") + kText + QStringLiteral("] = new adressInfo('") + TextToJs(m.Nazwa) +
                      QStringLiteral("','") + fi + QStringLiteral("','") + la + QStringLiteral("','") + podpowiedz +
                      QStringLiteral("',") + QString::number(R) + QStringLiteral(",0);") + kCrLf;
            ++k;
        }
        // With the callback set nothing is gathered here, so a large dictionary need not be held
        // as one text. The places still arrive in name order.
        if (u.miejsce) {
            if (!wpis.isEmpty())
                u.miejsce(wpis, pozycja, R, m);
        } else {
            lista += wpis;
            pozycje += pozycja;
        }
    }
    // Empty here means that the places were handed out one by one, not that there were none.
    if (u.miejsce)
        return {};

    return stronaMapy(u, lista, pozycje);
}

// lista and pozycje go in without escaping, so they should be the texts u.miejsce received, with
// the marks already replaced. Those numbers have to run from 0 without gaps: with items[0] and
// items[2] but no items[1], DodajMarker would fail on undefined and the later markers would be
// missing.
QString StronaMapyMiejsc(const UstawieniaStronyMapy& u, const QString& lista, const QString& pozycje)
{
    return stronaMapy(u, lista, pozycje);
}

// The bytes are UTF-8 because the head of the full page declares that charset. error is handed on
// unchanged, null included, and the result is that of WriteFileAtomically.
bool ZapiszStroneMapy(const QString& strona, const QString& plik, QString* error)
{
    return WriteFileAtomically(plik, strona.toUtf8(), error);
}

} // namespace orma::commands
