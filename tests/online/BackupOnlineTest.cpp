// The online backup window's logic over the test's own backup service: the
// account settings, the copy with its size rule, log, stop and stamp, the list
// of copies, the restore, the deletions and the import of missing files.

#include "OnlineFixture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include "LocalBackupService.h"
#include "foundation/Clock.h"
#include "online/BackupCrypto.h"
#include "online/BackupOnline.h"
#include "platform/IniFile.h"

using orma::MessageScript;
using orma::test::czytaj;
using orma::test::zapisz;

namespace {

class BackupOnlineTest : public orma::test::OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        Clock::SetFixedNow(QDateTime(QDate(2024, 6, 20), QTime(10, 30)));
        ustawienia = plik(QStringLiteral("kv8.ini"));
        IniFile ini(ustawienia);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Email"), service.email);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Pin"), service.pin);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Token"), service.token);
        ini.WriteString(QStringLiteral("BackupOnline"), QStringLiteral("Password"), QStringLiteral("hasło kopii"));
        ini.UpdateFile();
        okno.przetworzZdarzenia = [this] {
            if (poZdarzeniach)
                poZdarzeniach();
        };
        okno.LoadSettings(ustawienia);
    }
    void TearDown() override
    {
        Clock::UseSystemClock();
        QLocale::setDefault(m_locale);
        OnlineTest::TearDown();
    }
    // A file of the copy with its content.
    QString media(const QString& name, const QByteArray& bytes)
    {
        const QString p = plik(QStringLiteral("media/") + name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        zapisz(p, bytes);
        return p;
    }
    void kopia(const QStringList& pliki)
    {
        okno.Setup(BackupOnline::Kopia, QStringLiteral("KVS"), plik(QStringLiteral("temp/")), QString(), QString(),
                   false);
        const QString dane = plik(QStringLiteral("Rodzina.kv"));
        zapisz(dane, "<BazaKVKorvex Wersja=\"2\"/>");
        ASSERT_TRUE(okno.SetDataFile(dane, QStringLiteral("Rodzina"), QStringLiteral("{GUID-1}")));
        for (const QString& p : pliki)
            okno.AddFileToCopy(p, QStringLiteral("Multimedia ID: 1"), QString());
        okno.FormActivate();
    }

    orma::test::LocalBackupService service{server};
    BackupOnline okno{api};
    QString ustawienia;
    std::function<void()> poZdarzeniach;
    QLocale m_locale;
};

} // namespace

