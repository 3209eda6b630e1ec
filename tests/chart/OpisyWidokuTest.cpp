// Box texts of a view: the thirteen title formats, description lines,
// union lines, restricted data, pictures, the full text of a box and the
// lifeline range.

#include "ChartTestSupport.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/PersonTexts.h"

using namespace orma::test;

namespace {

// The spaces after "z" and after the dot are no-break spaces (U+00A0). An expected title typed
// with ordinary spaces looks the same in an editor but fails the comparison.
const QString kZd = QStringLiteral("z\u00A0d.\u00A0");

} // namespace

// Adds one deceased person with every text source filled in to the family of ChartTest. Tests
// either call root() for that person's own box or call build() and BuildOpisy() themselves when
// they need partners, parents or siblings.
class OpisyWidokuTest : public ChartTest
{
protected:
    // The shared family already has another Maria Kowalska, Jan's mother, born 1928. Look this one
    // up by id, not by name.
    static constexpr int Maria = 200;

    void SetUp() override
    {
        ChartTest::SetUp();
        // The surname and the maiden name differ on purpose: with equal names the formats that
        // show one or the other could not be told apart.
        person(Maria, 0, "Maria", "Kowalska", "Nowak", 0);
        TDaneOsoby* m = baza.FindOsoba(Maria);
        m->ImieDrugie = QStringLiteral("Ewa");
        m->Dataur = typed(QStringLiteral("12-03-1900"));
        m->Miejsceur = QStringLiteral("Kraków");
        m->Zmarla = true;
        m->Datazg = typed(QStringLiteral("01-06-1970"));
        m->SetRareText(TDaneOsoby::PoleMiejscepochowku, QStringLiteral("Powązki"));
        m->Zawodwykonywany = QStringLiteral("nauczycielka");
    }

    // The root part of a one-person chart after its texts were built.
    const ObiektGraficzny& root(int idOsoby, const std::function<void(ZestawParametrow&)>& setup = {},
                                bool wydruk = false, int tryb = 1)
    {
        // The settings have to be changed inside the callback, so that the chart is built with
        // them. An empty std::function throws when called, hence the test on setup. The result of
        // root() is a reference into this chart, not a copy.
        TWidokChart& w = build(tryb, idOsoby, [&setup](TWidok& v) {
            if (setup)
                setup(v.Ustawienia.Zestaw);
        });
        // The last argument selects printout rules. It matters for restricted people, whose data
        // may be shown on screen but withheld on paper.
        w.BuildOpisy(nullptr, 1, wydruk);
        return w.Korzen.Osoba;
    }
};

TEST_F(OpisyWidokuTest, TitleFormats)
{
    struct Case
    {
        int format;
        QString maria; // maiden name Nowak
        QString anna;  // maiden name equal to the surname
    };
    // A title with two rows separates them with CR LF, while the description lines in Opis and
    // GetFullText are joined with a plain line feed.
    const QString nl = QStringLiteral("\r\n");
    // Anna shows the fallback. Formats 3, 7 and 12 add the maiden name only when it differs from
    // the surname, so format 3 gives "Anna Kowalska" and not the same name twice. Format 9 has no
    // surname beside it and keeps the phrase even when both are equal.
    const Case cases[] = {
        {0, "Maria", "Anna"},
        {1, "Maria Kowalska", "Anna Kowalska"},
        {2, "Maria Nowak", "Anna Kowalska"},
        {3, "Maria Kowalska " + kZd + "Nowak", "Anna Kowalska"},
        {4, "Kowalska", "Kowalska"},
        {5, "Kowalska Maria", "Kowalska Anna"},
        {6, "Nowak Maria", "Kowalska Anna"},
        {7, "Kowalska Maria " + kZd + "Nowak", "Kowalska Anna"},
        {8, "Nowak", "Kowalska"},
        {9, "Maria " + kZd + "Nowak", "Anna " + kZd + "Kowalska"},
        {10, "Maria" + nl + "Kowalska", "Anna" + nl + "Kowalska"},
        {11, "Maria" + nl + "Nowak", "Anna" + nl + "Kowalska"},
        {12, "Maria" + nl + kZd + "Nowak", "Anna" + nl + "Kowalska"},
    };
    for (const Case& c : cases) {
        // The chart is rebuilt for each format and person, so no title can be left over from the
        // previous row.
        const auto format = [&c](ZestawParametrow& z) { z.Tytul = c.format; };
        EXPECT_EQ(root(Maria, format, false, 2).Tytul, c.maria) << "format " << c.format;
        EXPECT_EQ(root(111, format, false, 2).Tytul, c.anna) << "format " << c.format;
    }
}

