// The website generation run, headless: the fixture family and royal92.ged
// published into a folder, every page parsed and every link followed, the
// folder rules, and a stop or a failure leaving the folder as it was.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <limits>

#include "FamilyBuilder.h"
#include "WebsiteRunFixture.h"
#include "chart/BudujWidok.h"
#include "chart/DrzewoDoPdf.h"
#include "chart/TWidokChart.h"
#include "chart/TrybWyjscia.h"
#include "chart/UkladWidoku.h"
#include "treewindow/EksportWidoku.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/UstawieniaGlobalne.h"
#include "gedcom/GedcomImport.h"
#include "gedcom/_Gedcom.h"
#include "model/TZrodlo.h"
#include "model/TZrodloOdwolanie.h"
#include "model/WebMediaContext.h"
#include "model/ZG_Zdjecie.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

using namespace website_test;

namespace {

class WebsiteRun : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        WebsiteRunFixture::SetUp();
        DodajStronySerwisu(baza, root.filePath(QStringLiteral("dane")));
        u.StopkaStrony = QStringLiteral("<i>Stopka</i> &amp; koniec"); // the author's own markup
    }
    void TearDown() override
    {
        PlikiSerwisu::awariaDlaTestow = nullptr;
        WebsiteRunFixture::TearDown();
    }
    QStringList stagingFolders() const
    {
        return QDir(site()).entryList({QStringLiteral(".ormadesk-serwis-nowy-*")}, QDir::Dirs | QDir::Hidden);
    }
};

} // namespace

TEST_F(WebsiteRun, FixtureFamilyIsPublishedAndEveryPageChecks)
{
    canvas.SzerokoscDanychWWW = QStringLiteral("600");
    ASSERT_TRUE(generate()) << error.toStdString();
    EXPECT_EQ(lastCheck.stan, PrzygotowanieSerwisu::Gotowe);
    EXPECT_FALSE(stopped);
    EXPECT_EQ(positions.first(), 0); // the first tree page
    EXPECT_EQ(positions.last(), 1400);
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

    for (const char* name :
         {"index.html", "kontakt.html", "stylekv.css", "media/drzewo.gif", "media/monografia.gif", "media/zdjecie.png",
          "drzewa/image/znakzwiazku.png", "drzewa/image/znakzgonu.gif", "drzewa/image/arrow.png", "osoby/os1.html",
          "osoby/os8.html", "osoby/os10.html", "zwiazki/zw100.html", "zwiazki/zw101.html", "zdjecia/zdjecie_401.html",
          "monografie/m_1.html", "monografie/zdjecia/1_img_1.jpg", ".ormadesk-serwis.lst"})
        EXPECT_TRUE(QFile::exists(at(QString::fromUtf8(name)))) << name;
    EXPECT_TRUE(stagingFolders().isEmpty());

    // Every page: one head, UTF-8, its links naming files of the site; the
    // record texts arrive as text, never as markup.
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    // start, contact, 10 persons, 2 unions, 7 pictures, 1 monograph; the
    // person index's root, 29 + 29 letter pages, 6 groups and the given
    // names' others; the chronological index's root, 1900-1909 to
    // 1950-1959 and the persons without a year; the union index, the
    // multimedia index and its 4 kinds; the statistics, the anniversaries'
    // main page and its 4 kinds, the monograph and grave-card lists; the
    // lists of trees, history, group photos, sources and the places map, 7
    // linear and 6 graphic tree pages, 1 history event, 1 group photo and 1
    // source
    EXPECT_EQ(w.strony, 131);
    EXPECT_FALSE(w.nazwyB.contains(QStringLiteral("x"))) << w.nazwyB.join(QLatin1Char('|')).toStdString();
    const QString os1 = read(QStringLiteral("osoby/os1.html"));
    {
        // UTF-8 with its byte-order mark, every line ended by CR LF.
        QFile f(at(QStringLiteral("osoby/os1.html")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<!DOCTYPE html>\r\n"));
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_TRUE(bytes.endsWith("\r\n"));
    }
    int zTekstem = 0;
    for (const QString& t : w.teksty)
        zTekstem += t.contains(kZnaki) ? 1 : 0;
    EXPECT_GE(zTekstem, 5); // Jan's page, his wife's, the union's, the children's
    // The author's footer is the author's markup.
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("<i>Stopka</i> &amp; koniec")));

    // Person pages: menu addresses reach the root, the body its neighbours.
    EXPECT_TRUE(os1.contains(QStringLiteral("<a href=\"../index.html\">Start</a>")));
    EXPECT_TRUE(os1.contains(QStringLiteral("<a href=\"../kontakt.html\">Kontakt</a>")));
    EXPECT_TRUE(os1.contains(QStringLiteral("href=\"../stylekv.css\"")));
    EXPECT_TRUE(os1.contains(QStringLiteral("<table width=\"800\" border=\"0\">")));
    EXPECT_TRUE(os1.contains(QStringLiteral("<a href=\"../zwiazki/zw100.html\">(...)</a>")));
    EXPECT_TRUE(os1.contains(QStringLiteral("href=\"os10.html\""))); // the godfather is published
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("<a href=\"index.html\">Start</a>")));
    // Every page of the menu is one the run wrote.
    for (const char* jest : {"drzewa.html", "historia.html", "zg.html", "indeks_miejsc.html", "zrodla.html",
                             "indeks_r.html", "monografie.html", "stat.html", "karty_grobow.html"})
        EXPECT_TRUE(os1.contains(QStringLiteral("<a href=\"../") + QString::fromUtf8(jest) + QStringLiteral("\">")))
            << jest;

    // The monograph: one page, its picture beside it, the icon on the page;
    // the damaged one is neither linked nor listed, but named.
    EXPECT_TRUE(os1.contains(QStringLiteral("<a href=\"../monografie/m_1.html\" target=\"_blank\">")));
    EXPECT_TRUE(read(QStringLiteral("monografie/m_1.html")).contains(QStringLiteral("src=\"zdjecia/1_img_1.jpg\"")));
    EXPECT_TRUE(read(QStringLiteral("monografie/m_1.html")).contains(QStringLiteral("<title>Monografia: ")));
    EXPECT_TRUE(read(QStringLiteral("monografie/m_1.html")).contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("monografie/m_9.html"))));
    EXPECT_FALSE(read(QStringLiteral("osoby/os9.html")).contains(QStringLiteral("monografie/")));
    EXPECT_TRUE(summary.contains(QStringLiteral("Monika"))) << summary.toStdString();
    EXPECT_TRUE(error.isEmpty());

    // Media: copies under their website names, thumbnails 90 pixels high.
    const QString nazwa = baza.GetNazwaPlikuWWW(406, QString(), baza.FindZdjecie(406)->GetFilePath(false));
    EXPECT_FALSE(nazwa.contains(QLatin1Char('#')) || nazwa.contains(QLatin1Char('?')));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("media/") + nazwa + QStringLiteral(".jpg"))));
    QImageReader miniatura(at(QStringLiteral("media/") + nazwa + QStringLiteral("_min.bmp")));
    EXPECT_EQ(miniatura.format(), QByteArray("bmp"));
    EXPECT_EQ(miniatura.size().height(), 90);

    // The restricted person and union keep their secrets.
    EXPECT_TRUE(read(QStringLiteral("osoby/os8.html")).contains(QStringLiteral("<H1>{dane zastrzeżone}")));
    EXPECT_FALSE(read(QStringLiteral("zwiazki/zw101.html")).contains(QStringLiteral("Tajny opis")));

    // The list names every file made, nothing else.
    QStringList lista = read(QStringLiteral(".ormadesk-serwis.lst")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lista.removeFirst();
    EXPECT_EQ(lista, files);

    // The program is as it was before the run.
    EXPECT_FALSE(baza.ZakresAktywny);
    EXPECT_TRUE(baza.Zakres.isEmpty());
    EXPECT_FALSE(canvas.Serwis.linkMonografii);
    EXPECT_FALSE(canvas.Serwis.kontekst);
    EXPECT_EQ(canvas.SzerokoscDanychWWW, QStringLiteral("600"));
}

