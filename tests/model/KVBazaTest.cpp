// The database object: ids, counts and items, finds, change flags, colour
// marks and website file names.

#include "ModelTestSupport.h"

#include "foundation/Messages.h"

#include <climits>

using namespace orma::test;

// Exercises KVBaza through its public members, starting from the empty database that ModelTest
// puts in gBaza for the length of a test. The osoba and zwiazek helpers build records and hand
// them to that database, and the tests then look them up by index, by id or by neighbour. Tests of
// the id counter, of a new database and of destruction make a KVBaza of their own. CaptionRefresh
// and SaveSortSettings are static hooks shared by all databases, so a test that sets one puts null
// back before it ends.
class KVBazaTest : public ModelTest
{
};

// A new database starts with ID 10000 and NextId adds one before it answers, so the first id is
// 10001. Three ids are taken before Clear, which is why the next one is 10004 and not 10001.
TEST_F(KVBazaTest, IdsComeFromOneCounter)
{
    KVBaza nowa;
    EXPECT_EQ(nowa.NextId(), 10001);
    EXPECT_EQ(nowa.NextId(), 10002);
    auto* p = new TDaneOsoby;
    p->Id = nowa.NextId();
    nowa.AddOsoba(p);
    nowa.Clear();
    EXPECT_EQ(nowa.NextId(), 10004); // Clear leaves the counter
}

// The counter never wraps: at the top of the id space there is no new id.
TEST_F(KVBazaTest, NextIdAtTheTopOfTheIdSpace)
{
    // One starting counter with the answers of two NextId calls made one after the other; -1 means
    // that no id is left.
    struct Case
    {
        int counter;
        int first;
        int second;
        int after; // the counter after both
    };
    // From 2147483646 the first call still gives 2147483647. The second has no room, answers -1
    // and leaves the counter where it is, so no signed overflow takes place.
    const Case cases[] = {
        {2147483645, 2147483646, 2147483647, 2147483647},
        {2147483646, 2147483647, -1, 2147483647},
        {2147483647, -1, -1, 2147483647},
    };
    for (const Case& c : cases) {
        KVBaza nowa;
        // The counter is an ordinary field, so it can be put just below the top directly.
        nowa.ID = c.counter;
        EXPECT_EQ(nowa.NextId(), c.first) << c.counter;
        EXPECT_EQ(nowa.NextId(), c.second) << c.counter;
        EXPECT_EQ(nowa.ID, c.after) << c.counter;
    }
}

TEST_F(KVBazaTest, VisibleOnlyCountsAndItems)
{
    // The setup runs before the person is added, so this one is already hidden when it joins the
    // list.
    TDaneOsoby* a = osoba(1, [](TDaneOsoby& o) { o.Widoczna = false; });
    TDaneOsoby* b = osoba(2);
    TDaneOsoby* c = osoba(3, [](TDaneOsoby& o) { o.Widoczna = false; });
    EXPECT_EQ(baza.GetOsobaCount(true), 1);
    EXPECT_EQ(baza.GetOsobaCount(false), 3);
    // With the flag on, the index counts visible persons alone: index 0 is b, although b stands
    // second in the full list.
    EXPECT_EQ(baza.GetOsobaItem(0, true), b);
    EXPECT_EQ(baza.GetOsobaItem(1, true), nullptr);
    EXPECT_EQ(baza.GetOsobaItem(-1, true), nullptr);
    EXPECT_EQ(baza.GetOsobaItem(-5, true), nullptr);
    for (const TDaneOsoby* p : {a, b, c}) {
        EXPECT_EQ(baza.GetNextOsobaId(p), -1) << p->Id; // fewer than two visible
        EXPECT_EQ(baza.GetPrevOsobaId(p), -1) << p->Id;
    }
    // Now b and c are visible and a stays hidden. A hidden person can still be the starting point,
    // so the next after a is 2.
    c->Widoczna = true;
    EXPECT_EQ(baza.GetNextOsobaId(a), 2);
    EXPECT_EQ(baza.GetNextOsobaId(b), 3);
    // The walk stops at the ends and does not wrap: nothing follows c, and only the hidden a
    // stands before b.
    EXPECT_EQ(baza.GetNextOsobaId(c), -1);
    EXPECT_EQ(baza.GetPrevOsobaId(c), 2);
    EXPECT_EQ(baza.GetPrevOsobaId(b), -1);
    // A person who was never added to the list has no neighbours, and neither has null.
    TDaneOsoby obca;
    EXPECT_EQ(baza.GetNextOsobaId(&obca), -1);
    EXPECT_EQ(baza.GetNextOsobaId(nullptr), -1);

    TRodzina* z1 = zwiazek(10, -1, -1);
    TRodzina* z2 = zwiazek(11, -1, -1);
    // Hidden after it was added, so the count of 2 holds only if the flag is read at the time of
    // the call.
    zwiazek(12, -1, -1)->Widoczny = false;
    EXPECT_EQ(baza.GetZwiazekCount(true), 2);
    EXPECT_EQ(baza.GetZwiazekItem(1, true), z2);
    EXPECT_EQ(baza.GetNextZwiazekId(z1), 11);
    EXPECT_EQ(baza.GetPrevZwiazekId(z2), 10);
    EXPECT_EQ(baza.GetNextZwiazekId(z2), -1);
}

