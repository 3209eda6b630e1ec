#include "datafile/DaneDynamiczne.h"

#include "datafile/FreedMemory.h"
#include "datafile/DataFileRecords.h"
#include "datafile/IdTable.h"
#include "datafile/ListSorts.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/MiejscaIndex.h"
#include "model/PersonTexts.h"

#include <algorithm>
#include <climits>
#include <future>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int kMaxPass = 50; // another pass follows only up to this pass number

// The parents' union of every person: the first union in list order that
// lists the person as a child not marked adopted. Built once per count, so a
// pass costs one look-up per person instead of a scan of the union list.
std::unordered_map<int, TRodzina*> parentsIndex(const KVBaza& baza)
{
    std::unordered_map<int, TRodzina*> index;
    index.reserve(static_cast<size_t>(baza.Osoby.Count()));
    for (const auto& z : baza.Zwiazki) {
        for (const auto& d : z->Dzieci) {
            if (d->Adopcja == 0)
                index.try_emplace(d->IdOsoby, z.get());
        }
    }
    return index;
}

// ResetZwiazekCache with the persons found by `findOsoba`.
template <class FindOsoba>
void resetZwiazekCache(TRodzina* zwiazek, bool wypelnij, bool przelicz, FindOsoba findOsoba)
{
    if (!zwiazek)
        return;
    if (przelicz)
        zwiazek->ComputeDurationAndAges();
    if (zwiazek->ZonaOsoba)
        zwiazek->ZonaOsoba->ClearZwiazekInfo();
    if (zwiazek->MazOsoba)
        zwiazek->MazOsoba->ClearZwiazekInfo();
    for (const auto& d : zwiazek->Dzieci) {
        if (d->Adopcja != 0)
            continue;
        TDaneOsoby* dziecko = findOsoba(d->IdOsoby);
        if (!dziecko)
            continue;
        dziecko->ImieOjca.clear();
        dziecko->ImieMatki.clear();
        dziecko->NazwiskoMatki.clear();
        if (!wypelnij)
            continue;
        if (const TDaneOsoby* matka = zwiazek->ZonaOsoba) {
            dziecko->ImieMatki = matka->ImiePierwsze;
            dziecko->NazwiskoMatki = matka->Rodowe;
        }
        if (const TDaneOsoby* ojciec = zwiazek->MazOsoba)
            dziecko->ImieOjca = ojciec->ImiePierwsze;
    }
}

} // namespace

void ResetZwiazekCache(KVBaza& baza, TRodzina* zwiazek, bool wypelnij, bool przelicz)
{
    baza.NoteDataChanged(); // derived texts change what the quick searches compare
    resetZwiazekCache(zwiazek, wypelnij, przelicz, [&baza](int id) { return baza.FindOsoba(id); });
}

void ResetZwiazekCacheById(KVBaza& baza, int idZwiazku, bool wypelnij, bool przelicz)
{
    ResetZwiazekCache(baza, baza.FindZwiazek(idZwiazku), wypelnij, przelicz);
}

void RefreshMalzonkowie(KVBaza& baza, int idOsoby)
{
    baza.NoteDataChanged(); // derived texts change what the quick searches compare
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba)
        return;
    for (const int id : osoba->Zwiazki) {
        TRodzina* z = baza.FindZwiazek(id);
        if (!z)
            continue;
        if (z->Maz == idOsoby)
            z->ZonaOsoba = baza.FindOsoba(z->Zona);
        else if (z->Zona == idOsoby)
            z->MazOsoba = baza.FindOsoba(z->Maz);
    }
}

namespace {

// The person part of ComputeDaneDynamiczne for one person.
void resetOsoba(TDaneOsoby& p, int tryb)
{
    if (tryb == 1) {
        p.ImieOjca.clear();
        p.ImieMatki.clear();
        p.NazwiskoMatki.clear();
        p.LiczbaMultimediow = -1;
        GetZnakZodiaku(p); // clears the sign first
    } else if (tryb == 2) {
        p.ClearZwiazekInfo();
    }
}

} // namespace

