// The page frame's tags: the background, the menu bar and the content field.

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <ostream>

#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"

// Readable texts in the failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Each test asks a website run for one tag of the page frame and compares the returned HTML text
// character by character, in whole or in part. The inputs are the fixture's settings and page
// kind: a test changes them and then calls the helper, which builds a run from their present
// state. Changes add up within a test, so a later check still sees what earlier lines set. No test
// puts anything into the database, so the expected texts follow from the settings, the page kind
// and the path prefix.
class WebsiteFrame : public ::testing::Test
{
protected:
    // The run lives for one call only, so nothing it works out for one tag can colour the next.
    // The prefix in top goes to the page with its kind, and a tag that points to another file puts
    // it before the path.
    QString tag(const char* name, const QString& top = QString())
    {
        SerwisWWW run(baza, canvas, u, sr);
        run.UstawStrone({.rodzaj = rodzaj, .top = top});
        return run.PageProducerSerwisHTMLTag(QString::fromLatin1(name), {});
    }

    KVBaza baza;
    ReportCanvas canvas;
    UstawieniaSerwisuWWW u;
    SrodowiskoSerwisu sr{QStringLiteral(ORMA_BIN_DIR) + QLatin1Char('/'), QString(), QString(), QString()};
    // A test that assigns another kind keeps it for its following calls until it sets this one
    // back.
    SerwisWWW::RodzajStrony rodzaj = SerwisWWW::RodzajStrony::Startowa;
};

} // namespace

TEST_F(WebsiteFrame, BackgroundColourAndPicture)
{
    u.KolorTla = 0x0000FF; // pure red, stored blue-green-red
    EXPECT_EQ(tag("TLO"), QStringLiteral(" style=\"background-color:#FF0000;\""));
    // Three different bytes show the whole swap: the low byte 56 is red, 34 green and the high
    // byte 12 blue, which gives 563412. Pure red alone would not show where green goes.
    u.KolorTla = 0x123456;
    EXPECT_EQ(tag("TLO"), QStringLiteral(" style=\"background-color:#563412;\""));

    // A picture that exists comes from media/, reached from the page.
    QTemporaryDir dir;
    // The name has capitals, a Polish letter, a space and quotes. In the address it is lower-cased
    // and percent-encoded: ł becomes its two UTF-8 bytes C5 82, the space 20 and each quote 22. A
    // bare quote would end the style attribute.
    const QString obraz = dir.filePath(QStringLiteral("Tło \"1\".PNG"));
    // The file has to exist, because the picture is written only when it is found. Its pixels are
    // never set, since only the name and the presence matter.
    QImage(4, 4, QImage::Format_RGB32).save(obraz, "PNG");
    u.PlikTla = obraz;
    u.StylTla = QStringLiteral("background-repeat:no-repeat");
    EXPECT_EQ(
        tag("TLO", QStringLiteral("../")),
        QStringLiteral(" style=\"background-color:#563412; background-image: url(../media/t%C5%82o%20%221%22.png);"
                       "background-repeat:no-repeat\""));
    // One that does not leaves the colour alone.
    u.PlikTla = dir.filePath(QStringLiteral("brak.png"));
    // StylTla is still set here, yet it is missing from the result: the extra style goes out
    // together with the picture or not at all.
    EXPECT_EQ(tag("TLO"), QStringLiteral(" style=\"background-color:#563412;\""));
}

