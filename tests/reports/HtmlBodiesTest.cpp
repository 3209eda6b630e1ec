// The HTML bodies of the website's person and union pages and of the HTML
// description blocks, and the pieces they are built from.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "datafile/IdScope.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KontekstSerwisu.h"
#include "reports/ReportCanvas.h"
#include "reports/TFormRaportGenearator.h"
#include "website/WebsiteRecordPages.h"

namespace {

// A record text that is markup, an entity and both quotes at once.
const QString kZnaki = QStringLiteral("<b>x</b> & ' \"");
const QString kZnakiHtml = QStringLiteral("&lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;");

class HtmlBodies : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_config = gConfigFolder;
        gConfigFolder = dir.path() + QLatin1Char('/');
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
        UstawieniaGlobalne::gDolaczOznaczenieDzieciRodzenstwa = false;
        UstawieniaGlobalne::PodgladToPrint = false;
        p.KodAtrybutow.clear();
        apply();
        canvas.UstawBaze(&baza);
        canvas.SzerokoscDanychWWW = QStringLiteral("800");
    }
    void TearDown() override
    {
        gConfigFolder = m_config;
        ModelTest::TearDown();
    }
    void apply()
    {
        canvas.UstawProfil(p);
        OpisOsobyRaportu = KV_OpisOsoby();
        OpisOsobyRaportu.InitByType(0);
        canvas.UstawOpisOsoby(OpisOsobyRaportu);
    }
    TDaneOsoby* person(int id, const QString& first, const QString& surname, int plec = 1)
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = first;
            o.Nazwisko = surname;
            o.Plec = plec;
        });
    }
    void child(TRodzina* z, int id, int adopcja = 0)
    {
        auto* d = new TDziecko;
        d->IdOsoby = id;
        d->Adopcja = adopcja;
        z->AddDziecko(d);
    }
    TZdjecie* media(int id, int typ, const QString& nazwa)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Typ = typ;
        z->Nazwa = nazwa;
        z->Plik = dir.path() + QStringLiteral("/m") + QString::number(id) + QStringLiteral(".jpg");
        z->Prywatne = 10;
        baza.AddZdjecie(z);
        return z;
    }
    // The website's scope over the ids.
    void scope(std::initializer_list<int> ids)
    {
        baza.ZakresAktywny = true;
        baza.GetZakres();
        for (int id : ids)
            AddToZakres(baza, id);
    }

    QTemporaryDir dir;
    FiltrDanych p;
    ReportCanvas canvas;
    KontekstSerwisu serwis;

private:
    QString m_config;
};

// The texts between the markers, in order (for rows of one kind).
QStringList between(const QString& html, const QString& start, const QString& end)
{
    QStringList out;
    qsizetype i = 0;
    while ((i = html.indexOf(start, i)) >= 0) {
        i += start.size();
        const qsizetype j = html.indexOf(end, i);
        if (j < 0)
            break;
        out << html.mid(i, j - i);
        i = j;
    }
    return out;
}

} // namespace

