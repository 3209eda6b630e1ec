// The jobs of the viewer and export window without the window: the names
// they make, the export and the full copy, the viewer package, and the
// portal upload with its data file against the test's own https server.

#include "../model/ModelTestSupport.h"
#include "LocalHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "datafile/TDM.h"
#include "datafile/ZestawyFile.h"
#include "foundation/Globals.h"
#include "model/ZestawParametrow.h"
#include "foundation/Clock.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TZdjecie.h"
#include "online/Http_manager.h"
#include "online/KvViewJob.h"

using namespace orma::online;
namespace {

// A file that is missing or can't be opened reads as an empty array, the same as an empty file.
// Comparing two reads therefore proves something only where the file is known to exist, which is
// why the tests check r.ok or a known content first.
QByteArray czytaj(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder must exist beforehand, since opening a QFile creates the file but no directories. An
// existing file is truncated, so a second call replaces its content. ASSERT_TRUE returns from this
// helper only; the calling test runs on with the failure recorded.
void zapisz(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

TEST(KvViewNamesTest, ViewerFileNameKeepsOneNamePerSource)
{
    const QString a = viewerFileName(QStringLiteral("/home/u/Zdjecia/Foto.JPG"));
    // The expected name is built by hand: the base name in lower case, the NazwaMiniatury value of
    // the lower-cased full path, then the lower-cased extension. Foto.JPG in Zdjecia and foto.jpg
    // in zdjecia thus come to one name.
    EXPECT_EQ(a, QStringLiteral("foto_") + NazwaMiniatury(QStringLiteral("/home/u/zdjecia/foto.jpg")) +
                     QStringLiteral(".jpg"));
    EXPECT_EQ(a, viewerFileName(QStringLiteral("/home/u/zdjecia/foto.jpg")));
    // The folder is part of the name, because pictures from many folders end up side by side in
    // one. Equal file names from two folders must not meet there.
    EXPECT_NE(a, viewerFileName(QStringLiteral("/home/u/inne/foto.jpg")));
    // The result must stay a single path component, or joining it to the target folder could lead
    // out of that folder.
    EXPECT_FALSE(viewerFileName(QStringLiteral("/a/../../etc/passwd")).contains(QLatin1Char('/')));
}

TEST(KvViewNamesTest, ViewRowsAndExportNames)
{
    // The row number is the index plus one, so index 0 gives "1)" and index 2 gives "3)". A count
    // of -1 stands for an unknown number of persons and is shown as a question mark.
    EXPECT_EQ(viewRowText(0, QStringLiteral("Dziadkowie"), 12, 10450),
              QStringLiteral("1) Dziadkowie {osób: 12 ID: 10450}"));
    EXPECT_EQ(viewRowText(2, QStringLiteral("Nowy"), -1, 10460), QStringLiteral("3) Nowy {osób: ? ID: 10460}"));

    // A fixed time keeps the dated names predictable. 10:30 appears as 10-30 in them, without the
    // colon.
    const QDateTime teraz(QDate(2024, 5, 1), QTime(10, 30));
    // The row text is made by viewRowText itself, so the export name is tested on the form the
    // list really shows. Its leading "1) " is dropped, and both colons become underscores:
    // "Dziadkowie {osób_ 12 ID_ 10450}".
    const QString wiersz = viewRowText(0, QStringLiteral("Dziadkowie"), 12, 10450);
    // Each row pairs the options with the whole expected name. In the last one the apostrophe, the
    // dot, the hash and the slash each turn into one underscore while spaces stay, so "/../" gives
    // four underscores and "O'Brien. #1/../x" ends as "O_Brien_ _1____x".
    const struct
    {
        ExportNameOptions opcje;
        const char* nazwa;
    } przypadki[] = {
        {{}, "Rodzina.kv"},
        {{false, true, true, Ograniczenie::Rodziny, QStringLiteral("Zielińscy"), {}},
         "RodzinaZielińscy 2024-05-01 10-30.kv"},
        {{true, false, false, Ograniczenie::Widok, {}, wiersz}, "RodzinaDziadkowie {osób_ 12 ID_ 10450}.kv"},
        // The family name with a kind that has none adds nothing.
        {{false, true, false, Ograniczenie::Brak, QStringLiteral("Nowak"), {}}, "Rodzina.kv"},
        // Characters a file name may not hold, and a path in the family text.
        {{false, true, false, Ograniczenie::Rodziny, QStringLiteral("O'Brien. #1/../x"), {}},
         "RodzinaO_Brien_ _1____x.kv"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed name
    // tells which row it was.
    for (const auto& p : przypadki)
        EXPECT_EQ(exportTargetName(QStringLiteral("/dane/Rodzina.kv"), p.opcje, teraz), QString::fromUtf8(p.nazwa))
            << p.nazwa;
}

// A small database saved as Rodzina.kv with pictures beside it.
class KvViewJobTest : public orma::test::ModelTest
{
protected:
    // Builds the data the tests count on: persons 1 and 2 in union 100 with child 3, pictures 200
    // and 201 sharing one file, 202 with the same file name in another folder, and 203 whose file
    // does not exist. Changing any of this changes the expected names and counts below.
    void SetUp() override
    {
        ModelTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no portal test starts
        // without a working server.
        ASSERT_TRUE(server.ok());
        // The server's certificate is its own, so the client has to be told to accept it as an
        // authority; otherwise the https connection would be refused.
        http.zaufaneCa = {server.certificate()};
        http.czasBezruchuMs = 3000;
        // The root ends in a slash, so the tests can append relative paths to it directly.
        root = IncludeTrailingSlash(dir.path());
        QDir().mkpath(root + QStringLiteral("src/a"));
        QDir().mkpath(root + QStringLiteral("src/b"));
        QDir().mkpath(root + QStringLiteral("out"));
        zapisz(root + QStringLiteral("src/a/foto.jpg"), QByteArrayLiteral("AAAA"));
        zapisz(root + QStringLiteral("src/b/foto.jpg"), QByteArrayLiteral("BBBB")); // same size, other content
        osoba(1, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Jan");
            o.Nazwisko = QStringLiteral("Zieliński");
            o.Plec = 1;
        });
        osoba(2, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Anna");
            o.Plec = 0;
        });
        osoba(3, [](TDaneOsoby& o) {
            o.ImiePierwsze = QStringLiteral("Ewa");
            o.Plec = 2;
        });
        TRodzina* z = zwiazek(100, 1, 2);
        auto* d = new TDziecko;
        d->IdOsoby = 3;
        z->AddDziecko(d);
        // Persons have to be added before their pictures, because zdjecie() looks the person up
        // and writes to the record at once.
        zdjecie(200, 1, root + QStringLiteral("src/a/foto.jpg"));
        zdjecie(201, 1, root + QStringLiteral("src/a/foto.jpg"));
        zdjecie(202, 2, root + QStringLiteral("src/b/foto.jpg"));
        zdjecie(203, 2, root + QStringLiteral("src/brak.jpg"));
        plik = root + QStringLiteral("Rodzina.kv");
        TDM dm;
        ASSERT_TRUE(dm.ZapiszBaze(baza, plik, false, false, false));
        baza.PlikDanych = plik;
        // Set after the save, so the database counts as changed when a job starts. run() checks
        // that the mark is still there afterwards; a test that saves or reads the database again
        // has to set it again.
        baza.SetModified(true);
    }

    // Links picture and person both ways: the record names the person in DotyczyId, and the
    // person's Zdjecia list holds the picture's number. The hash is taken from the file as it is
    // now, so rewriting the file later leaves the record with the older hash.
    TZdjecie* zdjecie(int id, int osoba, const QString& path)
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Typ = TZdjecie::TypZdjecie;
        z->Plik = path;
        z->Nazwa = QStringLiteral("zdj%1").arg(id);
        z->Hash = BackupApiFileSha256(path);
        z->DotyczyTyp = 1;
        z->DotyczyId = osoba;
        z->Prywatne = 10;
        baza.AddZdjecie(z);
        baza.FindOsoba(osoba)->Zdjecia.append(id);
        return z;
    }

    // The common starting options; a test changes only what it is about. The out folder already
    // exists from SetUp, but the prog and docs folders do not, so the viewer tests create the
    // program folder and set plikProgramu themselves.
    KvViewOptions opcje(KvViewMode mode)
    {
        KvViewOptions o;
        o.mode = mode;
        o.folder = root + QStringLiteral("out");
        // The job takes its time from the options and not from the clock, which makes dated file
        // names exact in the expectations.
        o.teraz = QDateTime(QDate(2024, 5, 1), QTime(10, 30));
        o.folderProgramu = root + QStringLiteral("prog");
        o.folderKolumn = root + QStringLiteral("prog/columns");
        o.folderFiltrow = root + QStringLiteral("prog/Filtry");
        o.folderDokumentow = root + QStringLiteral("docs");
        o.portalHost = server.host();
        o.konto = QStringLiteral("rodzina");
        o.uzytkownik = QStringLiteral("jan@example.org");
        o.haslo = QStringLiteral("tajne");
        return o;
    }

    // Runs one job and checks after it that the open database still points at its own file and is
    // still marked as changed. Tests that need the job object afterwards, for instance for
    // job.profil(), build it themselves and go without these checks.
    KvViewResult run(const KvViewOptions& o, std::function<bool()> stop = {})
    {
        KvViewJob job(baza, o, http);
        job.setStopRequested(std::move(stop));
        KvViewResult r = job.run();
        // The open database is never the job's output.
        EXPECT_EQ(baza.PlikDanych, plik);
        EXPECT_TRUE(baza.IsModified());
        return r;
    }

    // The copy written by a job.
    void load(const QString& path, KVBaza& into)
    {
        TDM dm;
        ASSERT_TRUE(dm.WczytajBaze(into, path, true)) << path.toStdString();
    }

    orma::MessageScriptScope script;
    // Members are destroyed in reverse order, so http goes before the server it talks to and
    // before the temporary folder.
    orma::test::LocalHttpsServer server;
    QTemporaryDir dir;
    Http_manager http;
    QString root, plik;
};

TEST_F(KvViewJobTest, ExportSharesOneFileAndNamesTwoApart)
{
    // A file whose own name is the keyed name of another: neither copy
    // replaces the other.
    zapisz(root + QStringLiteral("src/b/foto_204.jpg"), QByteArrayLiteral("CCCC"));
    QDir().mkpath(root + QStringLiteral("src/c"));
    zapisz(root + QStringLiteral("src/c/foto.jpg"), QByteArrayLiteral("DDDD"));
    // 205 is added before 204 on purpose. It takes foto_204.jpg as its own name; for 204 both
    // foto.jpg and its keyed name foto_204.jpg are then in use, so the next try, foto_204_2.jpg,
    // is expected.
    zdjecie(205, 2, root + QStringLiteral("src/b/foto_204.jpg"));
    zdjecie(204, 2, root + QStringLiteral("src/c/foto.jpg"));
    {
        TDM dm;
        // The file on disk must hold the two new pictures before its bytes are remembered, and the
        // changed mark is needed again for the check in run().
        ASSERT_TRUE(dm.ZapiszBaze(baza, plik, false, false, false));
        baza.SetModified(true);
    }
    const QByteArray przed = czytaj(plik);
    const KvViewResult r = run(opcje(KvViewMode::EksportKv));
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    EXPECT_EQ(r.cel, root + QStringLiteral("out/Rodzina.kv"));
    EXPECT_EQ(czytaj(plik), przed) << "the open data file is never written";
    // The missing file is named, and its record keeps its path.
    EXPECT_EQ(r.nieskopiowane, QStringList{root + QStringLiteral("src/brak.jpg")});
    EXPECT_TRUE(r.komunikat.contains(QStringLiteral("brak.jpg")));

    KVBaza kopia;
    load(r.cel, kopia);
    const QString m = root + QStringLiteral("out/multimedia/zdjecia/");
    // 200 and 201 name the same source, so both records point at one copy. 202 has the same file
    // name but another source, and so gets its own number added to the name.
    EXPECT_EQ(kopia.FindZdjecie(200)->Plik, m + QStringLiteral("foto.jpg"));
    EXPECT_EQ(kopia.FindZdjecie(201)->Plik, m + QStringLiteral("foto.jpg"));
    EXPECT_EQ(kopia.FindZdjecie(202)->Plik, m + QStringLiteral("foto_202.jpg"));
    EXPECT_EQ(kopia.FindZdjecie(203)->Plik, root + QStringLiteral("src/brak.jpg"));
    // The contents are compared as well as the paths, since a right name over the wrong picture
    // would otherwise pass.
    EXPECT_EQ(czytaj(m + QStringLiteral("foto.jpg")), QByteArrayLiteral("AAAA"));
    EXPECT_EQ(czytaj(m + QStringLiteral("foto_202.jpg")), QByteArrayLiteral("BBBB"));
    EXPECT_EQ(kopia.FindZdjecie(205)->Plik, m + QStringLiteral("foto_204.jpg"));
    EXPECT_EQ(kopia.FindZdjecie(204)->Plik, m + QStringLiteral("foto_204_2.jpg"));
    EXPECT_EQ(czytaj(m + QStringLiteral("foto_204.jpg")), QByteArrayLiteral("CCCC"));
    EXPECT_EQ(czytaj(m + QStringLiteral("foto_204_2.jpg")), QByteArrayLiteral("DDDD"));
    EXPECT_EQ(kopia.GetOsobaCount(false), 3);
}

TEST_F(KvViewJobTest, RefusedTargetsAndFolders)
{
    // Into the open file's own folder without a name option the export
    // would replace the open data file.
    KvViewOptions o = opcje(KvViewMode::EksportKv);
    // With root as the target and no name option, the name comes out as Rodzina.kv, which is the
    // very path of the open file. The job has to refuse and say why.
    o.folder = root;
    const QByteArray przed = czytaj(plik);
    KvViewResult r = run(o);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.komunikat.isEmpty());
    EXPECT_EQ(czytaj(plik), przed);
    // With the date in the name it is a new file.
    o.nazwa.data = true;
    r = run(o);
    EXPECT_TRUE(r.ok) << r.komunikat.toStdString();
    EXPECT_EQ(r.cel, root + QStringLiteral("Rodzina2024-05-01 10-30.kv"));

    // A folder that does not exist is refused and not created, so a mistyped path leaves nothing
    // behind on the disk.
    o.folder = root + QStringLiteral("nie-ma");
    r = run(o);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.komunikat, QStringLiteral("Wskaż prawidłowy katalog!"));
    EXPECT_FALSE(QFileInfo::exists(o.folder));
}

