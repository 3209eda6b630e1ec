#pragma once

// The lists of the sources, monographs, grave-cards and places tabs that are
// not record lists of their own: citations, monographs, the persons of a
// grave card and the uses of a place, with their captions and sorts.

#include <QList>
#include <QString>
#include <QStringList>

class KVBaza;
class TMiejsce;

namespace orma::tabs {

// "Źródła [n] | Odwołania [m]".
QString PodpisZakladkiZrodel(int zrodla, int odwolania);
// "Odwołania (rows/candidates)" when some were left out, else "Odwołania (rows)".
QString PodpisOdwolan(int wiersze, int kandydaci);

// One citation row: cells of the columns "ID" to "Uwagi" (the hidden first
// column left out) and the citation's id.
struct WierszOdwolania
{
    int id = -1;
    QStringList komorki;
};
// Citation columns as shown (the hidden one left out).
QStringList KolumnyOdwolan();
// The citations of a source (widokOdwolan false) or of the whole database;
// `kandydaci` receives the number of candidates.
QList<WierszOdwolania> OdwolaniaZrodla(KVBaza& baza, bool widokOdwolan, int idZrodla, int* kandydaci);
// Sort state s: the column index (1 "ID" .. 11 "Uwagi"), negative descending;
// 0 counts as 2. Negative, 0 or positive.
int PorownajOdwolania(KVBaza& baza, const WierszOdwolania& a, const WierszOdwolania& b, int stan);
// The next sort state after a click on a column (-99999: no sort yet).
int StanSortowaniaOdwolan(int stan, int kolumna);

// One monograph row: "LP", "ID", "Dotyczy", "Typ monografii", "Prywatne",
// "Nazwa pliku"; the object id and the kind.
struct WierszMonografii
{
    int id = -1;
    int rodzaj = 0;
    QStringList komorki;
};
QStringList KolumnyMonografii();
QStringList RodzajeMonografii(); // "wszystkie", "monografia osoby", ...
// The registered monographs of the kind (0 all), in registry order, "LP"
// counting the rows.
QList<WierszMonografii> Monografie(KVBaza& baza, int rodzaj, const QString& folderMonografii);
// d: the column's tag (1 "ID" .. 5), negative descending.
int PorownajMonografie(const WierszMonografii& a, const WierszMonografii& b, int d);
// Sorts by d and renumbers "LP"; d 0 keeps the order.
void SortujMonografie(QList<WierszMonografii>& wiersze, int d);

// The persons of a grave card: description and id, alphabetical; ids of
// persons that are gone are skipped.
struct OsobaKarty
{
    QString opis;
    int id = -1;
};
QList<OsobaKarty> OsobyKartyGrobu(KVBaza& baza, int idKarty);

// One use of a place: kind caption, the using record's description, its class
// code ("1" person, "2" union, "3" event) and id.
struct UzycieMiejsca
{
    QString dotyczy;
    QString opis;
    QString klasa;
    int id = -1;
};
// The uses of the place matching the kind code, at most `maksimum` of them,
// sorted by their kind captions.
QList<UzycieMiejsca> UzyciaMiejsca(KVBaza& baza, const TMiejsce& miejsce, int rodzaj, int maksimum);

// Text comparison of the lists: the locale's, letter case counting.
int PorownajTeksty(const QString& a, const QString& b);

} // namespace orma::tabs
