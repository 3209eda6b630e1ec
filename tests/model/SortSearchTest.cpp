// The quick searches of the lists and the application of the list filters:
// which records stay visible, on a small fixture database.

#include "ModelTestSupport.h"

#include <QSet>

#include <random>

#include "foundation/Wildcard.h"
#include "model/SearchTexts.h"

using namespace orma::test;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

class SortSearchTest : public ModelTest
{
protected:
    // Today is 15 June 2024.
    //  1 Jan Kowalski, born 1980: 44
    //  2 Anna Nowakowska, born 20 June 1994: 29
    //  3 Zofia Lis née Kowalczyk, born "before 1900", died: no age
    //  4 Jan Wiśniewski, no dates: no age
    //  5 Adam Nowak, born 2010: 14
    // Unions: 10 of 1 and 2 with the child 5; 11 of 4 and 3.
    void SetUp() override
    {
        ModelTest::SetUp();
        osoba(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = u("Jan");
            o.Nazwisko = u("Kowalski");
            o.Plec = 1;
            o.Dataur = data(u("#101011980"));
        });
        osoba(2, [](TDaneOsoby& o) {
            o.ImiePierwsze = u("Anna");
            o.Nazwisko = u("Nowakowska");
            o.Plec = 0;
            o.Dataur = data(u("#120061994"));
        });
        osoba(3, [](TDaneOsoby& o) {
            o.ImiePierwsze = u("Zofia");
            o.Nazwisko = u("Lis");
            o.Rodowe = u("Kowalczyk");
            o.Plec = 0;
            o.Dataur = typed(u("przed 1900"));
            o.Zmarla = true;
            o.IdOjciecCh = 1; // godmother and godfather of someone
        });
        osoba(4, [](TDaneOsoby& o) {
            o.ImiePierwsze = u("Jan");
            o.Nazwisko = u("Wiśniewski");
            o.Plec = 1;
            o.IdMatkaCh = 3;
        });
        osoba(5, [](TDaneOsoby& o) {
            o.ImiePierwsze = u("Adam");
            o.Nazwisko = u("Nowak");
            o.Plec = 1;
            o.Dataur = data(u("#101012010"));
        });
        zwiazek(10, 1, 2, [](TRodzina& z) {
            auto* d = new TDziecko;
            d->IdOsoby = 5;
            z.AddDziecko(d);
        });
        zwiazek(11, 4, 3);
    }

    QSet<int> osoby() const { return visibleIds(baza.Osoby, &TDaneOsoby::Widoczna, &TDaneOsoby::Id); }
    QSet<int> zwiazki() const { return visibleIds(baza.Zwiazki, &TRodzina::Widoczny, &TRodzina::ID); }
};

// Words mode on the tagged name text (field 10000), as the search panel's
// name box calls it: after a reset, the words must all match.
TEST_F(SortSearchTest, PersonWords)
{
    struct Case
    {
        const char* words;
        bool zawiera;
        QSet<int> expected;
    };
    const Case cases[] = {
        // A word finds the beginning of any part, not the inside.
        {"kow", false, {1, 3}},
        {"kow", true, {1, 2, 3}},
        // Tags limit the word to the surname, the maiden name, the first name.
        {"n.kow", false, {1}},
        {"r.kow", false, {3}},
        {"i.zof", false, {3}},
        {"i.n.kow", false, {1}}, // the last tag found wins
        // "-" keeps those that do not match, "+" is only dropped.
        {"-n.kow", false, {2, 3, 4, 5}},
        {"n.-kow", false, {2, 3, 4, 5}},
        {"-kow", true, {4, 5}},
        {"+jan", false, {1, 4}},
        // Every word must match.
        {"jan kow", false, {1}},
        {"  jan   n.wiś ", false, {4}},
        {"jan -kow", false, {4}},
        // Words that ask nothing change nothing.
        {"*", false, {1, 2, 3, 4, 5}},
        {"\"\" kow", false, {1, 3}},
        {"", false, {1, 2, 3, 4, 5}},
        // Quotes make one word of several: the tagged text has no blanks.
        {"\"jan kow\"", false, {}},
        // Date parts are parts too; the "before" sign is written plainly.
        {"<", false, {3}},
        {"1994", false, {2}},
    };
    for (const Case& c : cases) {
        baza.FilterOsoby(true, 10000, u(c.words), true, c.zawiera);
        EXPECT_EQ(osoby(), c.expected) << c.words << (c.zawiera ? " (contains)" : "");
    }
    EXPECT_FALSE(KVData::PlainSigns); // put back after the search
}

