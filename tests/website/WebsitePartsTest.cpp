// Long list pages go on in parts beside their first page: published from
// the fixture family with the row limit lowered, so that a few persons make
// a letter page, a chronological interval and an anniversary month longer
// than one part.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

#include "WebsiteRunFixture.h"
#include "foundation/Clock.h"
#include "model/TMiejsce.h"
#include "reports/ReportCanvas.h"
#include "website/SerwisWWW.h"
#include "website/StronyIndeksu.h"

using namespace website_test;

namespace {

class WebsiteParts : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        Clock::SetFixedNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        WebsiteRunFixture::SetUp();
        // Seven living men of one surname born in the 1950s, six of them in
        // December.
        for (int i = 0; i < 7; ++i) {
            auto* o = new TDaneOsoby;
            o->Id = 1001 + i;
            o->ImiePierwsze = QStringLiteral("Imię%1").arg(i);
            o->Nazwisko = QStringLiteral("Nowak");
            o->Plec = 1;
            // The last in January: a month of its own.
            o->Dataur.FromStoredText(i < 6 ? QStringLiteral("%1-12-195%2").arg(10 + i).arg(i)
                                           : QStringLiteral("10-01-1956"));
            baza.AddOsoba(o);
        }
        FiltrDanych p;
        ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
        p.DataUrZyjacych = 1;
        saveFiltrDanych(p, FiltrDanychProfilName(13));
        u.PierwszyMiesiacRocznic = 11; // December
        u.LiczbaMiesiecyRocznic = 1;   // and January
    }
    void TearDown() override
    {
        Clock::UseSystemClock();
        WebsiteRunFixture::TearDown();
    }
    // The further parts of page `nazwa` (name_2.html, name_3.html ...).
    QStringList further(const QString& nazwa) const
    {
        QStringList l;
        for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(nazwa, n))); ++n)
            l << CzesciStrony::Nazwa(nazwa, n);
        return l;
    }
    static int rows(const QString& strona)
    {
        static const QRegularExpression wiersz(QStringLiteral("<tr class=\"Wiersz(Nie)?Parzysty\""));
        return static_cast<int>(strona.count(wiersz));
    }
    static QString file(const QString& nazwa) { return nazwa.mid(nazwa.lastIndexOf(QLatin1Char('/')) + 1); }
};

