#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class KVBaza;
class ReportCanvas;
class TDaneOsoby;

// The relationship calculator's logic: how two persons are related, the
// kinship words and the kinship report of their common ancestor. The window
// (ui/TFormKalkulatorPokre) only shows what these return.

// The three labels of a person group: name (first name first, with the
// maiden name), birth and death lines under the canvas's display profile.
struct EtykietyOsoby
{
    QString imie;
    QString urodzenie;
    QString zgon;
};
EtykietyOsoby EtykietyKalkulatora(TDaneOsoby& osoba, const ReportCanvas& canvas);

// The kinship word of a line of descent: towards the ancestor (ascending)
// or towards the descendant, by generations and sex (0 female, else male).
QString kinshipName(bool ascending, int generations, int sex);
// A result line as the memo shows it: every run of blanks one blank.
QString LiniaWyniku(const QString& tekst);

// The ancestors of two persons as the chart engine places them, each with
// its generation (1 parents), depth-first with the father's line first; and
// whether either person is in the other's ancestor chart.
struct PrzodkowieDwochOsob
{
    QList<QPair<int, int>> lista1;
    QList<QPair<int, int>> lista2;
    bool drugaPrzodkiemPierwszej = false;
    bool pierwszaPrzodkiemDrugiej = false;
};
PrzodkowieDwochOsob ZbierzPrzodkow(KVBaza& baza, int id1, int id2);

// The common ancestor nearest to the first person (the first in the first
// list among equals) that the second list holds, and its generation on the
// first list; -1 when none.
int WspolnyPrzodek(const QList<QPair<int, int>>& lista1, const QList<QPair<int, int>>& lista2,
                   int* pokolenie = nullptr);

// The generations at which the two persons appear in the kinship report's
// descending walk from the root (the walk of the report, nothing written):
// 0 when a person is the root or does not appear within its 50 generations.
void PokoleniaPotomkow(KVBaza& baza, int root, int first, int second, int& g1, int& g2);

// The outcome of one computation.
struct WynikPokrewienstwa
{
    QString wynik;      // the one-line result
    QStringList opis;   // the memo lines (empty: memo hidden)
    int idPrzodka = -1; // the common ancestor, or the one person that is the other's ancestor
    QString nazwaPrzodka;
    bool raport = false; // a kinship report exists (the report buttons are shown)
    int g1 = 0;
    int g2 = 0;
};

// One computation for the two persons (ids -1 allowed) with their name
// labels and sex codes. With a canvas the kinship report of the ancestor is
// composed on it (shortened to the two lines of descent when skrocony);
// without, only its walk runs for the two generations.
WynikPokrewienstwa ObliczPokrewienstwo(KVBaza& baza, int id1, int id2, const QString& nazwa1, const QString& nazwa2,
                                       int plec1, int plec2, ReportCanvas* canvas, bool skrocony);