// Whole-text mode: the search box's pattern, narrowing without reset, the
// clear command, and the age comparisons of field 8.
TEST_F(SortSearchTest, PersonPatternAndAge)
{
    struct Step
    {
        int fieldId;
        const char* pattern;
        bool reset;
        QSet<int> expected;
    };
    const Step steps[] = {
        {2, "KOW*", true, {1}},
        {2, "*kow*", true, {1, 2}},
        {2, "*ski", false, {1}}, // narrows the earlier result
        {2, "*ska", false, {}},
        {-1, "", true, {1, 2, 3, 4, 5}}, // the clear command
        {2, "", true, {1, 2, 3, 4, 5}},  // an emptied search box
        {2, "nowak", true, {5}},         // no wildcards: the whole text
        {7, "<*", true, {3}},            // plain "before" sign
        {7, "*1980", true, {1}},
        {123456, "*", true, {1, 2, 3, 4, 5}}, // an unknown field: the empty text
        {123456, "?*", true, {}},
        // Ages 44, 29, none, none, 14; no age counts as 0.
        {8, ">=30", true, {1}},
        {8, "<30", true, {2, 3, 4, 5}},
        {8, "<=14", true, {3, 4, 5}},
        {8, ">14", true, {1, 2}},
        {8, "=0", true, {3, 4}},
        {8, "=29", true, {2}},
        {8, ">abc", true, {1, 2, 3, 4, 5}}, // not a number: nothing changes
        {8, "44", true, {1, 2, 3, 4, 5}},   // no sign: nothing changes
        {8, ">10", true, {1, 2, 5}},
        {8, "<40", false, {2, 5}}, // narrowing the earlier result
    };
    for (const Step& s : steps) {
        baza.FilterOsoby(false, s.fieldId, u(s.pattern), s.reset, false);
        EXPECT_EQ(osoby(), s.expected) << s.fieldId << " " << s.pattern;
    }
}

TEST_F(SortSearchTest, UnionWordsAndPattern)
{
    struct Case
    {
        bool trybSlow;
        int fieldId;
        const char* text;
        bool zawiera;
        QSet<int> expected;
    };
    const Case cases[] = {
        // Field 10000 joins the tagged texts of husband and wife.
        {true, 10000, "n.kow", false, {10}},   {true, 10000, "r.kow", false, {11}},
        {true, 10000, "kow", false, {10, 11}}, {true, 10000, "n.lis jan", false, {11}},
        {true, 10000, "-jan", false, {}},      {true, 10000, "akow", true, {10}},
        {true, 10000, " zof ", false, {11}},   {false, 1, "*Kowalski*", false, {10}},
        {false, -1, "", false, {10, 11}},
    };
    for (const Case& c : cases) {
        baza.FilterZwiazki(c.trybSlow, c.fieldId, u(c.text), true, c.zawiera);
        EXPECT_EQ(zwiazki(), c.expected) << c.text;
    }
}

