// Drawing a laid-out view: boxes with their labels, marks and badges,
// connectors and buses, culling, the screen page and grid, and the fixture
// views as golden scene dumps, HTML lists, SVG and a one-page PDF.

#include "ChartTestSupport.h"

#include "chart/ChartScene.h"
#include "chart/RysujElementy.h"
#include "chart/RysujWidok.h"
#include "chart/SceneOutputs.h"
#include "chart/HotPdf.h"
#include "chart/HtmlSink.h"
#include "chart/StrukturaLiniowa.h"
#include "chart/Wachlarz.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "chart/BudujWidok.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/KVBaza.h"
#include "foundation/Clock.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <map>
#include <set>
#include <thread>
#include <vector>

using namespace orma::test;

namespace {

QString run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

QStringList texts(const ChartScene& scene)
{
    QStringList out;
    for (const SceneItem& item : scene.items) {
        if (const auto* t = std::get_if<SceneText>(&item))
            out << t->text;
    }
    return out;
}

template <class T>
int countOf(const ChartScene& scene)
{
    int n = 0;
    for (const SceneItem& item : scene.items)
        n += std::holds_alternative<T>(item) ? 1 : 0;
    return n;
}

// Straight two-point lines of the scene in that colour.
std::vector<QLineF> linesOf(const ChartScene& scene, int colour)
{
    std::vector<QLineF> out;
    for (const SceneItem& item : scene.items) {
        if (const auto* l = std::get_if<SceneLine>(&item)) {
            if (l->colour == colour && l->points.size() == 2 && !l->curve)
                out.emplace_back(l->points[0], l->points[1]);
        }
    }
    return out;
}

QString goldenPath(const QString& name)
{
    return QStringLiteral(ORMA_TEST_DATA_DIR "/../chart/golden/") + name;
}

// Compares with the golden file; ORMA_UPDATE_GOLDEN=1 writes it instead.
void expectGolden(const QString& name, const QString& actual)
{
    const QString path = goldenPath(name);
    if (qEnvironmentVariableIsSet("ORMA_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual.toUtf8());
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString expected = QString::fromUtf8(f.readAll());
    EXPECT_EQ(expected.size(), actual.size()) << name.toStdString();
    EXPECT_EQ(expected, actual) << name.toStdString();
}

} // namespace

class RysujWidokTest : public ChartTest
{
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        m_zawsze = UstawieniaGlobalne::ZawszeWyswietlajZdjecia;
        UstawieniaGlobalne::ZawszeWyswietlajZdjecia = false;
        // Basia gets two sisters and Olek a half-brother, so that each of
        // Jan's three unions has children side by side.
        person(128, 0, "Ula", "Kowalska", "", 1985);
        person(129, 0, "Ada", "Kowalska", "", 1987);
        person(130, 1, "Igor", "Kowalski", "", 1990);
        for (int id : {128, 129}) {
            auto* d = new TDziecko;
            d->IdOsoby = id;
            baza.FindZwiazek(505)->AddDziecko(d);
        }
        auto* d = new TDziecko;
        d->IdOsoby = 130;
        baza.FindZwiazek(506)->AddDziecko(d);
    }

    void TearDown() override
    {
        UstawieniaGlobalne::ZawszeWyswietlajZdjecia = m_zawsze;
        ChartTest::TearDown();
    }

    // A view built, styled, given its texts and laid out; names in the titles.
    TWidokChart& laidOut(int tryb, int orientacja, bool lustro = false, const std::function<void(TWidok&)>& setup = {},
                         int idOsoby = Jan)
    {
        TWidokChart& w = build(tryb, idOsoby, [&](TWidok& v) {
            v.Ustawienia.OrientacjaGrafuDrzewa = orientacja;
            v.Ustawienia.WidokLustrzany = lustro ? 1 : 0;
            v.Ustawienia.Zestaw.Tytul = 1;
            v.Ustawienia.Skala = 100;
            if (setup)
                setup(v);
        });
        w.UstawStylElementow();
        w.BuildOpisy();
        UlozWidok(w);
        return w;
    }

    // The whole chart drawn as plain painting (no page background).
    const ChartScene& drawAll(TWidokChart& w, ChartPrintStop* druk = nullptr)
    {
        w.Widok.Ustawienia.RysujWszystko = true;
        ChartOutput plain;
        plain.Druk = druk;
        m_scene = RysujWidok(w, plain, 0, 0, 1.0, true);
        return m_scene;
    }

    // The screen drawing of a window of that size at the scroll origin,
    // painted on the view's bitmap.
    const ChartScene& drawScreen(TWidokChart& w, int szer, int wys, int sx, int sy)
    {
        w.SetBitmapSize(szer, wys);
        w.ScrollX = sx;
        w.ScrollY = sy;
        w.Widok.Ustawienia.RysujWszystko = false;
        m_scene = OdswiezBitmape(w);
        return m_scene;
    }

    // The whole chart as the HTML or SVG sink writes it.
    static ChartOutput written(TWidokChart& w, SceneTargets target, bool serwis = false)
    {
        ChartOutput out;
        if (target == SceneTarget::Html)
            out.SetHtmlMode();
        else
            out.SetSvgMode();
        out.Serwis = serwis;
        const ChartScene scene = RysujWidok(w, out, 0, 0, 1.0, true);
        if (target == SceneTarget::Html)
            HtmlSink(out).write(scene);
        else
            SvgSink(out).write(scene);
        return out;
    }

    ChartScene m_scene; // the last drawing

    bool m_zawsze = false;
};

TEST_F(RysujWidokTest, SpouseAndChildLabels)
{
    struct Case
    {
        int mode;
        QStringList labels;
    };
    for (const Case& c : {Case{1, {"1", "2", "3"}}, Case{2, {"1.3", "2.3", "3.2"}}}) {
        TWidokChart& w = laidOut(1, 5, false, [&c](TWidok& v) { v.Ustawienia.Zestaw.TypWyrWsp = c.mode; });
        for (const QString& l : c.labels)
            EXPECT_EQ(OznaczenieZwiazku(w.Korzen, w.Korzen.Zwiazki[static_cast<size_t>(c.labels.indexOf(l))].IdZwiazku,
                                        c.mode),
                      l);
        const QStringList t = texts(drawAll(w));
        for (const QString& l : c.labels)
            EXPECT_TRUE(t.contains(l)) << l.toStdString();
        // Children of a person with several unions: union and position.
        EXPECT_TRUE(t.contains(QStringLiteral("1.2"))); // Lena, second child of the first union
        EXPECT_TRUE(t.contains(QStringLiteral("2.1"))); // Basia
    }
    // One visible union: no spouse label and no child labels.
    TWidokChart& jeden = laidOut(1, 5, false, {}, 112);
    EXPECT_EQ(OznaczenieZwiazku(jeden.Korzen, 999, 1), QString());
    EXPECT_EQ(OznaczenieZwiazku(jeden.Korzen, 508, 0), QString());
    const QStringList t = texts(drawAll(jeden));
    EXPECT_FALSE(t.contains(QStringLiteral("1")));
    EXPECT_FALSE(t.contains(QStringLiteral("1.1")));

    // The N.N. union left out: its children are "?." and their position.
    TWidokChart& bezNN = laidOut(1, 5, false, [](TWidok& v) { v.Ustawienia.UkryjNN = 1; });
    const QStringList nn = texts(drawAll(bezNN));
    EXPECT_TRUE(nn.contains(QStringLiteral("?.1")));
    EXPECT_TRUE(nn.contains(QStringLiteral("?.3")));
}

TEST_F(RysujWidokTest, RepeatedUnionBadge)
{
    TWidokChart& w = laidOut(1, 5);
    w.Widok.Ustawienia.ClearPowtorzoneZwiazki();
    w.Widok.Ustawienia.DodajPowtorzonyZwiazek(504);
    const ChartScene& s = drawAll(w);
    EXPECT_EQ(texts(s).count(QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(texts(s).count(QStringLiteral(" 2 ")), 0);
}

TEST_F(RysujWidokTest, SmallZoomDrawsShortNamesOrNothing)
{
    TWidokChart& w = laidOut(1, 5);
    // The whole chart drawn for an output made at that scale.
    const auto drawAt = [&](int skala) {
        w.Widok.Ustawienia.RysujWszystko = true;
        ChartOutput out;
        out.SkalaTresci = skala;
        m_scene = RysujWidok(w, out, 0, 0, 1.0, true);
        return m_scene;
    };
    const QStringList t = texts(drawAt(40));
    ASSERT_FALSE(t.isEmpty());
    for (const QString& s : t) {
        if (s != QStringLiteral("N.N.")) {
            EXPECT_EQ(s.count(QLatin1Char(' ')), 1) << s.toStdString(); // first name and surname only
        }
    }
    EXPECT_TRUE(t.contains(QStringLiteral("N.N."))); // the unknown wife
    EXPECT_TRUE(t.contains(QStringLiteral("Jan Kowalski")));
    EXPECT_EQ(countOf<ScenePicture>(m_scene), 0);

    const int krotkie = countOf<SceneText>(m_scene);

    drawAt(9);
    EXPECT_EQ(countOf<SceneText>(m_scene), 0);
    EXPECT_GT(countOf<SceneFrame>(m_scene), 10);

    // At 100 % the names come with their descriptions, labels and avatars.
    drawAt(100);
    EXPECT_TRUE(texts(m_scene).contains(QStringLiteral("Jan Kowalski")));
    EXPECT_GT(countOf<SceneText>(m_scene), krotkie + 20);
}

TEST_F(RysujWidokTest, ThreeUnionsGetThreeBuses)
{
    struct Case
    {
        int gap;
        int spacing;
        int expected;
    };
    // Wide gap: width + spacing; narrow: (gap - 40) / 3; never below 5.
    for (const Case& c : {Case{80, 4, 6}, Case{70, 20, 10}, Case{50, 4, 5}}) {
        TWidokChart& w = laidOut(1, 5, false, [&c](TWidok& v) {
            v.Ustawienia.OdstepPokoleniaOrg = c.gap;
            v.Ustawienia.Zestaw.Z_GruboscDzieciOdstep = c.spacing;
            v.Ustawienia.Zestaw.KolorDzieci = 0x0000AA;
            v.Ustawienia.Zestaw.KolorDzieci2 = 0x00AA00;
            v.Ustawienia.Zestaw.KolorDzieci3 = 0xAA0000;
        });
        const ChartScene& s = drawAll(w);
        std::vector<double> buses;
        for (int kolor : {0x0000AA, 0x00AA00, 0xAA0000}) {
            for (const QLineF& l : linesOf(s, kolor)) {
                if (l.y1() == l.y2() && l.length() > 50)
                    buses.push_back(l.y1());
            }
        }
        ASSERT_EQ(buses.size(), 3u) << c.gap;
        EXPECT_EQ(buses[0] - buses[1], c.expected) << c.gap;
        EXPECT_EQ(buses[1] - buses[2], c.expected) << c.gap;
        // Centred round the middle of the generation gap.
        const int dol = w.Korzen.Osoba.GetBottom();
        EXPECT_EQ(buses[1], dol + c.gap / 2) << c.gap;
    }
}

TEST_F(RysujWidokTest, BoxesJustOutsideTheWindowAreCulled)
{
    TWidokChart& w = laidOut(1, 5, false, {}, 127);
    const ChartRect r = w.Korzen.GetBoxRect(w.Widok.Ustawienia);
    const QString tytul = w.Korzen.Osoba.Tytul;
    ASSERT_FALSE(tytul.isEmpty());
    struct Case
    {
        int outside;
        bool drawn;
    };
    for (const Case& c : {Case{9, true}, Case{11, false}}) {
        // Left, right, above and below the window.
        for (int side = 0; side < 4; ++side) {
            int sx = 0, sy = 0;
            const int szer = 300, wys = 200;
            if (side == 0)
                sx = r.right + c.outside;
            else if (side == 1)
                sx = r.left - c.outside - szer;
            else if (side == 2)
                sy = r.bottom + c.outside;
            else
                sy = r.top - c.outside - wys;
            const QStringList t = texts(drawScreen(w, szer, wys, sx, sy));
            EXPECT_EQ(t.contains(tytul), c.drawn) << c.outside << " side " << side;
        }
    }
    // The draw-everything flag draws it anyway.
    w.SetBitmapSize(300, 200);
    w.ScrollX = r.right + 500;
    w.Widok.Ustawienia.RysujWszystko = true;
    EXPECT_TRUE(texts(OdswiezBitmape(w)).contains(tytul));
}

TEST_F(RysujWidokTest, ConnectorsOutsideTheWindowAreLeftOut)
{
    TWidokChart& w = laidOut(1, 5);
    const int wszystkie = countOf<SceneLine>(drawAll(w));
    const ChartRect r = w.Korzen.GetBoxRect(w.Widok.Ustawienia);
    // A window over the root's box only shows the root's connectors.
    const int okno = countOf<SceneLine>(drawScreen(w, r.Width() + 40, r.Height() + 20, r.left - 20, r.top - 10));
    EXPECT_GT(okno, 0);
    EXPECT_LT(okno, wszystkie);
    // Far away: nothing of the chart.
    const ChartScene& nic = drawScreen(w, 300, 200, 100000, 100000);
    EXPECT_EQ(countOf<SceneText>(nic), 0);
}

TEST_F(RysujWidokTest, TwoSidedColumnBusesUseTheirGap)
{
    // Jan's parents and Anna's parents: two groups, gap 10. Irena's parents
    // make a third group: gap 20.
    for (const bool trzecia : {false, true}) {
        if (trzecia) {
            person(131, 1, "Zenon", "Bąk", "", 1930);
            person(132, 0, "Alicja", "Bąk", "", 1932);
            family(512, 131, 132, {116});
        }
        TWidokChart& w = laidOut(3, 2, false, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
        const TUstawiniaWidoku& u = w.Widok.Ustawienia;
        const ChartScene& s = drawAll(w);
        const TWidokLinesToParents& g = w.LinieDoRodzicow;
        const int n = static_cast<int>(g.size());
        ASSERT_EQ(n, trzecia ? 3 : 2);
        const int gap = trzecia ? 20 : 10;
        int krawedz = 0;
        for (const TElement& p : w.Korzen.Rodzice) {
            if (p.Widoczny)
                krawedz = p.Osoba.GetLeft() + p.Osoba.GetWidth(&u);
        }
        const int X = w.Korzen.Osoba.GetLeft();
        const int e = krawedz + gap;
        const int step = (X - e - gap) / (n + 1);
        const std::vector<QLineF> pierwsza = linesOf(s, u.Zestaw.ZwiazkiKolor1);
        const bool found = std::any_of(pierwsza.begin(), pierwsza.end(),
                                       [&](const QLineF& l) { return l.x1() == e + step && l.x2() == e + step; });
        EXPECT_TRUE(found) << "gap " << gap;
        // The root's own group: its parents, the root and its siblings.
        const auto wlasna = std::find_if(g.begin(), g.end(), [](const TWidokLineToParents& x) { return x.key == 503; });
        ASSERT_NE(wlasna, g.end());
        EXPECT_EQ(wlasna->points.size(), 5u);
    }
}

TEST_F(RysujWidokTest, ScreenPageGridAndBackground)
{
    TWidokChart& w = laidOut(1, 5);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.RysujGraniceStron = true;
    u.StronaSzerokosc = 595;
    u.StronaWysokosc = 842;
    u.LiczbaStronPoziomo = 2;
    u.LiczbaStronPionowo = 1;
    u.Zestaw.Tekstura = false;
    const ChartScene& s = drawScreen(w, 1400, 900, 0, 0);
    std::set<double> pionowe;
    for (const QLineF& l : linesOf(s, 185 | (185 << 8) | (185 << 16))) {
        if (l.x1() == l.x2())
            pionowe.insert(l.x1());
    }
    EXPECT_EQ(pionowe, (std::set<double>{0, 595, 1190}));
    // The first item fills the window with the tool-tip colour.
    const auto* tlo = std::get_if<SceneFrame>(&s.items.front());
    ASSERT_NE(tlo, nullptr);
    EXPECT_EQ(tlo->rect, QRectF(0, 0, 1400, 900));
    // The bitmap shows the boxes.
    EXPECT_FALSE(w.Bitmapa.isNull());
    EXPECT_NE(w.Bitmapa.pixelColor(10, 10),
              w.Bitmapa.pixelColor(w.Korzen.Osoba.GetLeft() + 5, w.Korzen.Osoba.GetTop() + 5));

    // Exports get no screen background and no grid.
    {
        ChartOutput pdf;
        pdf.SetPdfMode();
        const ChartScene e = RysujWidok(w, pdf, 0, 0, 1.0, true);
        for (const QLineF& l : linesOf(e, 185 | (185 << 8) | (185 << 16)))
            ADD_FAILURE() << "grid line in an export at " << l.x1();
    }
    // A view without a person draws no boxes.
    w.Widok.cIdOsoby = -1;
    EXPECT_EQ(countOf<SceneText>(drawAll(w)), 0);
}

TEST_F(RysujWidokTest, HtmlEscapesRecordTextsAndKeepsTheWebsiteLinks)
{
    baza.FindOsoba(Jan)->ImiePierwsze = QStringLiteral("Jan <b>&amp;");
    for (const bool serwis : {false, true}) {
        TWidokChart& w = laidOut(1, 5);
        w.Widok.Ustawienia.RysujWszystko = true;
        const QString lista = written(w, SceneTarget::Html, serwis).ListaHTML.join(QLatin1Char('\n'));
        EXPECT_TRUE(lista.contains(QStringLiteral("Jan &lt;b&gt;&amp;amp;"))) << lista.left(2000).toStdString();
        EXPECT_FALSE(lista.contains(QStringLiteral("<b>")));
        EXPECT_EQ(lista.contains(QStringLiteral("<a href=\"../osoby/os110.html\">")), serwis);
        EXPECT_EQ(lista.contains(QStringLiteral("divos_110")), serwis);
        // Other outputs never carry the anchors as text.
        const QString svg = written(w, SceneTarget::Svg, serwis).ListaRysowania.join(QLatin1Char('\n'));
        EXPECT_FALSE(svg.contains(QStringLiteral("osoby/os"))) << serwis;
        EXPECT_TRUE(svg.contains(QStringLiteral("Jan &lt;b&gt;&amp;amp;"))) << serwis;
        EXPECT_FALSE(texts(drawAll(w)).join(QString()).contains(QStringLiteral("<a ")));
    }
}

TEST_F(RysujWidokTest, StoppedPrintoutDrawsNoMore)
{
    TWidokChart& w = laidOut(1, 5);
    const size_t wszystkie = drawAll(w).items.size();
    ChartPrintStop druk;
    druk.Cancellable = true;
    druk.StopRequested = true;
    EXPECT_EQ(drawAll(w, &druk).items.size(), 0u);
    druk.StopRequested = false;
    EXPECT_EQ(drawAll(w, &druk).items.size(), wszystkie);
}

// The fixture views: golden scene dumps, the HTML lists and the SVG elements,
// and a picture of each where ORMA_CHART_PNG_DIR names a folder.
TEST_F(RysujWidokTest, FixtureViewsGolden)
{
    struct Case
    {
        const char* name;
        int tryb;
        int orientacja;
        bool lustro;
        int hidden; // a child of Jan hidden, -1 none, -2 the linear structure
        int root = Jan;
    };
    const Case cases[] = {
        {"descendants-o1", 1, 1, false, -1},   {"descendants-o2-mirror", 1, 2, true, -1},
        {"descendants-o5", 1, 5, false, -1},   {"descendants-o5-hidden", 1, 5, false, 112},
        {"ancestors-o5", 2, 5, false, -1},     {"ancestors-o1-mirror", 2, 1, true, -1},
        {"both-o5", 3, 5, false, -1},          {"both-o2", 3, 2, false, -1},
        {"both-o5-mirror", 3, 5, true, -1},    {"linear-descendants", 1, 5, false, -2},
        {"linear-ancestors", 2, 5, false, -2}, {"fan-5-generations", 4, 5, false, -1, 123},
    };
    const QString pngDir = qEnvironmentVariable("ORMA_CHART_PNG_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWidokChart& w = laidOut(
            c.tryb, c.orientacja, c.lustro,
            [&c](TWidok& v) {
                if (c.hidden == -2)
                    v.TypZob = 2;
            },
            c.root);
        if (c.hidden >= 0) {
            for (TElement& d : w.Korzen.Dzieci) {
                if (d.Id == c.hidden)
                    d.Widoczny = false;
            }
            UlozWidok(w);
        }
        const QString dump = drawAll(w).dump();
        expectGolden(QString::fromLatin1(c.name) + QStringLiteral(".scene.txt"), dump);
        if (!pngDir.isEmpty()) {
            QDir().mkpath(pngDir);
            SaveScenePicture(m_scene, QSize(w.SzerokoscWykresu, w.WysokoscWykresu),
                             pngDir + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".png"));
        }
        {
            const ChartOutput html = written(w, SceneTarget::Html);
            expectGolden(QString::fromLatin1(c.name) + QStringLiteral(".html.txt"),
                         html.ListaHTML.join(QLatin1Char('\n')) + QStringLiteral("\n--\n") +
                             html.ListaRysowania.join(QLatin1Char('\n')));
        }
        {
            const ChartOutput svg = written(w, SceneTarget::Svg);
            expectGolden(QString::fromLatin1(c.name) + QStringLiteral(".svg.txt"),
                         svg.ListaRysowania.join(QLatin1Char('\n')));
        }
    }
}

// A drawing for HTML alone (as the website and the HTML export draw) leaves
// out and lays out nothing of what only the painted outputs and SVG show, and
// writes the same HTML as the drawing for every output.
TEST_F(RysujWidokTest, DrawingForHtmlAloneWritesTheSameHtml)
{
    struct Case
    {
        const char* name;
        int tryb;
        int orientacja;
        bool lustro;
        bool liniowy;
        bool serwis;
    };
    const Case cases[] = {
        {"descendants-o5", 1, 5, false, false, false},   {"descendants-o2-mirror", 1, 2, true, false, true},
        {"ancestors-o1", 2, 1, false, false, false},     {"both-o5-website", 3, 5, false, false, true},
        {"linear-descendants", 1, 5, false, true, true},
    };
    const auto html = [](const ChartOutput& out) -> QString {
        return out.ListaHTML.join(QLatin1Char('\n')) + QStringLiteral("\n--\n") +
               out.ListaRysowania.join(QLatin1Char('\n'));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TWidokChart& w = laidOut(c.tryb, c.orientacja, c.lustro, [&c](TWidok& v) {
            if (c.liniowy)
                v.TypZob = 2;
        });
        const ChartOutput wszystko = written(w, SceneTarget::Html, c.serwis);
        ChartOutput out;
        out.SetHtmlMode();
        out.Serwis = c.serwis;
        ChartScene scene;
        scene.writeOnly(SceneTarget::Html);
        RysujWidokDo(scene, w, out, 0, 0, 1.0, true);
        ASSERT_FALSE(scene.isEmpty());
        for (const SceneItem& item : scene.items) {
            EXPECT_NE(TargetsOf(item) & SceneTarget::Html, 0);
            // A text for HTML and SVG alone is not laid out into lines.
            if (const auto* t = std::get_if<SceneText>(&item); t && (t->targets & SceneTarget::Flat) == t->targets) {
                EXPECT_TRUE(t->lines.isEmpty()) << t->text.toStdString();
            }
        }
        HtmlSink(out).write(scene);
        EXPECT_EQ(html(out), html(wszystko));
    }
}

// Two views drawn at once on two threads, one to a PDF page and one to HTML,
// each with its own output value: the same bytes as drawn one after the
// other. Nothing the drawing keeps is shared between the two.
TEST_F(RysujWidokTest, TwoViewsDrawnAtOnceOnTwoThreads)
{
    TWidokChart& potomkowie = laidOut(1, 5);
    TWidokChart& przodkowie = laidOut(2, 1, true);
    potomkowie.Widok.Ustawienia.RysujWszystko = true;
    przodkowie.Widok.Ustawienia.RysujWszystko = true;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The PDF without what changes with the clock and the run (its date and
    // the tags of its font subsets).
    const auto pdfOf = [&dir](TWidokChart& w, const QString& name) {
        ChartOutput pdf;
        pdf.SetPdfMode();
        pdf.SkalaPDF = 1.0;
        pdf.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
        const ChartScene scene = RysujWidok(w, pdf, 0, 0, 1.0, true);
        const QString path = dir.filePath(name);
        if (!SaveScenePdf(scene, pdf.StronaEksportu, path, pdf))
            return QByteArray();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        QByteArray bytes = f.readAll();
        static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z?\\)"));
        static const QRegularExpression tag(QStringLiteral("/[A-Z]{6}\\+"));
        QString text = QString::fromLatin1(bytes);
        text.replace(date, QStringLiteral("/CreationDate ()"));
        text.replace(tag, QStringLiteral("/TAG+"));
        return text.toLatin1();
    };
    const auto htmlOf = [](TWidokChart& w) -> QString {
        ChartOutput html;
        html.SetHtmlMode();
        html.OutputPageWidth = w.SzerokoscWykresu;
        html.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
        const ChartScene scene = RysujWidok(w, html, 0, 0, 1.0, true);
        HtmlSink(html).write(scene);
        return html.ListaHTML.join(QLatin1Char('\n')) + QStringLiteral("\n--\n") +
               html.ListaRysowania.join(QLatin1Char('\n'));
    };

    const QByteArray pdf = pdfOf(potomkowie, QStringLiteral("kolejno.pdf"));
    const QString html = htmlOf(przodkowie);
    ASSERT_FALSE(pdf.isEmpty());
    ASSERT_TRUE(html.contains(QStringLiteral("DrawRectangleView(")));

    // Several rounds each, so the two drawings overlap.
    constexpr int Rundy = 8;
    std::vector<QByteArray> pdfy(Rundy);
    std::vector<QString> htmle(Rundy);
    std::thread a([&] {
        for (int i = 0; i < Rundy; ++i)
            pdfy[static_cast<size_t>(i)] = pdfOf(potomkowie, QStringLiteral("watek%1.pdf").arg(i));
    });
    std::thread b([&] {
        for (int i = 0; i < Rundy; ++i)
            htmle[static_cast<size_t>(i)] = htmlOf(przodkowie);
    });
    a.join();
    b.join();
    for (int i = 0; i < Rundy; ++i) {
        EXPECT_EQ(pdfy[static_cast<size_t>(i)], pdf) << "round " << i;
        EXPECT_EQ(htmle[static_cast<size_t>(i)], html) << "round " << i;
    }
}

TEST_F(RysujWidokTest, OnePagePdfOfAFixtureView)
{
    TWidokChart& w = laidOut(3, 5);
    w.Widok.Ustawienia.RysujWszystko = true;
    ChartOutput pdf;
    pdf.SetPdfMode();
    pdf.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
    const ChartScene strona = RysujWidok(w, pdf, 0, 0, 1.0, true);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("widok.pdf"));
    ASSERT_TRUE(SaveScenePdf(strona, QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu), plik, pdf));
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(qpdf.isEmpty()) << "qpdf is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";
    int code = -1;
    const QString check = run(qpdf, {QStringLiteral("--check"), plik}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    const QString text = run(pdftotext, {plik, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0);
    for (const char* name :
         {"Jan Kowalski", "Anna Kowalska", "Piotr Kowalski", "Helena Nowak", "Irena Kowalska", "Karol Kowalski"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name << "\n" << text.toStdString();
    if (const QString keep = qEnvironmentVariable("ORMA_CHART_PNG_DIR"); !keep.isEmpty())
        QFile::copy(plik, keep + QStringLiteral("/both-o5.pdf"));
}

TEST_F(RysujWidokTest, DeceasedMarks)
{
    struct Case
    {
        int typ;
        SceneTargets target;
        const char* expected;
    };
    // Ancestors: Adam, Zofia, Stefan, Helena and Piotr are deceased.
    for (const Case& c : {Case{4, SceneTarget::Svg, "&#10014;"}, Case{3, SceneTarget::Html, "&#10014;"},
                          Case{3, SceneTarget::Svg, "&#10014;"}, Case{5, SceneTarget::Svg, "\u2020"}}) {
        TWidokChart& w = laidOut(2, 5, false, [&c](TWidok& v) { v.Ustawienia.Zestaw.TypWZ = c.typ; });
        w.Widok.Ustawienia.RysujWszystko = true;
        const ChartOutput out = written(w, c.target);
        const QString all = out.ListaHTML.join(QLatin1Char('\n')) + out.ListaRysowania.join(QLatin1Char('\n'));
        EXPECT_EQ(all.count(QString::fromUtf8(c.expected)), 5) << c.typ;
    }
    // Screen: the Latin cross; corner strokes for 1; nothing for 0.
    TWidokChart& w = laidOut(2, 5, false, [](TWidok& v) { v.Ustawienia.Zestaw.TypWZ = 3; });
    EXPECT_EQ(texts(drawAll(w)).count(QString(QChar(0x271D))), 5);
    w.Widok.Ustawienia.Zestaw.TypWZ = 1;
    w.Widok.Ustawienia.Zestaw.KolorZ = 0x123456;
    EXPECT_EQ(linesOf(drawAll(w), 0x123456).size(), 5u);
    w.Widok.Ustawienia.Zestaw.TypWZ = 0;
    EXPECT_EQ(linesOf(drawAll(w), 0x123456).size(), 0u);
}

TEST_F(RysujWidokTest, SkippedBranchesChangeNothingButTheCost)
{
    for (const int orientacja : {2, 5}) {
        TWidokChart& w = laidOut(3, orientacja, false, [](TWidok& v) { v.Ustawienia.RodzOsoby = 1; });
        ASSERT_TRUE(w.ZasiegiAktualne);
        const ChartRect r = w.Korzen.GetBoxRect(w.Widok.Ustawienia);
        // Windows over the root, over a corner and beyond the chart.
        for (const QPoint at : {QPoint(r.left - 50, r.top - 50), QPoint(0, 0), QPoint(w.SzerokoscWykresu - 100, 0),
                                QPoint(w.SzerokoscWykresu + 500, w.WysokoscWykresu + 500)}) {
            w.ZasiegiAktualne = false;
            const QString pelny = drawScreen(w, 400, 300, at.x(), at.y()).dump();
            w.ZasiegiAktualne = true;
            for (TElement& c : w.Korzen.Dzieci)
                c.Narysowany = false;
            EXPECT_EQ(drawScreen(w, 400, 300, at.x(), at.y()).dump(), pelny) << orientacja << " " << at.x();
            // Skipped branches keep the flags a full drawing gives them.
            for (const TElement& c : w.Korzen.Dzieci)
                EXPECT_EQ(c.Narysowany, c.Widoczny);
        }
    }
}

TEST_F(RysujWidokTest, HeaderFooterAndTitleBlock)
{
    Clock::SetFixedNow(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));
    TWidokChart& w = laidOut(1, 5);
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.StopkaR = true;
    u.StopkaT.clear();
    u.StopkaDa = true;
    EXPECT_EQ(GetStopkaText(w), QStringLiteral(" 01-05-2024 10:00"));
    u.StopkaT = QStringLiteral("Ród Kowalskich");
    EXPECT_EQ(GetStopkaText(w), QStringLiteral("Ród Kowalskich 01-05-2024 10:00"));
    u.StopkaDa = false;
    EXPECT_EQ(GetStopkaText(w), QStringLiteral("Ród Kowalskich"));

    // An empty title block is as high as the bottom margin; texts add to it.
    ChartScene pomiar;
    EXPECT_EQ(RysujMetryke(pomiar, w, ChartOutput(), false, 0, 0), 0.0);
    u.MetrykaPokaz = true;
    u.Metryka.PW = 5.0;
    EXPECT_EQ(RysujMetryke(pomiar, w, ChartOutput(), false, 0, 0), double(u.MarginesDrzewaYOrgBot));
    EXPECT_TRUE(pomiar.isEmpty());
    u.MetrykaTytul = QStringLiteral("Kowalscy");
    const double z = RysujMetryke(pomiar, w, ChartOutput(), false, 0, 0);
    EXPECT_GT(z, u.MarginesDrzewaYTop + u.MarginesDrzewaYOrgBot + 36.0);
    EXPECT_TRUE(pomiar.isEmpty());

    // The header stands in the part right of the title block.
    UlozWidok(w);
    u.NaglowekR = true;
    u.NaglowekT = QStringLiteral("Nagłówek");
    const int L = static_cast<int>(CmToPoints(5.0));
    struct Case
    {
        int wyrownanie;
        int x;
    };
    for (const Case& c : {Case{0, u.MarginesDrzewaX + L}, Case{1, (w.SzerokoscWykresu - L) / 2 + L},
                          Case{2, w.SzerokoscWykresu - u.MarginesDrzewaX}}) {
        u.NaglowekWY = c.wyrownanie;
        const ChartScene& s = drawAll(w);
        bool found = false;
        for (const SceneItem& item : s.items) {
            const auto* t = std::get_if<SceneText>(&item);
            if (t && t->text == u.NaglowekT) {
                found = true;
                EXPECT_EQ(static_cast<int>(t->rect.x()), c.x) << c.wyrownanie;
            }
        }
        EXPECT_TRUE(found);
        EXPECT_TRUE(texts(s).contains(QStringLiteral("Kowalscy")));
        EXPECT_TRUE(texts(s).contains(QStringLiteral("Ród Kowalskich")));
    }
    // A set with a page frame lifts the footer by 35, on screen and on a PDF page.
    auto footerY = [&](const ChartOutput& out) {
        ChartScene s;
        RysujStopke(s, w, out, 0, 0);
        for (const SceneItem& item : s.items)
            if (const auto* t = std::get_if<SceneText>(&item); t && t->text == u.StopkaT)
                return t->rect.y();
        return -1.0;
    };
    ChartOutput pdf;
    pdf.SetPdfMode();
    pdf.StronaEksportu = QSizeF(595, 842);
    for (const ChartOutput& out : {ChartOutput(), pdf}) {
        u.Zestaw.frameKind = 0;
        const double plain = footerY(out);
        ASSERT_GE(plain, 0.0);
        u.Zestaw.frameKind = -1;
        EXPECT_DOUBLE_EQ(footerY(out), plain - 35) << out.IsPdfMode();
        u.Zestaw.frameKind = 0;
    }
    // Without a person: no boxes, but the title block, header and footer.
    w.Widok.cIdOsoby = -1;
    const QStringList bez = texts(drawAll(w));
    EXPECT_EQ(bez, (QStringList{"Kowalscy", "Nagłówek", "Ród Kowalskich"}));
    Clock::UseSystemClock();
}

TEST_F(RysujWidokTest, PdfPageFrame)
{
    TWidokChart& w = laidOut(1, 5);
    w.Widok.Ustawienia.Zestaw.Tekstura = false;
    w.Widok.Ustawienia.Zestaw.ObwodkaGr = 5;
    ChartScene s;
    ChartOutput pdf;
    pdf.SetPdfMode();
    DrawPdfPageFrame(s, w, pdf, 595, 842, true, true, true, false, false);
    // The page with its gradient, two bands, and two lines per framed edge.
    ASSERT_EQ(countOf<SceneFrame>(s), 3);
    const auto& tlo = std::get<SceneFrame>(s.items.front());
    EXPECT_TRUE(tlo.gradient);
    EXPECT_EQ(tlo.rect, QRectF(0, 0, 595, 842));
    const std::vector<QLineF> linie = linesOf(s, w.Widok.Ustawienia.Zestaw.RamkaKolor);
    ASSERT_EQ(linie.size(), 4u);
    EXPECT_EQ(linie[0], QLineF(0, 0.5, 595, 0.5));
    EXPECT_EQ(linie[1], QLineF(4.5, 5, 595, 5));
    EXPECT_EQ(linie[3], QLineF(5, 4.5, 5, 842));
    // More pages: a flat background.
    ChartScene wiele;
    DrawPdfPageFrame(wiele, w, pdf, 595, 842, false, false, false, true, true);
    EXPECT_FALSE(std::get<SceneFrame>(wiele.items.front()).gradient);
}

class StrukturaLiniowaTest : public RysujWidokTest
{
protected:
    // Texts of the drawn rows with the y of their text line.
    static std::vector<std::pair<QString, double>> rows(const ChartScene& scene)
    {
        std::vector<std::pair<QString, double>> out;
        for (const SceneItem& item : scene.items) {
            if (const auto* t = std::get_if<SceneText>(&item))
                out.emplace_back(t->text, t->rect.y());
        }
        return out;
    }
};

TEST_F(StrukturaLiniowaTest, DescendantRows)
{
    TWidokChart& w = laidOut(1, 5, false, [](TWidok& v) { v.TypZob = 2; });
    const auto r = rows(drawAll(w));
    const auto y = [&r](const char* text) {
        for (const auto& [t, at] : r) {
            if (t == QString::fromUtf8(text))
                return at;
        }
        ADD_FAILURE() << "no row " << text;
        return -1.0;
    };
    const double top = w.Widok.Ustawienia.GetGornyOdstep();
    // The root's row under the captions, its unions under it, 24 apart.
    EXPECT_EQ(y("s. Jan Kowalski (8)"), top + 24 + 12);
    EXPECT_EQ(y("\u221E #1 Anna Kowalska"), top + 2 * 24 + 12);
    EXPECT_EQ(y("\u221E #2 N.N."), top + 3 * 24 + 12);
    EXPECT_EQ(y("\u221E #3 Irena Kowalska"), top + 4 * 24 + 12);
    EXPECT_EQ(y("s. #1 Karol Kowalski (1)"), top + 5 * 24 + 12);
    EXPECT_EQ(y("\u221E Ola Kowalska"), top + 6 * 24 + 12);
    EXPECT_GT(y("c. #1 Lena Kowalska (adop.)"), 0);
    EXPECT_GT(y("c. #2 Basia Kowalska"), 0);
    // Each row keeps its rectangle for the tree window.
    EXPECT_EQ(w.Korzen.Osoba.ProstokatWiersza.top, static_cast<int>(top) + 24);
    EXPECT_EQ(w.Korzen.WierszLiniowy, 4);
}

TEST_F(StrukturaLiniowaTest, AncestorRowsStandRoundTheirChild)
{
    TWidokChart& w = laidOut(2, 5, false, [](TWidok& v) { v.TypZob = 2; });
    const auto r = rows(drawAll(w));
    std::map<QString, double> at;
    for (const auto& [t, y] : r)
        at[t] = y;
    ASSERT_TRUE(at.count(QStringLiteral("1 Jan Kowalski")));
    EXPECT_LT(at[QStringLiteral("2 Piotr Kowalski")], at[QStringLiteral("1 Jan Kowalski")]);
    EXPECT_GT(at[QStringLiteral("3 Maria Kowalska")], at[QStringLiteral("1 Jan Kowalski")]);
    EXPECT_LT(at[QStringLiteral("4 Adam Kowalski")], at[QStringLiteral("2 Piotr Kowalski")]);
    EXPECT_GT(at[QStringLiteral("5 Zofia Kowalska")], at[QStringLiteral("2 Piotr Kowalski")]);
    EXPECT_GT(at[QStringLiteral("7 Helena Nowak")], at[QStringLiteral("3 Maria Kowalska")]);
    EXPECT_EQ(NumerDziecka(QStringLiteral("7")), QStringLiteral("3"));
    EXPECT_EQ(NumerDziecka(QStringLiteral("36893488147419103232")), QStringLiteral("18446744073709551616"));
}

TEST_F(StrukturaLiniowaTest, WebsiteLinksOnlyInHtmlAndRecordTextsEscaped)
{
    baza.FindOsoba(Jan)->ImiePierwsze = QStringLiteral("Jan <i>");
    TWidokChart& w = laidOut(1, 5, false, [](TWidok& v) { v.TypZob = 2; });
    w.Widok.Ustawienia.RysujWszystko = true;
    const QString lista = written(w, SceneTarget::Html, true).ListaHTML.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        lista.contains(QStringLiteral("s. <a name=\"110\"></a><a id = \"divos_110\" href=\"../osoby/os110.html\">"
                                      "Jan &lt;i&gt; Kowalski</a> (8)")))
        << lista.left(3000).toStdString();
    EXPECT_FALSE(lista.contains(QStringLiteral("<i>")));
    const QString svg = written(w, SceneTarget::Svg, true).ListaRysowania.join(QLatin1Char('\n'));
    EXPECT_FALSE(svg.contains(QStringLiteral("href")));
    EXPECT_TRUE(svg.contains(QStringLiteral("s. Jan &lt;i&gt; Kowalski (8)")));
    EXPECT_TRUE(texts(drawAll(w)).contains(QStringLiteral("s. Jan <i> Kowalski (8)")));
}

TEST_F(RysujWidokTest, FanRingsAndTexts)
{
    // Zuzia: her parents Marek and Ewa; Ewa's parents Piotr and Maria; Marek's unknown.
    TWidokChart& w = laidOut(
        4, 5, false, [](TWidok& v) { v.MaxPrzodkow = 2; }, 125);
    ASSERT_EQ(w.NajglebszePokolenieP, 2);
    EXPECT_GT(GetWachlarzSzerokosc(w), 2 * (60 + 60));
    const ChartScene& s = drawAll(w);
    // Rings 1 to 3: the root, the parents and four grandparents, the two
    // unknown ones drawn empty.
    std::vector<const SceneShape*> segmenty;
    for (const SceneItem& item : s.items) {
        if (const auto* sh = std::get_if<SceneShape>(&item))
            segmenty.push_back(sh);
    }
    ASSERT_EQ(segmenty.size(), 7u);
    EXPECT_EQ(std::count_if(segmenty.begin(), segmenty.end(), [](const SceneShape* x) { return x->fill == -1; }), 2);
    const QStringList t = texts(s);
    EXPECT_TRUE(t.contains(QStringLiteral("Zuzia")));
    EXPECT_TRUE(t.contains(QStringLiteral("Piotr")));
    EXPECT_TRUE(t.contains(QStringLiteral("Ewa Kowalska"))); // the second ring joins its lines
    // Every segment lies inside the chart.
    const QRectF chart(0, 0, w.SzerokoscWykresu, w.WysokoscWykresu);
    for (const SceneShape* x : segmenty)
        EXPECT_TRUE(chart.contains(x->path.boundingRect())) << x->path.boundingRect().x();

    struct Case
    {
        int g;
        double screen;
        double pdf;
    };
    for (const Case& c : {Case{4, 10, 10}, Case{9, 8.5, 10}, Case{11, 5.5, 7}, Case{20, 3, 6}}) {
        EXPECT_EQ(RozmiarCzcionkiWachlarza(c.g, 1.0), c.screen) << c.g;
        EXPECT_EQ(RozmiarCzcionkiWachlarza(c.g, 2.0), 2 * c.screen) << c.g;
        EXPECT_EQ(RozmiarCzcionkiWachlarzaPdf(c.g), c.pdf) << c.g;
    }

    // The fan's own PDF page: the same segments, and the names in the file.
    PagedScene doc;
    doc.pageSize = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
    RysujWachlarzHotPdf(doc, w, 0, 0, 1.0);
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("wachlarz.pdf"));
    ASSERT_TRUE(SavePagedPdf(doc, plik));
    int code = -1;
    const QString text =
        run(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {plik, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(text.contains(QStringLiteral("Zuzia"))) << text.toStdString();
    const QString check =
        run(QStandardPaths::findExecutable(QStringLiteral("qpdf")), {QStringLiteral("--check"), plik}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    if (const QString keep = qEnvironmentVariable("ORMA_CHART_PNG_DIR"); !keep.isEmpty()) {
        SaveScenePicture(s, QSize(w.SzerokoscWykresu, w.WysokoscWykresu), keep + QStringLiteral("/fan.png"));
        QFile::copy(plik, keep + QStringLiteral("/fan.pdf"));
    }
}

// A paternal line of 30 generations: the rings past the fourth hold the
// father and his unknown wife, and drawing them walks those, not the 2^29
// numbers of the thirtieth generation (which held the window for minutes).
TEST_F(RysujWidokTest, FanOfADeepAncestryDrawsOnlyItsAncestorsSegments)
{
    constexpr int Pokolenia = 32; // the root and 31 ancestors; the fan shows 30 rings
    for (int i = 0; i < Pokolenia; ++i)
        person(1000 + i, 1, QString::number(i).toUtf8().constData(), "Przodek", "", 2000 - 25 * i);
    for (int i = 0; i + 1 < Pokolenia; ++i)
        family(2000 + i, 1000 + i + 1, -1, {1000 + i});
    TWidokChart& w = laidOut(4, 5, false, {}, 1000);
    ASSERT_GE(w.NajglebszePokolenieP, 29);

    const ChartScene& s = drawAll(w);
    const int segmenty = countOf<SceneShape>(s);
    // Rings 1 to 4 in full (1 + 2 + 4 + 8), then two segments in each of rings 5 to 30.
    EXPECT_EQ(segmenty, 15 + 2 * 26);
    EXPECT_TRUE(texts(s).join(QLatin1Char(' ')).contains(QStringLiteral("29 Przodek")));
    EXPECT_FALSE(texts(s).join(QLatin1Char(' ')).contains(QStringLiteral("30 Przodek")));

    // The fan's own PDF page takes the same segments.
    PagedScene doc;
    doc.pageSize = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
    RysujWachlarzHotPdf(doc, w, 0, 0, 1.0);
    EXPECT_TRUE(texts(doc.current()).join(QLatin1Char(' ')).contains(QStringLiteral("29 Przodek")));
}

// Queen Victoria's fan in royal92.ged (about 30 generations of ancestors,
// most of each far ring empty): the whole drawing and its
// own PDF page lie inside the chart.
TEST_F(RysujWidokTest, FanOfARealDeepAncestryLiesInsideTheChart)
{
    KVBaza royal;
    _Gedcom gedcom;
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("royal92.ged"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORMA_SHARED_DATA_DIR "/gedcom/royal92.ged"), plik));
    ASSERT_TRUE(importGedcomFile(gedcom, royal, plik, false, {}).Ok);
    int victoria = -1;
    for (const auto& o : royal.Osoby) {
        if (o->ImiePierwsze == QStringLiteral("Victoria") && o->Nazwisko == QStringLiteral("Hanover") &&
            o->Dataur.ToDisplayText().contains(QStringLiteral("1819")))
            victoria = o->Id;
    }
    ASSERT_NE(victoria, -1);
    KVBaza* const przed = gBaza;
    gBaza = &royal;
    TWidokChart w(TWidok(), &royal);
    w.Widok.cIdOsoby = victoria;
    w.Widok.Ustawienia.Tryb = 4;
    w.Widok.Ustawienia.Skala = 100;
    w.Widok.Ustawienia.Zestaw.Tytul = 1;
    ChartBuildContext kontekst;
    BudujWidok(kontekst, w);
    w.UstawStylElementow();
    w.BuildOpisy();
    UlozWidok(w);
    EXPECT_GE(w.NajglebszePokolenieP, 20);
    const QRectF chart(0, 0, w.SzerokoscWykresu, w.WysokoscWykresu);
    const auto inside = [&chart](const ChartScene& scene, double f, const char* what) {
        const QRectF na(chart.topLeft() * f, chart.size() * f);
        int poza = 0;
        for (const SceneItem& item : scene.items) {
            ChartScene one;
            one.add(item);
            const QRectF b = one.bounds();
            if (b.isValid() && !na.adjusted(-1, -1, 1, 1).contains(b) && ++poza <= 3)
                ADD_FAILURE() << what << ": " << b.x() << ' ' << b.y() << ' ' << b.width() << ' ' << b.height()
                              << " outside " << na.width() << " x " << na.height();
        }
        EXPECT_EQ(poza, 0) << what;
    };
    w.Widok.Ustawienia.RysujWszystko = true;
    ChartOutput plain;
    const ChartScene all = RysujWidok(w, plain, 0, 0, 1.0, true);
    EXPECT_GT(countOf<SceneShape>(all), 300);
    inside(all, 1.0, "the whole fan");

    // A window round a segment half-way out on screen draws the segments it
    // shows (a zoom or a scroll redraws only those), each where the whole
    // drawing has it.
    std::vector<QRectF> segmenty;
    for (const SceneItem& item : all.items) {
        if (const auto* sh = std::get_if<SceneShape>(&item))
            segmenty.push_back(sh->path.boundingRect());
    }
    const QPointF srodek = segmenty[segmenty.size() / 2].center();
    const int sx = static_cast<int>(srodek.x()) - 200, sy = static_cast<int>(srodek.y()) - 150;
    const QRectF okno(sx, sy, 400, 300);
    std::vector<QRectF> wOknie;
    for (const SceneItem& item : all.items) {
        if (const auto* sh = std::get_if<SceneShape>(&item); sh && sh->path.boundingRect().intersects(okno))
            wOknie.push_back(sh->path.boundingRect().translated(-sx, -sy));
    }
    ASSERT_FALSE(wOknie.empty());
    const ChartScene& ekran = drawScreen(w, 400, 300, sx, sy);
    std::vector<QRectF> narysowane;
    for (const SceneItem& item : ekran.items) {
        if (const auto* sh = std::get_if<SceneShape>(&item))
            narysowane.push_back(sh->path.boundingRect());
    }
    EXPECT_LT(narysowane.size(), static_cast<size_t>(countOf<SceneShape>(all)));
    for (const QRectF& r : wOknie) {
        EXPECT_TRUE(std::any_of(narysowane.begin(), narysowane.end(),
                                [&r](const QRectF& n) {
                                    return std::abs(n.x() - r.x()) < 1.5 && std::abs(n.y() - r.y()) < 1.5 &&
                                           std::abs(n.width() - r.width()) < 1;
                                }))
            << r.x() << ' ' << r.y();
    }
    // The window counts only when the caller draws the screen: an export of
    // a plain output, the draw-everything flag off, draws the whole fan.
    ChartOutput eksport;
    EXPECT_EQ(countOf<SceneShape>(RysujWidok(w, eksport, 0, 0, 1.0, true)), countOf<SceneShape>(all));

    // The fan's own PDF page.
    w.Widok.Ustawienia.RysujWszystko = true;
    PagedScene doc;
    doc.pageSize = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
    RysujWachlarzHotPdf(doc, w, 0, 0, 1.0);
    inside(doc.current(), 1.0, "the PDF page");
    gBaza = przed;
}

TEST_F(StrukturaLiniowaTest, RefreshDrawsTheRowsInTheWindow)
{
    for (const int tryb : {1, 2}) {
        TWidokChart& w = laidOut(tryb, 5, false, [](TWidok& v) { v.TypZob = 2; });
        const ChartScene& all = drawAll(w);
        const int wszystkie = countOf<SceneText>(all);
        std::vector<ChartRect> rects;
        const auto collectRects = [&rects](const TElement& e, const auto& self) -> void {
            rects.push_back(e.Osoba.ProstokatWiersza);
            for (const TElement& c : e.Dzieci)
                self(c, self);
            for (const TElement& p : e.Rodzice)
                self(p, self);
        };
        collectRects(w.Korzen, collectRects);
        // A window of five rows in the middle shows those rows only...
        const int top = w.Widok.Ustawienia.GetGornyOdstep() + 6 * 24;
        const ChartScene& okno = drawScreen(w, 2000, 5 * 24, 0, top);
        const int widoczne = countOf<SceneText>(okno);
        EXPECT_GT(widoczne, 4) << tryb;
        EXPECT_LT(widoczne, wszystkie) << tryb;
        for (const SceneItem& item : okno.items) {
            if (const auto* t = std::get_if<SceneText>(&item)) {
                EXPECT_GE(t->rect.y(), -24) << tryb;
                EXPECT_LE(t->rect.y(), 5 * 24 + 24) << tryb;
            }
        }
        // ...and every row keeps the rectangle it was drawn in.
        std::vector<ChartRect> again;
        rects.swap(again);
        collectRects(w.Korzen, collectRects);
        EXPECT_EQ(rects, again) << tryb;
    }
}
