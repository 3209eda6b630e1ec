// The print order's logic against the test's own print service: the price
// list (once per run), the price of a printout, the protected PDF that goes
// up and the copy that never stays.

#include "OnlineFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>

#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "online/Http_manager.h"
#include "online/ZlecenieWydruku.h"
#include "program/ProgramFolders.h"

using orma::MessageScript;
using orma::test::zapisz;

namespace {

// Drives the print order's window logic step by step against a local https server and reads the
// results back from the window's labels and flags and from the requests the server received.
// Fixture tests start with a freshly written PDF and an Http_manager pointed at that server. A
// test scripts the server's JSON first, then calls pokaz or the order click, because the request
// goes out inside that call. The list of received requests grows through a test, so checks take
// the last entry, a difference or a count by action.
class ZlecenieWydrukuTest : public orma::test::OnlineTest
{
protected:
    // The base set-up has to come first: it fills in the hosts and the timeout that are copied
    // below.
    void SetUp() override
    {
        OnlineTest::SetUp();
        // The default locale belongs to the whole process. It is kept here and put back in
        // TearDown, since the expected amounts are in Polish form ("40,00").
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        // This Http_manager is separate from the fixture's api, so it needs the certificate and
        // the hosts for itself.
        http.zaufaneCa = {server.certificate()};
        http.uslugi = api.uslugi;
        pdf = plik(QStringLiteral("wykres.pdf"));
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(914, 2000), QPageSize::Millimeter));
        // The painter is declared after the writer and so is destroyed before it. Both end with
        // SetUp, which leaves a finished PDF on disk before the test body runs.
        QPainter p(&writer);
        p.drawText(100, 100, QStringLiteral("Drzewo rodziny"));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        OnlineTest::TearDown();
    }
    void cennik(const QByteArray& json) { server.answerJson(json); }
    // One showing: set-up, the first activation and the timer.
    void pokaz(ZlecenieWydruku& z, int cm)
    {
        z.Setup(pdf, cm, QString());
        if (z.FormActivate())
            z.Timer1Timer();
    }
    // Counts by action because orders land in the same list; the comparison adds 1 for a price
    // request and 0 for anything else.
    int zapytaniaOCennik() const
    {
        int n = 0;
        for (const auto& r : server.received)
            n += r.field(QStringLiteral("action")) == QLatin1String("getprice");
        return n;
    }

    Http_manager http;
    QString pdf;
    QLocale m_locale;
};

} // namespace

TEST(ZlecenieWydrukuConversions, NumbersOfThePriceListAndAmounts)
{
    // The accepted range is 50 to 300 and the default 125. "90,50" is cut at the comma to 90,
    // while "12,50" gives 12, which is below 50, so 125. "$64" and "0x64" are read as hexadecimal:
    // 6 * 16 + 4 = 100. "99999999999" does not fit an int and falls back too.
    const struct
    {
        const char* text;
        int wynik;
    } cases[] = {{"", 125},       {"   ", 125},  {"150", 150},  {"  150", 150}, {"12,50", 125},
                 {"12,50x", 125}, {"90,50", 90}, {"20", 125},   {"400", 125},   {"abc", 125},
                 {"$64", 100},    {"0x64", 100}, {"+200", 200}, {"-5", 125},    {"99999999999", 125}};
    for (const auto& c : cases)
        EXPECT_EQ(ZlecenieWydruku::LiczbaZZakresu(QString::fromLatin1(c.text), 125, 50, 300), c.wynik) << c.text;
    // With both bounds at -999999 unreadable text gives 0 and not the default 7, so the default
    // does not cover every unreadable text.
    EXPECT_EQ(ZlecenieWydruku::LiczbaZZakresu(QStringLiteral("abc"), 7, -999999, -999999), 0);
    // A plain TEST has no fixture to restore the locale, so it is kept and put back here.
    const QLocale poprzedni;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    EXPECT_EQ(ZlecenieWydruku::FormatujKwote(12345.5, 2), QStringLiteral("12\u00a0345,50"));
    EXPECT_EQ(ZlecenieWydruku::FormatujKwote(2.345, 2), QStringLiteral("2,35"));
    QLocale::setDefault(poprzedni);

    // Passwords: 10 to 14 letters and digits, every one of the 62 drawn.
    QSet<QChar> znaki;
    QSet<int> dlugosci;
    // 2000 passwords give at least 20000 characters, so a missing character or length points to
    // the generator and not to chance. The lengths 10 to 14 make the five expected below.
    for (int i = 0; i < 2000; ++i) {
        const QString h = ZlecenieWydruku::LosoweHaslo();
        ASSERT_GE(h.size(), 10);
        ASSERT_LE(h.size(), 14);
        dlugosci.insert(static_cast<int>(h.size()));
        for (const QChar c : h) {
            // isLetterOrNumber alone would let letters such as "ą" through; the limit of 128
            // leaves 26 + 26 + 10 = 62 characters.
            ASSERT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << h.toStdString();
            znaki.insert(c);
        }
    }
    EXPECT_EQ(znaki.size(), 62);
    EXPECT_EQ(dlugosci.size(), 5);
}

