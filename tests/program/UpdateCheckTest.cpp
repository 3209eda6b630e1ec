/*
 * Runs the update check against an https server started by the test itself, with a fixed clock, a
 * temporary settings file and a recorder in place of the browser. A check first looks at the due
 * day stored under Aktualizacja/Sprawdz, then queries the version script, asks the user through
 * the message script, and opens the download page on Yes. Each test reads the outcome from four
 * places: the server's requests, the messages shown, the pages opened and the stored day. The
 * closing tests take the version comparison, reply parsing and address helpers directly, mostly
 * without the server.
 */
#include "foundation/Clock.h"
#include "foundation/DayNumber.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "platform/IniFile.h"
#include "program/UpdateCheck.h"

#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "LocalHttpsServer.h"

#include <optional>

namespace {

// The clock is pinned to this day, so every stored day can be worked out from it.
const QDate Today(2024, 5, 17);

// The settings file keeps days as plain integers, so the expected days are brought to the same
// form.
int DayNumber(QDate d)
{
    return int(DateToDayNumber(d));
}

// The test's own https server, answering the version query.
class VersionServer : public orma::test::LocalHttpsServer
{
public:
    // The scheme can be swapped while the port stays that of the https server, which gives a plain
    // http address aimed at the same listener.
    QString address(const QString& scheme = QStringLiteral("https")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2/akt.php").arg(scheme).arg(port());
    }
    // Another name for the base class's body: assigning to it changes what the server sends from
    // the next request on.
    QByteArray& reply = body;
};

class UpdateCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is shared by the whole process, so TearDown has to give the system clock back
        // or later tests would run on this day.
        Clock::SetFixedNow(QDateTime(Today, QTime(9, 0)));
        ASSERT_TRUE(m_server.ok()) << "the test's own https server did not start";
    }
    void TearDown() override { Clock::UseSystemClock(); }

    // Gives a check that is ready to run; tests then change single fields. With trusted false the
    // list of accepted authorities stays empty, so the server's certificate fails verification.
    UpdateCheck Check(bool trusted = true, const QString& scheme = QStringLiteral("https"))
    {
        UpdateCheck c;
        c.settingsFile = m_dir.filePath(QStringLiteral("kv8.ini"));
        c.addresses.versionScript = m_server.address(scheme);
        c.version = QStringLiteral("4.32.1.0");
        // Long enough for a local handshake on a slow machine, yet a server that hangs still ends
        // the test.
        c.timeoutMs = 10000;
        if (trusted)
            c.trustedCa = {m_server.certificate()};
        // Records the address instead of starting a browser, and returns true for "opened". It
        // holds the fixture's this pointer, so the check must not outlive the test.
        c.openUrl = [this](const QUrl& u) {
            m_opened << u;
            return true;
        };
        return c;
    }
    void SetSprawdz(int day)
    {
        IniFile ini(m_dir.filePath(QStringLiteral("kv8.ini")));
        ini.WriteInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Sprawdz"), day);
        // The check and Sprawdz() open the file through objects of their own, so the value has to
        // reach the disk here.
        ini.UpdateFile();
    }
    // Reads the file anew on each call and gives 0 when no day was ever stored.
    int Sprawdz() const
    {
        const IniFile ini(m_dir.filePath(QStringLiteral("kv8.ini")));
        return ini.ReadInteger(QStringLiteral("Aktualizacja"), QStringLiteral("Sprawdz"), 0);
    }

    QTemporaryDir m_dir;
    VersionServer m_server;
    QList<QUrl> m_opened;
};

} // namespace

