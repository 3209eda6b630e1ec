// The places map page as text: the marker items of the script, record texts
// escaped for HTML and for script strings, coordinates checked, the forms of
// the places tab and of the export, and the page written to its file.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <climits>

#include "FamilyBuilder.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "model/KVBaza.h"
#include "model/TMiejsce.h"
#include "model/TZdarzenie.h"
#include "reports/PlacesMapPage.h"

using namespace orma::commands;
using namespace orma::test;

namespace {

// Builds a small in-memory base, generates the places map page from it and checks the resulting
// text by substring. The fixture puts its own base into the global gBaza for the length of a test
// and gives it two persons, whom the place uses refer to by id. A test adds places and their uses,
// then either calls strona() for the common settings or fills UstawieniaStronyMapy itself when it
// needs callbacks, a library or website mode. Places may be changed after they are added, since
// the page is generated anew from the base on each call.
class PlacesMapPage : public ::testing::Test
{
protected:
    KVBaza b;
    KVBaza* m_previous = nullptr;
    void SetUp() override
    {
        // The old pointer must be put back in TearDown: b dies with the fixture, and gBaza would
        // otherwise point at a destroyed object.
        m_previous = gBaza;
        gBaza = &b;
        Osoba(b, 1, "Nowak", "Jan", 1);
        Osoba(b, 2, "Nowak", "Anna", 0);
    }
    void TearDown() override { gBaza = m_previous; }

    // Coordinates are passed as text, so a test can give empty or malformed ones. The base holds
    // the returned object itself, so uses, a description or visibility set through the pointer
    // later still reach the page.
    TMiejsce* miejsce(int id, const QString& nazwa, const QString& fi, const QString& la)
    {
        auto* m = new TMiejsce;
        m->ID = id;
        m->Nazwa = nazwa;
        m->Szerokosc = fi;
        m->Dlugosc = la;
        b.Miejsca.Append(m);
        return m;
    }
    // The default typ of -2 does not filter by kind: uses of kinds 1 and 2 are counted together in
    // the first test. A kind number given instead narrows the list to that kind.
    QString strona(bool karta = false, int typ = -2)
    {
        UstawieniaStronyMapy u;
        u.trybKarty = karta;
        u.typMiejsc = typ;
        u.zdjecia = [](const TMiejsce&) { return QString(); };
        return GenerujMapeMiejsc(b, u);
    }
    // Counts on the generator starting each marker item on a line of its own. Matching at the line
    // start keeps a mention of items[ inside other text from being taken for an item.
    static QStringList pozycje(const QString& s)
    {
        QStringList w;
        for (const QString& linia : s.split(QRegularExpression(QStringLiteral("[\r\n]+"))))
            if (linia.startsWith(QLatin1String("items[")))
                w << linia;
        return w;
    }
};

} // namespace

