// The portal's upload protocol: how a reply is read, the size limit, and the
// login, check and upload requests against a local https server of the
// test, with the settings file's remembered account.

#include <gtest/gtest.h>

#include "LocalHttpsServer.h"
#include "foundation/Clock.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaUslug.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "publisher/ProtokolPortalu.h"
#include "publisher/UstawieniaOrmaweb.h"
#include "program/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>

using namespace orma::test;

namespace {

// Drives the portal client with replies the test itself scripts and checks what it makes of them.
// The plain tests pass reply texts straight to the reading functions. The fixture tests point a
// session at a local https server whose certificate it trusts, queue a reply, then run a login,
// check or upload. The outcome is read from the session, from the requests the server recorded,
// from the captured message texts and from the bytes of the settings file. Sessions of one test
// share that settings file, so the order of logins matters.
QByteArray czytaj(const QString& path)
{
    QFile f(path);
    // A file that can't be opened reads as empty bytes, the same as an empty file, so tests that
    // need the difference ask QFile::exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(OdpowiedzPortalu, KeywordsAreReadInTheirOrder)
{
    struct Przypadek
    {
        const char* odpowiedz;
        // False both for a reply that merely informs and for one with no known keyword; only the
        // message, filled or empty, tells these two apart.
        bool blad;
        const char* komunikat;
    };
    // CHECK_NOT_VALID_USER contains NOT_VALID_USER, so the longer keyword has to be tried first or
    // the first row would get the wrong message. The row with xx and yy shows that a keyword
    // counts anywhere in the text, the lower-case row that case matters.
    const Przypadek przypadki[] = {
        {"CHECK_NOT_VALID_USER", true, "Nie podano danych do logowania"},
        {"xxCHECK_NOT_LOGINyy", true, "Użytkownik został wylogowany"},
        {"NOT_VALID_USER", true, "Błąd logowania. Podaj porawne dane."},
        {"NOT_VALID_KATALOG", true, "Brak katalogu użytkownika."},
        {"PLIK_VALID", false, "Podany plik jest już na serwerze."},
        {"PLIK_INVALID", false, "Brak pliku na serwerze."},
        {"PLIK_NONAME", false, "Brak nowej nazwy pliku."},
        {"UPLOADED_NOT_FILE", true, "Nie można przesłać pliku na serwer."},
        {"UPLOADED_OK", false, "Plik został przesłany na serwer."},
        {"UPLOADED_NOTOK", true, "Wysąpił błąd podczas przesłania pliku na serwer."},
        // An earlier keyword of the table wins wherever it stands.
        {"UPLOADED_OK NOT_VALID_KATALOG", true, "Brak katalogu użytkownika."},
        {"plik_valid", false, ""},
        {"", false, ""},
        {"<html>cokolwiek</html>", false, ""},
    };
    for (const Przypadek& p : przypadki) {
        // Starts with a leftover text, so the rows without a keyword prove that the message is
        // cleared and not just left alone.
        QString komunikat = QStringLiteral("stary");
        EXPECT_EQ(CzyBladOdpowiedzi(QString::fromUtf8(p.odpowiedz), &komunikat), p.blad) << p.odpowiedz;
        EXPECT_EQ(komunikat, QString::fromUtf8(p.komunikat)) << p.odpowiedz;
    }
}

TEST(OdpowiedzPortalu, RowStateAfterACheckOrAnUpload)
{
    struct Przypadek
    {
        const char* odpowiedz;
        // True reads the reply as that of a check, false as that of an upload. The same text can
        // end differently: PLIK_NONAME leaves a row new after a check but is an error after an
        // upload.
        bool sprawdzanie;
        QString stan;
    };
    // After a check only a login or similar error keyword gives Blad, and an unknown or empty
    // reply means the file is still to be sent. After an upload the rule turns round: whatever
    // does not confirm the file is an error.
    const Przypadek przypadki[] = {
        {"PLIK_VALID", true, StanPliku::Wyslano},
        {"PLIK_INVALID", true, StanPliku::Nowy},
        {"PLIK_NONAME", true, StanPliku::Nowy},
        {"", true, StanPliku::Nowy},
        {"nieznane", true, StanPliku::Nowy},
        {"CHECK_NOT_LOGIN", true, StanPliku::Blad},
        {"UPLOADED_OK", false, StanPliku::Wyslano},
        {"UPLOADED_NOTOK", false, StanPliku::Blad},
        {"UPLOADED_NOT_FILE", false, StanPliku::Blad},
        // Only a reply that says the file came counts as sent.
        {"PLIK_NONAME", false, StanPliku::Blad},
        {"", false, StanPliku::Blad},
        {"nieznane", false, StanPliku::Blad},
    };
    for (const Przypadek& p : przypadki) {
        QString komunikat;
        EXPECT_EQ(StanPoOdpowiedzi(QString::fromUtf8(p.odpowiedz), p.sprawdzanie, &komunikat), p.stan)
            << p.odpowiedz << " " << p.sprawdzanie;
        // The empty reply and "nieznane" have no keyword text of their own, so after an upload
        // StanPoOdpowiedzi must supply a message itself, or the row would fail without a reason.
        if (p.stan == StanPliku::Blad) {
            EXPECT_FALSE(komunikat.isEmpty()) << p.odpowiedz;
        }
    }
    EXPECT_TRUE(CzyPlikNaSerwerze(QStringLiteral("..PLIK_VALID..")));
    // PLIK_INVALID does not contain PLIK_VALID, since IN stands between the two parts, so a plain
    // substring search keeps them apart.
    EXPECT_FALSE(CzyPlikNaSerwerze(QStringLiteral("PLIK_INVALID")));
}

TEST(OdpowiedzPortalu, SizeLimitAllowsExactlyTheMaximum)
{
    // The limit comes first and the size second, both in MB. The size is a fraction and the bound
    // is inclusive: 75.0 passes and 75.01 does not.
    EXPECT_TRUE(RozmiarDozwolony(75, 75.0));
    EXPECT_TRUE(RozmiarDozwolony(75, 0.0));
    EXPECT_FALSE(RozmiarDozwolony(75, 75.01));
    EXPECT_EQ(KomunikatRozmiaru(75), QStringLiteral("Rozmiar publikacji jest większy niż 75MB"));
}

TEST(OdpowiedzPortalu, FormValuesArePercentEncodedWindows1250)
{
    // The password holds both form separators. Sent raw, "a&b=c ą" would split into pass=a and a
    // second field named b.
    const QByteArray body = FormularzWindows1250(
        {{QStringLiteral("login"), QStringLiteral("jan")}, {QStringLiteral("pass"), QStringLiteral("a&b=c ą")}});
    // Traced through: & becomes %26, = becomes %3D, the space %20 rather than a plus, and ą its
    // single Windows-1250 byte B9, where UTF-8 would give two bytes.
    EXPECT_EQ(body, QByteArray("login=jan&pass=a%26b%3Dc%20%B9"));
}

// A scripted portal: the login, check and upload replies queued by the test.
class Portal : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
        // listening server or a folder to write in.
        ASSERT_TRUE(server.ok());
        ASSERT_TRUE(dir.isValid());
        // Only a path is formed here and no file is made, so a test can tell by the file's
        // existence whether a login wrote the account.
        ini = dir.filePath(QStringLiteral("Ormaweb.ini"));
        sesja.host = server.host();
        // Trust belongs to the session, not to the process: a session that a test builds itself
        // must set this too, or its requests fail at the certificate.
        sesja.zaufaneCa = {server.certificate()};
        sesja.czasBezruchuMs = 3000;
    }
    // Queues one reply, with all but type and body at the defaults. It must come before the
    // request it answers, because the session's methods return only when the request has ended.
    void odpowiedz(const QByteArray& body)
    {
        LocalHttpsServer::Response r;
        r.contentType = "text/html";
        r.body = body;
        server.answer(r);
    }
    // The dialog: OK with these texts, the remember box as given.
    OknoLogowania okno(const QString& login, const QString& haslo, bool zapamietaj, int* pokazano = nullptr)
    {
        // The texts are captured by copy, so the callback stays valid after okno returns. The
        // counter is captured as a pointer, so the caller's variable must live until the login is
        // over.
        return [=, this](const QString& l, const QString& h, bool z) {
            if (pokazano)
                ++*pokazano;
            // Keeps what the login offered to the dialog, which is a different thing from the
            // answer returned below; the tests of the remembered account compare the offer.
            dialog = {l, h, z};
            // The leading true stands for OK. A default-made DaneLogowania counts as Cancel.
            return DaneLogowania{true, login, haslo, zapamietaj};
        };
    }