TEST_F(WebsiteParts, LongListPagesGoOnInLinkedPartsWithinTheLimit)
{
    sr.wierszyNaStronie = 3;
    ASSERT_TRUE(generate()) << error.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();

    // Each kind of list that passes the limit is cut; a row of anniversaries
    // counts twice.
    const struct
    {
        const char* strona;
        int limit;
    } kDlugie[] = {{"indeksy/ipn.html", 3}, {"indeksy/ic1950.html", 3}, {"indeksy/rocz_ur.html", 1}};
    QSet<QString> czesciWszystkie;
    for (const auto& d : kDlugie) {
        SCOPED_TRACE(d.strona);
        const QString pierwsza = QString::fromLatin1(d.strona);
        QStringList czesci = QStringList{pierwsza} + further(pierwsza);
        ASSERT_GE(czesci.size(), 2);
        EXPECT_TRUE(files.contains(czesci.last()));
        int razem = 0;
        for (int k = 0; k < czesci.size(); ++k) {
            SCOPED_TRACE(czesci[k].toStdString());
            const QString t = read(czesci[k]);
            const int r = rows(t);
            EXPECT_GE(r, 1);
            EXPECT_LE(r, d.limit);
            razem += r;
            // Its neighbours and the list of every part.
            for (int j = 0; j < czesci.size(); ++j)
                if (j != k) {
                    EXPECT_TRUE(t.contains(QStringLiteral("<A HREF=\"") + file(czesci[j]) + QStringLiteral("\">")))
                        << "no link to " << czesci[j].toStdString();
                }
            if (k > 0) {
                EXPECT_TRUE(
                    t.contains(QStringLiteral("<A HREF=\"") + file(czesci[k - 1]) + QStringLiteral("\">&lt;&lt; ")));
            }
            if (k + 1 < czesci.size()) {
                EXPECT_TRUE(t.contains(QStringLiteral("<A HREF=\"") + file(czesci[k + 1]) + QStringLiteral("\">")) &&
                            t.contains(QStringLiteral(" &gt;&gt;</A>")));
            }
            // The frame of the page on every part.
            EXPECT_EQ(t.count(QStringLiteral("<head"), Qt::CaseInsensitive), 1);
        }
        if (pierwsza.contains(QLatin1String("rocz_"))) {
            // Every month link names the part that holds the month.
            static const QRegularExpression miesiac(QStringLiteral("<a href=\"([^\"#]+)#(miesiac_\\d+)\">"));
            auto it = miesiac.globalMatch(read(pierwsza));
            int linki = 0;
            for (; it.hasNext(); ++linki) {
                const QRegularExpressionMatch m = it.next();
                EXPECT_TRUE(read(QStringLiteral("indeksy/") + m.captured(1))
                                .contains(QStringLiteral("<a name=\"") + m.captured(2) + QStringLiteral("\">")))
                    << m.captured(0).toStdString();
            }
            EXPECT_EQ(linki, 2);
        } else {
            // The parts together hold the whole list, which every part's
            // heading counts.
            static const QRegularExpression liczba(QStringLiteral("</title>(?: - )?(\\d+)"),
                                                   QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch m = liczba.match(read(pierwsza));
            ASSERT_TRUE(m.hasMatch());
            EXPECT_GE(razem, 7);
            EXPECT_EQ(razem, m.captured(1).toInt());
        }
        for (const QString& c : czesci.mid(1))
            czesciWszystkie.insert(c);
    }
    // The menu and the letter index lead to the first part; only the parts
    // of a page link its further parts.
    EXPECT_TRUE(read(QStringLiteral("indeks_a.html")).contains(QStringLiteral("indeksy/ipn.html\"")));
    EXPECT_TRUE(read(QStringLiteral("indeks_ch.html")).contains(QStringLiteral("indeksy/ic1950.html\"")));
    for (const QString& f : files) {
        if (!f.endsWith(QLatin1String(".html")))
            continue;
        const QString t = read(f);
        for (const QString& c : std::as_const(czesciWszystkie)) {
            const QString pierwsza = c.left(c.lastIndexOf(QLatin1Char('_'))) + QStringLiteral(".html");
            const bool swoja = f == pierwsza || further(pierwsza).contains(f);
            if (!swoja) {
                EXPECT_FALSE(t.contains(QLatin1Char('"') + file(c) + QLatin1Char('"')))
                    << f.toStdString() << " links " << c.toStdString();
            }
        }
    }
}

TEST_F(WebsiteParts, APartHoldsNoMoreRowsThanTheirTextAllows)
{
    // The rows' text limit at its default leaves the parts to the row
    // limit; at a few characters, each part holds one row.
    sr.wierszyNaStronie = 4;
    const struct
    {
        qint64 znakow;
        int naCzesc;
    } kPrzypadki[] = {{1500 * 1000, 4}, {1, 1}};
    for (const auto& p : kPrzypadki) {
        SCOPED_TRACE(p.znakow);
        sr.znakowCzesciListy = p.znakow;
        ASSERT_TRUE(generate()) << error.toStdString();
        for (const char* strona : {"indeksy/ipn.html", "indeksy/ic1950.html"}) {
            SCOPED_TRACE(strona);
            const QStringList czesci = QStringList{QString::fromLatin1(strona)} + further(QString::fromLatin1(strona));
            int razem = 0;
            int najwiecej = 0;
            for (const QString& c : czesci) {
                const int r = rows(read(c));
                razem += r;
                najwiecej = std::max(najwiecej, r);
            }
            EXPECT_GE(razem, 7);
            EXPECT_EQ(najwiecej, p.naCzesc);
            EXPECT_EQ(czesci.size(), (razem + p.naCzesc - 1) / p.naCzesc);
        }
        const WynikSprawdzenia w = SprawdzSerwis(site());
        EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    }
}

// An anniversary template whose rows stand among other lines like rows is
// cut as its whole tables are: a line like a row just before or after the
// rows is one more row of its month, in one part only; rows named twice are
// all on the page.
TEST_F(WebsiteParts, AnniversaryTemplatesWithRowLikeLinesKeepThemAsRows)
{
    QTemporaryDir program;
    for (const QString& s : SerwisWWW::Szablony()) {
        QDir().mkpath(QFileInfo(program.filePath(s)).absolutePath());
        ASSERT_TRUE(QFile::copy(sr.folderProgramu + s, program.filePath(s))) << s.toStdString();
    }
    sr.folderProgramu = program.path() + QLatin1Char('/');
    sr.wierszyNaStronie = 3;
    const struct
    {
        const char* szablon;
        int wierszy;      // at least, on all the parts
        const char* obcy; // the line like a row, once a month
    } kSzablony[] = {
        {"<table><#RaportWiersz></table>", 7, nullptr},
        {"<table><#RaportWiersz></table><table><#RaportWiersz></table>", 14, nullptr},
        {"<table><tr class=\"WierszGlowa\"><td>g</td></tr>\n<#RaportWiersz></table>", 7, "WierszGlowa"},
        {"<table><#RaportWiersz><tr class=\"WierszStopka\"><td>s</td></tr>\n</table>", 7, "WierszStopka"},
    };
    for (const auto& s : kSzablony) {
        SCOPED_TRACE(s.szablon);
        QFile f(program.filePath(QStringLiteral("HTMLSzablony/r_rocznice.htm")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.szablon);
        f.close();
        ASSERT_TRUE(generate()) << error.toStdString();
        const QString pierwsza = QStringLiteral("indeksy/rocz_ur.html");
        const QStringList czesci = QStringList{pierwsza} + further(pierwsza);
        EXPECT_GE(czesci.size(), 2);
        int wierszy = 0;
        int obcych = 0;
        QString razem;
        for (const QString& c : czesci) {
            const QString t = read(c);
            wierszy += rows(t);
            razem += t;
            if (s.obcy)
                obcych += static_cast<int>(t.count(QLatin1String(s.obcy)));
        }
        EXPECT_GE(wierszy, s.wierszy);
        for (int id = 1001; id <= 1007; ++id)
            EXPECT_TRUE(razem.contains(QStringLiteral("../osoby/os%1.html\"").arg(id))) << id;
        if (s.obcy) {
            EXPECT_EQ(obcych, 2);
        }
        const WynikSprawdzenia w = SprawdzSerwis(site());
        EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(WebsiteParts, PagesWithinTheLimitHaveNoParts)
{
    // The default limit, and a lowered one that the lists just fit (a row
    // of anniversaries counting twice).
    for (int limit : {2000, 16}) {
        SCOPED_TRACE(limit);
        sr.wierszyNaStronie = limit;
        ASSERT_TRUE(generate()) << error.toStdString();
        for (const char* strona : {"indeksy/ipn.html", "indeksy/ic1950.html"}) {
            EXPECT_TRUE(further(QString::fromLatin1(strona)).isEmpty()) << strona;
            EXPECT_GE(rows(read(QString::fromLatin1(strona))), 7) << strona;
            EXPECT_FALSE(read(QString::fromLatin1(strona)).contains(QLatin1String("CzesciStrony"))) << strona;
        }
        EXPECT_TRUE(further(QStringLiteral("indeksy/rocz_ur.html")).isEmpty());
    }
}

} // namespace

namespace {

class WebsiteTreeClasses : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        WebsiteRunFixture::SetUp();
        DodajStronySerwisu(baza, root.filePath(QStringLiteral("dane")));
    }
    // The declarations of the page's inline styles and its class rules.
    static QStringList styles(const QString& strona)
    {
        static const QRegularExpression styl(QStringLiteral(" style=\"([^\"]*)\""));
        QStringList l;
        for (auto it = styl.globalMatch(strona); it.hasNext();)
            l << it.next().captured(1);
        return l;
    }
};

TEST_F(WebsiteTreeClasses, ALargeTreeWritesItsBoxesStylesAsClassesAndItsPicturesOnce)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString maly = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    ASSERT_FALSE(maly.isEmpty());
    // Below the limit, the boxes as they have always been.
    EXPECT_FALSE(maly.contains(QLatin1String("class=\"k0\"")));
    EXPECT_TRUE(maly.contains(QLatin1String("<p style=\"font-size: ")));

    sr.ramekDrzewaInline = 1;
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString duzy = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    // The boxes keep only their place inline; what they share is a class of
    // the page's style block, which defines every class used.
    const qsizetype plotno = duzy.indexOf(QLatin1String("<div id=\"canvas_view\""));
    const qsizetype arkuszOd = duzy.lastIndexOf(QLatin1String("<style type=\"text/css\">"), plotno);
    ASSERT_GE(arkuszOd, 0);
    const QString arkusz = duzy.mid(arkuszOd, duzy.indexOf(QLatin1String("</style>"), arkuszOd) - arkuszOd);
    // The chart: from the canvas block to its drawing script.
    const QString wykres = duzy.mid(plotno, duzy.indexOf(QLatin1String("<script"), plotno) - plotno);
    int zKlasa = 0;
    static const QRegularExpression klasa(QStringLiteral("class=\"(?:img_tree )?(k\\d+)\""));
    for (auto it = klasa.globalMatch(wykres); it.hasNext(); ++zKlasa)
        EXPECT_TRUE(arkusz.contains(QLatin1Char('.') + it.next().captured(1) + QLatin1Char('{')));
    EXPECT_GT(zKlasa, 3);
    const QStringList inline_ = styles(wykres);
    ASSERT_FALSE(inline_.isEmpty());
    for (const QString& s : inline_.mid(1)) {
        for (const QString& d : s.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            EXPECT_TRUE(d.startsWith(QLatin1String("left:")) || d.startsWith(QLatin1String("top:"))) << s.toStdString();
    }
    // The persons' boxes still carry their anchors and links; no picture is
    // embedded, each is a file of the site (the check follows every src).
    for (int id : {1, 2, 3})
        EXPECT_TRUE(duzy.contains(QStringLiteral("<a name=\"%1\"></a><a href=\"../osoby/os%1.html\">").arg(id))) << id;
    EXPECT_FALSE(wykres.mid(wykres.indexOf(QLatin1Char('>'))).contains(QLatin1String("data:image/png;base64,")));
    EXPECT_TRUE(wykres.contains(QLatin1String("src=\"image/t")));
    EXPECT_EQ(duzy.count(QLatin1String("DrawLineView(")), maly.count(QLatin1String("DrawLineView(")));
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WebsiteTreeClasses, ATreePageStillTooLargeGoesOnInPartsAcrossTheChart)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString caly = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    static const QRegularExpression kotwica(QStringLiteral("<a name=\"(\\d+)\"></a>"));
    QStringList osoby;
    for (auto it = kotwica.globalMatch(caly); it.hasNext();)
        osoby << it.next().captured(1);
    ASSERT_GE(osoby.size(), 3);

    sr.ramekDrzewaInline = 1;
    sr.bajtowDrzewa = 1;
    ASSERT_TRUE(generate()) << error.toStdString();
    QStringList czesci{QStringLiteral("drzewa/h_drzewo_201.html")};
    for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(czesci.first(), n))); ++n)
        czesci << CzesciStrony::Nazwa(czesci.first(), n);
    ASSERT_GE(czesci.size(), 2);
    // Every person of the tree is shown on exactly one part, and each part
    // links the others.
    QStringList pokazane;
    for (int k = 0; k < czesci.size(); ++k) {
        const QString t = read(czesci[k]);
        for (auto it = kotwica.globalMatch(t); it.hasNext();)
            pokazane << it.next().captured(1);
        for (int j = 0; j < czesci.size(); ++j)
            if (j != k) {
                EXPECT_TRUE(t.contains(QStringLiteral("<A HREF=\"") + czesci[j].mid(7) + QStringLiteral("\">")))
                    << czesci[k].toStdString() << " links no " << czesci[j].toStdString();
            }
        EXPECT_TRUE(t.contains(QLatin1String("<div id=\"canvas_view\"")));
    }
    std::sort(osoby.begin(), osoby.end());
    std::sort(pokazane.begin(), pokazane.end());
    EXPECT_EQ(pokazane, osoby);
    // The tree list names the parts; every person page's tree link, and the
    // list's, leads to the part with the person's anchor (the check follows
    // each such link to its anchor).
    const QString lista = read(QStringLiteral("drzewa.html"));
    for (const QString& c : czesci)
        EXPECT_TRUE(lista.contains(QLatin1Char('"') + c + QLatin1Char('"'))) << c.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WebsiteTreeClasses, ATreeOfFewBoxesButManyDrawnLinesGoesOnInParts)
{
    // The browser builds the lines and frames the page's script draws as
    // elements too: with the limit above the boxes alone, the drawings
    // still take the page over it.
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString caly = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    static const QRegularExpression ramka(QStringLiteral("^(?:<div  |<img class=\"img_tree\")"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression rysunek(QStringLiteral("^Draw(?:Line|Rectangle)View\\("),
                                            QRegularExpression::MultilineOption);
    const int ramki = static_cast<int>(caly.count(ramka));
    const int rysunki = static_cast<int>(caly.count(rysunek));
    ASSERT_GE(ramki, 3);
    ASSERT_GE(rysunki, 10);
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("drzewa/h_drzewo_201_2.html"))));
    static const QRegularExpression kotwica(QStringLiteral("<a name=\"(\\d+)\"></a>"));
    QStringList osoby;
    for (auto it = kotwica.globalMatch(caly); it.hasNext();)
        osoby << it.next().captured(1);

    sr.elementowCzesciDrzewa = ramki + rysunki / 2;
    ASSERT_TRUE(generate()) << error.toStdString();
    QStringList czesci{QStringLiteral("drzewa/h_drzewo_201.html")};
    for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(czesci.first(), n))); ++n)
        czesci << CzesciStrony::Nazwa(czesci.first(), n);
    EXPECT_GE(czesci.size(), 2);
    QStringList pokazane;
    for (const QString& c : czesci) {
        const QString t = read(c);
        EXPECT_LE(t.count(ramka) + t.count(rysunek), ramki + rysunki) << c.toStdString();
        for (auto it = kotwica.globalMatch(t); it.hasNext();)
            pokazane << it.next().captured(1);
    }
    std::sort(osoby.begin(), osoby.end());
    std::sort(pokazane.begin(), pokazane.end());
    EXPECT_EQ(pokazane, osoby);
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