void ComputeDaneDynamiczne(KVBaza& baza, bool osobyTez, int tryb)
{
    baza.NoteDataChanged(); // derived texts change what the quick searches compare
    if (osobyTez) {
        for (const auto& p : baza.Osoby)
            resetOsoba(*p, tryb);
    }
    // Every child of every union is looked up: through a table, not the map.
    const IdTable<TDaneOsoby> osoby(baza.MapaOsob);
    for (const auto& z : baza.Zwiazki)
        resetZwiazekCache(z.get(), true, true, [&osoby](int id) { return osoby.Find(id); });
}

namespace {

// The position of every person in the person list, by the person. The counts
// work on plain arrays by position instead of the records far apart in
// memory, and write the records once at the end, so that other steps may
// write other fields of the persons meanwhile without sharing cache lines
// with every pass.
class Positions
{
public:
    explicit Positions(const KVBaza& baza)
    {
        // The ids of a family file are mostly one dense range: a plain table
        // by id, checked against the record, answers with one look into
        // memory; a person whose id the table does not give is looked up
        // among the others.
        const int n = baza.Osoby.Count();
        if (n == 0)
            return;
        int low = INT_MAX;
        int high = INT_MIN;
        for (const auto& p : baza.Osoby) {
            low = std::min(low, p->Id);
            high = std::max(high, p->Id);
        }
        const long long span = static_cast<long long>(high) - low + 1;
        if (span <= 4 * static_cast<long long>(n) + 1024) {
            m_first = low;
            m_byId.assign(static_cast<size_t>(span), -1);
        }
        for (int i = 0; i < n; ++i) {
            const TDaneOsoby* p = baza.Osoby[i];
            int* slot = m_byId.empty() ? nullptr : &m_byId[static_cast<size_t>(p->Id - m_first)];
            if (slot && *slot == -1)
                *slot = i;
            else
                m_others.emplace(p, i);
        }
        m_osoby = &baza.Osoby;
    }

    // The position, or -1 for null or a person outside the list.
    int Of(const TDaneOsoby* osoba) const
    {
        if (!osoba || !m_osoby)
            return -1;
        if (!m_byId.empty()) {
            const long long k = static_cast<long long>(osoba->Id) - m_first;
            if (k >= 0 && k < static_cast<long long>(m_byId.size())) {
                const int i = m_byId[static_cast<size_t>(k)];
                if (i >= 0 && (*m_osoby)[i] == osoba)
                    return i;
            }
        }
        const auto it = m_others.find(osoba);
        return it == m_others.end() ? -1 : it->second;
    }

private:
    const OwnedList<TDaneOsoby>* m_osoby = nullptr;
    int m_first = 0;
    std::vector<int> m_byId;
    std::unordered_map<const TDaneOsoby*, int> m_others;
};

// A person a count reads: one of the list (by position), or one outside it,
// whose count no pass changes.
struct Counted
{
    int pos = -1;
    const TDaneOsoby* osoba = nullptr;
};

Counted counted(const Positions& positions, const TDaneOsoby* osoba)
{
    return {positions.Of(osoba), osoba};
}

// The counts are defined by passes over the persons still unknown, in list
// order, each person counted as soon as every person its count reads is
// (one counted earlier in the same pass included), for at most
// kMaxPass + 1 passes. Instead of walking the list again and again (a large
// file with a loop in its links keeps most persons waiting through all the
// passes), each person is counted once, after the persons it reads, and
// given the pass in which the passes would count it: the pass of each
// person it reads, one more for a person later in the list. A person whose
// pass comes after the last one, or who waits for itself through a loop or
// for a person that is never counted, stays unknown, as in the passes.
//
// `reads(k, f)` calls f(position) for every person of the list person k
// reads (repeats too) and answers false when k reads a person that is never
// counted; `count(k)` gives k's count once those are known. Returns the
// number of passes the passes would have made: one more after the last
// count when `passAfterLast` (the passes stop at a pass with nobody left),
// all of them when somebody stays unknown.
template <class Reads, class Count>
int countInPassOrder(size_t n, std::vector<int>& liczba, bool passAfterLast, Reads reads, Count count)
{
    constexpr int lastPass = kMaxPass + 1;
    std::vector<int> waiting(n, 0);
    std::vector<char> never(n, 0);
    std::vector<size_t> readersFrom(n + 1, 0);
    for (size_t k = 0; k < n; ++k) {
        never[k] = reads(k,
                         [&](size_t pos) {
                             ++waiting[k];
                             ++readersFrom[pos + 1];
                         })
                       ? 0
                       : 1;
    }
    for (size_t k = 0; k < n; ++k)
        readersFrom[k + 1] += readersFrom[k];
    std::vector<size_t> readers(readersFrom[n]);
    {
        std::vector<size_t> next(readersFrom.begin(), readersFrom.end() - 1);
        for (size_t k = 0; k < n; ++k)
            reads(k, [&](size_t pos) { readers[next[pos]++] = k; });
    }
    std::vector<int> pass(n, 0);
    std::vector<size_t> ready;
    for (size_t k = 0; k < n; ++k) {
        if (waiting[k] == 0 && !never[k])
            ready.push_back(k);
    }
    int lastCounted = 0;
    size_t counted = 0;
    for (size_t at = 0; at < ready.size(); ++at) {
        const size_t k = ready[at];
        int p = 1;
        reads(k, [&](size_t pos) { p = std::max(p, pass[pos] + (pos > k ? 1 : 0)); });
        pass[k] = p;
        if (p <= lastPass) {
            liczba[k] = count(k);
            lastCounted = std::max(lastCounted, p);
            ++counted;
        }
        // A person read by k waits no more for it; past the last pass k
        // stays unknown, and so do its readers, whose passes come later.
        for (size_t r = readersFrom[k]; r < readersFrom[k + 1]; ++r) {
            const size_t reader = readers[r];
            if (--waiting[reader] == 0 && !never[reader])
                ready.push_back(reader);
        }
    }
    if (counted < n)
        return lastPass;
    return std::min(std::max(1, lastCounted + (passAfterLast ? 1 : 0)), lastPass);
}

} // namespace

