// The tree window's operations on a built view: showing and hiding,
// highlights, searches, hit test and centring, the scope of a view, family
// names and numbers for the persons shown, and the linear-structure captions.

#include "ChartTestSupport.h"

#include "chart/WidokOperacje.h"
#include "datafile/FiltrDanych.h"
#include "datafile/PruneByFiltrDanych.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace orma::test;

namespace {

// Stand-ins for the structure tree's nodes: addresses that only identify.
struct FakeNodes
{
    std::vector<char> storage = std::vector<char>(256);
    int next = 0;
    std::map<StructureTreeNode*, QString> names;
    std::map<QString, int> images; // last image given to each named node

    StructureTreeNode* make(const QString& name)
    {
        auto* node = reinterpret_cast<StructureTreeNode*>(&storage[static_cast<size_t>(next++)]);
        names[node] = name;
        return node;
    }
    ObrazyWezlow obrazy()
    {
        ObrazyWezlow o;
        o.ustaw = [this](StructureTreeNode* w, int obraz) { images[names.at(w)] = obraz; };
        return o;
    }
};

} // namespace

class WidokOperacjeTest : public ChartTest
{
protected:
    // A built view with its box texts and styles, as every caller has it
    // before these operations run (the box parts then know their persons).
    TWidokChart& view(int tryb, int idOsoby = Jan, const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = build(tryb, idOsoby, setup);
        w.BuildOpisy();
        w.UstawStylElementow();
        return w;
    }

    // Gives every element and union entry a node named after its person.
    void attachNodes(TWidokChart& w, FakeNodes& nodes)
    {
        const std::function<void(TElement&)> attach = [&](TElement& e) {
            e.Wezel = nodes.make(name(e.IsZwiazek() ? e.Para.IdPartnera : e.Id));
            if (e.IsZwiazek())
                e.Para.Wezel = nodes.make(name(e.Para.IdDrugi));
            for (TElementZwiazek& z : e.Zwiazki)
                z.Wezel = nodes.make(name(e.Id) + QLatin1Char('+') + name(z.IdPartnera));
            for (TElement& d : e.Dzieci)
                attach(d);
            for (TElement& r : e.Rodzice)
                attach(r);
        };
        attach(w.Korzen);
        for (TElement& r : w.Rodzenstwo)
            attach(r);
    }

    // Names of the highlighted box parts, in tree order.
    QString highlighted(const TWidokChart& w)
    {
        QStringList out;
        const std::function<void(const TElement&)> walk = [&](const TElement& e) {
            if (e.Osoba.Wyrozniony)
                out << name(e.IsZwiazek() ? e.Para.IdPartnera : e.Id);
            if (e.IsZwiazek() && e.Para.Obiekt.Wyrozniony)
                out << name(e.Para.IdDrugi);
            for (const TElementZwiazek& z : e.Zwiazki) {
                if (z.Obiekt.Wyrozniony)
                    out << name(z.IdPartnera);
            }
            for (const TElement& d : e.Dzieci)
                walk(d);
            for (const TElement& r : e.Rodzice)
                walk(r);
        };
        walk(w.Korzen);
        for (const TElement& r : w.Rodzenstwo)
            walk(r);
        return out.join(QLatin1Char(','));
    }

    static void markDrawn(TElement& e)
    {
        e.Narysowany = true;
        for (TElement& d : e.Dzieci)
            markDrawn(d);
        for (TElement& r : e.Rodzice)
            markDrawn(r);
    }

    QString scope() const
    {
        IdList ids = baza.Zakres;
        std::sort(ids.begin(), ids.end());
        QStringList parts;
        for (int id : ids)
            parts << QString::number(id);
        return parts.join(QLatin1Char(','));
    }
};