TEST_F(HtmlBodies, HiddenPersonPageHoldsOnlyItsHeading)
{
    TDaneOsoby* o = person(1, QStringLiteral("Adam"), QStringLiteral("Tajny"));
    o->Publikacja = QStringLiteral("+");
    o->Miejsceur = QStringLiteral("Kraków");
    canvas.Serwis.kontekst = &serwis; // a website run
    canvas.Serwis.ikonyDrzew = [](const TDaneOsoby&) { return QStringLiteral("<a>I</a>"); };
    // Asking for the monograph link writes the monograph's page: a hidden
    // person's is never asked for.
    int monografie = 0;
    canvas.Serwis.linkMonografii = [&monografie](int, const QString&, int, const QString&) {
        ++monografie;
        return QStringLiteral("M");
    };
    p.UsunDaneZastrzezone = true;
    p.DlaZastrzezonychPokazImieiNazwisko = false;
    apply();
    EXPECT_EQ(OpisOsobyWWW(canvas, o, true, true, false),
              QStringLiteral("<center><table width=\"800\" border=\"0\"><tr><td><H1>{dane zastrzeżone} <a>I</a> </H1>"
                             "</td></tr></table></center>"));

    // With the name option the name stays, with the icons, and nothing else.
    p.DlaZastrzezonychPokazImieiNazwisko = true;
    apply();
    EXPECT_EQ(OpisOsobyWWW(canvas, o, true, true, false),
              QStringLiteral("<center><table width=\"800\" border=\"0\"><tr><td><H1>Adam Tajny <a>I</a> </H1>"
                             "{dane zastrzeżone}</td></tr></table></center>"));
    EXPECT_EQ(monografie, 0);

    // Without the removal the page is whole, its monograph too.
    p.UsunDaneZastrzezone = false;
    apply();
    const QString calosc = OpisOsobyWWW(canvas, o, true, true, false);
    EXPECT_TRUE(calosc.contains(QStringLiteral("Kraków")));
    EXPECT_TRUE(calosc.contains(QStringLiteral("</a> M</H1>")));
    EXPECT_EQ(monografie, 1);
}

TEST_F(HtmlBodies, SiblingsAboveAndBelowThePerson)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Ojciec"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Matka"), 0);
    TRodzina* z = zwiazek(10, 1, 2);
    for (int id = 3; id <= 7; ++id) {
        person(id, QStringLiteral("Dziecko%1").arg(id), QStringLiteral("Ojciec"));
        child(z, id);
    }
    TDaneOsoby* trzecie = baza.FindOsoba(5);
    const QString www = OpisOsobyWWW(canvas, trzecie, false, true, true);
    EXPECT_EQ(between(www, QStringLiteral("<td width=40 align=\"right\">"), QStringLiteral(".</td>")),
              (QStringList{QStringLiteral("&uarr; 1"), QStringLiteral("&uarr; 2"), QStringLiteral("&darr; 3"),
                           QStringLiteral("&darr; 4")}));
    EXPECT_TRUE(www.contains(QStringLiteral(">Dziecko3 Ojciec</a>")));
    EXPECT_FALSE(www.contains(QStringLiteral(">Dziecko5 Ojciec</a>"))); // not one's own sibling

    // The report block: the same arrows in coloured rows, blue and red in turn.
    const QString blok = canvas.OpisOsobyRaport(trzecie, false, true, true);
    QStringList numery = between(blok, QStringLiteral("valign=\"top\">&"), QStringLiteral("</td>"));
    numery.removeIf([](const QString& n) { return !n.contains(QLatin1String("arr; ")); });
    EXPECT_EQ(numery, (QStringList{QStringLiteral("uarr; 1"), QStringLiteral("uarr; 2"), QStringLiteral("darr; 3"),
                                   QStringLiteral("darr; 4")}));
    EXPECT_EQ(blok.count(QStringLiteral("#dfefff")) > 0 && blok.count(QStringLiteral("#ffeaea")) > 0, true);
}

