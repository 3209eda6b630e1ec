// The tree window's chart files: the graphic HTML with its canvas block,
// the SVG, the WMF, the HTML structure reports, their escaping of record
// texts, and the enabling of the export commands.

#include "TreeWindowTestSupport.h"

#include "chart/TrybWyjscia.h"
#include "platform/Folders.h"
#include "treewindow/EksportWidoku.h"
#include "treewindow/StrukturaHtml.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace orma::test;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The text after its UTF-8 byte-order mark.
QString readText(const QString& path)
{
    return QString::fromUtf8(readBytes(path));
}

class EksportWidokuTest : public TreeWindowTest
{
protected:
    void SetUp() override
    {
        TreeWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        if (!tekstura.isEmpty())
            QFile::remove(tekstura);
        TreeWindowTest::TearDown();
    }

    // A laid-out chart of Jan of the chart size 1200 × 800.
    TWidokChart& chart(int tryb = 1, const std::function<void(TWidok&)>& setup = {})
    {
        TWidokChart& w = open(tryb, Jan, 400, 300, [&setup](TWidok& v) {
            v.Nazwa = QStringLiteral("Rodzina");
            v.Ustawienia.Zestaw.Tekstura = false;
            if (setup)
                setup(v);
        });
        w.SzerokoscWykresu = 1200;
        w.WysokoscWykresu = 800;
        return w;
    }

    QTemporaryDir dir;
    QString tekstura;
};

TEST_F(EksportWidokuTest, CanvasBlockOfTheGraphicHtml)
{
    TWidokChart& w = chart();
    ChartOutput out;
    EksportHtmlGraficzny(out, w, true);
    const QStringList& ListaHTML = out.ListaHTML;
    const QStringList& ListaRysowania = out.ListaRysowania;
    ASSERT_FALSE(ListaHTML.isEmpty());
    EXPECT_EQ(ListaHTML.first(),
              QStringLiteral("<div id=\"canvas_view\" style=\"overflow:hidden;height:800px;width:1200px;border-style: "
                             "solid;border-color: #808080;border-width: 1px;background-color: #FFFFFF;\">"));
    EXPECT_EQ(ListaHTML.last(), QStringLiteral("</div>"));
    EXPECT_EQ(ListaRysowania.first(), QStringLiteral("<script type=\"text/javascript\">"));
    EXPECT_EQ(ListaRysowania.last(), QStringLiteral("</script>"));
    EXPECT_TRUE(ListaRysowania.join(QString()).contains(QStringLiteral("DrawRectangleView(")));
    EXPECT_FALSE(w.Widok.Ustawienia.RysujWszystko);

    EksportHtmlGraficzny(out, w, false);
    EXPECT_FALSE(ListaHTML.first().contains(QStringLiteral("background")));

    // A texture travels as PNG inside the page, no side file.
    QImage obraz(8, 8, QImage::Format_RGB32);
    obraz.fill(QColor(200, 180, 120));
    tekstura = ProgramFolder() + QStringLiteral("tekstura_testu.png");
    ASSERT_TRUE(obraz.save(tekstura));
    w.Widok.Ustawienia.Zestaw.Tekstura = true;
    w.Widok.Ustawienia.Zestaw.NazwaTekstury = QStringLiteral("tekstura_testu.png");
    w.Tekstura = QImage();
    EksportHtmlGraficzny(out, w, true);
    EXPECT_TRUE(ListaHTML.first().contains(QStringLiteral("background: #FFFFFF url(data:image/png;base64,")))
        << ListaHTML.first().left(200).toStdString();
    EXPECT_FALSE(ListaHTML.first().contains(QStringLiteral("image/bmp")));
}