TEST_F(PlacesMapPage, MarkerItemOfAPlaceWithItsHintAndUseCount)
{
    TMiejsce* m = miejsce(5, QStringLiteral("Kraków"), QStringLiteral("50.06"), QStringLiteral("19.94"));
    // The arguments are the kind of use, the id of the object and a third number, which is -1 for
    // a person's own use and the owner's id for an event's.
    m->AddOdw(1, 1, -1);
    m->AddOdw(2, 2, -1);
    const QString s = strona();
    // The hint is HTML inside a script string: quotes, apostrophes and
    // angle brackets are escaped so no text can end the string or the block.
    const QString hint =
        QStringLiteral("\\x3Cdiv class=\\\"hintInfo\\\"\\x3E\\x3CB\\x3EKraków\\x3C/B\\x3E\\x3CBR\\x3E") +
        GetTekst(555) +
        QStringLiteral("2\\x3CBR\\x3E\\x3CBR\\x3E\\x3Ca href=\\\"#\\\" "
                       "onClick=\\\"clickElement(\\'p0\\',\\'sp0\\',0,5)\\\"\\x3E") +
        GetTekst(556) + QStringLiteral("\\x3C/a\\x3E");
    // The use count appears twice and both must agree: as the 2 inside the hint and as the
    // argument after it. Labels come through GetTekst, so the check does not depend on their
    // wording.
    EXPECT_TRUE(s.contains(QStringLiteral("items[0] = new adressInfo('Kraków','50.06','19.94','") + hint +
                           QStringLiteral("',2,0);\r\n")));
    // The list row: the name centres the map on the place's marker.
    EXPECT_TRUE(s.contains(QStringLiteral("<A HREF=\"#5\" onclick=\"return pokazPoz(0,50.06,19.94)\">Kraków</A>")));
    EXPECT_TRUE(s.contains(QStringLiteral("<OL><LI>")));

    // An event's use names its owner and the event.
    auto* z = new TZdarzenie;
    z->ID = 50;
    z->Dotyczy = TZdarzenie::DotyczyOsoba;
    z->IDDotyczy = 1;
    z->Nazwa = QStringLiteral("Chrzest <b>");
    b.AddZdarzenie(z);
    // Here the object is event 50 and the last argument is its owner, person 1, matching IDDotyczy
    // above.
    m->AddOdw(21, 50, 1);
    const QString zeZdarzeniem = strona();
    EXPECT_TRUE(zeZdarzeniem.contains(QStringLiteral(" - Chrzest &lt;b&gt;</OL>"))) << zeZdarzeniem.toStdString();
    // The event's use counts like the persons' own: 2 + 1 = 3.
    EXPECT_TRUE(zeZdarzeniem.contains(QStringLiteral("',3,0);\r\n")));
}

