// What the website's options hide is in no file of the site: the living
// couple (living persons counted as restricted) and the restricted person,
// through every record that names them, searched for in every file the run
// wrote. The same run with the options off finds every one of those texts,
// so the search can fail; and an item whose file is missing is never linked
// but named in the run's summary.

#include <gtest/gtest.h>

#include <QFile>

#include "PrivacyFamily.h"
#include "WebsiteRunFixture.h"
#include "datafile/FiltrDanych.h"
#include "foundation/UstawieniaGlobalne.h"

using namespace website_test;
using namespace privacy_test;

namespace {

class WebsitePrivacy : public WebsiteRunFixture
{
protected:
    void SetUp() override
    {
        WebsiteRunFixture::SetUp();
        teksty = DodajRodzinePrywatnosci(baza, root.filePath(QStringLiteral("dane")),
                                         root.filePath(QStringLiteral("dane/multimedia")));
        // Group-photo markers captioned by their title and description.
        m_sposob = std::exchange(UstawieniaGlobalne::PokazSposobGrupoweListaOsob, 3);
        u.ZyjaceJakZastrzezone = true;
        profil([](FiltrDanych& p) { p.Multimedia = 2; }); // public items only
    }
    void TearDown() override
    {
        UstawieniaGlobalne::PokazSposobGrupoweListaOsob = m_sposob;
        WebsiteRunFixture::TearDown();
    }
    // The fixture's website profile, changed.
    static void profil(const std::function<void(FiltrDanych&)>& zmiana)
    {
        FiltrDanych p;
        ASSERT_TRUE(loadFiltrDanych(p, FiltrDanychProfilName(13)));
        zmiana(p);
        saveFiltrDanych(p, FiltrDanychProfilName(13));
    }
    // Every file the run wrote, as text, each after its name.
    QString witryna() const
    {
        QString s;
        const QMap<QString, QByteArray> pliki = Zawartosc(site());
        for (auto it = pliki.cbegin(); it != pliki.cend(); ++it)
            s += it.key() + QLatin1Char('\n') + QString::fromUtf8(it.value()) + QLatin1Char('\n');
        return s;
    }
    // The files (by name) that hold the text.
    QStringList gdzie(const QString& tekst) const
    {
        QStringList l;
        const QMap<QString, QByteArray> pliki = Zawartosc(site());
        for (auto it = pliki.cbegin(); it != pliki.cend(); ++it)
            if (it.key().contains(tekst, Qt::CaseInsensitive) ||
                QString::fromUtf8(it.value()).contains(tekst, Qt::CaseInsensitive))
                l << it.key();
        return l;
    }
    // The texts of the hidden persons that the website publishes of them
    // when nothing is hidden (the stored godparent texts and tasks never
    // reach it).
    QStringList ukryte() const
    {
        QStringList l = teksty.zyjacych + teksty.zastrzezonego;
        l.removeAll(QStringLiteral("Chrzestnautajonska"));
        return l;
    }

    TekstyUkrytych teksty;

private:
    int m_sposob = 0;
};

} // namespace

