// The HTTP layer of the maker's services against the test's own server: what
// each kind of answer leaves in the two texts, the order of the fields, the
// upload's bar, and the digests.

#include "OnlineFixture.h"

#include "online/Http_manager.h"
#include "online/UTILStrStrList.h"

using orma::test::czytaj;
using orma::test::zapisz;
using Server = orma::test::LocalHttpsServer;

namespace {

class HttpManagerTest : public orma::test::OnlineTest
{
protected:
    void SetUp() override
    {
        OnlineTest::SetUp();
        http.zaufaneCa = {server.certificate()};
        http.czasBezruchuMs = 3000;
    }
    Http_manager http;
};

} // namespace

TEST(UTILStrStrListTest, PairsInKeyOrderAndQuietEdges)
{
    UTILStrStrList l;
    l.Add(QStringLiteral("b"), QStringLiteral("1"));
    l.Add(QStringLiteral("a"), QStringLiteral("2"));
    l.Add(QStringLiteral("b"), QStringLiteral("3"));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.GetKey(0), QStringLiteral("a"));
    EXPECT_EQ(l.GetValue(1), QStringLiteral("1"));
    EXPECT_EQ(l.GetKey(-1), QString());
    EXPECT_EQ(l.GetValue(2), QString());
    EXPECT_EQ(l.FindValue(QStringLiteral("B")), QString());
    l.SetValue(2, QStringLiteral("x"));
    l.SetValue(0, QStringLiteral("y"));
    EXPECT_EQ(l.FindValue(QStringLiteral("a")), QStringLiteral("y"));
    // Code-unit order: capitals first.
    UTILStrStrList ceny;
    for (const char* k : {"Wysylka", "Tuba", "CenaZaMetr", "CenaMinimalna", "action"})
        ceny.Add(QString::fromLatin1(k), QString());
    QStringList klucze;
    for (int i = 0; i < ceny.Count(); ++i)
        klucze << ceny.GetKey(i);
    EXPECT_EQ(klucze, (QStringList{QStringLiteral("CenaMinimalna"), QStringLiteral("CenaZaMetr"),
                                   QStringLiteral("Tuba"), QStringLiteral("Wysylka"), QStringLiteral("action")}));
}

