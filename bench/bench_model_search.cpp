// The quick searches of every list on a database of 100,000 persons and
// 40,000 unions with 30,000 multimedia items, 500 sources with 70,000
// citations, 2,000 grave cards, 1,000 places, 200 tree views and 100 group
// photos.
//
// Each search is measured twice: BM_Search types into the search box (the
// same field searched again with another text, as each keystroke does), and
// BM_SearchAfterChange searches once after a change to the data, when the
// texts the search compares have to be made anew.

#include <benchmark/benchmark.h>

#include <QString>

#include <functional>
#include <random>
#include <vector>

#include "BenchNames.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"

namespace {

using namespace orma::bench;

constexpr int OsobyCount = 100000;
constexpr int ZwiazkiCount = 40000;

KVBaza& database()
{
    static KVBaza* baza = [] {
        auto* b = new KVBaza;
        gBaza = b;
        std::mt19937 rng(515);
        int nextId = 300001;
        QList<TZrodlo*> zrodla;
        for (int i = 0; i < 500; ++i) {
            auto* z = new TZrodlo;
            z->ID = nextId++;
            z->Nazwa = QStringLiteral("Księgi metrykalne parafii %1").arg(i);
            b->AddZrodlo(z);
            zrodla.append(z);
        }
        const auto cite = [&](IdList& owner, int typ, int idObiektu) {
            auto* c = new TZrodloOdwolanie;
            c->ID = nextId++;
            c->TypObiektu = typ;
            c->IdObiektu = idObiektu;
            TZrodlo* z = zrodla.at(int(rng() % 500));
            c->IdZrodla = z->ID;
            c->Strona = QStringLiteral("k. %1").arg(rng() % 300);
            c->NumerAktu = QStringLiteral("%1/%2").arg(rng() % 200).arg(1850 + rng() % 150);
            b->AddOdwolanie(c);
            z->Odwolania.append(c->ID);
            owner.append(c->ID);
        };
        const auto media = [&](IdList& owner, const QString& folder) {
            auto* z = new TZdjecie;
            z->ID = nextId++;
            z->Plik = QStringLiteral("/home/jan/Genealogia/%1/skan_%2.jpg").arg(folder).arg(z->ID);
            z->Nazwa = QStringLiteral("Skan %1").arg(z->ID);
            z->Typ = TZdjecie::TypZdjecie;
            b->AddZdjecie(z);
            owner.append(z->ID);
        };
        for (int i = 0; i < OsobyCount; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = i + 1;
            const bool mezczyzna = i % 2 == 0;
            o->Plec = mezczyzna ? 1 : 0;
            o->ImiePierwsze = (mezczyzna ? kImionaM : kImionaK).at(i % 6);
            o->ImieDrugie = (mezczyzna ? kImionaM : kImionaK).at((i / 6) % 6);
            o->Nazwisko = kNazwiska.at((i / 7) % kNazwiska.size());
            if (!mezczyzna)
                o->Rodowe = kNazwiska.at((i / 11) % kNazwiska.size());
            o->Dataur.FromStoredText(storedDate(rng, 1800, 2020));
            o->Miejsceur = QStringLiteral("Miejscowość %1").arg(i % 1000);
            if (i % 5 < 3) {
                o->Zmarla = true;
                o->Datazg.FromStoredText(storedDate(rng, 1850, 2023));
            }
            if (i % 10 < 7)
                cite(o->Odwolania, TZrodloOdwolanie::TypOsoba, o->Id);
            if (i % 5 == 0)
                media(o->Zdjecia, QStringLiteral("osoby"));
            b->AddOsoba(o);
        }
        for (int i = 0; i < ZwiazkiCount; ++i) {
            auto* r = new TRodzina;
            r->ID = 200001 + i;
            r->Maz = 1 + 2 * int(rng() % (OsobyCount / 2));
            r->Zona = 2 + 2 * int(rng() % (OsobyCount / 2));
            r->Ceremonia1.DataCeremonii.FromStoredText(storedDate(rng, 1850, 2020));
            r->Ceremonia1.MiejsceCeremonii = QStringLiteral("Miejscowość %1").arg(i % 1000);
            if (i % 4 == 0)
                media(r->Zdjecia, QStringLiteral("zwiazki"));
            b->AddZwiazek(r);
            r->ResolveSpouses(b);
            b->FindOsoba(r->Maz)->Zwiazki.append(r->ID);
            b->FindOsoba(r->Zona)->Zwiazki.append(r->ID);
        }
        for (int i = 0; i < 2000; ++i) {
            auto* k = new TKartaGrobu;
            k->ID = nextId++;
            k->Osoby = {1 + 37 * i, 2 + 37 * i};
            k->Nazwa = QStringLiteral("Cmentarz parafialny %1").arg(i % 50);
            b->AddKartaGrobu(k);
        }
        for (int i = 0; i < 1000; ++i) {
            auto* m = new TMiejsce;
            m->ID = nextId++;
            m->Nazwa = QStringLiteral("Miejscowość %1").arg(i);
            m->Parafia = QStringLiteral("Parafia św. Jana w %1").arg(m->Nazwa);
            b->Miejsca.Append(m);
        }
        for (int i = 0; i < 200; ++i) {
            auto* w = new TWidok;
            w->ID = nextId++;
            w->SetParametrFromText(1, QStringLiteral("Drzewo rodziny %1").arg(kNazwiska.at(i % kNazwiska.size())));
            w->SetParametrFromText(9, QString::number(1 + i * 400));
            b->Widoki.Append(w);
        }
        for (int i = 0; i < 100; ++i) {
            auto* z = new ZG_Zdjecie;
            z->ID = nextId++;
            z->Nazwa = QStringLiteral("Zdjęcie grupowe %1").arg(i);
            z->Rodzina = kNazwiska.at(i % kNazwiska.size());
            z->Data.FromStoredText(storedDate(rng, 1900, 2020));
            b->AddZdjecieGrupowe(z);
        }
        b->ID = nextId;
        b->RebuildMiejscaIndex();
        return b;
    }();
    gBaza = baza;
    return *baza;
}

// One search box: the search run with the first text, then with the second
// (a keystroke later).
struct Search
{
    const char* name;
    std::function<void(KVBaza&, const QString&)> run;
    const char* first;
    const char* second;
    std::function<int(KVBaza&)> visible;
};

const std::vector<Search>& searches()
{
    static const std::vector<Search> all{
        {"persons: surname pattern",
         [](KVBaza& b, const QString& t) { b.FilterOsoby(false, 2, t, true, false); }, "*kow*", "*kowa*",
         [](KVBaza& b) { return b.GetOsobaCount(true); }},
        {"persons: name box words",
         [](KVBaza& b, const QString& t) { b.FilterOsoby(true, 10000, t, true, false); }, "jan n.kow",
         "jan n.kowa", [](KVBaza& b) { return b.GetOsobaCount(true); }},
        {"persons: birth date",
         [](KVBaza& b, const QString& t) { b.FilterOsoby(false, 7, t, true, false); }, "*18*", "*185*",
         [](KVBaza& b) { return b.GetOsobaCount(true); }},
        {"unions: name box words",
         [](KVBaza& b, const QString& t) { b.FilterZwiazki(true, 10000, t, true, false); }, "now", "nowa",
         [](KVBaza& b) { return b.GetZwiazekCount(true); }},
        {"unions: place pattern",
         [](KVBaza& b, const QString& t) { b.FilterZwiazki(false, 22, t, true, false); }, "*ść 1*", "*ść 12*",
         [](KVBaza& b) { return b.GetZwiazekCount(true); }},
        {"multimedia: name",
         [](KVBaza& b, const QString& t) { b.FilterZdjecia(1, t, true); }, "*skan 4*", "*skan 41*",
         [](KVBaza& b) { return b.GetZdjecieCount(true); }},
        {"group photos: name",
         [](KVBaza& b, const QString& t) { b.FilterZdjeciaGrupowe(ZG_Zdjecie::PoleNazwa, t, true); }, "*1*",
         "*12*", [](KVBaza& b) { return b.GetZdjecieGrupoweCount(true); }},
        {"tree views: name", [](KVBaza& b, const QString& t) { b.FilterWidoki(1, t, true); }, "*now*",
         "*nowa*", [](KVBaza& b) { return b.GetWidokCount(true); }},
        {"grave cards: cemetery", [](KVBaza& b, const QString& t) { b.FilterKartyGrobow(1, t, true); },
         "*1*", "*12*", [](KVBaza& b) { return b.GetKartaGrobuCount(true); }},
        {"sources: name", [](KVBaza& b, const QString& t) { b.FilterZrodla(1, t, true); }, "*1*", "*12*",
         [](KVBaza& b) { return b.GetZrodloCount(true); }},
        {"sources: citation page", [](KVBaza& b, const QString& t) { b.FilterZrodla(1001, t, true); },
         "k. 1*", "k. 12*", [](KVBaza& b) { return b.GetZrodloCount(true); }},
        {"places: name", [](KVBaza& b, const QString& t) { b.FilterMiejsca(5, t, true, 0, true); }, "ść 1",
         "ść 12", [](KVBaza& b) { return b.GetMiejsceCount(true); }},
    };
    return all;
}

void BM_Search(benchmark::State& state)
{
    KVBaza& baza = database();
    const Search& s = searches()[size_t(state.range(0))];
    state.SetLabel(s.name);
    const QString first = QString::fromUtf8(s.first);
    const QString second = QString::fromUtf8(s.second);
    s.run(baza, first); // the box's first letters
    bool odd = false;
    for (auto _ : state) {
        s.run(baza, odd ? first : second);
        odd = !odd;
    }
    state.counters["visible"] = s.visible(baza);
}
BENCHMARK(BM_Search)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

void BM_SearchAfterChange(benchmark::State& state)
{
    KVBaza& baza = database();
    const Search& s = searches()[size_t(state.range(0))];
    state.SetLabel(s.name);
    const QString first = QString::fromUtf8(s.first);
    for (auto _ : state) {
        state.PauseTiming();
        baza.MarkModified(); // an edit in between
        state.ResumeTiming();
        s.run(baza, first);
    }
    state.counters["visible"] = s.visible(baza);
}
BENCHMARK(BM_SearchAfterChange)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

} // namespace