// The drawing calls of a tree page ("DrawLineView(x1,y1,x2,y2,...)",
// "DrawRectangleView(x,y,w,h,...)"), each with its x's moved right by
// `o` (a part's lines are moved as its boxes are), as numbers.
static QStringList rysunkiStrony(const QString& strona, double o, QStringList* zle)
{
    static const QRegularExpression wywolanie(
        QStringLiteral("^Draw(Line|Rectangle)View\\((-?[\\d.]+),(-?[\\d.]+),(-?[\\d.]+),(-?[\\d.]+),(.*)$"));
    QStringList l;
    for (const QString& linia : strona.split(QStringLiteral("\r\n"))) {
        if (!linia.startsWith(QLatin1String("Draw")))
            continue;
        const auto m = wywolanie.match(linia);
        if (!m.hasMatch()) {
            *zle << linia;
            continue;
        }
        const bool odcinek = m.captured(1) == QLatin1String("Line");
        const double v[4] = {m.captured(2).toDouble() + o, m.captured(3).toDouble(),
                             m.captured(4).toDouble() + (odcinek ? o : 0), m.captured(5).toDouble()};
        l << QStringLiteral("%1 %2 %3 %4 %5 %6")
                 .arg(m.captured(1))
                 .arg(v[0])
                 .arg(v[1])
                 .arg(v[2])
                 .arg(v[3])
                 .arg(m.captured(6));
    }
    return l;
}

