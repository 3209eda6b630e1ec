// Derived person and union data: parents' names, zodiac sign, media count,
// union durations, and the numbers of ancestors and descendants.

#include "../model/ModelTestSupport.h"

#include "datafile/DaneDynamiczne.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <random>

using namespace orma::test;

namespace {

void named(TDaneOsoby& o, const char* imie, const char* rodowe, int plec)
{
    o.ImiePierwsze = QString::fromUtf8(imie);
    o.Rodowe = QString::fromUtf8(rodowe);
    o.Plec = plec;
}

TDziecko* child(TRodzina& z, int idOsoby, bool adopted = false)
{
    auto* d = new TDziecko;
    d->IdOsoby = idOsoby;
    d->Adopcja = adopted ? 1 : 0;
    z.AddDziecko(d);
    return d;
}

// The counts as the passes define them, plainly: passes over the persons
// still unknown, in list order, each counted once every person it reads is
// (earlier in the same pass too), at most 51 passes. Returns the passes made
// and writes "ancestors/descendants" of every person in list order.
struct PassCounts
{
    int passesUp = 0;
    int passesDown = 0;
    QStringList counts;
};

PassCounts countByPasses(const KVBaza& baza)
{
    const int n = baza.Osoby.Count();
    QHash<const TDaneOsoby*, int> pos;
    for (int i = 0; i < n; ++i)
        pos.insert(baza.Osoby[i], i);
    std::vector<int> up(static_cast<size_t>(n), -1);
    std::vector<int> down(static_cast<size_t>(n), -1);
    const auto parents = [&baza](int id) -> const TRodzina* {
        for (const auto& z : baza.Zwiazki)
            for (const auto& d : z->Dzieci)
                if (d->IdOsoby == id && d->Adopcja == 0)
                    return z.get();
        return nullptr;
    };
    PassCounts r;
    // Ancestors: another pass follows any pass that walked somebody.
    std::vector<int> pending(static_cast<size_t>(n));
    std::iota(pending.begin(), pending.end(), 0);
    bool work = true;
    while (work && r.passesUp <= 50) {
        ++r.passesUp;
        work = !pending.empty();
        std::vector<int> kept;
        for (int i : pending) {
            const TRodzina* u = parents(baza.Osoby[i]->Id);
            if (!u) {
                up[static_cast<size_t>(i)] = 0;
                continue;
            }
            int suma = 0;
            bool ready = true;
            for (const auto& [id, o] : {std::pair{u->Zona, u->ZonaOsoba}, std::pair{u->Maz, u->MazOsoba}}) {
                if (id == -1)
                    continue;
                const int v = o && pos.contains(o) ? up[static_cast<size_t>(pos.value(o))] : -1;
                if (v == -1)
                    ready = false;
                suma += v + 1;
            }
            if (ready)
                up[static_cast<size_t>(i)] = suma;
            else
                kept.push_back(i);
        }
        pending = kept;
    }
    // Descendants: another pass follows a pass that left somebody waiting.
    pending.resize(static_cast<size_t>(n));
    std::iota(pending.begin(), pending.end(), 0);
    bool unfinished = true;
    while (unfinished && r.passesDown <= 50) {
        ++r.passesDown;
        unfinished = false;
        std::vector<int> kept;
        for (int k : pending) {
            int suma = 0;
            bool ready = true;
            for (const int idZwiazku : baza.Osoby[k]->Zwiazki) {
                const TRodzina* z = baza.FindZwiazek(idZwiazku);
                if (!z)
                    continue;
                for (const auto& d : z->Dzieci) {
                    const TDaneOsoby* c = baza.FindOsoba(d->IdOsoby);
                    if (!c)
                        continue;
                    const int v = down[static_cast<size_t>(pos.value(c))];
                    if (v == -1)
                        ready = false;
                    suma += v + 1;
                }
            }
            if (ready) {
                down[static_cast<size_t>(k)] = suma;
            } else {
                unfinished = true;
                kept.push_back(k);
            }
        }
        pending = kept;
    }
    for (int i = 0; i < n; ++i)
        r.counts.append(QString::number(up[static_cast<size_t>(i)]) + QLatin1Char('/') +
                        QString::number(down[static_cast<size_t>(i)]));
    return r;
}

} // namespace

class DerivedDataTest : public ModelTest
{
protected:
    // Counts of every person, in list order, as "ancestors/descendants".
    QStringList counts() const
    {
        QStringList out;
        for (const auto& p : baza.Osoby)
            out.append(QString::number(p->LiczbaPrzodkow) + QLatin1Char('/') + QString::number(p->LiczbaPotomkow));
        return out;
    }
};