TEST_F(HtmlBodies, PictureGridFillsItsLastRow)
{
    struct Case
    {
        int pictures;
        int columns;
        int rows;
        int emptyCells;
    };
    const Case cases[] = {{5, 4, 2, 3}, {4, 4, 1, 0}, {1, 4, 1, 3}, {3, 2, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        baza.Clear();
        IdList ids;
        for (int i = 0; i < c.pictures; ++i)
            ids << media(100 + i, TZdjecie::TypZdjecie, QStringLiteral("Zdjęcie %1").arg(i))->ID;
        const QString h = canvas.ZdjeciaHtml(-1, ids, -1, false, true, true, c.columns);
        EXPECT_EQ(h.count(QStringLiteral("<tr>")), c.rows);
        EXPECT_EQ(h.count(QStringLiteral("padding:4px\">")), c.pictures);
        EXPECT_EQ(h.count(QStringLiteral("padding:4\">&nbsp;</td>")), c.emptyCells);
        EXPECT_TRUE(h.endsWith(QStringLiteral("</tr></table>")));
    }

    // Other kinds follow as lists; a document alone keeps the empty picture table.
    baza.Clear();
    media(200, TZdjecie::TypDokument, QStringLiteral("Akt"));
    const QString dokument = canvas.ZdjeciaHtml(-1, {200}, -1, false, true, true, 4);
    EXPECT_TRUE(dokument.startsWith(QStringLiteral(" <table")));
    EXPECT_FALSE(dokument.contains(QStringLiteral("<br>")));
    EXPECT_TRUE(dokument.contains(QStringLiteral(">Akt</a>")));
    EXPECT_EQ(canvas.ZdjeciaHtml(1, {200}, -1, false, true, true, 4), QString());
    EXPECT_EQ(canvas.ZdjeciaHtml(3, {200}, -1, false, true, true, 4), QString());
    // The default picture is left out only when the profile says so.
    media(201, TZdjecie::TypZdjecie, QStringLiteral("Portret"));
    p.DolaczZdjDomyslne = 1;
    apply();
    EXPECT_FALSE(canvas.ZdjeciaHtml(1, {201}, 201, false, true, true, 4).isEmpty());
    p.DolaczZdjDomyslne = 0;
    apply();
    EXPECT_EQ(canvas.ZdjeciaHtml(1, {201}, 201, false, true, true, 4), QString());
}

TEST_F(HtmlBodies, RestrictedUnionKeepsOnlyItsBasicDataMark)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"));
    person(2, QStringLiteral("Ewa"), QStringLiteral("Nowak"), 0);
    person(3, QStringLiteral("Syn"), QStringLiteral("Nowak"));
    TRodzina* z = zwiazek(10, 1, 2, [](TRodzina& r) {
        r.DaneZa = 1;
        r.SwMTXT = QStringLiteral("Świadek");
        r.Opis = QStringLiteral("Opis ślubu");
    });
    child(z, 3);
    p.UsunDaneZastrzezone = true;
    apply();
    const QString h = OpisZwiazkuWWW(canvas, z, false, true, false);
    EXPECT_TRUE(
        h.endsWith(QStringLiteral("<tr><td style=\"padding-top:10px\">Dane podstawowe:<div  class=\"opisTekstowy\" >"
                                  "{dane zastrzeżone}</div></td></tr></table></center>")));
    for (const char* brak : {"Świadkowie", "Dzieci:", "Opis związku", "Syn Nowak"})
        EXPECT_FALSE(h.contains(QString::fromUtf8(brak))) << brak;
    EXPECT_TRUE(h.contains(QStringLiteral("<H1>Jan Nowak i Ewa Nowak</H1>")));

    // Without the removal the restricted flag changes nothing.
    p.UsunDaneZastrzezone = false;
    apply();
    const QString pelny = OpisZwiazkuWWW(canvas, z, false, true, false);
    for (const char* jest : {"Świadkowie", "Dzieci:", "Opis związku", "Syn Nowak"})
        EXPECT_TRUE(pelny.contains(QString::fromUtf8(jest))) << jest;
}