int ComputeLiczbaPrzodkow(KVBaza& baza, bool tylkoReset)
{
    baza.NoteDataChanged(); // derived texts change what the quick searches compare
    for (const auto& p : baza.Osoby)
        p->LiczbaPrzodkow = -1;
    if (tylkoReset)
        return 0;

    // The parents' union of each person in list order, looked up once: for
    // each side whether it has a spouse id, and the spouse.
    struct Rodzice
    {
        bool jest = false;
        bool bezZony = false;
        bool bezMeza = false;
        Counted zona;
        Counted maz;
    };
    const auto index = parentsIndex(baza);
    const Positions positions(baza);
    const size_t n = static_cast<size_t>(baza.Osoby.Count());
    std::vector<Rodzice> rodzice(n);
    // Looked up in runs of persons on the reader's threads: a look into
    // memory far away for every person and parent.
    const datafile::RunPlan plan = datafile::PlanRuns(n, true);
    datafile::RunParts(plan.runs, [&](size_t run) {
        for (size_t i = plan.Begin(run); i < plan.End(run); ++i) {
            const auto it = index.find(baza.Osoby[static_cast<int>(i)]->Id);
            if (it == index.end())
                continue;
            const TRodzina* u = it->second;
            rodzice[i] = {true, u->Zona == -1, u->Maz == -1, counted(positions, u->ZonaOsoba),
                          counted(positions, u->MazOsoba)};
        }
    });
    std::vector<int> liczba(n, -1);
    const auto value = [&liczba](const Counted& c) {
        return c.pos >= 0 ? liczba[static_cast<size_t>(c.pos)] : c.osoba->LiczbaPrzodkow;
    };
    // A person reads the spouses of its parents' union that have a spouse
    // id: a spouse outside the list with its count, or one of the list. A
    // spouse id that names nobody, or a spouse outside the list without a
    // count, is never ready.
    const auto reads = [&rodzice](size_t i, const auto& f) {
        const Rodzice& u = rodzice[i];
        if (!u.jest)
            return true;
        bool ok = true;
        for (const auto& [bezId, c] : {std::pair{u.bezZony, &u.zona}, std::pair{u.bezMeza, &u.maz}}) {
            if (bezId)
                continue;
            if (!c->osoba || (c->pos < 0 && c->osoba->LiczbaPrzodkow == -1))
                ok = false;
            else if (c->pos >= 0)
                f(static_cast<size_t>(c->pos));
        }
        return ok;
    };
    const auto count = [&rodzice, &value](size_t i) {
        const Rodzice& u = rodzice[i];
        int suma = 0;
        if (u.jest && u.zona.osoba)
            suma += value(u.zona) + 1;
        if (u.jest && u.maz.osoba)
            suma += value(u.maz) + 1;
        return suma;
    };
    const int passes = countInPassOrder(n, liczba, true, reads, count);
    for (size_t i = 0; i < n; ++i)
        baza.Osoby[static_cast<int>(i)]->LiczbaPrzodkow = liczba[i];
    return passes;
}