TEST_F(WebsiteRun, FoldersThatMayNotHoldAWebsite)
{
    const QString dane = root.filePath(QStringLiteral("dane"));
    QDir().mkpath(root.filePath(QStringLiteral("inny")));
    QFile(root.filePath(QStringLiteral("inny/list.txt"))).open(QIODevice::WriteOnly);
    QFile(root.filePath(QStringLiteral("plik"))).open(QIODevice::WriteOnly);
    struct Case
    {
        QString folder;
        PrzygotowanieSerwisu::Stan stan;
    };
    const Case cases[] = {
        {QString(), PrzygotowanieSerwisu::Odmowa},
        {QStringLiteral("www"), PrzygotowanieSerwisu::Odmowa}, // not a whole path
        {QStringLiteral("/"), PrzygotowanieSerwisu::Odmowa},
        {sr.folderDomowy, PrzygotowanieSerwisu::Odmowa},
        {sr.folderDomowy + QStringLiteral("/"), PrzygotowanieSerwisu::Odmowa},
        {root.path(), PrzygotowanieSerwisu::Odmowa}, // above the data file's folder and home
        {dane, PrzygotowanieSerwisu::Odmowa},
        {dane + QStringLiteral("/../dane"), PrzygotowanieSerwisu::Odmowa},
        {QDir::cleanPath(sr.folderProgramu), PrzygotowanieSerwisu::Odmowa},
        {gConfigFolder, PrzygotowanieSerwisu::Odmowa},
        {root.filePath(QStringLiteral("plik")), PrzygotowanieSerwisu::Odmowa},
        {root.filePath(QStringLiteral("inny")), PrzygotowanieSerwisu::Odmowa}, // not empty, no earlier website
        {dane + QStringLiteral("/www"), PrzygotowanieSerwisu::Gotowe},         // a folder of its own may lie below
        {site(), PrzygotowanieSerwisu::Gotowe},
    };
    for (const Case& c : cases) {
        u.FolderSerwisu = c.folder;
        const PrzygotowanieSerwisu p = SerwisWWW(baza, canvas, u, sr).Sprawdz();
        EXPECT_EQ(p.stan, c.stan) << c.folder.toStdString() << " " << p.tekst.toStdString();
    }
    u.FolderSerwisu = root.filePath(QStringLiteral("inny"));
    EXPECT_TRUE(SerwisWWW(baza, canvas, u, sr).Sprawdz().tekst.contains(QStringLiteral("inny")));
    // Nothing was made or deleted by asking.
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("inny/list.txt"))));
    EXPECT_FALSE(QFile::exists(site()));
}

TEST_F(WebsiteRun, StartPageNames)
{
    const std::pair<const char*, bool> cases[] = {
        {"index.html", true}, {"start.htm", true},  {"Strona.HTML", true}, {"../x.html", false},
        {"a/b.html", false},  {"a\\b.html", false}, {"x.txt", false},      {".html", false},
        {"", false},          {"/x.html", false},   {"c:x.html", false},
    };
    for (const auto& [nazwa, dobra] : cases) {
        u.PlikStronyStartowej = QString::fromUtf8(nazwa);
        const PrzygotowanieSerwisu p = SerwisWWW(baza, canvas, u, sr).Sprawdz();
        EXPECT_EQ(p.stan == PrzygotowanieSerwisu::Gotowe, dobra) << nazwa;
    }
    u.PlikStronyStartowej = QStringLiteral("start.htm");
    ASSERT_TRUE(generate());
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("start.htm"))));
    EXPECT_TRUE(read(QStringLiteral("osoby/os2.html")).contains(QStringLiteral("<a href=\"../start.htm\">Start</a>")));
}

