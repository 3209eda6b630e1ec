// The reminder start mode's work without the alert: the PDF of the coming
// days, the details page's groups, counts and tabs, and its rows.

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "DashboardFixtures.h"
#include "dashboard/MonitorRocznic.h"
#include "dashboard/PlanerKalendarza.h"
#include "foundation/GenTeksty.h"
#include "model/TZdjecie.h"
#include "reports/RaportRocznice.h"

using namespace dashboard_fixtures;
using namespace orma::przypomnienia;

namespace {

// Prepares the reminder for the fixture's day, 15 June 2024, and checks the page, its counts, its
// single rows and the PDF. Strona takes the short way, from the calendar to a filled page in
// memory. PrzygotujPrzypomnienie takes the full way, which makes the PDF as well, and
// ZapiszStroneRocznic then writes the page from its result. Both ways read the settings in stan,
// which the tests change before the call they are meant for.
class ReminderStart : public DashboardTest
{
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        // The widest setting: every kind, with or without the person's flag. A test narrows it
        // when it needs to.
        stan.rodzaje = {true, true, true, true};
        stan.tylkoZFlaga = false;
        stan.dni = 7;
    }
    // The calendar must be worked out first, because the page is filled from the same planer. Both
    // are made anew on each call, so a test may change stan or the database and simply call again.
    StronaRocznic Strona(const QString& szablon)
    {
        PlanerRocznic planer;
        orma::kalendarz::OdswiezKalendarz(baza(), OpcjePrzypomnien(stan), Dzis(), planer);
        return WypelnijStroneRocznic(baza(), planer, stan, szablon, Dzis());
    }
    static QString Szablon() { return Czytaj(PlikSzablonuRocznic()); }
    StanPrzypomnien stan;
};

// Gives the program's standard output, or an empty text if it could not be started or ran longer
// than 30 seconds. The exit code is not looked at, so a caller that needs it runs the process
// itself.
QString Uruchom(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(ReminderStart, TheShippedTemplateHasEveryTag)
{
    const QString t = Szablon();
    ASSERT_FALSE(t.isEmpty());
    for (const char* tag : {"<#URODZINY>", "<#ZGONY>", "<#IM>", "<#ZW>", "<#UR_TAB_HIDE>", "<#UR_HIDE>", "<#SHOW_PDF>",
                            "<#URODZINY_WCZESNIEJ>", "<#ZGONY_POZNIEJ>", "<#IM_JUTRO>", "<#ZW_DZISIAJ>"})
        EXPECT_TRUE(t.contains(QLatin1String(tag))) << tag;
    for (const char* kotwica : {"id=\"tabs-1\"", "id=\"tabs-2\"", "id=\"tabs-3\"", "id=\"tabs-4\"", "#ur_wczesniej"})
        EXPECT_TRUE(t.contains(QLatin1String(kotwica))) << kotwica;
    const QString strona = Strona(t).html;
    // The list above is a sample; this catches a tag of any name that the filling left behind.
    EXPECT_FALSE(strona.contains(QStringLiteral("<#"))) << "every tag filled";
    EXPECT_TRUE(strona.contains(QStringLiteral("<a href=\"rocznice.pdf\">") + GetTekst(1080)));
}

TEST_F(ReminderStart, PastDaysAndDaysBeyondTheReminder)
{
    Osoba(1, "Minione")->Dataur = Data(1950, 6, 12); // three days ago
    Osoba(2, "Dzisiejsze")->Dataur = Data(1960, 6, 15);
    Osoba(3, "Jutrzejsze")->Dataur = Data(1970, 6, 16);
    Osoba(4, "Tydzien")->Dataur = Data(1980, 6, 22); // 7 days ahead
    Osoba(5, "Osiem")->Dataur = Data(1990, 6, 23);   // 8 days ahead
    StronaRocznic s = Strona(Szablon());
    // The offsets from 15 June are -3, 0, 1, 7 and 8 days. With a limit of 7 the seventh day still
    // counts and the eighth does not, which leaves three.
    EXPECT_EQ(s.sumy[0], 3) << "today, tomorrow and the seventh day; the past does not count";
    EXPECT_TRUE(s.html.contains(QStringLiteral("id=\"ur_wczesniej\"")));
    EXPECT_TRUE(s.html.contains(QStringLiteral("Jan Minione"))) << "in the page, hidden";
    EXPECT_TRUE(s.html.contains(QStringLiteral("Jan Tydzien")));
    EXPECT_FALSE(s.html.contains(QStringLiteral("Jan Osiem")));
    EXPECT_TRUE(s.html.contains(QStringLiteral("<li><a href=\"#tabs-1\">Rocznice urodzin (3)</a></li>")));
    // Tab numbers do not follow the numbers of the kinds: deaths are tab 4 here but kind 1 in
    // WierszRocznicyHtml.
    EXPECT_TRUE(s.html.contains(QStringLiteral("<li><a href=\"#tabs-4\">Rocznice zgonów (0)</a></li>")));
    EXPECT_TRUE(s.html.contains(QStringLiteral("<li><a href=\"#tabs-3\">Rocznice zawarcia związku ( 0 )</a></li>")));
    // Today's and tomorrow's groups are tables of their own; the later days one.
    EXPECT_LT(s.html.indexOf(QStringLiteral("Jan Dzisiejsze")), s.html.indexOf(QStringLiteral("Jan Jutrzejsze")));

    // With past days wanted, the person of 12 June joins the count, 3 becomes 4, and the hidden
    // group is no longer marked as such.
    stan.minione = true;
    s = Strona(Szablon());
    EXPECT_EQ(s.sumy[0], 4);
    EXPECT_FALSE(s.html.contains(QStringLiteral("id=\"ur_wczesniej\"")));

    // Only the anniversary of three days ago: nothing counts.
    baza().Clear();
    Osoba(1, "Minione")->Dataur = Data(1950, 6, 12);
    stan.minione = false;
    EXPECT_EQ(Strona(Szablon()).suma(), 0);
}

TEST_F(ReminderStart, KindsNotChosenAreHidden)
{
    Osoba(1, "Nowak")->Dataur = Data(1950, 6, 16);
    Osoba(2, "Kowal")->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("16-06"));
    // Only birthdays. Kowal's name day is tomorrow, well within the seven days, so he can be
    // missing only because his kind is off.
    stan.rodzaje = {true, false, false, false};
    const StronaRocznic s = Strona(Szablon());
    EXPECT_EQ(s.suma(), 1);
    EXPECT_EQ(s.sumy[3], 0) << "name days are not looked for";
    // A kind not chosen loses its tab link, while its container stays in the page and is hidden by
    // its style.
    EXPECT_FALSE(s.html.contains(QStringLiteral("#tabs-2\">")));
    EXPECT_TRUE(s.html.contains(QStringLiteral("id=\"tabs-2\" style=\"display:none\"")));
    EXPECT_TRUE(s.html.contains(QStringLiteral("id=\"tabs-1\" >")));
    EXPECT_FALSE(s.html.contains(QStringLiteral("Jan Kowal")));
}