int ComputeLiczbaPotomkow(KVBaza& baza, bool tylkoReset)
{
    baza.NoteDataChanged(); // derived texts change what the quick searches compare
    for (const auto& p : baza.Osoby)
        p->LiczbaPotomkow = -1;
    if (tylkoReset)
        return 0;

    // The children of each person's unions (adopted ones included, repeats
    // kept, ids naming nobody left out), in the order the passes read them:
    // resolved once instead of in every pass.
    const IdTable<TDaneOsoby> osoby(baza.MapaOsob);
    const IdTable<TRodzina> zwiazki(baza.MapaZwiazkow);
    const Positions positions(baza);
    // Person k's children are dzieci[od[k]] to dzieci[od[k + 1] - 1]. They
    // are looked up in runs of persons on the reader's threads (a look into
    // memory far away for every union and child), then put together.
    const size_t osobyCount = static_cast<size_t>(baza.Osoby.Count());
    const datafile::RunPlan plan = datafile::PlanRuns(osobyCount, true);
    std::vector<std::vector<Counted>> dzieciRun(plan.runs);
    std::vector<size_t> od(osobyCount + 1, 0); // first each person's number of children
    datafile::RunParts(plan.runs, [&](size_t run) {
        for (size_t k = plan.Begin(run); k < plan.End(run); ++k) {
            const size_t przed = dzieciRun[run].size();
            for (const int idZwiazku : std::as_const(baza.Osoby[static_cast<int>(k)]->Zwiazki)) {
                const TRodzina* z = zwiazki.Find(idZwiazku);
                if (!z)
                    continue;
                for (const auto& d : z->Dzieci) {
                    if (const TDaneOsoby* dziecko = osoby.Find(d->IdOsoby))
                        dzieciRun[run].push_back(counted(positions, dziecko));
                }
            }
            od[k + 1] = dzieciRun[run].size() - przed;
        }
    });
    for (size_t k = 0; k < osobyCount; ++k)
        od[k + 1] += od[k];
    std::vector<Counted> dzieci;
    dzieci.reserve(od[osobyCount]);
    for (std::vector<Counted>& run : dzieciRun) {
        dzieci.insert(dzieci.end(), run.begin(), run.end());
        run = {};
    }

    const size_t n = od.size() - 1;
    std::vector<int> liczba(n, -1);
    // A person reads its children: one outside the list with its count, or
    // one of the list; one outside the list without a count is never ready.
    const auto reads = [&](size_t k, const auto& f) {
        bool ok = true;
        for (size_t c = od[k]; c < od[k + 1]; ++c) {
            const Counted& dziecko = dzieci[c];
            if (dziecko.pos >= 0)
                f(static_cast<size_t>(dziecko.pos));
            else if (dziecko.osoba->LiczbaPotomkow == -1)
                ok = false;
        }
        return ok;
    };
    const auto count = [&](size_t k) {
        int suma = 0;
        for (size_t c = od[k]; c < od[k + 1]; ++c) {
            const Counted& dziecko = dzieci[c];
            suma += (dziecko.pos >= 0 ? liczba[static_cast<size_t>(dziecko.pos)] : dziecko.osoba->LiczbaPotomkow) + 1;
        }
        return suma;
    };
    const int passes = countInPassOrder(n, liczba, false, reads, count);
    for (size_t k = 0; k < n; ++k)
        baza.Osoby[static_cast<int>(k)]->LiczbaPotomkow = liczba[k];
    return passes;
}

