// Deleting persons with their cascades from a database of 100,000 persons
// and 40,000 unions, in which persons own multimedia items, events and
// citations, stand on grave cards and group photos, are godparents, tree
// roots and subjects of tasks, and name places of the place index.
//
// BM_DeletePersons deletes 1,000 persons spread over the list in one
// DeleteRecords call (the way a command deleting many selected persons
// should). BM_DeletePersonsOneByOne deletes persons with the pair
// DeleteOsobaZwiazki + DeleteOsoba, one at a time, as a command deleting
// them one after another does, in a database built here rather than opened:
// the first delete makes the reference index (the open makes it when it
// reads a file), and each after that costs what refers to its person, so
// the time grows with the count, not with its square.
// BM_DeleteOnePersonAfterEdits is deleting in a working session, 100 times
// (the figure is of all 100): the index made as the open makes it, then
// each time edits that name other persons and add a person, then the delete
// of a person the edits did not name (named:0) or of one they named
// (named:1: the delete reads what the index names and the records the
// edits wrote the person into, so both cost what refers to the person).

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>

#include "model/KVBaza.h"

namespace {

constexpr int OsobyCount = 100000;
constexpr int ZwiazkiCount = 40000;
constexpr int FirstOsoba = 10001;
constexpr int FirstZwiazek = FirstOsoba + OsobyCount;

QString placeName(int i)
{
    return QStringLiteral("Miejscowość %1").arg(i % 2000);
}

// Ids above the persons and unions for everything else.
class Ids
{
public:
    int next() { return m_next++; }

private:
    int m_next = FirstZwiazek + ZwiazkiCount;
};

void fill(KVBaza& baza)
{
    Ids ids;
    const auto media = [&baza, &ids](RefIdList& owner) {
        auto* z = new TZdjecie;
        z->ID = ids.next();
        baza.AddZdjecie(z);
        owner.append(z->ID);
    };
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = ids.next();
    baza.AddZrodlo(zrodlo);
    const auto cite = [&baza, &ids, zrodlo](RefIdList& owner, int typ, int idObiektu) {
        auto* c = new TZrodloOdwolanie;
        c->ID = ids.next();
        c->TypObiektu = typ;
        c->IdObiektu = idObiektu;
        c->IdZrodla = zrodlo->ID;
        baza.AddOdwolanie(c);
        zrodlo->Odwolania.append(c->ID);
        owner.append(c->ID);
    };

    for (int i = 0; i < OsobyCount; ++i) {
        auto* p = new TDaneOsoby;
        p->Id = FirstOsoba + i;
        p->Nazwisko = QStringLiteral("Nowak");
        p->Miejsceur = placeName(i);
        if (i % 3 == 0)
            p->Miejscezg = placeName(i + 11);
        if (i % 50 == 7)
            p->IdMatkaCh = FirstOsoba + (i + 500) % OsobyCount;
        if (i % 5 == 0)
            media(p->Zdjecia);
        if (i % 10 == 0) {
            auto* e = new TZdarzenie;
            e->ID = ids.next();
            e->Dotyczy = TZdarzenie::DotyczyOsoba;
            e->IDDotyczy = p->Id;
            e->Miejsce = placeName(i + 5);
            media(e->Zdjecia);
            baza.AddZdarzenie(e);
            p->Zdarzenia.append(e->ID);
        }
        if (i % 10 == 3)
            cite(p->Odwolania, TZrodloOdwolanie::TypOsoba, p->Id);
        baza.AddOsoba(p);
    }
    for (int i = 0; i < ZwiazkiCount; ++i) {
        auto* z = new TRodzina;
        z->ID = FirstZwiazek + i;
        z->Maz = FirstOsoba + 2 * i;
        z->Zona = i % 8 == 0 ? -1 : z->Maz + 1; // some unions without a wife
        z->Ceremonia1.MiejsceCeremonii = placeName(i + 3);
        for (int c = 0; c < 2; ++c) {
            auto* d = new TDziecko;
            d->IdOsoby = FirstOsoba + 2 * ZwiazkiCount + (2 * i + c) % (OsobyCount - 2 * ZwiazkiCount);
            z->Dzieci.emplace_back(d);
        }
        if (i % 4 == 0)
            media(z->Zdjecia);
        if (i % 10 == 1)
            cite(z->Odwolania, TZrodloOdwolanie::TypZwiazek, z->ID);
        baza.AddZwiazek(z);
        for (int id : z->SpouseIds()) {
            if (TDaneOsoby* o = baza.FindOsoba(id))
                o->Zwiazki.append(z->ID);
        }
    }
    for (const auto& z : baza.Zwiazki)
        z->ResolveSpouses(&baza);
    for (int i = 0; i < 2000; ++i) {
        auto* k = new TKartaGrobu;
        k->ID = ids.next();
        k->Osoby = {FirstOsoba + 37 * i, FirstOsoba + 37 * i + 1};
        media(k->Zdjecia);
        baza.AddKartaGrobu(k);
    }
    for (int i = 0; i < 500; ++i) {
        auto* g = new ZG_Zdjecie;
        g->ID = ids.next();
        for (int m = 0; m < 5; ++m) {
            ZG_Element e;
            e.IdOsoby = FirstOsoba + (i * 197 + m * 13) % OsobyCount;
            g->AddElement(e);
        }
        baza.AddZdjecieGrupowe(g);
    }
    for (int i = 0; i < 100; ++i) {
        auto* w = new TWidok;
        w->ID = ids.next();
        w->cIdOsoby = FirstOsoba + i * 1000;
        baza.Widoki.Append(w);
    }
    for (int i = 0; i < 1000; ++i) {
        KVTodoItem t;
        t.ID = ids.next();
        t.DotyczyTyp = KVTodoItem::DotyczyOsoba;
        t.DotyczyID = FirstOsoba + i * 100;
        AppendTodoItem(baza, t);
    }
    baza.ID = ids.next();
    baza.RebuildMiejscaIndex();
}

// A fresh database for every run: the deletes empty what they measure.
std::unique_ptr<KVBaza> freshDatabase()
{
    auto baza = std::make_unique<KVBaza>();
    gBaza = baza.get();
    fill(*baza);
    return baza;
}

// count persons spread evenly over the list.
QList<TDaneOsoby*> spread(KVBaza& baza, int count)
{
    QList<TDaneOsoby*> out;
    for (int i = 0; i < count; ++i)
        out.append(baza.FindOsoba(FirstOsoba + i * (OsobyCount / count) + 1));
    return out;
}

void BM_DeletePersons(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = freshDatabase();
        KVBaza::DeleteSet set;
        set.persons = spread(*baza, count);
        state.ResumeTiming();

        baza->DeleteRecords(set);

        state.PauseTiming();
        if (baza->GetOsobaCount(false) != OsobyCount - count)
            state.SkipWithError("persons not deleted");
        gBaza = nullptr;
        baza.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DeletePersons)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeletePersonsOneByOne(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = freshDatabase();
        const QList<TDaneOsoby*> osoby = spread(*baza, count);
        state.ResumeTiming();

        for (TDaneOsoby* o : osoby) {
            baza->DeleteOsobaZwiazki(o->Id);
            baza->DeleteOsoba(o);
        }

        state.PauseTiming();
        gBaza = nullptr;
        baza.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DeleteOnePersonAfterEdits(benchmark::State& state)
{
    const bool named = state.range(0) != 0;
    constexpr int Deletes = 100;
    for (auto _ : state) {
        state.PauseTiming();
        auto baza = freshDatabase();
        baza->ReferenceIndexForDelete(); // as the open makes it
        const QList<TDaneOsoby*> osoby = spread(*baza, Deletes);
        for (int k = 0; k < Deletes; ++k) {
            const int target = osoby[k]->Id;
            baza->FindOsoba(FirstOsoba + 2 * k + 7)->IdMatkaCh = named ? target : FirstOsoba + 2 * k + 9;
            baza->FindOsoba(FirstOsoba + 2 * k + 8)->Nazwisko = QStringLiteral("Kowalska");
            auto* nowa = new TDaneOsoby;
            nowa->Id = baza->NextId();
            nowa->IdOjciecCh = FirstOsoba + 2 * k + 11;
            baza->AddOsoba(nowa);
            baza->MarkModified();
            state.ResumeTiming();

            baza->DeleteOsobaZwiazki(target);
            baza->DeleteOsoba(osoby[k]);

            state.PauseTiming();
            if (baza->FindOsoba(FirstOsoba + 2 * k + 7)->IdMatkaCh == target)
                state.SkipWithError("a godparent id left behind");
        }
        gBaza = nullptr;
        baza.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Deletes);
}
BENCHMARK(BM_DeleteOnePersonAfterEdits)->ArgName("named")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_DeletePersonsOneByOne)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
