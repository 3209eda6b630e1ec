/*
 * Checks how the publisher asks a version script whether a newer program exists and what it does
 * with the reply. The judging of a reply is tested alone first. The fixture tests then prepare a
 * reply on a local https server, queue the button the question will get, run the check, and
 * compare the request, the message shown and the addresses handed to the open callback. The last
 * test builds the same settings from an ini file.
 */
#include <gtest/gtest.h>

#include "LocalHttpsServer.h"
#include "foundation/Messages.h"
#include "platform/IniFile.h"
#include "publisher/AktualizacjaOrmaweb.h"
#include "publisher/StartOrmaweb.h"

#include <QDir>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

using orma::Button;
using orma::MessageScript;
using orma::MessageScriptScope;
using orma::test::LocalHttpsServer;

// Each test gets a fresh fixture, so the server, the message script and the list of opened
// addresses start anew; a loop inside one test has to reset them itself.
class AktualizacjaOrmaweb : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a server
    // that is not there.
    void SetUp() override { ASSERT_TRUE(server.ok()) << "the test's own https server did not start"; }

    // Complete settings that point at the local server. With zaufany false its certificate is not
    // put in zaufaneCa, and the connection should then be refused. The callback captures this
    // fixture, so the result must not outlive it.
    SprawdzenieWersjiOrmaweb Sprawdzenie(bool zaufany = true)
    {
        SprawdzenieWersjiOrmaweb s;
        s.skrypt = QUrl(QStringLiteral("https://%1/akt.php").arg(server.host()));
        s.stronaPobierania = QUrl(QStringLiteral("https://pobieranie.example/update.php?id=RD"));
        s.wersja = QString::fromLatin1(WersjaOrmaweb);
        s.czasMs = 3000;
        if (zaufany)
            s.zaufaneCa = {server.certificate()};
        // Records the address instead of opening a browser; an empty otwarte means that nothing
        // was opened.
        s.otworzAdres = [this](const QUrl& u) { otwarte << u; };
        return s;
    }
    // Call this before the check that is to receive the reply.
    void Odpowiedz(const QByteArray& body, const QByteArray& status = "200 OK")
    {
        LocalHttpsServer::Response r;
        r.status = status;
        r.body = body;
        server.answer(r);
    }

    MessageScriptScope script;
    LocalHttpsServer server;
    QList<QUrl> otwarte;
};

TEST(AktualizacjaOrmawebOcena, RepliesOfTheVersionScript)
{
    const std::pair<const char*, StanWersji> cases[] = {
        {"OK:4.32.1.0\r\n12345https://x.example/ormaweb.exe\r\n", StanWersji::Aktualna},
        {"OK:5.0.0.0", StanWersji::Aktualna},     // one line only
        {"OK:5.0.0.0\r\n", StanWersji::Aktualna}, // still one line
        {"ok:5.0.0.0\r\n12345https://x.example/n\r\n", StanWersji::Aktualna},
        {"OK:5.0.0.0\r\n12345https://x.example/n\r\n", StanWersji::Nowa},
        {"OK:4.32.2.0\n12345https://x.example/n", StanWersji::Nowa},
        {"OK:4.32.1.0 \r\n12345https://x.example/n\r\n", StanWersji::Aktualna}, // a blank is no new version
        {"OK:4.31.9.9\r\n12345https://x.example/n\r\n", StanWersji::Aktualna},  // older is no update
        {"OK:\r\n12345https://x.example/n\r\n", StanWersji::Aktualna},
        {"OK:abc\r\n12345https://x.example/n\r\n", StanWersji::Aktualna},
        {"", StanWersji::Aktualna},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OcenOdpowiedzWersji(QByteArray(c.first), QStringLiteral("4.32.1.0")), c.second) << c.first;
}

TEST_F(AktualizacjaOrmaweb, AsksTheScriptWithTheProgramsVersion)
{
    // The same version as the program's, so no question comes and no button is queued.
    Odpowiedz("OK:4.32.1.0\r\n12345https://x.example/n\r\n");
    EXPECT_FALSE(NowaWersjaOrmaweb(Sprawdzenie()));
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(server.received.size(), 1);
    // The recorded path carries the query as well; QUrl splits the two.
    const QUrl wyslany(server.received[0].path);
    EXPECT_EQ(wyslany.path(), QStringLiteral("/akt.php"));
    const QUrlQuery q(wyslany);
    EXPECT_EQ(q.queryItemValue(QStringLiteral("akc")), QStringLiteral("check"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("id")), QStringLiteral("RD"));
    EXPECT_EQ(q.queryItemValue(QStringLiteral("ver")), QStringLiteral("4.32.1.0"));
    EXPECT_EQ(MessageScript::texts(), QStringList{KomunikatWersjaAktualna()});
    EXPECT_TRUE(otwarte.isEmpty());
}

// The reply names a foreign host, obcy.example, yet the page opened has to be the one from the
// settings. The return value tells whether it was opened.
TEST_F(AktualizacjaOrmaweb, NewVersionOpensTheDownloadPageOfTheSettingsOnYesOnly)
{
    const struct
    {
        Button odpowiedz;
        bool otwarto;
    } cases[] = {{Button::Yes, true}, {Button::No, false}, {Button::Cancel, false}};
    for (const auto& c : cases) {
        // Messages and addresses pile up between rounds, and without a reset the second round
        // would count two records. The server's list is left to grow, which gives one request per
        // button at the end.
        MessageScript::reset();
        otwarte.clear();
        Odpowiedz("OK:5.0.0.0\r\n12345https://obcy.example/ormaweb.exe\r\n");
        MessageScript::push(c.odpowiedz);
        EXPECT_EQ(NowaWersjaOrmaweb(Sprawdzenie()), c.otwarto);
        ASSERT_EQ(MessageScript::records().size(), 1);
        EXPECT_EQ(MessageScript::records()[0].kind, orma::MessageKind::Question);
        EXPECT_EQ(MessageScript::records()[0].text, PytanieNowaWersja());
        EXPECT_TRUE(MessageScript::failures().isEmpty());
        if (c.otwarto) {
            EXPECT_EQ(otwarte, QList<QUrl>{QUrl(QStringLiteral("https://pobieranie.example/update.php?id=RD"))});
        } else {
            EXPECT_TRUE(otwarte.isEmpty());
        }
    }
    // The reply's address is never fetched, and nothing is downloaded or written.
    EXPECT_EQ(server.received.size(), 3);
}