TEST_F(KVBazaTest, VisibleOnlyOperationsOfTheOtherLists)
{
    // Each pass adds one record to each of eight lists. The hundreds of an id tell the list and
    // the last digit the place, so a record taken from the wrong list or place shows in its id.
    for (int i = 0; i < 3; ++i) {
        auto* z = new TZdjecie;
        z->ID = 100 + i;
        z->Widoczne = i != 1;
        baza.AddZdjecie(z);
        auto* g = new ZG_Zdjecie;
        g->ID = 200 + i;
        g->Widoczne = i != 0;
        baza.AddZdjecieGrupowe(g);
        auto* zr = new TZrodlo;
        zr->ID = 300 + i;
        zr->Widoczne = i == 2;
        baza.AddZrodlo(zr);
        auto* k = new TKartaGrobu;
        k->ID = 400 + i;
        baza.AddKartaGrobu(k);
        auto* m = new TMiejsce;
        m->ID = 500 + i;
        m->Widoczne = false;
        // Places and views go straight into their lists, without an Add method; the finds by id
        // below must work for them too.
        baza.Miejsca.Append(m);
        auto* w = new TWidok;
        w->ID = 600 + i;
        w->Widoczny = i == 0;
        baza.Widoki.Append(w);
        auto* e = new TZdarzenie;
        e->ID = 700 + i;
        baza.AddZdarzenie(e);
        auto* o = new TZrodloOdwolanie;
        o->ID = 800 + i;
        baza.AddOdwolanie(o);
    }
    // Photos 100 and 102 are visible and 101 is not, so visible index 1 is 102.
    EXPECT_EQ(baza.GetZdjecieCount(true), 2);
    EXPECT_EQ(baza.GetZdjecieItem(1, true)->ID, 102);
    EXPECT_EQ(baza.GetZdjecieGrupoweItem(0, true)->ID, 201);
    EXPECT_EQ(baza.GetZrodloCount(true), 1);
    EXPECT_EQ(baza.GetZrodloItem(0, true)->ID, 302);
    // No visibility flag was set on the grave cards, so all three count as visible.
    EXPECT_EQ(baza.GetKartaGrobuCount(true), 3);
    EXPECT_EQ(baza.GetMiejsceCount(true), 0);
    EXPECT_EQ(baza.GetMiejsceItem(0, true), nullptr);
    EXPECT_EQ(baza.GetWidokItem(0, true)->ID, 600);
    EXPECT_EQ(baza.GetZdarzenieCount(), 3);
    EXPECT_EQ(baza.GetZdarzenieItem(2)->ID, 702);
    EXPECT_EQ(baza.GetOdwolanieItem(0)->ID, 800);
    // Outside the list an item is null, never an error.
    EXPECT_EQ(baza.GetZdjecieItem(3, false), nullptr);
    EXPECT_EQ(baza.GetOdwolanieItem(-1), nullptr);

    // Finding by id takes no notice of visibility: 101, 200, 301, 501 and 602 are hidden and still
    // found.
    EXPECT_EQ(baza.FindZdjecie(101)->ID, 101);
    EXPECT_EQ(baza.FindZdarzenie(702)->ID, 702);
    EXPECT_EQ(baza.FindZdjecieGrupowe(200)->ID, 200);
    EXPECT_EQ(baza.FindZrodlo(301)->ID, 301);
    EXPECT_EQ(baza.FindOdwolanie(802)->ID, 802);
    EXPECT_EQ(baza.FindKartaGrobu(400)->ID, 400);
    EXPECT_EQ(baza.FindMiejsce(501)->ID, 501);
    EXPECT_EQ(baza.FindWidok(602)->ID, 602);
    EXPECT_EQ(baza.FindWidok(-1), nullptr);
    EXPECT_EQ(baza.FindZdjecie(999), nullptr);
}