// The left edge of each person's box on a tree page.
static QHash<QString, int> lewePolaOsob(const QString& strona)
{
    static const QRegularExpression ramka(QStringLiteral("left:(-?\\d+)px.*<a name=\"(\\d+)\"></a>"));
    QHash<QString, int> l;
    for (const QString& linia : strona.split(QStringLiteral("\r\n")))
        if (const auto m = ramka.match(linia); m.hasMatch())
            l.insert(m.captured(2), m.captured(1).toInt());
    return l;
}

TEST_F(WebsiteTreeClasses, EachPartOfATreeDrawsTheLinesOfTheWholeMovedAsItsBoxes)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString caly = read(QStringLiteral("drzewa/h_drzewo_201.html"));
    QStringList zle;
    const QStringList wszystkie = rysunkiStrony(caly, 0, &zle);
    const QHash<QString, int> lewe = lewePolaOsob(caly);
    ASSERT_GE(wszystkie.size(), 10);
    ASSERT_GE(lewe.size(), 3);

    sr.ramekDrzewaInline = 1;
    sr.bajtowDrzewa = 1;
    ASSERT_TRUE(generate()) << error.toStdString();
    QStringList czesci{QStringLiteral("drzewa/h_drzewo_201.html")};
    for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(czesci.first(), n))); ++n)
        czesci << CzesciStrony::Nazwa(czesci.first(), n);
    ASSERT_GE(czesci.size(), 3);
    QSet<QString> narysowane;
    int przesuniete = 0;
    bool wszystkieZnane = true;
    for (int k = 0; k < czesci.size(); ++k) {
        SCOPED_TRACE(czesci[k].toStdString());
        const QString t = read(czesci[k]);
        // How far the part moved its boxes: the same for each person's box
        // (the first part is not moved; a part of no person's box tells
        // nothing, its lines are only read).
        QSet<int> przesuniecia;
        const QHash<QString, int> l = lewePolaOsob(t);
        for (auto it = l.cbegin(); it != l.cend(); ++it) {
            ASSERT_TRUE(lewe.contains(it.key())) << it.key().toStdString();
            przesuniecia.insert(lewe.value(it.key()) - it.value());
        }
        if (k == 0)
            przesuniecia.insert(0);
        ASSERT_LE(przesuniecia.size(), 1);
        const QStringList r = rysunkiStrony(t, przesuniecia.isEmpty() ? 0 : *przesuniecia.cbegin(), &zle);
        if (przesuniecia.isEmpty()) {
            wszystkieZnane = false;
            continue;
        }
        przesuniete += *przesuniecia.cbegin() != 0;
        // Its lines, moved back, are lines of the whole chart.
        for (const QString& linia : r) {
            EXPECT_TRUE(wszystkie.contains(linia)) << linia.toStdString();
            narysowane.insert(linia);
        }
    }
    EXPECT_TRUE(zle.isEmpty()) << zle.join(QLatin1Char('\n')).toStdString();
    EXPECT_GE(przesuniete, 1);
    // Every line of the chart is drawn on some part.
    if (wszystkieZnane) {
        EXPECT_EQ(narysowane.size(), QSet<QString>(wszystkie.cbegin(), wszystkie.cend()).size());
    }
}

