// Relinking missing media files by name in a folder tree, and the portable
// edition's import of a desktop data file with its files.

#include "MediaFixture.h"

#include "datafile/TDM.h"
#include "foundation/GenTeksty.h"
#include "media/MediaRelink.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"

using orma::Button;
using orma::MessageScript;
using orma::media::MediaRelink;
using orma::media::RelinkRow;

namespace {

// Adds a row reader to the shared media fixture. GoogleTest builds a new fixture object for each
// test, so records one test puts in baza do not reach the next.
class MediaRelinkTest : public orma::test::MediaFixture
{
protected:
    // Gathers the fourth column from top to bottom, so one comparison checks both the outcome and
    // the order of the rows. After a search it holds the folder found or "-"; after an import,
    // "OK" or an error text.
    QStringList czwarte(const MediaRelink& r) const
    {
        QStringList c;
        for (const RelinkRow& w : r.Wiersze())
            c << w.fourth;
        return c;
    }
};

} // namespace

TEST_F(MediaRelinkTest, MissingFilesAreFoundByNameInAnyCaseTheFirstMetWinsAndFoldersNeverMatch)
{
    // No picture is ever written under this folder, so every record that points into it counts as
    // missing.
    const QString stare = path(QStringLiteral("stary dysk/"));
    zdjecie(1, stare + QStringLiteral("babcia.jpg"));
    zdjecie(2, stare + QStringLiteral("slub.png"));
    zdjecie(3, stare + QStringLiteral("katalog.jpg"));
    zdjecie(4, QStringLiteral("https://example.org/strona"), TZdjecie::TypStronaWWW);
    zdjecie(5, picture(multimedia + QStringLiteral("/jest.jpg"))); // not missing
    auto* zg = new ZG_Zdjecie;
    zg->ID = 6;
    zg->Plik = stare + QStringLiteral("zjazd.jpg");
    baza.AddZdjecieGrupowe(zg);
    auto* o = new TZrodloOdwolanie;
    o->ID = 7;
    // Slot 1 names a missing local file and slot 2 a web address, so this one record gives a
    // single row, of kind Skan1.
    o->SetPlik(1, stare + QStringLiteral("akt.jpg"));
    o->SetPlik(2, QStringLiteral("http://example.org/akt.jpg"));
    baza.AddOdwolanie(o);

    MediaRelink r(&baza);
    // Mode 0 works on the base passed to the constructor and needs no data file; the imports
    // further down use mode 1.
    r.SetTryb(QString(), 0);
    r.OdswiezListe();
    // Photos 1, 2 and 3 come first, then group photo 6, then the scan of record 7. The row indexes
    // used below rely on this order, and the assertion stops the test before an index could run
    // past the list.
    ASSERT_EQ(r.Wiersze().size(), 5); // neither the web page nor the web scan
    EXPECT_EQ(r.Wiersze()[3].kind, RelinkRow::ZdjecieGrupowe);
    EXPECT_EQ(r.Wiersze()[4].kind, RelinkRow::Skan1);

    const QString nowy = path(QStringLiteral("nowy/"));
    // Differs from the stored "babcia.jpg" in letter case and lies one level down, so it is found
    // only by a search that ignores case and enters subfolders.
    picture(nowy + QStringLiteral("Zdjecia/BABCIA.JPG"));
    picture(nowy + QStringLiteral("slub.png"));          // the folder's own file comes first...
    picture(nowy + QStringLiteral("Inne/slub.png"));     // ...before a subfolder's
    QDir().mkpath(nowy + QStringLiteral("katalog.jpg")); // a folder of that name
    picture(nowy + QStringLiteral("zg/zjazd.jpg"));
    ASSERT_TRUE(r.Szukaj(nowy));
    // Rows 0, 1 and 3 have a folder. Row 2 met only a directory called katalog.jpg, and no akt.jpg
    // exists yet for row 4, so both stay at "-".
    EXPECT_EQ(czwarte(r), (QStringList{nowy + QStringLiteral("Zdjecia/"), nowy, QStringLiteral("-"),
                                       nowy + QStringLiteral("zg/"), QStringLiteral("-")}));
    EXPECT_EQ(r.Znalezione(), 3);

    // A second search keeps what the first found and finds the rest.
    const QString trzeci = path(QStringLiteral("trzeci/"));
    // A second babcia.jpg, which would replace the first result if the new search started again
    // from nothing.
    picture(trzeci + QStringLiteral("babcia.jpg"));
    picture(trzeci + QStringLiteral("akt.jpg"));
    ASSERT_TRUE(r.Szukaj(trzeci));
    EXPECT_EQ(r.Wiersze()[0].fourth, nowy + QStringLiteral("Zdjecia/"));
    EXPECT_EQ(r.Wiersze()[4].fourth, trzeci);

    r.Zastosuj();
    EXPECT_TRUE(r.Zmieniono);
    EXPECT_TRUE(baza.IsModified());
    // The file as it is written on disk.
    EXPECT_EQ(baza.FindZdjecie(1)->Plik, nowy + QStringLiteral("Zdjecia/BABCIA.JPG"));
    EXPECT_EQ(baza.FindZdjecieGrupowe(6)->Plik, nowy + QStringLiteral("zg/zjazd.jpg"));
    // The test's own pointer shows the new path, so the relink changed the very object handed to
    // AddOdwolanie. The path is the folder found plus the file name.
    EXPECT_EQ(o->GetPlik(1, true), trzeci + QStringLiteral("akt.jpg"));
    // The relinked records leave the list; the one not found stays.
    ASSERT_EQ(r.Wiersze().size(), 1);
    EXPECT_EQ(r.Wiersze()[0].id, 3);

    // The search's refusals.
    EXPECT_FALSE(r.Szukaj(QString()));
    EXPECT_FALSE(r.Szukaj(path(QStringLiteral("nie-ma"))));
    EXPECT_EQ(MessageScript::texts(), (QStringList{GetTekst(27), GetTekst(28)}));
}