TEST_F(WidokOperacjeTest, HidingABranchHidesEverythingBelow)
{
    TWidokChart& w = view(1);
    FakeNodes nodes;
    attachNodes(w, nodes);
    const ObrazyWezlow obrazy = nodes.obrazy();
    TElement& karol = w.Korzen.Dzieci[0];

    // Karol with his unions and descendants.
    EXPECT_TRUE(SetBranchVisible(w, &karol, true, true, -1, false, true, false, &obrazy));
    EXPECT_EQ(dump(w), lines({
                           "P 1 Jan",
                           "  U 1*a Anna",
                           "  U 1*b N.N.",
                           "  U 1*c Irena",
                           "  P 1.1 Karol [hidden]",
                           "    U 1.1*a Ola [hidden]",
                           "    P 1.1.1 Filip [hidden]",
                           "      U 1.1.1*a Iga [hidden]",
                           "      P 1.1.1.1 Hubert [hidden]",
                           "  P 1.2 Lena [adopted]",
                           "  P 1.3 Olek [doubtful]",
                           "  P 1.4 Basia",
                           "  P 1.5 Olek [repeated]",
                       }));
    EXPECT_EQ(nodes.images[QStringLiteral("Karol")], 4);
    EXPECT_EQ(nodes.images[QStringLiteral("Hubert")], 4);
    EXPECT_EQ(nodes.images[QStringLiteral("Filip+Iga")], 4);
    EXPECT_EQ(nodes.images.count(QStringLiteral("Jan")), 0u);

    // Only the second union entry of the root; the root itself stays visible.
    EXPECT_TRUE(SetBranchVisible(w, &w.Korzen, true, true, 1, false, false, false, &obrazy));
    EXPECT_TRUE(w.Korzen.Widoczny);
    EXPECT_EQ(nodes.images[QStringLiteral("Jan")], 3);
    EXPECT_TRUE(w.Korzen.Zwiazki[0].Widoczny);
    EXPECT_FALSE(w.Korzen.Zwiazki[1].Widoczny);
    EXPECT_TRUE(w.Korzen.Zwiazki[2].Widoczny);

    // Nothing to set: a leaf without entries, no images asked for.
    EXPECT_FALSE(SetBranchVisible(w, &w.Korzen.Dzieci[3], true, true, -1, true, true, false));
    EXPECT_FALSE(w.Korzen.Dzieci[3].Widoczny);

    // "Show everybody": the whole view.
    EXPECT_TRUE(SetBranchVisible(w, nullptr, true, true, -1, true, true, true, &obrazy));
    EXPECT_EQ(dump(w), dump(view(1)));
}

