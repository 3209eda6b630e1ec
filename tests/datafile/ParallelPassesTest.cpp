// The passes after a load on several threads (the derived data, the sorts of
// every list) give exactly what the one-thread passes give: the derived
// fields of every record and the order of every list, on a generated family
// of many generations listed in no particular order, with shared spouses,
// adopted and unresolved children, places the dictionary lacks and media
// listed by several owners.

#include "../model/ModelTestSupport.h"

#include "datafile/DaneDynamiczne.h"
#include "datafile/DataFileRecords.h"
#include "datafile/ListSorts.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/Globals.h"
#include "model/MiejscaIndex.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

using namespace orma::test;

namespace {

// Swaps the two global settings the passes read and puts the old values back when the scope ends.
// A failed ASSERT leaves a test by return, so restoring in the destructor keeps a later test from
// running with this test's threads.
class ThreadsScope
{
public:
    // The member initialisers read the old values before the body overwrites them; reading them in
    // the body after the assignments would save the new ones.
    ThreadsScope(int threads, int run)
        : m_threads(datafile::RecordThreads()),
          m_run(datafile::RecordRun())
    {
        datafile::RecordThreads() = threads;
        datafile::RecordRun() = run;
    }
    ~ThreadsScope()
    {
        datafile::RecordThreads() = m_threads;
        datafile::RecordRun() = m_run;
    }

private:
    int m_threads;
    int m_run;
};

// Makes a stored date text from random parts: day 5, month 3 and year 1720 give "#105031720". The
// day stops at 28, so the date exists in whichever month is drawn.
QString storedDate(std::mt19937& rng, int year)
{
    return QStringLiteral("#1%1%2%3")
        .arg(static_cast<int>(1 + rng() % 28), 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(1 + rng() % 12), 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

// About 6,000 persons in generations, shuffled; unions in the order made.
void buildFamily(KVBaza& baza)
{
    // The fixed seed is what makes the comparison possible: the tests call this function once per
    // database and expect the same family every time. Adding or moving a single rng() call changes
    // everything drawn after it, though equally for all databases of a run.
    std::mt19937 rng(77);
    // Six surnames and five first names over thousands of persons give a great many equal sort
    // keys, so the order among ties gets tested. "Nowak" and "nowak" differ by letter case alone,
    // and the last surname is empty.
    const QStringList nazwiska{QStringLiteral("Nowak"),  QStringLiteral("Wójcik"), QStringLiteral("Ząbek"),
                               QStringLiteral("Łuczak"), QStringLiteral("nowak"),  QString()};
    const QStringList imiona{QStringLiteral("Jan"), QStringLiteral("Anna"), QStringLiteral("Łucja"),
                             QStringLiteral("Ignacy"), QStringLiteral("Ewa")};
    // Owns the persons until the shuffle at the end. The vector may reallocate as it grows, but
    // that moves the owning pointers and not the persons, so the raw pointers kept in current and
    // next stay valid.
    std::vector<std::unique_ptr<TDaneOsoby>> osoby;
    // Persons, unions, media and places number from starts far apart (1, 100001, 500001, 700001),
    // so an id of one kind never equals an id of another.
    int nextId = 1;
    int nextMedia = 500001;
    const auto addMedia = [&](int typ) {
        auto* z = new TZdjecie;
        z->ID = nextMedia++;
        // Names repeat every 97 items: 500001 and 500098 are both "Skan 63". Sorting media by name
        // therefore meets ties.
        z->Nazwa = QStringLiteral("Skan %1").arg(z->ID % 97);
        z->Plik = QStringLiteral("/skany/%1.jpg").arg(z->ID);
        z->Typ = typ;
        baza.AddZdjecie(z);
        return z->ID;
    };
    const auto newPerson = [&](int generation) {
        auto p = std::make_unique<TDaneOsoby>();
        p->Id = nextId++;
        p->Plec = static_cast<int>(rng() % 2);
        p->ImiePierwsze = imiona[static_cast<int>(rng() % imiona.size())];
        p->Nazwisko = nazwiska[static_cast<int>(rng() % nazwiska.size())];
        p->Rodowe = nazwiska[static_cast<int>(rng() % nazwiska.size())];
        if (rng() % 10 != 0)
            p->Dataur.FromStoredText(storedDate(rng, 1700 + 25 * generation));
        // Everyone in generations 0 to 7 is deceased; from generation 8 on it is about one person
        // in three. About half of the deceased get no death date.
        p->Zmarla = generation < 8 || rng() % 3 == 0;
        if (p->Zmarla && rng() % 2 == 0)
            p->Datazg.FromStoredText(storedDate(rng, 1760 + 25 * generation));
        p->Miejsceur = QStringLiteral("Wieś %1").arg(rng() % 60); // some not in the dictionary
        if (rng() % 4 == 0)
            p->Miejscezg = QStringLiteral("Miasto %1").arg(rng() % 20);
        if (rng() % 5 == 0) {
            p->Zdjecia.append(addMedia(rng() % 4 == 0 ? TZdjecie::TypDokument : TZdjecie::TypZdjecie));
            p->IdZdjecieDomyslne = p->Zdjecia.first();
        }
        osoby.push_back(std::move(p));
        return osoby.back().get();
    };

    std::vector<TDaneOsoby*> current;
    for (int i = 0; i < 400; ++i)
        current.push_back(newPerson(0));
    int nextUnion = 100001;
    // The size is checked between generations, so the last one is finished and the total can pass
    // 6,000. Unions average two children, which keeps a generation about as large as the one
    // before it.
    for (int generation = 1; osoby.size() < 6000; ++generation) {
        std::vector<TDaneOsoby*> next;
        // Takes persons two at a time; the i + 1 test leaves out the last person of an odd list.
        // As i is even, the special cases below fall on multiples of twice their divisor, such as
        // 0, 34, 68 for i % 17.
        for (size_t i = 0; i + 1 < current.size(); i += 2) {
            auto* z = new TRodzina;
            z->ID = nextUnion++;
            z->Maz = current[i]->Id;
            z->Zona = i % 17 == 0 ? -1 : current[i + 1]->Id;
            // Overrides the -1 above where both conditions hold, as at i = 0. The second person of
            // the pair still lists the union in Zwiazki, so a person's list and the union's Zona
            // can disagree.
            if (i % 23 == 0)
                z->Zona = 999999; // a spouse nobody is
            z->Ceremonia1.DataCeremonii.FromStoredText(storedDate(rng, 1720 + 25 * generation));
            z->Ceremonia1.MiejsceCeremonii = QStringLiteral("Parafia %1").arg(rng() % 30);
            current[i]->Zwiazki.append(z->ID);
            current[i + 1]->Zwiazki.append(z->ID);
            // Draws 0 to 4 children and counts down, so c == 4 is met once, by the first child of
            // a union with four. That child is the adopted one.
            for (int c = static_cast<int>(rng() % 5); c > 0; --c) {
                TDaneOsoby* dziecko = newPerson(generation);
                auto* d = new TDziecko;
                d->IdOsoby = dziecko->Id;
                d->Adopcja = c == 4 ? 1 : 0;
                z->AddDziecko(d);
                next.push_back(dziecko);
            }
            // next.front() is the first child born in this generation. At i = 0 it can only be
            // this union's own child, which is then listed twice in one union; at i = 62 it
            // normally belongs to an earlier one.
            if (i % 31 == 0 && !next.empty()) { // a child listed by a second union too
                auto* d = new TDziecko;
                d->IdOsoby = next.front()->Id;
                z->AddDziecko(d);
            }
            if (i % 29 == 0) {
                auto* d = new TDziecko;
                d->IdOsoby = 888888; // a child nobody is
                z->AddDziecko(d);
            }
            if (rng() % 6 == 0) {
                z->Zdjecia.append(addMedia(TZdjecie::TypZdjecie));
                if (!current[i]->Zdjecia.isEmpty())
                    z->Zdjecia.append(current[i]->Zdjecia.first()); // listed by two owners
            }
            baza.AddZwiazek(z);
        }
        // Mixes the children so that brothers and sisters are not simply paired with each other in
        // the next round.
        std::shuffle(next.begin(), next.end(), rng);
        current = std::move(next);
        // Tops a thin generation up to 300 with persons who are nobody's children, so the family
        // cannot die out before the loop reaches its size.
        while (current.size() < 300)
            current.push_back(newPerson(generation));
    }
    // After this the list order says nothing about generations: a child may stand before its
    // parents, and a pass that relied on parents coming first would give other results.
    std::shuffle(osoby.begin(), osoby.end(), rng);
    for (auto& p : osoby)
        baza.AddOsoba(p.release());
    // Has to follow the loop above, since the unions were added while the persons were still
    // outside baza and their spouses could not be found there.
    for (const auto& z : baza.Zwiazki)
        z->ResolveSpouses(&baza);
    // The dictionary holds "Wieś 0" to "Wieś 39", while birth places were drawn from 60 names, so
    // "Wieś 40" to "Wieś 59" are missing from it.
    for (int i = 0; i < 40; ++i) {
        auto* m = new TMiejsce;
        m->ID = 700001 + i;
        m->Nazwa = QStringLiteral("Wieś %1").arg(i);
        if (i % 5 == 0)
            m->Zdjecia.append(addMedia(TZdjecie::TypZdjecie));
        baza.Miejsca.Append(m);
    }
    // Lies above the ids given to records here. derived() prints it, so a pass that moves the
    // counter differently shows up as a difference.
    baza.ID = 800000;
}

// Every derived field, in list order.
QStringList derived(const KVBaza& b)
{
    QStringList out;
    // The three Wsp fields are reduced to one mark that tells whether any of them is set.
    for (const auto& p : b.Osoby)
        out << QStringLiteral("osoba %1 %2|%3|%4|%5|%6 %7/%8 %9 %10")
                       .arg(p->Id)
                       .arg(p->ImieOjca, p->ImieMatki, p->NazwiskoMatki, p->ZnakZodiaku)
                       .arg(p->LiczbaMultimediow)
                       .arg(p->LiczbaPrzodkow)
                       .arg(p->LiczbaPotomkow)
                       .arg(p->IdZdjecieDomyslne)
                       .arg(p->UkrytaWOpisie ? 1 : 0) +
                   (p->WspOsoba || p->WspZwiazek || p->WspUstalony ? QStringLiteral(" wsp") : QString());
    for (const auto& z : b.Zwiazki)
        out << QStringLiteral("zwiazek %1 %2 %3 %4 %5 %6")
                   .arg(z->ID)
                   .arg(z->CzasTrwania)
                   .arg(z->WiekMeza)
                   .arg(z->WiekZony)
                   .arg(z->RoznicaWieku)
                   .arg(z->IdZdjecieDom);
    // The uses are written in the order the place holds them, so the same uses in another order
    // count as a difference.
    for (const auto& m : b.Miejsca) {
        QString uses;
        for (int i = 0; i < m->GetOdwCount(); ++i) {
            const TMiejsceOdw o = m->GetOdw(i);
            uses += QStringLiteral(" %1:%2:%3").arg(o.Rodzaj).arg(o.IdObiektu).arg(o.IdDrugie);
        }
        out << QStringLiteral("miejsce %1 %2").arg(m->ID).arg(m->Nazwa) + uses;
    }
    for (const auto& z : b.Zdjecia)
        out << QStringLiteral("zdjecie %1 %2 %3 %4 %5|%6 %7")
                   .arg(z->ID)
                   .arg(z->WWWTYP)
                   .arg(z->DotyczyTyp)
                   .arg(z->DotyczyId)
                   .arg(z->DotyczyOpis, z->Dotyczy)
                   .arg(z->Domyslne ? 1 : 0);
    out << QStringLiteral("baza %1 %2 %3 %4")
               .arg(b.ID)
               .arg(b.NoweMiejsca ? 1 : 0)
               .arg(b.MiejscaNieaktualne ? 1 : 0)
               .arg(b.IsModified() ? 1 : 0);
    return out;
}

// The ids of every list in its order.
QStringList orders(const KVBaza& b)
{
    QStringList out;
    // Writes one line per list. The id is read through a function because persons call it Id and
    // the other records ID.
    const auto ids = [&out](const char* name, const auto& list, auto id) {
        QString line = QString::fromLatin1(name);
        for (const auto& r : list)
            line += QLatin1Char(' ') + QString::number(id(*r));
        out << line;
    };
    ids("osoby", b.Osoby, [](const TDaneOsoby& o) { return o.Id; });
    ids("zwiazki", b.Zwiazki, [](const TRodzina& r) { return r.ID; });
    ids("zdjecia", b.Zdjecia, [](const TZdjecie& z) { return z.ID; });
    ids("miejsca", b.Miejsca, [](const TMiejsce& m) { return m.ID; });
    return out;
}

// Returns an empty text for equal lists, otherwise the first differing line from both. Past the
// end of the shorter list value() yields "(none)", so a missing line is a difference too. One
// line, cut to 300 characters, keeps a failure readable among thousands.
std::string firstDifference(const QStringList& a, const QStringList& b)
{
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("(none)"));
        const QString y = b.value(i, QStringLiteral("(none)"));
        if (x != y)
            return QStringLiteral("line %1:\n%2\n%3").arg(i).arg(x.left(300), y.left(300)).toStdString();
    }
    return {};
}

constexpr int kThreads[] = {1, 2, 8};

} // namespace