TEST_F(KVBazaTest, BadPersonIndexIsReported)
{
    // Messages raised from here on are read back through MessageScript::texts(), in the order they
    // came.
    orma::MessageScriptScope script;
    EXPECT_EQ(baza.GetOsobaItem(0, false), nullptr); // an empty list: silently
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
    osoba(1);
    osoba(2);
    osoba(3);
    // Three persons make 0 to 2 the valid indexes. Each bad index gives null and a message of its
    // own, and the two calls must stay in the order of the expected texts.
    EXPECT_EQ(baza.GetOsobaItem(5, false), nullptr);
    EXPECT_EQ(baza.GetOsobaItem(-1, false), nullptr);
    EXPECT_EQ(orma::MessageScript::texts(), QStringList({QStringLiteral("GetOsobaItem: Index above list size!"),
                                                         QStringLiteral("GetOsobaItem: Index below zero!")}));
    EXPECT_EQ(baza.GetOsobaItem(2, false)->Id, 3);
}

TEST_F(KVBazaTest, FirstRecordOfAnIdIsTheOneFound)
{
    TDaneOsoby* first = osoba(10001);
    // The second person with the id joins the list but does not replace the first one in the id
    // map.
    osoba(10001);
    EXPECT_EQ(baza.FindOsoba(10001), first);
    EXPECT_EQ(baza.FindOsoba(-1), nullptr);
    // A person with id -1 is counted in the list but gets no map entry, so three persons leave a
    // map of one.
    osoba(-1);
    EXPECT_EQ(baza.GetOsobaCount(false), 3);
    EXPECT_EQ(baza.MapaOsob.size(), 1u);
    TRodzina* z = zwiazek(10005, -1, -1);
    zwiazek(10005, -1, -1);
    EXPECT_EQ(baza.FindZwiazek(10005), z);
    EXPECT_EQ(baza.FindZwiazek(10006), nullptr);
}

TEST_F(KVBazaTest, ChangeFlags)
{
    int captions = 0;
    // The hook's lambda captures nothing, so it reaches the local count through a static pointer,
    // set anew on each run.
    static int* counter = nullptr;
    counter = &captions;
    KVBaza::CaptionRefresh = [](KVBaza&) { ++*counter; };
    // A tree change makes the pulpit dirty but does not count as a modification of the database.
    baza.MarkTreeDataChanged();
    EXPECT_FALSE(baza.IsModified());
    EXPECT_TRUE(baza.IsPulpitDirty());
    EXPECT_TRUE(baza.IsTreeDataChanged());
    // Both flags are lowered first, so what is raised below comes from MarkModified alone: the
    // pulpit flag rises and the tree flag does not.
    baza.ClearTreeDataChanged();
    baza.SetPulpitDirty(false);
    baza.MarkModified();
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.IsPulpitDirty());
    EXPECT_FALSE(baza.IsTreeDataChanged());
    // One refresh in total for the four calls above.
    EXPECT_EQ(captions, 1);
    // Lowered again to show that adding a person raises both the modified and the tree flag.
    baza.SetModified(false);
    osoba(1);
    EXPECT_TRUE(baza.IsModified());
    EXPECT_TRUE(baza.IsTreeDataChanged());
    // The hook must go before captions does, or a later refresh would write through a pointer to a
    // dead local.
    KVBaza::CaptionRefresh = nullptr;
}