TEST_F(WebsiteFrame, MenuBar)
{
    // The built page options: the contact page here, the indexes below.
    u.Kontakt = true;
    // Each page option is set by hand, so the expected bar does not lean on the defaults of the
    // settings.
    u.IndeksAlfabetyczny = u.IndeksChronologiczny = u.IndeksZwiazkow = u.IndeksMultimediow = false;
    u.Monografie = u.Statystyka = u.Rocznice = u.KartyGrobow = false;
    u.Drzewa = u.HistoriaRodziny = u.ZdjeciaGrupowe = u.IndeksMiejsc = u.Zrodla = false;
    // Place 1 puts the user's links between the start page and the contact page.
    u.PolozenieMenu = 1;
    // The second link has no address and must drop out together with its separator. The third has
    // an angle bracket in its name and an ampersand in its address, and both must come out
    // escaped.
    u.OdnosnikiMenu = {{QStringLiteral("Forum"), QStringLiteral("https://forum.example")},
                       {QStringLiteral("Bez adresu"), QString()},
                       {QStringLiteral("Blog <i>"), QStringLiteral("https://blog.example/?a=1&b=2")},
                       {QStringLiteral("Wiki"), QStringLiteral("https://wiki.example")}};
    EXPECT_EQ(tag("MENU"),
              QStringLiteral("<a href=\"<#TOP_M>index.html\">Start</a>"
                             "&nbsp;&#149;&nbsp"
                             "<a href=\"https://forum.example\">Forum</a>"
                             "&nbsp;&#149;&nbsp;<a href=\"https://blog.example/?a=1&amp;b=2\">Blog &lt;i&gt;</a>"
                             "&nbsp;&#149;&nbsp;<a href=\"https://wiki.example\">Wiki</a>"
                             "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>kontakt.html\">Kontakt</a>"));
    // At the beginning the links come first; any other place leaves them out.
    u.PolozenieMenu = 0;
    // The contact page would otherwise close the bar, and the check that it ends with the start
    // link would fail.
    u.Kontakt = false;
    u.PlikStronyStartowej = QStringLiteral("start.htm");
    EXPECT_TRUE(tag("MENU").startsWith(QStringLiteral("<a href=\"https://forum.example\">Forum</a>")));
    EXPECT_TRUE(tag("MENU").endsWith(QStringLiteral("&nbsp;&#149;&nbsp<a href=\"<#TOP_M>start.htm\">Start</a>")));
    u.PolozenieMenu = 2;
    EXPECT_EQ(tag("MENU"), QStringLiteral("<a href=\"<#TOP_M>start.htm\">Start</a>"));
    // The pages in their places; only photos indexed lead straight to them.
    u.IndeksAlfabetyczny = u.IndeksChronologiczny = u.IndeksZwiazkow = u.IndeksMultimediow = true;
    // The user's links are still in the settings but place 2 keeps them out, so the bar holds the
    // site's own pages alone. Their order is the bar's, not that of these assignments.
    u.Drzewa = u.HistoriaRodziny = u.ZdjeciaGrupowe = u.IndeksMiejsc = u.Zrodla = true;
    u.TylkoIndeksZdjec = true;
    EXPECT_EQ(tag("MENU"), QStringLiteral("<a href=\"<#TOP_M>start.htm\">Start</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>drzewa.html\">Drzewa</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>historia.html\">Historia</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_a.html\">Osoby</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_ch.html\">Chronologia</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_zw.html\">Związki</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeksy/m_zdjecie.html\">Multimedia</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>zg.html\">Zdjęcia grupowe</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_miejsc.html\">Mapa miejsc</a>"
                                          "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>zrodla.html\">Źródła</a>"));
    // The lists, the statistics and the anniversaries among them.
    u.Monografie = u.Statystyka = u.Rocznice = u.KartyGrobow = true;
    // Only the tail is compared. It pins the monographs before the map, the statistics and
    // anniversaries between the map and the sources, and the grave cards at the end.
    EXPECT_TRUE(tag("MENU").endsWith(
        QStringLiteral("Multimedia</a>&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>zg.html\">Zdjęcia grupowe</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>monografie.html\">Monografie</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_miejsc.html\">Mapa miejsc</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>stat.html\">Statystyka</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>indeks_r.html\">Rocznice</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>zrodla.html\">Źródła</a>"
                       "&nbsp;&#149;&nbsp;<a href=\"<#TOP_M>karty_grobow.html\">Karty grobów</a>")))
        << tag("MENU").toStdString();
}