TEST_F(WebsiteRun, MissingTemplateIsNamedBeforeAnythingChanges)
{
    QTemporaryDir program;
    const QStringList szablony = SerwisWWW::Szablony();
    for (const QString& s : szablony) {
        QDir().mkpath(QFileInfo(program.filePath(s)).absolutePath());
        if (!s.endsWith(QLatin1String("stylekv.css")))
            QFile::copy(sr.folderProgramu + s, program.filePath(s));
    }
    sr.folderProgramu = program.path() + QLatin1Char('/');
    EXPECT_FALSE(generate());
    EXPECT_EQ(lastCheck.stan, PrzygotowanieSerwisu::Odmowa);
    EXPECT_TRUE(lastCheck.tekst.contains(QStringLiteral("stylekv.css"))) << lastCheck.tekst.toStdString();
    EXPECT_FALSE(QFile::exists(site()));
}

TEST_F(WebsiteRun, SecondRunReplacesOnlyItsOwnFiles)
{
    ASSERT_TRUE(generate());
    QDir().mkpath(at(QStringLiteral("moje")));
    for (const char* name : {"moje/notatki.txt", "uwagi.html", "osoby/dodatek.html"}) {
        QFile f(at(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("moje");
    }
    // The earlier website is recognised; the run asks before replacing it.
    u.PlikStronyStartowej = QStringLiteral("start.html");
    ASSERT_TRUE(generate());
    EXPECT_EQ(lastCheck.stan, PrzygotowanieSerwisu::Pytanie);
    EXPECT_EQ(lastCheck.tekst, GetTekst(96802));
    // Files it did not make survive; its own old start page went.
    for (const char* name : {"moje/notatki.txt", "uwagi.html", "osoby/dodatek.html"})
        EXPECT_EQ(read(QString::fromUtf8(name)), QStringLiteral("moje")) << name;
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("index.html"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("start.html"))));
    // And a third run does the same.
    ASSERT_TRUE(generate());
    EXPECT_EQ(read(QStringLiteral("uwagi.html")), QStringLiteral("moje"));

    // A list that names places outside the folder is not followed.
    const QString cel = root.filePath(QStringLiteral("poza.txt"));
    QFile(cel).open(QIODevice::WriteOnly);
    QFile lista(at(QStringLiteral(".ormadesk-serwis.lst")));
    ASSERT_TRUE(lista.open(QIODevice::Append));
    lista.write("../poza.txt\n/etc/hostname\nmoje/../../poza.txt\n");
    lista.close();
    ASSERT_TRUE(generate());
    EXPECT_TRUE(QFile::exists(cel));
}

TEST_F(WebsiteRun, StopHalfWayLeavesTheOldWebsite)
{
    ASSERT_TRUE(generate());
    const QMap<QString, QByteArray> przed = Zawartosc(site());
    baza.FindOsoba(3)->ImiePierwsze = QStringLiteral("Zmienione");
    int pytania = 0;
    EXPECT_FALSE(generate([&pytania] { return ++pytania > 4; }));
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(Zawartosc(site()), przed);
    EXPECT_TRUE(stagingFolders().isEmpty());
    EXPECT_FALSE(canvas.Serwis.kontekst);
    EXPECT_FALSE(baza.ZakresAktywny);

    // A first run stopped leaves no folder behind.
    u.FolderSerwisu = root.filePath(QStringLiteral("nowy"));
    EXPECT_FALSE(generate([] { return true; }));
    EXPECT_FALSE(QFile::exists(u.FolderSerwisu));
}