TEST_F(DerivedDataTest, ParentsNamesZodiacAndUnionData)
{
    osoba(1, [](TDaneOsoby& o) { named(o, "Jan", "", 1); });
    osoba(2, [](TDaneOsoby& o) { named(o, "Anna", "Lis", 0); });
    TDaneOsoby* syn = osoba(3, [](TDaneOsoby& o) {
        named(o, "Piotr", "", 1);
        o.Dataur = typed(QStringLiteral("20-04-1950"));
        o.ImieOjca = QStringLiteral("stare");
        o.LiczbaMultimediow = 7;
    });
    TDaneOsoby* adopted = osoba(4, [](TDaneOsoby& o) {
        named(o, "Ewa", "", 0);
        o.ImieOjca = QStringLiteral("zostaje");
    });
    TDaneOsoby* orphan = osoba(5, [](TDaneOsoby& o) {
        o.ImieMatki = QStringLiteral("stara");
        o.ZnakZodiaku = QStringLiteral("Baran");
    });
    TRodzina* z =
        zwiazek(10, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = typed(QStringLiteral("01-06-1940")); });
    child(*z, 3);
    child(*z, 4, true);
    child(*z, 77); // names nobody

    ComputeDaneDynamiczne(baza, true, 1);
    EXPECT_EQ(syn->ImieOjca, QStringLiteral("Jan"));
    EXPECT_EQ(syn->ImieMatki, QStringLiteral("Anna"));
    EXPECT_EQ(syn->NazwiskoMatki, QStringLiteral("Lis"));
    EXPECT_EQ(syn->ZnakZodiaku, QStringLiteral("Byk"));
    EXPECT_EQ(syn->LiczbaMultimediow, -1);
    // An adopted child is neither cleared nor filled by its union.
    EXPECT_EQ(adopted->ImieOjca, QString());
    EXPECT_EQ(orphan->ImieMatki, QString());
    EXPECT_EQ(orphan->ZnakZodiaku, QString());
    // The union's own derived data: 84 years to the pinned "today" (2024).
    EXPECT_EQ(z->CzasTrwania, 84);

    adopted->ImieOjca = QStringLiteral("zostaje");
    ResetZwiazekCache(baza, z, false, false); // clear only
    EXPECT_EQ(syn->ImieOjca, QString());
    EXPECT_EQ(adopted->ImieOjca, QStringLiteral("zostaje"));
    ResetZwiazekCacheById(baza, 10, true, false);
    EXPECT_EQ(syn->ImieMatki, QStringLiteral("Anna"));
    ResetZwiazekCacheById(baza, 999, true, true); // no union: nothing
    ResetZwiazekCache(baza, nullptr, true, true);

    // A mother without a link: the father's name only.
    z->ZonaOsoba = nullptr;
    ResetZwiazekCache(baza, z, true, false);
    EXPECT_EQ(syn->ImieOjca, QStringLiteral("Jan"));
    EXPECT_EQ(syn->ImieMatki, QString());
    RefreshMalzonkowie(baza, 1);
    EXPECT_EQ(z->ZonaOsoba, baza.FindOsoba(2));
}

TEST_F(DerivedDataTest, ModeTwoClearsRememberedSpouses)
{
    TDaneOsoby* p = osoba(1, [](TDaneOsoby& o) {
        o.WspUstalony = true;
        o.ZnakZodiaku = QStringLiteral("Baran");
    });
    ComputeDaneDynamiczne(baza, true, 2);
    EXPECT_FALSE(p->WspUstalony);
    EXPECT_EQ(p->ZnakZodiaku, QStringLiteral("Baran")); // mode 2 leaves the sign
}