TEST_F(WebsiteFrame, ContentFieldAndTheOtherTags)
{
    u.SzerokoscSerwisu = QStringLiteral("90%");
    // The lines of the start page are joined with a carriage return and a line feed, as the
    // expected text below shows.
    u.TrescStronyStartowej = {QStringLiteral("<p>a</p>"), QStringLiteral("<p>b</p>")};
    u.StopkaStrony = QStringLiteral("Moja stopka");
    // Value 2 aligns the footer to the right.
    u.WyrownanieStopki = 2;
    const QString start = tag("ZAWARTOSC_POLE");
    EXPECT_TRUE(start.startsWith(QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"90%\" height=\"100%\">"
                                                "<tr><td valign=\"top\"><p>a</p>\r\n<p>b</p></td></tr>"
                                                "<div style=\"text-align: right\"><tr HEIGHT = 25>")));
    EXPECT_TRUE(start.contains(QStringLiteral("\r\nMoja stopka\r\n")));
    EXPECT_TRUE(start.endsWith(QStringLiteral("</tr></div></table>")));
    // The person's content is not filled in by this call: the field holds a nested OSOBA tag in
    // its place.
    rodzaj = SerwisWWW::RodzajStrony::Osoba;
    EXPECT_TRUE(tag("ZAWARTOSC_POLE").contains(QStringLiteral("<tr><td valign=\"top\"><#OSOBA></td></tr>")));
    rodzaj = SerwisWWW::RodzajStrony::Kontakt;
    EXPECT_TRUE(tag("ZAWARTOSC_POLE").contains(QStringLiteral("<td valign=\"top\"><BR><CENTER>")));
    // The tree page has an onload handler and a fixed width of 95%, although the settings still
    // say 90%.
    rodzaj = SerwisWWW::RodzajStrony::DrzewoGraficzne;
    EXPECT_EQ(tag("BODY_ONUNLOAD"), QStringLiteral(" onload=\"showHash()\" "));
    EXPECT_TRUE(tag("ZAWARTOSC_POLE").startsWith(QStringLiteral("<table class=\"Tresc\" border=\"0\" width=\"95%\"")));
    rodzaj = SerwisWWW::RodzajStrony::Startowa;
    EXPECT_EQ(tag("BODY_ONUNLOAD"), QString());
    // TOP_HOME gives the prefix itself, while TOP_M comes back as its own tag. That is why the
    // menu links above still carry TOP_M.
    EXPECT_EQ(tag("TOP_HOME", QStringLiteral("../")), QStringLiteral("../"));
    EXPECT_EQ(tag("TOP_M"), QStringLiteral("<#TOP_M>"));
    EXPECT_EQ(tag("KODOWANIE"), QStringLiteral("UTF-8"));
    // The base64 text of a PNG file begins with these letters because of the format's fixed
    // signature, so the check does not depend on the picture.
    EXPECT_TRUE(tag("FILE_CLOSE_BUTTON").startsWith(QStringLiteral("data:image/png;base64,iVBOR")));
    u.PrzezroczysteTabele = false;
    EXPECT_FALSE(tag("STYLE_STRONY").contains(QStringLiteral("opacity")));
    u.TytulSerwisu = QStringLiteral("Ród \"Kowalskich\" & <inni>");
    EXPECT_EQ(tag("TYTUL"), QStringLiteral("Ród &quot;Kowalskich&quot; &amp; &lt;inni&gt;"));
    // An unknown tag gives empty text and does not stay in the page.
    EXPECT_EQ(tag("NIEZNANY"), QString());
    // The name is found without a run. Number 6 lies outside the named kinds and gives empty text.
    EXPECT_EQ(SerwisWWW::NazwaIndeksuMultimediow(3), QStringLiteral("m_audio_wideo"));
    EXPECT_EQ(SerwisWWW::NazwaIndeksuMultimediow(6), QString());
}