TEST_F(KVBazaTest, ClearEmptiesTheListsAndKeepsTheRest)
{
    // These four settings belong to the database and not to its records, so they must outlive
    // Clear.
    baza.Nazwa = QStringLiteral("Rodzina");
    baza.ZakresAktywny = true;
    baza.SortSettingsOsoby.Kol1 = 2;
    baza.FiltrOsob.Valid = true;
    osoba(1);
    zwiazek(2, 1, -1);
    baza.Historia = {5};
    baza.Rodziny.Add(QStringLiteral("Nowak"));
    baza.Komentarze.Add(QStringLiteral("a"), QStringLiteral("b"));
    baza.Zadania.Append(new KVTodoItem);
    baza.Monografie.append(TMonografia{});
    // Lowered so that the true found at the end can only come from Clear itself.
    baza.SetModified(false);
    baza.Clear();
    EXPECT_EQ(baza.GetOsobaCount(false), 0);
    // The finds by id must be emptied together with the lists, or they would still answer with
    // records that are gone.
    EXPECT_EQ(baza.FindOsoba(1), nullptr);
    EXPECT_EQ(baza.FindZwiazek(2), nullptr);
    EXPECT_TRUE(baza.Historia.isEmpty());
    EXPECT_EQ(baza.Rodziny.Count(), 0);
    EXPECT_EQ(baza.Komentarze.Count(), 0);
    EXPECT_TRUE(baza.Zadania.IsEmpty());
    EXPECT_TRUE(baza.Monografie.isEmpty());
    EXPECT_TRUE(baza.IsModified());
    EXPECT_EQ(baza.Nazwa, QStringLiteral("Rodzina"));
    EXPECT_TRUE(baza.ZakresAktywny);
    EXPECT_EQ(baza.SortSettingsOsoby.Kol1, 2);
    EXPECT_TRUE(baza.FiltrOsob.Valid);
}

TEST_F(KVBazaTest, NewDatabase)
{
    KVBaza nowa;
    EXPECT_EQ(nowa.ID, 10000);
    EXPECT_EQ(nowa.RodzajMiejsc, -2);
    // Each table entry pairs a name with a pointer to a member of KVBaza, so the loop reaches
    // every sort setting of this object without naming it.
    for (const auto& s : KVBaza::SortSettingsTable()) {
        EXPECT_TRUE((nowa.*s.settings).Aktywne) << s.name;
        EXPECT_EQ((nowa.*s.settings).Kol1, -1) << s.name;
    }
    EXPECT_EQ(QString::fromLatin1(KVBaza::SortSettingsTable()[0].name), QStringLiteral("SortOsoby"));
    EXPECT_FALSE(nowa.FiltrOsob.Valid);
    EXPECT_TRUE(nowa.FiltrOsob.OperatorAnd);
    EXPECT_EQ(nowa.FiltrOsob.Kol1, -1);
    EXPECT_EQ(nowa.FiltrOsob.Sekcja.size(), 36);
    // Two filters of one database must not share this text.
    EXPECT_NE(nowa.FiltrOsob.Sekcja, nowa.FiltrZwiazkow.Sekcja);
    nowa.FiltrOsob.Name = QStringLiteral("moje");
    nowa.FiltrOsob.Kobiety = false;
    // Reset puts the criteria back, here Kobiety to true, but keeps the name the filter was given.
    nowa.FiltrOsob.Reset();
    EXPECT_EQ(nowa.FiltrOsob.Name, QStringLiteral("moje"));
    EXPECT_TRUE(nowa.FiltrOsob.Kobiety);
}

TEST_F(KVBazaTest, DestroyingTheDatabaseInUseLeavesNoDanglingPointer)
{
    static int saved = 0;
    KVBaza::SaveSortSettings = [](const KVBaza&) { ++saved; };
    {
        // The inner scope ends while gBaza still points at this object, so its destructor has to
        // clear the global and run the save hook once.
        KVBaza tymczasowa;
        gBaza = &tymczasowa;
    }
    EXPECT_EQ(gBaza, nullptr);
    EXPECT_EQ(saved, 1);
    // The hook is static and would otherwise stay in place for databases of later tests.
    KVBaza::SaveSortSettings = nullptr;
}