void RebuildDerivedData(KVBaza& baza, orma::LoadProgress* okno)
{
    const auto phase = [okno](int code) {
        if (okno)
            okno->PokazPostep(code, 0, 0);
    };
    phase(20);

    // First, at once on the reader's threads, what is independent: the
    // numbers of descendants and of ancestors (each a step of its own), the
    // places the records' place texts name, and in runs of records the person part of
    // ComputeDaneDynamiczne with the names the multimedia owners take, and
    // the unions' durations and ages with their owner names (the spouses'
    // names, which nothing here changes). Each writes fields of its own and
    // reads none another one writes. Then, on this thread, what depends on the
    // order of the lists: the spouses' and children's data of every union in
    // list order, the place uses in list order, and the visits of the
    // multimedia owners.
    ZdjeciaOwnersRebuild owners(baza);
    const datafile::RunPlan osoby = datafile::PlanRuns(static_cast<size_t>(baza.Osoby.Count()), true);
    const datafile::RunPlan zwiazki = datafile::PlanRuns(static_cast<size_t>(baza.Zwiazki.Count()), true);
    MiejscaIndexRebuild miejsca(baza);
    const size_t kSteps = 2 + miejsca.Parts();
    datafile::RunParts(kSteps + osoby.runs + zwiazki.runs, [&](size_t part) {
        if (part == 0) {
            ComputeLiczbaPotomkow(baza, false);
        } else if (part == 1) {
            ComputeLiczbaPrzodkow(baza, false);
        } else if (part < kSteps) {
            miejsca.Look(part - 2);
        } else if (part < kSteps + osoby.runs) {
            const size_t run = part - kSteps;
            for (size_t i = osoby.Begin(run); i < osoby.End(run); ++i)
                resetOsoba(*baza.Osoby[static_cast<int>(i)], 1);
            owners.NamePersons(osoby.Begin(run), osoby.End(run));
        } else {
            const size_t run = part - kSteps - osoby.runs;
            for (size_t i = zwiazki.Begin(run); i < zwiazki.End(run); ++i)
                baza.Zwiazki[static_cast<int>(i)]->ComputeDurationAndAges();
            owners.NameUnions(zwiazki.Begin(run), zwiazki.End(run));
        }
    });
    phase(21);
    // The spouses' and children's data of the unions, in list order, on a
    // thread of their own while this one registers the place uses and the
    // multimedia owners: the unions write nothing but the persons' links to
    // their spouses and their parents' names, which neither of the others
    // reads.
    const auto unionCaches = [&baza] {
        const IdTable<TDaneOsoby> table(baza.MapaOsob);
        for (const auto& z : baza.Zwiazki)
            resetZwiazekCache(z.get(), true, false, [&table](int id) { return table.Find(id); });
    };
    std::future<void> unions;
    if (datafile::RecordThreads() > 1)
        unions = std::async(std::launch::async, unionCaches);
    else
        unionCaches();
    miejsca.Finish();
    phase(22);
    phase(23);
    phase(24);
    owners.Finish();
    if (unions.valid())
        unions.get();
    // The deletes' index, made while the memory the reading freed is still
    // at hand, so the first delete costs what refers to its record.
    {
        const ListSortThreads threads(ListPartsRunner());
        baza.ReferenceIndexForDelete();
    }
    phase(30);
}

void AfterDataLoaded(KVBaza& baza, DataArrival arrival)
{
    if (arrival == DataArrival::Loaded) {
        SortAllLists(baza, UstawieniaGlobalne::SortujZG);
        ReturnFreedMemoryLater();
        return;
    }
    baza.MiejscaNieaktualne = true;
    RebuildZdjeciaOwners(baza);
    ComputeLiczbaPrzodkow(baza, false);
    ComputeLiczbaPotomkow(baza, false);
    ComputeDaneDynamiczne(baza, true, 1);
    baza.MarkModified();
    baza.MarkTreeDataChanged();
    baza.SetPulpitDirty(true);
    ReturnFreedMemoryLater();
}
