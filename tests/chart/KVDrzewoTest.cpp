// The All-In-One graph: its settings, the walk that builds it, the graph
// file written for dot, the layout by the real dot (and by stand-ins that
// fail), the trim, the family lines and the drawing on screen and into a PDF.

#include "ChartTestSupport.h"

#include "chart/ChartScene.h"
#include "chart/DrawingPrimitives.h"
#include "chart/HtmlSink.h"
#include "chart/KVDrzewo.h"
#include "chart/RysujWidok.h"
#include "chart/SceneOutputs.h"
#include "chart/StatystykaWidoku.h"
#include "chart/WidokOperacje.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "foundation/Messages.h"
#include "foundation/FontInfo.h"
#include "model/KV_OpisOsoby.h"
#include "model/PersonTexts.h"
#include "model/TZdjecie.h"
#include "platform/Folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <set>

using namespace orma::test;

namespace {

// A file that cannot be opened reads as an empty text, the same as an empty file, so a test that
// must tell them apart checks for the file separately.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// ASSERT_TRUE needs a void function, and on failure it leaves only this helper, not the calling
// test. The file is closed when f goes out of scope, so a script written here is complete before
// it is started.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives back standard output followed by standard error as one text, which the callers print when
// a check fails. A program that crashed sets the exit code to -1.
QString run(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Makes the order of writing irrelevant for comparisons. It also drops repeats, so a test that
// looks for something written twice has to compare the size of the list itself.
std::set<int> ids(const std::vector<int>& v)
{
    return {v.begin(), v.end()};
}

// Restores the dot program and its time limit after a test changed them.
struct DotSettings
{
    // The values are taken when the object is made, so it has to be declared before the test
    // changes either global.
    QString path = SciezkaGraphviz;
    int limit = LimitCzasuGraphviz;
    // Runs on leaving the test in whatever way, also after a failed ASSERT, so later tests in the
    // same process get the real dot back.
    ~DotSettings()
    {
        SciezkaGraphviz = path;
        LimitCzasuGraphviz = limit;
    }
};

} // namespace

// Two ways lead to a graph here. graph() gives one with only its database and range set, for tests
// that call the build, the file writer or the plain reader directly; allInOne() goes through a
// whole chart view and starts dot. Both read the same database, so a test that changes a person or
// a union has to do it before building.
class KVDrzewoTest : public ChartTest
{
protected:
    // The whole chart drawn as plain painting.
    static ChartScene draw(TWidokChart& w)
    {
        ChartOutput plain;
        return RysujWidok(w, plain, 0, 0, 1.0, true);
    }

    void SetUp() override
    {
        // The base fixture has to be filled first: union 512 below names person 120 as its child.
        ChartTest::SetUp();
        // Ola's parents: only an in-law walk (range kind 4) reaches them.
        person(130, 1, "Bolesław", "Zając", "", 1940);
        person(131, 0, "Jadwiga", "Zając", "", 1942);
        family(512, 130, 131, {120});
    }

    // A graph of the fixture from the person, ready to build.
    KVDrzewo graph(int root, int range)
    {
        // The graph only points to the fixture's database and is returned by value, so it must not
        // outlive the test that asked for it.
        KVDrzewo g;
        g.Baza = &baza;
        g.Ustawienia.IdOsoby = root;
        g.Ustawienia.RodzajZakresu = range;
        return g;
    }

    // Both passes into a file of the temporary folder; the file's text.
    QString writeDot(KVDrzewo& g)
    {
        g.Ustawienia.SciezkaPliku = m_dir.filePath(QStringLiteral("kv.dot"));
        // Without the removal a build that wrote nothing would hand back the text of the call
        // before it, since the file name is the same for all calls of a test.
        QFile::remove(g.Ustawienia.SciezkaPliku);
        EXPECT_TRUE(WriteGraphFile(g)) << g.Ustawienia.Blad.toStdString();
        return readAll(g.Ustawienia.SciezkaPliku);
    }

    // A view of type 5 of the person, laid out by the real dot.
    TWidokChart& allInOne(int root = Jan, const std::function<void(KVDrzewoSettings&)>& setup = {})
    {
        // The order matters: build makes the view, setup then changes the settings of its graph,
        // and UlozWidok reads them when it writes the graph and runs dot. A setting that affects
        // the layout has no effect on it if it is changed after this call.
        TWidokChart& w = build(5, root, [](TWidok& v) { v.Ustawienia.Skala = 100; });
        if (setup)
            setup(w.Graf.Ustawienia);
        UlozWidok(w);
        return w;
    }

