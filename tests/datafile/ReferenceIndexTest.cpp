// The deletes' reference index against the full walk: the same series of
// deletes, adds and edits on two copies of one database, one deleting
// through the index and one walking the whole database for every delete,
// leaves the two databases alike in everything the file carries and in the
// links the records cache.

#include "DataFileTestSupport.h"

#include "model/MiejscaIndex.h"
#include "model/ReferenceIndex.h"

#include <algorithm>
#include <functional>

using namespace orma::test;

namespace {

// Person ids run from 1 to 60, union ids from 1000 to 1024, and the other ids fill() hands out
// itself count up from 5000, so an id found in the wrong kind of field stands out.
constexpr int Persons = 60;
constexpr int FirstUnion = 1000;
constexpr int Unions = 25;

// Persons 1..60; unions 1000.. of 2k+1 and 2k+2 with two children from the
// persons above 50 and some without a wife; each person with a birth place,
// some with godparents, media, events and citations; grave cards, group
// photos, tree views and tasks naming persons.
void fill(KVBaza& b)
{
    // One running counter and plain arithmetic decide everything here, with nothing random. Two
    // calls therefore build equal databases, which the comparison of indexed and walked deletes
    // depends on.
    int next = 5000;
    auto* zrodlo = new TZrodlo;
    zrodlo->ID = next++;
    b.AddZrodlo(zrodlo);
    // Creates a media record, hands it to the database and notes its id in the owner's list. The
    // id is returned so that the caller can name the same record a second time, as its default
    // picture.
    const auto media = [&](RefIdList& owner) {
        auto* z = new TZdjecie;
        z->ID = next++;
        b.AddZdjecie(z);
        owner.append(z->ID);
        return z->ID;
    };
    // A citation is tied in from several sides: the database list, the source's list and the
    // owner's list, while it names its owner and source itself. A delete has to undo all of these.
    const auto cite = [&](RefIdList& owner, int typ, int idObiektu) {
        auto* c = new TZrodloOdwolanie;
        c->ID = next++;
        c->TypObiektu = typ;
        c->IdObiektu = idObiektu;
        c->IdZrodla = zrodlo->ID;
        b.AddOdwolanie(c);
        zrodlo->Odwolania.append(c->ID);
        owner.append(c->ID);
    };
    for (int i = 1; i <= Persons; ++i) {
        auto* o = new TDaneOsoby;
        o->Id = i;
        o->Nazwisko = QStringLiteral("Nowak");
        o->Miejsceur = QStringLiteral("Miejsce %1").arg(i % 7);
        // The remainder plus one stays within 1 to 60: person 4 gets godmother 29, person 7
        // godfather 18. Neither formula ever names the person itself. The id may belong to someone
        // added later in the loop, which is fine because nothing is looked up here.
        if (i % 4 == 0)
            o->IdMatkaCh = (i * 7) % Persons + 1;
        if (i % 6 == 1)
            o->IdOjciecCh = (i * 11) % Persons + 1;
        if (i % 3 == 0)
            o->IdZdjecieDomyslne = media(o->Zdjecia);
        if (i % 5 == 0) {
            auto* e = new TZdarzenie;
            e->ID = next++;
            e->Dotyczy = TZdarzenie::DotyczyOsoba;
            e->IDDotyczy = i;
            e->Miejsce = QStringLiteral("Miejsce %1").arg(i % 5);
            media(e->Zdjecia);
            b.AddZdarzenie(e);
            o->Zdarzenia.append(e->ID);
        }
        if (i % 4 == 1)
            cite(o->Odwolania, TZrodloOdwolanie::TypOsoba, i);
        b.AddOsoba(o);
    }
    for (int k = 0; k < Unions; ++k) {
        auto* z = new TRodzina;
        z->ID = FirstUnion + k;
        z->Maz = 2 * k + 1;
        // Unions 0, 6, 12, 18 and 24 have no wife, so persons 2, 14, 26, 38 and 50 start outside
        // any union.
        z->Zona = k % 6 == 0 ? -1 : 2 * k + 2;
        z->Ceremonia1.MiejsceCeremonii = QStringLiteral("Miejsce %1").arg(k % 4);
        for (int c = 0; c < 2; ++c) {
            auto* d = new TDziecko;
            // The children repeat every five unions: k = 0 and k = 5 both take 51 and 52. Each
            // person from 51 to 60 is thus a child in five unions, and one delete has to reach
            // several records.
            d->IdOsoby = 51 + (2 * k + c) % 10;
            z->Dzieci.emplace_back(d);
        }
        if (k % 3 == 0)
            z->IdZdjecieDom = media(z->Zdjecia);
        if (k % 4 == 2)
            cite(z->Odwolania, TZrodloOdwolanie::TypZwiazek, z->ID);
        b.AddZwiazek(z);
        // The union names its spouses, and here the spouses get the union's id in return. The
        // lookup works because all persons were added in the loop before.
        for (int id : z->SpouseIds()) {
            if (TDaneOsoby* o = b.FindOsoba(id))
                o->Zwiazki.append(z->ID);
        }
    }
    // Spouse pointers are resolved once every person and union is in place.
    for (const auto& z : b.Zwiazki)
        z->ResolveSpouses(&b);
    for (int k = 0; k < 5; ++k) {
        auto* karta = new TKartaGrobu;
        karta->ID = next++;
        // The pairs run from 3 and 4 up to 47 and 48.
        karta->Osoby = {3 + 11 * k, 4 + 11 * k};
        media(karta->Zdjecia);
        b.AddKartaGrobu(karta);
    }
    for (int k = 0; k < 4; ++k) {
        auto* g = new ZG_Zdjecie;
        g->ID = next++;
        for (int m = 0; m < 3; ++m) {
            ZG_Element e;
            e.IdOsoby = 1 + (k * 13 + m * 7) % Persons;
            g->AddElement(e);
        }
        b.AddZdjecieGrupowe(g);
    }
    for (int k = 0; k < 3; ++k) {
        auto* w = new TWidok;
        w->ID = next++;
        w->cIdOsoby = 1 + k * 20;
        // Hidden persons and unions share one text with a comma at both ends, ",2,1000," for the
        // first view. A delete must therefore cut an id out of a string, not out of a list.
        w->Ukryte = QStringLiteral(",%1,%2,").arg(2 + k * 20).arg(FirstUnion + k);
        b.Widoki.Append(w);
    }
    for (int k = 0; k < 6; ++k) {
        KVTodoItem t;
        t.ID = next++;
        t.DotyczyTyp = k % 2 == 0 ? KVTodoItem::DotyczyOsoba : KVTodoItem::DotyczyZwiazek;
        // Even tasks name persons 1, 19 and 37, odd ones unions 1001, 1003 and 1005.
        t.DotyczyID = k % 2 == 0 ? 1 + k * 9 : FirstUnion + k;
        AppendTodoItem(b, t);
    }
    // Every event made above already stands in a person's list, so this one is named from two
    // places.
    b.Historia = {b.Zdarzenia[0]->ID};
    b.ID = next;
    // Must come after all records are filled in: the places and their uses are gathered from the
    // place names written above, and no place is created by hand.
    b.RebuildMiejscaIndex();
}

QString idOf(const TDaneOsoby* o)
{
    // Ids are printed instead of addresses, since the pointers of two separate databases never
    // match.
    return o ? QString::number(o->Id) : QStringLiteral("-");
}

// What describe() leaves out: place uses, grave cards, group photos, views,
// tasks, and the links the records cache, by id.
QStringList describeRest(KVBaza& b)
{
    QStringList out = describe(b);
    for (const auto& m : b.Miejsca) {
        QStringList uses;
        // Uses are written in list order, so two databases that hold the same uses in a different
        // order count as different.
        for (const TMiejsceOdw& u : m->Odwolania)
            uses << QStringLiteral("%1/%2/%3").arg(u.Rodzaj).arg(u.IdObiektu).arg(u.IdDrugie);
        out << QStringLiteral("place %1 %2 [%3] media%4 %5")
                   .arg(m->ID)
                   .arg(m->Nazwa, uses.join(QLatin1Char(',')), ids(m->Zdjecia))
                   .arg(m->IdZdjecieDom);
    }
    for (const auto& k : b.KartyGrobow)
        out << QStringLiteral("grave %1 persons%2 media%3").arg(k->ID).arg(ids(k->Osoby), ids(k->Zdjecia));
    for (const auto& g : b.ZdjeciaGrupowe) {
        QStringList marks;
        for (const ZG_Element& e : g->Znaczniki)
            marks << QString::number(e.IdOsoby);
        out << QStringLiteral("group %1 [%2]").arg(g->ID).arg(marks.join(QLatin1Char(',')));
    }
    for (const auto& w : b.Widoki)
        out << QStringLiteral("view %1 %2 %3").arg(w->ID).arg(w->cIdOsoby).arg(w->Ukryte);
    for (const auto& t : b.Zadania)
        out << QStringLiteral("task %1 %2 %3").arg(t->ID).arg(t->DotyczyTyp).arg(t->DotyczyID);
    for (const auto& o : b.Osoby) {
        // The godparent ids are printed beside the cached pointers, so a pointer that outlives its
        // cleared id shows up as a difference.
        out << QStringLiteral("links %1 %2 %3 %4 %5 %6 %7 %8")
                   .arg(o->Id)
                   .arg(o->IdMatkaCh)
                   .arg(o->IdOjciecCh)
                   .arg(idOf(o->MatkaChOsoba), idOf(o->OjciecChOsoba), idOf(o->WspOsoba),
                        o->WspZwiazek ? QString::number(o->WspZwiazek->ID) : QStringLiteral("-"))
                   .arg(o->IdZdjecieDomyslne);
    }
    for (const auto& z : b.Zwiazki)
        out << QStringLiteral("spouses %1 %2 %3 %4 %5 %6")
                   .arg(z->ID)
                   .arg(z->Maz)
                   .arg(z->Zona)
                   .arg(idOf(z->MazOsoba), idOf(z->ZonaOsoba))
                   .arg(z->IdZdjecieDom);
    return out;
}

// The cached links every person's list texts make (no change marked).
void cacheLinks(KVBaza& b)
{
    const KV_OpisOsoby opis;
    for (const auto& o : b.Osoby) {
        // The returned texts are thrown away. The calls are made for the pointers they store in
        // the records, which a later delete has to clear.
        o->GetWspolmalzonekText(2, opis);
        o->GetMatkaChrzestnaLink(opis);
        o->GetOjciecChrzestnyLink(opis);
    }
}

// The person leaves its unions first and is then deleted. The series built with "alone" below skip
// the first step, so DeleteOsoba meets unions that still name the person.
void deletePerson(KVBaza& b, int id)
{
    b.DeleteOsobaZwiazki(id);
    b.DeleteOsoba(b.FindOsoba(id));
}

using Step = std::function<void(KVBaza&)>;

// A use of the place names the record.
bool usesName(const TMiejsce& m, int id)
{
    // Only IdObiektu is compared, whatever the kind of the use.
    return std::any_of(m.Odwolania.begin(), m.Odwolania.end(),
                       [id](const TMiejsceOdw& u) { return u.IdObiektu == id; });
}

} // namespace

