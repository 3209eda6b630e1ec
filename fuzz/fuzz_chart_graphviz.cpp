// Arbitrary bytes as dot's plain layout, read back by the All-In-One graph
// over a small family database: nothing may crash or misbehave on numbers
// out of range, a layout without its "graph" or "stop" line is refused with
// an empty graph and a reason, and a layout taken holds nodes of the
// database's records only. The family lines are then laid over it.

#include "FuzzFamily.h"
#include "FuzzSupport.h"

#include "chart/KVDrzewo.h"

using orma::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const orma::fuzz::Process& process = orma::fuzz::Process::get(true);
    static KVBaza baza;
    static const bool built = [] {
        orma::fuzz::buildFamily(baza);
        return true;
    }();
    (void)built;
    static const QString plik = process.path(QStringLiteral("kv.dot.plain"));
    check(orma::fuzz::writeFile(plik, orma::fuzz::bytesOf(data, size)));

    for (const int limit : {-1, 1}) {
        KVDrzewo graf;
        graf.Baza = &baza;
        graf.Ustawienia.IdOsoby = 1;
        graf.Ustawienia.RodzajZakresu = 1;
        graf.Ustawienia.LimitPrzodkow = limit;
        graf.Ustawienia.LimitPotomkow = limit;
        if (!CzytajPlainGraphviz(graf, plik, false)) {
            check(graf.GetOsobaCount() == 0 && graf.GetRodzinaCount() == 0 && graf.GetRelacjaCount() == 0);
            check(!graf.Ustawienia.Blad.isEmpty());
            continue;
        }
        for (const KVDrzewoItem& n : graf.Osoby)
            check(n.person && baza.FindOsoba(n.person->Id) == n.person);
        for (const KVDrzewoItem& n : graf.Rodziny)
            check(n.union_ && baza.FindZwiazek(n.union_->ID) == n.union_);
        (void)UlozLinieRodzin(graf);
    }
    orma::MessageScript::reset();
    return 0;
}