TEST_F(WidokOperacjeTest, ShowEverybodyReachesTheSiblingTrees)
{
    TWidokChart& w = view(3, Jan, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
    const QString all = dump(w);
    SetBranchVisible(w, nullptr, true, true, -1, true, true, false);
    EXPECT_FALSE(w.Rodzenstwo[0].Widoczny);
    EXPECT_FALSE(w.Rodzenstwo[0].Dzieci[0].Widoczny);
    EXPECT_FALSE(w.Korzen.Rodzice[0].Rodzice[1].Widoczny);
    EXPECT_TRUE(w.Korzen.Widoczny);
    SetBranchVisible(w, nullptr, true, true, -1, true, true, true);
    EXPECT_EQ(dump(w), all);
}

TEST_F(WidokOperacjeTest, OnlyOneSex)
{
    // Piotr's descendants: Ewa (Zuzia), Jan (Karol, Lena, Olek, Basia ...), Tomasz, Kasia.
    TWidokChart& w = view(1, 103);
    w.UstawStylElementow();
    FakeNodes nodes;
    attachNodes(w, nodes);
    const ObrazyWezlow obrazy = nodes.obrazy();

    EXPECT_TRUE(PokazWgPlci(w, nullptr, true, true, false, &obrazy));
    const auto hidden = [this](const TWidokChart& v) {
        QStringList out;
        const std::function<void(const TElement&)> walk = [&](const TElement& e) {
            if (!e.Widoczny)
                out << name(e.Id);
            for (const TElement& d : e.Dzieci)
                walk(d);
        };
        walk(v.Korzen);
        return out.join(QLatin1Char(','));
    };
    // A daughter goes with all her descendants, sons included.
    EXPECT_EQ(hidden(w), QStringLiteral("Ewa,Zuzia,Lena,Basia,Kasia"));
    EXPECT_EQ(nodes.images[QStringLiteral("Ewa")], 4);
    EXPECT_FALSE(w.Korzen.Dzieci[0].Zwiazki[0].Widoczny); // Ewa's union entry follows her
    EXPECT_EQ(nodes.images[QStringLiteral("Ewa+Marek")], 4);

    PokazWgPlci(w, nullptr, true, false, true, &obrazy);
    EXPECT_EQ(hidden(w), QStringLiteral("Jan,Karol,Filip,Hubert,Lena,Olek,Basia,Olek,Tomasz"));
    EXPECT_TRUE(w.Korzen.Widoczny); // the root always stays
    EXPECT_FALSE(PokazWgPlci(w, nullptr, true, true, true));
    EXPECT_EQ(hidden(w), QString());
}

TEST_F(WidokOperacjeTest, AllSpouses)
{
    TWidokChart& w = view(1);
    EXPECT_TRUE(PokazWspolmalzonkow(w, nullptr, false));
    EXPECT_EQ(dump(w).count(QStringLiteral("[hidden]")), 5); // Jan's three, Karol's and Filip's
    EXPECT_TRUE(w.Korzen.Widoczny);
    EXPECT_TRUE(PokazWspolmalzonkow(w, nullptr, true));
    EXPECT_EQ(dump(w).count(QStringLiteral("[hidden]")), 0);
    EXPECT_FALSE(PokazWspolmalzonkow(w, &w.Korzen.Dzieci[3], false)); // Basia: no unions, no children
}

TEST_F(WidokOperacjeTest, GroupHighlights)
{
    baza.FindOsoba(111)->Zmarla = true; // Anna
    struct Case
    {
        std::vector<int> flags;
        const char* expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{8, 9}, ""},                                              // outside 1 to 7: nothing is chosen
        {{3}, "Anna,Irena,Ola,Iga,Lena,Basia,Maria,Zofia,Helena"}, // women, every kind of part
        {{4, 5}, "Jan,Karol,Filip,Hubert,Olek,Olek"},              // living men
        {{7}, "Jan,Karol,Filip,Hubert,Lena,Olek,Basia,Olek"},      // the persons of person boxes
        {{1}, "Anna,Irena,Ola,Iga"},                               // partners (N.N. has no person)
        {{2, 4}, "Piotr,Adam,Stefan"},                             // men of the couple boxes
        {{1, 6}, "Anna"},                                          // dead partners
    };
    TWidokChart& w = view(3);
    for (const Case& c : cases) {
        quint16 filtr = 0;
        for (int f : c.flags)
            filtr |= static_cast<quint16>(1u << f);
        w.Widok.Ustawienia.Wyroznienia = filtr;
        ZaznaczGrupy(w);
        EXPECT_EQ(highlighted(w), QString::fromUtf8(c.expected)) << c.flags.size();
    }
}