TEST_F(KVBazaTest, GraveCardsAndGroupPhotosOfAPerson)
{
    auto* k1 = new TKartaGrobu;
    k1->Osoby = {5};
    auto* k2 = new TKartaGrobu;
    k2->Osoby = {7, 8};
    baza.AddKartaGrobu(k1);
    baza.AddKartaGrobu(k2);
    EXPECT_EQ(baza.FindKartaGrobuForOsoba(8), k2);
    EXPECT_EQ(baza.FindKartaGrobuForOsoba(9), nullptr);
    // Four photos showing persons 1 and 2, 1, 2, and 3.
    for (const IdList& marked : {IdList{1, 2}, IdList{1}, IdList{2}, IdList{3}}) {
        auto* z = new ZG_Zdjecie;
        for (int id : marked)
            z->Znaczniki.append(marker(id));
        baza.AddZdjecieGrupowe(z);
    }
    // A photo showing both persons counts once, so the answer is 3 and not 4. An id of -1 stands
    // for no person and adds nothing.
    EXPECT_EQ(baza.CountZdjeciaGrupoweForOsoba(1, 2), 3);
    EXPECT_EQ(baza.CountZdjeciaGrupoweForOsoba(3, -1), 1);
    EXPECT_EQ(baza.CountZdjeciaGrupoweForOsoba(-1, -1), 0);
}

TEST_F(KVBazaTest, ColourMarksInUse)
{
    // Colour 255 is used twice and must be listed once; 0 means no mark and is left out.
    for (int colour : {255, 65280, 255, 0})
        osoba(baza.NextId(), [colour](TDaneOsoby& o) { o.SelectColor = colour; });
    zwiazek(baza.NextId(), -1, -1, [](TRodzina& r) { r.SelectColor = 16711680; });
    baza.BuildSelectColorList(true, false);
    EXPECT_EQ(baza.KoloryZaznaczenia, QStringList({QStringLiteral("255"), QStringLiteral("65280")}));
    // The first flag takes in persons, the second unions. The order is that of texts, not numbers,
    // so 16711680 comes before 255.
    baza.BuildSelectColorList(true, true);
    EXPECT_EQ(baza.KoloryZaznaczenia,
              QStringList({QStringLiteral("16711680"), QStringLiteral("255"), QStringLiteral("65280")}));

    // A colour dialog receives the saved custom colours once.
    UstawieniaGlobalne::Color = QStringLiteral("ColorA=FFFFFF,ColorB=000000");
    QStringList custom{QStringLiteral("old")};
    // The saved setting is split at its commas and replaces what the list held, then the setting
    // is emptied.
    baza.BuildSelectColorList(true, true, &custom);
    EXPECT_EQ(custom, QStringList({QStringLiteral("ColorA=FFFFFF"), QStringLiteral("ColorB=000000")}));
    EXPECT_TRUE(UstawieniaGlobalne::Color.isEmpty());
    EXPECT_EQ(baza.KoloryZaznaczenia.size(), 3);
    // With the setting now empty, the caller's list is left as it is.
    custom = {QStringLiteral("kept")};
    baza.BuildSelectColorList(false, false, &custom);
    EXPECT_EQ(custom, QStringList{QStringLiteral("kept")});
}

TEST_F(KVBazaTest, WebsiteFileNames)
{
    EXPECT_FALSE(baza.AddNazwaPliku(QString()));
    // The second path differs from the first in letter case alone. It is accepted, so the call
    // answers true, but not stored again: five calls leave four names.
    for (const char* path : {"c:/b/a.jpg", "C:/B/A.JPG", "/x/zz.png", "/x/m.png"})
        EXPECT_TRUE(baza.AddNazwaPliku(QString::fromUtf8(path)));
    EXPECT_TRUE(baza.AddNazwaPliku(QStringLiteral("D:\\Zdjęcia\\Ślub.JPG")));
    EXPECT_EQ(baza.NazwyPlikow.Count(), 4);
    // Sorted: c:/b/a.jpg, d:\zdjęcia\ślub.jpg, /x/m.png, /x/zz.png (letter case ignored).
    const int k = baza.NazwyPlikow.IndexOf(QStringLiteral("D:\\Zdjęcia\\Ślub.JPG"));
    ASSERT_GE(k, 0);
    // The name is the file's base name in lower case without Polish marks or extension, then its
    // place in the list counted from one. Index 1 would give slub_2.
    EXPECT_EQ(baza.GetNazwaPlikuWWW(7, QString(), QStringLiteral("D:\\Zdjęcia\\Ślub.JPG")),
              QStringLiteral("slub_") + QString::number(k + 1));
    // A path missing from the list gets number 0.
    EXPECT_EQ(baza.GetNazwaPlikuWWW(7, QString(), QStringLiteral("/nie/ma.jpg")), QStringLiteral("ma_0"));
    // With the last argument true the file name is not used: the id 7 and the suffix "_2" make up
    // the name.
    EXPECT_EQ(baza.GetNazwaPlikuWWW(7, QStringLiteral("_2"), QStringLiteral("/x/m.png"), true), QStringLiteral("7_2"));
    baza.ClearNazwyPlikow();
    EXPECT_EQ(baza.NazwyPlikow.Count(), 0);
}