TEST_F(BackupOnlineTest, ACopySendsWhatIsNewLogsItLineByLineAndStampsTheDay)
{
    const QString a = media(QStringLiteral("a.jpg"), "pierwsze");
    const QString b = media(QStringLiteral("b.jpg"), "drugie");
    kopia({a, b, plik(QStringLiteral("media/brak.jpg")), QStringLiteral("https://example.pl/x.jpg"), QString()});
    EXPECT_TRUE(okno.accountLoaded);
    EXPECT_EQ(okno.LabelOstatniaKopia, QStringLiteral("-"));
    EXPECT_EQ(okno.LabelLiczbaPlikowMultimedialnych, QStringLiteral("2"));
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslania, QStringLiteral("2"));
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslaniaSize, QStringLiteral("< 0.01 MB"));
    EXPECT_EQ(okno.LabelLiczbaBrakujacychPlikow, QStringLiteral("1"));
    EXPECT_EQ(okno.LabelPlikDanych, QStringLiteral("Rodzina.kv [0,00 MB]"));
    okno.uwagiKopii = QStringLiteral("przed zmianami");
    okno.ButtonTworzKopieClick();
    const QStringList oczekiwany{
        QStringLiteral("-----------------"),
        QStringLiteral("Rozpoczęto tworzenie kopii online"),
        QStringLiteral("Plik 1 / 2: ") + a,
        QStringLiteral("   -> Status: Plik zapisany"),
        QStringLiteral("Plik 2 / 2: ") + b,
        QStringLiteral("   -> Status: Plik zapisany"),
        QStringLiteral("Plik z danymi: ") + plik(QStringLiteral("Rodzina.kv")),
        QStringLiteral("   -> Status: Plik zapisany"),
        QStringLiteral("-----------------"),
        QStringLiteral("Operacja została zakończona poprawnie"),
    };
    EXPECT_EQ(okno.log, oczekiwany);
    const QString nazwa =
        QStringLiteral("KVS#") + Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Rodzina#przed zmianami"));
    ASSERT_TRUE(service.pliki.contains(nazwa));
    EXPECT_EQ(service.pliki.value(nazwa).lista,
              ("?\r\n" + service.sha("pierwsze") + "\r\n" + service.sha("drugie") + "\r\n").toUtf8());
    // The refresh after the copy: nothing left to send, and the day stamped.
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslania, QStringLiteral("0"));
    EXPECT_EQ(okno.LabelOstatniaKopia, QStringLiteral("dzisiaj"));
    EXPECT_EQ(okno.LabelLiczbaPlikowData, QStringLiteral("1"));
    EXPECT_EQ(BackupOnline::LastCopyStamp(false, QStringLiteral("{GUID-1}"), ustawienia),
              QStringLiteral("20-06-2024 10:30:00"));
    EXPECT_FALSE(okno.running);
    EXPECT_FALSE(okno.PanelPostepWidoczny);

    // A second copy sends the data file alone.
    const int wyslane = service.liczba(QStringLiteral("putfile"));
    okno.nazwaKopii = QStringLiteral("Druga");
    okno.ButtonTworzKopieClick();
    EXPECT_EQ(service.liczba(QStringLiteral("putfile")), wyslane + 1);
    EXPECT_FALSE(okno.log.join(QLatin1Char('\n')).contains(QStringLiteral("Plik 1 / ")));
}

TEST_F(BackupOnlineTest, TheSizeRuleLeavesOutLargeFilesAndSaysSo)
{
    const struct
    {
        double mb;
        bool pomin, wyslany;
    } zasady[] = {{10, true, true}, {10.01, true, false}, {99.9, false, true}, {100, false, false}, {0, true, true}};
    for (const auto& z : zasady) {
        okno.pominDuze = z.pomin;
        EXPECT_EQ(okno.ShouldSendFile(z.mb), z.wyslany) << z.mb << " " << z.pomin;
    }
    // A real copy with the box ticked: 10 MB go, 10.01 MB do not, and the log
    // names the one left out with its size.
    okno.pominDuze = true;
    const QString dziesiec = media(QStringLiteral("10.bin"), QByteArray(10 << 20, 'a'));
    const QString wiecej = media(QStringLiteral("10_01.bin"), QByteArray((10 << 20) + 10486, 'b'));
    kopia({dziesiec, wiecej});
    EXPECT_EQ(okno.LabelLiczbaPlikowDowyslania, QStringLiteral("1"));
    okno.nazwaKopii = QStringLiteral("Duże pliki");
    okno.ButtonTworzKopieClick();
    EXPECT_TRUE(service.pliki.contains(service.sha(QByteArray(10 << 20, 'a'))));
    EXPECT_FALSE(service.pliki.contains(service.sha(QByteArray((10 << 20) + 10486, 'b'))));
    EXPECT_TRUE(okno.log.contains(QStringLiteral("Pominięto plik zbyt duży do wysłania (10,01 MB): ") + wiecej))
        << okno.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(okno.log.last(),
              QStringLiteral("Operacja została zakończona, ale pominięto pliki zbyt duże do wysłania: 1"));
    // Left out by choice, not failed: the copy is stamped.
    EXPECT_EQ(okno.LabelOstatniaKopia, QStringLiteral("dzisiaj"));
}

