#pragma once

#include <QString>

class KVBaza;
class ReportCanvas;

// The kinship (mode 1), godparents (2) and comments (3) report form without
// a window: its choices, the kinship scope they make and the report.

struct OpcjeFormularzaPokrewienstwa
{
    int tryb = 1;
    int idOsoby = -100;
    QString tytul;
    bool dataZwiazku = false; // "Dodaj informację o związku"
    bool poziomo = false;     // "Układ wydruku - poziomy"
    int opis = 0;             // index of the person-description format
    int dataUrZyjacych = 1;   // 0 none, 1 full date, 2 year only
    int dataUrZmarlych = 1;
    int dataZg = 1;
    int datyZwiazku = 1; // 0 none, 1 full date, 2 year only, 3 year only while one of the two lives
    int zwMiejsca = 1;   // 0 no, 1 yes
    bool liniaProsta = true, liniaWstepna = true, liniaZstepna = true;
    bool liniaBoczna = true, rodzenstwo = true, rodzenstwoPrzyrodnie = true, krewni3 = true, krewni4 = true;
    bool matkaChrzestna = true, ojciecChrzestny = true;
    bool komOsoby = true, komZwiazki = true, komOgolne = true;
};

namespace FormularzPokrewienstwa {

// The eight kinship bits: each part counts only with its line ticked.
unsigned Zakres(const OpcjeFormularzaPokrewienstwa& o);
// The title an opening gives: the person of `baza` in the chosen description
// format, else the mode's caption ("Pokrewieństwo", "Raport rodzice
// chrzestni", "Raport lista komentarzy").
QString Tytul(const KVBaza& baza, int idOsoby, int opis, int tryb);
QString NazwaTrybu(int tryb);
// Composes the report of `baza` on a copy of the canvas given, in the
// report's own format and union options, and shows the preview. A comments
// report that finds nothing shows "Brak przypisanych komentarzy do wybranych
// obiektów" instead; false then.
bool Generuj(KVBaza& baza, const ReportCanvas& canvas, const OpcjeFormularzaPokrewienstwa& o);

} // namespace FormularzPokrewienstwa
