#pragma once

// The links of the desktop page: command names of the main window instead
// of addresses. Every navigation of the page's browser comes here first:
// a command cancels the navigation and runs; the page itself loads; web and
// mail addresses go to the system; everything else is cancelled.

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class CommandHost;
class KVBaza;
class TDaneOsoby;

namespace orma::pulpit {

// What the page keeps between its builds.
struct StanPulpitu
{
    int NumerPanelaStatystyk = 0; // the statistics panel on show
    int IdOsobyPulpitu = -1;      // the person of the last family-form link
};

// What the links reach beyond the commands' host. Unset members do nothing.
struct OknaPulpitu
{
    // The page built anew: kind (StronaPulpitu.h), the two bar animations.
    std::function<void(int rodzaj, bool animA, bool animB)> generuj;
    // The full online backup; until it is set "showChmura" only cancels.
    std::function<void()> kopiaOnline;
    // A web or mail address handed to the system.
    std::function<void(const QUrl& adres)> otworzZewnetrznie;
    // The explanation of the quality index.
    std::function<void()> pokazStopien;
    // The GEDCOM import of the main window.
    std::function<void()> importGedcom;
    // The person menu for the desktop person (its captions set first).
    std::function<void(int idOsoby)> menuOsoby;
    // The address "korvex" opens (from the settings).
    QUrl stronaProduktu;
};

// The command name of an address: the file name without its extension of a
// local address; empty for any other (a web page never runs a command).
QString NazwaPolecenia(const QUrl& adres);

// The handler: true when the browser is to load the address (only the page
// itself, `plikStrony`).
bool ObsluzLinkPulpitu(const QUrl& adres, const QString& plikStrony, KVBaza& baza, CommandHost& host, StanPulpitu& stan,
                       const OknaPulpitu& okna);

// The captions of the person menu's five tree items for the person, by the
// items' object names in this order: PulpitPotomkw1, PulpitPrzodkw1,
// PulpitPrzodkwPotomkw1, PulpitPrzodkwWachlarz1, PulpitPrzodkwRodzestwo1.
// A count not yet computed, and a sum with such a part, shows "?".
QStringList PodpisyDrzewPulpitu(const KVBaza& baza, const TDaneOsoby& osoba);
extern const char* const kPozycjeDrzewPulpitu[5];

// The address of the maker's product page: [Ustawienia] StronaProduktu of
// the settings file, the maker's page when it is missing. Only web
// addresses are taken.
QUrl StronaProduktu(const QString& plikUstawien);

} // namespace orma::pulpit