TEST_F(WebsitePrivacy, HiddenPersonsReachNoFileOfTheSite)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();

    for (const QString& t : ukryte())
        EXPECT_TRUE(gdzie(t).isEmpty()) << t.toStdString() << " in "
                                        << gdzie(t).join(QStringLiteral(", ")).toStdString();
    const QString strona = witryna();
    for (const QString& t : teksty.jawne)
        EXPECT_TRUE(strona.contains(t)) << t.toStdString();
    EXPECT_FALSE(strona.contains(QStringLiteral("PrywatneFoto")));

    // The hidden persons' own pages are there, empty; their monograph is not.
    EXPECT_TRUE(read(QStringLiteral("osoby/os5003.html")).contains(QStringLiteral("<H1>{dane zastrzeżone}")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("monografie/m_5003.html"))));
    // No page links to a hidden person: not the parents' list of children,
    // the witnesses, the godparents, the unions or the group photo.
    for (const char* plik : {"osoby/os5005.html", "osoby/os5004.html", "osoby/os5007.html", "zwiazki/zw5103.html",
                             "zwiazki/zw5102.html", "indeks_zw.html", "zg/zg_5201.html"}) {
        const QString tekst = read(QString::fromLatin1(plik));
        EXPECT_FALSE(tekst.isEmpty()) << plik;
        for (const char* cel : {"os5001.html", "os5002.html", "os5003.html"})
            EXPECT_FALSE(tekst.contains(QString::fromLatin1(cel))) << plik << " links " << cel;
    }
    // The witnesses and the living child stand there as the lists name a
    // hidden person, and so do the godparents and the living brother.
    EXPECT_EQ(read(QStringLiteral("zwiazki/zw5103.html")).count(QStringLiteral("{dane zastrzeżone}")), 3);
    EXPECT_EQ(read(QStringLiteral("osoby/os5007.html")).count(QStringLiteral("{dane zastrzeżone}")), 3);
    // The union of the two living persons is hidden as a restricted one;
    // the one with a visible spouse is listed, without its own data.
    EXPECT_FALSE(read(QStringLiteral("indeks_zw.html")).contains(QStringLiteral("zw5101.html")));
    EXPECT_TRUE(read(QStringLiteral("indeks_zw.html")).contains(QStringLiteral("zw5102.html")));
    EXPECT_TRUE(read(QStringLiteral("zg/zg_5201.html")).contains(QStringLiteral("Markerjawny")));
    // The trees of hidden roots are published under their kind and number.
    EXPECT_TRUE(read(QStringLiteral("drzewa.html")).contains(QStringLiteral("Drzewo Potomków 1")));
    EXPECT_TRUE(read(QStringLiteral("drzewa.html")).contains(QStringLiteral("Drzewo Potomków 3")));
    EXPECT_TRUE(read(QStringLiteral("drzewa/h_drzewo_5301.html")).contains(QStringLiteral("Drzewo Potomków 1")));
    EXPECT_TRUE(read(QStringLiteral("drzewa/drzewo_5303.html")).contains(QStringLiteral("Drzewo Potomków 3")));

    // The picture whose file is gone: no page, no link, named in the summary.
    EXPECT_FALSE(strona.contains(QStringLiteral("BrakujaceFoto")));
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("zdjecia/zdjecie_5403.html"))));
    EXPECT_TRUE(summary.contains(QStringLiteral("(1): BrakujaceFoto"))) << summary.toStdString();
}