TEST_F(KVBazaTest, NameAtPositionThreeOfTheFileNames)
{
    for (const char* path : {"/a/a.jpg", "/a/b.jpg", "/a/c.jpg", "/z/Ślub.JPG"})
        baza.AddNazwaPliku(QString::fromUtf8(path));
    EXPECT_EQ(baza.NazwyPlikow.IndexOf(QStringLiteral("/z/Ślub.JPG")), 3);
    EXPECT_EQ(baza.GetNazwaPlikuWWW(1, QString(), QStringLiteral("/z/Ślub.JPG")), QStringLiteral("slub_4"));
}

TEST_F(KVBazaTest, IdScopeAndPlaces)
{
    // While the scope is off every id is in it; once on, an empty scope holds none.
    EXPECT_TRUE(baza.IsInZakres(5));
    baza.ZakresAktywny = true;
    EXPECT_FALSE(baza.IsInZakres(5));
    baza.AddToZakres(5);
    // Adding an id twice must leave one entry.
    baza.AddToZakres(5);
    EXPECT_EQ(baza.Zakres, IdList{5});
    EXPECT_TRUE(baza.IsInZakres(5));
    // The call empties the list of ids.
    baza.GetZakres();
    EXPECT_TRUE(baza.Zakres.isEmpty());

    auto* m = new TMiejsce;
    m->Nazwa = QStringLiteral("Oliwa");
    m->Miejscowosc = QStringLiteral("Gdańsk");
    baza.Miejsca.Append(m);
    auto* bez = new TMiejsce;
    bez->Nazwa = QStringLiteral("Wola");
    baza.Miejsca.Append(bez);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("Oliwa")), m);
    EXPECT_EQ(baza.FindMiejsceByName(QStringLiteral("oliwa")), nullptr);
    // With the flag on, a place's name is exchanged for its town, Oliwa for Gdańsk; a place
    // without a town, like Wola, keeps its own name.
    EXPECT_EQ(baza.GetMiejscowoscMiejsca(true, QStringLiteral("Oliwa")), QStringLiteral("Gdańsk"));
    EXPECT_EQ(baza.GetMiejscowoscMiejsca(false, QStringLiteral("Oliwa")), QStringLiteral("Oliwa"));
    EXPECT_EQ(baza.GetMiejscowoscMiejsca(true, QStringLiteral("Wola")), QStringLiteral("Wola"));
}

TEST_F(KVBazaTest, IdScopeAnswersAlsoForListsChangedDirectly)
{
    baza.ZakresAktywny = true;
    // The scope holds the multiples of 3 up to 3000, so 300 is in and 301 is not.
    for (int id = 1; id <= 1000; ++id)
        baza.AddToZakres(id * 3);
    EXPECT_EQ(baza.Zakres.size(), 1000);
    EXPECT_TRUE(baza.IsInZakres(300));
    EXPECT_FALSE(baza.IsInZakres(301));
    // Ids the writers append to the list themselves, and a list put in whole.
    baza.Zakres.append(301);
    EXPECT_TRUE(baza.IsInZakres(301));
    EXPECT_TRUE(baza.ZakresZawiera(3));
    baza.AddToZakres(302);
    EXPECT_TRUE(baza.IsInZakres(301) && baza.IsInZakres(302));
    // 301 came in by a direct append, and adding it must still notice that it is there.
    baza.AddToZakres(301);
    EXPECT_EQ(baza.Zakres.count(301), 1);
    // Id 3 belonged to the old list, so it must drop out as soon as the list is replaced.
    baza.Zakres = IdList{7, 8};
    EXPECT_FALSE(baza.IsInZakres(3));
    EXPECT_TRUE(baza.IsInZakres(8));
    baza.Zakres.removeIf([](int id) { return id == 8; });
    EXPECT_FALSE(baza.IsInZakres(8));
    baza.GetZakres();
    EXPECT_FALSE(baza.IsInZakres(7));
    baza.AddToZakres(9);
    EXPECT_EQ(baza.Zakres, IdList{9});
    // The ids of the scope are the same whether or not it is on.
    baza.ZakresAktywny = false;
    // ZakresZawiera looks at the ids alone, while IsInZakres would answer true for 7 too now that
    // the scope is off.
    EXPECT_TRUE(baza.ZakresZawiera(9));
    EXPECT_FALSE(baza.ZakresZawiera(7));
}