// Adds nothing to the base fixture; it only gives these tests their own group name.
class ReferenceIndexTest : public DataFileTest
{
};

TEST_F(ReferenceIndexTest, DeletesThroughTheIndexLeaveWhatTheFullWalkLeaves)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
    };
    // The list is captured by value because the Step is stored in the table and runs long after
    // this lambda has returned.
    const auto persons = [](std::vector<int> list) {
        return Step([list](KVBaza& b) {
            for (int id : list)
                deletePerson(b, id);
        });
    };
    const auto alone = [](std::vector<int> list) {
        return Step([list](KVBaza& b) {
            for (int id : list)
                b.DeleteOsoba(b.FindOsoba(id));
        });
    };
    // Where a row edits or adds between deletes, the delete before it has already made the index.
    // What the edit writes must then reach that index, or the following deletes leave references
    // that the full walk would clear.
    const Case cases[] = {
        {"persons one by one", {persons({3, 8, 12, 17, 21, 26, 30, 33, 41, 52, 55})}},
        {"persons without leaving their unions first, links cached between",
         {alone({5, 6, 9, 10, 13, 15}), cacheLinks, alone({14, 24, 51, 1, 3, 18})}},
        {"links cached between deletes",
         {persons({2, 7, 11}), cacheLinks, persons({1, 4, 16, 20, 28, 35}), cacheLinks, persons({19, 36})}},
        {"an edit between deletes names a person",
         {persons({2, 3, 5, 7}),
          [](KVBaza& b) {
              // Person 40, named here, is the first one deleted in the next step.
              b.FindOsoba(10)->IdMatkaCh = 40;
              b.FindOsoba(12)->Zdarzenia.append(b.Zdarzenia[1]->ID);
              b.MarkModified();
          },
          persons({40, 9, 11, 13}), [](KVBaza& b) { b.DeleteZdarzenie(b.Zdarzenia[1]); }}},
        {"records added between deletes",
         {persons({2, 4, 6, 8, 10}),
          [](KVBaza& b) {
              auto* o = new TDaneOsoby;
              o->Id = 200;
              // The new records name 22 as godfather, 23 as wife and 24 as child. The later
              // deletes take all three and finally 200 itself, so the added records serve both as
              // holders of references and as targets.
              o->IdOjciecCh = 22;
              b.AddOsoba(o);
              auto* z = new TRodzina;
              z->ID = 2000;
              z->Maz = 200;
              z->Zona = 23;
              auto* d = new TDziecko;
              d->IdOsoby = 24;
              z->Dzieci.emplace_back(d);
              b.AddZwiazek(z);
              z->ResolveSpouses(&b);
              o->Zwiazki.append(z->ID);
              b.FindOsoba(23)->Zwiazki.append(z->ID);
              b.RegisterMiejscaZwiazku(*z);
          },
          cacheLinks, persons({22, 23, 24, 12, 14, 200})}},
        {"unions, media, events and citations",
         {persons({2, 4, 6, 8}),
          [](KVBaza& b) {
              b.DeleteZwiazek(b.FindZwiazek(FirstUnion + 7));
              b.DeleteZdjecie(b.Zdjecia[3]);
              // Positions are taken after the deletes before them, so this is the eleventh media
              // record of those left. Both databases go through the same shifts and so delete the
              // same record.
              b.DeleteZdjecie(b.Zdjecia[10]);
              b.DeleteZdarzenie(b.Zdarzenia[2]);
              b.DeleteOdwolanie(b.Odwolania[1]);
              b.DeleteZwiazek(b.FindZwiazek(FirstUnion + 12));
          },
          persons({25, 27, 29})}},
        {"every way a reference comes in between deletes",
         {persons({2}),
          [](KVBaza& b) {
              // Each statement writes by a different route: assignment, insert, prepend, a whole
              // new list, an Edit callback, replace. Persons 43 to 48 are each named by one of
              // them, and the next step deletes them all.
              b.FindOsoba(11)->IdOjciecCh = 43;
              b.FindOsoba(13)->Zwiazki.insert(0, FirstUnion + 20);
              b.FindOsoba(14)->Zdjecia.prepend(b.Zdjecia[6]->ID);
              b.FindOsoba(15)->Odwolania = {b.Odwolania[2]->ID};
              b.FindOsoba(16)->Zdarzenia.Edit([&b](IdList& ids) { ids.append(b.Zdarzenia[3]->ID); });
              TRodzina* z = b.FindZwiazek(FirstUnion + 3);
              z->SwMID = 44;
              z->Zdjecia.replace(0, b.Zdjecia[8]->ID);
              auto* d = new TDziecko;
              d->IdOsoby = 45;
              z->Dzieci.emplace_back(d);
              TRodzina* w = b.FindZwiazek(FirstUnion + 1);
              w->Zona = 46;
              w->ResolveSpouses(&b);
              // Only the cached pointer is set, with no id beside it, so deleting 47 has to find
              // person 17 through the pointer alone.
              b.FindOsoba(17)->MatkaChOsoba = b.FindOsoba(47);
              b.Miejsca[0]->AddOdw(1, 48, -1);
              b.Zdarzenia[4]->Zdjecia.append(b.Zdjecia[12]->ID);
              b.Zrodla[0]->IdDomyslne = b.Zdjecia[14]->ID;
              // Person 18 now lists a union in which it is not a spouse.
              b.FindOsoba(18)->Zwiazki = b.FindOsoba(3)->Zwiazki; // copied whole
              b.MarkModified();
          },
          persons({43, 44, 45, 46, 47, 48, 3}),
          [](KVBaza& b) {
              TZdarzenie* e = b.Zdarzenia[3];
              TZrodloOdwolanie* c = b.Odwolania[2];
              // The braces read all four pointers before the first delete. Indexing inside the
              // loop would pick other records as the list shrinks.
              for (TZdjecie* m : {b.Zdjecia[6], b.Zdjecia[8], b.Zdjecia[12], b.Zdjecia[14]})
                  b.DeleteZdjecie(m);
              b.DeleteZdarzenie(e);
              b.DeleteOdwolanie(c);
          },
          persons({11, 13, 14, 15, 16, 17, 18})}},
        {"deletes and adds in turn, the freed records' room used again",
         {[](KVBaza& b) {
              for (int k = 0; k < 6; ++k) {
                  // Deleting just before allocating lets the allocator hand the freed block to the
                  // new person, so an old index entry may point at a living record of another
                  // identity.
                  deletePerson(b, 20 + k);
                  auto* o = new TDaneOsoby;
                  o->Id = 300 + k;
                  // Persons 300 to 305 name 30 to 35. The next step deletes all six godmothers and
                  // also 300, 302 and 305, so sometimes the target goes first and sometimes the
                  // holder.
                  o->IdMatkaCh = 30 + k;
                  b.AddOsoba(o);
                  auto* e = new TZdarzenie;
                  e->ID = 400 + k;
                  b.AddZdarzenie(e);
                  o->Zdarzenia.append(e->ID);
              }
          },
          persons({30, 31, 300, 32, 302, 33, 34, 35, 305})}},
        {"records made before the first delete and added after it",
         {[](KVBaza& b) {
              auto* o = new TDaneOsoby;
              o->Id = 310;
              // This is written while no index exists, so nothing hears it. The index has to learn
              // of godmother 30 and media 450 when the person is added after the delete.
              o->IdMatkaCh = 30;
              auto* m = new TZdjecie;
              m->ID = 450;
              o->Zdjecia.append(m->ID);
              deletePerson(b, 2);
              b.AddOsoba(o);
              b.AddZdjecie(m);
          },
          persons({30, 310})}},
        {"more written between deletes than the index keeps",
         {persons({2, 4}),
          [](KVBaza& b) {
              // These ids name no record and are cleared again; their number alone matters, as it
              // outgrows what the index keeps of recent writes.
              for (int k = 0; k < 70000; ++k)
                  b.FindOsoba(5)->Zdjecia.append(100000 + k);
              b.FindOsoba(5)->Zdjecia.clear();
              // The write that counts: it comes after the flood, and deleting 7 must still clear
              // it.
              b.FindOsoba(6)->IdMatkaCh = 7;
          },
          persons({7, 9})}},
        {"other kinds between deletes, and many at once",
         {persons({2, 4, 6, 8, 10}),
          [](KVBaza& b) {
              b.DeleteKartaGrobu(b.KartyGrobow[0]);
              b.DeleteMiejsce(b.Miejsca[1]);
          },
          persons({12, 14}),
          [](KVBaza& b) {
              KVBaza::DeleteSet set;
              // Persons 15 to 60 go in a single call. With the even ids from 2 to 14 already
              // deleted, only 1, 3, 5, 7, 9, 11 and 13 remain.
              for (int id = 15; id <= Persons; id += 1)
                  if (TDaneOsoby* o = b.FindOsoba(id))
                      set.persons.append(o);
              b.DeleteRecords(set);
          }}},
    };
    for (const Case& c : cases) {
        KVBaza indexed;
        KVBaza walked;
        // Set before anything is filled or deleted, so this copy never works through an index.
        walked.UseReferenceIndex = false;
        for (KVBaza* b : {&indexed, &walked}) {
            // The global must point at the database being worked on, because code that goes
            // through gBaza would otherwise reach the fixture's one.
            gBaza = b;
            fill(*b);
            for (const Step& step : c.steps)
                step(*b);
        }
        // Both local databases end with this pass of the loop, so the global goes back to one that
        // outlives them.
        gBaza = &baza;
        EXPECT_EQ(describeRest(indexed), describeRest(walked)) << c.name;
    }
}