TEST_F(BackupOnlineTest, AFailedFileIsNoWholeCopyAndAStopEndsTheUploadInProgress)
{
    const QString a = media(QStringLiteral("a.jpg"), "pierwsze");
    const QString b = media(QStringLiteral("b.jpg"), "drugie");
    service.failPut << service.sha("pierwsze");
    kopia({a, b});
    okno.nazwaKopii = QStringLiteral("Kopia");
    okno.ButtonTworzKopieClick();
    EXPECT_TRUE(okno.log.contains(QStringLiteral("!!!!!   -> Status: Nie zapisano pliku ") + service.sha("pierwsze")));
    EXPECT_EQ(okno.log.last(), QStringLiteral("Wystąpił błąd podczas wykonywania operacji."));
    // The data file went, but the copy lacks a file: no stamp.
    EXPECT_EQ(BackupOnline::LastCopyStamp(false, QStringLiteral("{GUID-1}"), ustawienia), QStringLiteral("-"));
    EXPECT_EQ(okno.LabelOstatniaKopia, QStringLiteral("-"));

    // The service thinks long about the next file: "Przerwij" (pressed once
    // the upload has reached the service) ends that upload at once, the data
    // file is not sent, nothing is stamped.
    service.failPut.clear();
    service.pliki.clear();
    kopia({a, b});
    const auto zwykly = server.handler;
    server.handler = [&](const orma::test::LocalHttpsServer::Request& r) {
        if (r.field(QStringLiteral("action")) != QLatin1String("putfile"))
            return zwykly(r);
        QTimer::singleShot(100, [this] { okno.ButtonStopClick(); });
        orma::test::LocalHttpsServer::Response dlugo;
        dlugo.delayMs = 60000;
        dlugo.contentType = "application/json";
        dlugo.body = R"({"status":"OK","msg":"za późno"})";
        return std::optional<orma::test::LocalHttpsServer::Response>(dlugo);
    };
    api.uslugi.Timeout = 60;
    QElapsedTimer zegar;
    zegar.start();
    okno.ButtonTworzKopieClick();
    EXPECT_LT(zegar.elapsed(), 30000);
    EXPECT_TRUE(okno.log.contains(QStringLiteral("!!!!!   -> Status: Operacja została przerwana.")))
        << okno.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(okno.log.last(), QStringLiteral("Operacja została przerwana."));
    EXPECT_FALSE(okno.log.join(QLatin1Char('\n')).contains(QStringLiteral("Plik z danymi")));
    EXPECT_EQ(BackupOnline::LastCopyStamp(false, QStringLiteral("{GUID-1}"), ustawienia), QStringLiteral("-"));
    EXPECT_FALSE(okno.running);

    // The next copy works.
    server.handler = zwykly;
    kopia({a, b});
    okno.ButtonTworzKopieClick();
    EXPECT_EQ(okno.log.last(), QStringLiteral("Operacja została zakończona poprawnie"));
    EXPECT_EQ(okno.LabelOstatniaKopia, QStringLiteral("dzisiaj"));
}