    // gtest makes a new fixture for each test, so the folder is new too and fixed names such as
    // kv.dot do not meet between tests. It is deleted with the fixture.
    QTemporaryDir m_dir;
};

TEST_F(KVDrzewoTest, NamedValuesAndUnits)
{
    KVDrzewoSettings s;
    s.Atrybuty.Set(QStringLiteral("GrupujFamily"), QStringLiteral("y"));
    s.Atrybuty.Set(QStringLiteral("ChildSameRank"), QStringLiteral("Y"));
    s.Atrybuty.Set(QStringLiteral("OdstepOsoby"), QStringLiteral("55"));
    s.Atrybuty.Set(QStringLiteral("OdstepPokolenia"), QStringLiteral("abc"));
    s.Atrybuty.Set(QStringLiteral("WyroznijZakres"), QStringLiteral("2x"));
    // Only the capital Y reads as true: the stored "y" gives false although the default passed is
    // true. The next line shows that blanks around the name asked for do not matter.
    EXPECT_FALSE(s.Atrybuty.GetBool(QStringLiteral("GrupujFamily"), true));
    EXPECT_TRUE(s.Atrybuty.GetBool(QStringLiteral(" ChildSameRank "), false));
    // The last argument divides the stored number, so 55 becomes 5.5. The default is not divided:
    // the unreadable "abc" on the next line gives 10 and not 1.
    EXPECT_DOUBLE_EQ(s.Atrybuty.GetDouble(QStringLiteral("OdstepOsoby"), 10, 10), 5.5);
    EXPECT_DOUBLE_EQ(s.Atrybuty.GetDouble(QStringLiteral("OdstepPokolenia"), 10, 10), 10.0);
    // A number followed by other characters is not read up to the first bad one: "2x" gives the
    // default 1, not 2. A name that was not set gives its default as well.
    EXPECT_EQ(s.Atrybuty.GetInt(QStringLiteral("WyroznijZakres"), 1), 1);
    EXPECT_EQ(s.Atrybuty.GetInt(QStringLiteral("Brak"), 7), 7);

    // The margin is 420 mm in inches, 420 / 25.4 = 16.535: 20 mm plus the 400 mm of the title
    // strip. With the strip switched off below, only 20 / 25.4 = 0.787 remains.
    EXPECT_NEAR(s.GetMarginLeft(), 16.535, 0.0005);
    s.Atrybuty.Set(QStringLiteral("StartPageShow"), QStringLiteral("N"));
    EXPECT_NEAR(s.GetMarginLeft(), 20 / 25.4, 1e-9);
    // The generation gap ("abc": its default 5 mm) less the two end gaps.
    EXPECT_NEAR(s.GetOdstepLinii(), 1.0, 1e-9);
}

TEST_F(KVDrzewoTest, FirstLineSplitAndInchTexts)
{
    struct Case
    {
        const char* text;
        const char* first;
        const char* rest;
    };
    // The text is cut at its first line break only, and the blanks beside that break go, so later
    // breaks stay in the rest. A text that starts with a break is not cut at all: it comes back
    // whole as the first part, with nothing in the rest.
    for (const Case& c :
         {Case{"Jan Kowalski", "Jan Kowalski", ""},
          Case{"Jan \r\n Kowalski\r\nur. 1952", "Jan", "Kowalski\r\nur. 1952"}, Case{"\r\nJan", "\r\nJan", ""}}) {
        const UTILfunStringParts p = PodzielPierwszaLinia(QString::fromUtf8(c.text));
        EXPECT_EQ(p.first, QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(p.rest, QString::fromUtf8(c.rest)) << c.text;
    }
    const QLocale before;
    // Both Qt's default locale and the C library's number format are switched, because either
    // could bring a decimal comma into the text. dot needs a point.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    // 10 / 25.4 = 0.3937 gives 0.39, and 5.5 / 25.4 = 0.2165 is rounded up to 0.22.
    EXPECT_EQ(MmNaCaleTekst(10), QStringLiteral("0.39"));
    EXPECT_EQ(MmNaCaleTekst(5.5), QStringLiteral("0.22"));
    // Both settings hold for the whole process, so they are put back before another test formats a
    // number.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
}

TEST_F(KVDrzewoTest, GraphFileIsByteExact)
{
    // Fixed node sizes: the smallest boxes are larger than any label.
    KVDrzewo g = graph(Jan, 0);
    // Without this setting range 0 takes only the root from union 503, as the range test below
    // shows; with it the root's siblings 107, 108 and 109 are written too.
    g.Ustawienia.WszystkieDzieci = true;
    g.Ustawienia.Atrybuty.Set(QStringLiteral("FrameWidthMin"), QStringLiteral("1000"));
    g.Ustawienia.Atrybuty.Set(QStringLiteral("FrameHeightMin"), QStringLiteral("300"));
    const QLocale before;
    // The Polish number format is in force while the file is written, so a size formatted through
    // the locale would show up as 4,0945 and break the comparison.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    g.Ustawienia.SciezkaPliku = m_dir.filePath(QStringLiteral("kv.dot"));
    ASSERT_TRUE(WriteGraphFile(g));
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(before);
    QFile f(g.Ustawienia.SciezkaPliku);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are kept undecoded because the check for a byte order mark further down needs the
    // file as it lies on disk.
    const QByteArray bytes = f.readAll();
    // 4.0945 inches are 104 mm and 1.8504 inches are 47 mm.
    const QByteArray person = "[shape=box,width=4.0945,height=1.8504";
    // The order is that of the walk: the union, each spouse with an edge into it, then its
    // children with an edge out of it. The grandparents' unions 501 and 502 come afterwards and
    // give only an edge to 103 and 106, whose nodes are already written. The closing rank line
    // keeps the siblings of 503 on one level. A change in the order of the walk changes this text
    // even if the graph means the same.
    const QByteArray expected =
        "digraph G {\n"
        "fontname=\"Helvetica,Arial,sans-serif\"\n"
        "graph [ordering=\"in\";nodesep=0.39;ranksep = 0.39;]\n"
        "node [fontname=\"Helvetica,Arial,sans-serif\"]\n"
        "edge "
        "[dir=none,headclip=true,tailclip=true,samehead=\"r\",sametail=\"s\",fontname=\"Helvetica,Arial,sans-serif\"]\n"
        "f_503 [shape=box,width=0.5512,height=0.3150,group=\"503\",label=\"F_503\"]\n"
        "103 " +
        person +
        ",label=\"103\"]\n"
        "103 -> f_503\n"
        "106 " +
        person +
        ",label=\"106\"]\n"
        "106 -> f_503\n"
        "f_503 -> 107\n"
        "107 " +
        person +
        ",group=\"503\",label=\"107\"]\n"
        "f_503 -> 110\n"
        "110 " +
        person +
        ",group=\"503\",label=\"110\"]\n"
        "f_503 -> 108\n"
        "108 " +
        person +
        ",group=\"503\",label=\"108\"]\n"
        "f_503 -> 109\n"
        "109 " +
        person +
        ",group=\"503\",label=\"109\"]\n"
        "f_501 [shape=box,width=0.5512,height=0.3150,group=\"501\",label=\"F_501\"]\n"
        "101 " +
        person +
        ",label=\"101\"]\n"
        "101 -> f_501\n"
        "102 " +
        person +
        ",label=\"102\"]\n"
        "102 -> f_501\n"
        "f_501 -> 103\n"
        "f_502 [shape=box,width=0.5512,height=0.3150,group=\"502\",label=\"F_502\"]\n"
        "104 " +
        person +
        ",label=\"104\"]\n"
        "104 -> f_502\n"
        "105 " +
        person +
        ",label=\"105\"]\n"
        "105 -> f_502\n"
        "f_502 -> 106\n"
        "{rank = same;107;110;108;109}\n"
        "}\n";
    EXPECT_EQ(bytes.toStdString(), expected.toStdString());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    // dot takes the file as it is.
    int code = -1;
    // Without an output file dot prints its layout, so out holds either that or its complaint for
    // the failure message.
    const QString out = run(SciezkaGraphviz, {QStringLiteral("-Tplain"), g.Ustawienia.SciezkaPliku}, &code);
    EXPECT_EQ(code, 0) << out.toStdString();
}

TEST_F(KVDrzewoTest, WalkMessages)
{
    // Exists in the database but belongs to no union, which must give another message than an
    // unknown id.
    person(7, 1, "Sam", "Sobie", "", 1990);
    struct Case
    {
        int root;
        int range;
        const char* text;
    };
    // The message depends on the range too: 101 and 123 do have relatives, but 101 has no
    // ancestors for range 0 and 123 no descendants for range 2. In each case nothing is built and
    // the text is left in Blad for the caller to show.
    for (const Case& c :
         {Case{9999, 1, "Brak danych osoby o ID: 9999"},
          Case{7, 1, "Osoba o ID: [7] nie ma powiązań z innymi osobami!"},
          Case{101, 0, "Osoba o ID: [101] nie ma przodków!"}, Case{123, 2, "Osoba o ID: [123] nie ma potomków!"}}) {
        KVDrzewo g = graph(c.root, c.range);
        g.Ustawienia.SciezkaPliku = m_dir.filePath(QStringLiteral("kv.dot"));
        EXPECT_FALSE(WriteGraphFile(g)) << c.root;
        EXPECT_EQ(g.Ustawienia.Blad, QString::fromUtf8(c.text));
    }
}

TEST_F(KVDrzewoTest, RangeKindsTakeTheirRelatives)
{
    // The root and the direct ancestors, without siblings.
    const std::set<int> line{101, 102, 103, 104, 105, 106, 110};
    // The root with the descendants and their spouses; the root 110 is in this set and in the one
    // above, so the joined set has 7 + 13 - 1 = 19 persons.
    const std::set<int> down{110, 111, 112, 113, 114, 115, 116, 120, 121, 122, 123, 126, 127};
    std::set<int> both = line;
    both.insert(down.begin(), down.end());
    std::set<int> all;
    for (int id = 101; id <= 127; ++id)
        all.insert(id);
    std::set<int> inLaws = all;
    inLaws.insert({130, 131});
    struct Case
    {
        int range;
        std::set<int> unions;
        std::set<int> persons;
    };
    // Range 1 is exactly range 0 and range 2 together. Unions 507 and 510 appear from range 3 on,
    // and 512 with the persons 130 and 131 only in range 4.
    const std::vector<Case> cases{
        {0, {501, 502, 503}, line},
        {1, {501, 502, 503, 504, 505, 506, 508, 509, 511}, both},
        {2, {504, 505, 506, 508, 509, 511}, down},
        {3, {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511}, all},
        {4, {501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 512}, inLaws},
    };
    // One graph for every range kind: each build starts from its own state,
    // so the in-law walk of kind 4 leaves nothing behind for kind 3.
    KVDrzewo g = graph(Jan, 4);
    // The widest range goes first, because only then would a person or union left over from an
    // earlier build show up in a narrower one.
    for (const Case& c : {cases[4], cases[3], cases[0], cases[1], cases[2]}) {
        g.Ustawienia.RodzajZakresu = c.range;
        writeDot(g);
        EXPECT_EQ(ids(g.Ustawienia.ZapisaneZwiazki), c.unions) << "range " << c.range;
        EXPECT_EQ(ids(g.Ustawienia.ZapisaneOsoby), c.persons) << "range " << c.range;
        EXPECT_EQ(g.Ustawienia.ZapisaneZwiazki.size(), c.unions.size()) << "a union written twice";
    }
}

TEST_F(KVDrzewoTest, AncestorLimitAndSpousesParents)
{
    KVDrzewo g = graph(Jan, 1);
    // Limit 1 keeps the parents' union 503 and both parents as nodes, and stops before the
    // grandparents' unions 501 and 502.
    g.Ustawienia.LimitPrzodkow = 1;
    const QString dot = writeDot(g);
    EXPECT_TRUE(dot.contains(QStringLiteral("f_503 [")));
    EXPECT_FALSE(dot.contains(QStringLiteral("f_501")));
    EXPECT_FALSE(dot.contains(QStringLiteral("f_502")));
    EXPECT_TRUE(dot.contains(QStringLiteral("\n103 [")));

    // A union reached through the husband and again through the wife takes
    // both spouses' parents.
    KVDrzewo h = graph(Jan, 1);
    // The same union is queued twice, once through each spouse. The single person noted as the way
    // in is then replaced by -100, and with that neither spouse's parents are left out below.
    ASSERT_TRUE(ZakolejkujRodzine(h, 504, 3, 110, -1));
    ASSERT_TRUE(ZakolejkujRodzine(h, 504, 3, 111, -1));
    EXPECT_EQ(h.StanZwiazkow[504].via, -100);
    // The queue and the set of what is queued belong together, so both are emptied. What the queue
    // holds afterwards was put there by DodajRodzineDoGrafu alone.
    h.Kolejka.clear();
    h.WKolejce.clear();
    ASSERT_TRUE(DodajRodzineDoGrafu(h, 504, nullptr));
    EXPECT_EQ(std::set<int>(h.Kolejka.begin(), h.Kolejka.end()), (std::set<int>{503, 507, 508, 511}));
    // The root's parents' union 503 is queued with kind 1 although 504 itself had kind 3. For the
    // other spouse's parents, 507, the generation goes one up from the -1 given to 504, to 0.
    EXPECT_EQ(h.StanZwiazkow[503].kind, 1);
    EXPECT_EQ(h.StanZwiazkow[507].generation, 0);
}

TEST_F(KVDrzewoTest, UnionIdNamingNoUnionIsSkipped)
{
    // One bad id sits at the root and one further down, so both the start of the walk and a later
    // step meet an id that finds no union.
    baza.FindOsoba(Jan)->Zwiazki.append(999);
    baza.FindOsoba(112)->Zwiazki.append(998);
    KVDrzewo g = graph(Jan, 1);
    const QString dot = writeDot(g);
    EXPECT_FALSE(dot.contains(QStringLiteral("999")));
    EXPECT_FALSE(dot.contains(QStringLiteral("998")));
    // The walk goes on past the bad ids: union 508 is still written.
    EXPECT_TRUE(dot.contains(QStringLiteral("f_508 [")));
    // The refusal is a return value of false, not an error that would end the build.
    EXPECT_FALSE(ZakolejkujRodzine(g, 999, 3, Jan, -1));
}

TEST_F(KVDrzewoTest, PersonNodesShareTheTallestHeightAndFitTheirLabels)
{
    // A name much longer than the others makes this label set its box's width, so the measurement
    // below is tested and not the smallest box size.
    baza.FindOsoba(Jan)->ImiePierwsze = QStringLiteral("Jan Maria Józef Wielce Długoimienny");
    KVDrzewo g = graph(Jan, 1);
    const QString dot = writeDot(g);
    std::set<QString> heights;
    for (const QString& l : dot.split(QLatin1Char('\n'))) {
        // Leaves the person nodes: edges have no shape, and the union nodes start with f.
        if (!l.contains(QLatin1String("[shape=box")) || l.startsWith(QLatin1Char('f')))
            continue;
        // Takes what stands between "height=" and the next comma, so the heights are compared as
        // texts, exactly as dot will read them.
        heights.insert(l.section(QStringLiteral("height="), 1).section(QLatin1Char(','), 0, 0));
        if (l.startsWith(QLatin1String("110 "))) {
            // The label's longest line measured as the drawing measures it.
            const double width = l.section(QStringLiteral("width="), 1).section(QLatin1Char(','), 0, 0).toDouble();
            double w = 0, h = 0;
            FontInfo f;
            // The font text is parsed with a fallback name and size, so the width measured next
            // uses the same kind of style, size and name as a drawn label.
            ParseFontInfo(f, QStringLiteral("Arial, 10pt"), 0, QStringLiteral("Tahoma"), 12);
            MeasureTextInches(f.GetStyle(), f.Size, baza.FindOsoba(Jan)->ImiePierwsze, f.Name, w, h);
            // The box has to be more than a tenth of an inch wider than the bare text, so that the
            // label does not touch the frame.
            EXPECT_GT(width, w + 0.1);
        }
    }
    // One entry in the set means that all person boxes share one height, whatever their labels
    // need.
    EXPECT_EQ(heights.size(), 1U) << dot.toStdString();
}

TEST_F(KVDrzewoTest, PlainCentresBecomeCornersAndTheTrimShrinksTheGraph)
{
    const QString plain = m_dir.filePath(QStringLiteral("kv.dot.plain"));
    // A node line gives the name, the centre x and y, the width and the height. Here y grows
    // downwards, so 101 at 0.5 stands above its child 103 at 2.0.
    writeFile(plain, "graph 1 9 4\n"
                     "node 101 2.5 0.5 1.0 0.4 101 solid box black lightgrey\n"
                     "node f_501 3 1.1 0.5 0.3 F_501 solid box black lightgrey\n"
                     "node 103 2.5 2.0 1.0 0.4 103 solid box black lightgrey\n"
                     "node f_503 4 2.6 0.5 0.3 F_503 solid box black lightgrey\n"
                     "node 110 4.5 3.5 1.0 0.4 110 solid box black lightgrey\n"
                     "edge 101 f_501 4 1 1 1 1 1 1 1 1 solid black\n"
                     "edge f_501 103 4 1 1 1 1 1 1 1 1 solid black\n"
                     "edge 103 f_503 4 1 1 1 1 1 1 1 1 solid black\n"
                     "edge f_503 110 4 1 1 1 1 1 1 1 1 solid black\n"
                     "stop\n");
    KVDrzewo g = graph(Jan, 1);
    ASSERT_TRUE(CzytajPlainGraphviz(g, plain, false));
    ASSERT_EQ(g.GetOsobaCount(), 3);
    // The centre 2.5 less half the width 1.0 gives 2.0, and the centre 0.5 less half the height
    // 0.4 gives 0.3.
    EXPECT_DOUBLE_EQ(g.GetOsobaItem(0).x, 2.0);
    EXPECT_DOUBLE_EQ(g.GetOsobaItem(0).y, 0.3);
    // The label comes from the database. The one in the layout file is only the id, as the graph
    // file gave it.
    EXPECT_EQ(g.GetOsobaItem(2).label, GetOsobaLabelGraphviz(*baza.FindOsoba(Jan)));
    EXPECT_EQ(g.Szerokosc, 9);
    EXPECT_EQ(g.GetRelacjaCount(), 4);

    // Ancestor limit 1: the row above the parents goes, the rest moves to
    // the top-left corner and the size shrinks to what remains.
    KVDrzewo t = graph(Jan, 1);
    t.Ustawienia.LimitPrzodkow = 1;
    ASSERT_TRUE(CzytajPlainGraphviz(t, plain, false));
    ASSERT_EQ(t.GetOsobaCount(), 2);
    EXPECT_EQ(t.GetOsobaItem(0).name, QStringLiteral("103"));
    EXPECT_DOUBLE_EQ(t.GetOsobaItem(0).x, 0.0);
    EXPECT_DOUBLE_EQ(t.GetOsobaItem(0).y, 0.0);
    EXPECT_EQ(t.GetRodzinaCount(), 1); // f_501 lies above the parents' row
    // Before the trim the remaining nodes reach from 2.0 to 5.0 across (103's left edge, 110's
    // right edge) and from 1.8 to 3.7 down, which leaves 3.0 by 1.9. Node 103 moves from (2.0,
    // 1.8) to (0, 0).
    EXPECT_NEAR(t.Szerokosc, 3.0, 1e-9);
    EXPECT_NEAR(t.Wysokosc, 1.9, 1e-9);
    EXPECT_EQ(t.GetRelacjaCount(), 2);
    // Trimmed nodes and edges are remembered by name, an edge as "from -> to". The edge f_501 ->
    // 103 is listed although 103 itself stays, because one of its ends is gone.
    EXPECT_TRUE(t.JestWykluczony(QStringLiteral("101")));
    EXPECT_TRUE(t.JestWykluczony(QStringLiteral("f_501 -> 103")));
}

// A layout file is outside input too: a number beyond any chart (which the
// trim and the drawing would turn into rows and points past an int) makes it
// damaged, as a cut-short one is, with the ancestor limit's trim or without.
TEST_F(KVDrzewoTest, APlainLayoutWithNumbersBeyondAnyChartIsDamaged)
{
    const QString plain = m_dir.filePath(QStringLiteral("kv.dot.plain"));
    // One number too large per line: y, then the width, then x. Each has to be noticed, not only
    // the positions.
    const char* const nodes[] = {
        "node 101 2.5 -1.7e110 1.0 0.4 101 solid box black lightgrey\n",
        "node 101 2.5 0.5 1e7 0.4 101 solid box black lightgrey\n",
        "node 101 3e9 0.5 1.0 0.4 101 solid box black lightgrey\n",
    };
    for (const char* node : nodes) {
        // -1 means no ancestor limit, so the plain reading and the one followed by the trim are
        // both tried.
        for (const int limit : {-1, 1}) {
            SCOPED_TRACE(std::string(node) + (limit < 0 ? "" : " (trimmed)"));
            // Node 103 is sound, and still no person may be left: one bad line makes the whole
            // layout count as damaged, not just that node.
            writeFile(plain, QByteArray("graph 1 9 4\n") + node +
                                 "node 103 2.5 2.0 1.0 0.4 103 solid box black lightgrey\nstop\n");
            KVDrzewo g = graph(Jan, 1);
            g.Ustawienia.LimitPrzodkow = limit;
            EXPECT_FALSE(CzytajPlainGraphviz(g, plain, false));
            EXPECT_EQ(g.GetOsobaCount(), 0);
            EXPECT_TRUE(g.Ustawienia.Blad.startsWith(QStringLiteral("Wynik programu Graphviz dot jest uszkodzony: ")));
        }
    }
    // The largest charts dot lays out stay far inside.
    writeFile(plain, "graph 1 9000 4000\nnode 101 8000.5 3999.5 1.0 0.4 101 solid box black lightgrey\nstop\n");
    // Positions of 8000.5 by 3999.5 inches are accepted while 1e7 above is refused, so the bound
    // lies somewhere between them.
    KVDrzewo g = graph(Jan, 1);
    EXPECT_TRUE(CzytajPlainGraphviz(g, plain, false));
}

TEST_F(KVDrzewoTest, RealDotLaysOutTheFixture)
{
    TWidokChart& w = allInOne();
    KVDrzewo& g = w.Graf;
    // The same 19 persons and 9 unions as range kind 1 gives in the range test, so nothing is lost
    // between the graph file and the layout read back.
    EXPECT_EQ(g.GetOsobaCount(), 19);
    EXPECT_EQ(g.GetRodzinaCount(), 9);
    EXPECT_GT(g.Szerokosc, 1.0);
    for (const KVDrzewoItem& n : g.Osoby) {
        EXPECT_GE(n.x, -1e-9);
        // dot rounds its numbers to two decimals.
        EXPECT_LE(n.x + n.width, g.Szerokosc + 0.01);
        EXPECT_LE(n.y + n.height, g.Wysokosc + 0.01);
        EXPECT_FALSE(n.label.isEmpty());
    }
    const KVDrzewoSettings& s = g.Ustawienia;
    // The layout is in inches and the chart in points, 72 to the inch. The margins are added first
    // and the sum is cut to a whole number once, so cutting the parts separately could come out a
    // point smaller.
    EXPECT_EQ(w.SzerokoscWykresu, static_cast<int>((s.GetMarginLeft() + g.Szerokosc + s.GetMarginRight()) * 72));
    EXPECT_EQ(w.WysokoscWykresu, static_cast<int>((s.GetMarginTop() + g.Wysokosc + s.GetMarginBottom()) * 72));

    // Ancestor limit 1: nothing above the parents' row, the graph starts at
    // its top-left corner.
    TWidokChart& t = allInOne(Jan, [](KVDrzewoSettings& s) { s.LimitPrzodkow = 1; });
    // The rows are compared by y0, the place dot gave. y may have been moved down since to make
    // room for the family lines.
    double minX = 1e9, minY = 1e9, parentsY = -1;
    for (const KVDrzewoItem& n : t.Graf.Osoby) {
        minX = std::min(minX, n.x);
        minY = std::min(minY, n.y0);
        if (n.name == QLatin1String("103"))
            parentsY = n.y0;
    }
    // A union can stand further left than any person, so the unions count for the left edge too.
    for (const KVDrzewoItem& n : t.Graf.Rodziny)
        minX = std::min(minX, n.x);
    EXPECT_NEAR(minX, 0, 1e-9);
    EXPECT_NEAR(minY, 0, 1e-9);
    EXPECT_NEAR(parentsY, 0, 1e-9);
    EXPECT_EQ(t.Graf.ZnajdzWezel(QStringLiteral("101")), nullptr);
}

// After a trim what remains is laid out again on its own, without the
// trimmed nodes and their edges (so their gaps close), and not trimmed a
// second time; a graph without limits is laid out once.
TEST_F(KVDrzewoTest, ATrimmedGraphIsLaidOutAgainWithoutTheTrimmedNodes)
{
    DotSettings restore;
    // The real program's path is kept aside because SciezkaGraphviz is about to name the script,
    // and the script has to call the real one.
    const QString dot = SciezkaGraphviz;
    ASSERT_TRUE(QFileInfo(dot).isExecutable()) << dot.toStdString();
    const QString log = m_dir.filePath(QStringLiteral("wejscia"));
    // The first layout puts the mother a row above the father (as dot may
    // for a larger family), so the ancestor limit trims her away; every
    // later layout is dot's own. Each graph given is kept.
    const QString first = m_dir.filePath(QStringLiteral("pierwszy.plain"));
    // The father's node 103 sits at 2.0 and the mother's node 106 at 0.5. With limit 1 the row of
    // 103 is the highest one kept, so 106 is cut together with its edge to f_503.
    writeFile(first, "graph 1 6 4\n"
                     "node 106 4.5 0.5 1.0 0.4 106 solid box black lightgrey\n"
                     "node 103 2.5 2.0 1.0 0.4 103 solid box black lightgrey\n"
                     "node f_503 3 2.6 0.5 0.3 F_503 solid box black lightgrey\n"
                     "node 110 2.5 3.5 1.0 0.4 110 solid box black lightgrey\n"
                     "edge 103 f_503 4 1 1 1 1 1 1 1 1 solid black\n"
                     "edge 106 f_503 4 1 1 1 1 1 1 1 1 solid black\n"
                     "edge f_503 110 4 1 1 1 1 1 1 1 1 solid black\n"
                     "stop\n");
    const QString script = m_dir.filePath(QStringLiteral("dot-log"));
    // The number of graphs kept so far names the next copy: 0.dot, 1.dot and so on. $4 is the
    // graph file among the arguments, and the layout is expected beside it with .plain added. The
    // first run copies the prepared layout there and ends; later runs hand all arguments on to the
    // real dot.
    writeFile(script, "#!/bin/sh\nn=$(ls '" + log.toUtf8() + "' | wc -l)\ncp \"$4\" '" + log.toUtf8() +
                          "'/$n.dot\nif [ \"$n\" = 0 ]; then exec cp '" + first.toUtf8() +
                          "' \"$4.plain\"; fi\nexec '" + dot.toUtf8() + "' \"$@\"\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFileDevice::ExeOwner);
    SciezkaGraphviz = script;
    // Reads the kept graphs in the order of the runs and stops at the first missing number, so the
    // length of the list is the number of layouts.
    const auto runs = [&] {
        QStringList graphs;
        for (int i = 0; QFile::exists(log + QStringLiteral("/%1.dot").arg(i)); ++i)
            graphs << readAll(log + QStringLiteral("/%1.dot").arg(i));
        return graphs;
    };

    // The folder must be there before the first run, or the script could not keep its copy.
    ASSERT_TRUE(QDir().mkpath(log));
    TWidokChart& t = allInOne(Jan, [](KVDrzewoSettings& s) { s.LimitPrzodkow = 1; });
    const QStringList graphs = runs();
    // Exactly two: a third graph would mean that the second layout was trimmed again.
    ASSERT_EQ(graphs.size(), 2);
    EXPECT_TRUE(graphs[0].contains(QStringLiteral("\n106 [")));
    EXPECT_TRUE(graphs[0].contains(QStringLiteral("\n106 -> f_503")));
    EXPECT_FALSE(graphs[1].contains(QStringLiteral("\n106 [")));
    EXPECT_FALSE(graphs[1].contains(QStringLiteral("106 -> ")));
    EXPECT_TRUE(graphs[1].contains(QStringLiteral("\n103 [")));
    EXPECT_TRUE(graphs[1].contains(QStringLiteral("\n103 -> f_503")));
    // dot's own layout of what was kept: the mother is gone, the rest is
    // there, with the places dot gave it (not the first layout's).
    EXPECT_EQ(t.Graf.ZnajdzWezel(QStringLiteral("106")), nullptr);
    const KVDrzewoItem* ojciec = t.Graf.ZnajdzWezel(QStringLiteral("103"));
    ASSERT_NE(ojciec, nullptr);
    EXPECT_NE(t.Graf.ZnajdzWezel(QStringLiteral("110")), nullptr);
    // The prepared layout has just three persons, 103, 106 and 110. More than three shows that the
    // graph was read from the second layout.
    EXPECT_GT(t.Graf.GetOsobaCount(), 3);
    EXPECT_GT(t.Graf.Szerokosc, 0);
    for (const KVDrzewoItem& n : t.Graf.Osoby)
        EXPECT_LE(n.x + n.width, t.Graf.Szerokosc + 0.01) << n.name.toStdString();

    // Without a limit there is nothing to trim: one layout.
    QDir(log).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(log));
    SciezkaGraphviz = dot;
    TWidokChart& pelny = allInOne();
    EXPECT_NE(pelny.Graf.ZnajdzWezel(QStringLiteral("106")), nullptr);
}

TEST_F(KVDrzewoTest, FamilyLineTracks)
{
    KVDrzewoFamilyLines l;
    // Both runs belong to gap 20 and share the stretch from 2.0 to 3.0, so f_2 needs a second
    // track. In gap 40 the runs 1 to 2 and 2 to 3 only touch, and one track is enough for them.
    l.DodajOdcinek(20, QStringLiteral("f_1"), 3.0, 1.0);
    l.DodajOdcinek(20, QStringLiteral("f_2"), 2.0, 5.0);
    l.DodajOdcinek(40, QStringLiteral("f_3"), 1.0, 2.0);
    l.DodajOdcinek(40, QStringLiteral("f_4"), 2.0, 3.0);
    l.DodajOdcinek(10, QStringLiteral("f_5"), 1.0, 2.0);
    // The second piece of the same union in the same gap widens the first: 1 to 2 and 3 to 2.5
    // become a single run from 1 to 3, with count 2 and length 2.0.
    l.DodajOdcinek(10, QStringLiteral("f_5"), 3.0, 2.5);
    l.PrzydzielTory();
    EXPECT_EQ(l.TorOdcinka(20, QStringLiteral("f_1")), 0);
    EXPECT_EQ(l.TorOdcinka(20, QStringLiteral("f_2")), 1);
    EXPECT_EQ(l.TorOdcinka(40, QStringLiteral("f_3")), 0);
    EXPECT_EQ(l.TorOdcinka(40, QStringLiteral("f_4")), 0);
    // A union without a run in the gap asked for gives -1, even though it has a track in another
    // gap.
    EXPECT_EQ(l.TorOdcinka(40, QStringLiteral("f_1")), -1);
    // Gap 10 was added last and yet stands first, as the gaps are kept in the order of their keys.
    ASSERT_EQ(l.lines.front().key, 10);
    EXPECT_EQ(l.lines.front().segments[0].count, 2);
    EXPECT_DOUBLE_EQ(l.lines.front().segments[0].Dlugosc(), 2.0);
    const double s = 2 / 25.4;
    // Only gaps above the asked height push down. At 20 itself the shift is 0, just below it is
    // one spacing for the gap's second track, and at 99 it is still one, because gaps 10 and 40
    // need a single track each.
    EXPECT_DOUBLE_EQ(l.Przesuniecie(s, 20), 0.0);
    EXPECT_DOUBLE_EQ(l.Przesuniecie(s, 21), s);
    EXPECT_DOUBLE_EQ(l.Przesuniecie(s, 99), s);
}

TEST_F(KVDrzewoTest, FamilyLinesMoveNodesAndSpreadAPersonsUnions)
{
    // Two unions whose child runs overlap in one gap: the nodes below move
    // down one track spacing; a head above its tail asks nothing.
    KVDrzewo g = graph(Jan, 1);
    // Makes a node for the person if there is one, otherwise for the union. y and y0 start equal,
    // so a difference between them later is the work of UlozLinieRodzin.
    const auto node = [&](TDaneOsoby* o, TRodzina* z, double x, double y) {
        KVDrzewoItem& n = o ? g.DodajOsobe(o) : g.DodajRodzine(z);
        n.x = x;
        n.y = n.y0 = y;
        n.width = 1.0;
        n.height = 0.5;
    };
    node(nullptr, baza.FindZwiazek(504), 1.5, 1.0); // bottom middle at 2.0
    node(nullptr, baza.FindZwiazek(506), 4.0, 1.0);
    node(baza.FindOsoba(112), nullptr, 0.5, 2.0); // top middles at 1.0 and 3.0
    node(baza.FindOsoba(113), nullptr, 2.5, 2.0);
    node(baza.FindOsoba(114), nullptr, 4.5, 2.0);
    node(baza.FindOsoba(116), nullptr, 7.0, 4.0);
    node(nullptr, baza.FindZwiazek(505), 8.0, 3.0);
    // The unions end at 1.0 + 0.5 = 1.5, which is gap 15. The run of f_504 goes from 1.0 to 3.0,
    // and that of f_506 from 1.0 to 5.0, so the two overlap and need tracks 0 and 1.
    g.DodajRelacje(QStringLiteral("f_504"), QStringLiteral("112"));
    g.DodajRelacje(QStringLiteral("f_504"), QStringLiteral("113"));
    g.DodajRelacje(QStringLiteral("f_506"), QStringLiteral("114"));
    g.DodajRelacje(QStringLiteral("f_506"), QStringLiteral("112"));
    g.DodajRelacje(QStringLiteral("116"), QStringLiteral("f_505")); // head above tail
    orma::MessageScriptScope script;
    const double extra = UlozLinieRodzin(g);
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
    EXPECT_DOUBLE_EQ(extra, 2 / 25.4);
    EXPECT_EQ(g.Ustawienia.LinieRodzin.TorOdcinka(15, QStringLiteral("f_504")), 0);
    EXPECT_EQ(g.Ustawienia.LinieRodzin.TorOdcinka(15, QStringLiteral("f_506")), 1);
    // The nodes below the gap move down by one spacing of 2 mm while y0 keeps the place from dot.
    // The union above the gap stays where it is.
    EXPECT_DOUBLE_EQ(g.ZnajdzWezel(QStringLiteral("112"))->y, 2.0 + 2 / 25.4);
    EXPECT_DOUBLE_EQ(g.ZnajdzWezel(QStringLiteral("112"))->y0, 2.0);
    EXPECT_DOUBLE_EQ(g.ZnajdzWezel(QStringLiteral("f_504"))->y, 1.0);
    EXPECT_EQ(UlozLinieRodzin(g), 0.0); // once per layout

    // Jan's three unions at x 1, 4 and 7: his connectors leave his bottom at
    // the middle - s, the middle and the middle + s.
    KVDrzewo p = graph(Jan, 1);
    // The reference stays good while the unions are added, because persons and unions are kept in
    // separate lists.
    KVDrzewoItem& jan = p.DodajOsobe(baza.FindOsoba(Jan));
    jan.x = 3.0;
    jan.width = 2.0;
    // Added as 7, 1, 4 on purpose: the place of a union follows from its x and not from the order
    // in which it came.
    for (auto [id, x] : {std::pair{505, 7.0}, std::pair{504, 1.0}, std::pair{506, 4.0}})
        p.DodajRodzine(baza.FindZwiazek(id)).x = x;
    const double sp = 2 / 25.4;
    const double middle = 4.0;
    for (auto [id, expected] : {std::pair{504, middle - sp}, std::pair{506, middle}, std::pair{505, middle + sp}}) {
        // Both are filled by PozycjaZwiazku. For union 504 at x 1 the place is the leftmost of
        // three, so its connector leaves one spacing left of the middle, 3.0 + 2.0 / 2 = 4.0.
        int count = 1, place = 1;
        p.PozycjaZwiazku(baza.FindOsoba(Jan), id, count, place);
        EXPECT_EQ(count, 3);
        EXPECT_NEAR(jan.PunktPolaczenia(p.Ustawienia, true, place, count).x, expected, 1e-12) << id;
    }
}

TEST_F(KVDrzewoTest, DrawingOfTheDefaultPage)
{
    TWidokChart& w = allInOne();
    ASSERT_GT(w.Graf.GetOsobaCount(), 0);
    const KVDrzewoSettings& s = w.Graf.Ustawienia;
    // Draws the whole chart and not just the part in the window; otherwise the node counts below
    // could not match.
    w.Widok.Ustawienia.RysujWszystko = true;
    const ChartScene scene = draw(w);
    EXPECT_FALSE(scene.ZdjeciaBezOzdob);
    // The 400 mm strip holds the separator line only.
    const double strip = MmToPoints(420);
    const double stripEdge = MmToPoints(400);
    int inStrip = 0;
    int frames = 0;
    QStringList labels;
    for (const SceneItem& item : scene.items) {
        // What the screen shows (HTML and SVG draw the same lines straight).
        if (!(TargetsOf(item) & SceneTarget::Screen))
            continue;
        // An item is measured by putting it alone into a scene and asking for the bounds, which
        // works for every kind of item alike.
        const QRectF r = [&] {
            ChartScene one;
            one.add(item);
            return one.bounds();
        }();
        if (r.right() < strip - 1) {
            ++inStrip;
            const auto* l = std::get_if<SceneLine>(&item);
            ASSERT_NE(l, nullptr);
            // Compared as whole points, so a fraction lost when the line was placed does not
            // matter.
            EXPECT_EQ(static_cast<int>(l->points.front().x()), static_cast<int>(stripEdge));
        }
        if (std::holds_alternative<SceneFrame>(item))
            ++frames;
        if (const auto* t = std::get_if<SceneText>(&item))
            labels << t->text;
    }
    EXPECT_EQ(inStrip, 1);
    // One frame per node, persons and unions together.
    EXPECT_EQ(frames, w.Graf.GetOsobaCount() + w.Graf.GetRodzinaCount());
    EXPECT_TRUE(labels.contains(GetOsobaLabelGraphviz(*baza.FindOsoba(Jan))));

    // Track colours and straight drops, from the connector geometry.
    for (const KVDrzewoRelation& r : w.Graf.Relacje) {
        // -1 stands for a track not yet given, so after a drawing no connector may still have it.
        EXPECT_NE(r.track, -1) << r.from.toStdString() << " -> " << r.to.toStdString();
        // A connector that is not direct and whose ends are less than 2 mm apart has its ends
        // brought to the same x, so no tiny elbow is drawn.
        if (!r.direct && std::fabs(r.x2 - r.x1) < MmToPoints(2)) {
            EXPECT_EQ(r.x1, r.x2);
        }
    }
    EXPECT_EQ(s.KolorToru(1), 0x0000FF);
    EXPECT_EQ(s.KolorToru(2), 0xFF0000);
    // A number outside the colour table, such as -1 or 16, gives 0 and does not read past the
    // table.
    EXPECT_EQ(s.KolorToru(-1), 0);
    EXPECT_EQ(s.KolorToru(16), 0);
}

TEST_F(KVDrzewoTest, ConnectorColourFollowsItsTrack)
{
    TWidokChart& w = allInOne();
    KVDrzewo& g = w.Graf;
    ASSERT_GT(g.GetRelacjaCount(), 2);
    // Child edges drawn on tracks 1 and 2 after their first drawing.
    w.Widok.Ustawienia.RysujWszystko = true;
    // The first drawing works out the ends and the track of every connector. The tracks written in
    // below are then used as they are, because only a track of -1 asks for new geometry.
    draw(w);
    int child = -1;
    for (int i = 0; i < g.GetRelacjaCount(); ++i) {
        // Takes the first edge that starts at a union, so one leading down to a child.
        if (g.Relacje[static_cast<size_t>(i)].from.startsWith(QLatin1Char('f')) && child < 0)
            child = i;
    }
    ASSERT_GE(child, 0);
    for (int track : {1, 2}) {
        KVDrzewoRelation& r = g.Relacje[static_cast<size_t>(child)];
        r.track = track;
        // Not direct means the line has an elbow and therefore the four points looked for below.
        r.direct = false;
        // Read before drawing again, so the comparison does not depend on what that drawing may do
        // to the connector.
        const double x2 = r.x2;
        const ChartScene drawn = draw(w);
        bool found = false;
        for (const SceneItem& item : drawn.items) {
            const auto* l = std::get_if<SceneLine>(&item);
            // The third point stands above the child at the connector's lower end. The tolerance
            // of just over one point covers the cut to whole points. Other lines can match too,
            // hence found only has to become true once.
            if (l && l->points.size() == 4 && std::fabs(l->points[2].x() - static_cast<int>(x2)) < 1.01)
                found = found || l->colour == (track == 1 ? 0x0000FF : 0xFF0000);
        }
        EXPECT_TRUE(found) << "track " << track;
    }
}

TEST_F(KVDrzewoTest, ChildEdgeNearlyBelowItsUnionDropsStraight)
{
    TWidokChart& w = allInOne();
    KVDrzewo& g = w.Graf;
    // Hubert stands 1 mm right of his parents' union.
    KVDrzewoItem* unia = g.ZnajdzWezel(QStringLiteral("f_509"));
    KVDrzewoItem* syn = g.ZnajdzWezel(QStringLiteral("123"));
    ASSERT_TRUE(unia && syn);
    // The union's middle, less half the child's width, puts the child's middle exactly below the
    // union; 1 mm is then added, which is inside the 2 mm that still count as straight.
    syn->x = unia->x + unia->width / 2 - syn->width / 2 + MmToInch(1);
    // Drawing keeps the geometry of a connector that has a track. Without the reset the moved node
    // would still be reached by the line of its old place.
    for (KVDrzewoRelation& r : g.Relacje)
        r.track = -1;
    w.Widok.Ustawienia.RysujWszystko = true;
    draw(w);
    const auto it = std::find_if(g.Relacje.begin(), g.Relacje.end(), [](const KVDrzewoRelation& r) {
        return r.from == QLatin1String("f_509") && r.to == QLatin1String("123");
    });
    ASSERT_NE(it, g.Relacje.end());
    // The line is straight because its ends were brought together, not because the connector was
    // marked as direct.
    EXPECT_FALSE(it->direct);
    EXPECT_EQ(it->x1, it->x2);
    // With 3 mm it keeps its elbow.
    syn->x += MmToInch(2);
    // 1 mm and the added 2 mm make 3, past the limit of 2, so the full distance must remain. Only
    // this connector's end moved, so only its track is reset.
    it->track = -1;
    draw(w);
    EXPECT_NEAR(it->x2 - it->x1, MmToPoints(3), 0.01);
}

TEST_F(KVDrzewoTest, OwnPictureInTheBox)
{
    const QString plik = m_dir.filePath(QStringLiteral("jan.png"));
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(plik));
    // Not deleted here: after AddZdjecie it is left to the database.
    auto* zd = new TZdjecie;
    zd->ID = 900;
    zd->Plik = plik;
    baza.AddZdjecie(zd);
    baza.FindOsoba(Jan)->IdZdjecieDomyslne = 900;
    // The picture needs room in the box, so the setting is made before the layout and not just
    // before the drawing.
    TWidokChart& w = allInOne(
        Jan, [](KVDrzewoSettings& s) { s.Atrybuty.Set(QStringLiteral("PokazPictureTak"), QStringLiteral("Y")); });
    w.Widok.Ustawienia.RysujWszystko = true;
    const ChartScene scene = draw(w);
    const KVDrzewoItem* jan = w.Graf.ZnajdzWezel(QStringLiteral("110"));
    ASSERT_NE(jan, nullptr);
    int own = 0;
    for (const SceneItem& item : scene.items) {
        const auto* p = std::get_if<ScenePicture>(&item);
        // Matched by its file, so another picture in the scene would not be counted.
        if (p && p->file == plik) {
            ++own;
            // Inside Jan's box, above his label.
            EXPECT_GE(p->rect.left(), jan->GetPdfX(w.Graf.Ustawienia) - 0.5);
            EXPECT_LE(p->rect.bottom(), jan->GetPdfY(w.Graf.Ustawienia) + MmToPoints(15) + 0.5);
        }
    }
    EXPECT_EQ(own, 1);
}

TEST_F(KVDrzewoTest, ScreenBitmapAndOnePagePdf)
{
    TWidokChart& w = allInOne();
    ASSERT_GT(w.Graf.GetOsobaCount(), 0);
    // The screen at 100 %, scrolled to the separator of the title strip: the
    // window shows the whole graph.
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    u.Skala = 100;
    // 390 mm is 10 mm before the separator at 400 mm, so the window leaves out nearly all of the
    // strip and the bitmap stays smaller than the chart.
    w.ScrollX = static_cast<int>(MmToPoints(390));
    w.ScrollY = 0;
    // What is left of the chart to the right of the scroll position, plus one point, so the last
    // column is inside the window.
    u.SzerokoscOkna = w.SzerokoscWykresu - w.ScrollX + 1;
    u.WysokoscOkna = w.WysokoscWykresu + 1;
    u.RysujWszystko = false;
    // The bitmap has to get the window's size before OdswiezBitmape draws into it.
    w.SetBitmapSize(u.SzerokoscOkna, u.WysokoscOkna);
    const ChartScene screen = OdswiezBitmape(w);
    int frames = 0;
    for (const SceneItem& item : screen.items)
        frames += std::holds_alternative<SceneFrame>(item) ? 1 : 0;
    EXPECT_GE(frames, w.Graf.GetOsobaCount() + w.Graf.GetRodzinaCount());
    // Looks at every second pixel of every second row. Frames in the scene do not prove that
    // anything was painted, but more than 200 dark samples do.
    int dark = 0;
    for (int y = 0; y < w.Bitmapa.height(); y += 2) {
        for (int x = 0; x < w.Bitmapa.width(); x += 2)
            dark += qGray(w.Bitmapa.pixel(x, y)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 200);
    w.ScrollX = 0;
    if (const QString keep = qEnvironmentVariable("ORMA_CHART_PNG_DIR"); !keep.isEmpty())
        w.Bitmapa.save(keep + QStringLiteral("/all-in-one-screen.png"));

    // One PDF page of the whole chart.
    u.RysujWszystko = true;
    ChartOutput pdf;
    // Mode and page size are set before RysujWidok, because the scene is made for the output it is
    // given, not just saved to it.
    pdf.SetPdfMode();
    pdf.StronaEksportu = QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu);
    const ChartScene strona = RysujWidok(w, pdf, 0, 0, 1.0, true);
    const QString plik = m_dir.filePath(QStringLiteral("graf.pdf"));
    ASSERT_TRUE(SaveScenePdf(strona, QSizeF(w.SzerokoscWykresu, w.WysokoscWykresu), plik, pdf));
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // A missing tool fails the test with a hint and does not skip it, so the PDF checks cannot
    // drop out unnoticed.
    ASSERT_FALSE(qpdf.isEmpty()) << "qpdf is missing: run scripts/setup";
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext is missing: run scripts/setup";
    int code = -1;
    const QString check = run(qpdf, {QStringLiteral("--check"), plik}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    // Finding the names proves that the text in the PDF is real text with its letters mapped,
    // which a check of the file's structure would not show.
    const QString text = run(pdftotext, {plik, QStringLiteral("-")}, &code);
    EXPECT_EQ(code, 0);
    for (const char* name : {"Jan", "Kowalski", "Irena", "Hubert", "Tola"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name << "\n" << text.toStdString();
    if (const QString keep = qEnvironmentVariable("ORMA_CHART_PNG_DIR"); !keep.isEmpty()) {
        // QFile::copy does not replace an existing file, so the copy of an earlier run has to go
        // first.
        QFile::remove(keep + QStringLiteral("/all-in-one.pdf"));
        QFile::copy(plik, keep + QStringLiteral("/all-in-one.pdf"));
    }
}

// What the tree window shows of an all-in-one view: its counts (the header
// and the summary read them), the opening view on the root's node, and the
// men's boxes apart from the women's.
TEST_F(KVDrzewoTest, CountsCentringOnTheRootAndBoxColoursBySex)
{
    TWidokChart& w = allInOne();
    const int osoby = w.Graf.GetOsobaCount();
    ASSERT_GT(osoby, 3);
    int kobiety = 0, mezczyzni = 0, zyjacy = 0;
    // The expected numbers are counted from the graph's own persons, so they stay right when the
    // fixture grows. Plec is 0 for women and 1 for men.
    for (const KVDrzewoItem& n : w.Graf.Osoby) {
        ASSERT_NE(n.person, nullptr);
        kobiety += n.person->Plec == 0 ? 1 : 0;
        mezczyzni += n.person->Plec == 1 ? 1 : 0;
        zyjacy += n.person->Zmarla ? 0 : 1;
    }
    // With no woman or no man the counts and the colour comparison at the end would prove nothing.
    ASSERT_GT(kobiety, 0);
    ASSERT_GT(mezczyzni, 0);

    // Has to run before the checks: it fills both the view's person counts and the statistics that
    // the summary rows are compared with.
    w.ComputeStatystyka();
    EXPECT_EQ(w.Widok.LiczbaOsob, osoby);
    EXPECT_EQ(w.Widok.LiczbaOsobV, osoby);
    EXPECT_EQ(w.Statystyka.Kobiety, kobiety);
    EXPECT_EQ(w.Statystyka.Mezczyzni, mezczyzni);
    EXPECT_EQ(w.Statystyka.Zyjacy, zyjacy);
    EXPECT_EQ(w.Statystyka.Zwiazki, w.Graf.GetRodzinaCount());
    QList<WierszPodsumowania> rows;
    PodsumowanieWidoku(w, rows, true);
    // A caption that is not there gives an empty text, which differs from any number, so a missing
    // row fails the comparison.
    const auto value = [&rows](const QString& caption) {
        for (const WierszPodsumowania& r : rows) {
            if (r.first == caption)
                return r.second;
        }
        return QString();
    };
    EXPECT_EQ(value(QStringLiteral("Liczba osób")), QString::number(osoby));
    EXPECT_EQ(value(QStringLiteral("L. kobiet")), QString::number(kobiety));
    EXPECT_EQ(value(QStringLiteral("L. związków")), QString::number(w.Graf.GetRodzinaCount()));

    // A window far smaller than the graph, at two zooms: centring puts the
    // root's node in its middle, and the window's drawing shows the root.
    TUstawiniaWidoku& u = w.Widok.Ustawienia;
    const KVDrzewoSettings& s = w.Graf.Ustawienia;
    const auto korzen = std::find_if(w.Graf.Osoby.begin(), w.Graf.Osoby.end(),
                                     [](const KVDrzewoItem& n) { return n.person->Id == Jan; });
    ASSERT_NE(korzen, w.Graf.Osoby.end());
    for (const int skala : {100, 50}) {
        u.Skala = skala;
        u.SzerokoscOkna = 300;
        u.WysokoscOkna = 200;
        // Starts from the corner at each zoom, so a centring that did nothing could not pass with
        // the position of the round before.
        w.ScrollX = w.ScrollY = 0;
        ASSERT_TRUE(CenterOnAllInOne(w));
        const double z = skala / 100.0;
        // The scroll position is in chart points, not screen pixels. Half of the 300 pixel window
        // is 150 points at 100 % but 150 / 0.5 = 300 points at 50 %.
        EXPECT_NEAR(w.ScrollX + 150 / z, korzen->GetPdfX(s) + korzen->GetPdfWidth() / 2, 1) << skala;
        EXPECT_NEAR(w.ScrollY + 100 / z, korzen->GetPdfY(s) + korzen->GetPdfHeight() / 2, 1) << skala;
    }
    u.Skala = 100;
    CenterOnAllInOne(w);
    u.RysujWszystko = false;
    w.SetBitmapSize(u.SzerokoscOkna, u.WysokoscOkna);
    QStringList widoczne;
    // The loop holds on to the items member of the returned scene, which keeps the whole temporary
    // alive until the loop ends.
    for (const SceneItem& item : OdswiezBitmape(w).items) {
        if (const auto* t = std::get_if<SceneText>(&item))
            widoczne << t->text;
    }
    EXPECT_TRUE(widoczne.join(QLatin1Char('\n')).contains(QStringLiteral("Jan"))) << widoczne.join(u' ').toStdString();
    // No person of the graph: nothing moves.
    KVDrzewo pusty;
    // Swapping takes the persons out without rebuilding the graph. They must be swapped back, as
    // the drawing below needs them.
    std::swap(pusty.Osoby, w.Graf.Osoby);
    w.ScrollX = 7;
    EXPECT_FALSE(CenterOnAllInOne(w));
    EXPECT_EQ(w.ScrollX, 7);
    std::swap(pusty.Osoby, w.Graf.Osoby);

    // Box fills by sex, as drawn: one colour for the women, another for the men.
    u.RysujWszystko = true;
    w.ScrollX = w.ScrollY = 0;
    std::map<int, std::set<int>> wypelnienia; // sex -> fills
    const ChartScene scene = draw(w);
    for (const SceneItem& item : scene.items) {
        const auto* f = std::get_if<SceneFrame>(&item);
        if (!f)
            continue;
        // A frame is matched to its person by the centre, within one point. The frames of unions
        // match no person and are passed over.
        for (const KVDrzewoItem& n : w.Graf.Osoby) {
            const QRectF r(n.GetPdfX(s), n.GetPdfY(s), n.GetPdfWidth(), n.GetPdfHeight());
            if (std::fabs(f->rect.center().x() - r.center().x()) < 1 &&
                std::fabs(f->rect.center().y() - r.center().y()) < 1)
                wypelnienia[n.person->Plec].insert(f->fill);
        }
    }
    // Exactly one fill per sex: none would mean that no frame was matched, two that the boxes of
    // one sex differ.
    ASSERT_EQ(wypelnienia[0].size(), 1u);
    ASSERT_EQ(wypelnienia[1].size(), 1u);
    EXPECT_NE(*wypelnienia[0].begin(), *wypelnienia[1].begin());
    // A colour set in the graph's settings still wins.
    w.Graf.Ustawienia.Atrybuty.Set(QStringLiteral("RamkaMFillColor1"), QString::number(*wypelnienia[0].begin()));
    // The named value alone changes nothing yet; WczytajRamki copies it into the frame settings
    // that the next line reads.
    w.Graf.Ustawienia.WczytajRamki();
    EXPECT_EQ(w.Graf.Ustawienia.RamkaM.fill1, *wypelnienia[0].begin());
}

TEST_F(KVDrzewoTest, DotFailuresGiveOneMessageAndAnEmptyView)
{
    DotSettings restore;
    // Writes a small shell program that can stand in for dot and gives back its path. The script
    // is started with dot's arguments, of which the fourth is the graph file.
    const auto script = [&](const char* name, const QByteArray& body) {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        writeFile(path, "#!/bin/sh\n" + body);
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
        return path;
    };
    struct Case
    {
        QString program;
        QString message;
    };
    const QString missing = m_dir.filePath(QStringLiteral("brak/dot"));
    const std::vector<Case> cases{
        {missing, QStringLiteral("Nie znaleziono programu Graphviz dot: ") + missing},
        {script("fails", "echo 'Error: syntax error in line 3' >&2\nexit 3\n"),
         QStringLiteral("Program Graphviz dot zakończył pracę z błędem (kod 3).\r\n\r\nError: syntax error in line 3")},
        {script("slow", "exec sleep 20\n"),
         QStringLiteral("Program Graphviz dot nie ukończył układania drzewa w ciągu 1 s i został przerwany.")},
        {script("damaged", "printf 'graph 1 2 3\\nnode 110 1 1' > \"$4.plain\"\n"),
         QStringLiteral("Wynik programu Graphviz dot jest uszkodzony: ")},
        {script("nothing", "exit 0\n"), QStringLiteral("Nie można odczytać wyniku programu Graphviz dot: ")},
    };
    // A stop while dot runs ends it at once, with nothing to say.
    {
        struct Stopped : orma::Progress
        {
            void setText(const QString&) override {}
            void setMaximum(int) override {}
            void setValue(int) override {}
            // The build passes ask a few times; then dot runs and is stopped.
            bool stopRequested() const override { return ++asked > 20; }
            // Counting happens in a const method, so the counter has to be mutable.
            mutable int asked = 0;
        } stopped;
        SciezkaGraphviz = script("stopped", "exec sleep 20\n");
        orma::MessageScriptScope messages;
        KVDrzewo g = graph(Jan, 1);
        // The graph only holds a pointer to the local object, and it is cleared again after the
        // layout.
        g.Postep = &stopped;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(UlozGraphviz(g));
        g.Postep = nullptr;
        EXPECT_LT(timer.elapsed(), 15000); // dot itself would run 20 s
        // The build asks fewer times than the stop allows only if the later questions come while
        // dot runs; more than 20 shows that the stop was really given.
        EXPECT_GT(stopped.asked, 20);
        // A stop asked for by the user is no error: false is returned, but no text is left to
        // show.
        EXPECT_TRUE(g.Ustawienia.Blad.isEmpty());
        EXPECT_EQ(g.GetOsobaCount(), 0);
    }
    // Set only now. During the stop test a limit of one second could have ended dot first and
    // hidden whether the stop works.
    LimitCzasuGraphviz = 1;
    // A temporary folder of this test's own, so the layouts of tests running
    // beside it do not show up in it.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    QTemporaryDir own;
    qputenv("TMPDIR", own.path().toUtf8());
    const QDir temp(TempFolder());
    // If TempFolder did not follow the variable, the search for leftovers below would look in the
    // wrong folder and find nothing for the wrong reason.
    ASSERT_EQ(temp.absolutePath(), QDir(own.path()).absolutePath());
    const QStringList before = temp.entryList({QStringLiteral("ormadesk-graf-*")}, QDir::Dirs);
    for (const Case& c : cases) {
        SciezkaGraphviz = c.program;
        // Made anew in each round, so the messages of the case before are not counted again.
        orma::MessageScriptScope messages;
        TWidokChart& w = allInOne();
        const QStringList shown = orma::MessageScript::texts();
        // One message in all: the layer that runs dot and the one that lays out the view must not
        // both report the same failure.
        ASSERT_EQ(shown.size(), 1) << c.program.toStdString();
        EXPECT_TRUE(shown.front().startsWith(c.message)) << shown.front().toStdString();
        EXPECT_EQ(w.Graf.GetOsobaCount(), 0);
        EXPECT_EQ(w.Graf.GetRelacjaCount(), 0);
        EXPECT_EQ(w.Graf.Szerokosc, 0);
        // Nothing of the failed run stays in the temporary folder.
        EXPECT_EQ(temp.entryList({QStringLiteral("ormadesk-graf-*")}, QDir::Dirs), before);
    }
    // A variable that was not set reads as null and is removed again; one set to an empty text is
    // not null and gets that text back.
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
}

// The title strip stands its subheader under the header by the height the
// header gives each output: its laid-out lines on screen and paper, its
// font size in HTML and SVG. Each output gets one header and one subheader.
TEST_F(KVDrzewoTest, TitleStripStacksItsTextsByEachOutputsHeight)
{
    // Three lines, so the measured height and the font size are far apart and the two ways of
    // stacking give different places.
    const QString naglowek = QStringLiteral("Ród Nowaków\r\nz Wielkopolski\r\ni Mazowsza");
    const QString podtytul = QStringLiteral("1850 – 2024");
    TWidokChart& w = allInOne(Jan, [&](KVDrzewoSettings& s) {
        s.Atrybuty.Set(QStringLiteral("StartPageHeaderText"), naglowek);
        s.Atrybuty.Set(QStringLiteral("StartPageHeader2Text"), podtytul);
    });
    w.Widok.Ustawienia.RysujWszystko = true;
    const ChartScene scene = draw(w);
    const double odstep = MmToPoints(20); // StartPageHeader2Top
    for (const SceneTargets output : {SceneTargets(SceneTarget::Screen), SceneTargets(SceneTarget::Pdf),
                                      SceneTargets(SceneTarget::Html), SceneTargets(SceneTarget::Svg)}) {
        SCOPED_TRACE(int(output));
        const SceneText* header = nullptr;
        const SceneText* sub = nullptr;
        int headers = 0, subs = 0;
        for (const SceneItem& item : scene.items) {
            const auto* t = std::get_if<SceneText>(&item);
            // An item can serve several outputs at once, so the test is for a shared bit and not
            // for equality.
            if (!t || !(t->targets & output))
                continue;
            if (t->text == naglowek) {
                header = t;
                ++headers;
            } else if (t->text == podtytul) {
                sub = t;
                ++subs;
            }
        }
        ASSERT_EQ(headers, 1);
        ASSERT_EQ(subs, 1);
        // HTML and SVG count as flat outputs and take the font size alone. Screen and PDF take the
        // height of the text laid out in the same width and height as the header asked for.
        const double wysokosc = (output & SceneTarget::Flat)
                                    ? header->requestedSize
                                    : MeasureText(header->style, header->requestedSize, naglowek, header->font,
                                                  header->request.width(), header->request.height(), false)
                                          .height;
        // Guards the test itself: if the header were laid out in one line, both heights would be
        // close and a mix-up of outputs would go unnoticed.
        EXPECT_GT(MeasureText(header->style, header->requestedSize, naglowek, header->font, header->request.width(),
                              header->request.height(), false)
                      .height,
                  2 * header->requestedSize);
        // The sum is cut to a whole point only at the end, after the header's top, its height and
        // the 20 mm gap are added.
        EXPECT_EQ(sub->request.y(), static_cast<int>(std::trunc(header->request.y() + wysokosc + odstep)));
    }
}

TEST_F(KVDrzewoTest, TitlePictureWithoutRoomIsReportedOncePerLayout)
{
    const QString logo = m_dir.filePath(QStringLiteral("logo.png"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(logo));
    TWidokChart& w = allInOne(Jan, [&](KVDrzewoSettings& s) {
        s.Atrybuty.Set(QStringLiteral("StartPageLogo"), logo);
        // Puts the header so far down that no room is left for the picture.
        s.Atrybuty.Set(QStringLiteral("StartPageHeaderTop"), QStringLiteral("90000"));
    });
    orma::MessageScriptScope messages;
    w.Widok.Ustawienia.RysujWszystko = true;
    // Both drawings meet the same lack of room, and only the first may report it; otherwise each
    // repaint of the window would bring the message up again.
    draw(w);
    draw(w);
    EXPECT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().value(0).startsWith(QStringLiteral("Brak miejsca na wstawienie zdjęcia")));
    // A new layout may have other sizes, so it clears the note that the message was shown, and the
    // next drawing reports once more.
    UlozWidok(w);
    draw(w);
    EXPECT_EQ(orma::MessageScript::texts().size(), 2);
}

TEST_F(KVDrzewoTest, AWebsiteRunsGraphShowsKeptBackPersonsAsTheOtherKindsBoxesDo)
{
    // Anna (a long label) and Basia (a short one) are restricted; Jan and
    // Anna's union has a wedding date, which is hers too.
    baza.FindOsoba(111)->Publikacja = QStringLiteral("+");
    // The long second name would make this box wider than the other restricted one if the name
    // still had a part in the size.
    baza.FindOsoba(111)->ImieDrugie = QStringLiteral("Maria Magdalena");
    baza.FindOsoba(115)->Publikacja = QStringLiteral("+");
    baza.FindZwiazek(504)->Ceremonia1.DataCeremonii = data(QStringLiteral("1974"));
    const KV_OpisOsoby opisSerwisu;
    const QString nbsp(QChar(0x00A0));
    // Four lines, the last three holding just a no-break space. The text has nothing taken from
    // the person.
    const QString zastrzezona =
        QStringLiteral("(dane zastrzeżone)\r\n") + nbsp + QStringLiteral("\r\n") + nbsp + QStringLiteral("\r\n") + nbsp;
    struct Case
    {
        const char* what;
        bool website;
        bool usun;
        bool imiona;
    };
    // Data is kept back only when both hold: the chart is made for a website and the set asks for
    // it. The first and the last case each lack one of the two and must show the full labels.
    for (const Case& c :
         {Case{"the window", false, true, false}, Case{"a website, names kept back", true, true, false},
          Case{"a website, names shown", true, true, true}, Case{"a website that hides nothing", true, false, false}}) {
        SCOPED_TRACE(c.what);
        TWidokChart& w = build(5, Jan, [&c](TWidok& v) {
            v.Ustawienia.Skala = 100;
            v.Ustawienia.Zestaw.usunDaneZas = c.usun;
            v.Ustawienia.Zestaw.pokazTylkoTytul = c.imiona;
        });
        // Set after build and before UlozWidok, because the labels, and the box sizes that follow
        // from them, are made during the layout. Empty stands for the ordinary window.
        w.OpisSerwisu = c.website ? std::optional(opisSerwisu) : std::nullopt;
        UlozWidok(w);
        const KVDrzewoItem* anna = w.Graf.ZnajdzWezel(QStringLiteral("111"));
        const KVDrzewoItem* basia = w.Graf.ZnajdzWezel(QStringLiteral("115"));
        const KVDrzewoItem* jan = w.Graf.ZnajdzWezel(QStringLiteral("110"));
        const KVDrzewoItem* slub = w.Graf.ZnajdzRodzine(504);
        ASSERT_TRUE(anna && basia && jan && slub);
        EXPECT_EQ(jan->label, GetOsobaLabelGraphviz(*baza.FindOsoba(Jan)));
        const bool ukryte = c.website && c.usun;
        if (!ukryte) {
            EXPECT_EQ(anna->label, GetOsobaLabelGraphviz(*baza.FindOsoba(111)));
            EXPECT_TRUE(slub->label.contains(QStringLiteral("1974")));
            continue;
        }
        for (const KVDrzewoItem* n : {anna, basia}) {
            // The years must be gone whether or not the names are shown.
            EXPECT_FALSE(n->label.contains(QStringLiteral("1954")) || n->label.contains(QStringLiteral("1983")))
                << n->label.toStdString();
            EXPECT_EQ(n->label.contains(QStringLiteral("Kowalska")), c.imiona) << n->label.toStdString();
        }
        // The date belongs to both spouses, so one restricted spouse is enough to keep it out, and
        // only the sign of the union is left.
        EXPECT_EQ(slub->label, QStringLiteral("oo"));
        if (c.imiona)
            continue;
        // The same label, so the same box: nothing tells the names' length.
        EXPECT_EQ(anna->label, zastrzezona);
        EXPECT_EQ(basia->label, zastrzezona);
        // The width as well as the text has to match: a box sized by the real name would still
        // give away its length.
        EXPECT_DOUBLE_EQ(anna->width, basia->width);
        EXPECT_DOUBLE_EQ(anna->height, basia->height);

        // The website's HTML: every box holds its person's anchor; the
        // visible persons' names link their pages, the kept-back ones' not.
        ChartOutput out;
        out.SetHtmlMode();
        out.Serwis = true;
        w.Widok.Ustawienia.RysujWszystko = true;
        const ChartScene scene = RysujWidok(w, out, 0, 0, 1.0, true);
        // The sink appends its lines to out.ListaHTML, from which the page is put together on the
        // next line.
        HtmlSink(out).write(scene);
        const QString html = out.ListaHTML.join(QLatin1Char('\n'));
        // The anchor is only the id, so the kept-back persons 111 and 115 have one too. What they
        // lack is the link to a page of their own, checked below.
        for (int id : {110, 111, 115, 112})
            EXPECT_TRUE(html.contains(QStringLiteral("<a name=\"%1\"></a>").arg(id))) << id;
        EXPECT_TRUE(html.contains(QStringLiteral("href=\"../osoby/os110.html\"")));
        EXPECT_FALSE(html.contains(QStringLiteral("os111.html")));
        EXPECT_FALSE(html.contains(QStringLiteral("os115.html")));
        EXPECT_FALSE(html.contains(QStringLiteral("Anna")) || html.contains(QStringLiteral("Magdalena")));
        EXPECT_TRUE(OsobyZKotwicaHTML(scene).contains(QSet<int>{110, 111, 115, 112}));
    }
}

TEST_F(KVDrzewoTest, ARunsFormatThatKeepsTheLivingBackHidesThemInDescriptionsBoxesGraphAndRootTexts)
{
    // The one setting of a run, in the format it hands on, decides for the
    // person's description, the box of the other tree kinds, the graph's
    // label and the texts about the view's root alike. Jan is living, Adam
    // is not: only Jan is ever kept back.
    const QString nbsp(QChar(0x00A0));
    const QString zastrzezona =
        QStringLiteral("(dane zastrzeżone)\r\n") + nbsp + QStringLiteral("\r\n") + nbsp + QStringLiteral("\r\n") + nbsp;
    TDaneOsoby& jan = *baza.FindOsoba(Jan);
    TDaneOsoby& adam = *baza.FindOsoba(101);
    // Restricted data is to be hidden in both charts and names are not to be shown, so the only
    // thing that differs between the rounds is hideLiving.
    const auto ustaw = [](TWidok& v) {
        v.Ustawienia.Skala = 100;
        v.Ustawienia.Zestaw.usunDaneZas = true;
        v.Ustawienia.Zestaw.pokazTylkoTytul = false;
        v.Ustawienia.Zestaw.pokazTylkoZdjecie = false;
    };
    // Both values run through the same checks, each compared with zyjace itself, so showing too
    // much and hiding too much are both caught.
    for (const bool zyjace : {false, true}) {
        SCOPED_TRACE(zyjace ? "the living kept back" : "the living shown");
        KV_OpisOsoby opis;
        opis.hideRestricted = true;
        opis.hideLiving = zyjace;

        EXPECT_EQ(jan.GetDisplayName(opis).contains(QStringLiteral("Kowalski")), !zyjace);
        EXPECT_TRUE(adam.GetDisplayName(opis).contains(QStringLiteral("Adam")));

        TWidokChart& box = build(1, Jan, ustaw);
        // The format is handed over before BuildOpisy makes the descriptions, as it must be before
        // UlozWidok in the graph below.
        box.OpisSerwisu = opis;
        box.BuildOpisy(nullptr, 1, true);
        EXPECT_EQ(box.Korzen.Osoba.Zastrzezony, zyjace);
        EXPECT_EQ(box.Korzen.Osoba.Tytul.contains(QStringLiteral("Kowalski")), !zyjace);
        // The texts about the root go another way than the box, through PodstawPolaMetryki, and
        // have to obey the same format. The field with just the names comes out empty when the
        // root is kept back.
        EXPECT_EQ(PodstawPolaMetryki(QStringLiteral("#DANE_PROBANTA#"), box).contains(QStringLiteral("Jan")), !zyjace);
        EXPECT_EQ(PodstawPolaMetryki(QStringLiteral("#IMIE_NAZWISKO_PROBANTA#"), box).isEmpty(), zyjace);

        TWidokChart& graf = build(5, Jan, ustaw);
        graf.OpisSerwisu = opis;
        UlozWidok(graf);
        const KVDrzewoItem* wezelJana = graf.Graf.ZnajdzWezel(QStringLiteral("110"));
        const KVDrzewoItem* wezelAdama = graf.Graf.ZnajdzWezel(QStringLiteral("101"));
        ASSERT_TRUE(wezelJana && wezelAdama);
        // The whole label has to be the fixed text exactly when the living are kept back, so a
        // label that hid only part of the data would fail.
        EXPECT_EQ(wezelJana->label == zastrzezona, zyjace) << wezelJana->label.toStdString();
        // The same in both rounds: the deceased person's label is the full one whether or not the
        // living are hidden.
        EXPECT_EQ(wezelAdama->label, GetOsobaLabelGraphviz(adam));
    }
}