TEST_F(UpdateCheckTest, FirstStartStoresTheDayOfTheFirstQueryAndSendsNothing)
{
    orma::MessageScriptScope script;
    // No day is stored yet, which is what makes this a first start.
    UpdateCheck c = Check();
    EXPECT_FALSE(c.Aktualizujprogram(false));
    // 17 May plus four days gives 21 May.
    EXPECT_EQ(Sprawdz(), DayNumber(Today) + 4);
    EXPECT_TRUE(m_server.requests.isEmpty());
    // Still not due on the fourth day after.
    Clock::SetFixedNow(QDateTime(Today.addDays(4), QTime(9, 0)));
    // 21 May is the stored day itself. The query becomes due only once that day has passed, so
    // this start still sends nothing.
    EXPECT_FALSE(c.Aktualizujprogram(false));
    EXPECT_TRUE(m_server.requests.isEmpty());
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

// The replies of the version script, answered Yes when a question comes.
TEST_F(UpdateCheckTest, RepliesOfTheVersionScript)
{
    struct Case
    {
        const char* what;
        QByteArray reply;
        // Serves as the expected return value too: with Yes queued, the call gives true exactly
        // when a question was shown.
        bool asks;
    } cases[] = {
        {"a higher version", "OK:99.0.0", true},
        {"a higher version and a line break", "OK:4.33.0.0\r\n", true},
        {"the running version and a line break", "OK:4.32.1.0\r\n", false},
        {"an older version", "OK:4.0.0", false},
        {"three characters", "OK:", false},
        {"no OK:", "ER:99.0.0", false},
        {"not a version", "OK:nowa", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        orma::MessageScriptScope script;
        // Queued even where no question is expected; in those rows the empty message record shows
        // that nobody took the answer.
        orma::MessageScript::push(orma::Button::Yes);
        m_opened.clear();
        m_server.requests.clear();
        m_server.reply = c.reply;
        // Yesterday makes the query due. It is set on every pass, because a row that asked has
        // moved the day a week ahead.
        SetSprawdz(DayNumber(Today) - 1);
        UpdateCheck check = Check();
        EXPECT_EQ(check.Aktualizujprogram(false), c.asks);
        ASSERT_EQ(m_server.requests.size(), 1);
        // The request holds the path and the query, so it can be parsed as a relative address to
        // get at the parameters.
        const QUrlQuery q(QUrl(m_server.requests[0]));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("akc")), QStringLiteral("check"));
        EXPECT_EQ(q.queryItemValue(QStringLiteral("ver")), QStringLiteral("4.32.1.0"));
        if (c.asks) {
            EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(940)});
            // Once the user was asked, the next query waits a week: 17 May moves to 24 May.
            EXPECT_EQ(Sprawdz(), DayNumber(Today) + 7);
            ASSERT_EQ(m_opened.size(), 1);
            EXPECT_EQ(QUrlQuery(m_opened[0]).queryItemValue(QStringLiteral("type")), QStringLiteral("s"));
            EXPECT_EQ(m_opened[0].scheme(), QStringLiteral("https"));
        } else {
            EXPECT_TRUE(orma::MessageScript::records().isEmpty());
            // A reply that leads to no question leaves the day alone, so the next start queries
            // again.
            EXPECT_EQ(Sprawdz(), DayNumber(Today) - 1);
            EXPECT_TRUE(m_opened.isEmpty());
        }
    }
}

TEST_F(UpdateCheckTest, NoAnswerWithoutAVerifiedHttpsServer)
{
    m_server.reply = "OK:99.0.0";
    // One flag picks both failures: false keeps https but trusts no certificate, true trusts the
    // certificate but uses an http address. Each pass thus has a single thing wrong.
    for (const bool trusted : {false, true}) {
        SCOPED_TRACE(trusted ? "http" : "untrusted certificate");
        orma::MessageScriptScope script;
        // A higher version is on offer and Yes is waiting, so only the failed connection can keep
        // the page from opening.
        orma::MessageScript::push(orma::Button::Yes);
        SetSprawdz(DayNumber(Today) - 1);
        m_server.requests.clear();
        UpdateCheck c = trusted ? Check(true, QStringLiteral("http")) : Check(false);
        EXPECT_FALSE(c.Aktualizujprogram(false));
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
        EXPECT_TRUE(m_opened.isEmpty());
        // A failed query does not use up the turn: the day stays and the next start tries again.
        EXPECT_EQ(Sprawdz(), DayNumber(Today) - 1);
        // Plain http is not even asked.
        if (trusted) {
            EXPECT_TRUE(m_server.requests.isEmpty());
        }
    }
}