TEST_F(BackupOnlineTest, NoCredentialIsInTheClearInTheSettingsOrTheLog)
{
    // A plain file of an earlier program is read, and written back sealed.
    EXPECT_TRUE(okno.IsAccountSet());
    EXPECT_EQ(okno.password, QStringLiteral("hasło kopii"));
    okno.edytujKonto = [](QString& pin, QString&, QString& token, QString& haslo, bool mamKonto) {
        EXPECT_TRUE(mamKonto);
        pin = QStringLiteral("123456");
        token = QStringLiteral("tok-en");
        haslo = QStringLiteral("  nowe hasło  ");
        return true;
    };
    okno.Setup(BackupOnline::Kopia, QStringLiteral("KVS"), plik(QStringLiteral("temp/")), QString(), QString(), false);
    okno.Button1Click();
    EXPECT_EQ(okno.password, QStringLiteral("nowe hasło"));
    const QString a = media(QStringLiteral("a.jpg"), "pierwsze");
    kopia({a});
    okno.nazwaKopii = QStringLiteral("K");
    okno.ButtonTworzKopieClick();
    const QString tekst = QString::fromUtf8(czytaj(ustawienia));
    for (const QString& sekret : {QStringLiteral("123456"), QStringLiteral("tok-en"), QStringLiteral("nowe hasło"),
                                  QStringLiteral("hasło kopii")}) {
        EXPECT_FALSE(tekst.contains(sekret)) << sekret.toStdString();
        EXPECT_FALSE(okno.log.join(QLatin1Char('\n')).contains(sekret)) << sekret.toStdString();
        for (const QString& t : MessageScript::texts())
            EXPECT_FALSE(t.contains(sekret));
    }
    EXPECT_TRUE(tekst.contains(service.email));
    // Read back by another window, the values open again.
    BackupOnline inne(api);
    inne.LoadSettings(ustawienia);
    EXPECT_EQ(inne.pin, QStringLiteral("123456"));
    EXPECT_EQ(inne.password, QStringLiteral("nowe hasło"));
    // A window that loaded nothing writes nothing.
    BackupOnline pusty(api);
    IniFile ini(ustawienia);
    pusty.SaveSettings(ini);
    ini.UpdateFile();
    EXPECT_EQ(QString::fromUtf8(czytaj(ustawienia)), tekst);
}

TEST_F(BackupOnlineTest, TheListOfCopiesShowsTheEditionsOwnNewestFirst)
{
    const auto wpis = [&](const QString& nazwa, const QString& czas, int rozmiar) {
        service.pliki.insert(nazwa, {QByteArray(rozmiar, 'x'), czas, {}});
    };
    const auto zakoduj = [](const char* t) { return Backuonlineapi::BackupApiBase64Encode(QString::fromUtf8(t)); };
    wpis(QStringLiteral("KVS#") + zakoduj("Stara#"), QStringLiteral("2023-01-01 10:00:00"), 2048);
    wpis(QStringLiteral("KVS#") + zakoduj("Nowa#po ślubie"), QStringLiteral("2024-02-01 10:00:00"), 1536);
    wpis(QStringLiteral("KVS#") + zakoduj("Nowa#po ślubie") + QStringLiteral(".files"), QString(), 10);
    wpis(QStringLiteral("KVM#") + zakoduj("Przenośna#"), QStringLiteral("2024-03-01 10:00:00"), 10);
    wpis(QStringLiteral("kvs#") + zakoduj("Mała litera#"), QStringLiteral("2024-04-01 10:00:00"), 10);
    wpis(QStringLiteral("KVS#@@@"), QStringLiteral("2022-01-01 10:00:00"), 10);
    wpis(service.sha("zdjęcie"), QString(), 10);
    okno.Setup(BackupOnline::Odtwarzanie, QStringLiteral("KVS"), plik(QStringLiteral("temp/")), QString(), QString(),
               false);
    okno.FormActivate();
    ASSERT_EQ(okno.kopie.size(), 3);
    EXPECT_EQ(okno.kopie[0].nazwa, QStringLiteral("Nowa"));
    EXPECT_EQ(okno.kopie[0].uwagi, QStringLiteral("po ślubie"));
    EXPECT_EQ(okno.kopie[0].rozmiar, QStringLiteral("1,50"));
    EXPECT_EQ(okno.kopie[1].nazwa, QStringLiteral("Stara"));
    EXPECT_EQ(okno.kopie[2].nazwa, QStringLiteral("?"));
    EXPECT_EQ(okno.kopie[2].lp, QStringLiteral("3"));
    EXPECT_EQ(okno.LabelLiczbaPlikowData, QStringLiteral("3"));
    EXPECT_EQ(okno.kolumnaSortowania, 4);
    EXPECT_TRUE(okno.sortowanieMalejace);
    // The date column turns ascending and back; LP and the empty column do nothing.
    okno.ListViewKopieColumnClick(4);
    EXPECT_EQ(okno.kopie[0].nazwa, QStringLiteral("?"));
    EXPECT_FALSE(okno.sortowanieMalejace);
    okno.ListViewKopieColumnClick(1);
    okno.ListViewKopieColumnClick(0);
    EXPECT_EQ(okno.kopie[0].nazwa, QStringLiteral("?"));
    EXPECT_EQ(okno.kolumnaSortowania, 4);
    okno.ListViewKopieColumnClick(4);
    EXPECT_EQ(okno.kopie[0].nazwa, QStringLiteral("Nowa"));
    // The buttons follow the selection.
    EXPECT_FALSE(okno.ButtonWczytajDostepny);
    EXPECT_FALSE(okno.ButtonUsunDostepny);
    okno.ListViewKopieSelectItem({0, 1});
    EXPECT_FALSE(okno.ButtonWczytajDostepny);
    EXPECT_TRUE(okno.ButtonUsunDostepny);

    // Deleting two copies: one question with the count, a line per copy.
    MessageScript::push(orma::Button::Yes);
    okno.ButtonUsunClick();
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Czy chcesz usunąć wszystkie zaznaczone kopie [2]"));
    EXPECT_TRUE(okno.log.contains(QStringLiteral("Plik zotał usunięty [Nowa po ślubie]")));
    EXPECT_TRUE(okno.log.contains(QStringLiteral("Plik zotał usunięty [Stara ]")));
    ASSERT_EQ(okno.kopie.size(), 1);

    // The portable edition sees its own copies only.
    okno.Setup(BackupOnline::Odtwarzanie, QStringLiteral("KVM"), plik(QStringLiteral("temp/")), QString(), QString(),
               true);
    okno.FormActivate();
    ASSERT_EQ(okno.kopie.size(), 1);
    EXPECT_EQ(okno.kopie[0].nazwa, QStringLiteral("Przenośna"));
    EXPECT_FALSE(okno.opcjeImportuWidoczne);
}

