// The citation record: reliability texts, field texts by id and their
// replacement, the scans, the cached name of the cited record and the
// citation's HTML.

#include "ModelTestSupport.h"

#include "model/KontekstSerwisu.h"
#include "model/TZrodloOdwolanie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace orma::test;

class CitationTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_mobilna = gWersjaMobilna;
        gWersjaMobilna = false;
    }
    void TearDown() override
    {
        gWersjaMobilna = m_mobilna;
        ModelTest::TearDown();
    }

    TZrodlo* zrodlo(int id, const QString& nazwa, const QString& tytul = {}, const QString& typ = {})
    {
        auto* z = new TZrodlo;
        z->ID = id;
        z->Nazwa = nazwa;
        z->Tytul = tytul;
        z->Typ = typ;
        baza.AddZrodlo(z);
        return z;
    }

private:
    bool m_mobilna = false;
};

TEST_F(CitationTest, NewCitation)
{
    const TZrodloOdwolanie o;
    EXPECT_EQ(o.IdObiektu, -1);
    EXPECT_EQ(o.IdZrodla, -1);
    EXPECT_EQ(o.Wiarygodnosc, 0);
    EXPECT_EQ(o.Prywatne, 10);
    EXPECT_TRUE(o.Widoczne);
    EXPECT_TRUE(o.WpisData.IsEmpty());
    EXPECT_TRUE(o.NazwaObiektu.isEmpty());
}

TEST_F(CitationTest, ReliabilityTexts)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, ""}, {1, "niska"}, {2, "średnia"}, {3, "wysoka"}, {4, "bardzo wysoka"}, {5, ""}, {-1, ""}};
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.Wiarygodnosc = c.value;
        EXPECT_EQ(o.GetWiarygodnoscText(), QString::fromUtf8(c.text)) << c.value;
    }
}

TEST_F(CitationTest, FieldTextsByIdAndTheirReplacement)
{
    const struct
    {
        int id;
        QString TZrodloOdwolanie::*member;
        bool replaced;
    } cases[] = {
        {1000, &TZrodloOdwolanie::Typ, true},       {1001, &TZrodloOdwolanie::Strona, true},
        {1002, &TZrodloOdwolanie::Plik, true},      {1003, &TZrodloOdwolanie::Plik2, true},
        {1004, &TZrodloOdwolanie::WpisTekst, true}, {1005, &TZrodloOdwolanie::WpisUwagi, true},
        {1010, &TZrodloOdwolanie::NumerAktu, true}, {1020, &TZrodloOdwolanie::NazwaObiektu, false},
    };
    baza.SetChangeCounting(true);
    int expectedChanges = 0;
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.*c.member = QStringLiteral("przed");
        EXPECT_EQ(GetOdwolanieFieldText(o, c.id), QStringLiteral("przed")) << c.id;
        ReplaceOdwolanieFieldText(o, c.id, QStringLiteral("przed")); // unchanged: not counted
        ReplaceOdwolanieFieldText(o, c.id, QStringLiteral("po"));
        EXPECT_EQ(o.*c.member, c.replaced ? QStringLiteral("po") : QStringLiteral("przed")) << c.id;
        expectedChanges += c.replaced ? 1 : 0;
    }
    EXPECT_EQ(baza.LiczbaZmian, expectedChanges);

    TZrodloOdwolanie o;
    o.Typ = QStringLiteral("chrzest");
    for (int id : {0, 1006, 1009, 1011, 1021, 99999})
        EXPECT_EQ(GetOdwolanieFieldText(o, id), QString()) << id;
    ReplaceOdwolanieFieldText(o, 1006, QStringLiteral("x"));
    EXPECT_EQ(baza.LiczbaZmian, expectedChanges);
}