TEST_F(ZlecenieWydrukuTest, ThePriceOfAPrintoutFromTheListFetchedOncePerRun)
{
    ZlecenieWydruku z(http);
    // Prices may come as JSON strings or as numbers. The total is 40 + 10 + 20 = 70, where 40 is
    // the minimum price from the list.
    cennik(R"({"status":"OK","msg":"Cennik 2024","Tuba":"10","Wysylka":20,"CenaMinimalna":"40","CenaZaMetr":"125"})");
    pokaz(z, 200);
    EXPECT_TRUE(z.Panel2Widoczny);
    EXPECT_FALSE(z.AdvCircularProgress1Widoczny);
    EXPECT_EQ(z.LabelSzerokosc, QStringLiteral("200 cm"));
    EXPECT_EQ(z.LabelKosztWydruku, QStringLiteral("40,00 PLN"));
    EXPECT_EQ(z.LabelTuba, QStringLiteral("10,00 PLN"));
    EXPECT_EQ(z.LabelKosztWysylki, QStringLiteral("20,00 PLN"));
    EXPECT_EQ(z.LabelKosztCalosc, QStringLiteral("70,00 PLN"));
    EXPECT_EQ(z.LabelCennik, QStringLiteral("Cennik 2024"));
    EXPECT_TRUE(z.ButtonZamknijDostepny);
    EXPECT_FALSE(z.ButtonZamowWydrukDostepny);
    // The second showing asks nothing.
    pokaz(z, 500);
    // The same object computes the new price from the list it already holds: at 500 the price is
    // half the rate, 62,50 from 125.
    EXPECT_EQ(zapytaniaOCennik(), 1);
    EXPECT_EQ(z.LabelKosztWydruku, QStringLiteral("62,50 PLN"));
    EXPECT_EQ(server.received.first().fieldNames(), (QStringList{QStringLiteral("action"), QStringLiteral("user")}));

    // Out of its range the price per metre is the default.
    ZlecenieWydruku inne(http);
    // A new object fetches its own list, so this answer reaches inne although z already has one.
    cennik(R"({"status":"OK","msg":"c","CenaZaMetr":400,"Tuba":"5"})");
    pokaz(inne, 500);
    EXPECT_EQ(inne.pricePerMetre, 125);
    // The tube price has a range of its own: 5 is refused and 10 stays.
    EXPECT_EQ(inne.tubePrice, 10);
    ZlecenieWydruku trzecie(http);
    cennik(R"({"status":"OK","msg":"c","CenaZaMetr":" 150"})");
    pokaz(trzecie, 500);
    EXPECT_EQ(trzecie.LabelKosztWydruku, QStringLiteral("75,00 PLN"));

    // A refused list: the message, the window closes, the next showing asks again.
    ZlecenieWydruku odmowa(http);
    bool zamknieto = false;
    odmowa.zamknijPozniej = [&] { zamknieto = true; };
    cennik(R"({"status":"ERROR","msg":"Przerwa"})");
    pokaz(odmowa, 200);
    EXPECT_TRUE(zamknieto);
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Nie można pobrać aktualnego cennika wydruku."));
    EXPECT_TRUE(odmowa.priceListText.isEmpty());
    // Earlier showings asked as well, so only the growth by one shows that the refusal was not
    // kept as a list.
    const int przed = zapytaniaOCennik();
    cennik(R"({"status":"OK","msg":"c"})");
    pokaz(odmowa, 200);
    EXPECT_EQ(zapytaniaOCennik(), przed + 1);
}

// Without the print service's host the window says at once which setting
// of which file holds it, asks nothing and closes; an order says the same.
TEST_F(ZlecenieWydrukuTest, WithoutItsHostThePrintOrderSaysWhereItIsSet)
{
    http.uslugi.PrintOrderHost.clear();
    // The expected text is built by the shared message function, so the test fixes which setting
    // and file are named, not the wording.
    const QString brak =
        KomunikatBrakuAdresuUslugi(QStringLiteral("PrintOrderHost"), QString(), Foldery().SettingsFile);
    ZlecenieWydruku z(http);
    bool zamknieto = false;
    z.zamknijPozniej = [&] { zamknieto = true; };
    pokaz(z, 200);
    EXPECT_TRUE(zamknieto);
    EXPECT_FALSE(z.AdvCircularProgress1Widoczny);
    EXPECT_EQ(MessageScript::texts(), QStringList{brak});
    MessageScript::reset();
    // Both consents are given, so a missing consent cannot be what stops the order.
    z.zgoda1 = true;
    z.zgoda2 = true;
    z.ButtonZamowWydrukClick();
    EXPECT_EQ(MessageScript::texts(), QStringList{brak});
    EXPECT_FALSE(z.wysylanie);
    EXPECT_TRUE(server.received.isEmpty());
}