TEST_F(DerivedDataTest, AncestorsAndDescendants)
{
    // 1 x 2 -> 3, 4 (4 adopted); 3 x 5 -> 6; 7 x -1 -> 5 (unknown mother)
    // 8 has two unions (with 9 and 10), one child in each (11, 12): 2 descendants.
    // Adopted 4 counts as a descendant of 1 and 2, not as their descendant's ancestor.
    for (int id = 1; id <= 12; ++id)
        osoba(id);
    TRodzina* a = zwiazek(101, 1, 2);
    child(*a, 3);
    child(*a, 4, true);
    TRodzina* b = zwiazek(102, 3, 5);
    child(*b, 6);
    TRodzina* c = zwiazek(103, 7, -1);
    child(*c, 5);
    child(*zwiazek(104, 8, 9), 11);
    child(*zwiazek(105, 8, 10), 12);

    const int passesUp = ComputeLiczbaPrzodkow(baza, false);
    const int passesDown = ComputeLiczbaPotomkow(baza, false);
    EXPECT_GE(passesUp, 2);
    EXPECT_LE(passesUp, 51);
    EXPECT_GE(passesDown, 1);
    EXPECT_EQ(counts(),
              (QStringList{"0/3", "0/3", "2/1", "0/0", "1/1", "5/0", "0/2", "0/2", "0/1", "0/1", "2/0", "2/0"}));

    EXPECT_EQ(ComputeLiczbaPrzodkow(baza, true), 0);
    EXPECT_EQ(ComputeLiczbaPotomkow(baza, true), 0);
    EXPECT_EQ(counts().join(QLatin1Char(',')).count(QStringLiteral("-1/-1")), 12);
}

TEST_F(DerivedDataTest, ParentWithoutItsOwnAncestorsCountsOne)
{
    // The wife id is -1, the husband has three counted ancestors: the child has 4.
    for (int id = 1; id <= 5; ++id)
        osoba(id);
    child(*zwiazek(101, 2, 3), 1);  // 1's parents: 2 and 3
    child(*zwiazek(102, 4, -1), 2); // 2's father: 4
    child(*zwiazek(103, 1, -1), 5); // 5's father: 1 (1 has 2 + 1 + ... )
    ComputeLiczbaPrzodkow(baza, false);
    EXPECT_EQ(baza.FindOsoba(1)->LiczbaPrzodkow, 3);
    EXPECT_EQ(baza.FindOsoba(5)->LiczbaPrzodkow, 4);
}

TEST_F(DerivedDataTest, UnresolvedParentAndLoopsStayUnknown)
{
    // 1's father id names no person: never ready, and 2 below stays unknown too.
    osoba(1);
    osoba(2);
    TRodzina* z = zwiazek(101, 999, -1);
    child(*z, 1);
    child(*zwiazek(102, 1, -1), 2);
    // 3 and 4 are each other's parents.
    osoba(3);
    osoba(4);
    child(*zwiazek(103, 3, -1), 4);
    child(*zwiazek(104, 4, -1), 3);

    EXPECT_EQ(ComputeLiczbaPrzodkow(baza, false), 51);
    EXPECT_EQ(ComputeLiczbaPotomkow(baza, false), 51);
    EXPECT_EQ(counts(), (QStringList{"-1/1", "-1/0", "-1/-1", "-1/-1"}));
}

