// The main window's online backup and portal commands over a fake main
// window and the test's own backup service: what the full copy hands the
// backup window, the restore of a data file and of multimedia files, the
// portal's pages and the start of Ormaweb.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "LocalBackupService.h"
#include "LocalHttpsServer.h"
#include "TestSupport.h"
#include "commands/CommandHost.h"
#include "commands/OnlineCommands.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TMonografia.h"
#include "model/TZdjecie.h"
#include "model/TZrodloOdwolanie.h"
#include "model/ZG_Zdjecie.h"
#include "online/BackupOnline.h"
#include "platform/IniFile.h"

using orma::Button;
using orma::MessageScript;
using namespace orma::commands;

namespace {

// Gives an empty array for a file that is missing as well as for an empty one.
QByteArray czytaj(const QString& p)
{
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the folder first, because opening a QFile for writing does not create it. The assertion
// needs a function returning void, and a failure leaves only this helper, not the test that called
// it.
void zapisz(const QString& p, const QByteArray& b)
{
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A main window that only counts saves and title changes and tells where the monographs are kept.
struct OnlineHost : CommandHost
{
    // Set by the fixture before any command runs, because a successful save uses it without a
    // check.
    KVBaza* baza = nullptr;
    QString monografie;
    int zapisy = 0;
    int tytuly = 0;
    bool zapisUdany = true;
    QString FolderMonografii() const override { return monografie; }
    // A successful save clears the modified flag, as a real one would. With zapisUdany false the
    // call is still counted but the database stays modified.
    void Zapisz() override
    {
        ++zapisy;
        if (zapisUdany)
            baza->SetModified(false);
    }
    void UstawTytulOkna() override { ++tytuly; }
};

// Takes the place of the program's dialogs and notes the title and the maximum of a progress bar.
// Questions get their safe default and the other dialogs are refused, so nothing waits for a user.
struct RecordedProgress : orma::UserInteraction
{
    QString tytul;
    // Stays at -1 until a progress bar is asked for, which lets a test tell that none was shown.
    int maksimum = -1;
    void message(const orma::MessagePrompt&) override {}
    orma::Button question(const orma::MessagePrompt& p) override { return p.safeDefault; }
    bool askTakNie(const QString&) override { return false; }
    bool askText(const QString&, const QString&, QString&) override { return false; }
    bool pickFromList(const QString&, const QStringList&, QStringList&) override { return false; }
    orma::LoadProgress* openLoadProgress() override { return nullptr; }
    void closeLoadProgress() override {}
    std::unique_ptr<orma::Progress> beginProgress(const QString& t, int m) override
    {
        tytul = t;
        maksimum = m;
        // No progress object is handed out, so the code that asked for one has to work without it.
        return nullptr;
    }
};

class OnlineCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.ok());
        m_dataFile = gDataFilePath;
        m_mobilna = gWersjaMobilna;
        api.uslugi.BackupHost = server.host();
        api.zaufaneCa = {server.certificate()};
        host.baza = &baza;
        // The closing slash belongs to the value, because file names such as 5.rvf are added
        // straight after it. The folders below follow the same rule.
        host.monografie = dir.filePath(QStringLiteral("Rodzina_monografie/"));
        gDataFilePath = dir.filePath(QStringLiteral("Rodzina.kv"));
        zapisz(gDataFilePath, "<BazaKVKorvex Wersja=\"2\"/>");
        okna.kopia = &okno;
        okna.plikUstawien = dir.filePath(QStringLiteral("kv8.ini"));
        okna.folderRoboczy = dir.filePath(QStringLiteral("KV/"));
        okna.folderProgramu = dir.filePath(QStringLiteral("program/"));
        okna.folderDanych = dir.filePath(QStringLiteral("dane/"));
        // Runs instead of showing the window. It counts the openings and then plays the user's
        // clicks if a test has set wOknie. The check is needed because calling an empty
        // std::function throws.
        okna.pokazKopie = [this] {
            ++pokazane;
            if (wOknie)
                wOknie();
        };
        // The sign-in data goes into the settings file and not straight into the window, so the
        // commands have to read it from there. UpdateFile writes it to disk.
        IniFile ini(okna.plikUstawien);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Email"), service.email);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), service.pin);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Token"), service.token);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Password"), QStringLiteral("hasło"));
        ini.UpdateFile();
    }
    void TearDown() override
    {
        gDataFilePath = m_dataFile;
        gWersjaMobilna = m_mobilna;
    }
    // The hash is the digest the database remembers from earlier, which may differ from that of
    // the file on disk. Without one the item has never had a digest stored.
    TZdjecie* zdjecie(int id, const QString& plik, const QString& hash = QString())
    {
        auto* z = new TZdjecie;
        z->ID = id;
        z->Plik = plik;
        z->Hash = hash;
        baza.AddZdjecie(z);
        return z;
    }

    orma::MessageScriptScope script;
    // Members are built in the order they are declared. The service is given the server, and the
    // backup window further down is given the api, so both must stay above their users.
    orma::test::LocalHttpsServer server;
    orma::test::LocalBackupService service{server};
    QTemporaryDir dir;
    Backuonlineapi api;
    BackupOnline okno{api};
    KVBaza baza;
    OnlineHost host;
    OknaOnline okna;
    int pokazane = 0;
    // What the user does while the backup window is open. Left empty, the window is just opened
    // and closed.
    std::function<void()> wOknie;

