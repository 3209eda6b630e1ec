#pragma once

// The blank genealogical sheets shipped with the program (the person,
// union and grave card sheets, in Polish and English, as PDF and as a .doc
// that is RTF): made from one description by the report document's
// paginator and RTF writer. The build runs it once; the program only opens
// the files.

#include <QList>
#include <QString>

#include "reports/ReportDocument.h"

namespace orma::commands {

struct OpisArkusza
{
    struct Pozycja
    {
        enum Rodzaj { Notka, Sekcja, Pole, Linie };
        Rodzaj rodzaj = Pole;
        int linie = 0;
        QString tekst[2]; // Polish, English
    };
    int numer = 0;
    QString tytul[2];
    QList<Pozycja> pozycje;
};

// The description's lines ("sheet", "note", "section", "field", "lines",
// fields split at "|"; "#" comments and empty lines skipped). An empty
// list, with the line named in *blad, when a line is not understood.
QList<OpisArkusza> WczytajOpisArkuszy(const QString& tekst, QString* blad = nullptr);

// The sheet as a report document in the language (0 Polish, 1 English).
ReportDocument DokumentArkusza(const OpisArkusza& arkusz, int jezyk);

// The sheet's file name, korvex_<n>_<pl|en>.<pdf|doc>: the writer and the
// launcher both name the files through it so they always agree.
QString NazwaPlikuArkusza(int numer, bool polski, bool doc);

// Writes korvex_<n>_<pl|en>.pdf and .doc of every sheet into the folder
// (created when missing); false with the reason in *blad at the first failure.
bool ZapiszArkusze(const QList<OpisArkusza>& arkusze, const QString& folder, QString* blad = nullptr);

} // namespace orma::commands