    struct Dialog
    {
        QString login, haslo;
        bool zapamietaj = false;
    };
    // Captures the messages for the fixture's whole life. Tests that loop over cases call
    // MessageScript::reset() first, so that each case sees its own texts only.
    orma::MessageScriptScope script;
    LocalHttpsServer server;
    QTemporaryDir dir;
    QString ini;
    SesjaPortalu sesja;
    Dialog dialog;
};

// 5 letters and 34 fillers make 39 characters, the exact length a login reply must reach to count
// as a token.
const QByteArray kToken39 = "TOKEN" + QByteArray(34, 'x');

TEST_F(Portal, LoginByTheTokenRule)
{
    struct Przypadek
    {
        QByteArray odpowiedz;
        bool zalogowany;
        // The limit expected afterwards, 75 being the value a session starts with; it stays when
        // the reply carries no readable number.
        int maksimum;
    };
    // The rows probe each edge of the rule: 38 characters are one too few, the prefix is
    // case-sensitive, and a limit that is no number (12a) or lacks its closing mark is ignored
    // without spoiling the login.
    const Przypadek przypadki[] = {
        {kToken39, true, 75},
        {kToken39.left(38), false, 75},
        {kToken39 + "MAX_MB=[120]MAX_MB", true, 120},
        {kToken39 + "MAX_MB=[12a]MAX_MB", true, 75},
        {kToken39 + "MAX_MB=[120", true, 75},
        {"token" + QByteArray(34, 'x'), false, 75},
    };
    for (const Przypadek& p : przypadki) {
        // A new session for each row, since a token or the limit of 120 from an earlier row would
        // otherwise colour the next one.
        SesjaPortalu s;
        s.host = server.host();
        s.zaufaneCa = {server.certificate()};
        odpowiedz(p.odpowiedz);
        orma::MessageScript::reset();
        EXPECT_EQ(s.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("tajne"), false), ini), p.zalogowany)
            << p.odpowiedz.constData();
        EXPECT_EQ(s.maksimumMB, p.maksimum) << p.odpowiedz.constData();
        EXPECT_EQ(s.EtykietaRozmiaru(), QStringLiteral("Maksymalny rozmiar publikacji: %1 MB").arg(p.maksimum));
        if (p.zalogowany) {
            // The token is the first 39 characters only; the MAX_MB part that follows it in some
            // rows must not get into it.
            EXPECT_EQ(s.token, QString::fromLatin1(kToken39));
            EXPECT_EQ(s.Tytul(), QStringLiteral("Publikacja danych [jan]"));
            // The login becomes a label in front of the host, and the port stays. The address is
            // only compared as text and never opened.
            EXPECT_EQ(s.AdresKonta(), QStringLiteral("https://jan.127.0.0.1:%1").arg(server.port()));
            EXPECT_EQ(orma::MessageScript::texts(), QStringList{KomunikatZalogowano()});
        } else {
            EXPECT_TRUE(s.token.isEmpty());
            EXPECT_EQ(s.Tytul(), QStringLiteral("Publikacja danych"));
            EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
        }
    }
    // The request does not depend on the reply that follows, so the first one speaks for all rows.
    const LocalHttpsServer::Request& rq = server.received.first();
    EXPECT_EQ(rq.path, QStringLiteral("/plikiRD.php?akcja=login"));
    EXPECT_EQ(rq.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(rq.fieldNames(), (QStringList{QStringLiteral("login"), QStringLiteral("pass")}));
}

