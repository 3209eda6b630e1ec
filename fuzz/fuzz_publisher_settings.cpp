// Arbitrary bytes as Ormaweb.ini: the options and tree groups read from it
// are always ones the window can show (at most one birth-date choice, each
// combo box on one of its two items, only views of the data file in the
// groups), and written and read again they come back the same.

#include "FuzzSupport.h"

#include "model/KVBaza.h"
#include "model/TWidok.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/UstawieniaOrmaweb.h"

#include <memory>

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get();
    static const QString plik = OrmawebIniPath(process.path(QStringLiteral("config")));
    static const QString zapisany = OrmawebIniPath(process.path(QStringLiteral("config2")));
    QDir().mkpath(process.path(QStringLiteral("config")));
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));
    QFile::remove(zapisany);

    static const std::unique_ptr<KVBaza> baza = [] {
        auto b = std::make_unique<KVBaza>();
        for (int id : {-100, 1, 20, 21}) {
            auto* w = new TWidok;
            w->ID = id;
            w->Nazwa = QStringLiteral("Widok %1").arg(id);
            b->Widoki.Append(w);
        }
        return b;
    }();

    OpcjePublikacji opcje;
    GrupyDrzew grupy;
    check(WczytajUstawieniaOrmaweb(plik, false, opcje, grupy, *baza));
    check(int(opcje.RadioButtonBezDUR) + int(opcje.RadioButtonURAll) + int(opcje.RadioButtonURTylkoRok) <= 1);
    for (int wybor : {opcje.ComboBoxDokumentacjaOsoby, opcje.ComboBoxZG, opcje.ComboBoxZdarzenia,
                      opcje.ComboBoxMultimdia, opcje.ComboBoxOdwolania, opcje.ComboBoxMonografie})
        check(wybor == 0 || wybor == 1);
    for (const GrupyDrzew::Grupa& g : grupy.Grupy()) {
        for (const GrupyDrzew::Drzewo& d : g.drzewa)
            check(d.id > 0 && baza->FindWidok(d.id) != nullptr);
    }

    QDir().mkpath(process.path(QStringLiteral("config2")));
    check(ZapiszUstawieniaOrmaweb(zapisany, opcje, grupy));
    OpcjePublikacji again;
    GrupyDrzew againGroups;
    check(WczytajUstawieniaOrmaweb(zapisany, false, again, againGroups, *baza));
    check(again == opcje);
    check(againGroups.Grupy() == grupy.Grupy());
    return 0;
}