TEST_F(OpisyWidokuTest, TitleOptions)
{
    // Both texts are stored for all the rows but expected only in the first. The other rows thus
    // also check that a stored title or suffix stays hidden until its switch is on.
    TDaneOsoby* m = baza.FindOsoba(Maria);
    m->SetRareText(TDaneOsoby::PoleTytul, QStringLiteral("dr"));
    m->SetRareText(TDaneOsoby::PoleSufiks, QStringLiteral("jr."));
    struct Case
    {
        const char* name;
        std::function<void(ZestawParametrow&)> setup;
        bool capitals;
        QString expected;
    };
    const Case cases[] = {
        {"title and suffix",
         [](ZestawParametrow& z) {
             z.Tytul = 1;
             z.PokazTytul = true;
             z.PokazPrzyrostek = true;
         },
         false, "dr Maria Kowalska jr."},
        {"second given name",
         [](ZestawParametrow& z) {
             z.Tytul = 1;
             z.WyswietlajDrugieImie = true;
         },
         false, "Maria Ewa Kowalska"},
        {"surnames in capitals", [](ZestawParametrow& z) { z.Tytul = 3; }, true, "Maria KOWALSKA " + kZd + "NOWAK"},
        // A person without unions in a descendant chart: the given name alone.
        {"child's surname hidden",
         [](ZestawParametrow& z) {
             // Format 1 alone would give "Maria Kowalska" and the title switch would put "dr" in
             // front. Hiding the child's surname overrides both, which leaves "Maria".
             z.Tytul = 1;
             z.HideChildName = true;
             z.PokazTytul = true;
         },
         false, "Maria"},
    };
    for (const Case& c : cases) {
        // This switch is global, not part of the view's set, so it must be assigned before root()
        // builds the texts. Nothing here restores it afterwards; the last row leaves it false, so
        // keep such a row at the end.
        UstawieniaGlobalne::NazwiskoDozeLitery = c.capitals;
        EXPECT_EQ(root(Maria, c.setup).Tytul, c.expected) << c.name;
    }
}