TEST_F(Portal, ThePasswordReachesTheServerIntactAndIsRememberedSealed)
{
    odpowiedz(kToken39);
    ASSERT_TRUE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("a&b=c ą"), true), ini));
    const QByteArray body = server.received.first().body;
    const int at = body.indexOf("pass=");
    ASSERT_GE(at, 0);
    // Skips the five characters of "pass=" and takes the rest of the body, which works because
    // pass is the last field. The order is percent-decoding first, then Windows-1250, the reverse
    // of how the form was made.
    EXPECT_EQ(DecodeWindows1250(QByteArray::fromPercentEncoding(body.mid(at + 5))), QStringLiteral("a&b=c ą"));
    const KontoPortalu konto = WczytajKontoPortalu(ini);
    EXPECT_EQ(konto.Login, QStringLiteral("jan"));
    EXPECT_EQ(konto.Pass, QStringLiteral("a&b=c ą"));
    // Searches for the ASCII start of the password only, so the check holds whichever encoding a
    // plain ą would have been written in.
    EXPECT_FALSE(czytaj(ini).contains("a&b=c")) << "the password is kept sealed";

    // Next run: the remembered account fills the dialog, its box ticked.
    SesjaPortalu nowa;
    // This session shares nothing with the first but the settings path, so what the dialog is
    // offered can only come from the file.
    nowa.host = server.host();
    nowa.zaufaneCa = {server.certificate()};
    odpowiedz(kToken39);
    ASSERT_TRUE(nowa.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("a&b=c ą"), false), ini));
    EXPECT_EQ(dialog.login, QStringLiteral("jan"));
    EXPECT_EQ(dialog.haslo, QStringLiteral("a&b=c ą"));
    // This is the tick the dialog was offered, not the one it answered: the answer of this login
    // was false.
    EXPECT_TRUE(dialog.zapamietaj);
    // The box left unticked forgets the account.
    EXPECT_TRUE(WczytajKontoPortalu(ini).Login.isEmpty());
}