// The index is made by the first delete and kept across the edits, adds and
// deletes of any kind that follow, a reference written since reaching the
// record it names; a record taken out of a list other than by a delete
// drops it.
TEST_F(ReferenceIndexTest, KeptAcrossChangesAndDroppedByRecordsLeavingOtherwise)
{
    fill(baza);
    // Filling alone makes no index, however many records it adds.
    EXPECT_EQ(baza.HeldReferenceIndex(), nullptr);
    deletePerson(baza, 2);
    ReferenceIndex* held = baza.HeldReferenceIndex();
    ASSERT_NE(held, nullptr);

    baza.FindOsoba(9)->Nazwisko = QStringLiteral("Kowalska");
    baza.FindOsoba(10)->IdMatkaCh = 12;
    baza.MarkModified();
    auto* o = new TDaneOsoby;
    o->Id = 300;
    o->IdOjciecCh = 14;
    // The new person names 14 and bypasses AddOsoba, so the list itself has to report the arrival
    // to the index.
    baza.Osoby.Append(o); // straight into the list, no change marked
    EXPECT_EQ(baza.HeldReferenceIndex(), held);
    deletePerson(baza, 12);
    deletePerson(baza, 14);
    // Person 10 was edited and person 300 added after the index was made, yet both references are
    // cleared, while the check below shows the same index is still in use.
    EXPECT_EQ(baza.FindOsoba(10)->IdMatkaCh, -1);
    EXPECT_EQ(o->IdOjciecCh, -1);
    EXPECT_EQ(baza.HeldReferenceIndex(), held);

    // Take hands the record over to the caller alive. The index is dropped at once, and putting
    // the record back does not restore it; the next delete makes a new one.
    auto taken = baza.Osoby.Take(baza.FindOsoba(16));
    EXPECT_EQ(baza.HeldReferenceIndex(), nullptr);
    baza.Osoby.Append(std::move(taken));
    deletePerson(baza, 18);
    ASSERT_NE(baza.HeldReferenceIndex(), nullptr);
    // The old pointer belongs to the dropped index, so it is read again. Comparing the two would
    // prove nothing, because a new index may land at the same address.
    held = baza.HeldReferenceIndex();
    ASSERT_NE(held, nullptr);
    baza.DeleteKartaGrobu(baza.KartyGrobow[0]);
    baza.DeleteMiejsce(baza.Miejsca[0]);
    EXPECT_EQ(baza.HeldReferenceIndex(), held);
}