TEST_F(OpisyWidokuTest, DescriptionLines)
{
    const ObiektGraficzny& p = root(Maria);
    const QStringList linie{p.Linie[0], p.Linie[1], p.Linie[2], p.Linie[3]};
    // The age in brackets counts completed years: from 12-03-1900 to 01-06-1970 the birthday has
    // already passed in 1970, which gives 70.
    EXPECT_EQ(linie, (QStringList{"Maria", "*12-03-1900 Kraków", "+01-06-1970 (70) Powązki", "nauczycielka"}));
    // Opis holds the same four lines, each closed by a line feed, the last one included.
    EXPECT_EQ(p.Opis, QStringLiteral("Maria\n*12-03-1900 Kraków\n+01-06-1970 (70) Powązki\nnauczycielka\n"));
    // With no setup the caption uses person description 9. It is independent of the title format
    // and of the description lines.
    EXPECT_EQ(p.Podpis, baza.FindOsoba(Maria)->GetDisplayName(ListaOpisowOsoby().GetOpis(9)));
    EXPECT_EQ(p.InneRodowe, QStringLiteral("Nowak"));
    EXPECT_TRUE(p.Zmarly);
    EXPECT_EQ(p.RokUrodzenia, 1900);
    EXPECT_EQ(p.RokKonca, 1970);
    // Compares pointers: the box refers to the person in baza itself, so later changes to that
    // person are visible through it.
    EXPECT_EQ(p.Osoba, baza.FindOsoba(Maria));

    struct Case
    {
        const char* name;
        std::function<void(ZestawParametrow&)> setup;
        QStringList expected;
    };
    const Case cases[] = {
        // The same prefix twice is written once, after a line that is not empty.
        {"repeated prefix",
         [](ZestawParametrow& z) {
             z.LinieOpisu[0] = {"*", "", 7, " ", -1};
             z.LinieOpisu[1] = {"*", "", 12, " ", -1};
             z.LinieOpisu[2] = {"+", "", 11, " ", -1}; // death place: empty
             // Keeps its plus sign, because the line above with the same prefix came out empty and
             // therefore did not use the prefix up.
             z.LinieOpisu[3] = {"+", "", 14, " ", -1};
         },
         {"*12-03-1900", "Kraków", "", "+Powązki"}},
        {"second attribute alone, separator and second prefix",
         [](ZestawParametrow& z) {
             // The fields are first prefix, second prefix, first attribute, separator, second
             // attribute, with -1 for no second attribute. Here the first attribute, the death
             // place, is empty, so its prefix "<" and the separator are dropped too and only
             // "Kraków" remains.
             z.LinieOpisu[0] = {"<", "", 11, " ", 12};
             z.LinieOpisu[1] = {"", "ur. ", 4, ", ", 12};
             // Although the separator is empty, a space is still expected between the two
             // attributes: "Maria Kowalska".
             z.LinieOpisu[2] = {"", "", 4, "", 2};
             z.LinieOpisu[3] = {};
         },
         {"Kraków", "Maria, ur. Kraków", "Maria Kowalska", ""}},
        {"years only, no age",
         [](ZestawParametrow& z) {
             // The value 2 shortens a date to its year, and with ShowTime off the "(70)" after the
             // death date disappears.
             z.dataUrZmarly = 2;
             z.dataUrZgon = 2;
             z.ShowTime = false;
         },
         {"Maria", "*1900 Kraków", "+1970 Powązki", "nauczycielka"}},
    };
    for (const Case& c : cases) {
        const ObiektGraficzny& q = root(Maria, c.setup);
        EXPECT_EQ((QStringList{q.Linie[0], q.Linie[1], q.Linie[2], q.Linie[3]}), c.expected) << c.name;
    }
}

