#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/AtomicBatchWriter.h"

class GrupyDrzew;
class KVBaza;
struct OpcjePublikacji;
namespace orma {
class Progress;
}

// What the preparation of a publication hands on to the file list window.
struct PrzekazaniePublikacji
{
    enum class Wynik { Gotowe, Przerwano, Blad };
    Wynik wynik = Wynik::Blad;
    // When not Gotowe: the text for the user, naming the file when a file
    // could not be made (or was being made when the run was stopped).
    QString komunikat;

    QString folderMultimediow; // "<folder of the data file>/multimedia/"
    QString folderMonografii;  // "<data file without extension>_monografie/"
    QList<int> monografie;     // the ids of the monographs selected, in the order found
    bool skalujZdjecia = false;
    int szerokoscZdjec = 0; // 600 at least when the pictures are scaled
    // The files placed in the work folder: dane.xml, then the PDFs of the trees.
    QStringList pliki;
};

// The texts of the checks before anything is read.
QString KomunikatBrakKatalogu();                 // "Wskaż poprawny katalog na pliki publikacji!"
QString KomunikatBrakPliku(const QString& plik); // "Nie można odnaleźć pliku ! [" + path + "]"
QString KomunikatNieWczytano();                  // "Nie można wczytać danych z pliku!"

// The name of the PDF of a tree view in the work folder: "drzewo_<id>.pdf".
QString NazwaPdfDrzewa(int idWidoku);

// "Dalej  >>" without its windows: checks the work folder and the data file,
// loads the whole data file into the database (the data file is only read)
// and the parameter sets of the trees from "zestawy.xml" in the configuration
// folder (copied there from the program folder when missing), cuts the data
// down by the options and the family filter, selects the monographs, writes
// dane.xml and, when asked, the PDF of every tree of the groups. Everything
// is made in a staging folder inside the work folder and moved into place
// only when the whole run ended well: a stop (asked through `postep`
// between the steps and the trees) or a failure leaves the previous
// publication as it was, and the staging folder goes. The scaling width
// below 600 of ticked scaling becomes 600, in the options too. The caller
// shows the message of a run that did not end well.
PrzekazaniePublikacji PrzygotujPublikacje(KVBaza& baza, OpcjePublikacji& opcje, const GrupyDrzew& grupy,
                                          const QString& folderKonfiguracji, orma::Progress* postep = nullptr,
                                          bool pdfyDrzew = true);

// A test's way to make placing a file of the publication fail (see
// AtomicBatchWriter).
AtomicBatchWriter::FaultHook& AwariaPublikacjiDlaTestow();