TEST_F(ReminderStart, TheRowsOfTheKinds)
{
    OpisOsobyRaportu.maidenName = false;
    // Markup in the surname shows whether the row escapes what it takes from the database.
    TDaneOsoby* a = Osoba(1, "<i>Nowak</i>", "Jan", 1);
    a->Dataur = Data(1950, 6, 16);
    a->SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("111"));
    a->SetRareText(TDaneOsoby::PoleEmail, QStringLiteral("a@x.example"));
    a->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("16-06"));
    a->SetRareText(TDaneOsoby::PoleMiejscowosc, QStringLiteral("Kraków"));
    TDaneOsoby* b = Osoba(2, "Kowalska", "Ewa", 0);
    b->Zmarla = true;
    b->Datazg = Data(2000, 6, 16);
    b->SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("222"));
    Zwiazek(10, 1, 2);
    // A union with no wife, for the row that has to manage with one spouse.
    Zwiazek(11, 1, -1);

    // The arguments after the database are the id, the kind, the row's place in its group and the
    // number of years. For kind 2 the id is that of the union, not of a person.
    const QString urodziny = WierszRocznicyHtml(baza(), 1, 0, 0, 74);
    EXPECT_TRUE(urodziny.contains(QStringLiteral("Jan &lt;i&gt;Nowak&lt;/i&gt;")));
    EXPECT_FALSE(urodziny.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(urodziny.contains(QStringLiteral("<span class=\"Rocznica\">74 rocznica</span>")));
    EXPECT_TRUE(urodziny.contains(QStringLiteral("tel: 111 <BR>")));
    EXPECT_TRUE(urodziny.contains(QStringLiteral("e-mail: a@x.example <BR>")));
    EXPECT_TRUE(urodziny.contains(QStringLiteral("adres: Kraków")));
    EXPECT_FALSE(urodziny.contains(QStringLiteral("padding-top"))) << "the first row of its group";
    // The same row in second place gets the padding that sets it apart from the one above.
    EXPECT_TRUE(WierszRocznicyHtml(baza(), 1, 0, 1, 74).contains(QStringLiteral(" style=\"padding-top: 20px\" ")));

    const QString imieniny = WierszRocznicyHtml(baza(), 1, 3, 0, 0);
    EXPECT_FALSE(imieniny.contains(QStringLiteral("Rocznica")));
    EXPECT_TRUE(imieniny.contains(QStringLiteral("imieniny: 16-06<BR>")));

    const QString zgon = WierszRocznicyHtml(baza(), 2, 1, 0, 24);
    // A telephone was set for her above, so it is her death that keeps it out and not an empty
    // field.
    EXPECT_FALSE(zgon.contains(QStringLiteral("tel:"))) << "no telephone of the deceased";
    EXPECT_TRUE(zgon.contains(QStringLiteral("+16-06-2000")));

    const QString zwiazek = WierszRocznicyHtml(baza(), 10, 2, 0, 40);
    EXPECT_LT(zwiazek.indexOf(QStringLiteral("Ewa Kowalska")), zwiazek.indexOf(QStringLiteral(" i Jan")))
        << "the wife first";
    // Each spouse present has a cell of this width, so the count tells how many were drawn.
    EXPECT_EQ(zwiazek.count(QStringLiteral("width=\"300\"")), 2);
    const QString bezZony = WierszRocznicyHtml(baza(), 11, 2, 0, 40);
    EXPECT_TRUE(bezZony.contains(QStringLiteral("<B><BIG>N.N i ")));
    EXPECT_EQ(bezZony.count(QStringLiteral("width=\"300\"")), 1) << "only the husband's cell";
    // An id that is not in the database gives an empty row.
    EXPECT_TRUE(WierszRocznicyHtml(baza(), 999, 0, 0, 1).isEmpty());
}