TEST_F(WebsiteTreeClasses, ALongPlacesListGoesOnInPartsEachWithTheMapOfItsPlaces)
{
    // Beside the fixture's places: a village of two uses with coordinates
    // and one of one use without them. A place counts its row and each of
    // its uses, so a limit of 3 gives each place a part of its own.
    auto* wies = new TMiejsce;
    wies->ID = 802;
    wies->Nazwa = QStringLiteral("Wieś");
    wies->Szerokosc = QStringLiteral("50.1");
    wies->Dlugosc = QStringLiteral("19.9");
    wies->AddOdw(1, 2, -1);
    wies->AddOdw(1, 3, -1);
    baza.Miejsca.Append(wies);
    auto* osada = new TMiejsce;
    osada->ID = 803;
    osada->Nazwa = QStringLiteral("Osada");
    osada->AddOdw(1, 6, -1);
    baza.Miejsca.Append(osada);

    ASSERT_TRUE(generate()) << error.toStdString();
    const QString calosc = read(QStringLiteral("indeks_miejsc.html"));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("indeks_miejsc_2.html"))));
    EXPECT_TRUE(calosc.contains(QLatin1String("items[1] = new adressInfo(")));

    sr.wierszyNaStronie = 3;
    ASSERT_TRUE(generate()) << error.toStdString();
    // Every place of the whole page on a part of its own (none counts less
    // than two rows), the parts in the list's order.
    QStringList czesci{QStringLiteral("indeks_miejsc.html")};
    for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(czesci.first(), n))); ++n)
        czesci << CzesciStrony::Nazwa(czesci.first(), n);
    static const QRegularExpression miejsce(QStringLiteral("<b><a name=\"(\\d+)\">"));
    QStringList wszystkie;
    for (auto it = miejsce.globalMatch(calosc); it.hasNext();)
        wszystkie << it.next().captured(1);
    EXPECT_EQ(czesci.size(), wszystkie.size());
    EXPECT_TRUE(wszystkie.contains(QStringLiteral("802")) && wszystkie.contains(QStringLiteral("803")));
    int zeZnacznikiem = 0;
    QStringList nazwy; // the places listed, by id
    for (int k = 0; k < czesci.size(); ++k) {
        SCOPED_TRACE(czesci[k].toStdString());
        const QString t = read(czesci[k]);
        ASSERT_FALSE(t.isEmpty());
        // One place a part, its marker (when it has coordinates) the part's
        // first; each part links the others.
        EXPECT_EQ(t.count(QLatin1String("class=\"nazwaMiejsca\" valign=\"top\" align=\"right\" width=\"30\"")), 1);
        EXPECT_FALSE(t.contains(QLatin1String("items[1]")));
        EXPECT_FALSE(t.contains(QLatin1Char('\x03')));
        EXPECT_FALSE(t.contains(QLatin1String("\\x03")));
        if (t.contains(QLatin1String("items[0] = new adressInfo("))) {
            ++zeZnacznikiem;
            // The marker's hint points back to the list by the same number.
            static const QRegularExpression wskazanie(
                QStringLiteral("clickElement\\(\\\\'p\\d+\\\\',\\\\'sp\\d+\\\\',(\\d+),"));
            const auto m = wskazanie.match(t);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(m.captured(1), QStringLiteral("0"));
        }
        for (auto it = miejsce.globalMatch(t); it.hasNext();)
            nazwy << it.next().captured(1);
        for (int j = 0; j < czesci.size(); ++j)
            if (j != k) {
                EXPECT_TRUE(t.contains(QStringLiteral("<A HREF=\"") + czesci[j] + QStringLiteral("\">")));
            }
    }
    EXPECT_EQ(zeZnacznikiem, static_cast<int>(calosc.count(QLatin1String("new adressInfo("))));
    EXPECT_EQ(nazwy, wszystkie);
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

} // namespace