TEST_F(DerivedDataTest, CountsAndPassesAreThoseOfThePassesOverTheList)
{
    // Families whose persons stand in the list in an order of their own, with
    // lines longer than the passes reach, loops, spouses naming nobody,
    // unknown spouses, adopted and repeated children.
    struct Case
    {
        const char* what;
        unsigned seed;
        int persons;
        int unions;
        int line; // generations of one line of fathers and sons (0: none)
        bool loops;
    };
    const Case cases[] = {
        {"a small family", 1, 40, 25, 0, false},
        {"a line of 30 generations", 2, 60, 30, 30, false},
        {"a line of 70 generations, past the passes", 3, 120, 40, 70, false},
        {"loops and a long line", 4, 200, 160, 60, true},
        {"many unions, many loops", 5, 300, 400, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        baza.Clear();
        std::mt19937 rng(c.seed);
        std::vector<int> ids(static_cast<size_t>(c.persons));
        std::iota(ids.begin(), ids.end(), 1);
        std::shuffle(ids.begin(), ids.end(), rng);
        for (int id : ids)
            osoba(id);
        int idZwiazku = 1000;
        const auto pick = [&](int from, int to) { return from + static_cast<int>(rng() % unsigned(to - from + 1)); };
        for (int g = 1; g < c.line; ++g) // g's father is g + 1
            child(*zwiazek(idZwiazku++, g + 1, -1), g);
        for (int u = 0; u < c.unions; ++u) {
            const int r = pick(0, 9);
            const int maz = r == 0 ? -1 : r == 1 ? 99999 : pick(1, c.persons);
            const int zona = r == 2 ? -1 : pick(1, c.persons);
            TRodzina* z = zwiazek(idZwiazku++, maz, zona);
            for (int k = pick(0, 3); k > 0; --k) {
                int dziecko = pick(1, c.persons);
                if (!c.loops) // children only of higher ids: no loops
                    dziecko = std::min(maz == -1 || maz == 99999 ? zona : std::min(maz, zona), c.persons) - 1;
                if (dziecko >= 1)
                    child(*z, dziecko, pick(0, 5) == 0);
            }
        }
        const PassCounts expected = countByPasses(baza);
        EXPECT_EQ(ComputeLiczbaPrzodkow(baza, false), expected.passesUp);
        EXPECT_EQ(ComputeLiczbaPotomkow(baza, false), expected.passesDown);
        EXPECT_EQ(counts(), expected.counts);
    }
}

TEST_F(DerivedDataTest, PersonReachedTwiceCountsTwice)
{
    // 3 is the child of 1 x 2 and again of 1 x 2 in a second union of the couple.
    for (int id = 1; id <= 3; ++id)
        osoba(id);
    child(*zwiazek(101, 1, 2), 3);
    child(*zwiazek(102, 1, 2), 3);
    ComputeLiczbaPrzodkow(baza, false);
    ComputeLiczbaPotomkow(baza, false);
    EXPECT_EQ(counts(), (QStringList{"0/2", "0/2", "2/0"}));
}

TEST_F(DerivedDataTest, AfterDataLoadedOrdersALoadedFileAndBringsAnImportUpToDate)
{
    const auto names = [](const auto& list) {
        QStringList out;
        for (const auto& r : list)
            out.append(r->Nazwa);
        return out;
    };
    const auto surnames = [this] {
        QStringList out;
        for (const auto& p : baza.Osoby)
            out.append(p->Nazwisko);
        return out;
    };
    osoba(1, [](TDaneOsoby& o) {
        named(o, "Jan", "", 1);
        o.Nazwisko = QStringLiteral("Zając");
    });
    osoba(2, [](TDaneOsoby& o) {
        named(o, "Anna", "", 0);
        o.Nazwisko = QStringLiteral("Adamska");
    });
    TDaneOsoby* syn = osoba(3, [](TDaneOsoby& o) {
        named(o, "Piotr", "", 1);
        o.Nazwisko = QStringLiteral("Kowal");
    });
    child(*zwiazek(10, 1, 2), 3);
    for (const char* nazwa : {"Wesele", "Chrzest"}) {
        auto* zg = new ZG_Zdjecie;
        zg->ID = baza.NextId();
        zg->Nazwa = QString::fromUtf8(nazwa);
        baza.AddZdjecieGrupowe(zg);
    }
    baza.SortSettingsOsoby.Set(2, 0, -1, 0, -1, 0);
    baza.SortSettingsZG.Set(ZG_Zdjecie::PoleNazwa, 0, -1, 0, -1, 0);

    // An import: derived data and flags, no list moves.
    baza.SetModified(false);
    baza.ClearTreeDataChanged();
    baza.SetPulpitDirty(false);
    static int captions = 0;
    captions = 0;
    void (*hook)(KVBaza&) = KVBaza::CaptionRefresh;
    KVBaza::CaptionRefresh = [](KVBaza&) { ++captions; };
    AfterDataLoaded(baza, DataArrival::Imported);
    KVBaza::CaptionRefresh = hook;
    EXPECT_EQ(syn->ImieOjca, QStringLiteral("Jan"));
    EXPECT_EQ(counts(), (QStringList{"0/1", "0/1", "2/0"}));
    EXPECT_TRUE(baza.IsModified());
    EXPECT_GE(captions, 1);
    EXPECT_TRUE(baza.IsTreeDataChanged());
    EXPECT_TRUE(baza.IsPulpitDirty());
    EXPECT_TRUE(baza.MiejscaNieaktualne);
    EXPECT_EQ(surnames(), (QStringList{"Zając", "Adamska", "Kowal"}));

    // A loaded file: every list in its order, group photos only when they are sorted.
    for (const bool sortujZG : {false, true}) {
        SCOPED_TRACE(sortujZG ? "SortujZG" : "group photos unsorted");
        UstawieniaGlobalne::SortujZG = sortujZG;
        baza.SetModified(false);
        AfterDataLoaded(baza, DataArrival::Loaded);
        EXPECT_EQ(surnames(), (QStringList{"Adamska", "Kowal", "Zając"}));
        EXPECT_EQ(names(baza.ZdjeciaGrupowe),
                  sortujZG ? QStringList({"Chrzest", "Wesele"}) : QStringList({"Wesele", "Chrzest"}));
        EXPECT_FALSE(baza.IsModified());
    }
}