TEST_F(ReminderStart, ThePdfOfTheComingDaysAndThePageOnRequest)
{
    Osoba(1, "Pierwszy")->Dataur = Data(1950, 6, 16);
    Osoba(2, "Drugi")->Dataur = Data(1950, 6, 20);
    Osoba(3, "Daleki")->Dataur = Data(1950, 6, 25); // 10 days ahead
    // The persons are 1, 5 and 10 days ahead; with a limit of 7 two remain.
    const Przypomnienie p = PrzygotujPrzypomnienie(baza(), stan, Dzis());
    ASSERT_EQ(p.pdf, PlikPdfRocznic());
    EXPECT_TRUE(p.bladSzablonu.isEmpty());
    EXPECT_EQ(p.strona.suma(), 2);

    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // Both tools are optional: where one is not installed, its checks are left out and the test
    // goes on.
    if (!qpdf.isEmpty()) {
        QProcess check;
        check.start(qpdf, {QStringLiteral("--check"), p.pdf});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0);
    }
    if (!pdftotext.isEmpty()) {
        // The closing dash sends the text to standard output, where Uruchom picks it up.
        const QString tekst = Uruchom(pdftotext, {QStringLiteral("-layout"), p.pdf, QStringLiteral("-")});
        EXPECT_TRUE(tekst.contains(QStringLiteral("Jan Pierwszy")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Jan Drugi")));
        EXPECT_FALSE(tekst.contains(QStringLiteral("Daleki"))) << "beyond the reminder's days";
        // Today, 15 June 2024, is a Saturday.
        EXPECT_TRUE(tekst.contains(QStringLiteral("sobota"))) << "the days in the interface language";
    }

    QString blad;
    ASSERT_TRUE(ZapiszStroneRocznic(p, &blad)) << blad.toStdString();
    QFile f(PlikStronyRocznic());
    // Opened without text mode, which would turn the CR LF pairs into single line feeds before
    // they could be checked.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bajty = f.readAll();
    EXPECT_TRUE(bajty.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a byte-order mark";
    EXPECT_TRUE(bajty.contains("\r\n"));
    EXPECT_TRUE(QString::fromUtf8(bajty).contains(QStringLiteral("Rocznice urodzin (2)")));
}

TEST_F(ReminderStart, AMissingTemplateStillGivesThePdfAndTheCount)
{
    Osoba(1, "Nowak")->Dataur = Data(1950, 6, 16);
    // Has to be set before the reminder is prepared, so that the template is looked for in a
    // folder that does not exist.
    Foldery().ProgramFolder = m_root.filePath(QStringLiteral("brak")) + QLatin1Char('/');
    const Przypomnienie p = PrzygotujPrzypomnienie(baza(), stan, Dzis());
    // The PDF and the count do not depend on the template; its absence becomes an error only when
    // the page is to be written, and then no page file is left.
    EXPECT_TRUE(QFileInfo::exists(p.pdf));
    EXPECT_EQ(p.strona.suma(), 1) << "the alert still comes";
    QString blad;
    EXPECT_FALSE(ZapiszStroneRocznic(p, &blad));
    EXPECT_TRUE(blad.contains(QStringLiteral("rocznice_szablon4.html"))) << blad.toStdString();
    EXPECT_FALSE(QFileInfo::exists(PlikStronyRocznic()));
}