TEST_F(WidokOperacjeTest, Searches)
{
    TWidokChart& w = view(1);
    EXPECT_TRUE(ContainsOsoba(w, nullptr, 123, false));  // Hubert
    EXPECT_FALSE(ContainsOsoba(w, nullptr, 111, false)); // Anna only as a partner
    EXPECT_TRUE(ContainsOsoba(w, nullptr, 111, true));
    EXPECT_FALSE(ContainsOsoba(w, &w.Korzen.Dzieci[0], 110, true)); // below Karol

    // A sibling shown only in a further root tree is not found.
    TWidokChart& obie = view(3, Jan, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
    EXPECT_FALSE(ContainsOsoba(obie, nullptr, 108, true)); // Tomasz
    EXPECT_TRUE(ContainsOsoba(obie, nullptr, 102, false)); // Zofia in a couple box

    // The second place of a union: another visible, drawn box with an entry for it.
    TWidokChart& v = view(1);
    markDrawn(v.Korzen);
    EXPECT_EQ(ZnajdzTenSamZwiazek(v, nullptr, 508, Jan), &v.Korzen.Dzieci[0]);
    EXPECT_EQ(ZnajdzTenSamZwiazek(v, nullptr, 508, 112), nullptr); // Karol's own box
    EXPECT_EQ(ZnajdzTenSamZwiazek(v, nullptr, 504, 112), &v.Korzen);
    v.Korzen.Dzieci[0].Narysowany = false; // not placed by the last drawing
    EXPECT_EQ(ZnajdzTenSamZwiazek(v, nullptr, 508, Jan), nullptr);
    v.Korzen.Dzieci[0].Narysowany = true;
    v.Korzen.Dzieci[0].Widoczny = false;
    EXPECT_EQ(ZnajdzTenSamZwiazek(v, nullptr, 508, Jan), nullptr);
}

TEST_F(WidokOperacjeTest, HitTestOfTheLinearStructure)
{
    TWidokChart& w = view(3);
    w.Widok.TypZob = 2;
    FakeNodes nodes;
    attachNodes(w, nodes);
    TElement& jan = w.Korzen;
    TElement& karol = jan.Dzieci[0];
    TElement& rodzice = jan.Rodzice[0];
    jan.Osoba.ProstokatWiersza = {0, 0, 300, 20};
    jan.Zwiazki[0].Obiekt.ProstokatWiersza = {0, 20, 300, 40};
    jan.Zwiazki[1].Obiekt.ProstokatWiersza = {0, 40, 300, 60};
    karol.Osoba.ProstokatWiersza = {25, 60, 300, 80};
    rodzice.Osoba.ProstokatWiersza = {0, 80, 300, 100};
    rodzice.Para.Obiekt.ProstokatWiersza = {0, 100, 300, 120};
    // Karol's row lies also under his father's parents: children come first.
    rodzice.Rodzice[0].Osoba.ProstokatWiersza = {25, 60, 300, 80};

    struct Case
    {
        int x, y;
        const TElement* element;
        const char* node;
    };
    const Case cases[] = {
        {10, 10, &jan, "Jan"},        {300, 20, &jan, "Jan"}, // edges included
        {10, 30, &jan, "Jan+Anna"},   {10, 59, &jan, "Jan+N.N."}, {30, 70, &karol, "Karol"},
        {10, 110, &rodzice, "Maria"}, {301, 10, nullptr, ""},     {10, 70, nullptr, ""},
    };
    for (const Case& c : cases) {
        TElement* hit = FindElementAt(w, nullptr, c.x, c.y);
        EXPECT_EQ(hit, c.element) << c.x << "," << c.y;
        if (hit && c.element) {
            EXPECT_EQ(nodes.names[hit->WezelTrafiony], QString::fromUtf8(c.node)) << c.x << "," << c.y;
        }
    }
    // A hidden element is never hit; a hidden union entry neither.
    karol.Widoczny = false;
    jan.Zwiazki[0].Widoczny = false;
    EXPECT_EQ(FindElementAt(w, nullptr, 30, 70), &rodzice.Rodzice[0]);
    EXPECT_EQ(FindElementAt(w, nullptr, 10, 30), nullptr);
}

TEST_F(WidokOperacjeTest, HitTestOfBoxesAndCentring)
{
    TWidokChart& w = view(1);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.OrientacjaGrafuDrzewa = 5;
    TElement& jan = w.Korzen;
    TElement& lena = jan.Dzieci[1];
    for (TElement* e : {&jan, &lena}) {
        e->Osoba.Width = 101;
        e->Osoba.Height = 60;
    }
    jan.Osoba.SetX(1000);
    jan.Osoba.SetY(500);
    lena.Osoba.SetX(2000);
    lena.Osoba.SetY(900);

    jan.Narysowany = false;
    EXPECT_EQ(FindElementAt(w, nullptr, 1010, 505), nullptr); // not drawn
    jan.Narysowany = true;
    lena.Narysowany = true;
    EXPECT_EQ(FindElementAt(w, nullptr, 1010, 505), &jan);
    EXPECT_EQ(FindElementAt(w, nullptr, 2000, 900), &lena);
    lena.Widoczny = false;
    EXPECT_EQ(FindElementAt(w, nullptr, 2000, 900), nullptr);

    u.Skala = 50;
    u.SzerokoscOkna = 400;
    u.WysokoscOkna = 300;
    CenterOnElement(w, jan);
    const ChartRect r = jan.GetBoxRect(u);
    EXPECT_EQ(w.ScrollX, 1000 + 50 - 400);
    EXPECT_EQ(w.ScrollY, 500 + r.Height() / 2 - 300);

    // Not drawn: nothing moves.
    jan.Narysowany = false;
    CenterOnElement(w, jan);
    EXPECT_EQ(w.ScrollX, 650);

    // The linear structure scrolls to the rectangle its row was drawn in:
    // row 7 of rows 24 apart under a top offset of 30, deep enough that
    // counting rows 20 apart would leave it off the window's middle.
    w.Widok.TypZob = 2;
    jan.Narysowany = true;
    jan.WierszLiniowy = 7;
    jan.Osoba.ProstokatWiersza = {40, 30 + 7 * 24, 140, 30 + 7 * 24 + 24};
    CenterOnElement(w, jan);
    EXPECT_EQ(w.ScrollX, 0);
    EXPECT_EQ(w.ScrollY, 30 + 7 * 24 + 12 - 150);
    // Its last union row, drawn under it, is the row the element ends on.
    jan.Zwiazki[0].Obiekt.ProstokatWiersza = {50, 30 + 8 * 24, 140, 30 + 8 * 24 + 24};
    CenterOnElement(w, jan);
    EXPECT_EQ(w.ScrollY, 30 + 8 * 24 + 12 - 150);
}

TEST_F(WidokOperacjeTest, UnionsPerGeneration)
{
    TWidokChart& w = view(1);
    PoliczZwiazkiPokolen(w);
    EXPECT_EQ(w.ZwiazkiPokolen, (std::vector<int>{3, 1, 1, 0}));
    w.Korzen.Zwiazki[1].Widoczny = false;
    w.Korzen.Dzieci[0].Zwiazki[0].Widoczny = false;
    PoliczZwiazkiPokolen(w);
    EXPECT_EQ(w.ZwiazkiPokolen, (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(WidokOperacjeTest, ScopeOfTheVisiblePersons)
{
    baza.FindOsoba(Jan)->Zdjecia = {900};
    baza.FindOsoba(111)->Zdarzenia = {901};
    TWidokChart& w = view(1);
    baza.ZakresAktywny = true;
    MarkOsobyWidoku(w);
    EXPECT_EQ(scope(), QStringLiteral("110,111,112,113,114,115,116,120,121,122,123,504,505,506,508,509,900,901"));

    // Hidden: Karol's branch and the union with Irena.
    baza.Zakres.clear();
    SetBranchVisible(w, &w.Korzen.Dzieci[0], true, true, -1, false, true, false);
    w.Korzen.Zwiazki[2].Widoczny = false;
    MarkOsobyWidoku(w);
    EXPECT_EQ(scope(), QStringLiteral("110,111,113,114,115,504,505,900,901"));

    // As the pruning builds a stored view: its hidden list applies.
    baza.Zakres.clear();
    TWidok zapisany;
    zapisany.cIdOsoby = Jan;
    zapisany.Ustawienia.Tryb = 2;
    zapisany.Ukryte = QStringLiteral(",502,");
    DodajWidokDoZakresu(baza, zapisany);
    EXPECT_EQ(scope(), QStringLiteral("101,102,103,106,110,501,503,900"));
}

TEST_F(WidokOperacjeTest, FamilyNamesForTheShownPersons)
{
    auto* karta = new TKartaGrobu;
    karta->ID = 700;
    karta->Osoby = {112};
    baza.AddKartaGrobu(karta);
    auto* zdjecie = new ZG_Zdjecie;
    zdjecie->ID = 800;
    zdjecie->Rodzina = QStringLiteral("Inna");
    zdjecie->AddElement(marker(113));
    baza.AddZdjecieGrupowe(zdjecie);
    baza.FindOsoba(Jan)->SetRareText(TDaneOsoby::PoleGrupa, QStringLiteral("kowalscy"));

    TWidokChart& w = view(1);
    SetBranchVisible(w, &w.Korzen.Dzieci[0].Dzieci[0], true, true, -1, false, true, false); // Filip
    DodajDoRodziny(w, nullptr, QStringLiteral("Kowalscy"), true, true, true, true);
    EXPECT_EQ(w.Widok.Rodzina, QStringLiteral("Kowalscy"));
    EXPECT_EQ(baza.FindOsoba(Jan)->Grupa(), QStringLiteral("kowalscy")); // there already
    EXPECT_EQ(baza.FindOsoba(112)->Grupa(), QStringLiteral("Kowalscy"));
    EXPECT_EQ(baza.FindOsoba(120)->Grupa(), QStringLiteral("Kowalscy")); // Karol's wife
    EXPECT_EQ(baza.FindOsoba(121)->Grupa(), QString());                  // Filip, hidden
    EXPECT_EQ(karta->Rodzina, QStringLiteral("Kowalscy"));
    EXPECT_EQ(zdjecie->Rodzina, QStringLiteral("Inna;Kowalscy"));
    EXPECT_EQ(baza.FindZwiazek(504)->GRUPA, QString());

    // Without the persons flag the unions shown get the name.
    DodajDoRodziny(w, nullptr, QStringLiteral("Nowi"), false, false, false, false);
    EXPECT_EQ(baza.FindZwiazek(504)->GRUPA, QStringLiteral("Nowi"));
    EXPECT_EQ(baza.FindZwiazek(508)->GRUPA, QStringLiteral("Nowi"));
    EXPECT_EQ(baza.FindZwiazek(509)->GRUPA, QString());
    EXPECT_EQ(baza.FindOsoba(112)->Grupa(), QStringLiteral("Kowalscy"));
}

TEST_F(WidokOperacjeTest, NumbersIntoAPersonField)
{
    TWidokChart& w = view(3);
    w.Korzen.Dzieci[3].Widoczny = false; // Basia
    WpiszNumerDoAtrybutu(w, nullptr, 1);
    struct Case
    {
        int id;
        const char* number;
    };
    const Case cases[] = {
        {Jan, "1"}, {111, "1*a"}, {116, "1*c"}, {112, "1.1"}, {121, "1.1.1"}, {122, "1.1.1*a"},
        {103, "2"}, {106, "3"},   {102, "5"},   {105, "7"},   {115, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(baza.FindOsoba(c.id)->Pole1(), QString::fromUtf8(c.number)) << c.id;
}

TEST_F(WidokOperacjeTest, LinearColumnCaptions)
{
    TWidokChart& w = view(1);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.OpisZwLiczbaLinii = 2;
    u.Zestaw.LinieOpisu[2] = {QString(), QString(), -1, QString(), 12};
    const QString expected[] = {
        QStringLiteral("[Nazwisko rodowe]"),
        QStringLiteral("Imię"),
        QStringLiteral("Data urodzenia i Miejsce urodzenia"),
        QStringLiteral(" i Miejsce urodzenia"),
        QStringLiteral("Zawód wykonywany"),
        QStringLiteral("Opis związku #1"),
        QStringLiteral("Opis związku #2"),
    };
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(GetLinearColumnCaption(w, k), expected[k]) << k;

    u.OpisZwLiczbaLinii = 1;
    u.Zestaw.Tytul = 13;
    EXPECT_EQ(GetLinearColumnCaption(w, 0), QStringLiteral("error"));
    EXPECT_EQ(GetLinearColumnCaption(w, 5), QStringLiteral("Opis związku"));
    EXPECT_EQ(GetLinearColumnCaption(w, 6), QString());
    u.OpisZwLiczbaLinii = 0;
    EXPECT_EQ(GetLinearColumnCaption(w, 5), QString());
    EXPECT_EQ(GetLinearColumnCaption(w, 7), QString());
}

// The data services' pruning with a chosen view, built by the chart engine:
// the view decides, and a union it shows brings along all its children and
// both spouses, even the ones the view hides.
TEST_F(WidokOperacjeTest, PruningByAChosenView)
{
    auto* widok = new TWidok;
    widok->ID = 900;
    widok->cIdOsoby = Jan;
    widok->Ustawienia.Tryb = 1;
    widok->Ukryte = QStringLiteral(",112,"); // Karol's branch
    baza.Widoki.Append(widok);
    auto* inny = new TWidok;
    inny->ID = 901;
    inny->cIdOsoby = 103;
    baza.Widoki.Append(inny);

    FiltrDanych profil;
    profil.IdWidoku = 900;
    // The copy is the open file itself here: the scope the view fills is the copy's.
    PruneByFiltrDanych(baza, profil, false, baza, &DodajWidokDoZakresu);

    QStringList osoby;
    for (const auto& o : baza.Osoby)
        osoby << QString::number(o->Id);
    EXPECT_EQ(osoby.join(QLatin1Char(',')), QStringLiteral("110,111,112,113,114,115,116"));
    QStringList zwiazki;
    for (const auto& z : baza.Zwiazki)
        zwiazki << QString::number(z->ID);
    EXPECT_EQ(zwiazki.join(QLatin1Char(',')), QStringLiteral("504,505,506"));
    EXPECT_EQ(baza.Widoki.Count(), 1);
    EXPECT_EQ(scope(), QStringLiteral("110,111,112,113,114,115,116,504,505,506"));
}