TEST_F(MediaRelinkTest, TheImportCopiesEveryFileIntoThePortableFoldersAndWritesTheNewPaths)
{
    // The desktop edition's data file: two photos of one name and different
    // sizes from two folders, one given with "..", a monograph, a scan.
    const QString stacjonarna = path(QStringLiteral("stacjonarna/"));
    // The two sizes give the files different content, so keeping only one portret.jpg would lose a
    // picture.
    picture(stacjonarna + QStringLiteral("a/portret.jpg"), 40, 30);
    picture(stacjonarna + QStringLiteral("b/portret.jpg"), 80, 60);
    picture(stacjonarna + QStringLiteral("skan.png"));
    {
        // The source base lives only in this block. Once it is written to rodzina.kv it is gone,
        // so the import has to get everything from the file.
        KVBaza zrodlo;
        const auto dodaj = [&zrodlo](int id, const QString& plik) {
            auto* z = new TZdjecie;
            z->ID = id;
            z->Plik = plik;
            zrodlo.AddZdjecie(z);
        };
        dodaj(1, stacjonarna + QStringLiteral("a/portret.jpg"));
        dodaj(2, stacjonarna + QStringLiteral("a/../b/portret.jpg"));
        // This file is never created, so its row must end with an error text while the rest of the
        // import goes on.
        dodaj(3, stacjonarna + QStringLiteral("brak.jpg"));
        auto* o = new TDaneOsoby;
        o->Id = 10;
        zrodlo.AddOsoba(o);
        auto* c = new TZrodloOdwolanie;
        c->ID = 20;
        c->SetPlik(1, stacjonarna + QStringLiteral("skan.png"));
        zrodlo.AddOdwolanie(c);
        KVBaza* poprzednia = gBaza;
        gBaza = &zrodlo;
        TDM modul;
        ASSERT_TRUE(modul.ZapiszBaze(zrodlo, stacjonarna + QStringLiteral("rodzina.kv"), false, false, false));
        // Put back before the block ends, because zrodlo is destroyed there and the global would
        // be left pointing at it.
        gBaza = poprzednia;
    }
    // The folder takes its name from the data file and the monograph from the person's id:
    // rodzina.kv and person 10 give rodzina_monografie/10.rvf. The copy follows the new data
    // file's name, genealogia_monografie/10.rvf.
    textFile(stacjonarna + QStringLiteral("rodzina_monografie/10.rvf"), "<html>monografia</html>");
    const QString konfiguracja = path(QStringLiteral("korvex/kv/"));
    textFile(konfiguracja + QStringLiteral("todoList.xml"), "<todo/>");
    // The Baza entry is what OstatniPlikWersjiStacjonarnej reads back below to learn which data
    // file to import.
    textFile(konfiguracja + QStringLiteral("kv8.ini"),
             QByteArray("[Dane]\r\nBaza=") + (stacjonarna + QStringLiteral("rodzina.kv")).toUtf8() + "\r\n");

    const QString portable = path(QStringLiteral("KV-DANE/"));
    QDir().mkpath(portable);
    const QString poprzedniPlik = gDataFilePath;
    // PlikDocelowy is not set in this test, so the place the import writes to comes from this
    // global. It is restored after Zastosuj.
    gDataFilePath = portable + QStringLiteral("genealogia.kv");
    // With files divided by kind, photos go to the zdjecia subfolder and scans to zrodla, as
    // checked below.
    UstawieniaGlobalne::WersjaMobilnaDzielPliki = true;
    // Starts as true so that the false chosen on r later shows up as a changed setting.
    UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow = true;

    MediaRelink r;
    // Mode 1 only takes note of the data file; Wczytaj has to follow before there are rows to
    // import.
    r.SetTryb(orma::media::OstatniPlikWersjiStacjonarnej(konfiguracja), 1);
    EXPECT_EQ(r.PlikDanych(), stacjonarna + QStringLiteral("rodzina.kv"));
    EXPECT_TRUE(r.Wiersze().isEmpty()); // nothing loaded yet
    ASSERT_TRUE(r.Wczytaj(r.PlikDanych()));
    ASSERT_EQ(r.Wiersze().size(), 5);
    EXPECT_EQ(r.Wiersze()[0].kind, RelinkRow::Monografia);
    // The to-do file is copied from this folder to FolderKonfiguracji, so both are set before
    // Zastosuj.
    r.FolderKonfiguracjiStacjonarnej = konfiguracja;
    r.FolderKonfiguracji = path(QStringLiteral("KV-CONFIG/"));
    QDir().mkpath(r.FolderKonfiguracji);
    r.ZachowajStrukture = false;
    // Answers are queued in advance, because the question comes up while Zastosuj is running.
    MessageScript::push(Button::Yes); // copy the to-do files
    r.Zastosuj();
    gDataFilePath = poprzedniPlik;

    // Rows run monograph, photos 1 to 3, scan. Only the fourth, brak.jpg, carries text 523, and
    // the scan after it is still copied.
    EXPECT_EQ(czwarte(r), (QStringList{QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK"), GetTekst(523),
                                       QStringLiteral("OK")}));
    // The option changed is kept in the settings.
    EXPECT_FALSE(UstawieniaGlobalne::WersjaMobilnaZachowajStruktureFolderow);
    EXPECT_TRUE(QFile::exists(multimedia + QStringLiteral("/zdjecia/portret.jpg")));
    EXPECT_TRUE(QFile::exists(multimedia + QStringLiteral("/zdjecia/portret (1).jpg")));
    EXPECT_TRUE(QFile::exists(multimedia + QStringLiteral("/zrodla/skan.png")));
    EXPECT_TRUE(QFile::exists(portable + QStringLiteral("genealogia_monografie/10.rvf")));
    EXPECT_TRUE(QFile::exists(r.FolderKonfiguracji + QStringLiteral("todoList.xml")));
    // Nothing left the multimedia folder.
    EXPECT_EQ(QDir(path(QString())).entryList(QDir::Dirs | QDir::NoDotAndDotDot).contains(QStringLiteral("b")), false);

    KVBaza wynik;
    TDM modul;
    ASSERT_TRUE(modul.WczytajBaze(wynik, portable + QStringLiteral("genealogia.kv"), true));
    // A copied file is stored as "[#] " and its path below the multimedia folder, so this value
    // means multimedia/zdjecia/portret.jpg.
    EXPECT_EQ(wynik.FindZdjecie(1)->Plik, QStringLiteral("[#] zdjecia/portret.jpg"));
    EXPECT_EQ(wynik.FindZdjecie(2)->Plik, QStringLiteral("[#] zdjecia/portret (1).jpg"));
    // A file that could not be copied keeps its stored path.
    EXPECT_EQ(wynik.FindZdjecie(3)->Plik, stacjonarna + QStringLiteral("brak.jpg"));
    EXPECT_TRUE(r.Zmieniono);
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Dane zostały skopiowane do wersji mobilnej programu KV"));
}