TEST_F(WebsiteRun, PersonsAreIndexedUnderTheLettersOfTheirNames)
{
    const auto osoba = [this](int id, const QString& imie, const QString& nazwisko) {
        orma::test::Osoba(baza, id, nazwisko, imie, 1);
    };
    osoba(50, QStringLiteral("Łukasz"), QStringLiteral("Łoś"));
    osoba(51, QStringLiteral("Żaneta"), QStringLiteral("Żak"));
    osoba(52, QStringLiteral("Charles"), QStringLiteral("de Gaulle"));
    osoba(53, QStringLiteral("Yeti"), QStringLiteral("Yeti"));
    osoba(54, QStringLiteral("Ądam"), QStringLiteral("Ącki"));
    osoba(55, QStringLiteral("ćma"), QStringLiteral("ćwik"));
    ASSERT_TRUE(generate()) << error.toStdString();
    struct Przypadek
    {
        const char* plik;
        int id;
        bool jest;
    };
    const Przypadek przypadki[] = {
        {"indeksy/ip2.html", 50, true},   {"indeksy/iml.html", 50, false},  {"indeksy/im2.html", 50, true},
        {"indeksy/ipl.html", 50, false},  {"indeksy/ip5.html", 51, true},   {"indeksy/ipz.html", 51, false},
        {"indeksy/ipd.html", 52, true},   {"indeksy/ipin.html", 52, false}, {"indeksy/ipin.html", 53, true},
        {"indeksy/ipin.html", 54, true},  {"indeksy/imin.html", 54, true},  {"indeksy/ipa.html", 54, false},
        {"indeksy/ip1.html", 55, true},   {"indeksy/im1.html", 55, true},   {"indeksy/ipws.html", 55, true},
        {"indeksy/ipko.html", 55, false}, {"indeksy/ipme.html", 55, true},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(read(QString::fromUtf8(p.plik))
                      .contains(QStringLiteral("../osoby/os") + QString::number(p.id) + QStringLiteral(".html\"")),
                  p.jest)
            << p.plik << " " << p.id;
    // Only this page's letter stands out, closed in the order it opened.
    const QString ip2 = read(QStringLiteral("indeksy/ip2.html"));
    EXPECT_EQ(ip2.count(QStringLiteral("<big><b>")), 1);
    EXPECT_TRUE(ip2.contains(QStringLiteral("<big><b>Ł</b></big>")));
    const QString ipws = read(QStringLiteral("indeksy/ipws.html"));
    EXPECT_TRUE(ipws.contains(QStringLiteral("<big><b>Wszystkie osoby</b></big>")));
    EXPECT_EQ(ipws.count(QStringLiteral("<big><b>")), 1);
    // Jan, born in 1900, in the chronological index's first interval.
    EXPECT_TRUE(read(QStringLiteral("indeksy/ic1900.html")).contains(QStringLiteral("../osoby/os1.html")));
    EXPECT_TRUE(read(QStringLiteral("indeks_ch.html")).contains(QStringLiteral("indeksy/ic1900.html")));
    EXPECT_TRUE(read(QStringLiteral("indeksy/icinne.html")).contains(QStringLiteral("../osoby/os50.html")));
    const QString root = read(QStringLiteral("indeks_a.html"));
    EXPECT_TRUE(root.contains(QStringLiteral("HREF=\"indeksy/ip2.html\"")));
    EXPECT_FALSE(root.contains(QStringLiteral("<big><b>")));
    EXPECT_TRUE(SprawdzSerwis(site()).bledy.isEmpty());
}

TEST_F(WebsiteRun, IndexesArePublishedAndAStopAmongThemLeavesTheOldWebsite)
{
    ASSERT_TRUE(generate());
    const QString zw = read(QStringLiteral("indeks_zw.html"));
    EXPECT_TRUE(zw.contains(QStringLiteral("zwiazki/zw100.html")));
    EXPECT_TRUE(zw.contains(QStringLiteral("osoby/os1.html\">&lt;b&gt;x&lt;/b&gt;"))) << zw.toStdString();
    EXPECT_FALSE(zw.contains(kZnaki));
    for (const char* name : {"indeks_m.html", "indeksy/m_zdjecie.html", "indeksy/m_audio_wideo.html",
                             "indeksy/m_url.html", "indeksy/m_inne.html"})
        EXPECT_TRUE(QFile::exists(at(QString::fromUtf8(name)))) << name;
    const QString zdjecia = read(QStringLiteral("indeksy/m_zdjecie.html"));
    EXPECT_TRUE(zdjecia.contains(QStringLiteral("../osoby/os1.html")));
    EXPECT_FALSE(zdjecia.contains(kZnaki));
    EXPECT_TRUE(read(QStringLiteral("index.html")).contains(QStringLiteral("indeks_zw.html")));

    const QMap<QString, QByteArray> przed = Zawartosc(site());
    baza.FindOsoba(3)->ImiePierwsze = QStringLiteral("Zmienione");
    // Among the person index's letters, in the union index's rows, and
    // after the first multimedia kind.
    for (int etap : {51, 150, 401}) {
        EXPECT_FALSE(generate([this, etap] { return !positions.isEmpty() && positions.last() >= etap; })) << etap;
        EXPECT_TRUE(stopped) << etap;
        EXPECT_TRUE(error.isEmpty()) << etap;
        EXPECT_EQ(Zawartosc(site()), przed) << etap;
        EXPECT_TRUE(stagingFolders().isEmpty()) << etap;
    }
}

TEST_F(WebsiteRun, FileThatCannotBeWrittenIsNamedAndChangesNothing)
{
    ASSERT_TRUE(generate());
    const QMap<QString, QByteArray> przed = Zawartosc(site());
    PlikiSerwisu::awariaDlaTestow = [](AtomicBatchWriter::Step step, const QString& path) {
        return !(step == AtomicBatchWriter::Step::Write && path.endsWith(QLatin1String("osoby/os3.html")));
    };
    EXPECT_FALSE(generate());
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(error.contains(QStringLiteral("os3.html"))) << error.toStdString();
    EXPECT_EQ(summary, error);
    EXPECT_EQ(Zawartosc(site()), przed);
    EXPECT_TRUE(stagingFolders().isEmpty());
}

// The run's files go to the disk on writing threads in batches: every file
// of a run larger than a batch arrives whole, a name written twice keeps its
// last bytes, a page given in parts is the whole page, and a file failing
// deep in the run (on a writing thread) is named and changes nothing.
TEST_F(WebsiteRun, FilesWrittenOnTheWritingThreadsArriveWholeOrNotAtAll)
{
    const QString folder = root.filePath(QStringLiteral("pliki"));
    constexpr int kPliki = 4500; // more than two batches
    const auto tresc = [](int i) -> QByteArray { return QByteArray::number(i) + QByteArray(i % 700, 'x'); };
    const auto nazwa = [](int i) { return QStringLiteral("osoby/os%1.html").arg(i); };
    {
        PlikiSerwisu pliki(folder);
        ASSERT_TRUE(pliki.Rozpocznij());
        for (int i = 0; i < kPliki; ++i)
            ASSERT_TRUE(pliki.Zapisz(nazwa(i), tresc(i))) << i;
        ASSERT_TRUE(pliki.Zapisz(nazwa(7), "ostatnie"));
        ASSERT_TRUE(pliki.ZapiszCzesci(QStringLiteral("indeksy/rocz_ur.html"),
                                       {QStringLiteral("<HTML>\r"), QStringLiteral("\nŻ"), QStringLiteral("</HTML>")}));
        ASSERT_TRUE(pliki.Zatwierdz()) << pliki.Blad().toStdString();
        EXPECT_EQ(pliki.Lista().size(), kPliki + 1);
    }
    const QMap<QString, QByteArray> po = Zawartosc(folder);
    EXPECT_EQ(po.size(), kPliki + 2); // with the list of the run
    for (int i = 0; i < kPliki; ++i)
        ASSERT_EQ(po.value(nazwa(i)), i == 7 ? QByteArray("ostatnie") : tresc(i)) << i;
    EXPECT_EQ(po.value(QStringLiteral("indeksy/rocz_ur.html")),
              TextFileBytes(QStringLiteral("<HTML>\r\nŻ</HTML>"), false));

    PlikiSerwisu::awariaDlaTestow = [](AtomicBatchWriter::Step step, const QString& path) {
        return !(step == AtomicBatchWriter::Step::Write && path.endsWith(QLatin1String("osoby/os3999.html")));
    };
    PlikiSerwisu pliki(folder);
    ASSERT_TRUE(pliki.Rozpocznij());
    bool odmowa = false;
    for (int i = 0; i < kPliki && !odmowa; ++i)
        odmowa = !pliki.Zapisz(nazwa(i), "nowe");
    EXPECT_FALSE(pliki.Zatwierdz());
    EXPECT_TRUE(pliki.Blad().contains(QStringLiteral("os3999.html"))) << pliki.Blad().toStdString();
    EXPECT_EQ(Zawartosc(folder), po);
    EXPECT_TRUE(
        QDir(folder).entryList({QStringLiteral(".ormadesk-serwis-nowy-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The staged files take their places a whole folder at a time where the
// website's folder holds nothing else there, and one by one beside anything
// else it holds: either way every file of the run is new, the earlier run's
// files it did not make again are gone, and everything else stays.
TEST_F(WebsiteRun, StagedFilesTakeTheirPlacesByWholeFoldersOrOneByOne)
{
    const QString folder = root.filePath(QStringLiteral("pliki"));
    const auto run = [&folder](const QStringList& nazwy, const QByteArray& tresc) {
        PlikiSerwisu pliki(folder);
        ASSERT_TRUE(pliki.Rozpocznij());
        for (const QString& n : nazwy)
            ASSERT_TRUE(pliki.Zapisz(n, tresc + n.toUtf8())) << n.toStdString();
        ASSERT_TRUE(pliki.Zatwierdz()) << pliki.Blad().toStdString();
    };
    const QStringList wspolne{QStringLiteral("a.html"),
                              QStringLiteral("osoby/os1.html"),
                              QStringLiteral("zwiazki/zw1.html"),
                              QStringLiteral("monografie/m1.html"),
                              QStringLiteral("monografie/zdjecia/z1.jpg"),
                              QStringLiteral("media/m1.jpg"),
                              QStringLiteral("drzewa/gleboko/d1.html")};
    run(wspolne + QStringList{QStringLiteral("b.html"), QStringLiteral("osoby/os2.html"),
                              QStringLiteral("indeksy/i1.html"), QStringLiteral("drzewa/gleboko/d2.html")},
        "1:");
    // The user's own files: beside the program's in a folder, deeper down,
    // and an empty folder of his.
    const QMap<QString, QByteArray> wlasne{{QStringLiteral("zwiazki/moje.txt"), "moje"},
                                           {QStringLiteral("monografie/zdjecia/moje.jpg"), "moje"},
                                           {QStringLiteral("moje.html"), "moje"}};
    for (auto it = wlasne.cbegin(); it != wlasne.cend(); ++it) {
        QFile f(folder + QLatin1Char('/') + it.key());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/media/puste")));

    for (const char* tresc : {"2:", "3:"}) {
        const QStringList druga = wspolne + QStringList{QStringLiteral("nowy/n1.html")};
        run(druga, tresc);
        QMap<QString, QByteArray> oczekiwane = wlasne;
        for (const QString& n : druga)
            oczekiwane.insert(n, QByteArray(tresc) + n.toUtf8());
        QMap<QString, QByteArray> jest = Zawartosc(folder);
        jest.remove(PlikiSerwisu::NazwaListy());
        EXPECT_EQ(jest, oczekiwane) << tresc;
        EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/media/puste")).isDir());
        EXPECT_TRUE(
            QDir(folder).entryList({QStringLiteral(".ormadesk-serwis-nowy-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
        EXPECT_EQ(PlikiSerwisu::ListaPoprzednia(folder), druga);
    }
}

TEST_F(WebsiteRun, NamesOutsideTheFolderAreRefused)
{
    const std::pair<const char*, bool> cases[] = {
        {"osoby/os1.html", true},
        {"a.html", true},
        {"../a.html", false},
        {"/a.html", false},
        {"a/../b", false},
        {"a//b", false},
        {"a\\b", false},
        {"c:/a", false},
        {"./a", false},
        {"", false},
        {".ormadesk-serwis.lst", false},
        {".ormadesk-serwis-nowy-x/a", false},
        {"a\nb", false},
    };
    for (const auto& [nazwa, dobra] : cases)
        EXPECT_EQ(PlikiSerwisu::CzyNazwaWewnatrz(QString::fromUtf8(nazwa)), dobra) << nazwa;
}

TEST_F(WebsiteRun, Royal92IsPublished)
{
    _Gedcom g;
    QString blad;
    ASSERT_TRUE(g.WczytajPlikGedcom(orma::test::sharedDataPath(QStringLiteral("gedcom/royal92.ged")), &blad))
        << blad.toStdString();
    g.ParsujGedcom();
    KVBaza royal;
    importGedcomFamilies(g, royal, {});
    ASSERT_EQ(royal.GetOsobaCount(false), 3010);
    royal.PlikDanych = root.filePath(QStringLiteral("dane/royal92.kv"));
    sr.plikDanych = royal.PlikDanych;
    u.ProfilDanych = 0;
    SerwisWWW run(royal, canvas, u, sr);
    ASSERT_NE(run.Sprawdz().stan, PrzygotowanieSerwisu::Odmowa);
    ASSERT_TRUE(run.GenerujStrony({}, {})) << run.Blad.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(QDir(at(QStringLiteral("osoby"))).entryList(QDir::Files).size(), 3010);
    EXPECT_GE(QDir(at(QStringLiteral("zwiazki"))).entryList(QDir::Files).size(), 1400);
    const QString victoria = [&] {
        for (int i = 0; i < royal.GetOsobaCount(false); ++i) {
            TDaneOsoby* o = royal.GetOsobaItem(i, false);
            if (o->ImiePierwsze == QLatin1String("Victoria") && o->Nazwisko == QLatin1String("Hanover"))
                return QString::number(o->Id);
        }
        return QString();
    }();
    ASSERT_FALSE(victoria.isEmpty());
    QFile strona(at(QStringLiteral("osoby/os") + victoria + QStringLiteral(".html")));
    ASSERT_TRUE(strona.open(QIODevice::ReadOnly));
    const QString tekst = QString::fromUtf8(strona.readAll());
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kensington,Palace,London,England")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("../zwiazki/zw")));
}

// ---- tree, history, group-photo, source and places-map pages ------------------------

namespace {

// The row of the tree list that links the view's graphic page.
QString wierszWidoku(const QString& lista, int id)
{
    const qsizetype od = lista.indexOf(QStringLiteral("drzewa/h_drzewo_%1.html#").arg(id));
    if (od < 0)
        return {};
    return lista.mid(od, lista.indexOf(QStringLiteral("</tr>"), od) - od);
}

} // namespace

TEST_F(WebsiteRun, TreePagesAnchorTheirPersonsAndCountThem)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString lista = read(QStringLiteral("drzewa.html"));
    // Listed: the box and linear views with a person; neither the fan, nor
    // the view without a person, nor the default view.
    for (int id : {201, 203, 10000, 100005})
        EXPECT_FALSE(wierszWidoku(lista, id).isEmpty()) << id;
    for (int id : {202, 204, -100})
        EXPECT_FALSE(lista.contains(QStringLiteral("h_drzewo_%1.html").arg(id))) << id;
    EXPECT_TRUE(lista.contains(QStringLiteral("Potomkowie &lt;b&gt;x&lt;/b&gt;")));
    // Each count is its own view's: filling 10000 leaves 100005's placeholder
    // to its own view (Żyjący alone).
    EXPECT_FALSE(lista.contains(QStringLiteral("#WIDOK_NUM_")));
    EXPECT_TRUE(wierszWidoku(lista, 100005).contains(QStringLiteral("text-align:center\">1</td>")))
        << wierszWidoku(lista, 100005).toStdString();

    // The graphic page: every shown person's box carries its anchor and
    // links its page; the hidden branch is not drawn, counted or linked.
    const QString h201 = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    for (int id : {1, 2, 3})
        EXPECT_TRUE(h201.contains(QStringLiteral("<a name=\"%1\"></a><a href=\"../osoby/os%1.html\">").arg(id))) << id;
    EXPECT_FALSE(h201.contains(QStringLiteral("<a name=\"4\">")));
    EXPECT_TRUE(h201.contains(QStringLiteral(" onload=\"showHash()\" ")));
    EXPECT_TRUE(h201.contains(QStringLiteral("DrawLineView(")));
    int pokazane = 0;
    for (int id = 1; id <= 10; ++id)
        pokazane +=
            read(QStringLiteral("osoby/os%1.html").arg(id)).contains(QStringLiteral("h_drzewo_201.html#%1").arg(id));
    EXPECT_TRUE(wierszWidoku(lista, 201).contains(QStringLiteral(">%1</td>").arg(pokazane)));
    EXPECT_FALSE(read(QStringLiteral("osoby/os4.html")).contains(QStringLiteral("h_drzewo_201")));
    // The person index rows carry the same icons.
    EXPECT_TRUE(read(QStringLiteral("indeksy/ipws.html")).contains(QStringLiteral("../drzewa/h_drzewo_201.html#1\"")));
    // The linear page has the view's heading; a view without a person says so.
    EXPECT_TRUE(read(QStringLiteral("drzewa/drzewo_201.html")).contains(QStringLiteral("<b>Potomkowie &lt;b&gt;")));
    EXPECT_TRUE(read(QStringLiteral("drzewa/drzewo_204.html")).contains(GetTekst(207)));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("drzewa/h_drzewo_204.html"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("drzewa/drzewo_-100.html"))));

    // The fan is published as the ancestors tree of its person; the saved
    // view stays a fan.
    const QString h202 = read(QStringLiteral("drzewa/h_drzewo_202.html"));
    for (int id : {1, 2, 3})
        EXPECT_TRUE(h202.contains(QStringLiteral("<a name=\"%1\">").arg(id))) << id;
    EXPECT_EQ(baza.FindWidok(202)->Ustawienia.Tryb, 4);
    // The restricted person's tree publishes the person, not its picture.
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("drzewa/h_drzewo_205.html"))));
    const TZdjecie* tajne = baza.FindZdjecie(410);
    EXPECT_FALSE(
        QFile::exists(at(QStringLiteral("media/") + baza.GetNazwaPlikuWWW(410, QString(), tajne->GetFilePath(false)) +
                         QStringLiteral(".jpg"))));
    // The linear structure links its persons too.
    EXPECT_TRUE(read(QStringLiteral("drzewa/h_drzewo_203.html")).contains(QStringLiteral("<a name=\"3\">")));

    // Every page parses, its links and every tree anchor they name resolve.
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WebsiteRun, WithoutGraphicTreesNoPageLinksIntoThem)
{
    u.DrzewaGraficzne = false;
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString lista = read(QStringLiteral("drzewa.html"));
    EXPECT_TRUE(wierszWidoku(lista, 201).isEmpty());  // boxes
    EXPECT_FALSE(wierszWidoku(lista, 203).isEmpty()); // the linear structure
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("drzewa/h_drzewo_203.html"))));
    for (const char* strona : {"osoby/os1.html", "indeksy/ipws.html", "indeksy/ipk.html"})
        EXPECT_FALSE(read(QString::fromUtf8(strona)).contains(QStringLiteral("h_drzewo_"))) << strona;
    EXPECT_TRUE(SprawdzSerwis(site()).bledy.isEmpty());

    // Both tree kinds off: the view pages are empty, no graphic page is made.
    u.DrzewaLiniowe = false;
    ASSERT_TRUE(generate());
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("drzewa/drzewo_201.html"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("drzewa/h_drzewo_201.html"))));
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("drzewa.html"))));
}