TEST_F(KvViewJobTest, StopOrFailureLeavesThePreviousExport)
{
    // The first export must succeed, as it provides the older files that the stopped one has to
    // leave alone.
    ASSERT_TRUE(run(opcje(KvViewMode::EksportKv)).ok);
    const QString out = root + QStringLiteral("out/");
    const QByteArray kv = czytaj(out + QStringLiteral("Rodzina.kv"));
    const QByteArray foto = czytaj(out + QStringLiteral("multimedia/zdjecia/foto.jpg"));
    // New content, then a stop half-way through the media.
    zapisz(root + QStringLiteral("src/a/foto.jpg"), QByteArrayLiteral("NEW!"));
    baza.FindOsoba(1)->Nazwisko = QStringLiteral("Zmieniony");
    // The counter makes the stop fall at a fixed place: questions one to three are answered with
    // false, the fourth and all later ones with true. If the job asks more or less often, the stop
    // moves to another step.
    int pytania = 0;
    const KvViewResult r = run(opcje(KvViewMode::EksportKv), [&pytania] { return ++pytania > 3; });
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.przerwano);
    EXPECT_EQ(czytaj(out + QStringLiteral("Rodzina.kv")), kv);
    EXPECT_EQ(czytaj(out + QStringLiteral("multimedia/zdjecia/foto.jpg")), foto);
    QStringList left;
    // Hidden files are listed too, so a temporary copy whose name starts with a dot would also be
    // found. The list comes sorted by name, which the comparison relies on.
    for (const QFileInfo& fi :
         QDir(out + QStringLiteral("multimedia/zdjecia")).entryInfoList(QDir::Files | QDir::Hidden))
        left << fi.fileName();
    EXPECT_EQ(left, (QStringList{QStringLiteral("foto.jpg"), QStringLiteral("foto_202.jpg")})) << "no staged leftovers";
}