// The same name goes to two places with different rules: an apostrophe becomes &#39; in the HTML
// list but \' in the script item, and < becomes &lt; in one and \x3C in the other.
TEST_F(PlacesMapPage, NamesAndDescriptionsAreEscapedForHtmlAndScript)
{
    TMiejsce* a = miejsce(7, QStringLiteral("O'Brien"), QStringLiteral("53.3"), QStringLiteral("-6.2"));
    a->Opis = QStringLiteral("<img src=x onerror=alert(1)>");
    miejsce(8, QStringLiteral("<script>alert(1)</script>"), QStringLiteral("52"), QStringLiteral("21"));
    const QString s = strona();
    EXPECT_FALSE(s.contains(QStringLiteral("<script>alert(1)</script>")));
    EXPECT_FALSE(s.contains(QStringLiteral("<img src=x")));
    EXPECT_TRUE(s.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
    EXPECT_TRUE(s.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt;")));
    EXPECT_TRUE(s.contains(QStringLiteral(">O&#39;Brien</A>")));
    const QStringList p = pozycje(s);
    // Must stop the test on failure, because p[0] and p[1] are indexed below.
    ASSERT_EQ(p.size(), 2);
    // Name order: "<script>..." sorts before "O'Brien".
    EXPECT_TRUE(
        p[0].startsWith(QStringLiteral("items[0] = new adressInfo('\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E',")));
    EXPECT_TRUE(p[1].startsWith(QStringLiteral("items[1] = new adressInfo('O\\'Brien','53.3','-6.2',")));
    // A text holding a tag of the page keeps it: tags are replaced once.
    miejsce(9, QStringLiteral("#KV_PLACE_ITEMS#"), QString(), QString());
    // Without coordinates this place has no marker item, so the check is on its list row. A second
    // replacing pass over the finished text would turn the name into the item list.
    EXPECT_TRUE(strona().contains(QStringLiteral("<a name=\"9\">#KV_PLACE_ITEMS#")));
}

// Latitude is limited to 90 and longitude to 180 either way, with the limits themselves allowed.
// One bad coordinate is enough to lose the marker, but the place keeps its row.
TEST_F(PlacesMapPage, OnlyCoordinatesThatAreNumbersInRangeGetAMarker)
{
    struct Przypadek
    {
        const char* fi;
        const char* la;
        bool znacznik;
    };
    // The whole text must be a number: "50.06);alert(1" is refused although it begins with one. A
    // decimal comma, spaces around the number and a leading plus are accepted.
    const Przypadek przypadki[] = {
        {"abc", "19.94", false},        {"50.06", "", false},  {"91", "10", false},   {"50", "181", false},
        {"50.06);alert(1", "1", false}, {"-90", "-180", true}, {"50,25", "19", true}, {" 50.1 ", "+19.5", true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.fi);
        // Leaves one place per case, so the expected item count is 0 or 1 and the marker number is
        // 0.
        b.Miejsca.TakeAll();
        miejsce(3, QStringLiteral("Tarnów"), QString::fromUtf8(p.fi), QString::fromUtf8(p.la));
        const QString s = strona();
        EXPECT_EQ(pozycje(s).size(), p.znacznik ? 1 : 0);
        EXPECT_EQ(s.contains(QStringLiteral("pokazPoz(0,")), p.znacznik);
        // Listed either way.
        EXPECT_TRUE(s.contains(QStringLiteral("<a name=\"3\">")));
    }
    // The second argument is the limit for the absolute value. The comma comes back as a dot,
    // since in the script a comma would separate two arguments.
    EXPECT_EQ(WspolrzednaMapy(QStringLiteral("50,25"), 90), QStringLiteral("50.25"));
    // A refused value gives an empty string. Read with its exponent 1e2 is 100, which is over the
    // limit of 90 as well.
    EXPECT_EQ(WspolrzednaMapy(QStringLiteral("1e2"), 90), QString());
}

// Rows and markers are numbered apart. If Beta used up a marker number, Gamma's link would ask for
// item 2, which does not exist.
TEST_F(PlacesMapPage, MarkerNumbersSkipPlacesWithoutCoordinates)
{
    miejsce(1, QStringLiteral("Alfa"), QStringLiteral("50"), QStringLiteral("20"));
    miejsce(2, QStringLiteral("Beta"), QString(), QString());
    miejsce(3, QStringLiteral("Gamma"), QStringLiteral("51"), QStringLiteral("21"));
    const QString s = strona();
    const QStringList p = pozycje(s);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[1].startsWith(QStringLiteral("items[1] = new adressInfo('Gamma',")));
    // Gamma is the third row (its details block p2) but the second marker.
    EXPECT_TRUE(s.contains(QStringLiteral("<A HREF=\"#3\" onclick=\"return pokazPoz(1,51,21)\">Gamma</A>")));
    // The arguments are the row's two block ids, the marker number and the place's ID: row 2,
    // marker 1, ID 3.
    EXPECT_TRUE(p[1].contains(QStringLiteral("clickElement(\\'p2\\',\\'sp2\\',1,3)")));
}

TEST_F(PlacesMapPage, TabFormAndExportForm)
{
    miejsce(4, QStringLiteral("Lwów"), QStringLiteral("49.84"), QStringLiteral("24.03"))->AddOdw(2, 1, -1);
    TMiejsce* ukryte = miejsce(6, QStringLiteral("Wilno"), QStringLiteral("54.68"), QStringLiteral("25.28"));
    ukryte->Widoczne = false;

    const QString karta = strona(true);
    // The tab's browser follows the place links: the statements that would
    // stop it stay commented out; the edit link opens the place editor.
    EXPECT_TRUE(karta.contains(QStringLiteral("//REMOVIE_WHEN_HTML return false;")));
    // The link carries the place's ID after "em", here 4.
    EXPECT_TRUE(karta.contains(QStringLiteral(" <A HREF=\"em4\">(...)</A>")));
    // The quick search hides places from the tab's page.
    EXPECT_FALSE(karta.contains(QStringLiteral("Wilno")));

    const QString eksport = strona(false);
    EXPECT_FALSE(eksport.contains(QStringLiteral("//REMOVIE_WHEN_HTML")));
    // The line feed before the statement matters: in the tab's form the same words follow the
    // comment mark on one line and would not match.
    EXPECT_TRUE(eksport.contains(QStringLiteral("\n return false;\n")));
    EXPECT_FALSE(eksport.contains(QStringLiteral("HREF=\"em")));

    // Nothing is loaded from elsewhere: no script or style sheet by address.
    for (const QString& s : {karta, eksport}) {
        // Holds while the settings give no library addresses; with them set the page does use both
        // tags, as the last test shows. Tag names in HTML ignore case, so the search does too.
        EXPECT_FALSE(s.contains(QStringLiteral("<script src"), Qt::CaseInsensitive));
        EXPECT_FALSE(s.contains(QStringLiteral("<link"), Qt::CaseInsensitive));
        // The list is plain HTML beside the map element.
        EXPECT_TRUE(s.contains(QStringLiteral("<div id=\"mapka\"")));
    }

    // A type filter lists only the uses of that kind.
    EXPECT_TRUE(strona(false, 1).contains(QStringLiteral("<b>0</b></td>")));
    // Lwów has a single use and it is of kind 2, so this filter counts 1 while a filter of 1
    // leaves it none.
    EXPECT_TRUE(strona(false, 2).contains(QStringLiteral("<b>1</b></td>")));
}

// No place is added here, so the page is also generated from an empty list.
TEST_F(PlacesMapPage, TheLibraryAndTheTileSettingCannotBreakOutOfThePage)
{
    UstawieniaStronyMapy u;
    u.zdjecia = [](const TMiejsce&) { return QString(); };
    // A browser ends a script block at the first closing tag, even inside a string literal, so the
    // library's text cannot be put in as it stands.
    u.biblioteka.skrypt = QStringLiteral("var a = '</script><script>x()</script>';");
    // Has the https scheme and all three placeholders, so it is the quote and the code behind it
    // that must make the page fall back to the default address.
    u.biblioteka.adresKafelkow = QStringLiteral("https://example.org/{z}/{x}/{y}.png');alert('1");
    const QString s = GenerujMapeMiejsc(b, u);
    EXPECT_EQ(s.count(QStringLiteral("</script>")), 2); // the library's block and ours
    EXPECT_TRUE(s.contains(QStringLiteral("var adresKafelkow = '") + DomyslnyAdresKafelkow() + QLatin1Char('\'')));
    EXPECT_EQ(AdresKafelkowZUstawienia(QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png")),
              QStringLiteral("https://tiles.example.org/{z}/{x}/{y}.png"));
    // The scheme counts too: with all three placeholders present a file address still gives the
    // default.
    EXPECT_EQ(AdresKafelkowZUstawienia(QStringLiteral("file:///etc/{z}/{x}/{y}")), DomyslnyAdresKafelkow());
    // The sizes never go below 200 x 200.
    u.szerokoscMapy = 50;
    u.wysokoscMapy = -10;
    const QString male = GenerujMapeMiejsc(b, u);
    // Both 50 and -10 are raised to 200.
    EXPECT_TRUE(male.contains(QStringLiteral("width: 200px; height: 200px")));
}

TEST_F(PlacesMapPage, WrittenInUtf8AndAFailedWriteKeepsNothingHalfDone)
{
    QTemporaryDir dir;
    miejsce(5, QStringLiteral("Łódź"), QStringLiteral("51.76"), QStringLiteral("19.46"));
    const QString s = strona(true);
    const QString plik = dir.filePath(QStringLiteral("mapa.html"));
    ASSERT_TRUE(ZapiszStroneMapy(s, plik));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so line ends are compared as written; a write that
    // changed \r\n would fail here.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), s);
    QString error;
    // The folder "brak" does not exist in the fresh directory, so the file cannot be created. The
    // error pointer is optional, as the call above leaves it out.
    EXPECT_FALSE(ZapiszStroneMapy(s, dir.filePath(QStringLiteral("brak/mapa.html")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(PlacesMapPage, TheWebsiteAsksNothingOfAPlaceItLeavesOut)
{
    // A place whose only use is out of the site's scope, one with a use in
    // it and one with no use: only the listed one is asked for its monograph
    // and its pictures, since asking writes their pages.
    miejsce(1, QStringLiteral("Ukryte"), QStringLiteral("50"), QStringLiteral("20"))->AddOdw(1, 2, -1);
    miejsce(2, QStringLiteral("Jawne"), QStringLiteral("51"), QStringLiteral("21"))->AddOdw(1, 1, -1);
    miejsce(3, QStringLiteral("Puste"), QString(), QString());
    QList<int> monografie;
    QList<int> zdjecia;
    UstawieniaStronyMapy u;
    u.trybWWW = true;
    // Person 2 is out of scope, which takes away the only use of place 1.
    u.wZakresie = [](const TMiejsceOdw& odw) { return odw.IdObiektu != 2; };
    u.linkMonografii = [&](const TMiejsce& m) {
        monografie << m.ID;
        return QStringLiteral("<a href=\"monografie/m_%1.html\">M</a>").arg(m.ID);
    };
    u.zdjecia = [&](const TMiejsce& m) {
        zdjecia << m.ID;
        return QString();
    };
    const QString s = GenerujMapeMiejsc(b, u);
    // Comparing whole lists also catches a second call for the same place, not just a call for a
    // wrong one.
    EXPECT_EQ(monografie, QList<int>{2});
    EXPECT_EQ(zdjecia, QList<int>{2});
    EXPECT_TRUE(s.contains(QStringLiteral("monografie/m_2.html")));
    EXPECT_FALSE(s.contains(QStringLiteral("Ukryte")));
    EXPECT_FALSE(s.contains(QStringLiteral("Puste")));
    // The places tab lists every place and asks for the pictures of each.
    zdjecia.clear();
    // The scope callback is still set, yet outside website mode it keeps no place from the list.
    u.trybWWW = false;
    GenerujMapeMiejsc(b, u);
    // The order is by name, not by ID: Jawne, Puste, Ukryte.
    EXPECT_EQ(zdjecia, (QList<int>{2, 3, 1}));
}

TEST_F(PlacesMapPage, TheWebsiteListsNoUseOfAnIdThatNamesNoRecord)
{
    Zwiazek(b, 10, 1, 2);
    auto* z = new TZdarzenie;
    z->ID = 50;
    z->Dotyczy = TZdarzenie::DotyczyOsoba;
    z->IDDotyczy = 1;
    z->Nazwa = QStringLiteral("Chrzest");
    b.AddZdarzenie(z);
    TMiejsce* m = miejsce(5, QStringLiteral("Gdzieś"), QStringLiteral("50"), QStringLiteral("20"));
    // The real uses: a person's, a union's, a person's event.
    m->AddOdw(1, 1, -1);
    // A union's use has -2 as its last argument, where a person's has -1.
    m->AddOdw(11, 10, -2);
    m->AddOdw(21, 50, 1);
    // Negative, zero, unused and extreme ids. Each adds five uses, 25 in all: a missing person, a
    // missing union, and event 50 three times with an owner that does not exist.
    for (int id : {-5, 0, 99999, INT_MIN, INT_MAX}) {
        m->AddOdw(1, id, -1);
        m->AddOdw(11, id, -2);
        m->AddOdw(21, 50, id);
        m->AddOdw(22, 50, id);
        m->AddOdw(23, 50, id);
    }
    UstawieniaStronyMapy u;
    u.trybWWW = true;
    u.zdjecia = [](const TMiejsce&) { return QString(); };
    const QString s = GenerujMapeMiejsc(b, u);
    // The optional minus lets a link made from a negative id be caught instead of slipping past
    // the pattern.
    static const QRegularExpression link(QStringLiteral("href=\"(osoby/os|zwiazki/zw|historia/his_)(-?\\d+)\\.html"));
    QStringList cele;
    for (auto it = link.globalMatch(s); it.hasNext();) {
        const auto l = it.next();
        cele << l.captured(1) + l.captured(2);
    }
    // Links follow the order of the uses. The last one comes from the event and leads to its
    // owner, person 1, so os1 appears twice.
    EXPECT_EQ(cele,
              (QStringList{QStringLiteral("osoby/os1"), QStringLiteral("zwiazki/zw10"), QStringLiteral("osoby/os1")}));
    // The count must agree with the list: 3 of the 28 uses added.
    EXPECT_TRUE(s.contains(QStringLiteral("<b>3</b></td>")));
}

TEST_F(PlacesMapPage, ScriptDataLeavesOutWhatAPageMayNotHold)
{
    // Holds a null character, two control characters and half of a surrogate pair. The literal is
    // split because a hex escape takes in every hex digit after it: "\x1bc" would be one
    // character, not an escape and a c.
    const QString zle = QStringLiteral("a") + QChar(0) +
                        QStringLiteral("b\x1b"
                                       "c\x7f"
                                       "d") +
                        QChar(0xD800) + QStringLiteral("e");
    EXPECT_EQ(TextToJs(zle), QStringLiteral("abcde"));
    // Tab and line ends are control characters too, but they are kept as script escapes.
    EXPECT_EQ(TextToJs(QStringLiteral("x\ty\r\n'")), QStringLiteral("x\\ty\\r\\n\\'"));
    const QString para = QString::fromUcs4(U"\U0001F600");
    // A complete surrogate pair stays whole, unlike the lone half above, and so does the direction
    // mark U+202E.
    EXPECT_EQ(TextToJs(para + QChar(0x202E)), para + QChar(0x202E));
    miejsce(5, QStringLiteral("Kra") + zle, QStringLiteral("50.06"), QStringLiteral("19.94"))->AddOdw(1, 1, -1);
    const QString s = strona();
    EXPECT_TRUE(
        s.contains(QStringLiteral("new adressInfo('Kraabcde','50.06','19.94','\\x3Cdiv class=\\\"hintInfo\\\"\\x3E"
                                  "\\x3CB\\x3EKraabcde\\x3C/B\\x3E")))
        << s.toStdString();
    // The HTML list drops the same characters, not just the script strings.
    EXPECT_TRUE(s.contains(QStringLiteral(">Kraabcde</A>")));
}

TEST_F(PlacesMapPage, TheLibraryCanBeLoadedFromFilesOfTheSite)
{
    miejsce(5, QStringLiteral("Kraków"), QStringLiteral("50.06"), QStringLiteral("19.94"))->AddOdw(1, 1, -1);
    UstawieniaStronyMapy u;
    u.trybWWW = true;
    u.zdjecia = [](const TMiejsce&) { return QString(); };
    u.biblioteka.skrypt = QStringLiteral("var BIBLIOTEKA = 1;");
    u.biblioteka.styl = QStringLiteral(".STYL {}");
    const QString wTresci = GenerujMapeMiejsc(b, u);
    EXPECT_TRUE(wTresci.contains(QStringLiteral("var BIBLIOTEKA = 1;")));
    EXPECT_TRUE(wTresci.contains(QStringLiteral(".STYL {}")));
    // The embedded texts stay set on purpose: given an address, the page must link the file and
    // leave the text out.
    u.biblioteka.adresSkryptu = QStringLiteral("mapa/leaflet.js");
    u.biblioteka.adresStylu = QStringLiteral("mapa/leaflet.css");
    const QString wPlikach = GenerujMapeMiejsc(b, u);
    EXPECT_FALSE(wPlikach.contains(QStringLiteral("BIBLIOTEKA")));
    EXPECT_FALSE(wPlikach.contains(QStringLiteral("STYL")));
    EXPECT_TRUE(
        wPlikach.contains(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"mapa/leaflet.css\" />\r\n"
                                         "<script type=\"text/javascript\" src=\"mapa/leaflet.js\"></script>\r\n")));
    // The rest of the page is the same.
    QString bez = wTresci;
    // Removes the block by its exact text, line ends included. If the page wrote it differently
    // nothing would be removed and the final comparison would fail.
    bez.remove(QStringLiteral("<style type=\"text/css\">\r\n.STYL {}\r\n</style>\r\n"
                              "<script type=\"text/javascript\">\r\nvar BIBLIOTEKA = 1;\r\n</script>\r\n"));
    QString bezPlikow = wPlikach;
    bezPlikow.remove(QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"mapa/leaflet.css\" />\r\n"
                                    "<script type=\"text/javascript\" src=\"mapa/leaflet.js\"></script>\r\n"));
    EXPECT_EQ(bez, bezPlikow);
}