TEST_F(SortSearchTest, MultimediaMaskAndFields)
{
    struct Item
    {
        int id;
        int typ;
        bool domyslne;
        int prywatne;
        const char* nazwa;
    };
    const Item items[] = {
        {1, TZdjecie::TypZdjecie, true, 0, "Ślub"},
        {2, TZdjecie::TypZdjecie, false, 0, "Dom"},
        {3, TZdjecie::TypZdjecie, true, 10, "Szkoła"},
        {4, TZdjecie::TypAudioWideo, true, 0, "Nagranie"},   // as read from a data file
        {5, TZdjecie::TypAudioWideoNowe, true, 0, "Wywiad"}, // as made by the commands
        {6, TZdjecie::TypDokument, false, 10, "Akt"},
        {7, TZdjecie::TypStronaWWW, false, 10, "Strona"},
        {8, 9, true, 0, "Nieznany rodzaj"},
    };
    for (const Item& i : items) {
        auto* z = new TZdjecie;
        z->ID = i.id;
        z->Typ = i.typ;
        z->Domyslne = i.domyslne;
        z->Prywatne = i.prywatne;
        z->Nazwa = u(i.nazwa);
        baza.AddZdjecie(z);
    }
    const auto visible = [this] { return visibleIds(baza.Zdjecia, &TZdjecie::Widoczne, &TZdjecie::ID); };
    struct Case
    {
        const char* maska; // pictures, audio/video, documents, web pages, default, other, private, public
        QSet<int> expected;
    };
    const Case cases[] = {
        {"10001010", {1}},
        {"11111111", {1, 2, 3, 4, 5, 6, 7}}, // a kind no position names never passes
        {"01001010", {4, 5}},                // audio and video of both origins
        {"00110101", {6, 7}},
        {"10000110", {2}},
        {"1000101", {1}},  // a short mask: the missing positions are off
        {"1x0y1z1.", {1}}, // anything but "1" is off
        {"", {}},
    };
    for (const Case& c : cases) {
        baza.FilterZdjecia(KVBaza::MaskaTypow, u(c.maska), true);
        EXPECT_EQ(visible(), c.expected) << c.maska;
    }

    // Field searches narrow; the mask last, as the main window applies it.
    baza.FilterZdjecia(1, u("*a*"), true);
    EXPECT_EQ(visible(), (QSet<int>{3, 4, 5, 6, 7, 8}));
    baza.FilterZdjecia(KVBaza::MaskaTypow, u("11111111"), false);
    EXPECT_EQ(visible(), (QSet<int>{3, 4, 5, 6, 7}));
    // Field -1 only resets (or, without reset, changes nothing).
    baza.FilterZdjecia(-1, u("nothing"), false);
    EXPECT_EQ(visible(), (QSet<int>{3, 4, 5, 6, 7}));
    baza.FilterZdjecia(-1, u("nothing"), true);
    EXPECT_EQ(visible().size(), 8);
}

TEST_F(SortSearchTest, GroupPhotosUseTheSearchTexts)
{
    KVData::AddYearEnding = true; // the search's date text has no ending all the same
    for (int id : {21, 22}) {
        auto* g = new ZG_Zdjecie;
        g->ID = id;
        g->Nazwa = id == 21 ? u("Wesele") : u("Komunia");
        g->Prywatne = id == 21 ? ZG_Zdjecie::Publiczne : 0;
        g->Data = id == 21 ? typed(u("przed 1900")) : data(u("#115051950"));
        g->AddElement(marker(1));
        baza.AddZdjecieGrupowe(g);
    }
    const auto visible = [this] { return visibleIds(baza.ZdjeciaGrupowe, &ZG_Zdjecie::Widoczne, &ZG_Zdjecie::ID); };
    struct Case
    {
        int fieldId;
        const char* pattern;
        QSet<int> expected;
    };
    const Case cases[] = {
        {ZG_Zdjecie::PoleNazwa, "wes*", {21}},
        {ZG_Zdjecie::PolePrywatne, "+", {22}}, // "+" marks the private photo
        {ZG_Zdjecie::PolePrywatne, "-", {21}},
        {ZG_Zdjecie::PoleData, "<*1900", {21}},
        {ZG_Zdjecie::PoleData, "*1950", {22}},
        {ZG_Zdjecie::PoleLiczbaOsob, "*", {21, 22}}, // not searchable: the empty text
        {ZG_Zdjecie::PoleLiczbaOsob, "1", {}},
        {ZG_Zdjecie::PoleId, "22", {22}},
    };
    for (const Case& c : cases) {
        baza.FilterZdjeciaGrupowe(c.fieldId, u(c.pattern), true);
        EXPECT_EQ(visible(), c.expected) << c.fieldId << " " << c.pattern;
    }
}