TEST_F(CitationTest, ScansStoredAndResolved)
{
    TZrodloOdwolanie o;
    o.SetPlik(1, QStringLiteral("[#] skany/akt 12.jpg"));
    o.SetPlik(2, QStringLiteral("https://example.org/a.jpg"));
    o.SetPlik(3, QStringLiteral("x"));
    EXPECT_EQ(o.Plik, QStringLiteral("[#] skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(3, true), QString());
    EXPECT_EQ(o.GetPlik(0, false), QString());
    // The desktop edition uses stored paths as they stand.
    EXPECT_EQ(o.GetPlik(1, false), QStringLiteral("[#] skany/akt 12.jpg"));
    gWersjaMobilna = true;
    UstawieniaGlobalne::PictureFolder = QStringLiteral("/dane/multimedia/");
    EXPECT_EQ(o.GetPlik(1, false), QStringLiteral("/dane/multimedia/skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(1, true), QStringLiteral("[#] skany/akt 12.jpg"));
    EXPECT_EQ(o.GetPlik(2, false), QStringLiteral("https://example.org/a.jpg"));
    // The field text is the stored form.
    EXPECT_EQ(GetOdwolanieFieldText(o, 1002), QStringLiteral("[#] skany/akt 12.jpg"));
}

TEST_F(CitationTest, CachedObjectName)
{
    OpisOsobyRaportu.InitByType(0);
    osoba(10001, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Jan");
        o.Nazwisko = QStringLiteral("Nowak");
    });
    osoba(10002, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Anna");
        o.Nazwisko = QStringLiteral("Kowalska");
    });
    osoba(10003, [](TDaneOsoby& o) {
        o.ImiePierwsze = QStringLiteral("Ewa");
        o.Nazwisko = QStringLiteral("Tajna");
        o.Publikacja = QStringLiteral("+");
    });
    zwiazek(10010, 10001, 10002);
    zwiazek(10011, 10001, -1);

    const struct
    {
        int typ;
        int id;
        bool hideRestricted;
        const char* name;
        bool result;
    } cases[] = {
        {1, 10001, false, "Jan Nowak", true},
        {1, 10003, false, "Ewa Tajna", true},
        {1, 10003, true, "{dane zastrzeżone}", false}, // withheld
        {1, 10999, false, "?", false},                 // the person is gone
        {2, 10010, false, "Jan Nowak Anna Kowalska", true},
        {2, 10011, false, "Jan Nowak N.N", true},
        {2, 10999, false, "?", false},
        {3, 10001, false, "?", true},
    };
    for (const auto& c : cases) {
        OpisOsobyRaportu.hideRestricted = c.hideRestricted;
        TZrodloOdwolanie o;
        o.TypObiektu = c.typ;
        o.IdObiektu = c.id;
        o.NazwaObiektu = QStringLiteral("stara");
        EXPECT_EQ(o.UpdateObjectName(), c.result) << c.typ << " " << c.id;
        EXPECT_EQ(o.NazwaObiektu, QString::fromUtf8(c.name)) << c.typ << " " << c.id;
        EXPECT_EQ(GetOdwolanieFieldText(o, 1020), o.NazwaObiektu);
    }
}

TEST_F(CitationTest, HtmlHeadAndDetail)
{
    zrodlo(500, QStringLiteral("Księga chrztów"), QString(), QStringLiteral("metryka"));
    zrodlo(501, QStringLiteral("Nazwa"), QStringLiteral("Tytuł"));
    zrodlo(502, QStringLiteral("A & B <i>"), QString(), QStringLiteral("\"x\""));

    const struct
    {
        int source;
        const char* numer;
        const char* strona;
        const char* typ;
        const char* tekst;
        const char* uwagi;
        const char* expected;
    } cases[] = {
        {999, "1", "2", "3", "t", "u", "{brak źródła}"}, // the source was deleted
        {500, "", "", "", "", "", "Księga chrztów [metryka]"},
        {501, "12", "s. 4", "chrzest", "", "", "Tytuł, 12, s. 4, dot. chrzest"},
        {501, "", "", "", "Jan syn", "", "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan syn</I></div>"},
        {501, "", "", "", "Jan", "uwaga",
         "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan</I><BR><BR>uwaga</div>"},
        {501, "", "", "", "", "uwaga", "Tytuł<div style=\"padding-left:30;font-size:8pt\">uwaga</div>"},
        {501, "", "", "", "Jan", "  ", "Tytuł<div style=\"padding-left:30;font-size:8pt\"><I>Jan</I></div>"},
        // Record texts are escaped; only the program's own markup stays markup.
        {502, "<1>", "", "a'b", "x<y\r\nz", "&",
         "A &amp; B &lt;i&gt;, &lt;1&gt;, dot. a&#39;b [&quot;x&quot;]"
         "<div style=\"padding-left:30;font-size:8pt\"><I>x&lt;y<BR>z</I><BR><BR>&amp;</div>"},
    };
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.ID = 800;
        o.IdZrodla = c.source;
        o.NumerAktu = QString::fromUtf8(c.numer);
        o.Strona = QString::fromUtf8(c.strona);
        o.Typ = QString::fromUtf8(c.typ);
        o.WpisTekst = QString::fromUtf8(c.tekst);
        o.WpisUwagi = QString::fromUtf8(c.uwagi);
        EXPECT_EQ(o.GetWebHtml(true, false, false), QString::fromUtf8(c.expected)) << c.source;
    }
}

TEST_F(CitationTest, HtmlScans)
{
    zrodlo(500, QStringLiteral("Księga"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("akt 12.JPG"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("jpeg");
    }
    const QString open = QStringLiteral("Księga<div style=\"padding-left:30;font-size:8pt\">");
    const QString close = QStringLiteral("</div>");
    const QString missing = QStringLiteral("/nie/ma/akt 7.jpg");
    const QString web = QStringLiteral("https://example.org/skan?id=1&s=2");

    const struct
    {
        QString plik;
        QString plik2;
        bool withLinks;
        bool plain;
        bool copied;
        QString expected;
    } cases[] = {
        // A web address keeps the whole address as its label; a file its name.
        {web,
         {},
         true,
         false,
         false,
         open + "<a href=\"https://example.org/skan?id=1&amp;s=2\">https://example.org/skan?id=1&amp;s=2</a>" + close},
        {missing, {}, true, false, false, open + "<a href=\"" + missing + "\">akt 7</a>" + close},
        {QStringLiteral("C:\\skany\\akt 12.jpg"),
         {},
         true,
         false,
         false,
         open + "<a href=\"C:\\skany\\akt 12.jpg\">akt 12</a>" + close},
        // Plain paths without links.
        {missing, web, false, true, false, open + missing + "<BR>https://example.org/skan?id=1&amp;s=2" + close},
        // Without links and without the plain form the links stay.
        {missing, {}, false, false, false, open + "<a href=\"" + missing + "\">akt 7</a>" + close},
        // Copied to the website: an existing file links into its media folder
        // under its website name; a missing one keeps its own path.
        {file, missing, true, false, true,
         open + "<a href=\"../media/800_1.jpg\">akt 12</a><BR><a href=\"" + missing + "\">akt 7</a>" + close},
        // A script address never becomes a link.
        {QStringLiteral("javascript:alert(1)"), {}, true, false, false, open + "javascript:alert(1)" + close},
    };
    KontekstSerwisu serwis;
    serwis.nazwyPlikowZId = true;
    for (const auto& c : cases) {
        TZrodloOdwolanie o;
        o.ID = 800;
        o.IdZrodla = 500;
        o.Plik = c.plik;
        o.Plik2 = c.plik2;
        EXPECT_EQ(o.GetWebHtml(c.withLinks, c.plain, c.copied, &serwis), c.expected) << c.plik.toStdString();
    }

    // With the detail, the scans follow it after a line break.
    TZrodloOdwolanie o;
    o.IdZrodla = 500;
    o.WpisTekst = QStringLiteral("wpis");
    o.Plik2 = missing;
    EXPECT_EQ(o.GetWebHtml(true, false, false), open + "<I>wpis</I><BR><a href=\"" + missing + "\">akt 7</a>" + close);

    // Website names by file name: the position of the path among the site's files.
    serwis.nazwyPlikowZId = false;
    baza.ClearNazwyPlikow();
    baza.AddNazwaPliku(file);
    o.Plik = file;
    o.Plik2.clear();
    EXPECT_EQ(o.GetWebHtml(true, false, true),
              open + "<I>wpis</I><BR><a href=\"../media/akt_12_1.jpg\">akt 12</a>" + close);
}