TEST_F(EksportWidokuTest, GraphicHtmlFile)
{
    TWidokChart& w = chart(1, [](TWidok& v) { v.Nazwa = QStringLiteral("<b>x & y"); });
    const QString plik = dir.filePath(QStringLiteral("widok.html"));
    ASSERT_TRUE(ZapiszHtmlWidoku(w, plik, true));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF"));
    const QString t = QString::fromUtf8(bajty);
    EXPECT_TRUE(t.contains(QStringLiteral("<title>&lt;b&gt;x &amp; y</title>")));
    EXPECT_FALSE(t.contains(QStringLiteral("<b>x")));
    EXPECT_FALSE(t.contains(QStringLiteral("<#TITLE_TREE>")));
    EXPECT_TRUE(t.contains(QStringLiteral("function DrawLineView")));
    EXPECT_TRUE(t.trimmed().endsWith(QStringLiteral("</BODY></HTML>")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\n")));
}

TEST_F(EksportWidokuTest, SvgFile)
{
    TWidokChart& w = chart();
    baza.FindOsoba(Jan)->ImiePierwsze = QStringLiteral("<b>Jan");
    w.BuildOpisy();
    const QString plik = dir.filePath(QStringLiteral("widok.svg"));
    ASSERT_TRUE(ZapiszSvgWidoku(w, plik));
    const QString t = readText(plik);
    const QStringList linie = t.split(QStringLiteral("\r\n"));
    ASSERT_GE(linie.size(), 3);
    EXPECT_TRUE(readBytes(plik).startsWith("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n"));
    EXPECT_EQ(linie[0], QStringLiteral("<?xml version=\"1.0\"?>"));
    EXPECT_EQ(
        linie[1],
        QStringLiteral("<svg width=\"1200\" height=\"800\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">"));
    EXPECT_EQ(linie.last().isEmpty() ? linie[linie.size() - 2] : linie.last(), QStringLiteral("</svg>"));
    QXmlStreamReader xml(t);
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("&lt;b&gt;Jan")));
}

TEST_F(EksportWidokuTest, WmfFileIsReadByWmf2svg)
{
    TWidokChart& w = chart();
    const QString plik = dir.filePath(QStringLiteral("widok.wmf"));
    ASSERT_TRUE(ZapiszWidokWMF(w, plik));
    QProcess p;
    p.start(QStringLiteral("wmf2svg"), {QStringLiteral("-o"), dir.filePath(QStringLiteral("z.svg")), plik});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(readText(dir.filePath(QStringLiteral("z.svg"))).contains(QStringLiteral("<svg")));
}

TEST_F(EksportWidokuTest, StructureReports)
{
    TWidokChart& w = chart(3, [](TWidok& v) {
        v.Ustawienia.NaglowekR = true;
        v.Ustawienia.NaglowekT = QStringLiteral("Ród <i>Kowalskich</i>");
        v.Ustawienia.StopkaR = false;
    });
    for (int tag : {10, 11, 12}) {
        const QString strona = StrukturaDrzewaHtml(w, tag);
        EXPECT_TRUE(strona.contains(QStringLiteral("function DrawLine"))) << tag;
        EXPECT_TRUE(strona.contains(QStringLiteral("Ród &lt;i&gt;Kowalskich&lt;/i&gt;"))) << tag;
        // The header only: one rule.
        EXPECT_EQ(strona.count(QStringLiteral("<HR size=\"1\" color=\"#808080\">")), 1) << tag;
        EXPECT_TRUE(strona.endsWith(QStringLiteral("<BR></BODY></HTML>"))) << tag;
        EXPECT_TRUE(strona.contains(QStringLiteral("Jan"))) << tag;
    }
    EXPECT_TRUE(StrukturaDrzewaHtml(w, 10).contains(QStringLiteral("DrawLine(")));
    EXPECT_TRUE(StrukturaDrzewaHtml(w, 10).contains(QStringLiteral("Piotr")));
    EXPECT_TRUE(StrukturaDrzewaHtml(w, 11).contains(QStringLiteral("Zofia")));
    EXPECT_TRUE(StrukturaDrzewaHtml(w, 12).contains(QStringLiteral("Karol")));
    // The hidden items: no structure at all.
    EXPECT_FALSE(StrukturaDrzewaHtml(w, 2).contains(QStringLiteral("Karol")));

    const QString plik = PlikHtmlWidoku(w, dir.path());
    EXPECT_EQ(plik, dir.path() + QStringLiteral("/Drzewa/Rodzina.html"));
    QDir(dir.path()).mkpath(QStringLiteral("Drzewa"));
    ASSERT_TRUE(ZapiszStruktureDrzewa(w, 12, plik));
    EXPECT_TRUE(readBytes(plik).startsWith("\xEF\xBB\xBF"));
}

TEST_F(EksportWidokuTest, DescendantCellsAndUnionMarker)
{
    person(300, 1, "Olaf", "Mróz", "", 1950);
    person(301, 0, "Pola", "Mróz", "", 1952);
    person(302, 0, "Rena", "Mróz", "", 1955);
    person(303, 1, "Szymon", "Mróz", "", 1975);
    person(304, 0, "Tekla", "Mróz", "", 1980);
    family(530, 300, 301, {303});
    family(531, 300, 302, {304});
    family(532, 300, -1, {});
    TWidokChart& w = open(1, 300);
    const QString t = HtmlStrukturaPotomkow(w.Korzen, w, -1, false, true);
    EXPECT_TRUE(t.contains(QStringLiteral("<td width=\"50px\">2)  #2 &#9792;</td>"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("<td width=\"50px\">1)  #1 &#x2642;</td>")));
    // The unknown partner of the third union: "N.N." with no sex sign.
    EXPECT_TRUE(t.contains(QStringLiteral("&#x26ad; #3</td><td>N.N.")));
    EXPECT_TRUE(t.contains(QStringLiteral("Dzieci: 2")));
}

TEST_F(EksportWidokuTest, SteppedAncestorsRowHeight)
{
    TWidokChart& w = open(2, Jan, 400, 300, [](TWidok& v) {
        v.Ustawienia.Zestaw.Tytul = 1;
        v.Ustawienia.Zestaw.ShowNumeracja = 0;
        v.Ustawienia.OpisZwLiczbaLinii = 0;
        for (auto& l : v.Ustawienia.Zestaw.LinieOpisu)
            l = DescriptionLine();
    });
    w.Widok.Ustawienia.OpisZwLiczbaLinii = 0;
    const QString t = HtmlStrukturaPrzodkow(w.Korzen, w, true, true);
    EXPECT_TRUE(t.contains(QStringLiteral("<table style=\"height:80px\" class=\"OpisOsobyPrzodkowie\">")))
        << t.left(400).toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("left:0px;top:82px")) || t.contains(QStringLiteral("top:82px")));
    // Seven rows: Jan, his parents and his four grandparents; each row but
    // Jan's is joined to its child's row by two lines.
    EXPECT_TRUE(t.contains(QStringLiteral("id=\"przodkowie\" style=\"height:574px\"")));
    EXPECT_EQ(t.count(QStringLiteral("DrawLine(")), 12);
    // Pictures on without a picture of its own: the avatar of the person's sex.
    EXPECT_TRUE(t.contains(QStringLiteral("m2.png")));
    EXPECT_TRUE(t.contains(QStringLiteral("k2.png")));
    // The linear layout's first row has no picture cell.
    const QString l = HtmlStrukturaPrzodkowLiniowa(w.Korzen, w, w.Korzen.Osoba, w.Korzen.Id, true, true, true);
    EXPECT_FALSE(l.left(l.indexOf(QStringLiteral("<BR>"))).contains(QStringLiteral("m2.png")));
    EXPECT_TRUE(l.contains(QStringLiteral("m2.png")));
}

TEST_F(EksportWidokuTest, EnablingOfTheExportCommands)
{
    struct Case
    {
        int tryb;
        int typZob;
        bool grafika;
        bool przodkowie;
        bool potomkowie;
    } cases[] = {{1, 1, true, false, true},
                 {2, 1, true, true, false},
                 {3, 1, true, true, true},
                 {4, 1, false, true, false},
                 {1, 2, false, false, true}};
    TWidokChart w;
    for (const Case& c : cases) {
        w.Widok.Ustawienia.Tryb = c.tryb;
        w.Widok.TypZob = c.typZob;
        EXPECT_EQ(GrafikaWidokuDostepna(w), c.grafika) << c.tryb << " " << c.typZob;
        EXPECT_EQ(StrukturaPrzodkowDostepna(w), c.przodkowie) << c.tryb;
        EXPECT_EQ(StrukturaPotomkowDostepna(w), c.potomkowie) << c.tryb;
    }
}

} // namespace