TEST_F(BackupOnlineTest, ARestoreAsksAndDownloadsTheChosenCopy)
{
    const QByteArray dane = "<BazaKVKorvex Wersja=\"2\" Nazwa=\"Kowalscy\"/>";
    const QString zrodlo = plik(QStringLiteral("Rodzina.kv"));
    zapisz(zrodlo, dane);
    api.BackupApiStartFileInfoList();
    BackupServiceFiles brak;
    api.BackupApiPutFile(service.email, service.pin, service.token, QStringLiteral("hasło kopii"), zrodlo, brak, 1,
                         QStringLiteral("KVS#") + Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Kowalscy#")));
    okno.Setup(BackupOnline::Odtwarzanie, QStringLiteral("KVS"), plik(QStringLiteral("temp/")), QString(), QString(),
               false);
    bool zamknieto = false;
    okno.zamknij = [&] { zamknieto = true; };
    okno.FormActivate();
    okno.ListViewKopieSelectItem({0});
    ASSERT_TRUE(okno.ButtonWczytajDostepny);
    MessageScript::push(orma::Button::No);
    okno.ButtonWczytajClick();
    // The label has no blank at its end when there are no notes.
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Czy chcesz wczytać dane z wybranej kopii [Kowalscy]?"));
    EXPECT_FALSE(okno.restored);
    MessageScript::push(orma::Button::Yes);
    okno.ButtonWczytajClick();
    EXPECT_TRUE(okno.restored);
    EXPECT_TRUE(zamknieto);
    EXPECT_EQ(okno.restoredName, QStringLiteral("Kowalscy"));
    EXPECT_TRUE(okno.downloadedCopyPath.startsWith(plik(QStringLiteral("temp/{"))));
    EXPECT_EQ(czytaj(okno.downloadedCopyPath), dane);

    // A wrong password: the window stays, with the reason.
    okno.password = QStringLiteral("inne");
    okno.restored = false;
    zamknieto = false;
    MessageScript::push(orma::Button::Yes);
    okno.ButtonWczytajClick();
    EXPECT_FALSE(okno.restored);
    EXPECT_FALSE(zamknieto);
    EXPECT_EQ(okno.log.last(),
              QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Kowalscy]: Niepoprawne hasło!"));
}

// A copy changed on the service, in the form this program writes and in the
// earlier one: a restore refuses it as damaged and leaves nothing behind, an
// import leaves the file on the disk as it was.
TEST_F(BackupOnlineTest, ADamagedCopyIsRefusedAsDamagedAndNothingIsRestored)
{
    const QString haslo = QStringLiteral("hasło kopii");
    const QByteArray dane =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BazaKVKorvex ID=\"10010\" Wersja=\"2\" Nazwa=\"Kowalscy\" "
        "UserAtr=\"Yes\">\n  <Osoby>\n    <Osoba ID=\"10001\" Imie=\"Zażółć\" Nazwisko=\"Kowalski\" "
        "Notatki=\"Żył długo i szczęśliwie w Krakowie, przy ulicy Floriańskiej.\"/>\n  </Osoby>\n</BazaKVKorvex>\n";
    orma::online::SzyfrKopii pisarz(haslo, 10);
    ASSERT_TRUE(pisarz.NowaKopia());
    const auto v3 = [&pisarz](const QByteArray& tresc) {
        QByteArray kopia = tresc;
        QBuffer in(&kopia);
        in.open(QIODevice::ReadOnly);
        QByteArray out;
        EXPECT_TRUE(pisarz.Zaszyfruj(in, out));
        return out;
    };
    const auto zmien = [](QByteArray b, int i) {
        b[i] = static_cast<char>(b[i] ^ 0x10);
        return b;
    };
    struct Przypadek
    {
        QString co;
        QByteArray plik;
    };
    const auto przypadki = [&](const QByteArray& plik, bool v1) {
        const int n = static_cast<int>(plik.size());
        QList<Przypadek> lista{
            {QStringLiteral("empty"), QByteArray()},
            {QStringLiteral("cut to 5 bytes"), plik.left(5)},
            {QStringLiteral("cut by a block"), plik.left(n - 16)},
            {QStringLiteral("cut by 3 bytes"), plik.left(n - 3)},
            {QStringLiteral("the first byte"), zmien(plik, 0)},
        };
        if (v1) {
            // Every block, the first (the marker's) to the last (the padding's).
            for (int blok = 0; blok < n / 16; ++blok)
                lista.append({QStringLiteral("block %1").arg(blok), zmien(plik, blok * 16 + 7)});
        } else {
            for (int i : {6, 8, 12, 30, 40, 50, 60, n - 1})
                lista.append({QStringLiteral("byte %1").arg(i), zmien(plik, i)});
        }
        return lista;
    };
    const QString nazwa = QStringLiteral("KVS#") + Backuonlineapi::BackupApiBase64Encode(QStringLiteral("Kowalscy#"));
    const QString temp = plik(QStringLiteral("temp/"));
    const auto odtworz = [&](const QByteArray& naSerwerze) {
        service.pliki.insert(nazwa, {naSerwerze, QStringLiteral("2024-06-01 12:00:00"), {}});
        okno.Setup(BackupOnline::Odtwarzanie, QStringLiteral("KVS"), temp, QString(), QString(), false);
        okno.FormActivate();
        okno.ListViewKopieSelectItem({0});
        MessageScript::push(orma::Button::Yes);
        okno.ButtonWczytajClick();
    };
    const QString uszkodzony =
        QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Kowalscy]: Plik kopii jest uszkodzony.");
    const struct
    {
        const char* forma;
        QByteArray plik;
    } formy[] = {{"earlier", orma::online::SzyfrKopii::ZaszyfrujV1(dane, haslo)}, {"current", v3(dane)}};
    for (const auto& f : formy) {
        // The copy as it was made restores.
        odtworz(f.plik);
        ASSERT_TRUE(okno.restored) << f.forma << ": " << okno.log.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(czytaj(okno.downloadedCopyPath), dane);
        QDir(temp).removeRecursively();
        for (const Przypadek& p : przypadki(f.plik, f.forma[0] == 'e')) {
            odtworz(p.plik);
            EXPECT_FALSE(okno.restored) << f.forma << ": " << p.co.toStdString();
            EXPECT_EQ(okno.log.value(okno.log.size() - 1), uszkodzony) << f.forma << ": " << p.co.toStdString();
            EXPECT_TRUE(QDir(temp).entryList(QDir::Files | QDir::Hidden).isEmpty())
                << f.forma << ": " << p.co.toStdString();
        }
    }
    // Another password is said to be one.
    odtworz(orma::online::SzyfrKopii::ZaszyfrujV1(dane, QStringLiteral("inne hasło")));
    EXPECT_EQ(okno.log.value(okno.log.size() - 1),
              QStringLiteral("Wystąpił błąd podczas pobierania bazy danych [Kowalscy]: Niepoprawne hasło!"));

    // A multimedia file: the changed copy is not written over what the disk holds.
    const QByteArray zdjecie = "zdjęcie z kopii, " + QByteArray(60, 'j');
    const QString sciezka = media(QStringLiteral("zdjecie.jpg"), "inna treść na dysku");
    const QString skrot = service.sha(zdjecie);
    const QList<Przypadek> zmiany = {
        {QStringLiteral("earlier form, a middle block"),
         zmien(orma::online::SzyfrKopii::ZaszyfrujV1(zdjecie, haslo), 20)},
        {QStringLiteral("earlier form, the first block"),
         zmien(orma::online::SzyfrKopii::ZaszyfrujV1(zdjecie, haslo), 2)},
        {QStringLiteral("current form, the salt"), zmien(v3(zdjecie), 12)},
        {QStringLiteral("empty"), QByteArray()},
    };
    for (const Przypadek& p : zmiany) {
        service.pliki.insert(skrot, {p.plik, QString(), {}});
        okno.Setup(BackupOnline::Import, QStringLiteral("KVS"), temp, QString(), QString(), false);
        okno.AddFileToRestore(1, 7, sciezka, QStringLiteral("Zdjęcie ID: 7"), skrot);
        okno.FormActivate();
        MessageScript::push(orma::Button::Yes);
        okno.OdtworzPliki();
        EXPECT_EQ(czytaj(sciezka), QByteArray("inna treść na dysku")) << p.co.toStdString();
        EXPECT_TRUE(okno.log.contains(QStringLiteral("!!!!!   -> Status: Plik kopii jest uszkodzony.")))
            << p.co.toStdString();
    }
}