TEST_F(KvViewJobTest, FullCopyKeepsEveryRecordAndMonographsWithFiles)
{
    // Persons 1 and 2 have monographs registered; only 1's file exists.
    for (int id : {1, 2}) {
        TMonografia m;
        m.ID = id;
        m.Dotyczy = 1;
        baza.Monografie.append(m);
    }
    const QString mono = root + QStringLiteral("Rodzina_monografie/");
    QDir().mkpath(mono);
    zapisz(mono + QStringLiteral("1.rvf"), QByteArrayLiteral("rvf1"));
    KvViewOptions o = opcje(KvViewMode::PelnaKopia);
    // opcje() leaves the monograph folder unset, so it is given here; the copy finds 1.rvf through
    // it.
    o.folderMonografii = mono;
    // Declared outside the block so that the copy can be compared after the job that wrote it is
    // gone.
    KVBaza kopia;
    {
        KvViewJob job(baza, o, http);
        const KvViewResult r = job.run();
        ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
        load(r.cel, kopia);
    }
    // The counts are compared with the open database rather than with fixed numbers, so a change
    // of the fixture does not break this test.
    EXPECT_EQ(kopia.GetOsobaCount(false), baza.GetOsobaCount(false));
    EXPECT_EQ(kopia.GetZwiazekCount(false), baza.GetZwiazekCount(false));
    EXPECT_EQ(kopia.GetZdjecieCount(false), baza.GetZdjecieCount(false));
    const QString nowe = root + QStringLiteral("out/Rodzina_monografie/");
    EXPECT_EQ(czytaj(nowe + QStringLiteral("1.rvf")), QByteArrayLiteral("rvf1"));
    // A registered monograph without a file is no failure: the job still reports success and makes
    // no empty file for it.
    EXPECT_FALSE(QFileInfo::exists(nowe + QStringLiteral("2.rvf")));
}