private:
    QString m_dataFile;
    bool m_mobilna = false;
};

QString sha(const QByteArray& b)
{
    return orma::test::LocalBackupService::sha(b);
}

} // namespace

// Builds one record for each case: a changed file, a web address, a missing file, a file used
// twice and a monograph. The lists handed to the window then show what became of each.
TEST_F(OnlineCommandsTest, TheFullCopyNamesEveryFileInOrderAndSavesTheNewDigestsFirst)
{
    const QString a = dir.filePath(QStringLiteral("m/a.jpg"));
    zapisz(a, "nowa treść");
    // The stored digest is that of other content, so the item counts as changed and the database
    // has to be saved before the copy.
    zdjecie(1, a, sha("stara treść"));
    // An item on the web has no file to copy. It turns up neither among the files nor among the
    // missing ones.
    zdjecie(2, QStringLiteral("https://example.pl/z.jpg"), QStringLiteral("x"));
    auto* zg = new ZG_Zdjecie;
    zg->ID = 3;
    // This path is never created, so the photo goes to the missing files, with its kind and id in
    // front of the path.
    zg->Plik = dir.filePath(QStringLiteral("m/brak.jpg"));
    baza.AddZdjecieGrupowe(zg);
    auto* o = new TZrodloOdwolanie;
    o->ID = 4;
    // The same file as item 1. It is listed once for each record and not merged, which is why the
    // path appears twice below.
    o->Plik = a;
    baza.AddOdwolanie(o);
    TMonografia m;
    // The id must be set before the append, since the list is given this object as it is now. The
    // monograph's file name is made from the id, here 5.rvf.
    m.ID = 5;
    baza.Monografie.append(m);
    zapisz(host.monografie + QStringLiteral("5.rvf"), "<html/>");
    // With no name kept from an earlier copy, the expected name is Rodzina, the data file's name
    // without its extension.
    baza.NazwaBackup.clear();
    baza.GUID = QStringLiteral("{ABC}");

    // Unsaved changes not saved: nothing happens.
    baza.SetModified(true);
    MessageScript::push(Button::No);
    PelnaKopiaOnline(baza, host, okna);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(605));
    EXPECT_EQ(pokazane, 0);

    baza.SetModified(false);
    PelnaKopiaOnline(baza, host, okna);
    ASSERT_EQ(pokazane, 1);
    // The changed digest is stored and the database saved before the window opens.
    EXPECT_EQ(baza.FindZdjecie(1)->Hash, sha("nowa treść"));
    EXPECT_EQ(baza.FindOdwolanie(4)->PlikHash1, sha("nowa treść"));
    // The citation has no second file, so its second digest stays empty.
    EXPECT_EQ(baza.FindOdwolanie(4)->PlikHash2, QString());
    // The database was not modified before the call. The save comes from the changed digests
    // alone.
    EXPECT_EQ(host.zapisy, 1);
    EXPECT_TRUE(okno.modeCreate);
    EXPECT_EQ(okno.databaseCode, QStringLiteral("KVS"));
    EXPECT_EQ(okno.tempFolder, okna.folderRoboczy + QStringLiteral("temp/"));
    EXPECT_EQ(okno.nazwaKopii, QStringLiteral("Rodzina"));
    EXPECT_EQ(okno.lastCopyKey, QStringLiteral("{ABC}"));
    QStringList pliki;
    for (const BackupFileEntry& f : okno.files)
        pliki << f.first;
    // The order is the multimedia item, the citation and then the monograph.
    EXPECT_EQ(pliki, (QStringList{a, a, host.monografie + QStringLiteral("5.rvf")}));
    EXPECT_EQ(okno.missingFiles, QStringList{QStringLiteral("Zdjęcie grupowe ID: 3 ") + zg->Plik});
    EXPECT_EQ(okno.email, service.email);

    // With nothing changed the window opens without a save.
    PelnaKopiaOnline(baza, host, okna);
    EXPECT_EQ(pokazane, 2);
    EXPECT_EQ(host.zapisy, 1);
}