TEST_F(BackupOnlineTest, TheImportStopsAtTheThirdFailureAndAsksBeforeReplacingFiles)
{
    // Six files on the service: one changed on the disk, five missing.
    BackupServiceFiles brak;
    QStringList sciezki;
    QStringList skroty;
    api.BackupApiStartFileInfoList();
    for (int i = 0; i < 6; ++i) {
        const QByteArray tresc = "zdjęcie " + QByteArray::number(i);
        const QString p = media(QStringLiteral("z%1.jpg").arg(i), tresc);
        api.BackupApiPutFile(service.email, service.pin, service.token, QStringLiteral("hasło kopii"), p, brak, 0,
                             QString());
        sciezki << p;
        skroty << service.sha(tresc);
    }
    zapisz(sciezki[0], "zmienione na dysku");
    for (int i = 1; i < 6; ++i)
        QFile::remove(sciezki[i]);
    const auto przygotuj = [&] {
        okno.Setup(BackupOnline::Import, QStringLiteral("KVS"), plik(QStringLiteral("temp/")), QString(), QString(),
                   false);
        // A file the service does not have, and one whose record has no digest.
        okno.AddFileToRestore(1, 100, plik(QStringLiteral("media/nieznany.jpg")), QStringLiteral("Zdjęcie ID: 100"),
                              service.sha("nieznany"));
        okno.AddFileToRestore(1, 101, plik(QStringLiteral("media/bez.jpg")), QStringLiteral("Zdjęcie ID: 101"),
                              QString());
        for (int i = 0; i < 6; ++i)
            okno.AddFileToRestore(1, i, sciezki[i], QStringLiteral("Zdjęcie ID: %1").arg(i), skroty[i]);
        okno.FormActivate();
    };
    przygotuj();
    ASSERT_EQ(okno.GetMultimediaCount(), 7);
    EXPECT_EQ(okno.doOdtworzenia[0].status, QStringLiteral("brak kopii na serwerze"));
    EXPECT_EQ(okno.doOdtworzenia[1].status, QStringLiteral("do pobrania"));

    // Three refused downloads end the import; the missing one does not count.
    service.failGet << skroty[1] << skroty[2] << skroty[3];
    MessageScript::push(orma::Button::No);
    okno.OdtworzPliki();
    EXPECT_TRUE(MessageScript::texts().last().contains(QStringLiteral("(1)")));
    EXPECT_EQ(czytaj(sciezki[0]), QByteArray("zmienione na dysku"));
    EXPECT_TRUE(okno.log.contains(QStringLiteral("   -> Status: Brak kopii pliku na serwerze")));
    EXPECT_EQ(service.liczba(QStringLiteral("getfile")), 3);
    EXPECT_FALSE(QFileInfo::exists(sciezki[4]));
    EXPECT_EQ(okno.log.last(), QStringLiteral("Wystąpił błąd podczas wykonywania operacji."));

    // Now the service gives them; the changed file is replaced after a Yes.
    service.failGet.clear();
    przygotuj();
    MessageScript::push(orma::Button::Yes);
    okno.OdtworzPliki();
    EXPECT_EQ(okno.log.last(), QStringLiteral("Operacja została zakończona poprawnie"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(czytaj(sciezki[i]), "zdjęcie " + QByteArray::number(i)) << i;

    // Cancel fetches nothing.
    zapisz(sciezki[0], "znowu zmienione");
    const int pobrane = service.liczba(QStringLiteral("getfile"));
    przygotuj();
    MessageScript::push(orma::Button::Cancel);
    okno.OdtworzPliki();
    EXPECT_EQ(service.liczba(QStringLiteral("getfile")), pobrane);
}

TEST(BackupOnlineStampTest, TheAgeOfTheLastCopy)
{
    Clock::SetFixedNow(QDateTime(QDate(2024, 6, 20), QTime(8, 0)));
    const struct
    {
        const char* stamp;
        const char* text;
    } cases[] = {{"20-06-2024 07:59:00", "dzisiaj"},
                 {"19-06-2024 23:00:00", "wczoraj"},
                 {"15-06-2024 10:00:00", "15-06-2024 (5 dni temu)"},
                 {"21-06-2024 00:00:00", "-"},
                 {"20-06-202", "-"},
                 {"31-02-2024 10:00:00", "-"},
                 {"-", "-"}};
    for (const auto& c : cases)
        EXPECT_EQ(BackupOnline::LastCopyAgeText(QString::fromLatin1(c.stamp)), QString::fromUtf8(c.text)) << c.stamp;
    Clock::UseSystemClock();
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kv8.ini"));
    EXPECT_EQ(BackupOnline::LastCopyStamp(true, QStringLiteral("{G}"), ini), QStringLiteral("-"));
    EXPECT_EQ(BackupOnline::LastCopyAgeText(BackupOnline::LastCopyStamp(false, QStringLiteral("{G}"), ini)),
              QStringLiteral("dzisiaj"));
    EXPECT_EQ(BackupOnline::LastCopyStamp(false, QStringLiteral("{inny}"), ini), QStringLiteral("-"));
}