// With no stored profile of the chosen export kind, the kind's preset is the
// job's profile and becomes the display-scope profile too; a kind the user
// adjusted (stored) leaves the display profile as it was.
TEST_F(KvViewJobTest, AKindNeverAdjustedPutsItsPresetIntoTheDisplayScope)
{
    // Removes the stored profiles of all four kinds, numbers 30 to 33. It has to run first,
    // because a profile left in the registry would make its kind count as adjusted, and again at
    // the end so that the one saved here does not reach other tests.
    const auto usun = [] {
        Registry r;
        for (int k = 0; k < 4; ++k)
            r.DeleteKey(QStringLiteral("Filtr/") + FiltrDanychProfilName(30 + k));
    };
    usun();
    FiltrDanych poczatkowy;
    poczatkowy.Historia = 0;
    poczatkowy.Zdarzenia = 0;
    poczatkowy.Multimedia = 0;
    poczatkowy.OdwolaniaZrodla = 1;
    poczatkowy.Komentarze = 1;
    poczatkowy.KodAtrybutow = {80};
    // Puts seven fields into one vector, so that a single comparison covers them and a failure
    // prints them all. The attribute codes are not among them and are compared separately.
    const auto zakres = [](const FiltrDanych& f) {
        return std::vector<int>{f.Historia,   f.Zdarzenia,  f.Multimedia,  f.OdwolaniaZrodla,
                                f.Komentarze, f.KartyGrobu, f.OsobaNotatki};
    };
    // The kind k has two numbers: its stored profile is 30 + k and its preset for the display is k
    // + 10. For k = 3 that is profile 33 and preset 13. Expected values come from applying the
    // preset to a copy of the same starting profile.
    for (int k = 0; k < 4; ++k) {
        // A fresh copy for each kind, because the job writes through the pointer and would
        // otherwise pass one kind's result on to the next.
        FiltrDanych wyswietlania = poczatkowy;
        FiltrDanych oczekiwany = poczatkowy;
        applyFiltrPreset(oczekiwany, k + 10, true);
        KvViewOptions o = opcje(KvViewMode::EksportKv);
        o.profil = k;
        o.profilWyswietlania = &wyswietlania;
        KvViewJob job(baza, o, http);
        ASSERT_TRUE(job.run().ok) << k;
        EXPECT_EQ(zakres(wyswietlania), zakres(oczekiwany)) << k;
        EXPECT_EQ(wyswietlania.KodAtrybutow, oczekiwany.KodAtrybutow) << k;
        EXPECT_EQ(zakres(job.profil()), zakres(oczekiwany)) << k;
    }

    // The adjusted kind is number 3: its profile is saved under 33 and chosen with profil = 3.
    // Multimedia is set to 0 after the preset, so it is a value of the saved profile that can be
    // looked for in the job's.
    FiltrDanych zapisany;
    applyFiltrPreset(zapisany, 33, true);
    zapisany.Multimedia = 0;
    ASSERT_TRUE(saveFiltrDanych(zapisany, FiltrDanychProfilName(33)));
    FiltrDanych wyswietlania = poczatkowy;
    KvViewOptions o = opcje(KvViewMode::EksportKv);
    o.profil = 3;
    o.profilWyswietlania = &wyswietlania;
    KvViewJob job(baza, o, http);
    ASSERT_TRUE(job.run().ok);
    // The pointer to the display profile was given as before, so unchanged values show that the
    // job left it alone by choice, not for want of a target.
    EXPECT_EQ(zakres(wyswietlania), zakres(poczatkowy));
    EXPECT_EQ(wyswietlania.KodAtrybutow, poczatkowy.KodAtrybutow);
    EXPECT_EQ(job.profil().Multimedia, 0);
    usun();
}

// A database read from a file is exported with the names that file gives the
// user fields, not with the program's.
TEST_F(KvViewJobTest, AnExportKeepsTheUserFieldNamesOfTheFileRead)
{
    const QStringList plikowe{QStringLiteral("Parafia"), QStringLiteral("Herb"), QStringLiteral("Przydomek"),
                              QStringLiteral("Ród")};
    // Pointers to the four settings, so that the loops can set them by index in the same order as
    // the names.
    QString* program[] = {&UstawieniaGlobalne::Pole1, &UstawieniaGlobalne::Pole2, &UstawieniaGlobalne::Pole3,
                          &UstawieniaGlobalne::Pole4};
    for (int n = 0; n < 4; ++n)
        *program[n] = plikowe[n];
    TDM dm;
    ASSERT_TRUE(dm.ZapiszBaze(baza, plik, false, false, false));
    // The file was saved with the first names; changing the settings now makes file and program
    // disagree. Without this the test could not tell which of the two the export took its names
    // from.
    for (int n = 0; n < 4; ++n)
        *program[n] = QStringLiteral("z programu %1").arg(n + 1);
    ASSERT_TRUE(dm.WczytajBaze(baza, plik, true));
    baza.SetModified(true);
    for (KvViewMode mode : {KvViewMode::EksportKv, KvViewMode::PelnaKopia}) {
        const KvViewResult r = run(opcje(mode));
        ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
        // The raw text is searched, not a database read back, because it is the written attribute
        // that matters: for n = 0 it must hold Pole1="Parafia".
        const QString dane = QString::fromUtf8(czytaj(r.cel));
        for (int n = 0; n < 4; ++n)
            EXPECT_TRUE(dane.contains(QStringLiteral("Pole%1=\"%2\"").arg(n + 1).arg(plikowe[n])))
                << int(mode) << " " << n;
        EXPECT_FALSE(dane.contains(QStringLiteral("z programu")));
    }
}