class ParallelPassesTest : public ModelTest
{
};

TEST_F(ParallelPassesTest, DerivedDataOnThreadsEqualsOneThread)
{
    KVBaza one;
    buildFamily(one);
    // Has to point at the database being worked on and go back to null before that database is
    // destroyed, or it would dangle.
    gBaza = &one;
    ComputeDaneDynamiczne(one, true, 1);
    ComputeLiczbaPrzodkow(one, false);
    ComputeLiczbaPotomkow(one, false);
    RebuildMiejscaIndex(one);
    RebuildZdjeciaOwners(one);
    const QStringList expected = derived(one);
    gBaza = nullptr;
    // Guards against comparing two nearly empty results, which would be equal and prove nothing.
    ASSERT_GT(expected.size(), 6000);
    // " -1/" can only come from LiczbaPrzodkow, the number printed before the slash. It shows that
    // the family contains a person with the count -1, so that case is compared as well.
    ASSERT_TRUE(expected.join(QLatin1Char('\n')).contains(QStringLiteral(" -1/")));

    for (const int threads : kThreads) {
        SCOPED_TRACE(threads);
        const ThreadsScope scope(threads, 64);
        KVBaza many;
        // A fresh family for every thread count: the passes write into the records, and reusing a
        // database would let an earlier round's results hide a field that was not computed.
        buildFamily(many);
        gBaza = &many;
        // One call has to give what the five separate calls above gave.
        RebuildDerivedData(many, nullptr);
        EXPECT_EQ(firstDifference(derived(many), expected), "");
        gBaza = nullptr;
    }
}