// A service's figures come as numbers or as texts: numbers read as their
// digits, and one too large for a whole number still reads (it once made an
// undefined conversion).
TEST(TekstJsonTest, NumbersAndTextsOfAReply)
{
    using namespace orma::online;
    const QJsonObject json = ObiektJson(
        QByteArrayLiteral(R"({"a":{"count":4,"size":"1.5","big":1e300,"neg":-7,"half":2.5,"yes":true,"none":null}})"));
    const struct
    {
        const char* sciezka;
        const char* tekst;
    } przypadki[] = {
        {"a.count", "4"}, {"a.size", "1.5"}, {"a.big", "1.0000000000000001e+300"},
        {"a.neg", "-7"},  {"a.half", "2.5"}, {"a.yes", "true"},
        {"a.none", ""},   {"a.missing", ""}, {"a.count.deeper", ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstJson(json, QString::fromLatin1(p.sciezka)), QString::fromLatin1(p.tekst)) << p.sciezka;
}

TEST_F(HttpManagerTest, EachAnswerLeavesItsStatusAndMessage)
{
    http.KluczeOdpowiedzi.Add(QStringLiteral("Tuba"), QString());
    http.KluczeOdpowiedzi.Add(QStringLiteral("Brak"), QStringLiteral("stare"));
    struct Case
    {
        const char* what;
        Server::Response answer;
        QString token, status, message;
    } cases[] = {
        {"200 OK",
         {"200 OK", "application/json", R"({"status":"OK","msg":"cennik","token":"t1","Tuba":15})", {}, 0, -1, false},
         QStringLiteral("t1"),
         QStringLiteral("OK"),
         QStringLiteral("cennik")},
        {"200 ERROR",
         {"200 OK", "application/json", R"({"status":"ERROR","msg":"Zły użytkownik"})", {}, 0, -1, false},
         QString(),
         QStringLiteral("ERROR"),
         QStringLiteral("Zły użytkownik")},
        {"404",
         {"404 Not Found", "application/json", R"({"status":"ERROR","msg":"brak","token":"t2"})", {}, 0, -1, false},
         QString(),
         QStringLiteral("ERROR"),
         QStringLiteral("brak")},
        {"not JSON", {"200 OK", "text/html", "<html>oops</html>", {}, 0, -1, false}, QString(), QString(), QString()},
        {"truncated",
         {"200 OK", "application/json", R"({"status":"OK","msg":"cennik"})", {}, 0, 8, false},
         QString(),
         QStringLiteral("ERROR"),
         QStringLiteral("Błąd połączenia z serwerem!")},
        {"closed",
         {"200 OK", "", "", {}, 0, -1, true},
         QString(),
         QStringLiteral("ERROR"),
         QStringLiteral("Błąd połączenia z serwerem!")},
    };
    for (const Case& c : cases) {
        server.responses.insert(QStringLiteral("/kvprint.php"), c.answer);
        UTILStrStrList pola;
        pola.Add(QStringLiteral("user"), QStringLiteral("k1"));
        pola.Add(QStringLiteral("action"), QStringLiteral("getprice"));
        const QString token =
            http.WyslijFormularz(server.host(), QStringLiteral("/kvprint.php"), pola, nullptr, QString(), true);
        EXPECT_EQ(token, c.token) << c.what;
        EXPECT_EQ(http.OstatniStatus, c.status) << c.what;
        EXPECT_EQ(http.OstatniKomunikat, c.message) << c.what;
    }
    // Fields go out in key order, whatever order they were added in.
    EXPECT_EQ(server.received.first().fieldNames(), (QStringList{QStringLiteral("action"), QStringLiteral("user")}));
    // The first reply filled the asked keys: a number as its digits, a
    // missing one empty.
    server.responses.clear();
    server.answerJson(R"({"status":"OK","Tuba":15})");
    http.WyslijFormularz(server.host(), QStringLiteral("/kvprint.php"), UTILStrStrList(), nullptr, QString(), true);
    EXPECT_EQ(http.KluczeOdpowiedzi.FindValue(QStringLiteral("Tuba")), QStringLiteral("15"));
    EXPECT_EQ(http.KluczeOdpowiedzi.FindValue(QStringLiteral("Brak")), QString());

    // An array's texts are appended, the list not emptied first.
    server.answerJson(R"({"status":"OK","account":{"items":["a",2,"c"]}})");
    QStringList wartosci{QStringLiteral("było")};
    http.WyslijFormularz(server.host(), QStringLiteral("/x"), UTILStrStrList(), &wartosci,
                         QStringLiteral("account.items"), false);
    EXPECT_EQ(wartosci,
              (QStringList{QStringLiteral("było"), QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("c")}));
}

TEST_F(HttpManagerTest, NoRequestGoesOverPlainHttpToAnUntrustedServerOrAnEmptyHost)
{
    server.answerJson(R"({"status":"OK"})");
    const QString pdf = plik(QStringLiteral("a.pdf"));
    zapisz(pdf, "%PDF");
    const QStringList hosty{QString(), QStringLiteral("http://") + server.host(), server.host() + QStringLiteral("/x"),
                            QStringLiteral("jan@") + server.host()};
    for (const QString& host : hosty) {
        http.WyslijFormularz(host, QStringLiteral("/kvprint.php"), UTILStrStrList(), nullptr, QString(), false);
        EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("Błąd połączenia z serwerem!")) << host.toStdString();
        http.WyslijPlik(host, QStringLiteral("/kvprint.php"), UTILStrStrList(), pdf, QStringLiteral("z"));
        EXPECT_EQ(http.OstatniStatus, QStringLiteral("ERROR"));
    }
    http.zaufaneCa.clear();
    http.WyslijFormularz(server.host(), QStringLiteral("/kvprint.php"), UTILStrStrList(), nullptr, QString(), false);
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("Błąd połączenia z serwerem!"));
    EXPECT_TRUE(server.received.isEmpty());
}