// One package folder goes through several builds in turn: a first full one, one with a new start
// page, one with parts switched off, and one that fails. Each step counts on what the one before
// it left, so the order can't be changed.
TEST_F(KvViewJobTest, ViewerPackage)
{
    const QString prog = root + QStringLiteral("prog/");
    QDir().mkpath(prog + QStringLiteral("columns"));
    QDir().mkpath(prog + QStringLiteral("Filtry"));
    QDir().mkpath(prog + QStringLiteral("RaportySzablony"));
    zapisz(prog + QStringLiteral("RaportySzablony/r_widok.htm"), QByteArrayLiteral("<html>"));
    zapisz(prog + QStringLiteral("ormadesk_en.txt"), QByteArrayLiteral("en"));
    zapisz(prog + QStringLiteral("columns/osoby_Kolumny.ini"), QByteArrayLiteral("[k]"));
    zapisz(prog + QStringLiteral("Filtry/f_osoby.ini"), QByteArrayLiteral("[f]"));
    // A stand-in program that tells where it runs.
    zapisz(prog + QStringLiteral("program"), QByteArrayLiteral("#!/bin/sh\npwd\n"));
    zapisz(root + QStringLiteral("start.rvf"), QByteArrayLiteral("{rvf}"));

    KvViewOptions o = opcje(KvViewMode::Przegladarka);
    o.plikProgramu = prog + QStringLiteral("program");
    o.stronaStartowa = root + QStringLiteral("start.rvf");
    // The slash at the end is deliberate: a later step gives the same folder without it and
    // expects the same package path.
    o.folder = root + QStringLiteral("out/");
    KvViewResult r = run(o);
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    const QString p = root + QStringLiteral("out/KVVIEW/");
    EXPECT_EQ(r.cel, p);
    // The program was written as an ordinary file without the right to execute, so the job has to
    // set that right on the copy; start.sh needs it as well.
    EXPECT_TRUE(QFileInfo(p + QStringLiteral("KVView")).isExecutable());
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("out/start.sh")).isExecutable());
    for (const char* f : {"RaportySzablony/r_widok.htm", "ormadesk_en.txt", "columns/osoby_Kolumny.ini",
                          "Filtry/f_osoby.ini", "strona_start.rvf", "kvview.ini", "dane/dane.xml"})
        EXPECT_TRUE(QFileInfo::exists(p + QLatin1String(f))) << f;
    // These folders must be there even with nothing in them. For dane/dane_monografie the
    // condition holds whatever is on the disk, so that folder may be absent.
    for (const char* f : {"dane/pliki", "dane/dane_monografie", "Ramki/male", "Ramki/duze", "korvex", "HTMLSzablony"})
        EXPECT_TRUE(QFileInfo(p + QLatin1String(f)).isDir() ||
                    QString::fromLatin1(f) == QLatin1String("dane/dane_monografie"))
            << f;

    // Media: two foto.jpg, two names; the missing one keeps its path.
    KVBaza kopia;
    load(p + QStringLiteral("dane/dane.xml"), kopia);
    // The paths in the package's data are relative to the package folder, so it can be moved to
    // another place; on disk the file is p + b.
    const QString a = QStringLiteral("dane/pliki/") + viewerFileName(root + QStringLiteral("src/a/foto.jpg"));
    const QString b = QStringLiteral("dane/pliki/") + viewerFileName(root + QStringLiteral("src/b/foto.jpg"));
    EXPECT_NE(a, b);
    EXPECT_EQ(kopia.FindZdjecie(200)->Plik, a);
    EXPECT_EQ(kopia.FindZdjecie(201)->Plik, a);
    EXPECT_EQ(kopia.FindZdjecie(202)->Plik, b);
    EXPECT_EQ(kopia.FindZdjecie(203)->Plik, root + QStringLiteral("src/brak.jpg"));
    EXPECT_EQ(czytaj(p + b), QByteArrayLiteral("BBBB"));

    // A second build replaces the start page with the one chosen now.
    zapisz(root + QStringLiteral("start2.rvf"), QByteArrayLiteral("{rvf2}"));
    o.stronaStartowa = root + QStringLiteral("start2.rvf");
    r = run(o);
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    EXPECT_EQ(czytaj(p + QStringLiteral("strona_start.rvf")), QByteArrayLiteral("{rvf2}"));

    // kvview.ini: keys in their order, an older key kept.
    zapisz(p + QStringLiteral("kvview.ini"), QByteArrayLiteral("[Ustawienia]\nWlasny=7\nLiczbaGrupa=1\n"));
    // "x" and "x/" are one package; the start page and the column sets and
    // filters not chosen now are deleted from it.
    o.folder = root + QStringLiteral("out");
    o.stronaStartowa.clear();
    o.kopiujKolumny = false;
    o.kopiujFiltry = false;
    r = run(o);
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    EXPECT_EQ(r.cel, p);
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("strona_start.rvf")));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("columns/osoby_Kolumny.ini")));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("Filtry/f_osoby.ini")));
    const QStringList ini = QString::fromUtf8(czytaj(p + QStringLiteral("kvview.ini"))).split(QLatin1Char('\n'));
    // Cuts each line at the first equals sign, so "Wlasny=7" gives "Wlasny". A section header has
    // no such sign and stays whole, which lets one joined string check keys, sections and their
    // order together.
    QStringList keys;
    for (const QString& l : ini)
        if (!l.isEmpty())
            keys << l.section(QLatin1Char('='), 0, 0);
    EXPECT_EQ(keys.join(QLatin1Char(',')),
              QStringLiteral("[Widok],Modul,[Ustawienia],LiczbaGrupa,DomyslnaSzerokoscRamekOsob,"
                             "gDomyslnaSzerokoscRamekOsobNag,gDomyslnaSzerokoscRamekOsobWiersz,"
                             "gDomyslnaSzerokoscRamekOpisZwiazkuWiersz,DomyslnaSzerokoscRamekOsobZdjecia,"
                             "MaksymalnaSzerokoscMiniaturek,RozdzielczoscZdjecRaporty,AddIDToList,"
                             "ShowUserIDZamiastSystemID,gDolaczOznaczenieDzieciRodzenstwa,gCheckBoxPokazOknoMax,"
                             "gKVVIewFormularzIdOsoba,Wlasny,[Etykiety],RaportNaglowek,RaportStopka,Autor,"
                             "[Kalendarz],gCheckBoxZwiazkiTejSamejPlciDozwolone,CheckBoxTylkoZWlaczonaOpcja"));
    EXPECT_TRUE(ini.contains(QStringLiteral("LiczbaGrupa=%1").arg(UstawieniaGlobalne::LiczbaGrupa)));

    // Without the program there is no package: the job fails and the older
    // package stays as it was.
    const QByteArray daneXml = czytaj(p + QStringLiteral("dane/dane.xml"));
    const QByteArray kvview = czytaj(p + QStringLiteral("KVView"));
    // A changed surname makes a newly written data file differ from the older one, so equal bytes
    // afterwards prove that the failed job did not write it.
    baza.FindOsoba(1)->Nazwisko = QStringLiteral("Inny");
    KvViewOptions bez = o;
    bez.plikProgramu = prog + QStringLiteral("nie-ma");
    r = run(bez);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.komunikat.contains(QStringLiteral("nie-ma"))) << r.komunikat.toStdString();
    EXPECT_EQ(czytaj(p + QStringLiteral("dane/dane.xml")), daneXml);
    EXPECT_EQ(czytaj(p + QStringLiteral("KVView")), kvview);

    // start.sh started from another folder runs the package's program in
    // the package's folder.
    QProcess sh;
    // The shell starts in src, and the small program prints its working directory. The expected
    // output is out, the folder that holds start.sh, so the script has to change to its own folder
    // and not rely on the caller's.
    sh.setWorkingDirectory(root + QStringLiteral("src"));
    sh.start(QStringLiteral("/bin/sh"), {root + QStringLiteral("out/start.sh")});
    ASSERT_TRUE(sh.waitForFinished(20000));
    EXPECT_EQ(sh.exitCode(), 0) << sh.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(sh.readAllStandardOutput()).trimmed(), root + QStringLiteral("out"));
}