TEST_F(UpdateCheckTest, HelpMenuCommand)
{
    // Desktop: nothing is asked of any server; the download page opens at once.
    {
        orma::MessageScriptScope script;
        UpdateCheck c = Check();
        // Pointed at the test's own server so that a fetch of the page by the program itself would
        // show up among the requests.
        c.addresses.downloadPage = QStringLiteral("https://127.0.0.1:%1/update.php").arg(m_server.port());
        m_server.reply = "OK:5.0";
        EXPECT_TRUE(c.Aktualizujprogram(true));
        // The query counter is checked next to the server's list, because it would also count a
        // query that never reached the server.
        EXPECT_EQ(c.zapytania, 0);
        EXPECT_TRUE(m_server.requests.isEmpty());
        ASSERT_EQ(m_opened.size(), 1);
        EXPECT_EQ(m_opened[0].path(), QStringLiteral("/update.php"));
        EXPECT_EQ(QUrlQuery(m_opened[0]).queryItemValue(QStringLiteral("type")), QStringLiteral("s"));
        EXPECT_TRUE(orma::MessageScript::records().isEmpty());
        m_opened.clear();
    }
    // Portable: always a query; the current version says so.
    {
        orma::MessageScriptScope script;
        m_opened.clear();
        m_server.reply = "OK:4.32.1.0";
        // Not due for another three days, yet the menu command queries all the same; the stored
        // day binds only the check at start.
        SetSprawdz(DayNumber(Today) + 3);
        UpdateCheck c = Check();
        c.portable = true;
        EXPECT_FALSE(c.Aktualizujprogram(true));
        EXPECT_EQ(m_server.requests.size(), 1);
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(950)});
        EXPECT_TRUE(m_opened.isEmpty());
    }
    // Portable: a reply of one line is no answer, even with another version.
    for (const QByteArray& reply : {QByteArray("OK:5.0"), QByteArray("OK:5.0\r\n")}) {
        orma::MessageScriptScope script;
        // Yes is queued to show that no question takes it: the only text is the notice 950.
        orma::MessageScript::push(orma::Button::Yes);
        m_server.reply = reply;
        UpdateCheck c = Check();
        c.portable = true;
        // The second reply does end in a line break, but nothing follows it, so it counts as one
        // line like the first.
        EXPECT_FALSE(c.CzyJestNowaWersja()) << reply.constData();
        EXPECT_FALSE(c.Aktualizujprogram(true)) << reply.constData();
        EXPECT_EQ(orma::MessageScript::texts(), QStringList{GetTekst(950)});
        EXPECT_TRUE(m_opened.isEmpty());
        // The desktop edition takes the same reply.
        c.portable = false;
        // The same object and the same reply with only the edition changed, so the need for a
        // second line belongs to the portable edition alone.
        EXPECT_TRUE(c.CzyJestNowaWersja()) << reply.constData();
    }
    // Portable with a new version and Yes: the download page for the
    // portable edition; the program never fetches or replaces itself.
    {
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Yes);
        // The second line is what makes this a full answer for the portable edition. Its address
        // must not be followed: the page opened below has the program's own host.
        m_server.reply = "OK:5.0\r\nhttps://elsewhere.example/evil.exe";
        UpdateCheck c = Check();
        c.portable = true;
        EXPECT_TRUE(c.Aktualizujprogram(true));
        ASSERT_EQ(m_opened.size(), 1);
        // The portable edition asks for type "m", the desktop one for "s".
        EXPECT_EQ(QUrlQuery(m_opened[0]).queryItemValue(QStringLiteral("type")), QStringLiteral("m"));
        EXPECT_EQ(m_opened[0].host(), QStringLiteral("korvex.example"));
    }
    // The viewer edition does nothing.
    UpdateCheck viewer = Check();
    viewer.viewer = true;
    // False even from the menu, where the other editions act regardless of the stored day.
    EXPECT_FALSE(viewer.Aktualizujprogram(true));
}

