#pragma once

// The persons' statistics of the desktop page: one walk over every person of
// the database fills the counters, sums and maxima and an ordered map from a
// group key to a number, the keys chosen by the statistics kind; the panel
// rows (label, value, base) are then made from them for one of the fourteen
// panels.

#include <QList>
#include <QString>
#include <QStringList>

#include <map>

class KVBaza;

// A small accumulator of whole numbers (the union panel's averages and
// extremes). Max and Min are -1 until the first value.
struct StatystykaMinMax
{
    int Liczba = 0;
    int Max = -1;
    int Min = -1;
    int Suma = 0;

    void Dodaj(bool bierz, int wartosc);
    // Suma / Liczba, or -1 without values.
    double Srednia() const;
};

// The order of a ranking's (key, count) pairs.
enum class PorzadekPar {
    WgLiczby, // by count from the highest, equal counts by key text ascending
    WgKlucza, // by key text ascending
};

struct KVStatystykiOsob
{
    int LiczbaOsob = 0;
    int LiczbaMezczyzn = 0;
    int LiczbaKobiet = 0;
    int LiczbaZyjacych = 0;
    int LiczbaZmarlych = 0;
    int LiczbaZyjacychKobiet = 0;
    int LiczbaZmarlychKobiet = 0;
    int LiczbaZyjacychMezczyzn = 0;
    int LiczbaZmarlychMezczyzn = 0;
    double SumaGQI = 0;
    double SumaGQIZmarlych = 0;
    double SumaGQIZyjacych = 0;
    double SumaGQIKobiet = 0;
    double SumaGQIMezczyzn = 0;
    int MaxWiekKobiet = 0;
    int SumaWiekuKobiet = 0;
    int LiczbaWiekuKobiet = 0;
    int MaxWiekMezczyzn = 0;
    int SumaWiekuMezczyzn = 0;
    int LiczbaWiekuMezczyzn = 0;
    int MaxWiekZyjacychKobiet = 0;
    int SumaWiekuZyjacychKobiet = 0;
    int LiczbaWiekuZyjacychKobiet = 0;
    int MaxWiekZyjacychMezczyzn = 0;
    int SumaWiekuZyjacychMezczyzn = 0;
    int LiczbaWiekuZyjacychMezczyzn = 0;
    // Group key to number; QString's order compares UTF-16 code units.
    std::map<QString, int> Mapa;

    // The rows of the panel on show: -1 in Wartosci marks a spacer (a section
    // header in the union panel), -2 a header without value; Podstawy holds
    // the union panel's bar bases (-1: no bar).
    QStringList Etykiety;
    QList<double> Wartosci;
    QList<int> Podstawy;

    // Every counter, sum and maximum back to 0 and the map emptied; the rows stay.
    void Reset();

    // The rows of the general panel (0); the number of persons.
    int WypelnijOgolna();
    // The rows of the life-span panel (11); the larger of the two highest ages.
    int WypelnijSredniaZycia();
    // The rows and bases of the union panel (13) from every union of the
    // database; -1.
    int WypelnijZwiazki(const KVBaza& baza);
    // The rows of a ranking panel from the map: entries in the order asked,
    // at most `limit`, a spacer between two entries. The oldest-persons panel
    // (10) shows the person's age as its value (its order still the map's).
    // The highest value met (0 when none is above 0).
    int WypelnijRanking(const KVBaza& baza, int panel, int limit, PorzadekPar porzadek);
};

// Fills the block for the statistics kind (0 to 13) from every person of the
// database, the person filter ignored. Kinds 6 and 7 hold all twelve months,
// 12 all twelve signs, 8 and 9 every decade from the earliest to the current
// year.
void ZbierzStatystyki(KVBaza& baza, int rodzaj, KVStatystykiOsob& s);

// In how many days an anniversary comes: "dzisiaj", "jutro", "za dwa dni",
// "za N dni".
QString GetZaIleDniText(int dni);

// The key of a month in the month panels: two digits, "-" and the month's
// name on its own ("03-marzec"), so that text order is calendar order.
QString KluczMiesiaca(int miesiac);
// The key of the decade of a year: "1890-1899".
QString KluczDekady(int rok);