// The parameter sets travel as the program holds them, with the pictures
// of their own the viewer tiles its charts with; built-in textures, sets
// without a texture and names that are not plain file names copy nothing.
TEST_F(KvViewJobTest, ViewerPackageCarriesTheParameterSetsAndTheirOwnPictures)
{
    const QString prog = root + QStringLiteral("prog/");
    const QString konf = root + QStringLiteral("konf/");
    QDir().mkpath(prog);
    QDir().mkpath(konf);
    zapisz(prog + QStringLiteral("program"), QByteArrayLiteral("#!/bin/sh\n"));
    zapisz(konf + QStringLiteral("moje tlo.jpg"), QByteArrayLiteral("JPG1"));
    zapisz(konf + QStringLiteral("nieuzywane.jpg"), QByteArrayLiteral("JPG2"));
    // This file really exists one level above konf, so following "../poza.png" would succeed. Its
    // absence from the package then shows that the name was turned down, not that nothing was
    // found.
    zapisz(root + QStringLiteral("poza.png"), QByteArrayLiteral("PNG"));

    // Each row is a set's name, whether its texture is on, and the texture's name. Only "moje
    // tlo.jpg" is to be copied; "brak.png" is a plain name without a file and is the one to be
    // reported.
    const struct
    {
        const char* nazwa;
        bool tekstura;
        const char* tekstura_;
    } zestawy[] = {
        {"Wbudowany", true, "Image15"},         {"Własny", true, "moje tlo.jpg"},
        {"Własny drugi", true, "moje tlo.jpg"}, // one picture, one copy
        {"Bez tła", false, "nieuzywane.jpg"},   {"Zgubiony", true, "brak.png"},
        {"Ścieżka", true, "../poza.png"},
    };
    QList<ZestawParametrow*> lista;
    // The sets get the numbers 11 to 16, so id ends as 16 and is used as the last number given
    // out.
    int id = 10;
    for (const auto& z : zestawy) {
        auto* n = new ZestawParametrow;
        n->ID = ++id;
        n->Nazwa = QString::fromUtf8(z.nazwa);
        n->Tekstura = z.tekstura;
        n->NazwaTekstury = QString::fromUtf8(z.tekstura_);
        lista.append(n);
    }
    // The sets are read from a global list, so the test's own are swapped in for the run and the
    // earlier ones wait in lista meanwhile.
    std::swap(lista, ListaZestawowParametrow);
    const int ostatnie = OstatnieIdZestawu;
    OstatnieIdZestawu = id;

    KvViewOptions o = opcje(KvViewMode::Przegladarka);
    o.plikProgramu = prog + QStringLiteral("program");
    o.folderZestawow = konf;
    const KvViewResult r = run(o);

    // The global state is put back before the first ASSERT, since that would leave the function
    // and keep the test's sets in the program's list. After the swap lista holds the test's own
    // objects again, so clearing it frees only those.
    std::swap(lista, ListaZestawowParametrow);
    OstatnieIdZestawu = ostatnie;
    ClearZestawyParametrow(lista);

    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    const QString dane = root + QStringLiteral("out/KVVIEW/dane/");
    QList<ZestawParametrow*> wczytane;
    int ostatnieWczytane = 0;
    ASSERT_TRUE(WczytajZestawy(dane + QStringLiteral("zestawy.xml"), wczytane, ostatnieWczytane, prog));
    // The names are copied out before the sets that were read are freed.
    QStringList nazwy;
    for (const ZestawParametrow* z : wczytane)
        nazwy << z->Nazwa;
    ClearZestawyParametrow(wczytane);
    // All six sets travel, including those whose picture is not copied; only the pictures are
    // chosen.
    EXPECT_EQ(nazwy.size(), 6) << nazwy.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(ostatnieWczytane, id);

    EXPECT_EQ(czytaj(dane + QStringLiteral("moje tlo.jpg")), QByteArrayLiteral("JPG1"));
    EXPECT_FALSE(QFileInfo::exists(dane + QStringLiteral("nieuzywane.jpg")));
    EXPECT_FALSE(QFileInfo::exists(dane + QStringLiteral("Image15")));
    // The two places "../poza.png" would lead to: joined to the dane folder it lands in KVVIEW,
    // joined to KVVIEW it lands in out.
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("out/KVVIEW/poza.png")));
    EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("out/poza.png")));
    // The lost picture is named in the job's closing message (beside the
    // fixture's missing photo); what was never to be copied is not.
    EXPECT_TRUE(r.nieskopiowane.contains(konf + QStringLiteral("brak.png"))) << r.komunikat.toStdString();
    for (const QString& n : r.nieskopiowane)
        EXPECT_FALSE(n.contains(QStringLiteral("poza")) || n.contains(QStringLiteral("nieuzywane"))) << n.toStdString();
    EXPECT_TRUE(r.komunikat.contains(QStringLiteral("brak.png"))) << r.komunikat.toStdString();
}

// ---------------------------------------------------------------------------
// Portal