// A record freed since the index was made is never read through it, and one
// appended at its address is read only through entries of its own kind.
TEST_F(ReferenceIndexTest, FreedAndRebornRecordsAreReadOnlyAsWhatTheyAre)
{
    using Kind = ReferenceIndex::Kind;
    using Target = ReferenceIndex::Target;
    // Two ints serve purely as distinct addresses. The callback below ignores its pointer, so
    // nothing reads them as records.
    int a = 0;
    int b = 0;
    ReferenceIndex index;
    const quint64 key = ReferenceIndex::IdKey(Target::Osoba, 7);
    // One key gets three entries: a as a person, b as a union and, among the recent ones, a as a
    // union.
    index.runs = {{{key, &a, Kind::Osoba}, {key, &b, Kind::Zwiazek}}};
    index.recent = {{key, &a, Kind::Zwiazek}};
    const auto named = [&index, key] {
        QStringList out;
        index.ForEach(key, [&out](Kind k, void*) { out << QString::number(int(k)); });
        // Sorting makes the result independent of the order in which runs and recent entries are
        // visited.
        out.sort();
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(named(), QStringLiteral("0,1,1"));
    // Marking a as gone silences both of its entries, the one in the run and the recent one, and
    // leaves b.
    index.gone.insert(&a);
    EXPECT_EQ(named(), QStringLiteral("1"));
    index.gone.remove(&a);
    // A reborn address answers only for the kind it now has: the person entry of a is skipped, its
    // union entry and b remain.
    index.reborn.insert(&a, Kind::Zwiazek); // a union where a person was
    EXPECT_EQ(named(), QStringLiteral("1,1"));
    // The new kind replaces the earlier one, and neither entry of a matches it, so b alone is
    // left.
    index.reborn.insert(&a, Kind::Inny);
    EXPECT_EQ(named(), QStringLiteral("1"));
}

// A delete after edits reads the records the edits' values were heard in,
// and walks a list only where a value was heard in a part of one of its
// records the index cannot place. Each case writes its own fields, then a
// probe: the deleted person's id put where nothing hears it (as moves within
// a record are), in a person, a union and a place, which only a walk of that
// list would clear.
TEST_F(ReferenceIndexTest, AfterEditsTheRecordsHeardAreReadAndOnlyPartsWalk)
{
    // The edit writes the target's id somewhere, and after the target is deleted, cleared tells
    // whether that id is gone. The three flags say which lists the delete is expected to walk in
    // full.
    struct Case
    {
        const char* name;
        int target;
        std::function<void(KVBaza&)> edit;
        std::function<bool(KVBaza&)> cleared; // the edit's reference gone after the delete
        bool personsWalked;
        bool unionsWalked;
        bool placesWalked;
    };
    const Case cases[] = {
        {"a godparent set", 40, [](KVBaza& b) { b.FindOsoba(10)->IdMatkaCh = 40; },
         [](KVBaza& b) { return b.FindOsoba(10)->IdMatkaCh == -1; }, false, false, false},
        {"a godparent set in an editor's copy only", 41,
         [](KVBaza& b) {
             // The copy lives only inside the edit, so the value is heard in a record that no
             // longer exists when the delete runs. There is nothing in the database to clear,
             // hence the constant true below.
             TDaneOsoby kopia;
             kopia.Assign(*b.FindOsoba(12));
             kopia.IdOjciecCh = 41;
         },
         [](KVBaza&) { return true; }, false, false, false},
        {"a spouse set", 42, [](KVBaza& b) { b.FindZwiazek(FirstUnion + 6)->Zona = 42; },
         [](KVBaza& b) { return b.FindZwiazek(FirstUnion + 6)->Zona == -1; }, false, false, false},
        {"a child added to its union", 43,
         [](KVBaza& b) {
             // AddDziecko tells the index which union received the child, so reading that union is
             // enough.
             auto* d = new TDziecko;
             d->IdOsoby = 43;
             b.FindZwiazek(FirstUnion + 8)->AddDziecko(d);
         },
         [](KVBaza& b) { return !b.FindZwiazek(FirstUnion + 8)->HasDziecko(43, true); }, false, false, false},
        {"a child entry changed in its union", 44,
         [](KVBaza& b) { b.FindZwiazek(FirstUnion + 9)->Dzieci.front()->IdOsoby = 44; },
         [](KVBaza& b) { return !b.FindZwiazek(FirstUnion + 9)->HasDziecko(44, true); }, false, true, false},
        {"a place use added", 45, [](KVBaza& b) { b.Miejsca[0]->AddOdw(1, 45, -1); },
         [](KVBaza& b) { return !usesName(*b.Miejsca[0], 45); }, false, false, false},
        {"a place use copied in", 46,
         [](KVBaza& b) {
             // The use is filled in outside the place and then copied into its list, so unlike
             // with AddOdw the place is not known and the places are walked.
             TMiejsceOdw u;
             u.Rodzaj = 1;
             u.IdObiektu = 46;
             b.Miejsca[0]->Odwolania.append(u);
         },
         [](KVBaza& b) { return !usesName(*b.Miejsca[0], 46); }, false, false, true},
    };
    for (const Case& c : cases) {
        KVBaza b;
        gBaza = &b;
        fill(b);
        auto* unused = new TMiejsce; // a place no delete of a person reads but a walk
        unused->ID = 9000;
        unused->Nazwa = QStringLiteral("Nieużywane");
        b.Miejsca.Append(unused);
        // Creating these values later would let the index hear the target's id, and the probes
        // would no longer be silent.
        const RefId probeInRecord(c.target); // made before the index listens
        const PlaceUseRefId probeInUse(c.target);
        deletePerson(b, 2); // the index made
        ASSERT_NE(b.HeldReferenceIndex(), nullptr) << c.name;
        c.edit(b);
        TDaneOsoby* probedPerson = b.FindOsoba(30);
        // MoveWithinRecord puts the id in place unheard. Person 30 got no godmother from fill(),
        // as 30 is not divisible by 4, so the field holds nothing else.
        probedPerson->IdMatkaCh.MoveWithinRecord(probeInRecord);
        TRodzina* probedUnion = b.FindZwiazek(FirstUnion + 11);
        probedUnion->SwMID.MoveWithinRecord(probeInRecord);
        // The probe use goes into the place that nothing else uses, so no other reference can lead
        // the delete there.
        TMiejsceOdw& probedUse = unused->Odwolania.emplaceBack();
        probedUse.Rodzaj = 1;
        probedUse.IdObiektu.MoveWithinRecord(probeInUse);

        deletePerson(b, c.target);
        EXPECT_EQ(b.FindOsoba(c.target), nullptr) << c.name;
        EXPECT_TRUE(c.cleared(b)) << c.name;
        // Checked in both directions: a walked list must have cleared its probe, and a list not
        // walked must still hold the deleted person's id. A stale probe is therefore the proof
        // that no walk took place.
        EXPECT_EQ(probedPerson->IdMatkaCh == -1, c.personsWalked) << c.name;
        EXPECT_EQ(probedUnion->SwMID == -1, c.unionsWalked) << c.name;
        EXPECT_EQ(!usesName(*unused, c.target), c.placesWalked) << c.name;
        EXPECT_NE(b.HeldReferenceIndex(), nullptr) << c.name;
        // The database of this row ends here, so the global returns to the fixture's.
        gBaza = &baza;
    }
}
