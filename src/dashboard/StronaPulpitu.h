#pragma once

// The desktop page: one of three templates of the program folder's "Pulpit"
// filled from the open database (the recently added or edited persons, the
// anniversaries of today and tomorrow, one statistics panel; the start page
// with its banners) and written as "index.html" into the configuration
// folder's "temp". Record texts reach the page escaped.

#include <QDate>
#include <QList>
#include <QString>

class KVBaza;
class KVData;

namespace orma::pulpit {

// The pages: the full page, the empty panel, the start page.
enum RodzajStrony { StronaPelna = 0, StronaPusta = 1, StronaStartowa = 2 };

// One anniversary of the page.
struct RoczniceItem
{
    int Typ = 1;  // 1 birthday, 2 death anniversary, 3 name day
    int Dni = 0;  // from today (0 today, 1 tomorrow)
    int Lat = -1; // years; -1 for name days
    int IdOsoby = -1;
    QString Opis; // the person's one-line name (plain text)
};

// The templates' folder (ends with "/": the program folder's "Pulpit/") and
// the folder the page and the banners lie in (the configuration folder's
// "temp/").
QString FolderSzablonowPulpitu();
QString FolderStronyPulpitu();
QString PlikStronyPulpitu();

// The name-day text of a person ("dd-mm") as a date of the leap year 2012,
// so 29 February is read; false when it is no day and month.
bool DataImienin(const QString& tekst, KVData& data);

// The anniversaries of today and tomorrow of every person (the person
// filter ignored), by the calendar tab's three options the page obeys,
// ordered: fewer days first, then more years first.
QList<RoczniceItem> NajblizszeRocznice(KVBaza& baza, QDate dzis);
// Their rows; empty without any.
QString WierszeRocznic(const QList<RoczniceItem>& rocznice);

// The rows of the recently added (tryb 1) or edited (2) persons and the
// heading with the link to the other list.
QString OstatnieOsoby(KVBaza& baza, int tryb, QDate dzis);
QString NaglowekOstatnich(int tryb);

// The full page from its template text: persons, statistics, anniversaries.
QString WypelnijStronePelna(KVBaza& baza, const QString& szablon, int panel, bool animA, bool animB, QDate dzis);

struct WynikPulpitu
{
    bool zbudowano = false; // a page was written: the browser shows `plik`
    QString plik;
    QString blad; // why the page could not be written
};

// Builds the page of the kind (the empty panel when the database holds no
// person; the start page wins) with the statistics panel and the bar
// animation flags. Nothing in the reminder start mode or with the page
// switched off; a missing template builds nothing; the full page and the
// start page of a database with persons are rebuilt only while the page is
// out of date. Only a full page that was written clears that flag.
WynikPulpitu GenerujPulpit(KVBaza& baza, int rodzaj, bool animA, bool animB, int panel);

} // namespace orma::pulpit