QByteArray loginOk(const QStringList& items = {})
{
    // A successful login carries the token for the later requests and, under account, the hashes
    // of the files the account already holds. With no argument the list is empty and every picture
    // has to be sent.
    QJsonObject o{{QStringLiteral("status"), QStringLiteral("OK")}, {QStringLiteral("token"), QStringLiteral("T1")}};
    o.insert(QStringLiteral("account"), QJsonObject{{QStringLiteral("items"), QJsonArray::fromStringList(items)}});
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

const QByteArray kOk = R"({"status":"OK","msg":""})";

TEST_F(KvViewJobTest, PortalUploadSendsWhatTheAccountLacks)
{
    // The answers are lined up before the job runs and must match its requests in order: the
    // login, the files, then the data file last.
    server.answerJson(loginOk());
    server.answerJson(kOk); // foto a (200)
    server.answerJson(kOk); // foto a again (201)
    server.answerJson(kOk); // foto b
    server.answerJson(kOk); // baza.json
    KvViewResult r = run(opcje(KvViewMode::Portal));
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    EXPECT_TRUE(r.zalogowano);
    // The picture whose file is missing is named, not passed over in silence.
    EXPECT_EQ(r.nieskopiowane, QStringList{root + QStringLiteral("src/brak.jpg")});
    EXPECT_TRUE(r.komunikat.startsWith(QStringLiteral("Nie wysłano plików (1):"))) << r.komunikat.toStdString();
    // Five requests: the login, pictures 200, 201 and 202, and the data. 203 makes none, since it
    // has no file. This is an ASSERT because the following lines index into the list.
    ASSERT_EQ(server.received.size(), 5);
    EXPECT_EQ(server.received[0].fieldNames(), (QStringList{QStringLiteral("action"), QStringLiteral("folder"),
                                                            QStringLiteral("password"), QStringLiteral("username")}));
    EXPECT_EQ(server.received[0].field(QStringLiteral("password")), QStringLiteral("tajne"));
    EXPECT_EQ(server.received[1].field(QStringLiteral("action")), QStringLiteral("addfile"));
    // The token is the one from the login answer, which shows that the upload uses the session
    // just opened.
    EXPECT_EQ(server.received[1].field(QStringLiteral("token")), QStringLiteral("T1"));
    EXPECT_EQ(server.received[4].field(QStringLiteral("action")), QStringLiteral("adddatabase"));

    // A second upload of unchanged data: the account holds every picture.
    server.received.clear();
    // The account now lists the hashes of both files, which cover 200, 201 and 202. Only the login
    // and the data file are left, hence two requests.
    server.answerJson(loginOk({BackupApiFileSha256(root + QStringLiteral("src/a/foto.jpg")),
                               BackupApiFileSha256(root + QStringLiteral("src/b/foto.jpg"))}));
    server.answerJson(kOk);
    r = run(opcje(KvViewMode::Portal));
    ASSERT_TRUE(r.ok) << r.komunikat.toStdString();
    ASSERT_EQ(server.received.size(), 2);
    EXPECT_EQ(server.received[1].field(QStringLiteral("action")), QStringLiteral("adddatabase"));
    // Checked before the pointer is used below, because a missing file part would otherwise crash
    // the test instead of failing it.
    ASSERT_NE(server.received[1].file(QStringLiteral("file")), nullptr);

    // The data file sent.
    const QJsonObject json = QJsonDocument::fromJson(server.received[1].file(QStringLiteral("file"))->data).object();
    const QStringList rootKeys{QStringLiteral("Version"), QStringLiteral("PicturesList"), QStringLiteral("PulpitItems"),
                               QStringLiteral("PersonsList")};
    EXPECT_EQ(json.keys().size(), 4);
    // QJsonObject keeps its members sorted by key, so the order in which they were written can
    // only be seen in the raw bytes.
    const QByteArray raw = server.received[1].file(QStringLiteral("file"))->data;
    EXPECT_LT(raw.indexOf("\"Version\""), raw.indexOf("\"PicturesList\"")) << "members in their order";
    EXPECT_LT(raw.indexOf("\"PulpitItems\""), raw.indexOf("\"PersonsList\""));
    const QJsonArray persons = json.value(QStringLiteral("PersonsList")).toArray();
    ASSERT_EQ(persons.size(), 3);
    const QJsonObject jan = persons[0].toObject(), ewa = persons[2].toObject();
    // A person's own ID is sent as text, while FID and Spouse below are numbers: toInt() on a
    // string would give 0 and fail those checks.
    EXPECT_TRUE(jan.value(QStringLiteral("ID")).isString());
    EXPECT_EQ(ewa.value(QStringLiteral("Picture")).toString(), QStringLiteral("avatarunknown"));
    EXPECT_TRUE(ewa.contains(QStringLiteral("Parents")));
    // An only child has no Siblings member at all, not an empty list.
    EXPECT_FALSE(ewa.contains(QStringLiteral("Siblings")));
    // The default attribute list holds the given name and the sex.
    EXPECT_EQ(ewa.value(QStringLiteral("Attributes")).toObject().size(), 2);
    EXPECT_EQ(ewa.value(QStringLiteral("Parents")).toObject().value(QStringLiteral("FID")).toInt(), 1);
    const QJsonArray rodziny = jan.value(QStringLiteral("Families")).toArray();
    ASSERT_EQ(rodziny.size(), 1);
    EXPECT_EQ(rodziny[0].toObject().value(QStringLiteral("Spouse")).toInt(), 2);
    // "Childern" is how the key is spelled in the data that is sent, so it must be read with
    // exactly this spelling.
    EXPECT_EQ(rodziny[0].toObject().value(QStringLiteral("Childern")).toArray().size(), 1);
    EXPECT_EQ(json.value(QStringLiteral("PulpitItems")).toArray()[1].toObject().value(QStringLiteral("Count")).toInt(),
              4);
}

TEST_F(KvViewJobTest, PortalBazaJsonEdges)
{
    // A childless union still lists its children, empty; an only child has
    // no siblings.
    zwiazek(101, 3, -1);
    baza.FindOsoba(1)->Zawodwykonywany = QStringLiteral("kowal");
    baza.FindOsoba(2)->Zawodwykonywany = QStringLiteral("-");
    baza.FindOsoba(1)->Notatki = QStringLiteral("notatka");
    FiltrDanych profil;
    // The notes (80) never count as an attribute; "-" and empty are left out.
    profil.KodAtrybutow = {80, 20, 12};
    const QJsonObject json = QJsonDocument::fromJson(portalJson(baza, profil)).object();
    {
        const QJsonArray p = json.value(QStringLiteral("PersonsList")).toArray();
        EXPECT_EQ(p[0].toObject().value(QStringLiteral("Attributes")).toObject().size(), 1);
        EXPECT_FALSE(p[1].toObject().contains(QStringLiteral("Attributes")));
        EXPECT_FALSE(p[2].toObject().contains(QStringLiteral("Attributes")));
        EXPECT_FALSE(p[0].toObject().contains(QStringLiteral("Notatki"))) << "notes off in this profile";
    }
    const QJsonArray persons = json.value(QStringLiteral("PersonsList")).toArray();
    const QJsonObject ewa = persons[2].toObject();
    const QJsonArray rodziny = ewa.value(QStringLiteral("Families")).toArray();
    ASSERT_EQ(rodziny.size(), 1);
    // Checked on its own first, since toArray() gives an empty array for a missing member too, and
    // the size alone would not prove that the list was written.
    EXPECT_TRUE(rodziny[0].toObject().value(QStringLiteral("Childern")).isArray());
    EXPECT_EQ(rodziny[0].toObject().value(QStringLiteral("Childern")).toArray().size(), 0);
    // -1 is passed on as it is. A missing member would read as 0, so this also proves that Spouse
    // was written.
    EXPECT_EQ(rodziny[0].toObject().value(QStringLiteral("Spouse")).toInt(), -1);
    EXPECT_EQ(rodziny[0].toObject().value(QStringLiteral("DaneWsp")).toString(), QStringLiteral("N.N."));
    // Both records are listed although they share one file: the list goes by record, not by file.
    EXPECT_EQ(persons[0].toObject().value(QStringLiteral("Pictures")).toArray().size(), 2);

    // Texts come back as they were, whatever they hold.
    const QString trudny = QString::fromUtf8("kowal \"Żółć\" \\ a\nb\tc\r\x01\x1f/</script>");
    baza.FindOsoba(1)->Zawodwykonywany = trudny;
    const QByteArray bajty = portalJson(baza, profil);
    QJsonParseError blad;
    const QJsonObject znowu = QJsonDocument::fromJson(bajty, &blad).object();
    // Has to come before the lookups, because a failed parse gives an empty object and the errors
    // after it would hide the cause.
    ASSERT_EQ(blad.error, QJsonParseError::NoError) << blad.errorString().toStdString();
    const QJsonObject atrybuty = znowu.value(QStringLiteral("PersonsList"))
                                     .toArray()[0]
                                     .toObject()
                                     .value(QStringLiteral("Attributes"))
                                     .toObject();
    // Makes sure there is exactly one member before begin() is dereferenced.
    ASSERT_EQ(atrybuty.size(), 1);
    EXPECT_EQ(atrybuty.begin()->toString(), trudny);
}

TEST_F(KvViewJobTest, PortalBazaJsonTextBytesAndSharedChildLists)
{
    // Each text as its UTF-8 bytes, only the quote, the backslash and the
    // control characters escaped; an unpaired surrogate as toUtf8() gives it.
    const QString lone = QStringLiteral("a") + QChar(0xd800) + QStringLiteral("b");
    const struct
    {
        QString text;
        QByteArray json;
    } cases[] = {
        {QStringLiteral("Zieliński"), "\"Zieliński\""},
        {QString::fromUtf8("€ \xf0\x9f\x98\x80 ż"), "\"€ \xf0\x9f\x98\x80 ż\""},
        {QString::fromUtf8("a\"b\\c/\n\r\t\b\f\x01\x1f\x7f"), "\"a\\\"b\\\\c/\\n\\r\\t\\b\\f\\u0001\\u001f\x7f\""},
        {lone, "\"" + lone.toUtf8() + "\""},
        {QString(), "\"\""},
    };
    FiltrDanych profil;
    for (const auto& c : cases) {
        baza.FindOsoba(1)->Nazwisko = c.text;
        const QByteArray bajty = portalJson(baza, profil);
        // The key is searched for together with its value and with no space after the colon, so
        // this also holds the output to its compact form.
        EXPECT_TRUE(bajty.contains(QByteArray(QByteArray("\"Nazwisko\":") + c.json))) << c.json.toStdString();
    }

    // A second child: the union's list of children reads the same under
    // both parents and as each child's siblings.
    osoba(4, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Piotr");
        o.Plec = 1;
    });
    auto* d = new TDziecko;
    d->IdOsoby = 4;
    baza.FindZwiazek(100)->AddDziecko(d);
    const QJsonArray persons =
        QJsonDocument::fromJson(portalJson(baza, profil)).object().value(QStringLiteral("PersonsList")).toArray();
    ASSERT_EQ(persons.size(), 4);
    const QJsonValue lista = persons[0]
                                 .toObject()
                                 .value(QStringLiteral("Families"))
                                 .toArray()[0]
                                 .toObject()
                                 .value(QStringLiteral("Childern"));
    ASSERT_EQ(lista.toArray().size(), 2);
    EXPECT_EQ(lista.toArray()[1].toObject().value(QStringLiteral("ID")).toInt(), 4);
    // QJsonValue compares the whole content, so every member of every child must be equal under
    // both parents.
    EXPECT_EQ(persons[1]
                  .toObject()
                  .value(QStringLiteral("Families"))
                  .toArray()[0]
                  .toObject()
                  .value(QStringLiteral("Childern")),
              lista);
    // The siblings are the union's full list of children, so each child also finds itself in it.
    // That is what lets one list serve both parents and both children.
    EXPECT_EQ(persons[2].toObject().value(QStringLiteral("Siblings")), lista);
    EXPECT_EQ(persons[3].toObject().value(QStringLiteral("Siblings")), lista);
}

