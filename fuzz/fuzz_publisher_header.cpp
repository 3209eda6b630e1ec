// Arbitrary bytes as a data file whose header Ormaweb reads when the file is
// chosen: the reader may refuse them but never crash; a refused file leaves
// nothing read, the loading mark is always off again, and no view read is
// the working view or stands above the id counter.

#include "FuzzSupport.h"

#include "datafile/TDM.h"
#include "model/KVBaza.h"
#include "model/TWidok.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString plik = process.path(QStringLiteral("naglowek.kv"));
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));

    KVBaza baza;
    TDM dm;
    const bool read = dm.WczytajNaglowekBazy(baza, plik);
    check(!baza.Wczytywanie);
    check(baza.Osoby.Count() == 0 && baza.Zwiazki.Count() == 0);
    if (!read) {
        check(baza.Widoki.Count() == 0);
        check(baza.Rodziny.Items().isEmpty());
        return 0;
    }
    for (const auto& widok : baza.Widoki) {
        check(widok->ID != -100);
        check(widok->ID <= baza.ID);
    }
    return 0;
}