TEST_F(Portal, ARefusedOrFailedLoginLeavesTheSettingsFileAndShowsWhy)
{
    // An older account is put in the file first, so that a failed login that wrote or erased
    // anything would show in the bytes.
    ZapiszKontoPortalu(ini, KontoPortalu{QStringLiteral("stary"), QStringLiteral("haslo")});
    // The network layer may send a request again once when its connection
    // closed unanswered: the repeat finds the portal failing too.
    server.status = "503 Service Unavailable";
    const QByteArray przed = czytaj(ini);

    struct Przypadek
    {
        LocalHttpsServer::Response odpowiedz;
        QString komunikat;
    };
    LocalHttpsServer::Response zly;
    zly.body = "NOT_VALID_USER";
    LocalHttpsServer::Response pusty;
    pusty.body = "CHECK_NOT_VALID_USER";
    LocalHttpsServer::Response blad500;
    blad500.status = "500 Internal Server Error";
    // The body holds a valid token, so the status alone must make the login fail.
    blad500.body = kToken39;
    LocalHttpsServer::Response uciety;
    uciety.body = kToken39;
    // The reply breaks off after 10 of its 39 bytes; a cut body counts as a broken request and not
    // as a refusal by the portal.
    uciety.truncateAt = 10;
    LocalHttpsServer::Response zamkniety;
    zamkniety.close = true;
    const Przypadek przypadki[] = {
        {zly, QStringLiteral("Błąd logowania. Podaj porawne dane.")},
        {pusty, QStringLiteral("Nie podano danych do logowania")},
        {blad500, KomunikatPrzerwania()},
        {uciety, KomunikatPrzerwania()},
        {zamkniety, KomunikatPrzerwania()},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.odpowiedz.body.constData());
        SCOPED_TRACE(p.odpowiedz.status.constData());
        orma::MessageScript::reset();
        server.answer(p.odpowiedz);
        // The remember box is ticked in each row, so an account saved before the reply was judged
        // would change the file.
        EXPECT_FALSE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), true), ini));
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{p.komunikat});
        EXPECT_EQ(czytaj(ini), przed);
        EXPECT_FALSE(sesja.Zalogowany());
    }

    // A failed request keeps the login that was; a refusal ends it.
    odpowiedz(kToken39);
    // With the box unticked this successful login also forgets the stored account, so from here on
    // the test looks at the session only and no longer at the file.
    ASSERT_TRUE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));
    server.answer(zamkniety);
    EXPECT_FALSE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));
    EXPECT_TRUE(sesja.Zalogowany());
    server.answer(zly);
    EXPECT_FALSE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));
    EXPECT_FALSE(sesja.Zalogowany());

    // Cancel in the dialog sends nothing.
    const auto liczba = server.received.size();
    EXPECT_FALSE(sesja.Zaloguj([](const QString&, const QString&, bool) { return DaneLogowania{}; }, ini));
    EXPECT_EQ(server.received.size(), liczba);
}

