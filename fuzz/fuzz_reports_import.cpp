// Arbitrary bytes as another data file imported whole into the open
// database (the source folder holds a picture and a monograph folder): the
// reader may refuse them, but a file it takes is imported without a crash,
// every record it brings gets an id the open database did not have, and
// files are copied only into the open database's multimedia and monograph
// folders, never anywhere else.

#include "FuzzFamily.h"
#include "FuzzSupport.h"

#include <QSet>

#include "datafile/TDM.h"
#include "foundation/UstawieniaGlobalne.h"
#include "reports/ImportDanych.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get(true);
    static const QString zrodla = process.path(QStringLiteral("zrodlo/"));
    static const QString multimedia = process.path(QStringLiteral("otwarta/multimedia/"));
    static const QString monografie = process.path(QStringLiteral("otwarta/monografie/"));
    static const bool ready = [] {
        UstawieniaGlobalne::UkryjOknoWczytywania = true;
        QDir().mkpath(zrodla + QStringLiteral("multimedia"));
        QDir().mkpath(zrodla + QStringLiteral("dane_monografie"));
        check(orma::fuzz::writeFile(zrodla + QStringLiteral("a.jpg"), QByteArray("\xff\xd8\xff\xe0 jpeg", 10)));
        check(orma::fuzz::writeFile(zrodla + QStringLiteral("multimedia/b.pdf"), "%PDF-1.4\n"));
        check(orma::fuzz::writeFile(zrodla + QStringLiteral("dane_monografie/o1.rvf"), "<html></html>"));
        return true;
    }();
    (void)ready;
    const QString plik = zrodla + QStringLiteral("dane.kv");
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));
    QDir(process.path(QStringLiteral("otwarta"))).removeRecursively();
    const QSet<QString> before = orma::fuzz::filesUnder(process.home());

    KVBaza zrodlo;
    TDM dm;
    orma::MessageScript::reset();
    if (!dm.WczytajBaze(zrodlo, plik, true)) {
        check(zrodlo.Osoby.Count() == 0);
        return 0;
    }

    KVBaza otwarta;
    orma::fuzz::buildFamily(otwarta);
    KVBaza* const previous = gBaza;
    gBaza = &otwarta;
    QSet<int> ids;
    for (int i = 0; i < otwarta.GetOsobaCount(false); ++i)
        ids.insert(otwarta.GetOsobaItem(i, false)->Id);
    const int osoby = otwarta.GetOsobaCount(false);
    const int zwiazki = otwarta.GetZwiazekCount(false);

    OpcjeImportu opcje;
    opcje.zakres = OpcjeImportu::Wszystko;
    FolderyImportu foldery;
    foldery.plikZrodla = plik;
    foldery.multimedia = multimedia;
    foldery.monografie = monografie;
    const WynikImportu w = ImportujDane(zrodlo, otwarta, opcje, foldery);
    gBaza = previous;

    check(otwarta.GetOsobaCount(false) == osoby + w.osoby);
    check(otwarta.GetZwiazekCount(false) == zwiazki + w.zwiazki);
    // The open database's persons keep their ids, and no person brought in
    // takes one of them (records of the source that share an id share their
    // new one, as they did in the source).
    int withOldIds = 0;
    QSet<int> after;
    for (int i = 0; i < otwarta.GetOsobaCount(false); ++i) {
        const int id = otwarta.GetOsobaItem(i, false)->Id;
        after.insert(id);
        withOldIds += ids.contains(id) ? 1 : 0;
    }
    check(after.contains(ids) && withOldIds == osoby);
    // Copies went into the open database's folders only.
    for (const QString& f : orma::fuzz::filesUnder(process.home())) {
        if (!before.contains(f))
            check(f.startsWith(QLatin1String("otwarta/multimedia/")) ||
                  f.startsWith(QLatin1String("otwarta/monografie/")));
    }
    orma::MessageScript::reset();
    return 0;
}