TEST_F(WebsiteTreeClasses, ThePartsOfThePlacesListLoadOneCopyOfTheMapLibraryAndNameTheirPlaces)
{
    // The library the run finds where the program looks (the system's copy
    // here, installed with the build's packages).
    QFile biblioteka(QStringLiteral("/usr/share/javascript/leaflet/leaflet.js"));
    ASSERT_TRUE(biblioteka.open(QIODevice::ReadOnly));
    const QByteArray skrypt = biblioteka.readAll();
    ASSERT_GT(skrypt.size(), 100000);
    for (int i = 0; i < 6; ++i) {
        auto* m = new TMiejsce;
        m->ID = 810 + i;
        m->Nazwa = QStringLiteral("Miejsce <%1>").arg(QChar(u'A' + i));
        m->Szerokosc = QStringLiteral("50.1");
        m->Dlugosc = QStringLiteral("19.9");
        m->AddOdw(1, 2, -1);
        m->AddOdw(1, 3, -1);
        baza.Miejsca.Append(m);
    }

    // One page: the library inside it, as before, and no file of it.
    ASSERT_TRUE(generate()) << error.toStdString();
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("indeks_miejsc_2.html"))));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("mapa/leaflet.js"))));
    EXPECT_GT(read(QStringLiteral("indeks_miejsc.html")).toUtf8().size(), skrypt.size());

    sr.wierszyNaStronie = 3;
    ASSERT_TRUE(generate()) << error.toStdString();
    QFile plik(at(QStringLiteral("mapa/leaflet.js")));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(plik.readAll(), skrypt);
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("mapa/leaflet.css"))));
    QStringList czesci{QStringLiteral("indeks_miejsc.html")};
    for (int n = 1; QFile::exists(at(CzesciStrony::Nazwa(czesci.first(), n))); ++n)
        czesci << CzesciStrony::Nazwa(czesci.first(), n);
    ASSERT_GE(czesci.size(), 6);
    // Each part's places by name, in the order of the parts.
    static const QRegularExpression nazwa(QStringLiteral("<b><a name=\"\\d+\">(?:<A [^>]*>)?([^<]*)</A>"),
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<QStringList> nazwy;
    for (const QString& c : czesci) {
        QStringList l;
        for (auto it = nazwa.globalMatch(read(c)); it.hasNext();)
            l << it.next().captured(1);
        ASSERT_FALSE(l.isEmpty()) << c.toStdString();
        nazwy.push_back(l);
    }
    for (int k = 0; k < czesci.size(); ++k) {
        SCOPED_TRACE(czesci[k].toStdString());
        const QString t = read(czesci[k]);
        // The part loads the library and holds no copy of it: it is far
        // smaller than the library.
        EXPECT_TRUE(t.contains(QStringLiteral("<script type=\"text/javascript\" src=\"mapa/leaflet.js\"></script>")));
        EXPECT_TRUE(t.contains(QStringLiteral("href=\"mapa/leaflet.css\"")));
        EXPECT_LT(t.toUtf8().size(), skrypt.size() / 10);
        // The bar names every part's first and last place, escaped.
        for (int j = 0; j < czesci.size(); ++j) {
            const QStringList& l = nazwy[static_cast<size_t>(j)];
            QString opis = l.first();
            if (l.size() > 1)
                opis += QStringLiteral(" &ndash; ") + l.last();
            const QString numer = j == k ? QStringLiteral("<b>%1</b>").arg(j + 1)
                                         : QStringLiteral("<A HREF=\"%1\">%2</A>").arg(czesci[j]).arg(j + 1);
            EXPECT_TRUE(t.contains(numer + QStringLiteral("&nbsp;(") + opis + QLatin1Char(')'))) << opis.toStdString();
        }
    }
    EXPECT_TRUE(read(czesci[1]).contains(QStringLiteral("Miejsce &lt;")));
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}
