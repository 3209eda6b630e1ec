#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// The coordinate pair of the place and grave-card editors: the two paste
// formats and the map link, apart from any window.

// What a paste came to: the texts to write into the latitude and longitude
// fields (in the order written, so a second value of one kind wins) and the
// numbers of the texts to show, one per refused item.
struct WklejenieWspolrzednych
{
    struct Zapis
    {
        bool szerokosc = true; // the latitude field, else the longitude field
        QString tekst;
    };
    QList<Zapis> zapisy;
    QList<int> komunikaty;
};

// Hemisphere letters with degrees, minutes and seconds, the letter in front
// ("N 52° 11' 12''") or behind ("51°17'05.3''N"); text 564 for an item
// without a letter. Values are written with seven decimals and a point.
WklejenieWspolrzednych ParsujWspolrzedneDMS(const QString& schowek);
// A pair of decimal numbers split at ";" or, failing that, at ","; each part
// with its commas turned into points. Text 1610 unless there are two parts.
WklejenieWspolrzednych ParsujWspolrzedneDziesietne(const QString& schowek);

// A coordinate as written into a field: seven decimals, a point, no
// exponent, whatever the locale.
QString TekstWspolrzednej(double wartosc);
// A coordinate field's text read by the "," rule: every "." read as ",", the
// comma the decimal separator. Nothing when it is not a number.
std::optional<double> CzytajWspolrzedna(const QString& tekst);

// The map address of the pair under the map service's base address: the
// texts percent-encoded into the query, so nothing typed can change the
// address beyond its own value.
QUrl AdresMapy(const QString& baza, const QString& szerokosc, const QString& dlugosc);
// Hands the address to the system's browser only when it is http or https;
// false otherwise. The opener is the seam tests record.
bool OtworzMape(const QUrl& adres);
inline std::function<void(const QUrl&)> OtwieranieAdresu;

// The map service's base address ([Ustawienia] MapBaseUrl) and its default.
QString& AdresBazowyMapy();
QString DomyslnyAdresMapy();