// A stop pressed while a picture goes ends that request, not only the next
// one: the server's answer would come only after the idle time of the
// connection had passed, ten times over.
TEST_F(KvViewJobTest, PortalStopEndsTheFileThatIsGoing)
{
    // The idle time is set well above the limit checked below, so a timeout of the connection
    // can't end the job early and pass for the stop.
    http.czasBezruchuMs = 30000;
    server.answerJson(loginOk());
    orma::test::LocalHttpsServer::Response powoli;
    powoli.contentType = "application/json";
    powoli.body = kOk;
    // The answer to the first picture is held back for 30 seconds, which leaves its request open
    // when the stop comes.
    powoli.delayMs = 30000;
    server.answer(powoli);
    QElapsedTimer czas;
    czas.start();
    // The condition turns true only once the server has two requests, the login and the first
    // picture. The stop therefore falls while the picture is on its way, not before it.
    const KvViewResult r = run(opcje(KvViewMode::Portal), [this] { return server.received.size() >= 2; });
    // Waiting for the answer would take 30 seconds, so finishing within 15 is possible only if the
    // open request itself was ended.
    EXPECT_LT(czas.elapsed(), 15000);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.przerwano);
    EXPECT_EQ(r.komunikat, QStringLiteral("Przerwano. Dane w serwisie nie zostały zaktualizowane."));
    for (const auto& q : server.received)
        EXPECT_NE(q.field(QStringLiteral("action")), QStringLiteral("adddatabase"));
}

TEST_F(KvViewJobTest, PortalFailuresEndTheJobWithAMessage)
{
    {
        // A refused login ends the job after one request, and the server's own message is passed
        // on to the user unchanged.
        server.answerJson(R"({"status":"ERROR","msg":"Złe hasło"})");
        const KvViewResult r = run(opcje(KvViewMode::Portal));
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.zalogowano);
        EXPECT_EQ(r.komunikat, QStringLiteral("Złe hasło"));
        EXPECT_EQ(server.received.size(), 1);
    }
    // Three ways for an upload to fail after a good login: an error status, a connection closed
    // without an answer, and an answer cut off after its beginning.
    orma::test::LocalHttpsServer::Response blad;
    blad.status = "500 Internal Server Error";
    orma::test::LocalHttpsServer::Response cisza;
    cisza.close = true;
    orma::test::LocalHttpsServer::Response uciete;
    uciete.contentType = "application/json";
    uciete.body = kOk;
    uciete.truncateAt = 5;
    for (const auto& odp : {blad, cisza, uciete}) {
        // The count below is for one round, so the requests of the round before must be gone.
        server.received.clear();
        server.answerJson(loginOk());
        server.answer(odp);
        const KvViewResult r = run(opcje(KvViewMode::Portal));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.komunikat.startsWith(QStringLiteral("Plik ["))) << r.komunikat.toStdString();
        // Nothing after the failed upload (the network layer may repeat a
        // request whose connection closed unanswered once).
        EXPECT_LE(server.received.size(), 3);
        // The data file must not follow a failed picture, or the account would hold data that
        // refers to a file it never received.
        for (const auto& q : server.received)
            EXPECT_NE(q.field(QStringLiteral("action")), QStringLiteral("adddatabase"));
    }
}

} // namespace