TEST_F(MediaRelinkTest, AStoppedImportWritesNoDataFile)
{
    const QString dane = path(QStringLiteral("d/rodzina.kv"));
    {
        KVBaza zrodlo;
        auto* z = new TZdjecie;
        z->ID = 1;
        z->Plik = picture(path(QStringLiteral("d/x.jpg")));
        zrodlo.AddZdjecie(z);
        TDM modul;
        ASSERT_TRUE(modul.ZapiszBaze(zrodlo, dane, false, false, false));
    }
    MediaRelink r;
    r.SetTryb(dane, 1);
    ASSERT_TRUE(r.Wczytaj(dane));
    r.PlikDocelowy = path(QStringLiteral("p/genealogia.kv"));
    // Stops the import from inside its own progress report, so Zastosuj has already begun when the
    // stop arrives.
    r.postep = [&r](const QString&) { r.Stop(); };
    r.Zastosuj();
    EXPECT_FALSE(QFile::exists(r.PlikDocelowy));
    // A data file that cannot be loaded leaves an empty list.
    EXPECT_FALSE(r.Wczytaj(path(QStringLiteral("nie-ma.kv"))));
    EXPECT_TRUE(r.Wiersze().isEmpty());
}

TEST_F(MediaRelinkTest, WithTheFolderStructureKeptASourcePathWithDotDotStaysInsideTheMultimediaFolder)
{
    const QString dane = path(QStringLiteral("d/rodzina.kv"));
    const QString plik = picture(path(QStringLiteral("d/x/y.jpg")));
    {
        KVBaza zrodlo;
        auto* z = new TZdjecie;
        z->ID = 1;
        // Resolves to the picture created above: d/x/../.. returns to the root, d/x/.. leaves d,
        // and x/y.jpg ends at d/x/y.jpg.
        z->Plik = path(QStringLiteral("d/x/../../d/x/../x/y.jpg"));
        zrodlo.AddZdjecie(z);
        TDM modul;
        ASSERT_TRUE(modul.ZapiszBaze(zrodlo, dane, false, false, false));
    }
    MediaRelink r;
    r.SetTryb(dane, 1);
    ASSERT_TRUE(r.Wczytaj(dane));
    r.PlikDocelowy = path(QStringLiteral("p/genealogia.kv"));
    QDir().mkpath(path(QStringLiteral("p")));
    // Without division by kind, the folders below multimedia come from the source path alone.
    r.DzielPliki = false;
    r.ZachowajStrukture = true;
    MessageScript::push(Button::No);
    r.Zastosuj();
    KVBaza wynik;
    TDM modul;
    ASSERT_TRUE(modul.WczytajBaze(wynik, r.PlikDocelowy, true));
    const QString stored = wynik.FindZdjecie(1)->Plik;
    // Has to hold before mid(4) below, which cuts off exactly these four characters.
    ASSERT_TRUE(stored.startsWith(QLatin1String("[#] "))) << stored.toStdString();
    EXPECT_FALSE(stored.contains(QLatin1String("..")));
    const QString copied = multimedia + QLatin1Char('/') + stored.mid(4);
    EXPECT_TRUE(QFile::exists(copied));
    // Canonical paths have ".." and links resolved, so real locations are compared. The added
    // slash keeps a sibling folder whose name merely begins like the multimedia folder's from
    // matching.
    EXPECT_TRUE(QFileInfo(copied).canonicalFilePath().startsWith(QFileInfo(multimedia).canonicalFilePath() + "/"));
    // Only the tail is compared, since the folders above d depend on where the test's temporary
    // tree lies.
    EXPECT_TRUE(stored.endsWith(QLatin1String("/d/x/y.jpg"))) << stored.toStdString();
    Q_UNUSED(plik);
}