TEST_F(WebsiteRun, OnlyTheWebsiteDrawingCarriesThePersonsAnchors)
{
    TWidokChart widok(*baza.FindWidok(201), &baza);
    ChartBuildContext kontekst;
    BudujWidok(kontekst, widok);
    widok.BuildOpisy(nullptr, 1, true);
    UlozWidok(widok);
    const auto html = [&widok](bool serwis) -> QString {
        ChartOutput out;
        out.Serwis = serwis;
        EksportHtmlGraficzny(out, widok, false);
        return out.ListaHTML.join(QLatin1Char('\n')) + out.ListaRysowania.join(QLatin1Char('\n'));
    };
    EXPECT_TRUE(html(true).contains(QStringLiteral("<a name=\"1\">")));
    EXPECT_TRUE(html(true).contains(QStringLiteral("../osoby/os1.html")));
    EXPECT_FALSE(html(false).contains(QStringLiteral("<a name=")));
    EXPECT_FALSE(html(false).contains(QStringLiteral("osoby/os")));
    // PDF: the same chart, no link to a person's page anywhere in the file.
    const QString pdf = root.filePath(QStringLiteral("widok.pdf"));
    ASSERT_EQ(DrzewoDoPdf(widok, nullptr, pdf, 1.0, QStringLiteral("onepage"), false, true, false),
              WynikWydruku::Zapisano);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_FALSE(bajty.contains("os1.html"));
    EXPECT_FALSE(bajty.contains("/URI"));
}