// A failed check and an up-to-date program both return false, so the message alone tells them
// apart.
TEST_F(AktualizacjaOrmaweb, AFailedCheckSaysSoRatherThanUpToDate)
{
    struct Case
    {
        const char* nazwa;
        std::function<void(LocalHttpsServer&)> ustaw;
        bool zaufany;
    };
    const Case cases[] = {
        {"500",
         [](LocalHttpsServer& s) {
             LocalHttpsServer::Response r;
             r.status = "500 Internal Server Error";
             // The body offers a newer version, so a check that ignored the status would ask the
             // question instead of reporting an error.
             r.body = "OK:5.0.0.0\r\n12345https://x.example/n\r\n";
             s.answer(r);
         },
         true},
        {"closed",
         [](LocalHttpsServer& s) {
             LocalHttpsServer::Response r;
             r.close = true;
             s.answer(r);
         },
         true},
        {"silence", [](LocalHttpsServer& s) { s.silent = true; }, true},
        {"truncated",
         [](LocalHttpsServer& s) {
             LocalHttpsServer::Response r;
             r.body = "OK:5.0.0.0\r\n12345https://x.example/n\r\n";
             r.truncateAt = 5;
             s.answer(r);
         },
         true},
        {"untrusted certificate",
         [](LocalHttpsServer& s) {
             // The reply itself is good; the false below makes the missing trust the sole cause of
             // failure.
             LocalHttpsServer::Response r;
             r.body = "OK:5.0.0.0\r\n12345https://x.example/n\r\n";
             s.answer(r);
         },
         false},
    };
    // The client asks once more when a connection closes before any answer:
    // that second request fails too.
    server.status = "500 Internal Server Error";
    for (const Case& c : cases) {
        // Clears what the previous case left: the silence case would otherwise mute the server for
        // those after it, and an unserved reply could answer the wrong case. The list otwarte is
        // not cleared, as it must stay empty throughout.
        MessageScript::reset();
        server.silent = false;
        server.script.clear();
        c.ustaw(server);
        EXPECT_FALSE(NowaWersjaOrmaweb(Sprawdzenie(c.zaufany))) << c.nazwa;
        EXPECT_EQ(MessageScript::texts(), QStringList{KomunikatBladSprawdzenia()}) << c.nazwa;
        EXPECT_TRUE(otwarte.isEmpty()) << c.nazwa;
    }
}

TEST_F(AktualizacjaOrmaweb, PlainHttpIsNeverAsked)
{
    // Asks below the message level, so the error state itself is seen; the empty request list
    // shows that the refusal came before anything was sent.
    SprawdzenieWersjiOrmaweb s = Sprawdzenie();
    s.skrypt = QUrl(QStringLiteral("http://%1/akt.php").arg(server.host()));
    EXPECT_EQ(ZapytajOWersje(s), StanWersji::Blad);
    EXPECT_TRUE(server.received.isEmpty());

    // A download page that is not https is not opened either.
    Odpowiedz("OK:5.0.0.0\r\n12345https://x.example/n\r\n");
    // Starts again from good settings, so the script is reached over https and just the download
    // page is at fault. The queued Yes rules out the answer as the reason for not opening.
    s = Sprawdzenie();
    s.stronaPobierania = QUrl(QStringLiteral("http://pobieranie.example/update.php"));
    MessageScript::push(Button::Yes);
    EXPECT_FALSE(NowaWersjaOrmaweb(s));
    EXPECT_TRUE(otwarte.isEmpty());
}

TEST(AktualizacjaOrmawebUstawienia, AddressesComeFromTheSettings)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString plik = dir.filePath(QStringLiteral("kv8.ini"));
    {
        // Kept in its own block, so the writer is gone before the settings are read from the same
        // path.
        IniFile ini(plik);
        ini.WriteString(QStringLiteral("Aktualizacja"), QStringLiteral("AdresSkryptu"),
                        QStringLiteral("https://wersje.example/akt.php"));
        ini.WriteString(QStringLiteral("Aktualizacja"), QStringLiteral("AdresPobierania"),
                        QStringLiteral("https://pobierz.example/update.php"));
        ASSERT_TRUE(ini.UpdateFile());
    }
    const SprawdzenieWersjiOrmaweb s = SprawdzenieWersjiZUstawien(plik, QStringLiteral("4.32.1.0"));
    // The stored address has no query; the three parameters are added to it, and their order
    // matters to this comparison.
    EXPECT_EQ(AdresZapytaniaOrmaweb(s),
              QUrl(QStringLiteral("https://wersje.example/akt.php?akc=check&id=RD&ver=4.32.1.0")));
    EXPECT_EQ(s.stronaPobierania.host(), QStringLiteral("pobierz.example"));
    // The download address was stored without an id, so it has to be added while the settings are
    // read.
    EXPECT_EQ(QUrlQuery(s.stronaPobierania).queryItemValue(QStringLiteral("id")), QStringLiteral("RD"));
}

} // namespace