TEST_F(Portal, SilenceADelayedReplyAndAnUntrustedCertificate)
{
    sesja.czasBezruchuMs = 500;
    server.silent = true;
    QString odp;
    // The server takes the request and never answers, so only the session's limit of 500 ms can
    // end the call.
    EXPECT_FALSE(sesja.Sprawdz(QStringLiteral("1.jpg"), 10, &odp));
    server.silent = false;

    LocalHttpsServer::Response pozno;
    pozno.body = "PLIK_VALID";
    // 200 ms lies within the 500 ms limit: a slow reply is still accepted, only a longer silence
    // fails.
    pozno.delayMs = 200;
    server.answer(pozno);
    ASSERT_TRUE(sesja.Sprawdz(QStringLiteral("1.jpg"), 10, &odp));
    EXPECT_EQ(odp, QStringLiteral("PLIK_VALID"));

    SesjaPortalu obca;
    obca.host = server.host();
    // This reply would log the session in, so the missing trust in the certificate is the one
    // thing left that can stop it.
    odpowiedz(kToken39);
    EXPECT_FALSE(obca.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), true), ini));
    EXPECT_EQ(orma::MessageScript::texts().last(), KomunikatPrzerwania());
    // No earlier login of this test succeeded and this one had the box ticked, so a file here
    // could only mean an account saved despite the failure.
    EXPECT_FALSE(QFile::exists(ini));

    // No host, or one that would change the address, sends nothing.
    for (const QString& host : {QString(), QStringLiteral("http://127.0.0.1"), QStringLiteral("a/b")}) {
        SesjaPortalu s;
        s.host = host;
        EXPECT_FALSE(s.Sprawdz(QStringLiteral("1.jpg"), 1, &odp)) << host.toStdString();
    }
}