// A source citing a published person, a person outside the data and an id
// with no citation, listed in that order: the list counts and the page
// shows the published person's citation alone.
TEST_F(WebsiteRun, ASourceShowsOnlyTheCitationsOfPublishedRecords)
{
    TZrodlo* zrodlo = baza.FindZrodlo(501);
    ASSERT_NE(zrodlo, nullptr);
    auto* obcy = new TZrodloOdwolanie;
    obcy->ID = 603;
    obcy->IdObiektu = 9999;
    obcy->TypObiektu = TZrodloOdwolanie::TypOsoba;
    obcy->IdZrodla = 501;
    obcy->Strona = QStringLiteral("strona obcego");
    baza.AddOdwolanie(obcy);
    zrodlo->Odwolania.prepend(699);
    zrodlo->Odwolania.prepend(603);
    ASSERT_TRUE(generate()) << error.toStdString();
    EXPECT_TRUE(read(QStringLiteral("zrodla.html")).contains(QStringLiteral("zrodla/zr_501.html\">")));
    EXPECT_TRUE(read(QStringLiteral("zrodla.html")).contains(QStringLiteral("</a> (1)</td>")));
    const QString strona = read(QStringLiteral("zrodla/zr_501.html"));
    EXPECT_TRUE(strona.contains(QStringLiteral("<A HREF=\"../osoby/os1.html\">")));
    EXPECT_TRUE(strona.contains(QStringLiteral("<td align=\"right\" valign=\"top\">1</td>")));
    EXPECT_FALSE(strona.contains(QStringLiteral("<td align=\"right\" valign=\"top\">2</td>")));
    EXPECT_FALSE(strona.contains(QStringLiteral("strona obcego")));
    EXPECT_FALSE(strona.contains(QStringLiteral("os9999")));
}