TEST_F(HtmlBodies, ReportBlockOfAUnionWithoutPartner)
{
    TDaneOsoby* o = person(1, QStringLiteral("Jan"), QStringLiteral("Sam"));
    zwiazek(10, 1, -1);
    const QString h = canvas.OpisOsobyRaport(o, false, true, true);
    // The bar of the pane's commands first.
    EXPECT_TRUE(h.startsWith(QStringLiteral("<div width=\"100%\" style=\"height:30px;")));
    EXPECT_TRUE(
        h.contains(QStringLiteral("<a href=\"wstecz1.html\">Wstecz</a> | <a href=\"edos1.html\">Edytuj ...</a>")));
    const qsizetype etykieta = h.indexOf(QStringLiteral(">Związek #1</td>"));
    const qsizetype zdjecie = h.indexOf(QStringLiteral("width=\"100\"> &nbsp;</td>"), etykieta);
    const qsizetype partner = h.indexOf(QStringLiteral(">N.N.</td></tr>"), zdjecie);
    EXPECT_GE(etykieta, 0);
    EXPECT_GT(zdjecie, etykieta);
    EXPECT_GT(partner, zdjecie);

    // The print form and the viewer edition have no bar.
    UstawieniaGlobalne::PodgladToPrint = true;
    EXPECT_TRUE(canvas.OpisOsobyRaport(o, false, true, true).startsWith(QStringLiteral("<table width=\"100%\"")));
}

TEST_F(HtmlBodies, PreviewPagesShowTheBlocks)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Sam"));
    zwiazek(10, 1, -1);
    // The pages of the preview panes: the template's field holds the block.
    TFormRaportGenearator g;
    g.Szablon = QStringLiteral("<html><#ZAWARTOSC_POLE></html>");
    g.Baza = &baza;
    g.AktualnaOsoba = baza.FindOsoba(1);
    const QString strona = g.Content();
    EXPECT_TRUE(strona.contains(QStringLiteral("edos1.html")));
    EXPECT_TRUE(strona.contains(QStringLiteral(">Związek #1</td>")));
    EXPECT_EQ(strona, QStringLiteral("<html>") + OpisOsobyRaport(baza, 1) + QStringLiteral("</html>"));
    const QString zwiazekBlok = OpisZwiazkuRaport(baza, 10);
    EXPECT_TRUE(zwiazekBlok.contains(QStringLiteral("edzw10.html")));
    EXPECT_TRUE(zwiazekBlok.contains(QStringLiteral("Mąż: ")));
    EXPECT_TRUE(zwiazekBlok.contains(QStringLiteral(">N.N.</td>")));
    EXPECT_EQ(OpisZwiazkuRaport(baza, 999), QString());
}

TEST_F(HtmlBodies, RecordTextsAreEscapedOnEveryPage)
{
    TDaneOsoby* ojciec = person(1, QStringLiteral("Jan"), kZnaki);
    ojciec->Miejsceur = kZnaki;
    ojciec->Notatki = kZnaki;
    ojciec->SetRareText(TDaneOsoby::PoleMatkaCh, kZnaki); // a godmother by name only
    person(2, kZnaki, QStringLiteral("Matka"), 0);
    person(3, QStringLiteral("Syn"), kZnaki);
    TRodzina* z = zwiazek(10, 1, 2, [](TRodzina& r) {
        r.SwMTXT = kZnaki;
        r.Ceremonia1.MiejsceCeremonii = kZnaki;
        r.Ceremonia1.DataCeremonii.FromStoredText(QStringLiteral("1900"));
    });
    child(z, 3);
    p.OsobaNotatki = 1;
    p.KodAtrybutow = {302, 12};
    apply();
    canvas.Serwis.kontekst = &serwis; // a website run
    scope({1, 2, 3, 10});
    const QStringList strony = {
        OpisOsobyWWW(canvas, ojciec, false, true, false), OpisOsobyWWW(canvas, baza.FindOsoba(3), false, true, false),
        OpisZwiazkuWWW(canvas, z, false, true, false), canvas.OpisOsobyRaport(ojciec, false, true, true),
        canvas.OpisZwiazkuRaport(z, false, true, true)};
    for (const QString& h : strony) {
        EXPECT_FALSE(h.contains(QStringLiteral("<b>x</b>"))) << h.toStdString();
        EXPECT_TRUE(h.contains(kZnakiHtml)) << h.toStdString();
        EXPECT_FALSE(h.contains(QStringLiteral("& ' \""))) << h.toStdString();
    }
}