TEST_F(WebsitePrivacy, WithTheOptionsOffEveryTextIsPublished)
{
    u.ZyjaceJakZastrzezone = false;
    profil([](FiltrDanych& p) { p.UsunDaneZastrzezone = false; });
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString strona = witryna();
    for (const QString& t : ukryte() + teksty.jawne)
        EXPECT_TRUE(strona.contains(t, Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_TRUE(QFile::exists(at(QStringLiteral("monografie/m_5003.html"))));
    EXPECT_TRUE(read(QStringLiteral("indeks_zw.html")).contains(QStringLiteral("zw5101.html")));
    // The missing file is left out whatever the options.
    EXPECT_FALSE(strona.contains(QStringLiteral("BrakujaceFoto")));
    EXPECT_TRUE(summary.contains(QStringLiteral("BrakujaceFoto"))) << summary.toStdString();
}

TEST_F(WebsitePrivacy, TheSummaryNamesTheFirstTenMissingFiles)
{
    TDaneOsoby* jawny = baza.FindOsoba(kJawny);
    for (int i = 0; i < 12; ++i) {
        auto* m = new TZdjecie;
        m->ID = 5450 + i;
        m->Typ = i % 2 == 0 ? TZdjecie::TypZdjecie : TZdjecie::TypDokument;
        m->Nazwa = QStringLiteral("Brak%1").arg(i, 2, 10, QLatin1Char('0'));
        m->Plik = i == 11 ? root.filePath(QStringLiteral("dane")) : root.filePath(QStringLiteral("brak%1.jpg").arg(i));
        m->Prywatne = 10;
        baza.AddZdjecie(m);
        jawny->Zdjecia.append(m->ID);
    }
    ASSERT_TRUE(generate()) << error.toStdString();
    // Thirteen in all, the folder among them: the count, ten of them by name.
    EXPECT_TRUE(summary.contains(QStringLiteral("(13): "))) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith(QStringLiteral(", …"))) << summary.toStdString();
    QStringList nazwy{QStringLiteral("BrakujaceFoto")};
    for (int i = 0; i < 12; ++i)
        nazwy << QStringLiteral("Brak%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString strona = witryna();
    int nazwane = 0;
    for (const QString& n : nazwy) {
        nazwane += summary.contains(n) ? 1 : 0;
        EXPECT_FALSE(strona.contains(n)) << n.toStdString();
    }
    EXPECT_EQ(nazwane, 10);
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
}

namespace {

// The whole run of the family with more doors: a living man married to a
// visible woman, with a visible son; a living daughter of the living
// couple; the living man's birth place Tajnowo (used by no one else)
// carrying a monograph; and trees of every kind rooted at visible persons,
// two All-In-One among them. Every page option is on.
class WebsitePrivacyWholeRun : public WebsitePrivacy
{
protected:
    static constexpr int kZyjacyDrugi = 5011;
    static constexpr int kJawnaZona = 5012;
    static constexpr int kJawnySyn = 5013;
    static constexpr int kZyjacaCorka = 5014;
    static constexpr int kMiejsceZyjacego = 5501;
    static constexpr int kWidokWszystkoPrzodka = 5314;
    static constexpr int kWidokWszystkoJawnej = 5315;

    void SetUp() override
    {
        WebsitePrivacy::SetUp();
        const auto data = [](const char* t) {
            KVData d;
            d.FromStoredText(QString::fromLatin1(t));
            return d;
        };
        TDaneOsoby* drugi =
            orma::test::Osoba(baza, kZyjacyDrugi, QStringLiteral("Ukrywalski"), QStringLiteral("Zyjdrugi"), 1);
        drugi->Dataur = data("#102021979");
        TDaneOsoby* zona =
            orma::test::Osoba(baza, kJawnaZona, QStringLiteral("Widoczna"), QStringLiteral("Jawnulka"), 0);
        zona->Zmarla = true;
        zona->Dataur = data("#101011950");
        TDaneOsoby* syn =
            orma::test::Osoba(baza, kJawnySyn, QStringLiteral("Widoczny"), QStringLiteral("Potomjawny"), 1);
        syn->Zmarla = true;
        TRodzina* z = orma::test::Zwiazek(baza, 5111, kZyjacyDrugi, kJawnaZona);
        z->Ceremonia1.DataCeremonii = data("#111112000");
        orma::test::Dziecko(*z, kJawnySyn);
        TDaneOsoby* corka =
            orma::test::Osoba(baza, kZyjacaCorka, QStringLiteral("Sekretarska"), QStringLiteral("Zyjcorka"), 0);
        corka->Dataur = data("#112122010");
        orma::test::Dziecko(*baza.FindZwiazek(kZwiazekZyjacych), kZyjacaCorka);

        QTextDocument doc;
        doc.setPlainText(QStringLiteral("MonografiaTajnowa"));
        WriteRichTextDocument(
            root.filePath(QStringLiteral("dane/rodzina_monografie/")) + MonografiaFileName(kMiejsceZyjacego), doc);
        AddMonografia(baza, kMiejsceZyjacego, 5, 0);

        const auto widok = [this](int id, const char* nazwa, int korzen, int tryb, int typ) {
            auto* w = new TWidok;
            w->ID = id;
            w->Nazwa = QString::fromLatin1(nazwa);
            w->cIdOsoby = korzen;
            w->Ustawienia.Tryb = tryb;
            w->TypZob = typ;
            baza.Widoki.Append(w);
        };
        widok(5311, "PrzodkowieJawnego", kJawny, 2, 1);
        widok(5312, "ObustronneJawnego", kJawny, 3, 1);
        widok(5313, "WachlarzSyna", kJawnySyn, 4, 1);
        widok(kWidokWszystkoPrzodka, "WszystkoPrzodka", kPrzodek, 5, 1);
        widok(kWidokWszystkoJawnej, "WszystkoJawnej", kJawnaZona, 5, 1);
        widok(5316, "ListaPrzodka", kPrzodek, 1, 2);

        u.KopiujMultimedia = u.Zrodla = u.KartyGrobow = u.IndeksMiejsc = u.Monografie = u.Drzewa = true;
        u.DrzewaLiniowe = u.DrzewaGraficzne = u.Statystyka = u.HistoriaRodziny = u.IndeksAlfabetyczny = true;
        u.IndeksChronologiczny = u.IndeksZwiazkow = u.IndeksMultimediow = u.Rocznice = u.Kontakt = true;
        u.ZdjeciaGrupowe = u.RoczniceSmierci = u.Urodziny = u.RoczniceZwiazkow = u.Imieniny = true;
        u.TylkoIndeksZdjec = false;
    }

    // The hidden persons' texts: the family's, the new ones, and every
    // date of a hidden person or of a union with a hidden spouse as the
    // site writes dates.
    QStringList ukryteWszystkie() const
    {
        QStringList l = ukryte();
        l << QStringLiteral("Zyjdrugi") << QStringLiteral("Ukrywalski") << QStringLiteral("Zyjcorka");
        for (int id : {kZyjacyMaz, kZyjacaZona, kZastrzezony, kZyjacyDrugi, kZyjacaCorka}) {
            const TDaneOsoby* o = baza.FindOsoba(id);
            l << o->Dataur.ToDisplayText();
            if (o->Zmarla)
                l << o->Datazg.ToDisplayText();
        }
        for (int id : {kZwiazekZyjacych, kZwiazekMieszany, 5111})
            l << baza.FindZwiazek(id)->GetDataSlubu().ToDisplayText();
        l.removeAll(QString());
        return l;
    }
    static QStringList jawneNowe() { return {QStringLiteral("Jawnulka"), QStringLiteral("Potomjawny")}; }
};

} // namespace

TEST_F(WebsitePrivacyWholeRun, NoFileHoldsAHiddenPersonsNamesDatesPlacesOrNotes)
{
    ASSERT_TRUE(generate()) << error.toStdString();
    const WynikSprawdzenia w = SprawdzSerwis(site());
    EXPECT_TRUE(w.bledy.isEmpty()) << w.bledy.join(QLatin1Char('\n')).toStdString();
    for (const QString& t : ukryteWszystkie())
        EXPECT_TRUE(gdzie(t).isEmpty()) << t.toStdString() << " in "
                                        << gdzie(t).join(QStringLiteral(", ")).toStdString();
    const QString strona = witryna();
    for (const QString& t : teksty.jawne + jawneNowe())
        EXPECT_TRUE(strona.contains(t)) << t.toStdString();

    // The withheld place's monograph is written nowhere.
    EXPECT_TRUE(gdzie(QStringLiteral("MonografiaTajnowa")).isEmpty())
        << gdzie(QStringLiteral("MonografiaTajnowa")).join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(QFile::exists(at(QStringLiteral("monografie/m_5501.html"))));

    // The All-In-One pages: the visible persons by name, linked to their
    // pages; the hidden ones as the other kinds show them, anchored, unlinked.
    const QString wszystko = read(QStringLiteral("drzewa/h_drzewo_5314.html"));
    ASSERT_FALSE(wszystko.isEmpty());
    for (const char* t : {"Dawny", "Jawnomir", "Chrzesniak", "(dane zastrzeżone)", "<a name=\"5003\">",
                          "<a name=\"5001\">", "href=\"../osoby/os5004.html\""})
        EXPECT_TRUE(wszystko.contains(QString::fromUtf8(t))) << t;
    for (const char* t : {"os5001.html", "os5002.html", "os5003.html"})
        EXPECT_FALSE(wszystko.contains(QString::fromLatin1(t))) << t;
    EXPECT_TRUE(read(QStringLiteral("drzewa/h_drzewo_5315.html")).contains(QStringLiteral("Jawnulka")));
    // The tree icons of a person of an All-In-One view lead into its page.
    EXPECT_TRUE(read(QStringLiteral("osoby/os5004.html")).contains(QStringLiteral("h_drzewo_5314.html#5004")));
}

TEST_F(WebsitePrivacyWholeRun, WithTheOptionsOffTheSameRunPublishesThem)
{
    u.ZyjaceJakZastrzezone = false;
    profil([](FiltrDanych& p) { p.UsunDaneZastrzezone = false; });
    ASSERT_TRUE(generate()) << error.toStdString();
    const QString strona = witryna();
    for (const QString& t : ukryteWszystkie() + teksty.jawne + jawneNowe())
        EXPECT_TRUE(strona.contains(t, Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_TRUE(strona.contains(QStringLiteral("MonografiaTajnowa")));
    const QString wszystko = read(QStringLiteral("drzewa/h_drzewo_5314.html"));
    for (const char* t : {"Utajonski", "Zyjmaz", "href=\"../osoby/os5003.html\""})
        EXPECT_TRUE(wszystko.contains(QString::fromUtf8(t))) << t;
}