TEST_F(KVBazaTest, IdScopeHoldsAnyId)
{
    // Small ids, word edges, negative and very large ones, each in the scope
    // alone and beside the others, their neighbours out.
    const IdList ids{0, 1, 63, 64, 65, 127, 128, 4095, -1, -64, (1 << 24) - 1, 1 << 24, 2000000000, INT_MAX, INT_MIN};
    // Without this IsInZakres would be true for any id and the checks below would prove nothing.
    baza.ZakresAktywny = true;
    for (const int id : ids)
        baza.AddToZakres(id);
    baza.AddToZakres(64);
    baza.AddToZakres(INT_MAX);
    EXPECT_EQ(baza.Zakres, ids);
    for (const int id : ids)
        EXPECT_TRUE(baza.IsInZakres(id)) << id;
    for (const int id :
         {2, 62, 66, 126, 129, 4094, 4096, -2, -63, (1 << 24) - 2, (1 << 24) + 1, 1999999999, INT_MAX - 1})
        EXPECT_FALSE(baza.IsInZakres(id)) << id;
    // The same after the list was put in whole and the scope built from it.
    baza.Zakres = ids;
    // The first add after the list was replaced must take in the ids already there as well as the
    // new 5.
    baza.AddToZakres(5);
    for (const int id : ids)
        EXPECT_TRUE(baza.IsInZakres(id)) << id;
    EXPECT_TRUE(baza.IsInZakres(5));
    EXPECT_FALSE(baza.IsInZakres(6));
    baza.GetZakres();
    for (const int id : ids)
        EXPECT_FALSE(baza.IsInZakres(id)) << id;
}

TEST_F(KVBazaTest, WebsiteFileNamesAreAddresses)
{
    const QString sciezka = QStringLiteral("/x/Zdjęcie #1? 50%&\"'.JPG");
    baza.AddNazwaPliku(sciezka);
    // Each character unfit for an address becomes one underscore. After "50" there are four of
    // them for %&"' and a fifth that joins the number 1.
    EXPECT_EQ(baza.GetNazwaPlikuWWW(1, QString(), sciezka), QStringLiteral("zdjecie__1__50_____1"));
}

TEST_F(KVBazaTest, FileNamesAddedTogetherAsOneByOne)
{
    const QStringList sciezki = {QStringLiteral("/b/Z.jpg"), QString(),
                                 QStringLiteral("/a/x.JPG"), QStringLiteral("/A/X.jpg"),
                                 QStringLiteral("/b/z.jpg"), QStringLiteral("/c/ą.png")};
    // One database takes the paths in a single call, the other one at a time. Both start with the
    // same older entry, so merging into a filled list is covered.
    KVBaza razem;
    razem.AddNazwaPliku(QStringLiteral("/a/stary.jpg"));
    razem.AddNazwyPlikow(sciezki);
    baza.AddNazwaPliku(QStringLiteral("/a/stary.jpg"));
    for (const QString& s : sciezki)
        baza.AddNazwaPliku(s);
    // Order and spelling must agree too, so where paths differ in letter case alone both ways keep
    // the same one.
    EXPECT_EQ(razem.NazwyPlikow.Items(), baza.NazwyPlikow.Items());
    // Of six paths the empty one is refused and two repeat others apart from letter case; three
    // remain beside the older entry.
    EXPECT_EQ(razem.NazwyPlikow.Count(), 4);
}

TEST_F(KVBazaTest, ProgramDatabaseIsOneObject)
{
    EXPECT_EQ(&ProgramDatabase(), &ProgramDatabase());
}