TEST_F(OpisyWidokuTest, RestrictedPerson)
{
    // Living and restricted: Jan's data are marked as restricted.
    baza.FindOsoba(Jan)->Publikacja = QStringLiteral("+");
    // No picture object with this id is added in this test; only the handling of the id is
    // checked.
    baza.FindOsoba(Jan)->IdZdjecieDomyslne = 700;
    const auto lines4 = [](const ObiektGraficzny& p) {
        return QStringList{p.Linie[0], p.Linie[1], p.Linie[2], p.Linie[3]};
    };

    // By default a restricted box keeps its title, the given name and the picture id. The other
    // lines are blank and the birth year becomes -1, so a hidden year cannot place the person on a
    // time scale.
    const ObiektGraficzny& imiona = root(Jan, [](ZestawParametrow& z) { z.Tytul = 1; });
    EXPECT_TRUE(imiona.Zastrzezony);
    EXPECT_EQ(imiona.Tytul, QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(lines4(imiona), (QStringList{"Jan", "", "", ""}));
    EXPECT_EQ(imiona.RokUrodzenia, -1);
    EXPECT_EQ(imiona.IdZdjecia, 700);

    // With both exceptions off, the title gives way to a fixed notice and the picture to a padlock
    // image with id -1. The checks on the previous box are finished before this call builds
    // another chart.
    const ObiektGraficzny& nic = root(Jan, [](ZestawParametrow& z) {
        z.pokazTylkoTytul = false;
        z.pokazTylkoZdjecie = false;
    });
    EXPECT_EQ(nic.Tytul, QStringLiteral("(dane zastrzeżone)"));
    EXPECT_EQ(lines4(nic), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(nic.SciezkaZdjecia.endsWith(QStringLiteral("RaportySzablony/locked.png")));
    EXPECT_EQ(nic.IdZdjecia, -1);
    // Restriction affects the texts only; the box still points to the person.
    EXPECT_EQ(nic.Osoba, baza.FindOsoba(Jan));

    // Restricted only on printouts: full texts on screen, restricted in output.
    const auto tylkoWydruk = [](ZestawParametrow& z) {
        z.pokazTylkoTytul = false;
        z.usunDaneZasTylkoWydruk = true;
    };
    EXPECT_EQ(root(Jan, tylkoWydruk, false).Linie[1], QStringLiteral("*1952"));
    EXPECT_EQ(root(Jan, tylkoWydruk, true).Tytul, QStringLiteral("(dane zastrzeżone)"));
    // With removal off nothing is restricted.
    EXPECT_FALSE(root(Jan, [](ZestawParametrow& z) { z.usunDaneZas = false; }).Zastrzezony);
}

TEST_F(OpisyWidokuTest, UnionLinesAndUnknownPartner)
{
    TRodzina* z = baza.FindZwiazek(504);
    z->Ceremonia1.DataCeremonii = typed(QStringLiteral("10-05-1974"));
    z->Ceremonia1.MiejsceCeremonii = QStringLiteral("Gniezno");
    z->END = 1;
    z->END_D = typed(QStringLiteral("1990"));
    // The expected texts come from the union itself, so this test checks which text lands on which
    // line, not its wording. The third argument decides whether the place is included; the
    // single-line layout leaves it out to fit the wedding and its end together.
    const QString slub = z->GetSlubText(4, 1, true, true, false);
    const QString slubBezMiejsca = z->GetSlubText(4, 1, false, true, false);
    const QString koniec = z->GetZakonczenieText(3, 1, true, true, false);
    const QString koniecBezMiejsca = z->GetZakonczenieText(3, 1, false, true, false);
    // If these were empty, several rows below would compare empty with empty and prove nothing.
    ASSERT_FALSE(slub.isEmpty());
    ASSERT_FALSE(koniecBezMiejsca.isEmpty());

    struct Case
    {
        const char* name;
        int linie;
        bool id;
        bool zastrzezony;
        QString l1, l2;
        bool malzonekZastrzezony = false;
    };
    const Case cases[] = {
        {"two lines", 2, false, false, slub, koniec},
        {"one line", 1, false, false, slubBezMiejsca + " | " + koniecBezMiejsca, ""},
        {"none", 0, false, false, "", ""},
        {"with the id", 1, true, false, slubBezMiejsca + " | " + koniecBezMiejsca + " ID:504", ""},
        {"id alone", 0, true, false, "ID:504", ""},
        {"restricted union", 2, false, true, QStringLiteral("0\u00AC"), ""},
        // The wedding and its end are the restricted spouse's too.
        {"restricted spouse", 2, false, false, QStringLiteral("0\u00AC"), "", true},
    };
    // Jan may be stored on either side of the union, so the spouse is whichever id is not his.
    TDaneOsoby* malzonek = baza.FindOsoba(z->Maz == Jan ? int(z->Zona) : int(z->Maz));
    ASSERT_TRUE(malzonek);
    for (const Case& c : cases) {
        // The union and the spouse live in baza and are shared by all the rows, so both marks are
        // set again each time. Otherwise the restricted union would carry over into the row after
        // it.
        z->DaneZa = c.zastrzezony ? 1 : 0;
        malzonek->Publikacja = c.malzonekZastrzezony ? QStringLiteral("+") : QString();
        TWidokChart& w = build(1, Jan, [&c](TWidok& v) {
            v.Ustawienia.OpisZwLiczbaLinii = c.linie;
            v.Ustawienia.Zestaw.Z_PokazIDZwiazku = c.id ? 1 : 0;
        });
        w.BuildOpisy();
        // The wedding texts sit on the partner's box, one pair for each union, because a person
        // can have several unions.
        const ObiektGraficzny& anna = w.Korzen.Zwiazki[0].Obiekt;
        EXPECT_EQ(anna.OpisZwiazku1, c.l1) << c.name;
        EXPECT_EQ(anna.OpisZwiazku2, c.l2) << c.name;
        // The person's own part has no union lines.
        EXPECT_TRUE(w.Korzen.Osoba.OpisZwiazku1.isEmpty()) << c.name;
        const ObiektGraficzny& nn = w.Korzen.Zwiazki[1].Obiekt;
        EXPECT_EQ(nn.Tytul, QStringLiteral("N.N.")) << c.name;
        EXPECT_EQ(nn.Podpis, QStringLiteral("N.N.")) << c.name;
        // An unknown partner has a box with a title but no person, so code that reads Osoba must
        // allow for null.
        EXPECT_EQ(nn.Osoba, nullptr) << c.name;
    }
}

TEST_F(OpisyWidokuTest, CoupleBoxesOfAncestors)
{
    TWidokChart& w = build(2, Jan, [](TWidok& v) { v.Ustawienia.Zestaw.Tytul = 1; });
    w.BuildOpisy();
    // In an ancestor chart one element holds a couple: the father is in Osoba, the mother in
    // Para.Obiekt, and Para.Zwiazek points to their union.
    const TElement& rodzice = w.Korzen.Rodzice[0];
    EXPECT_EQ(rodzice.Osoba.Tytul, QStringLiteral("Piotr Kowalski"));
    EXPECT_EQ(rodzice.Para.Obiekt.Tytul, QStringLiteral("Maria Kowalska"));
    EXPECT_EQ(rodzice.Para.Zwiazek, baza.FindZwiazek(503));
    EXPECT_EQ(w.Korzen.Osoba.Tytul, QStringLiteral("Jan Kowalski"));
    // Lifeline from the earliest birth (Stefan, 1898) less ten years, to the decade.
    EXPECT_EQ(w.Widok.Ustawienia.RokPoczatkowy, 1880);
    w.Widok.Ustawienia.PokazLinieZycia = 0;
    w.UstalZakresLatLiniiZycia();
    // -1 means that there is no lifeline range.
    EXPECT_EQ(w.Widok.Ustawienia.RokPoczatkowy, -1);
}

TEST_F(OpisyWidokuTest, Pictures)
{
    // The raw pointer is handed to baza and not deleted here, yet it is read again below for the
    // expected path, so the object has to outlive AddZdjecie.
    auto* zd = new TZdjecie;
    zd->ID = 700;
    zd->Plik = QStringLiteral("/zdjecia/jan.jpg");
    baza.AddZdjecie(zd);
    auto* zdz = new TZdjecie;
    zdz->ID = 701;
    zdz->Plik = QStringLiteral("/zdjecia/slub.jpg");
    baza.AddZdjecie(zdz);
    baza.FindOsoba(Jan)->IdZdjecieDomyslne = 700;
    baza.FindZwiazek(504)->IdZdjecieDom = 701;

    TWidokChart& w = build(1);
    w.BuildOpisy();
    EXPECT_EQ(w.Korzen.Osoba.IdZdjecia, 700);
    EXPECT_EQ(w.Korzen.Osoba.SciezkaZdjecia, zd->GetFilePath(false));
    // The union does have picture 701, but without the setting changed below it is not lent to the
    // partner.
    EXPECT_EQ(w.Korzen.Zwiazki[0].Obiekt.IdZdjecia, -1);

    // The union's picture stands in for a partner without one.
    w.Widok.Ustawienia.ZdjeciaZwiazkuJakoOsoby = 1;
    // A settings change reaches the boxes only when the texts are built again; the chart itself
    // need not be rebuilt.
    w.BuildOpisy();
    EXPECT_EQ(w.Korzen.Zwiazki[0].Obiekt.IdZdjecia, 701);
    EXPECT_EQ(w.Korzen.Zwiazki[0].Obiekt.SciezkaZdjecia, zdz->GetFilePath(false));

    // A picture outside the data profile keeps its id but gets no path.
    w.CzyMultimediaWZakresie = [](const TZdjecie& z) { return z.ID != 700; };
    w.BuildOpisy();
    EXPECT_EQ(w.Korzen.Osoba.IdZdjecia, 700);
    // A valid id therefore does not guarantee a path; the two have to be checked separately.
    EXPECT_TRUE(w.Korzen.Osoba.SciezkaZdjecia.isEmpty());
}

TEST_F(OpisyWidokuTest, FullText)
{
    TWidokChart& w = build(1, Maria, [](TWidok& v) {
        v.Ustawienia.Zestaw.Tytul = 10;
        v.Ustawienia.Zestaw.LinieOpisu[1] = {"", "", 11, " ", -1}; // death place: empty
        v.Ustawienia.Zestaw.LinieOpisu[3] = {};
    });
    w.BuildOpisy();
    ObiektGraficzny& p = w.Korzen.Osoba;
    // Set by hand after BuildOpisy(), which fills the lines, to get a character that needs
    // escaping in HTML.
    p.Linie[2] = QStringLiteral("a & b");
    EXPECT_EQ(p.GetFullText(false, 0, &w.Widok.Ustawienia), QStringLiteral("Maria\r\nKowalska\nMaria\na & b"));
    // In HTML mode both the CR LF inside the title and the line feeds between lines become "<br>",
    // and the ampersand is escaped.
    EXPECT_EQ(p.GetFullText(true, 0, &w.Widok.Ustawienia), QStringLiteral("Maria<br>Kowalska<br>Maria<br>a &amp; b"));
    // The second argument picks what is appended: 0 nothing, 1 the number in the chart, 2 the
    // person's id text.
    EXPECT_EQ(p.GetFullText(false, 1, &w.Widok.Ustawienia), QStringLiteral("Maria\r\nKowalska\nMaria\na & b\nNG: 1"));
    EXPECT_EQ(p.GetFullText(false, 2, &w.Widok.Ustawienia),
              QStringLiteral("Maria\r\nKowalska\nMaria\na & b\n") + GetOsobaIdText(*p.Osoba, true));

    ObiektGraficzny pusty;
    pusty.Numer = QStringLiteral("12");
    // With no other text the number stands alone, without the "NG: " label.
    EXPECT_EQ(pusty.GetFullText(false, 1, &w.Widok.Ustawienia), QStringLiteral("12"));
    EXPECT_EQ(pusty.GetImieNazwisko(), QStringLiteral("N.N."));
    // The name comes out on one line even though title format 10 splits it in two.
    EXPECT_EQ(p.GetImieNazwisko(), QStringLiteral("Maria Kowalska"));
    EXPECT_EQ(GetZdTekst(false), QStringLiteral("z\u00A0d."));
    EXPECT_EQ(GetZdTekst(true), kZd);
}

TEST_F(OpisyWidokuTest, BoxTextsOfATwoSidedView)
{
    TRodzina* z = baza.FindZwiazek(504);
    z->Ceremonia1.DataCeremonii = typed(QStringLiteral("10-05-1974"));
    TWidokChart& w = build(3, Jan, [](TWidok& v) {
        v.Ustawienia.TrybDolaczWspl = 1;
        v.Ustawienia.RodzOsoby = 1;
        v.Ustawienia.Zestaw.Tytul = 1;
    });
    w.BuildOpisy();
    // number | title | the non-empty description lines | union line 1
    QStringList out;
    // Empty description lines are left out before joining, so an unknown partner gives two
    // separators with nothing between them.
    const auto part = [&out](const ObiektGraficzny& p, int depth) {
        QStringList l;
        for (const QString& s : p.Linie) {
            if (!s.isEmpty())
                l << s;
        }
        out << QString(depth * 2, QLatin1Char(' ')) + p.Numer + QStringLiteral(" | ") + p.Tytul +
                   QStringLiteral(" | ") + l.join(QStringLiteral(" / ")) + QStringLiteral(" | ") + p.OpisZwiazku1;
    };
    // A std::function is used because the lambda calls itself by name. The visiting order is part
    // of the expected result: own box, the other half of a couple, partners, children, then
    // parents.
    const std::function<void(const TElement&, int)> walk = [&](const TElement& e, int depth) {
        part(e.Osoba, depth);
        if (e.IsZwiazek())
            part(e.Para.Obiekt, depth);
        for (const TElementZwiazek& u : e.Zwiazki)
            part(u.Obiekt, depth + 1);
        for (const TElement& d : e.Dzieci)
            walk(d, depth + 1);
        // The parents of Jan's wife are reached here too, as a further element of the root's
        // Rodzice; that is why "1*a:2" comes after all of Jan's own ancestors.
        for (const TElement& r : e.Rodzice)
            walk(r, depth + 1);
    };
    walk(w.Korzen, 0);
    // Siblings hang on the chart and not under Korzen, so they need a walk of their own and start
    // again at depth 0.
    for (const TElement& r : w.Rodzenstwo)
        walk(r, 0);
    const QString slub = z->GetSlubText(4, 1, false, true, false);
    // The buffer behind constData() is a temporary that lives until the end of the full
    // expression, so it is still valid while lines() reads it.
    EXPECT_EQ(out.join(QLatin1Char('\n')), lines({
                                               "1 | Jan Kowalski | Jan / *1952 | ",
                                               ("  1*a | Anna Kowalska | Anna / *1954 | " + slub).toUtf8().constData(),
                                               "  1*b | N.N. |  | ",
                                               "  1*c | Irena Kowalska | Irena / *1960 | ",
                                               "  1.1 | Karol Kowalski | Karol / *1975 | ",
                                               "    1.1*a | Ola Kowalska | Ola / *1977 | ",
                                               "    1.1.1 | Filip Kowalski | Filip / *2000 | ",
                                               "      1.1.1*a | Iga Kowalska | Iga / *2001 | ",
                                               "      1.1.1.1 | Hubert Kowalski | Hubert / *2022 | ",
                                               "  1.2 | Lena Kowalska | Lena / *1978 | ",
                                               "  1.3 | Olek Kowalski | Olek / *1980 | ",
                                               "  1.4 | Basia Kowalska | Basia / *1983 | ",
                                               "  1.5 | Olek Kowalski | Olek / *1980 | ",
                                               "  2 | Piotr Kowalski | Piotr / *1925 | ",
                                               "  3 | Maria Kowalska | Maria / *1928 | ",
                                               "    4 | Adam Kowalski | Adam / *1900 | ",
                                               "    5 | Zofia Kowalska | Zofia / *1902 | ",
                                               "    6 | Stefan Nowak | Stefan / *1898 | ",
                                               "    7 | Helena Nowak | Helena / *1903 | ",
                                               "  1*a:2 | Józef Kowalski | Józef / *1927 | ",
                                               "  1*a:3 | Teresa Kowalska | Teresa / *1930 | ",
                                               "(2) | Ewa Kowalska | Ewa / *1950 | ",
                                               "  (2)*a | Marek Wójcik | Marek / *1949 | ",
                                               "  (2).1 | Zuzia Wójcik | Zuzia / *1975 | ",
                                               "(3) | Tomasz Kowalski | Tomasz / *1955 | ",
                                               "(4) | Kasia Kowalska | Kasia / *1958 | ",
                                           }));
}

TEST_F(OpisyWidokuTest, PersonDescriptionFormats)
{
    // The caption follows the set's person-description format, each of the twelve.
    QSet<QString> podpisy;
    for (int k = 0; k < KV_ListaOpisowOsoby::LiczbaOpisow; ++k) {
        const ObiektGraficzny& p = root(Maria, [k](ZestawParametrow& z) { z.FormatOpisu = k; });
        ZestawParametrow z;
        z.FormatOpisu = k;
        EXPECT_EQ(p.Podpis, baza.FindOsoba(Maria)->GetDisplayName(ListaOpisowOsoby().GetOpisWidoku(k, z))) << k;
        // Equality alone would also hold if both captions were empty; this makes sure that there
        // is a real name in each.
        EXPECT_TRUE(p.Podpis.contains(QStringLiteral("Maria"))) << k;
        podpisy.insert(p.Podpis);
    }
    // Some formats may give the same text for one person, so twelve different captions are not
    // required, but at least seven must differ. This would fail if the format number were ignored.
    EXPECT_GT(podpisy.size(), 6);
}