// Checks both sides of the limit: 600 items and 400 citations make exactly 1000 and show no
// progress, while 100 citations more make 1100 and do.
TEST_F(OnlineCommandsTest, TheAnalysisOfMoreThanAThousandEntriesShowsItsProgress)
{
    RecordedProgress postep;
    orma::setUserInteraction(&postep);
    for (int i = 0; i < 600; ++i)
        zdjecie(i + 1, QString());
    for (int i = 0; i < 400; ++i) {
        auto* o = new TZrodloOdwolanie;
        o->ID = 1000 + i;
        baza.AddOdwolanie(o);
    }
    // Clears the flag after the records are added, so that the question about unsaved changes does
    // not come up.
    baza.SetModified(false);
    PelnaKopiaOnline(baza, host, okna);
    EXPECT_EQ(postep.maksimum, -1);
    for (int i = 400; i < 500; ++i) {
        auto* o = new TZrodloOdwolanie;
        o->ID = 1000 + i;
        baza.AddOdwolanie(o);
    }
    baza.SetModified(false);
    PelnaKopiaOnline(baza, host, okna);
    // The recorder is a local object, so it has to be taken out before it goes out of scope.
    orma::setUserInteraction(nullptr);
    EXPECT_EQ(postep.maksimum, 1100);
    EXPECT_EQ(postep.tytul, QStringLiteral("Analiza zdjeć:"));
    EXPECT_EQ(pokazane, 2);
}