TEST_F(ZlecenieWydrukuTest, TheOrderSendsAPrintOnlyPdfUnderItsPasswordAndKeepsNoCopy)
{
    ZlecenieWydruku z(http);
    cennik(R"({"status":"OK","msg":"c"})");
    pokaz(z, 200);
    // The flag alone changes nothing on the button; the handler works it out again, and one
    // consent of two is not enough.
    z.zgoda1 = true;
    z.HTMLCheckBoxZgoda1Click();
    EXPECT_FALSE(z.ButtonZamowWydrukDostepny);
    z.zgoda2 = true;
    z.HTMLCheckBoxZgoda1Click();
    EXPECT_TRUE(z.ButtonZamowWydrukDostepny);

    server.answerJson(R"({"status":"OK","msg":"https://sklep.example.pl/zamowienie/abc?x=1&y=2"})");
    bool wylaczonyPodczas = false;
    // The sending state exists only inside the click, so this callback is where the test can see
    // it. If it never ran during sending, the flag would stay false and the check below would
    // fail.
    z.odswiez = [&] {
        if (z.wysylanie)
            wylaczonyPodczas = !z.ButtonZamowWydrukDostepny;
    };
    z.ButtonZamowWydrukClick();
    EXPECT_TRUE(wylaczonyPodczas);
    EXPECT_TRUE(z.HTMLabelLinkWidoczny);
    EXPECT_FALSE(z.HTMLabelInfoWidoczny);
    EXPECT_FALSE(z.zgodyDostepne);
    // The "&" of the address has to appear as "&amp;" inside the href, or the link would not be
    // valid HTML.
    EXPECT_EQ(z.HTMLabelLink,
              QStringLiteral("<p align=\"center\">Plik został zaszyfrowny i wysłany na serwer. <a "
                             "href=\"https://sklep.example.pl/zamowienie/abc?x=1&amp;y=2\">Kliknij, aby "
                             "złożyć zamówienie.</a></p>"));
    const auto& r = server.received.last();
    EXPECT_EQ(r.fieldNames(), (QStringList{QStringLiteral("action"), QStringLiteral("password"), QStringLiteral("size"),
                                           QStringLiteral("user"), QStringLiteral("filename")}));
    EXPECT_EQ(r.field(QStringLiteral("size")), QStringLiteral("200"));
    EXPECT_EQ(r.field(QStringLiteral("filename")), QStringLiteral("zlecenie"));
    // Kept for the end of the test, where a second order must carry another password.
    const QString haslo = r.field(QStringLiteral("password"));
    ASSERT_TRUE(r.file(QStringLiteral("file")));
    EXPECT_EQ(r.file(QStringLiteral("file"))->fileName, QStringLiteral("wykres_encrypt.pdf"));
    // The PDF that came: sound, closed without the password, print only.
    const QString przyszedl = plik(QStringLiteral("przyszedl.pdf"));
    zapisz(przyszedl, r.file(QStringLiteral("file"))->data);
    // Needs the qpdf program to be found by name; returns its exit code and its standard output.
    const auto qpdf = [&](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("qpdf"), args);
        p.waitForFinished(30000);
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()));
    };
    EXPECT_EQ(qpdf({QStringLiteral("--password=") + haslo, QStringLiteral("--check"), przyszedl}).first, 0);
    EXPECT_NE(qpdf({QStringLiteral("--check"), przyszedl}).first, 0);
    const QString szyfrowanie =
        qpdf({QStringLiteral("--password=") + haslo, QStringLiteral("--show-encryption"), przyszedl}).second;
    EXPECT_TRUE(szyfrowanie.contains(QStringLiteral("print high resolution: allowed"))) << szyfrowanie.toStdString();
    EXPECT_TRUE(szyfrowanie.contains(QStringLiteral("modify anything: not allowed")));
    EXPECT_TRUE(szyfrowanie.contains(QStringLiteral("extract for any purpose: not allowed")));
    // No protected copy beside the chart, the chart itself untouched.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*encrypt*")}, QDir::Files), QStringList());
    // The chart opens without a password, so the protection went into a separate file.
    EXPECT_EQ(qpdf({QStringLiteral("--check"), pdf}).first, 0);

    // A refused order: the service's message, the window as it was.
    ZlecenieWydruku drugie(http);
    pokaz(drugie, 300);
    drugie.zgoda1 = drugie.zgoda2 = true;
    drugie.HTMLCheckBoxZgoda1Click();
    server.answerJson(R"({"status":"ERROR","msg":"Plik jest za duży"})");
    drugie.ButtonZamowWydrukClick();
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Plik jest za duży"));
    EXPECT_TRUE(drugie.ButtonZamowWydrukDostepny);
    EXPECT_FALSE(drugie.HTMLabelLinkWidoczny);
    EXPECT_NE(server.received.last().field(QStringLiteral("password")), haslo);

    // A file that is no PDF cannot be protected: nothing is sent.
    zapisz(pdf, "nie PDF");
    // The button is still enabled after the refusal, so the same window tries again. Protecting
    // comes before sending, so the number of requests must not change.
    const int wyslane = static_cast<int>(server.received.size());
    drugie.ButtonZamowWydrukClick();
    EXPECT_EQ(MessageScript::texts().last(), QStringLiteral("Błąd podczas szyfrowania pliku PDF."));
    EXPECT_EQ(server.received.size(), wyslane);
}