// The citations' ids one after another and far apart (looked up by position
// or by hash); the sources also list ids below and above all of them that no
// citation has.
class SourcesSearchTest : public SortSearchTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(SourcesSearchTest, SourcesByOwnFieldsAndByCitations)
{
    const int spread = GetParam();
    const auto id = [spread](int n) { return 300 + (n - 300) * spread; };
    struct Cit
    {
        int id;
        const char* strona;
    };
    const Cit cits[] = {{301, "12"}, {302, "15"}, {303, "12"}};
    for (const Cit& c : cits) {
        auto* o = new TZrodloOdwolanie;
        o->ID = id(c.id);
        o->Strona = u(c.strona);
        baza.AddOdwolanie(o);
    }
    auto* s1 = new TZrodlo;
    s1->ID = 201;
    s1->Nazwa = u("Księga metrykalna");
    s1->Odwolania = {id(301), id(302), id(999), 7}; // 999 and 7 no longer exist
    baza.AddZrodlo(s1);
    auto* s2 = new TZrodlo;
    s2->ID = 202;
    s2->Nazwa = u("Spis");
    s2->Odwolania = {id(303)};
    baza.AddZrodlo(s2);

    const auto sources = [this] { return visibleIds(baza.Zrodla, &TZrodlo::Widoczne, &TZrodlo::ID); };
    const auto citations = [this, spread] {
        QSet<int> numbers;
        for (int i : visibleIds(baza.Odwolania, &TZrodloOdwolanie::Widoczne, &TZrodloOdwolanie::ID))
            numbers.insert(300 + (i - 300) / spread);
        return numbers;
    };
    struct Case
    {
        int fieldId;
        const char* text;
        QSet<int> sources;
        QSet<int> citations;
        bool showAll; // PokazWszystkieOdwolania of the visible sources
    };
    const Case cases[] = {
        {TZrodloOdwolanie::PoleStrona, "12", {201, 202}, {301, 303}, false},
        {TZrodloOdwolanie::PoleStrona, "15", {201}, {302}, false},
        {TZrodloOdwolanie::PoleStrona, "99", {}, {}, false},
        {1, "spis", {202}, {301, 302, 303}, true},
        {TZrodlo::PoleId, "201", {201}, {301, 302, 303}, true},
        {1, "", {201, 202}, {301, 302, 303}, true}, // an empty text only resets
    };
    for (const Case& c : cases) {
        baza.FilterZrodla(c.fieldId, u(c.text), true);
        EXPECT_EQ(sources(), c.sources) << c.fieldId << " " << c.text;
        EXPECT_EQ(citations(), c.citations) << c.fieldId << " " << c.text;
        for (const auto& z : baza.Zrodla) {
            if (z->Widoczne) {
                EXPECT_EQ(z->PokazWszystkieOdwolania, c.showAll) << c.fieldId << " " << c.text;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ids, SourcesSearchTest, ::testing::Values(1, 1000003));

TEST_F(SortSearchTest, PlacesBeginningContainingAndKind)
{
    struct Place
    {
        int id;
        const char* nazwa;
        int rodzaj; // kind of its one use, 0 none
    };
    const Place places[] = {{1, "Warszawa", 1}, {2, "Stara Warka", 11}, {3, "Wąwolnica", 0}};
    for (const Place& p : places) {
        auto* m = new TMiejsce;
        m->ID = p.id;
        m->Nazwa = u(p.nazwa);
        if (p.rodzaj != 0)
            m->AddOdw(p.rodzaj, 1, -1);
        baza.Miejsca.Append(m);
    }
    const auto visible = [this] { return visibleIds(baza.Miejsca, &TMiejsce::Widoczne, &TMiejsce::ID); };
    struct Case
    {
        const char* text;
        bool zawiera;
        int rodzaj;
        QSet<int> expected;
    };
    const Case cases[] = {
        {"War", false, -2, {1}}, {"war", true, -2, {1, 2}},
        {"WĄW", false, -2, {3}},                       // letter case aside, Polish letters too
        {"*", true, -2, {}},                           // no wildcards here
        {"", false, 11, {2}},    {"", false, 10, {2}}, // the class of every union kind
        {"war", true, 1, {1}},   {"", false, -1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        baza.FilterMiejsca(5, u(c.text), true, c.rodzaj, c.zawiera);
        EXPECT_EQ(visible(), c.expected) << c.text << " " << c.rodzaj;
        EXPECT_EQ(baza.RodzajMiejsc, c.rodzaj);
    }
}

TEST_F(SortSearchTest, GraveCardsAndViews)
{
    for (int id : {41, 42}) {
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Nazwa = id == 41 ? u("Grób rodziny Nowaków") : u("Grób Lisów");
        baza.AddKartaGrobu(k);
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = id == 41 ? u("Przodkowie Jana") : u("Potomkowie Zofii");
        baza.Widoki.Append(w);
    }
    baza.FilterKartyGrobow(1, u("*nowak*"), true);
    EXPECT_EQ(visibleIds(baza.KartyGrobow, &TKartaGrobu::Widoczne, &TKartaGrobu::ID), (QSet<int>{41}));
    baza.FilterKartyGrobow(1, u("*lis*"), false);
    EXPECT_EQ(visibleIds(baza.KartyGrobow, &TKartaGrobu::Widoczne, &TKartaGrobu::ID), (QSet<int>{}));
    baza.FilterWidoki(1, u("po*"), true);
    EXPECT_EQ(visibleIds(baza.Widoki, &TWidok::Widoczny, &TWidok::ID), (QSet<int>{42}));
    baza.FilterWidoki(1, u("*"), true);
    EXPECT_EQ(visibleIds(baza.Widoki, &TWidok::Widoczny, &TWidok::ID), (QSet<int>{41, 42}));
}

// The person filter with the two choices that need the whole database: in
// no union (as spouse or child) and godparent of somebody.
TEST_F(SortSearchTest, PersonFilterSingleAndGodparent)
{
    struct Case
    {
        int single;
        int chrzestny;
        bool kobiety;
        QSet<int> expected;
    };
    // Union 11 loses its wife, so the unions hold 1, 2, 4 (spouses) and 5
    // (child), and 3 is in none. Godparents: 3 (of 4) and 1 (of 3).
    baza.FindZwiazek(11)->Zona = -1;
    const Case cases[] = {
        {0, 0, true, {1, 2, 3, 4, 5}}, {1, 0, true, {3}}, {2, 0, true, {1, 2, 4, 5}}, {0, 1, true, {1, 3}},
        {0, 2, true, {2, 4, 5}},       {1, 1, true, {3}}, {1, 2, true, {}},           {2, 2, true, {2, 4, 5}},
        {2, 2, false, {4, 5}}, // the filter's own checks as well
    };
    for (const Case& c : cases) {
        for (const auto& o : baza.Osoby)
            o->Widoczna = false; // the application starts from every person
        baza.FiltrOsob.Reset();
        baza.FiltrOsob.Single = c.single;
        baza.FiltrOsob.RodzicChrzestny = c.chrzestny;
        baza.FiltrOsob.Kobiety = c.kobiety;
        baza.ApplyFiltr();
        EXPECT_EQ(osoby(), c.expected) << c.single << " " << c.chrzestny;
    }
}

TEST_F(SortSearchTest, UnionAndMultimediaFilters)
{
    for (const auto& z : baza.Zwiazki)
        z->Widoczny = false;
    baza.FiltrZwiazkow.Reset();
    baza.ApplyFiltrZwiazkow();
    EXPECT_EQ(zwiazki(), (QSet<int>{10, 11}));
    baza.FiltrZwiazkow.BrakDzieci = 1;
    baza.ApplyFiltrZwiazkow();
    EXPECT_EQ(zwiazki(), (QSet<int>{11}));

    for (int id : {31, 32}) {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Prywatne = id == 31 ? 10 : 0;
        z->Widoczne = false;
        baza.AddZdjecie(z);
    }
    const auto visible = [this] { return visibleIds(baza.Zdjecia, &TZdjecie::Widoczne, &TZdjecie::ID); };
    baza.FiltrZdjec.Reset();
    baza.ApplyFiltrZdjec();
    EXPECT_EQ(visible(), (QSet<int>{31, 32}));
    baza.FiltrZdjec.Prywatne = 1;
    baza.ApplyFiltrZdjec();
    EXPECT_EQ(visible(), (QSet<int>{32}));
}

// A search keeps the texts it compares until the data change: a changed
// record, one added or deleted, a place use or link dropped, each between
// two searches of the same field, shows in the second search.
TEST_F(SortSearchTest, SearchAfterChangesInBetween)
{
    const auto search = [this](const char* pattern) {
        baza.FilterOsoby(false, 2, u(pattern), true, false);
        return osoby();
    };
    ASSERT_EQ(search("*kow*"), (QSet<int>{1, 2}));

    // A stored text set through the field catalogue.
    baza.FindOsoba(4)->SetAttributeText(2, u("Kowalewski"));
    EXPECT_EQ(search("*kow*"), (QSet<int>{1, 2, 4}));

    // A field written by an editor, which then marks the database modified.
    baza.FindOsoba(1)->Nazwisko = u("Lisowski");
    baza.MarkModified();
    EXPECT_EQ(search("*kow*"), (QSet<int>{2, 4}));
    EXPECT_EQ(search("lis*"), (QSet<int>{1, 3}));

    // Records added and deleted, the new one possibly where a deleted one was.
    baza.DeleteOsoba(baza.FindOsoba(3));
    auto* nowa = new TDaneOsoby;
    nowa->Id = 6;
    nowa->Nazwisko = u("Lis");
    baza.AddOsoba(nowa);
    EXPECT_EQ(search("lis*"), (QSet<int>{1, 6}));
    std::unique_ptr<TDaneOsoby> wyjeta = baza.Osoby.Take(nowa);
    EXPECT_EQ(search("lis*"), (QSet<int>{1}));
    baza.Osoby.Append(wyjeta.release());
    EXPECT_EQ(search("lis*"), (QSet<int>{1, 6}));

    // Another field of the same list, then the first again, and another
    // list in between: each answers for its own field.
    baza.FilterOsoby(false, 4, u("jan"), true, false);
    EXPECT_EQ(osoby(), (QSet<int>{1, 4}));
    baza.FilterZwiazki(true, 10000, u("kow"), true, false);
    EXPECT_EQ(search("*ski"), (QSet<int>{1, 4}));

    // Letter case and Polish letters as the wildcard match treats them.
    baza.FindOsoba(4)->SetAttributeText(2, u("ŁĄCKI"));
    EXPECT_EQ(search("łąc*"), (QSet<int>{4}));
    EXPECT_EQ(search("?ącki"), (QSet<int>{4}));
}

// What the display texts read besides the records changes them too: a date
// setting changed between two searches of the same field shows in the
// second.
TEST_F(SortSearchTest, SearchAfterDisplaySettingChange)
{
    const auto search = [this](const char* pattern) {
        baza.FilterOsoby(false, 7, u(pattern), true, false);
        return osoby();
    };
    KVData::FormatText = QStringLiteral("dd-MM-yyyy");
    ASSERT_EQ(search("01-01-1980"), (QSet<int>{1}));
    KVData::FormatText = QStringLiteral("yyyy-MM-dd");
    EXPECT_EQ(search("01-01-1980"), (QSet<int>{}));
    EXPECT_EQ(search("1980-01-01"), (QSet<int>{1}));
}

// The search's compiled pattern against prepared (folded) texts answers as
// the program's wildcard match does on the texts themselves.
TEST(SearchPatternTest, AnswersAsTheWildcardMatch)
{
    const char* patterns[] = {
        "",      "*",         "?",      "?*",    "*?*",     "**",  "a",     "A",      "kow*", "*KOW",
        "*kow*", "k?w*",      "*k?w",   "?",     "*a*b*c*", "a*b", "a*a",   "*aa",    "aa*",  "a?",
        "??",    "*#n.#kow*", "*#jan*", "łąc*",  "*ŁĄC*",   "*ś*", "k. 1*", "*ść 1*", "a**b", "*?",
        "?a*",   "*.*",       "abc",    "ab*bc", "*ß*",     "İ*",  "*σ",
    };
    const char* texts[] = {
        "",
        "?",
        "a",
        "A",
        "aa",
        "ab",
        "abc",
        "abbc",
        "aXbYc",
        "Kowalski",
        "KOWALSKA",
        "Nowakowska",
        "#i.#JAN#n.#KOWALSKI#1980",
        "Łącki",
        "ŁĄCKI",
        "Wiśniewski",
        "WIŚNIEWSKI",
        "k. 12",
        "K. 1",
        "Miejscowość 12",
        "Straße",
        "STRASSE",
        "İstanbul",
        "istanbul",
        "ΟΔΟΣ",
        "οδος",
        "a.b",
        "??",
        "k?w",
        "*",
    };
    for (const char* p : patterns) {
        const QString pattern = QString::fromUtf8(p);
        const FoldedPattern compiled(pattern);
        for (const char* t : texts) {
            const QString text = QString::fromUtf8(t);
            EXPECT_EQ(compiled.Matches(FoldForSearch(text)), MatchWildcard(text, pattern)) << p << " / " << t;
        }
    }
    // The search folds each unit as Qt does, and folding never makes a
    // wildcard of another unit: a folded pattern keeps its stars and
    // question marks and nothing else becomes one.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar unit(static_cast<char16_t>(c));
        EXPECT_EQ(FoldForSearch(QString(unit)), QString(unit.toCaseFolded())) << int(c);
        if (unit != QLatin1Char('*') && unit != QLatin1Char('?')) {
            EXPECT_NE(unit.toCaseFolded(), QLatin1Char('*')) << int(c);
            EXPECT_NE(unit.toCaseFolded(), QLatin1Char('?')) << int(c);
        }
    }
    EXPECT_EQ(QChar(u'*').toCaseFolded(), QLatin1Char('*'));
    EXPECT_EQ(QChar(u'?').toCaseFolded(), QLatin1Char('?'));
    // Within a longer text too, where runs of ASCII are folded together:
    // each unit at some place of twenty (inside a run of eight, across two,
    // among the last few), with capitals, small letters and the signs
    // around the letters on either side of it.
    const QString around = QStringLiteral("@AZ[`az{Kowalski#N.1");
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        QString text = around;
        text[static_cast<qsizetype>(c % 20)] = QChar(static_cast<char16_t>(c));
        QString expected;
        for (const QChar unit : text)
            expected += unit.toCaseFolded();
        EXPECT_EQ(FoldForSearch(text), expected) << int(c);
    }
}

// Runs found in texts long enough to be searched several places at once:
// over a few units, so that most places hold the run's first or last unit
// and many hold both, every run of 1 to 12 units against texts of every
// length up to 48, as a pattern's one run (matched text by text and through
// a list's prepared texts at once) and as a run between two others.
TEST(SearchPatternTest, FindsRunsAtEveryPlaceOfLongTexts)
{
    std::mt19937 rng(17);
    const char16_t units[] = u"ab#";
    const auto randomText = [&](int size) {
        QString t;
        for (int i = 0; i < size; ++i)
            t += QChar(units[rng() % 3]);
        return t;
    };
    std::vector<QString> texts;
    for (int size = 0; size <= 48; ++size) {
        for (int k = 0; k < 6; ++k)
            texts.push_back(randomText(size));
    }
    int records = 0;
    PreparedTexts prepared;
    prepared.Make(
        SearchKey{}, static_cast<int>(texts.size()), false, nullptr, [&records](int) -> void* { return &records; },
        [&texts](int r) { return texts[static_cast<size_t>(r)]; });
    for (int m = 1; m <= 12; ++m) {
        for (int k = 0; k < 8; ++k) {
            const QString run = randomText(m);
            const FoldedPattern inner(QLatin1Char('*') + run + QLatin1Char('*'));
            const FoldedPattern between(QStringLiteral("a*") + run + QStringLiteral("*b"));
            const std::vector<char> rows = inner.MatchRows(prepared);
            for (size_t r = 0; r < texts.size(); ++r) {
                const QString& t = texts[r];
                ASSERT_EQ(inner.Matches(t), t.contains(run)) << run.toStdString() << " / " << t.toStdString();
                ASSERT_EQ(rows[r] != 0, t.contains(run)) << run.toStdString() << " / " << t.toStdString();
                const bool inside = t.size() >= 2 && t.startsWith(QLatin1Char('a')) && t.endsWith(QLatin1Char('b')) &&
                                    QStringView(t).sliced(1, t.size() - 2).contains(run);
                ASSERT_EQ(between.Matches(t), inside) << run.toStdString() << " / " << t.toStdString();
            }
        }
    }
}

// A search that asks nothing of the texts (an empty box, stars alone, words
// that are signs or stars) leaves every person as the reset leaves it, and
// the searches that look like one but ask something still decide by the
// texts. Persons 1 and 3 are hidden before each search.
TEST_F(SortSearchTest, SearchesAskingNothingOnlyReset)
{
    const QSet<int> all{1, 2, 3, 4, 5};
    const QSet<int> before{2, 4, 5};
    struct Case
    {
        bool words;
        int fieldId;
        const char* text;
        QSet<int> afterReset;
    };
    const Case cases[] = {
        {false, 2, "", all},
        {false, 2, "*", all},
        {false, 2, "**", all},
        {false, 8, "", all},
        {false, 8, "*", all},
        {true, 10000, "", all},
        {true, 10000, "   ", all},
        {true, 10000, "* -* n.*", all},
        {true, 8, "*", all},
        // Asking something.
        {false, 2, "?", {}},
        {false, 2, "-*", {}},
        {false, 2, "*k*", {1, 2, 4, 5}},
        {false, 8, ">=20", {1, 2}},
        {true, 10000, "- jan", {1, 4}},
    };
    for (const Case& c : cases) {
        for (const bool reset : {true, false}) {
            for (const auto& o : baza.Osoby)
                o->Widoczna = before.contains(o->Id);
            baza.FilterOsoby(c.words, c.fieldId, u(c.text), reset, false);
            const QSet<int> expected = reset ? c.afterReset : (c.afterReset & before);
            EXPECT_EQ(osoby(), expected) << c.fieldId << " \"" << c.text << "\"" << (reset ? " reset" : "");
        }
    }
    // The unions' search too.
    for (const auto& z : baza.Zwiazki)
        z->Widoczny = false;
    baza.FilterZwiazki(true, 10000, u("*"), true, false);
    EXPECT_EQ(zwiazki(), (QSet<int>{10, 11}));
    baza.FilterZwiazki(false, 1, QString(), false, false);
    EXPECT_EQ(zwiazki(), (QSet<int>{10, 11}));
}