TEST_F(WebsiteRun, HistoryGroupPhotoSourceAndMapPages)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    // Family history: the list links the history's own event only.
    const QString historia = read(QStringLiteral("historia.html"));
    EXPECT_TRUE(historia.contains(QStringLiteral("historia/his_302.html")));
    EXPECT_FALSE(historia.contains(QStringLiteral("his_301")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("historia/his_301.html"))));
    const QString his = read(QStringLiteral("historia/his_302.html"));
    EXPECT_TRUE(his.contains(QStringLiteral("<b>Zjazd &lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;</b> &#149; &lt;b&gt;")));
    // A picture, a deleted item and a document: two rows numbered 1 and 2.
    EXPECT_TRUE(his.contains(QStringLiteral("<H2>Multimedia</H2>")));
    EXPECT_TRUE(his.contains(QStringLiteral("valign=\"top\">1</td>")));
    EXPECT_TRUE(his.contains(QStringLiteral("valign=\"top\">2</td>")));
    EXPECT_FALSE(his.contains(QStringLiteral("valign=\"top\">3</td>")));
    EXPECT_TRUE(his.contains(QStringLiteral("<table width=\"400\">")));

    // Group photos: the list's thumbnail and the photo's page with its
    // picture; only published persons are linked.
    const QString zg = read(QStringLiteral("zg.html"));
    EXPECT_TRUE(zg.contains(QStringLiteral("src=\"zg/zg_701_min.bmp\"")));
    EXPECT_TRUE(zg.contains(QStringLiteral("<BR>Kategoria: &lt;b&gt;")));
    QImageReader obraz(at(QStringLiteral("zg/zg_701.jpg")));
    EXPECT_EQ(obraz.format(), QByteArray("jpeg"));
    EXPECT_EQ(QImageReader(at(QStringLiteral("zg/zg_701_min.bmp"))).size().height(), 150);
    const QString zg701 = read(QStringLiteral("zg/zg_701.html"));
    EXPECT_TRUE(zg701.contains(QStringLiteral("<a href=\"../osoby/os1.html\">")));
    EXPECT_FALSE(zg701.contains(QStringLiteral("os9999")));
    EXPECT_TRUE(zg701.contains(QStringLiteral("src=\"zg_701.jpg\"")));

    // Sources: a source whose only citation names no published person gets
    // neither a row nor a page.
    const QString zrodla = read(QStringLiteral("zrodla.html"));
    EXPECT_TRUE(
        zrodla.contains(QStringLiteral("zrodla/zr_501.html\">&lt;b&gt;x&lt;/b&gt; &amp; &#39; &quot;</a> (1)")));
    EXPECT_FALSE(zrodla.contains(QStringLiteral("zr_502")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("zrodla/zr_502.html"))));
    EXPECT_TRUE(read(QStringLiteral("zrodla/zr_501.html")).contains(QStringLiteral("<A HREF=\"../osoby/os1.html\">")));

    // The places map: the name escaped in the list and inside the script.
    const QString mapa = read(QStringLiteral("indeks_miejsc.html"));
    EXPECT_TRUE(mapa.contains(QStringLiteral("Miasto &lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(mapa.contains(QStringLiteral("new adressInfo('Miasto \\x3Cb\\x3Ex\\x3C/b\\x3E & \\' \\\"'")));
    EXPECT_TRUE(mapa.contains(QStringLiteral("href=\"osoby/os1.html\"")));
    EXPECT_FALSE(mapa.contains(QStringLiteral("Miasto <b>")));

    // The menu of every page names these pages.
    const QString start = read(QStringLiteral("index.html"));
    for (const char* strona : {"drzewa.html", "historia.html", "zg.html", "zrodla.html", "indeks_miejsc.html"})
        EXPECT_TRUE(start.contains(QString::fromUtf8(strona))) << strona;
    EXPECT_TRUE(SprawdzSerwis(site()).bledy.isEmpty());
}

