#pragma once

// The 12-generation family of the chart benchmarks: the descendant tree of
// one root (every descendant but the last generation married, two or three
// children per union, about 65,000 persons in the tree) in a database of
// 100,000 persons, built once per program.

#include <QString>

#include <vector>

#include "chart/TWidokChart.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"

namespace orma::bench {

inline constexpr int ChartOsobyCount = 100000;
inline constexpr int ChartPokolenia = 12;
inline constexpr int ChartPierwszeId = 10001;

struct ChartFamily
{
    KVBaza baza;
    int korzen = -1;
    int potomkowie = 0;
};

inline TDaneOsoby* addPerson(KVBaza& baza, int id, int plec, int rok)
{
    auto* o = new TDaneOsoby;
    o->Id = id;
    o->Plec = plec;
    o->ImiePierwsze = plec == 1 ? QStringLiteral("Jan") : QStringLiteral("Anna");
    o->Nazwisko = QStringLiteral("Kowalski %1").arg(id % 97);
    o->Dataur.FromStoredText(QString::number(rok));
    baza.AddOsoba(o);
    return o;
}

// The tree grows by generations: each descendant of generations 0 to 10
// marries a spouse from outside and has three children (the first 9 of
// every 20 in a generation) or two. Persons outside the tree (other
// branches of the file) fill the database up to its size.
inline ChartFamily& chartFamily()
{
    static ChartFamily f;
    static const bool gotowa = [] {
        ChartFamily& r = f;
        KVBaza& baza = r.baza;
        int id = ChartPierwszeId;
        int idZwiazku = 500001;
        std::vector<int> pokolenie{id};
        r.korzen = id;
        addPerson(baza, id++, 1, 1700);
        for (int g = 0; g < ChartPokolenia - 1; ++g) {
            std::vector<int> nastepne;
            for (size_t i = 0; i < pokolenie.size(); ++i) {
                TDaneOsoby* osoba = baza.FindOsoba(pokolenie[i]);
                TDaneOsoby* malzonek = addPerson(baza, id++, 1 - (osoba->Plec == 1 ? 1 : 0), 1700 + 25 * g);
                auto* z = new TRodzina;
                z->ID = idZwiazku++;
                z->Maz = osoba->Plec == 1 ? osoba->Id : malzonek->Id;
                z->Zona = osoba->Plec == 1 ? malzonek->Id : osoba->Id;
                const int dzieci = (i % 20) < 9 ? 3 : 2;
                for (int k = 0; k < dzieci; ++k) {
                    addPerson(baza, id, k % 2, 1725 + 25 * g);
                    auto* d = new TDziecko;
                    d->IdOsoby = id++;
                    z->AddDziecko(d);
                    nastepne.push_back(d->IdOsoby);
                }
                baza.AddZwiazek(z);
                osoba->Zwiazki.append(z->ID);
                malzonek->Zwiazki.append(z->ID);
            }
            r.potomkowie += static_cast<int>(pokolenie.size());
            pokolenie = std::move(nastepne);
        }
        r.potomkowie += static_cast<int>(pokolenie.size());
        for (; baza.GetOsobaCount(false) < ChartOsobyCount; ++id)
            addPerson(baza, id, id % 2, 1900);
        for (const auto& z : baza.Zwiazki)
            z->ResolveSpouses(&baza);
        return true;
    }();
    Q_UNUSED(gotowa);
    gBaza = &f.baza;
    return f;
}

inline TWidokChart descendantView(KVBaza& baza, int korzen)
{
    TWidok w;
    w.cIdOsoby = korzen;
    w.Ustawienia.Tryb = 1;
    return TWidokChart(w, &baza);
}

inline TWidokChart descendantView(ChartFamily& f)
{
    return descendantView(f.baza, f.korzen);
}

} // namespace orma::bench