TEST_F(HtmlBodies, PagesReadTheCanvasDatabaseNotTheOneInUse)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Ojciec"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Matka"), 0);
    TRodzina* z = zwiazek(10, 1, 2, [](TRodzina& r) {
        r.SwMTXT = QStringLiteral("Świadek");
        r.SwMID = 4;
    });
    for (int id = 3; id <= 5; ++id) {
        person(id, QStringLiteral("Dziecko%1").arg(id), QStringLiteral("Ojciec"));
        child(z, id);
    }
    baza.FindOsoba(3)->IdMatkaCh = 2;
    baza.FindOsoba(3)->SetRareText(TDaneOsoby::PoleMatkaCh, QStringLiteral("Anna Matka"));
    p.KodAtrybutow = {302, 12};
    apply();
    canvas.Serwis.kontekst = &serwis; // a website run
    scope({1, 2, 3, 4, 10});          // the fifth child has no page
    const auto strony = [&] {
        return QStringList{OpisOsobyWWW(canvas, baza.FindOsoba(1), false, true, false),
                           OpisOsobyWWW(canvas, baza.FindOsoba(3), false, true, false),
                           OpisZwiazkuWWW(canvas, z, false, true, false)};
    };
    const QStringList wUzyciu = strony();
    ASSERT_TRUE(wUzyciu[1].contains(QStringLiteral("<a href=\"os2.html\">"))) << wUzyciu[1].toStdString();
    ASSERT_TRUE(wUzyciu[2].contains(QStringLiteral("../osoby/os4.html"))) << wUzyciu[2].toStdString();
    ASSERT_FALSE(wUzyciu[2].contains(QStringLiteral("../osoby/os5.html")));

    // Another database is in use, with other records under the same ids and
    // an empty scope: the canvas given the family's database draws the same
    // pages.
    KVBaza inna;
    for (int id = 1; id <= 5; ++id) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->ImiePierwsze = QStringLiteral("Obcy");
        inna.AddOsoba(o);
    }
    inna.ZakresAktywny = true;
    inna.GetZakres();
    gBaza = &inna;
    const QStringList dane = strony();
    gBaza = &baza;
    EXPECT_EQ(dane, wUzyciu);
    EXPECT_FALSE(dane.join(QString()).contains(QStringLiteral("Obcy")));
}

TEST_F(HtmlBodies, LabelledRows)
{
    const QString s1 = QStringLiteral(" style=\"padding-top: 5px;padding-bottom: 5px;border-bottom-width: 1px;"
                                      "border-bottom-style: solid;border-bottom-color: #f0f0f0\"");
    EXPECT_EQ(ReportCanvas::WierszTabeli(QStringLiteral("Imię"), QStringLiteral("#"), QStringLiteral("Jan"), 1,
                                         QStringLiteral("120"), false, QStringLiteral(":")),
              QStringLiteral("<tr><td ") + s1 +
                  QStringLiteral(" align=\"right\" width=\"120\" valign=\"top\">Imię</td><td ") + s1 +
                  QStringLiteral(" width=\"5\" valign=\"top\">:&nbsp;</td><td ") + s1 +
                  QStringLiteral(" align=\"left\" valign=\"top\">Jan</td></tr>\r\n"));
    struct Case
    {
        const char* label;
        const char* icon;
        const char* value;
        bool showEmpty;
        int cells; // 0: no row
        bool separator;
    };
    const Case cases[] = {
        {"", "#", "Jan", false, 3, false},        {"Imię", "", "Jan", false, 4, true},
        {"Imię", "<img>", "Jan", false, 4, true}, {"Imię", "#", "   ", false, 0, false},
        {"Imię", "#", "   ", true, 3, true},      {"Imię", "#", " a ", false, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label + std::string("|") + c.icon + "|" + c.value);
        const QString w = ReportCanvas::WierszTabeli(QString::fromUtf8(c.label), QString::fromUtf8(c.icon),
                                                     QString::fromUtf8(c.value), 3, QStringLiteral("30"), c.showEmpty,
                                                     QStringLiteral("."));
        EXPECT_EQ(w.count(QStringLiteral("<td")), c.cells);
        if (c.cells) {
            EXPECT_EQ(w.contains(QStringLiteral(">.&nbsp;</td>")), c.separator);
        }
        if (c.cells) {
            EXPECT_TRUE(w.contains(QStringLiteral(">") + QString::fromUtf8(c.value) + QStringLiteral("</td></tr>")));
        }
    }
    // Any other kind keeps the underlined style.
    EXPECT_EQ(ReportCanvas::WierszTabeli(QStringLiteral("a"), QStringLiteral("#"), QStringLiteral("b"), 9,
                                         QStringLiteral("1"), false, QString())
                  .count(s1),
              3);
}