TEST_F(Portal, CheckAndUploadRequestsCarryTheSessionAndItsCookies)
{
    LocalHttpsServer::Response login;
    login.body = kToken39;
    // The login reply sets a cookie that both later requests must bring back, which shows that the
    // session keeps its cookies between requests.
    login.headers = {"Set-Cookie: sesja=abc; Path=/"};
    server.answer(login);
    ASSERT_TRUE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));

    // The local name has a non-ASCII letter and differs from the name on the server, so the upload
    // shows that both names arrive and are not mixed up.
    const QString plik = dir.filePath(QStringLiteral("zdjęcie.png"));
    {
        // The inner block closes the file, which flushes its bytes before the upload opens it
        // again.
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'p'));
    }
    odpowiedz("PLIK_INVALID");
    QString odp;
    ASSERT_TRUE(sesja.Sprawdz(QStringLiteral("12_1.png"), 5000, &odp));
    EXPECT_EQ(odp, QStringLiteral("PLIK_INVALID"));
    // Taken as a copy, because later requests are added to the same list and a reference into it
    // could be left dangling.
    const LocalHttpsServer::Request sprawdz = server.received.last();
    const QUrlQuery q(QUrl(sprawdz.path).query());
    EXPECT_EQ(q.queryItemValue(QStringLiteral("akcja")), QStringLiteral("sprawdz"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("rozmiar")), QStringLiteral("5000"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("plikSpr")), QStringLiteral("12_1.png"));
    // A lower bound only, as the real clock runs here; the exact value is checked by the test with
    // the fixed clock below.
    EXPECT_GT(q.queryItemValue(QStringLiteral("datam")).toLongLong(), 1600000000);
    EXPECT_EQ(sprawdz.field(QStringLiteral("login")), QStringLiteral("jan"));
    EXPECT_EQ(sprawdz.field(QStringLiteral("token")), QString::fromLatin1(kToken39));
    EXPECT_TRUE(sprawdz.headers.value("cookie").contains("sesja=abc"));

    qint64 ostatni = 0;
    // Keeps the largest count of sent bytes, so the order of the progress calls does not matter.
    sesja.postep = [&](qint64 a, qint64) { ostatni = std::max(ostatni, a); };
    odpowiedz("UPLOADED_OK");
    ASSERT_TRUE(sesja.Wyslij(plik, QStringLiteral("12_1.png"), &odp));
    EXPECT_EQ(odp, QStringLiteral("UPLOADED_OK"));
    // The file has 5000 bytes, but the form fields and part headers count as sent too, so the last
    // count must be higher.
    EXPECT_GT(ostatni, 5000);
    const LocalHttpsServer::Request wyslij = server.received.last();
    EXPECT_EQ(wyslij.path, QStringLiteral("/plikiRD.php?newname=12_1.png"));
    EXPECT_EQ(wyslij.fieldNames(), (QStringList{QStringLiteral("token"), QStringLiteral("login")}));
    // Must be a fatal check, as the lines below dereference the pointer.
    ASSERT_NE(wyslij.file(QStringLiteral("FileName")), nullptr);
    EXPECT_EQ(wyslij.file(QStringLiteral("FileName"))->fileName, QStringLiteral("zdjęcie.png"));
    EXPECT_EQ(wyslij.file(QStringLiteral("FileName"))->contentType, QByteArray("image/png"));
    EXPECT_EQ(wyslij.file(QStringLiteral("FileName"))->data, QByteArray(5000, 'p'));
    EXPECT_TRUE(wyslij.headers.value("cookie").contains("sesja=abc"));

    // A stop asked while the body goes aborts it.
    sesja.przerwij = [] { return true; };
    // A good reply is waiting, so the false result below can only come from the stop.
    odpowiedz("UPLOADED_OK");
    EXPECT_FALSE(sesja.Wyslij(plik, QStringLiteral("12_1.png"), &odp));
}

// The check's "datam" is the user's own date and time on the program's
// clock (the one tests pin), counted from 1 January 1970 00:00 as if it were
// UTC, the part of a second cut off.
TEST_F(Portal, TheCheckDateIsTheLocalTimeOfTheProgramsClock)
{
    // Login and token are set by hand, so no login request has to be scripted first.
    sesja.login = QStringLiteral("jan");
    sesja.token = QString::fromLatin1(kToken39);
    const struct
    {
        QDateTime teraz;
        // 5 March 2024 begins at 1709596800; 14:30:07 adds 52207 and the 900 ms are dropped,
        // giving 1709649007. The second row is exactly one day, 86400. No time zone enters, so the
        // values hold on any machine.
        const char* datam;
    } przypadki[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 7, 900)), "1709649007"},
        {QDateTime(QDate(1970, 1, 2), QTime(0, 0, 0)), "86400"},
    };
    for (const auto& p : przypadki) {
        Clock::SetFixedNow(p.teraz);
        odpowiedz("PLIK_INVALID");
        QString odp;
        const bool wyslano = sesja.Sprawdz(QStringLiteral("1.jpg"), 10, &odp);
        // The clock goes back before the ASSERT, which would return from the test and leave the
        // fixed time to the tests that follow.
        Clock::UseSystemClock();
        ASSERT_TRUE(wyslano);
        EXPECT_EQ(QUrlQuery(QUrl(server.received.last().path).query()).queryItemValue(QStringLiteral("datam")),
                  QString::fromLatin1(p.datam));
    }
}

