/*
 * Runs the place lookup against a local https server and checks the request it sends, the places
 * it reads and the one message a failure gives. The fixture points the shared settings object
 * Geokodowanie() at that server before a test and puts the old value back after it. Messages are
 * recorded by the message script, so the tests compare their texts with GetTekst numbers. The last
 * two tests need no server: one feeds a reply straight to the reader, the other loads the settings
 * from ini files written to a temporary folder.
 */
#include "editors/Geocoding.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "editors/Coordinates.h"
#include "platform/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LocalHttpsServer.h"

using orma::MessageScript;

namespace {

// The test's own https server, answering in XML.
class GeoServer : public orma::test::LocalHttpsServer
{
public:
    GeoServer() { contentType = "text/xml"; }
    // The address holds no path, so the /v1/search.php in the recorded request is added by the
    // lookup itself.
    QString address() const { return QStringLiteral("https://127.0.0.1:%1").arg(port()); }
};

// Contains only characters that a query string carries unescaped, so the expected request can hold
// the key as it is written here.
const QString Klucz = QStringLiteral("pk.sekretny-klucz");

class GeocodingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no lookup goes to whatever
        // address was set before.
        ASSERT_TRUE(m_server.ok()) << "the test's own https server did not start";
        // Geokodowanie() gives access to one shared object, so the copy must be taken before its
        // fields are overwritten.
        m_previous = Geokodowanie();
        Geokodowanie().adresApi = m_server.address();
        Geokodowanie().zaufaneCa = {m_server.certificate()};
        // Bounds the wait for a server that stays silent; the default checked in the settings test
        // is 30000 ms.
        Geokodowanie().czasMs = 3000;
    }
    void TearDown() override
    {
        // The settings outlive the fixture and would otherwise send later tests to a server that
        // is gone.
        Geokodowanie() = m_previous;
        for (const QString& t : MessageScript::texts())
            EXPECT_FALSE(t.contains(Klucz)) << "the key was shown";
    }

    // Lives as long as the fixture, so TearDown can still read the texts left since the last
    // reset.
    orma::MessageScriptScope m_script;
    GeoServer m_server;
    UstawieniaGeokodowania m_previous;
};

} // namespace

TEST_F(GeocodingTest, ThreePlacesInReplyOrderAndTheNameEncoded)
{
    // Three of the four children count. The second place has blanks around its latitude, which
    // must be trimmed, and the third has no longitude, which gives an empty string instead of
    // dropping the place.
    m_server.body = "<?xml version=\"1.0\"?><searchresults>"
                    "<place lat=\"50.06\" lon=\"19.94\" display_name=\"Kraków, Polska\" type=\"city\"/>"
                    "<other/>"
                    "<place lat=\" 52.2297 \" lon=\"21.0122\" display_name=\"Warszawa\" type=\"city\"/>"
                    "<place lat=\"54.35\" display_name=\"Gdańsk\"/></searchresults>";
    QList<WynikGeokodowania> wyniki;
    EXPECT_TRUE(WyszukajWspolrzedne(QStringLiteral("Wola ą"), Klucz, wyniki));
    ASSERT_EQ(wyniki.size(), 3);
    EXPECT_EQ(wyniki[1].lat, QStringLiteral("52.2297"));
    EXPECT_EQ(wyniki[1].lon, QStringLiteral("21.0122"));
    EXPECT_EQ(wyniki[2].lon, QString());
    ASSERT_EQ(m_server.requests.size(), 1);
    // The name travels as UTF-8 percent codes: the blank becomes %20 and ą becomes its two bytes,
    // C4 85.
    EXPECT_EQ(m_server.requests.first(),
              QStringLiteral("/v1/search.php?key=pk.sekretny-klucz&q=Wola%20%C4%85&format=xml&accept-language=pl"));
    EXPECT_TRUE(MessageScript::texts().isEmpty());
}