TEST_F(HtmlBodies, LinksToPagesAndToThePanesCommands)
{
    osoba(5);
    zwiazek(5, -1, -1);
    // 7 is in the scope but names no record.
    scope({5, 7});
    struct Case
    {
        int id;
        int kind;
        bool links;
        bool report;
        const char* result;
    };
    const Case cases[] = {
        {-1, 1, true, false, "T"},
        {-1, 1, true, true, "T"},
        {5, 1, false, true, "T"},
        {6, 1, true, false, "T"}, // outside the scope: no page
        {7, 1, true, false, "T"}, // no record: no page
        {7, 2, true, false, "T"},
        {7, 3, true, false, "T"},
        {7, 4, true, false, "T"},
        {5, 1, true, false, "<a href=\"os5.html\">T</a>"},
        {5, 2, true, false, "<a href=\"../zwiazki/zw5.html\">T</a>"},
        {5, 3, true, false, "<a href=\"../osoby/os5.html\">T</a>"},
        {5, 4, true, false, "<a href=\"zw5.html\">T</a>"},
        {6, 3, true, true, "<a href=\"os6.html\">T</a>"}, // the blocks know no scope
        {6, 2, true, true, "<a href=\"zw6.html\">T</a>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReportCanvas::LinkDoStrony(QStringLiteral("T"), c.id, c.kind, c.links, c.report, canvas),
                  QString::fromUtf8(c.result))
            << c.id << " " << c.kind;
    EXPECT_EQ(ReportCanvas::LinkEdycji(3, 1, QStringLiteral("W")), QStringLiteral("<a href=\"wstecz1.html\">W</a>"));
    EXPECT_EQ(ReportCanvas::LinkEdycji(4, 1, QStringLiteral("W")), QStringLiteral("<a href=\"wstecz1.html\">W</a>"));
    EXPECT_EQ(ReportCanvas::LinkEdycji(2, 7, QStringLiteral("E")), QStringLiteral("<a href=\"edzw7.html\">E</a>"));
}

TEST_F(HtmlBodies, PersonCardAndPictureCells)
{
    // A well-formed spacer cell (the width's quote where it belongs).
    const QString bez = canvas.TabelaOsoby(nullptr, false, true, true);
    EXPECT_TRUE(bez.contains(QStringLiteral("<td valign=\"top\" width=\"5px\" align=\"left\" >&nbsp;</td>")));
    EXPECT_TRUE(bez.contains(QStringLiteral(">N.N.</td></tr>")));
    TDaneOsoby* o = person(1, QStringLiteral("Jan"), QStringLiteral("Kowal"));
    o->Zmarla = true;
    o->Miejscezg = QStringLiteral("Gdańsk");
    const QString karta = canvas.TabelaOsoby(o, false, true, true);
    EXPECT_TRUE(karta.contains(QStringLiteral(">Osoba zmarła</td>")));
    EXPECT_TRUE(karta.contains(QStringLiteral(">Gdańsk</td>")));

    // A default picture that is missing still takes its cell.
    o->IdZdjecieDomyslne = 77;
    EXPECT_EQ(canvas.KomorkaZdjeciaOsoby(o, false, true, true, 90, 150, false),
              QStringLiteral("<td valign=\"top\" align=\"center\" width=\"5\">&nbsp;</td>"));
    EXPECT_EQ(canvas.KomorkaZdjecia(77, false, true, true, 90, -100), QString());
    EXPECT_EQ(canvas.KomorkaZdjecia(-1, false, true, true, 90, -1), QStringLiteral("&nbsp;"));
    media(77, TZdjecie::TypZdjecie, QStringLiteral("Portret"));
    EXPECT_TRUE(canvas.KomorkaZdjecia(77, false, true, true, 90, -100).contains(QStringLiteral("<img")));
    // A hidden person's picture is not shown where the caller hides restricted data.
    o->Publikacja = QStringLiteral("+");
    p.UsunDaneZastrzezone = true;
    apply();
    EXPECT_EQ(canvas.KomorkaZdjeciaOsoby(o, false, true, true, 90, 150, true), QStringLiteral("&nbsp;"));
}

TEST_F(HtmlBodies, MonographIconComesFromTheWebsite)
{
    TDaneOsoby* o = person(1, QStringLiteral("Jan"), QStringLiteral("Kowal"));
    QList<int> asked;
    canvas.Serwis.linkMonografii = [&asked](int id, const QString&, int kind, const QString& prefix) -> QString {
        asked << id << kind;
        return QStringLiteral(" <a href=\"") + prefix + QStringLiteral("monografie/m_1.html\">M</a> ");
    };
    // Outside a website run no icon is asked for.
    EXPECT_FALSE(OpisOsobyWWW(canvas, o, false, true, false).contains(QStringLiteral("monografie")));
    EXPECT_TRUE(asked.isEmpty());
    canvas.Serwis.kontekst = &serwis; // a website run
    EXPECT_TRUE(OpisOsobyWWW(canvas, o, false, true, false)
                    .contains(QStringLiteral("<H1>Jan Kowal   <a href=\"../monografie/m_1.html\">M</a> </H1>")));
    EXPECT_EQ(asked, (QList<int>{1, 1}));
}

TEST_F(HtmlBodies, EventTables)
{
    TDaneOsoby* o = person(1, QStringLiteral("Jan"), QStringLiteral("Kowal"));
    const auto event = [&](int id, int prywatne, const QString& opis) {
        auto* e = new TZdarzenie;
        e->ID = id;
        e->Nazwa = kZnaki;
        e->Miejsce = QStringLiteral("Miejsce");
        e->Opis = opis;
        e->Prywatne = prywatne;
        e->Zdjecia.append(300 + id);
        baza.AddZdarzenie(e);
        o->Zdarzenia.append(id);
    };
    event(1, 0, QStringLiteral("   "));
    p.Zdarzenia = 2;
    apply();
    // Events that all fail the profile give no table at all.
    EXPECT_EQ(canvas.TabelaZdarzenHtml(o->Zdarzenia, false, true, true), QString());
    event(2, 10, QStringLiteral("<i>opis</i>"));
    baza.ZakresAktywny = true;
    baza.GetZakres();
    const QString t = canvas.TabelaZdarzenHtml(o->Zdarzenia, false, true, true);
    EXPECT_EQ(t.count(QStringLiteral("<tr  class=\"NaglowekParzysty\">")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("<div style=\"margin-top:5px\">&lt;i&gt;opis&lt;/i&gt;</div>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<BR>Miejsce&nbsp;</td>")));
    EXPECT_TRUE(t.contains(kZnakiHtml));
    // The multimedia of the events listed enter the id scope.
    EXPECT_TRUE(baza.IsInZakres(302));
    EXPECT_FALSE(baza.IsInZakres(301));
    // A blank description gives no block.
    p.Zdarzenia = 1;
    apply();
    EXPECT_EQ(canvas.TabelaZdarzenHtml(o->Zdarzenia, false, true, true).count(QStringLiteral("margin-top:5px\">")), 1);
}