// With no network (the maker's server not reached) the desktop edition's menu
// command still opens the download page and says nothing of a failed update;
// the portable edition's says that the server could not be reached, not that
// the program is the newest; the automatic check at start stays silent.
TEST_F(UpdateCheckTest, AMenuCheckWithoutNetwork)
{
    // Listening lets the system choose a free port, and closing gives it up again. The address
    // then points at a port where nobody answers, so the connection fails at once instead of
    // waiting for the timeout.
    QTcpServer wolny;
    ASSERT_TRUE(wolny.listen(QHostAddress::LocalHost));
    const QString nikt = QStringLiteral("https://127.0.0.1:%1").arg(wolny.serverPort());
    wolny.close();
    for (const bool przenosna : {false, true}) {
        SCOPED_TRACE(przenosna ? "portable" : "desktop");
        orma::MessageScriptScope script;
        m_opened.clear();
        UpdateCheck c = Check();
        c.portable = przenosna;
        c.addresses.versionScript = nikt + QStringLiteral("/akt.php");
        c.addresses.downloadPage = nikt + QStringLiteral("/update.php");
        // The desktop edition needs no server to open the page and succeeds; the portable one has
        // to query first and fails.
        EXPECT_EQ(c.Aktualizujprogram(true), !przenosna);
        EXPECT_EQ(c.zapytania, przenosna ? 1 : 0);
        // The message names only the host, without scheme, port or path.
        EXPECT_EQ(orma::MessageScript::texts(),
                  przenosna ? QStringList{GetTekstFormat1(1497, QStringLiteral("127.0.0.1"))} : QStringList{});
        EXPECT_EQ(m_opened.size(), przenosna ? 0 : 1);
    }
    orma::MessageScriptScope script;
    // Made due, so the silence below comes from the failed query and not from a check that was
    // skipped; the counter of 1 confirms it.
    SetSprawdz(DayNumber(Today) - 1);
    UpdateCheck c = Check();
    c.addresses.versionScript = nikt + QStringLiteral("/akt.php");
    EXPECT_FALSE(c.Aktualizujprogram(false));
    EXPECT_EQ(c.zapytania, 1);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

// A system that cannot open the download page (no browser) is told in one
// message that names the address, from the menu and after a new version.
TEST_F(UpdateCheckTest, ADownloadPageTheSystemCannotOpenIsNamed)
{
    // Covers each way to the download page: straight from the menu, after the question at start,
    // and after the question in the portable edition.
    struct Case
    {
        const char* name;
        bool portable;
        bool fromMenu;
    };
    for (const Case& k : {Case{"desktop, menu", false, true}, Case{"desktop, at start", false, false},
                          Case{"portable, menu", true, true}}) {
        SCOPED_TRACE(k.name);
        orma::MessageScriptScope script;
        orma::MessageScript::push(orma::Button::Yes);
        SetSprawdz(DayNumber(Today) - 1);
        // The portable edition accepts only a reply with a second line, so its row needs one to
        // reach the question at all.
        m_server.reply = k.portable ? "OK:5.0\r\nhttps://elsewhere.example/new.exe" : "OK:5.0";
        UpdateCheck c = Check();
        c.portable = k.portable;
        c.addresses.downloadPage = QStringLiteral("https://downloads.example/update.php");
        QList<QUrl> asked;
        // Takes the place of the fixture's recorder, so the address lands in the local list.
        // Returning false plays a system without a browser.
        c.openUrl = [&](const QUrl& u) {
            asked << u;
            return false;
        };
        // The result tells whether the page was opened, not whether the user agreed: Yes was
        // given, yet it is false.
        EXPECT_FALSE(c.Aktualizujprogram(k.fromMenu));
        ASSERT_EQ(asked.size(), 1);
        const QString adres = asked[0].toString();
        EXPECT_TRUE(adres.startsWith(QStringLiteral("https://downloads.example/update.php?"))) << adres.toStdString();
        const QStringList texts = orma::MessageScript::texts();
        // The new version's question (when asked), then the one message.
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last(), GetTekstFormat1(2921, adres));
        EXPECT_TRUE(texts.last().contains(adres));
        // Exactly one text names the address, so the question before it does not and the failure
        // is not told twice.
        EXPECT_EQ(texts.filter(adres).size(), 1);
    }
}

TEST_F(UpdateCheckTest, TheVersionPageHasSomethingToShowOnlyWhenItAnswers)
{
    const QUrl page(m_server.address());
    m_server.reply = "<html><body>Nowości</body></html>";
    EXPECT_TRUE(StronaInformacjiDostepna(page, 10000, {m_server.certificate()}));
    // An untrusted certificate, plain http or an empty page: nothing to show.
    EXPECT_FALSE(StronaInformacjiDostepna(page, 10000, {}));
    EXPECT_FALSE(
        StronaInformacjiDostepna(QUrl(m_server.address(QStringLiteral("http"))), 10000, {m_server.certificate()}));
    // Blanks and line breaks alone count as an empty page, even though the server answered
    // properly.
    m_server.reply = " \r\n";
    EXPECT_FALSE(StronaInformacjiDostepna(page, 10000, {m_server.certificate()}));
}