// Without a usable portal host the login says at once which setting holds
// it and in which file, asks for no account and sends nothing.
TEST_F(Portal, WithoutAHostTheLoginSaysWhichSettingHoldsIt)
{
    const QString przed = Foldery().SettingsFile;
    // The message quotes this process-wide path, so it is given a known value for the test and put
    // back after the loop.
    Foldery().SettingsFile = dir.filePath(QStringLiteral("kv8.ini"));
    for (const QString& host : {QString(), QStringLiteral("  "), QStringLiteral("https://portal.example")}) {
        SCOPED_TRACE(host.toStdString());
        orma::MessageScript::reset();
        SesjaPortalu s;
        s.host = host;
        int pokazano = 0;
        EXPECT_FALSE(s.MaAdres());
        EXPECT_FALSE(s.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), true, &pokazano), ini));
        EXPECT_EQ(pokazano, 0);
        // Fatal, because first() on an empty list below is not allowed.
        ASSERT_EQ(orma::MessageScript::texts().size(), 1);
        const QString tekst = orma::MessageScript::texts().first();
        EXPECT_EQ(tekst, KomunikatBrakuAdresuUslugi(QStringLiteral("PortalHost"), host, Foldery().SettingsFile));
        // Checked apart from the whole text, since the expected text comes from the program's own
        // function and would agree with itself even without the setting's name.
        EXPECT_TRUE(tekst.contains(QStringLiteral("PortalHost")));
        EXPECT_TRUE(tekst.contains(QDir::toNativeSeparators(Foldery().SettingsFile)));
    }
    Foldery().SettingsFile = przed;
    EXPECT_TRUE(server.received.isEmpty());
    EXPECT_FALSE(QFile::exists(ini));
}

// A request whose connection the portal drops goes once: an upload may have
// arrived and is not sent again unasked, and the login and the check do not
// stretch the wait by repeats. A port where nothing listens fails at once.
TEST_F(Portal, ARequestWhoseConnectionIsDroppedGoesOnce)
{
    sesja.login = QStringLiteral("jan");
    sesja.token = QString::fromLatin1(kToken39);
    const QString plik = dir.filePath(QStringLiteral("a.png"));
    {
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(200000, 'p'));
    }
    // Unlike a queued reply, which serves one request, the handler answers every request by
    // closing the connection. A repeat would therefore be recorded and raise the counts below.
    server.handler = [](const LocalHttpsServer::Request&) -> std::optional<LocalHttpsServer::Response> {
        LocalHttpsServer::Response r;
        r.close = true;
        return r;
    };
    QString odp;
    EXPECT_FALSE(sesja.Wyslij(plik, QStringLiteral("1.png"), &odp));
    EXPECT_EQ(server.received.size(), 1);
    EXPECT_FALSE(sesja.Sprawdz(QStringLiteral("1.png"), 10, &odp));
    EXPECT_EQ(server.received.size(), 2);
    EXPECT_FALSE(sesja.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));
    // The counts run on through the test: one request each for the upload, the check and the
    // login.
    EXPECT_EQ(server.received.size(), 3);
    EXPECT_EQ(orma::MessageScript::texts().last(), KomunikatPrzerwania());

    // Listening without a port number lets the system pick a free one; closing the server at once
    // leaves a port known to have no listener.
    QTcpServer wolny;
    ASSERT_TRUE(wolny.listen(QHostAddress::LocalHost));
    const quint16 port = wolny.serverPort();
    wolny.close();
    SesjaPortalu nikt;
    nikt.host = QStringLiteral("127.0.0.1:%1").arg(port);
    orma::MessageScript::reset();
    EXPECT_FALSE(nikt.Zaloguj(okno(QStringLiteral("jan"), QStringLiteral("x"), false), ini));
    EXPECT_EQ(orma::MessageScript::texts(), QStringList{KomunikatPrzerwania()});
}

} // namespace