// The same restore is run three times: with No to replacing the file, with Yes, and with the open
// database's changes not saved. The temporary folder must be empty after the first two.
TEST_F(OnlineCommandsTest, ARestoredDataFileIsKeptWhereTheUserSaysAfterTheQuestionAboutChanges)
{
    // A copy on the service whose multimedia file is missing here.
    const QByteArray dane = "<BazaKVKorvex Wersja=\"2\" Nazwa=\"Z kopii\"/>";
    const QString zrodlo = dir.filePath(QStringLiteral("zrodlo.kv"));
    zapisz(zrodlo, dane);
    api.BackupApiStartFileInfoList();
    // The description carries the program's code in front and the encoded name behind it. That
    // name comes back later as the proposed file name, Kowalscy.kv.
    api.BackupApiPutFile(service.email, service.pin, service.token, QStringLiteral("hasło"), zrodlo,
                         BackupServiceFiles(), 1,
                         QStringLiteral("KVS#") + Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Kowalscy#")));
    zdjecie(1, dir.filePath(QStringLiteral("m/zaginione.jpg")), sha("zaginione"));
    // The user's part inside the window: the list of copies is loaded, the first row is selected
    // and the load button is pressed. The order matters, as a row can only be selected once the
    // list is there.
    wOknie = [this] {
        okno.FormActivate();
        okno.ListViewKopieSelectItem({0});
        okno.ButtonWczytajClick();
    };
    QStringList pytania;
    // True lets the restore go on. The list of calls shows that the question about changes was put
    // once.
    okna.zapytajOZapis = [&] {
        pytania << QStringLiteral("zapis");
        return true;
    };
    QString propozycja;
    const QString cel = dir.filePath(QStringLiteral("dane/Kowalscy.kv"));
    // Notes the proposed path but answers with one of its own, since the user may choose another
    // place.
    okna.wybierzPlikDanych = [&](const QString& p) {
        propozycja = p;
        return cel;
    };
    QStringList otwarte;
    okna.otworzPlikDanych = [&](const QString& p) {
        otwarte << p;
        return true;
    };
    // The file chosen exists: replacing it is asked, and No keeps it.
    zapisz(cel, "stary plik");
    MessageScript::push(Button::Yes); // the copy chosen in the window
    MessageScript::push(Button::No);
    OdtworzPlikDanychZKopii(baza, host, okna);
    EXPECT_EQ(pytania.size(), 1);
    EXPECT_EQ(propozycja, okna.folderDanych + QStringLiteral("Kowalscy.kv"));
    EXPECT_EQ(czytaj(cel), QByteArray("stary plik"));
    EXPECT_TRUE(otwarte.isEmpty());
    // The downloaded file is cleared away even though it was not used.
    EXPECT_TRUE(QDir(okna.folderRoboczy + QStringLiteral("temp/")).entryList(QDir::Files).isEmpty());

    // Yes: the copy lands there as a .kv, is opened, and the missing
    // multimedia file is offered.
    MessageScript::push(Button::Yes);
    MessageScript::push(Button::Yes);
    MessageScript::push(Button::No);
    OdtworzPlikDanychZKopii(baza, host, okna);
    EXPECT_EQ(czytaj(cel), dane);
    EXPECT_EQ(otwarte, QStringList{cel});
    EXPECT_TRUE(QDir(okna.folderRoboczy + QStringLiteral("temp/")).entryList(QDir::Files).isEmpty());
    const QStringList teksty = MessageScript::texts();
    EXPECT_TRUE(teksty.contains(QStringLiteral("Dane zostały wczytane poprawnie!")));
    EXPECT_EQ(teksty.last(), GetTekst(1670));

    // The changes of the open database not saved: nothing is replaced.
    okna.zapytajOZapis = [] { return false; };
    otwarte.clear();
    // One answer is enough here. A refused save ends the run before a file would be replaced or
    // opened.
    MessageScript::push(Button::Yes);
    OdtworzPlikDanychZKopii(baza, host, okna);
    EXPECT_TRUE(otwarte.isEmpty());
}

// Checks which records are listed for a restore and then calls the window's callback directly, as
// the window does once a file has arrived.
TEST_F(OnlineCommandsTest, RestoredMultimediaFilesRepointTheirRecords)
{
    // Nothing differs: said so, and no window.
    EXPECT_EQ(OdtworzMultimediaZKopii(baza, host, okna, true), 0);
    EXPECT_EQ(MessageScript::texts().last(), GetTekst(1680));
    EXPECT_EQ(pokazane, 0);

    zdjecie(1, dir.filePath(QStringLiteral("m/a.jpg")), sha("a"));
    // No digest is stored for this item, so there is nothing to look for in the copy. It is left
    // out of the count, and the items 1, 3 and 4 make three.
    zdjecie(2, dir.filePath(QStringLiteral("m/b.jpg")));
    auto* zg = new ZG_Zdjecie;
    zg->ID = 3;
    zg->Plik = dir.filePath(QStringLiteral("m/g.jpg"));
    zg->Hash = sha("g");
    baza.AddZdjecieGrupowe(zg);
    auto* o = new TZrodloOdwolanie;
    o->ID = 4;
    // Only the second file is set, so the new path must end up in Plik2 and not in Plik.
    o->Plik2 = dir.filePath(QStringLiteral("m/skan.jpg"));
    o->PlikHash2 = sha("skan");
    baza.AddOdwolanie(o);
    EXPECT_EQ(OdtworzMultimediaZKopii(baza, host, okna, true), 3);
    EXPECT_EQ(pokazane, 1);
    ASSERT_TRUE(okno.relinkCallback);
    // Cleared so that the later check shows the callback itself marks the database as modified.
    baza.SetModified(false);
    // The arguments are the action, the kind of record, the id and the new path. Action 2 repoints
    // a record: kind 1 is a multimedia item, 2 a group photo and 4 the second file of a citation.
    EXPECT_EQ(okno.relinkCallback(2, 1, 1, QStringLiteral("/nowe/a.jpg")), 1);
    EXPECT_EQ(okno.relinkCallback(2, 2, 3, QStringLiteral("/nowe/g.jpg")), 1);
    EXPECT_EQ(okno.relinkCallback(2, 4, 4, QStringLiteral("/nowe/skan.jpg")), 1);
    // The database has no such record, yet the callback still answers 1. An action it does not
    // know, such as the 7 below, gives 0.
    EXPECT_EQ(okno.relinkCallback(2, 5, 9, QStringLiteral("/nowe/9.rvf")), 1);
    EXPECT_EQ(okno.relinkCallback(7, 1, 1, QString()), 0);
    EXPECT_EQ(baza.FindZdjecie(1)->Plik, QStringLiteral("/nowe/a.jpg"));
    EXPECT_EQ(zg->Plik, QStringLiteral("/nowe/g.jpg"));
    EXPECT_EQ(o->Plik2, QStringLiteral("/nowe/skan.jpg"));
    EXPECT_TRUE(baza.IsModified());
    // Listing again after a pass.
    okno.files.clear();
    // Action 1 builds the list of files again. The new paths do not exist here either, so the same
    // three records come back.
    EXPECT_EQ(okno.relinkCallback(1, 0, -1, QString()), 1);
    EXPECT_EQ(okno.GetMultimediaCount(), 3);
}

// Nothing is really opened or started: the two functions put into okna only note what they were
// asked for.
TEST_F(OnlineCommandsTest, PortalPagesAndOrmawebByTheEdition)
{
    QList<QUrl> adresy;
    okna.otworzAdres = [&](const QUrl& u) { adresy << u; };
    okna.adresPortalu = QString();
    OtworzStronePortalu(StronaPortalu::Start, okna);
    EXPECT_TRUE(adresy.isEmpty());
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("PortalAddress")));
    // The address ends with a slash. It must not be doubled when a page name is added, and it is
    // dropped for the start page.
    okna.adresPortalu = QStringLiteral("https://portal.example.pl/");
    OtworzStronePortalu(StronaPortalu::Rejestracja, okna);
    OtworzStronePortalu(StronaPortalu::Start, okna);
    OtworzStronePortalu(StronaPortalu::Pomoc, okna);
    EXPECT_EQ(adresy, (QList<QUrl>{QUrl(QStringLiteral("https://portal.example.pl/rejestracja.html")),
                                   QUrl(QStringLiteral("https://portal.example.pl")),
                                   QUrl(QStringLiteral("https://portal.example.pl/pomoc.html"))}));

    QStringList uruchomione;
    // Captured by reference, so changing it later makes the same function report a failed start.
    bool udane = true;
    okna.uruchomProgram = [&](const QString& p) {
        uruchomione << p;
        return udane;
    };
    // The edition decides both the code of the online copy and the name of the program that is
    // started. The mobile one is run first and gives KVM.
    gWersjaMobilna = true;
    EXPECT_EQ(KodProgramuKopiiOnline(), QStringLiteral("KVM"));
    MessageScript::reset();
    UruchomOrmaweb(okna);
    gWersjaMobilna = false;
    EXPECT_EQ(KodProgramuKopiiOnline(), QStringLiteral("KVS"));
    UruchomOrmaweb(okna);
    EXPECT_EQ(uruchomione, (QStringList{okna.folderProgramu + QStringLiteral("ORMAWEBMOBILE"),
                                        okna.folderProgramu + QStringLiteral("ormaweb")}));
    EXPECT_TRUE(MessageScript::texts().isEmpty());
    // A start that fails says so.
    udane = false;
    // The function now returns false, and that alone must lead to one message for the user.
    UruchomOrmaweb(okna);
    ASSERT_EQ(MessageScript::texts().size(), 1);
    EXPECT_TRUE(MessageScript::texts()[0].startsWith(QStringLiteral("Nie można uruchomić programu Ormaweb:")));
}