TEST(UpdateVersions, OnlyAHigherVersionIsNew)
{
    // Versions are compared part by part as numbers: 4.10.0 is above 4.9.9 because 10 is above 9,
    // where comparing text would say the opposite. Space around the announced version is ignored,
    // but a sign, an empty part or letters make it no version, and that is never newer.
    struct Case
    {
        const char* announced;
        const char* running;
        bool newer;
    } cases[] = {
        {"4.32.1.1", "4.32.1.0", true},  {"4.33", "4.32.1.0", true},      {"4.10.0", "4.9.9", true},
        {"4.32.1.0", "4.32.1.0", false}, {"4.32.1", "4.32.1.0", false},   {"4.0.0", "4.0.1", false},
        {" 5.0\r\n", "4.32.1.0", true},  {"5.0-beta", "4.32.1.0", false}, {"", "4.32.1.0", false},
        {"+5.0", "4.32.1.0", false},     {"5..0", "4.32.1.0", false},     {"4.x", "4.32.1.0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JestNowszaWersja(QString::fromLatin1(c.announced), QString::fromLatin1(c.running)), c.newer)
            << c.announced << " vs " << c.running;
    // A reply's NUL ends the number reader's text early: never a version.
    EXPECT_FALSE(JestNowszaWersja(QStringLiteral("9\u0000=zly"), QStringLiteral("4.32.1.0")));
    // The length is passed because the bytes contain NULs. Without it the array would end at the
    // first one and read "OK:9", which is a higher version.
    EXPECT_FALSE(JestNowszaWersja(WersjaZOdpowiedzi(QByteArray("OK:9\0\xff=\0", 9)), QStringLiteral("4.32.1.0")));
    EXPECT_EQ(WersjaZOdpowiedzi("OK:4.33.0.0\r\n"), QStringLiteral("4.33.0.0"));
    // Only the first line gives the version; the address after it is left out.
    EXPECT_EQ(WersjaZOdpowiedzi("OK:5.0\r\nhttps://a.example/x"), QStringLiteral("5.0"));
    EXPECT_TRUE(WersjaZOdpowiedzi("OK:").isEmpty());
    // The prefix must match in case as well.
    EXPECT_TRUE(WersjaZOdpowiedzi("ok:4.33").isEmpty());
}

TEST(UpdatePages, AddressesAndLinks)
{
    const UpdateAddresses a = UpdateAddresses::Defaults();
    const QUrl info = AdresStronyInformacji(a, QStringLiteral("1"), QStringLiteral("4.32.1.0"));
    EXPECT_EQ(info.scheme(), QStringLiteral("https"));
    EXPECT_EQ(QUrlQuery(info).queryItemValue(QStringLiteral("wersja")), QStringLiteral("4.32.1.0"));
    // Web and mail links may leave the program; the list below shows schemes that are refused,
    // among them local files and scripts.
    for (const char* ok : {"https://a.example/x", "http://a.example/", "mailto:kontakt@a.example"})
        EXPECT_TRUE(DozwolonyLinkZewnetrzny(QUrl(QString::fromLatin1(ok)))) << ok;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "ftp://a.example/", "smb://host/share"})
        EXPECT_FALSE(DozwolonyLinkZewnetrzny(QUrl(QString::fromLatin1(bad)))) << bad;

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("kv8.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[AktualizacjaInfo]\n5.2.0=1\n");
    // Closing flushes the buffered bytes, so the reader below finds the entry on the disk.
    f.close();
    // A declined version is stored as a key of its own with the value 1, so declining 5.2.0 does
    // not silence 5.3.0.
    EXPECT_TRUE(InformacjaOdrzucona(ini, QStringLiteral("5.2.0")));
    EXPECT_FALSE(InformacjaOdrzucona(ini, QStringLiteral("5.3.0")));
    EXPECT_FALSE(InformacjaOdrzucona(QString(), QStringLiteral("5.2.0")));
}