TEST_F(HttpManagerTest, UploadsSendTheFileAfterTheFieldsAndMoveTheBar)
{
    // A file that cannot be read sends nothing.
    http.WyslijPlik(server.host(), QStringLiteral("/kvprint.php"), UTILStrStrList(), plik(QStringLiteral("brak.pdf")),
                    QStringLiteral("zlecenie"));
    EXPECT_EQ(http.OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("Nie można wczytać pliku!"));
    EXPECT_TRUE(server.received.isEmpty());

    const QString pdf = plik(QStringLiteral("drzewo.pdf"));
    const QByteArray bytes(400000, 'p');
    zapisz(pdf, bytes);
    UTILStrStrList pola;
    pola.Add(QStringLiteral("size"), QStringLiteral("200"));
    pola.Add(QStringLiteral("action"), QStringLiteral("addzlecenie"));
    QList<int> pasek;
    Server::Response odpowiedz{"200 OK", "application/json", R"({"status":"OK","msg":"https://sklep/1"})", {}, 300, -1,
                               false};
    server.answer(odpowiedz);
    http.WyslijPlikPostep([&](int p) { pasek << p; }, server.host(), QStringLiteral("/kvprint.php"), pola, pdf,
                          QStringLiteral("zlecenie"));
    EXPECT_EQ(http.OstatniStatus, QStringLiteral("OK"));
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("https://sklep/1"));
    ASSERT_GE(pasek.size(), 3);
    EXPECT_EQ(pasek.first(), 0);
    EXPECT_EQ(pasek.last(), 100);
    EXPECT_EQ(*std::max_element(pasek.begin(), pasek.end() - 1), 95);
    ASSERT_EQ(server.received.size(), 1);
    const Server::Request& r = server.received[0];
    EXPECT_EQ(r.fieldNames(),
              (QStringList{QStringLiteral("action"), QStringLiteral("size"), QStringLiteral("filename")}));
    EXPECT_EQ(r.field(QStringLiteral("filename")), QStringLiteral("zlecenie"));
    ASSERT_TRUE(r.file(QStringLiteral("file")));
    EXPECT_EQ(r.file(QStringLiteral("file"))->fileName, QStringLiteral("drzewo.pdf"));
    EXPECT_EQ(r.file(QStringLiteral("file"))->data, bytes);

    // Without a reply the upload says so, not that the file was unreadable.
    server.responses.insert(QStringLiteral("/kvprint.php"), {"200 OK", "", "", {}, 0, -1, true});
    http.WyslijPlikPostep({}, server.host(), QStringLiteral("/kvprint.php"), pola, pdf, QStringLiteral("zlecenie"));
    EXPECT_EQ(http.OstatniStatus, QStringLiteral("ERROR"));
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("Błąd połączenia z serwerem!"));
}

TEST_F(HttpManagerTest, DigestsAndTheDownloadThatKeepsAFile)
{
    const QString pusty = plik(QStringLiteral("pusty"));
    zapisz(pusty, QByteArray());
    EXPECT_EQ(http.HashPliku(pusty),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    EXPECT_EQ(http.HashPliku(plik(QStringLiteral("brak"))), QString());
    // Two files that cannot be read are not one file.
    EXPECT_FALSE(http.PorownajPliki(plik(QStringLiteral("brak1")), plik(QStringLiteral("brak2"))));
    const QString a = plik(QStringLiteral("a")), b = plik(QStringLiteral("b"));
    zapisz(a, "treść");
    zapisz(b, "treść");
    EXPECT_TRUE(http.PorownajPliki(a, b));
    EXPECT_EQ(GetFileHash(QStringLiteral("stary"), QString()), QString());
    EXPECT_EQ(GetFileHash(QStringLiteral("stary"), plik(QStringLiteral("brak"))), QStringLiteral("stary"));
    EXPECT_EQ(GetFileHash(QStringLiteral("stary"), a), BackupApiFileSha256(a));

    // With the keep flag an existing file counts as done and the texts stay.
    http.OstatniStatus = QStringLiteral("OK");
    http.OstatniKomunikat = QStringLiteral("poprzedni");
    EXPECT_TRUE(http.PobierzPlik(QStringLiteral("https://%1/p.png").arg(server.host()), a, true));
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("poprzedni"));
    EXPECT_TRUE(server.received.isEmpty());
    server.body = "obraz";
    EXPECT_TRUE(http.PobierzPlik(QStringLiteral("https://%1/p.png").arg(server.host()), a, false));
    EXPECT_EQ(czytaj(a), QByteArray("obraz"));
    EXPECT_EQ(http.OstatniKomunikat, QString());
}

// A connection that drops before the reply: the network layer would send the
// request again by itself, and a print order would be placed twice. Every
// form and upload reaches the server once and says that no reply came.
TEST_F(HttpManagerTest, ARequestWhoseConnectionDropsReachesTheServerOnce)
{
    const QString pdf = plik(QStringLiteral("drzewo.pdf"));
    zapisz(pdf, QByteArray(300000, 'p'));
    server.responses.insert(QStringLiteral("/kvprint.php"), {"200 OK", "", "", {}, 0, -1, true});
    UTILStrStrList pola;
    pola.Add(QStringLiteral("action"), QStringLiteral("addzlecenie"));
    http.WyslijFormularz(server.host(), QStringLiteral("/kvprint.php"), pola, nullptr, QString(), false);
    EXPECT_EQ(server.received.size(), 1);
    EXPECT_EQ(http.OstatniKomunikat, QStringLiteral("Błąd połączenia z serwerem!"));
    http.WyslijPlik(server.host(), QStringLiteral("/kvprint.php"), pola, pdf, QStringLiteral("zlecenie"));
    EXPECT_EQ(server.received.size(), 2);
    http.WyslijPlikPostep([](int) {}, server.host(), QStringLiteral("/kvprint.php"), pola, pdf,
                          QStringLiteral("zlecenie"));
    EXPECT_EQ(server.received.size(), 3);
    EXPECT_EQ(http.OstatniStatus, QStringLiteral("ERROR"));
}