TEST_F(ParallelPassesTest, SortAllListsOnThreadsEqualsTheSortsOneByOne)
{
    // Ties on the first keys and keys of every kind: texts, dates, numbers,
    // a field compared pair by pair.
    const auto settle = [](KVBaza& b) {
        b.SortSettingsOsoby.Set(2, 0, 4, 1, 7, 0);
        b.SortSettingsZwiazki.Set(1, 0, 2, 0, -1, 0);
        b.SortSettingsZdjecia.Set(1, 1, -1, 0, -1, 0);
        b.SortSettingsMiejsca.Set(5, 0, -1, 0, -1, 0);
        ComputeDaneDynamiczne(b, true, 1);
        RebuildMiejscaIndex(b);
        RebuildZdjeciaOwners(b);
    };
    KVBaza one;
    buildFamily(one);
    settle(one);
    gBaza = &one;
    // The expected order comes from these calls made one after another. orders() prints the lists
    // of persons, unions, media and places, the four that buildFamily fills.
    one.SortOsoby();
    one.SortZwiazki();
    one.SortZdjecia();
    one.SortWidoki();
    one.SortZrodla();
    one.SortZdjeciaGrupowe();
    one.SortKartyGrobow();
    one.SortMiejsca();
    const QStringList expected = orders(one);
    // Taken after sorting, in list order, so it also shows whether the records kept their derived
    // fields while being moved.
    const QStringList expectedData = derived(one);
    gBaza = nullptr;

    for (const int threads : kThreads) {
        SCOPED_TRACE(threads);
        const ThreadsScope scope(threads, 64);
        KVBaza many;
        buildFamily(many);
        settle(many);
        gBaza = &many;
        SortAllLists(many, true);
        EXPECT_EQ(firstDifference(orders(many), expected), "");
        EXPECT_EQ(firstDifference(derived(many), expectedData), "");
        gBaza = nullptr;
    }
}