TEST_F(WebsiteRun, StopAmongTheTreePagesLeavesTheOldWebsite)
{
    ASSERT_TRUE(generate());
    const QMap<QString, QByteArray> przed = Zawartosc(site());
    baza.FindOsoba(3)->ImiePierwsze = QStringLiteral("Zmienione");
    EXPECT_FALSE(generate([this] { return !positions.isEmpty(); }));
    EXPECT_TRUE(stopped);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_LT(positions.last(), 50);
    EXPECT_EQ(Zawartosc(site()), przed);
    EXPECT_TRUE(stagingFolders().isEmpty());
}

// The tree icons of a person's page: one per view in the id scope, the
// view's name escaped.
TEST(WebsiteTreeLinks, OnePerViewInTheScope)
{
    KVBaza baza;
    auto* p = new TDaneOsoby;
    p->Id = 10001;
    baza.AddOsoba(p);
    const IdList ids{201, 202, 203};
    const QStringList names{QStringLiteral("Drzewo"), QStringLiteral("A & B <\"x\">"), QStringLiteral("Poza")};
    ZakresId zakres;
    zakres.Rozpocznij();
    for (const int id : {201, 202, 10001})
        zakres.Dodaj(id);
    EXPECT_EQ(LinkiDrzewOsoby(*p, ids, names, zakres),
              QStringLiteral("<a href=\"../drzewa/h_drzewo_201.html#10001\"><img border=\"0\" "
                             "src=\"../media/drzewo.gif\" title=\"Drzewo\"></a> "
                             "<a href=\"../drzewa/h_drzewo_202.html#10001\"><img border=\"0\" "
                             "src=\"../media/drzewo.gif\" title=\"A &amp; B &lt;&quot;x&quot;&gt;\"></a> "));
    EXPECT_EQ(LinkiDrzewOsoby(*p, ids, names, ZakresId()).count(QStringLiteral("<a ")), 3);
}

TEST_F(WebsiteRun, ACycleAndIdsThatNameNoRecordLeaveNoLinkWithoutItsTarget)
{
    // Cyklus is his own father: trees of every kind of him. Views, place
    // uses, unions and group-photo markers name ids of no record.
    orma::test::Osoba(baza, 20, QStringLiteral("Kolowy"), QStringLiteral("Cyklus"), 1);
    orma::test::Osoba(baza, 21, QStringLiteral("Kolowa"), QStringLiteral("Matka"), 0);
    orma::test::Dziecko(*orma::test::Zwiazek(baza, 120, 20, 21), 20);
    // Petla is his own grandfather, through his son Syn.
    orma::test::Osoba(baza, 22, QStringLiteral("Kolowy"), QStringLiteral("Petla"), 1);
    orma::test::Osoba(baza, 23, QStringLiteral("Kolowa"), QStringLiteral("Zona"), 0);
    orma::test::Osoba(baza, 24, QStringLiteral("Kolowy"), QStringLiteral("Syn"), 1);
    orma::test::Osoba(baza, 25, QStringLiteral("Kolowa"), QStringLiteral("Synowa"), 0);
    orma::test::Dziecko(*orma::test::Zwiazek(baza, 122, 22, 23), 24);
    orma::test::Dziecko(*orma::test::Zwiazek(baza, 123, 24, 25), 22);
    const auto widok = [this](int id, int korzen, int tryb, int typ) {
        auto* w = new TWidok;
        w->ID = id;
        w->Nazwa = QStringLiteral("Widok%1").arg(id);
        w->cIdOsoby = korzen;
        w->Ustawienia.Tryb = tryb;
        w->TypZob = typ;
        baza.Widoki.Append(w);
    };
    int id = 221;
    for (int tryb : {1, 2, 3, 4, 5})
        widok(id++, 20, tryb, 1);
    widok(id++, 20, 3, 2);
    for (int tryb : {1, 2, 3, 5})
        widok(id++, 22, tryb, 1);
    for (int tryb : {1, 5})
        widok(id++, 99999, tryb, 1);
    auto* m = new TMiejsce;
    m->ID = 820;
    m->Nazwa = QStringLiteral("Nigdzie");
    m->AddOdw(1, 99999, -1);
    m->AddOdw(11, 99998, -2);
    m->AddOdw(21, 99997, 99999);
    baza.Miejsca.Append(m);
    baza.FindOsoba(20)->Miejsceur = QStringLiteral("Nigdzie");

    ASSERT_TRUE(generate()) << error.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    // The views of no person are listed under their kind, linked to their
    // pages' tops; the cycle's person is linked into the trees that hold him.
    const QString drzewa = read(QStringLiteral("drzewa.html"));
    EXPECT_FALSE(drzewa.contains(QStringLiteral("#99999")));
    EXPECT_FALSE(drzewa.contains(QStringLiteral("Widok232")));
    EXPECT_TRUE(drzewa.contains(QStringLiteral("drzewa/h_drzewo_232.html\"")));
    const QString osoba = read(QStringLiteral("osoby/os20.html"));
    for (const char* drzewo : {"h_drzewo_221.html#20", "h_drzewo_223.html#20"})
        EXPECT_TRUE(osoba.contains(QString::fromLatin1(drzewo))) << drzewo;
}

TEST_F(WebsiteRun, UnionsAndGroupPhotoMarkersNamingNoPersonLinkNoPage)
{
    // Jan's unions with spouses and a group photo with markers of ids that
    // name no person, the int limits among them.
    const int brak[] = {-5, 0, 99999, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    ZG_Zdjecie* zg = baza.FindZdjecieGrupowe(701);
    ASSERT_NE(zg, nullptr);
    int id = 130;
    for (int osoba : brak) {
        orma::test::Zwiazek(baza, id++, 1, osoba);
        zg->AddElement(ZG_Element::Make(QStringLiteral("Nikt"), QString(), osoba, 300, 200, 20, 20, 1, 2));
    }
    ASSERT_TRUE(generate()) << error.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}