TEST_F(GeocodingTest, EachFailureIsOneMessage)
{
    struct Case
    {
        const char* opis;
        QString nazwa, klucz;
        QByteArray status, body;
        bool silent;
        QString komunikat;
        // Requests the server must have seen; 0 proves that the input was refused before anything
        // was sent.
        int zapytania;
    };
    const QString nazwa = QStringLiteral("Wola");
    // The first row leaves both name and key empty, and its text 552 shows that the name is
    // checked first. An empty but well-formed reply counts as a failure too.
    const Case cases[] = {
        {"empty name before the key", QString(), QString(), "200 OK", "", false, GetTekst(552), 0},
        {"empty key", nazwa, QString(), "200 OK", "", false, GetTekst(1495), 0},
        {"no results", nazwa, Klucz, "200 OK", "<searchresults/>", false, GetTekstFormat1(1480, nazwa), 1},
        {"unauthorised", nazwa, Klucz, "401 Unauthorized", "<error/>", false, GetTekst(1496), 1},
        {"not found", nazwa, Klucz, "404 Not Found", "", false, QStringLiteral("404 Not Found"), 1},
        {"silent", nazwa, Klucz, "200 OK", "", true, GetTekstFormat1(1497, m_server.address()), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opis);
        MessageScript::reset();
        // The server is shared by all rows, so the recorded requests and the reply fields are set
        // anew for each of them.
        m_server.requests.clear();
        m_server.status = c.status;
        m_server.body = c.body;
        m_server.silent = c.silent;
        QList<WynikGeokodowania> wyniki;
        EXPECT_FALSE(WyszukajWspolrzedne(c.nazwa, c.klucz, wyniki));
        // Comparing the whole list, not just its last entry, also catches a second message for the
        // same failure.
        EXPECT_EQ(MessageScript::texts(), QStringList{c.komunikat});
        EXPECT_EQ(m_server.requests.size(), c.zapytania);
    }
    // Not XML: the reader's error, once.
    MessageScript::reset();
    // The last row left the server silent; without this the lookup would time out and never reach
    // the reader.
    m_server.silent = false;
    m_server.status = "200 OK";
    m_server.body = "<searchresults><place";
    QList<WynikGeokodowania> wyniki;
    EXPECT_FALSE(WyszukajWspolrzedne(nazwa, Klucz, wyniki));
    EXPECT_EQ(MessageScript::texts().size(), 1);
    // A refused connection: text 1497 with the base address.
    MessageScript::reset();
    // Relies on nothing listening on port 1 of this machine.
    Geokodowanie().adresApi = QStringLiteral("https://127.0.0.1:1");
    EXPECT_FALSE(WyszukajWspolrzedne(nazwa, Klucz, wyniki));
    EXPECT_EQ(MessageScript::texts(), QStringList{GetTekstFormat1(1497, QStringLiteral("https://127.0.0.1:1"))});
}

TEST(GeocodingReplyTest, ADoctypeIsRefused)
{
    // If the entity were expanded, the latitude would read 52.5. The reader must instead refuse
    // the whole reply, with an error text and no places.
    const QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"52.5\">]>"
                           "<r><place lat=\"&x;\" lon=\"1\"/></r>";
    QList<WynikGeokodowania> wyniki;
    QString blad;
    EXPECT_FALSE(CzytajGeokodowanie(xml, wyniki, blad));
    EXPECT_TRUE(wyniki.isEmpty());
    EXPECT_FALSE(blad.isEmpty());
}

TEST(GeocodingSettingsTest, OwnKeysTakeHttpsAddressesOnly)
{
    struct Case
    {
        const char* api;
        const char* mapa;
        const char* czas;
        QString apiWynik, mapaWynik;
        int czasMs;
    };
    // The expected fallback address comes from a default-constructed object, so the table follows
    // a change of the default.
    const UstawieniaGeokodowania domyslne;
    // A refused value falls back to its own default. The time is given in seconds and kept in
    // milliseconds, so "5" gives 5000, while "0" and "abc" both give 30000. An https address with
    // a query is refused as well, since the lookup appends its own path and query to the base.
    const Case cases[] = {
        {"", "", "", domyslne.adresApi, DomyslnyAdresMapy(), 30000},
        {"https://geo.example.org", "https://maps.example.org", "5", "https://geo.example.org",
         "https://maps.example.org", 5000},
        {"http://geo.example.org", "file:///etc", "0", domyslne.adresApi, DomyslnyAdresMapy(), 30000},
        {"https://geo.example.org/?x=1", "javascript:alert(1)", "abc", domyslne.adresApi, DomyslnyAdresMapy(), 30000},
    };
    // There is no fixture here, so the test itself keeps the two shared values and restores them
    // at its end.
    const UstawieniaGeokodowania przed = Geokodowanie();
    const QString mapaPrzed = AdresBazowyMapy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.api);
        QTemporaryDir dir;
        const QString plik = dir.filePath(QStringLiteral("kv8.ini"));
        {
            // The inner block ends the writer's life before a second IniFile reads the same path.
            IniFile ini(plik);
            ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("GeocodingApiUrl"), QString::fromUtf8(c.api));
            ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("MapBaseUrl"), QString::fromUtf8(c.mapa));
            ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("GeocodingTimeoutSeconds"),
                            QString::fromUtf8(c.czas));
            ini.UpdateFile();
        }
        WczytajUstawieniaMiejsc(IniFile(plik));
        EXPECT_EQ(Geokodowanie().adresApi, c.apiWynik);
        EXPECT_EQ(AdresBazowyMapy(), c.mapaWynik);
        EXPECT_EQ(Geokodowanie().czasMs, c.czasMs);
    }
    Geokodowanie() = przed;
    AdresBazowyMapy() = mapaPrzed;
}
