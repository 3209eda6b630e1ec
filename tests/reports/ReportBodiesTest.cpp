// The summary, union list, anniversaries and check bodies.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "datafile/RaportWydruk.h"
#include "foundation/DuplicatItem.h"
#include "foundation/GenTeksty.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/TKartaGrobu.h"
#include "model/TMiejsce.h"
#include "platform/CodePage.h"
#include "reports/RaportListaZwiazkow.h"
#include "reports/RaportOsobyZestawien.h"
#include "reports/RaportListaOsob.h"
#include "foundation/Clock.h"
#include "reports/RaportRocznice.h"
#include "reports/RaportyDanych.h"
#include "reports/ReportCanvas.h"

using orma::test::data;

namespace {

// Every non-empty paragraph text, tables walked cell by cell.
void texts(const std::vector<ReportBlock>& blocks, QStringList& out)
{
    for (const ReportBlock& b : blocks) {
        if (b.kind == ReportBlock::Paragraph && !b.plainText().trimmed().isEmpty())
            out << b.plainText();
        if (b.kind == ReportBlock::Table)
            for (const ReportRow& r : b.asTable().rows)
                for (const ReportCell& c : r.cells)
                    texts(c.blocks, out);
    }
}

QStringList texts(const ReportDocument& d)
{
    QStringList out;
    texts(d.blocks, out);
    return out;
}

class Bodies : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_config = gConfigFolder;
        gConfigFolder = dir.path() + QLatin1Char('/');
        m_reports = ReportCanvas::reportsFolder;
        ReportCanvas::reportsFolder = [this]() -> QString { return dir.path() + QLatin1Char('/'); };
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
        OpisOsobyRaportu = KV_OpisOsoby();
        OpisOsobyRaportu.InitByType(0);
        canvas.RVR = std::make_shared<ReportDocument>();
        orma::MessageScript::reset();
        DuplicatItems.clear();
    }
    void TearDown() override
    {
        gConfigFolder = m_config;
        ReportCanvas::reportsFolder = m_reports;
        orma::MessageScript::reset();
        DuplicatItems.clear();
        ModelTest::TearDown();
    }
    TDaneOsoby* person(int id, const QString& first, const QString& surname, int plec = 1, const QString& born = {},
                       const QString& died = {})
    {
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = first;
            o.Nazwisko = surname;
            o.Plec = plec;
            o.Dataur = data(born);
            if (!died.isEmpty()) {
                o.Zmarla = true;
                o.Datazg = data(died);
            }
        });
    }
    void child(TRodzina* z, int id)
    {
        auto* d = new TDziecko;
        d->IdOsoby = id;
        z->AddDziecko(d);
    }

    QTemporaryDir dir;
    ReportCanvas canvas;

private:
    QString m_config;
    std::function<QString()> m_reports;
};

QStringList values(const QList<GrupaZestawienia>& grupy)
{
    QStringList out;
    for (const GrupaZestawienia& g : grupy)
        out << QStringLiteral("%1=%2").arg(g.wartosc).arg(g.osoby.size());
    return out;
}

} // namespace

// ---- quantitative summary -------------------------------------------------------------

TEST(Zestawienia, SurnameEndingsAndYearGroups)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Lipska", "Lipski"}, {"NOWACKA", "NOWACKI"},   {"Zawadzka", "Zawadzki"}, {"ska", "ska"},
        {"lipska", "lipski"}, {"Kowalska", "Kowalski"}, {"Nowak", "Nowak"},       {"DZKA", "DZKI"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(RaportOsobyZestawienLogika::ScalNazwisko(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    EXPECT_EQ(RaportOsobyZestawienLogika::WartoscRoku(1987, 25), QStringLiteral("1975 - 1999"));
    EXPECT_EQ(RaportOsobyZestawienLogika::WartoscRoku(1900, 10), QStringLiteral("1900 - 1909"));
    EXPECT_EQ(RaportOsobyZestawienLogika::WartoscRoku(1909, 10), QStringLiteral("1900 - 1909"));
    EXPECT_EQ(RaportOsobyZestawienLogika::WartoscRoku(-1, 10), QStringLiteral("?"));
    EXPECT_EQ(RaportOsobyZestawienLogika::WartoscRoku(1987, 0), QStringLiteral("1987"));
}

TEST_F(Bodies, QuantitativeSummaryGroupsAndOrders)
{
    person(1, QStringLiteral("Anna"), QStringLiteral("Lipska"), 0, QStringLiteral("1987"));
    person(2, QStringLiteral("Jan"), QStringLiteral("Lipski"), 1, QStringLiteral("1990"));
    person(3, QStringLiteral("Ewa"), QStringLiteral("NOWACKA"), 0);
    person(4, QStringLiteral("Ola"), QStringLiteral("lipska"), 0);
    person(5, QStringLiteral("Ala"), QStringLiteral("ska"), 0);
    person(6, QStringLiteral("Ela"), QStringLiteral("Ab"), 0);
    baza.FindOsoba(6)->Widoczna = false; // outside the person filter

    OpcjeZestawien o;
    o.pole = 2;
    o.scalajPola = true;
    QList<GrupaZestawienia> grupy;
    ASSERT_TRUE(RaportOsobyZestawienLogika::Grupy(baza, o, grupy));
    EXPECT_EQ(values(grupy), (QStringList{QStringLiteral("lipski=1"), QStringLiteral("Lipski=2"),
                                          QStringLiteral("NOWACKI=1"), QStringLiteral("ska=1")}));
    // Descending by count: equal counts keep the ascending order of values.
    o.kolejnosc = 3;
    ASSERT_TRUE(RaportOsobyZestawienLogika::Grupy(baza, o, grupy));
    EXPECT_EQ(values(grupy), (QStringList{QStringLiteral("Lipski=2"), QStringLiteral("lipski=1"),
                                          QStringLiteral("NOWACKI=1"), QStringLiteral("ska=1")}));
    o.kolejnosc = 1;
    ASSERT_TRUE(RaportOsobyZestawienLogika::Grupy(baza, o, grupy));
    EXPECT_EQ(grupy.front().wartosc, QStringLiteral("ska"));

    // Birth years grouped by 25; an unknown year is "?".
    o = OpcjeZestawien();
    o.pole = 7;
    o.lataGrupuj = true;
    o.lataRozmiar = QStringLiteral("25");
    ASSERT_TRUE(RaportOsobyZestawienLogika::Grupy(baza, o, grupy));
    const QStringList lata = values(grupy);
    EXPECT_EQ(lata.size(), 2);
    EXPECT_TRUE(lata.contains(QStringLiteral("1975 - 1999=2")));
    EXPECT_TRUE(lata.contains(QStringLiteral("?=3")));

    // Single years may say how long ago they were; an unknown year stays "?".
    Clock::SetFixedNow(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    o = OpcjeZestawien();
    o.pole = 7;
    o.dolaczLata = true;
    ASSERT_TRUE(RaportOsobyZestawienLogika::Grupy(baza, o, grupy));
    EXPECT_EQ(values(grupy), (QStringList{QStringLiteral("?=3"),
                                          QStringLiteral("1987") + ListaOsob::LataTemu(39) + QStringLiteral("=1"),
                                          QStringLiteral("1990") + ListaOsob::LataTemu(36) + QStringLiteral("=1")}));
    EXPECT_EQ(ListaOsob::LataTemu(39), QStringLiteral(" (39 lat temu)"));
    Clock::UseSystemClock();
}

TEST_F(Bodies, BadYearGroupSizeStopsBeforeWriting)
{
    person(1, QStringLiteral("Anna"), QStringLiteral("Lipska"), 0, QStringLiteral("1987"));
    for (const char* size : {"0", "x", ""}) {
        orma::MessageScript::reset();
        ReportCanvas::instance().RVR = std::make_shared<ReportDocument>();
        OpcjeZestawien o;
        o.pole = 7;
        o.lataGrupuj = true;
        o.lataRozmiar = QLatin1String(size);
        EXPECT_FALSE(RaportOsobyZestawienLogika::Generuj({baza, ReportCanvas::instance()}, o)) << size;
        EXPECT_EQ(orma::MessageScript::texts().size(), 1) << size;
        EXPECT_TRUE(ReportCanvas::instance().RVR->isEmpty()) << size;
    }
    // A good size writes the summary table.
    OpcjeZestawien o;
    o.pole = 7;
    o.lataGrupuj = true;
    o.lataRozmiar = QStringLiteral("25");
    EXPECT_TRUE(RaportOsobyZestawienLogika::Generuj({baza, ReportCanvas::instance()}, o));
    EXPECT_TRUE(texts(*ReportCanvas::instance().RVR).contains(QStringLiteral("1975 - 1999")));
}

TEST_F(Bodies, CollectiveSummaryLeavesOutUnknownAges)
{
    person(1, QStringLiteral("Anna"), QStringLiteral("A"), 0);
    person(2, QStringLiteral("Jan"), QStringLiteral("B"), 1, QStringLiteral("1900"), QStringLiteral("1950"));
    const QList<WierszZbiorczy> rows = RaportOsobyZestawienLogika::WierszeZbiorcze(baza);
    ASSERT_EQ(rows.size(), 17);
    EXPECT_EQ(rows[0].wartosc, QStringLiteral("2"));
    EXPECT_EQ(rows[1].wartosc, QStringLiteral("1"));
    EXPECT_EQ(rows[4].wartosc, QStringLiteral("1"));   // living
    EXPECT_EQ(rows[10].wartosc, QStringLiteral("50")); // average of the one known age
    EXPECT_EQ(rows[11].wartosc, QString());            // no woman with a known age
    EXPECT_EQ(rows[14].wartosc, QString());            // no living person with a known age
}

// ---- union list -------------------------------------------------------------------------

TEST_F(Bodies, UnionListRowsAndSummary)
{
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, QStringLiteral("1900"));
    person(3, QStringLiteral("Piotr"), QStringLiteral("Nowak"), 1);
    TRodzina* z = zwiazek(10, -1, 2);
    child(z, 3);
    child(z, 99); // no such person: skipped without a number
    OpcjeListyZwiazkow o;
    const ListaZwiazkowWidok w = RaportListaZwiazkowLogika::BudujWiersze(baza, o);
    ASSERT_GE(w.wiersze.size(), 2);
    EXPECT_EQ(w.kolumny.size(), 10);
    EXPECT_TRUE(w.wiersze[0].value(1).startsWith(QStringLiteral("N.N.<BR>")));
    EXPECT_EQ(w.wiersze[0].value(3), QStringLiteral("2"));
    EXPECT_EQ(w.wiersze[1].value(0), QStringLiteral("-2"));
    EXPECT_TRUE(w.wiersze[1].value(1).startsWith(QStringLiteral("\t1.  ")));
    EXPECT_FALSE(w.wiersze[1].value(1).contains(QStringLiteral("2.")));
    // Twelve summary rows, "-" where nothing is known.
    int summary = 0;
    for (const QStringList& r : w.wiersze)
        if (r.value(0) == QLatin1String("-5")) {
            ++summary;
            EXPECT_EQ(r.value(2), QStringLiteral("-")) << r.value(1).toStdString();
        }
    EXPECT_EQ(summary, 12);

    // Without the two id columns columns 1 and 2 are 40 pixels wider.
    o.idZwiazku = false;
    o.idOsob = false;
    const ListaZwiazkowWidok v = RaportListaZwiazkowLogika::BudujWiersze(baza, o);
    EXPECT_EQ(v.kolumny.size(), 8);
    EXPECT_EQ(v.kolumny[1].second, 340);
    EXPECT_EQ(v.kolumny[2].second, 190);
    // Only the summary when the list is off.
    o.listaZw = false;
    const ListaZwiazkowWidok s = RaportListaZwiazkowLogika::BudujWiersze(baza, o);
    EXPECT_EQ(s.wiersze.size(), 12);
}

TEST_F(Bodies, UnionCsvColumnsQuotingAndEncoding)
{
    person(2, QStringLiteral("Zofia"), QStringLiteral("Żak, z domu"), 0);
    person(3, QStringLiteral("Adam"), QStringLiteral("Żak"), 1);
    person(4, QStringLiteral("Ewa"), QStringLiteral("Żak"), 0);
    TRodzina* z = zwiazek(10, -1, 2);
    child(z, 3);
    child(z, 4);
    OpcjeListyZwiazkow o;
    const ListaZwiazkowWidok w = RaportListaZwiazkowLogika::BudujCsv(baza, o);
    ASSERT_EQ(w.kolumny.size(), 60);
    EXPECT_EQ(w.kolumny[57].first, GetTekst(212));
    ASSERT_EQ(w.wiersze.size(), 1);
    const QStringList& r = w.wiersze[0];
    ASSERT_EQ(r.size(), 60);
    EXPECT_EQ(r[3], QStringLiteral("-"));
    EXPECT_EQ(r[4], QStringLiteral("-"));
    EXPECT_EQ(r[5], QStringLiteral("N.N."));
    EXPECT_EQ(r[6], QString());
    EXPECT_TRUE(r[57].contains(QStringLiteral("\r\n")));
    o.dzieci = false;
    EXPECT_EQ(RaportListaZwiazkowLogika::BudujCsv(baza, o).kolumny.size(), 59);

    // A comma is quoted only with the comma separator.
    ListaZwiazkowWidok t;
    t.kolumny = {{QStringLiteral("LP"), 0}, {QStringLiteral("A \"b\""), 0}, {QStringLiteral("C"), 0}};
    t.wiersze = {{QStringLiteral("1"), QStringLiteral("x,y"), QStringLiteral("p q")}};
    EXPECT_EQ(RaportListaZwiazkowLogika::TekstCsv(t, QStringLiteral(";")),
              QStringLiteral("\"LP\";\"A \"\"b\"\"\";\"C\"\r\n\"1\";x,y;\"p q\"\r\n"));
    EXPECT_EQ(RaportListaZwiazkowLogika::TekstCsv(t, QStringLiteral(",")),
              QStringLiteral("\"LP\",\"A \"\"b\"\"\",\"C\"\r\n\"1\",\"x,y\",\"p q\"\r\n"));

    // "Ansi": Windows-1250 without a byte-order mark; otherwise UTF-8 with
    // it; the same text both ways. The ending setting is back afterwards.
    KVData::AddYearEnding = true;
    const QString ansi = dir.path() + QStringLiteral("/ansi.csv");
    const QString utf = dir.path() + QStringLiteral("/utf.csv");
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("Ansi");
    ASSERT_TRUE(RaportListaZwiazkowLogika::EksportujCSV(baza, o, ansi));
    UstawieniaGlobalne::KodowanieCSV = QStringLiteral("UTF-8");
    ASSERT_TRUE(RaportListaZwiazkowLogika::EksportujCSV(baza, o, utf));
    EXPECT_TRUE(KVData::AddYearEnding);
    EXPECT_FALSE(KVData::PlainSigns);
    QFile a(ansi), u(utf);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(u.open(QIODevice::ReadOnly));
    const QByteArray ab = a.readAll(), ub = u.readAll();
    ASSERT_TRUE(ub.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(ab.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(ab, EncodeWindows1250(QString::fromUtf8(ub.mid(3))));
    EXPECT_TRUE(ab.contains("\r\n"));
    EXPECT_TRUE(ab.contains(EncodeWindows1250(QStringLiteral("Żak"))));
    EXPECT_EQ(orma::MessageScript::texts().last(), GetTekst(238));
}

TEST_F(Bodies, FailedCsvKeepsTheOldFileAndSaysSo)
{
    person(2, QStringLiteral("Zofia"), QStringLiteral("Nowak"), 0);
    zwiazek(10, -1, 2);
    KVData::AddYearEnding = true;
    // A folder in place of the file: nothing can be written there.
    const QString path = dir.path() + QStringLiteral("/blocked.csv");
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
    EXPECT_FALSE(RaportListaZwiazkowLogika::EksportujCSV(baza, OpcjeListyZwiazkow(), path));
    EXPECT_TRUE(QDir(path + QStringLiteral("/inner")).exists());
    ASSERT_EQ(orma::MessageScript::texts().size(), 1);
    EXPECT_TRUE(orma::MessageScript::texts().front().contains(QStringLiteral("blocked.csv")));
    EXPECT_TRUE(KVData::AddYearEnding);
    EXPECT_FALSE(KVData::PlainSigns);
}

TEST_F(Bodies, UnionListPdfReadsBack)
{
    person(1, QStringLiteral("Stanisław"), QStringLiteral("Kowalski"), 1, QStringLiteral("1900"));
    person(2, QStringLiteral("Zofia"), QStringLiteral("Wiśniewska"), 0, QStringLiteral("1902"));
    person(3, QStringLiteral("Adam"), QStringLiteral("Kowalski"), 1);
    TRodzina* z = zwiazek(10, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("1925")); });
    child(z, 3);
    std::vector<QString> opened;
    canvas.Uslugi.openFile = [&opened](const QString& p) { opened.push_back(p); };
    OpcjeListyZwiazkow o;
    ASSERT_TRUE(RaportListaZwiazkowLogika::GenerujRaport({baza, canvas}, o, true))
        << orma::MessageScript::texts().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(opened.size(), 1u);
    int rc = -1;
    reports_test::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), opened[0]}, &rc);
    EXPECT_EQ(rc, 0);
    const QString text = reports_test::pdfPages(opened[0]).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("Kowalski"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Wiśniewska")));
    EXPECT_TRUE(text.contains(QStringLiteral("Adam")));
}

// ---- anniversaries --------------------------------------------------------------------

TEST_F(Bodies, AnniversaryTableMarksAndColumns)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Luty"), 1, QStringLiteral("29-02-2000"));
    osoba(2, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Marzec");
        o.ImiePierwsze = QStringLiteral("Ewa");
        o.SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("05-03"));
    });
    osoba(3, [](TDaneOsoby& o) {
        o.Nazwisko = QStringLiteral("Krotki");
        o.SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("5-3"));
    });
    OpcjeRocznic o;
    o.rok = 2023;
    o.miesiac = 2;
    TabelaRocznic t = RaportRocznicLogika::Tabela(baza, o);
    EXPECT_EQ(t.kolumny.size(), 2 + 28);
    ASSERT_EQ(t.wiersze.size(), 5); // four groups and the birthday
    EXPECT_EQ(t.wiersze[1].caption, QStringLiteral("Luty Jan"));
    EXPECT_TRUE(t.wiersze[1].sub.value(0).endsWith(QStringLiteral("[23]")));
    for (int k = 1; k < t.wiersze[1].sub.size(); ++k)
        EXPECT_FALSE(t.wiersze[1].sub[k].endsWith(QLatin1Char('X')));
    o.rok = 2024;
    t = RaportRocznicLogika::Tabela(baza, o);
    EXPECT_EQ(t.kolumny.size(), 2 + 29);
    EXPECT_EQ(t.wiersze[1].sub.value(29).mid(2), QStringLiteral("X"));
    // The name day "05-03" in March on day 5; "5-3" is no name day.
    o.miesiac = 3;
    t = RaportRocznicLogika::Tabela(baza, o);
    QStringList captions;
    for (const auto& w : t.wiersze)
        captions << w.caption;
    EXPECT_TRUE(captions.contains(QStringLiteral("Marzec Ewa")));
    EXPECT_FALSE(captions.contains(QStringLiteral("Krotki ")));
    for (const auto& w : t.wiersze)
        if (w.caption == QLatin1String("Marzec Ewa")) {
            EXPECT_EQ(w.sub.value(5).mid(2), QStringLiteral("X"));
        }
    // The report: the group rows span the whole table.
    RaportWydruk opis;
    opis.SetTytul(QStringLiteral("Rocznice"));
    RaportRocznic(canvas, opis, t);
    const ReportTable& table = canvas.RVR->blocks.back().asTable();
    EXPECT_EQ(table.rows[1].cells[0].colSpan, static_cast<int>(t.kolumny.size()));
    EXPECT_EQ(table.headingRows, 1);
}

TEST_F(Bodies, AnniversariesHtmlLinksEscapesAndTemplate)
{
    person(1, QStringLiteral("<b>Jan</b>"), QStringLiteral("Kowal & Syn"), 1, QStringLiteral("12-05-1950"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, QStringLiteral("01-05-1952"));
    TRodzina* z =
        zwiazek(7, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("20-05-1975")); });
    (void)z;
    baza.AddToZakres(1);
    baza.AddToZakres(2);
    baza.AddToZakres(7);
    const QString folder = dir.path() + QStringLiteral("/HTMLSzablony");
    // An empty month gives "" and no template is written.
    EXPECT_EQ(RaportRocznicLogika::GenerujHtml(baza, 2024, 6, 1, folder), QString());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/r_rocznice.htm")));
    const QString html = RaportRocznicLogika::GenerujHtml(baza, 2024, 5, 1, folder);
    ASSERT_TRUE(QFile::exists(folder + QStringLiteral("/r_rocznice.htm")));
    QFile f(folder + QStringLiteral("/r_rocznice.htm"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 7);
    EXPECT_TRUE(html.contains(QStringLiteral("<A HREF=\"../osoby/os1.html\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("Kowal &amp; Syn &lt;b&gt;Jan&lt;/b&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Jan")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>X</b>")));
    EXPECT_TRUE(html.contains(QStringLiteral(" id=\"0-5-2024\" ")));
    const QString unions = RaportRocznicLogika::GenerujHtml(baza, 2024, 5, 3, folder);
    EXPECT_TRUE(unions.contains(QStringLiteral("<A HREF=\"../zwiazki/zw7.html\">")));
    EXPECT_TRUE(unions.contains(QStringLiteral("<BR>")));
}

// The records of a kind by month, made once for a run's pages, give every
// month the page of the walk over the whole database: dates with a month
// only, with a day only, none, name days well and badly written, a person
// out of the run's scope, the dead, a restricted person and a union.
TEST_F(Bodies, AnniversariesByMonthGiveThePagesOfTheWholeWalk)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Kowal"), 1, QStringLiteral("12-05-1950"),
           QStringLiteral("03-05-2001"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, QStringLiteral("05-1952"));
    person(3, QStringLiteral("Ewa"), QStringLiteral("Zima"), 0, QStringLiteral("1960"), QStringLiteral("11-2010"));
    person(4, QStringLiteral("Adam"), QStringLiteral("Lato"), 1, QStringLiteral("30-12-1970"));
    person(5, QStringLiteral("Olga"), QStringLiteral("Poza"), 0, QStringLiteral("12-05-1980"));
    person(6, QStringLiteral("Piotr"), QStringLiteral("Tajny"), 1, QStringLiteral("01-05-1985"));
    baza.FindOsoba(2)->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("26-07"));
    baza.FindOsoba(4)->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("5-3"));
    baza.FindOsoba(1)->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("xx-05"));
    baza.FindOsoba(6)->Publikacja = QStringLiteral("+");
    zwiazek(7, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("20-05-1975")); });
    zwiazek(8, 4, 3, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("12-1990")); });
    for (int id : {1, 2, 3, 4, 6, 7, 8})
        baza.AddToZakres(id);
    const QString folder = dir.path() + QStringLiteral("/HTMLSzablony");
    int pages = 0;
    for (int rodzaj = 1; rodzaj <= 4; ++rodzaj) {
        const RocznicePoMiesiacach miesiace = RaportRocznicLogika::PoMiesiacach(baza, rodzaj);
        for (bool zyjace : {false, true})
            for (int miesiac = 1; miesiac <= 12; ++miesiac) {
                const QString whole =
                    RaportRocznicLogika::GenerujHtml(baza, 2024, miesiac, rodzaj, folder, QString(), zyjace);
                EXPECT_EQ(
                    RaportRocznicLogika::GenerujHtml(baza, 2024, miesiac, rodzaj, folder, QString(), zyjace, &miesiace),
                    whole)
                    << rodzaj << " " << miesiac << " " << zyjace;
                pages += whole.isEmpty() ? 0 : 1;
            }
    }
    EXPECT_GE(pages, 8);
}

// A website month's rows given apart are the table's rows: in the mark's
// place, joined, they make the page the whole table makes, each row as long
// as its text; a template naming the rows twice gets the mark and the rows
// twice.
TEST_F(Bodies, AnniversaryRowsApartMakeTheWholeTable)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Żółć <Kowal>"), 1, QStringLiteral("12-05-1950"),
           QStringLiteral("03-05-2001"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, QStringLiteral("05-1952"));
    person(3, QStringLiteral("Ewa"), QStringLiteral("Łąka"), 0, QStringLiteral("31-05-1960"));
    person(4, QStringLiteral("Adam"), QStringLiteral("Łąka"), 1, QStringLiteral("1958"));
    baza.FindOsoba(2)->SetRareText(TDaneOsoby::PoleDataimienin, QStringLiteral("26-05"));
    zwiazek(7, 4, 3, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("20-05-1975")); });
    for (int id : {1, 2, 3, 4, 7})
        baza.AddToZakres(id);
    const QString folder = dir.path() + QStringLiteral("/HTMLSzablony");
    const QString plik = folder + QStringLiteral("/r_rocznice.htm");
    const struct
    {
        const char* szablon; // none: the built-in one
        int razy;
    } kSzablony[] = {{nullptr, 1}, {"<table><#RaportWiersz></table>\n<p><#RaportWiersz></p>", 2}, {"<p>-</p>", 0}};
    for (const auto& s : kSzablony) {
        QDir().mkpath(folder);
        QFile f(plik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(s.szablon ? QByteArray(s.szablon) : RaportRocznicLogika::DomyslnySzablon().toUtf8());
        f.close();
        for (int rodzaj = 1; rodzaj <= 4; ++rodzaj) {
            SCOPED_TRACE(testing::Message() << (s.szablon ? s.szablon : "built-in") << " " << rodzaj);
            const QString whole = RaportRocznicLogika::GenerujHtml(baza, 2024, 5, rodzaj, folder);
            WierszeRocznic osobno;
            QString strona = RaportRocznicLogika::GenerujHtml(baza, 2024, 5, rodzaj, folder, QString(), false, nullptr,
                                                              OpisOsobyRaportu, nullptr, &osobno);
            ASSERT_FALSE(whole.isEmpty());
            EXPECT_EQ(strona.count(WierszeRocznic::Znak()), s.razy);
            EXPECT_EQ(osobno.wiersze.size() % std::max(1, s.razy), 0u);
            const size_t naRaz = osobno.wiersze.size() / static_cast<size_t>(std::max(1, s.razy));
            for (int r = 0; r < s.razy; ++r) {
                QString wiersze;
                for (size_t i = 0; i < naRaz; ++i) {
                    const auto& [bajty, dlugosc] = osobno.wiersze[static_cast<size_t>(r) * naRaz + i];
                    const QString w = QString::fromUtf8(bajty);
                    EXPECT_EQ(w.size(), dlugosc);
                    EXPECT_TRUE(w.startsWith(QLatin1String("<tr class=\"Wiersz")) &&
                                w.endsWith(QLatin1String("</tr>\n")));
                    wiersze += w;
                }
                strona.replace(strona.indexOf(WierszeRocznic::Znak()), WierszeRocznic::Znak().size(), wiersze);
            }
            EXPECT_EQ(strona, whole);
        }
    }
}

TEST_F(Bodies, AnniversaryCalendarDropsPastRowsAndColumns)
{
    PlanerRocznic p;
    p.first = QDate(2024, 6, 10);
    p.last = QDate(2024, 6, 25);
    p.captions = {QString(), QStringLiteral("Urodziny"), QStringLiteral("Zgony"), QStringLiteral("Związki"),
                  QStringLiteral("Imieniny")};
    PlanerRocznic::Element jan;
    jan.begin = 6;
    jan.caption = QStringLiteral("Jan (50)");
    jan.lines = {QStringLiteral("linia")};
    PlanerRocznic::Element ewa;
    ewa.begin = 6;
    ewa.caption = QStringLiteral("Ewa");
    ewa.conflict = 1;
    p.items = {jan, ewa};
    KalendarzRocznic(baza, canvas, QStringLiteral("Kalendarz"), p, true, true, 10, true, true, true, true);
    const ReportTable& full = canvas.RVR->blocks.back().asTable();
    EXPECT_EQ(full.rows.size(), 16u);
    EXPECT_EQ(full.rows[0].cells.size(), 5u);
    KalendarzRocznic(baza, canvas, QStringLiteral("Kalendarz"), p, true, false, 10, true, true, false, true);
    const ReportTable& cut = canvas.RVR->blocks.back().asTable();
    EXPECT_EQ(cut.rows.size(), 11u);
    ASSERT_EQ(cut.rows[0].cells.size(), 4u);
    EXPECT_EQ(cut.rows[0].cells[3].blocks.front().plainText(), QStringLiteral("Imieniny"));
    EXPECT_TRUE(QFile::exists(canvas.PlikRaportu));
}

// ---- places and grave cards -----------------------------------------------------------

TEST_F(Bodies, PlacesAddressAndGraveCardGroups)
{
    auto* m = new TMiejsce;
    m->ID = 1;
    m->Nazwa = QStringLiteral("Wola");
    m->Poczta = QStringLiteral("Poczta Wola");
    baza.Miejsca.Append(m);
    RaportListaMiejsc({baza, canvas}, -2);
    const QStringList t = texts(*canvas.RVR);
    EXPECT_TRUE(t.contains(QStringLiteral("Poczta Wola"))) << t.join(QLatin1Char('|')).toStdString();

    const auto card = [this](int id, const QString& name, const QString& cemetery) {
        auto* k = new TKartaGrobu;
        k->ID = id;
        k->Nazwa = name;
        k->CmNazwa = cemetery;
        baza.AddKartaGrobu(k);
    };
    card(1, QStringLiteral("A"), QString());
    card(2, QStringLiteral("B"), QStringLiteral("Stary"));
    card(3, QStringLiteral("C"), QString());
    card(4, QStringLiteral("D"), QStringLiteral("stary")); // the same cemetery in other letter case
    canvas.RVR = std::make_shared<ReportDocument>();
    OpcjeKartGrobow o;
    o.grupowanie = 2;
    RaportKartGrobow({baza, canvas}, o, -1);
    const QStringList k = texts(*canvas.RVR);
    EXPECT_EQ(k.count(QStringLiteral("?")), 1);
    EXPECT_EQ(k.count(QStringLiteral("Stary")), 1);
    EXPECT_EQ(k.count(QStringLiteral("1) ")), 2);
    EXPECT_EQ(k.count(QStringLiteral("2) ")), 2); // every card listed once, numbered per group
}

// ---- kinship, godparents, comments ---------------------------------------------------

TEST_F(Bodies, KinshipNumbersCountsAndCycles)
{
    // 1's parents 2 and 3; 2's parents 4 and 5; 4's father 6, 5's parents 7 and 9; 3's father 8.
    for (int i = 1; i <= 9; ++i)
        person(i, QStringLiteral("P%1").arg(i), QStringLiteral("X"));
    child(zwiazek(101, 2, 3), 1);
    child(zwiazek(102, 4, 5), 2);
    child(zwiazek(103, 6, -1), 4);
    child(zwiazek(104, 7, 9), 5);
    child(zwiazek(105, 8, -1), 3);
    RaportWydruk r;
    r.SetTytul(QStringLiteral("Pokrewieństwo"));
    r.IdOsobyPokrewienstwa = 1;
    int g1 = 0, g2 = 0;
    RaportPokrewienstwa({baza, canvas}, r, {}, {}, QStringLiteral("x"), QStringLiteral("x"), 1, -10, g1, g2);
    const QStringList t = texts(*canvas.RVR);
    EXPECT_EQ(t.count(QStringLiteral("0.1\tP1 X")), 2) << t.join(QLatin1Char('|')).toStdString();
    bool heading = false;
    for (const QString& s : t)
        heading |= s.contains(QStringLiteral(": 3")) && s.endsWith(QStringLiteral("(3/8)"));
    EXPECT_TRUE(heading); // three of the eight great-grandparents known

    // A cycle: 1 is their own grandparent. The report ends.
    child(zwiazek(106, 1, -1), 6);
    canvas.RVR = std::make_shared<ReportDocument>();
    RaportPokrewienstwa({baza, canvas}, r, {}, {}, QStringLiteral("x"), QStringLiteral("x"), -10, -10, g1, g2);
    EXPECT_LT(canvas.RVR->blocks.size(), 400u);
}

TEST_F(Bodies, GodparentsHeadingAndNoComments)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("X"));
    RaportWydruk r;
    r.SetTytul(QStringLiteral("Chrzestni"));
    r.MatkiChrzestne = true;
    RaportChrzestnych({baza, canvas}, r);
    EXPECT_TRUE(texts(*canvas.RVR).contains(GetTekst(591) + QLatin1Char(':')));
    canvas.RVR = std::make_shared<ReportDocument>();
    r.KomentarzeOsob = r.KomentarzeZwiazkow = r.KomentarzeOgolne = true;
    EXPECT_EQ(RaportKomentarzy({baza, canvas}, r), 0);
    EXPECT_EQ(texts(*canvas.RVR), QStringList{QStringLiteral("Chrzestni")});
}

// ---- the database a report reads -----------------------------------------------------

// A report made on one database while the program's open database is another
// reads only the database it is handed: each report equals the one made
// while its database is the open one, and none shows the other database.
TEST_F(Bodies, AReportReadsTheDatabaseItIsHandedNotTheOpenOne)
{
    // The report's database: a couple, their son born after the father's
    // death, the son entered twice, a godmother.
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"), 1, QStringLiteral("05-05-1870"),
           QStringLiteral("15-12-1899"));
    person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, QStringLiteral("07-05-1875"));
    person(3, QStringLiteral("Piotr"), QStringLiteral("Nowak"), 1, QStringLiteral("01-11-1900"));
    person(4, QStringLiteral("Piotr"), QStringLiteral("Nowak"), 1, QStringLiteral("01-11-1900"))->IdMatkaCh = 2;
    TRodzina* z = zwiazek(10, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("1898")); });
    child(z, 3);
    // The open database: other persons, one of them a duplicate too.
    KVBaza inna;
    for (const int id : {1, 2, 3}) {
        auto* o = new TDaneOsoby;
        o->Id = id;
        o->ImiePierwsze = QStringLiteral("Obcy");
        o->Nazwisko = QStringLiteral("Kowal");
        o->Plec = id == 2 ? 0 : 1;
        o->Dataur = data(QStringLiteral("05-1950"));
        o->IdMatkaCh = id == 3 ? 2 : -1;
        inna.AddOsoba(o);
    }
    auto* zInna = new TRodzina;
    zInna->ID = 10;
    zInna->Maz = 3;
    zInna->Zona = 2;
    inna.AddZwiazek(zInna);
    zInna->ResolveSpouses(&inna);

    struct Raport
    {
        const char* nazwa;
        std::function<QStringList(const PrzebiegRaportu&)> tekst;
    };
    const auto wiersze = [](const ListaZwiazkowWidok& w) {
        QStringList t;
        for (const QStringList& r : w.wiersze)
            t << r.join(QLatin1Char('|'));
        return t;
    };
    const Raport raporty[] = {
        {"union list",
         [&](const PrzebiegRaportu& run) { return wiersze(RaportListaZwiazkowLogika::BudujWiersze(run.baza, {})); }},
        {"union list CSV",
         [&](const PrzebiegRaportu& run) { return wiersze(RaportListaZwiazkowLogika::BudujCsv(run.baza, {})); }},
        {"duplicates",
         [](const PrzebiegRaportu& run) {
             SzukajDuplikatow(run.baza, OpcjeDuplikatow());
             RaportDuplikatow(run, true, true, false);
             return texts(*run.canvas.RVR);
         }},
        {"inconsistencies",
         [](const PrzebiegRaportu& run) {
             RaportNiezgodnosci(run, UstawieniaWeryfikacji());
             return texts(*run.canvas.RVR);
         }},
        {"godparents",
         [](const PrzebiegRaportu& run) {
             RaportWydruk r;
             r.SetTytul(QStringLiteral("Chrzestni"));
             r.MatkiChrzestne = r.OjcowieChrzestni = true;
             RaportChrzestnych(run, r);
             return texts(*run.canvas.RVR);
         }},
        {"anniversaries",
         [](const PrzebiegRaportu& run) {
             OpcjeRocznic o;
             o.rok = 2024;
             o.miesiac = 5;
             o.tylkoZyjace = false;
             QStringList t;
             for (const TabelaRocznic::Wiersz& w : RaportRocznicLogika::Tabela(run.baza, o).wiersze)
                 t << w.caption + QLatin1Char('|') + w.sub.join(QLatin1Char('|'));
             return t;
         }},
        {"person list",
         [](const PrzebiegRaportu& run) {
             QStringList t;
             for (const GrupaOsobRaportu& g : ListaOsob::Grupuj(run.baza, OpcjeListyOsob()))
                 for (const int id : g.ids)
                     t << run.baza.FindOsoba(id)->Nazwisko;
             return t;
         }},
    };
    for (const Raport& r : raporty) {
        SCOPED_TRACE(r.nazwa);
        ReportCanvas sam;
        gBaza = &baza;
        const QStringList wzor = r.tekst({baza, sam});
        ReportCanvas obok;
        gBaza = &inna;
        const QStringList tekst = r.tekst({baza, obok});
        gBaza = &baza;
        EXPECT_FALSE(wzor.isEmpty());
        EXPECT_EQ(tekst, wzor);
        EXPECT_FALSE(tekst.join(QLatin1Char('\n')).contains(QStringLiteral("Kowal")));
        // The other database's own report does show it.
        ReportCanvas innego;
        EXPECT_TRUE(r.tekst({inna, innego}).join(QLatin1Char('\n')).contains(QStringLiteral("Kowal")));
    }
    DuplicatItems.clear();
}

// ---- duplicates ------------------------------------------------------------------------

TEST_F(Bodies, DuplicateSearchKeysAndReport)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"), 1, QStringLiteral("1900"));
    person(2, QStringLiteral("Jan"), QStringLiteral("Nowak"), 1, QStringLiteral("12-05-1900"));
    person(3, QStringLiteral("Ewa"), QStringLiteral("Nowak"), 0);
    OpcjeDuplikatow o;
    SzukajDuplikatow(baza, o);
    int pary = 0;
    for (const DuplicatItem& e : DuplicatItems)
        pary += e.persons.size() == 2;
    EXPECT_EQ(pary, 1); // "tylko rok": the year alone and the full date match
    o.dataUrPelna = true;
    SzukajDuplikatow(baza, o);
    for (const DuplicatItem& e : DuplicatItems)
        EXPECT_EQ(e.persons.size(), 1);

    // The report: single entries are not printed; the heading counts every id.
    DuplicatItems.clear();
    DuplicatItems.append(DuplicatItem{QStringLiteral("Nowak Jan"), {}, {}, {}, {}, {}, {}, {}, false, {}, {1, 2, 77}});
    DuplicatItems.append(DuplicatItem{QStringLiteral("Nowak Ewa"), {}, {}, {}, {}, {}, {}, {}, false, {}, {3}});
    EXPECT_EQ(RaportDuplikatow({baza, canvas}, true, true, false), 1);
    const QStringList t = texts(*canvas.RVR);
    EXPECT_TRUE(t.contains(QStringLiteral("1) Nowak Jan (3)")));
    EXPECT_FALSE(t.join(QLatin1Char('|')).contains(QStringLiteral("Nowak Ewa")));
}

// ---- data inconsistencies ---------------------------------------------------------------

TEST_F(Bodies, InconsistencyChecks)
{
    person(1, QStringLiteral("Jan"), QStringLiteral("A"), 1, QStringLiteral("15-03-1900"), QStringLiteral("1900"));
    person(2, QStringLiteral("Jan"), QStringLiteral("B"), 1, QStringLiteral("15-03-1900"), QStringLiteral("1899"));
    UstawieniaWeryfikacji u;
    u.CheckPersonWiekOsoby = u.CheckValidPersonMaleName = u.CheckValidPersonFemaleName = u.CheckPersonSex = false;
    u.CheckFamilyDateStart = u.CheckFamilyDate = u.CheckFamilyChilderen = false;
    QList<KV_ErrorData> e = ZnajdzNiezgodnosci(baza, OpisOsobyRaportu, u);
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].IdRekordu, 2);
    EXPECT_EQ(e[0].OpisBledu, GetTekst(1020));

    // Female names: a consonant ending is reported unless excepted; a letter
    // with a diacritic never.
    EXPECT_FALSE(SprawdzImie(false, QStringLiteral("INGRID"), QString()));
    EXPECT_TRUE(SprawdzImie(false, QStringLiteral("INGRID"), QStringLiteral("Beatrycze, ingrid")));
    EXPECT_TRUE(SprawdzImie(false, QStringLiteral("AGNIESZKĘ"), QString()));
    EXPECT_TRUE(SprawdzImie(false, QStringLiteral("ANNA"), QString()));
    EXPECT_FALSE(SprawdzImie(true, QStringLiteral("KUBA"), QString()));
    EXPECT_TRUE(SprawdzImie(true, QStringLiteral("KUBA"), QStringLiteral("kuba")));
    EXPECT_TRUE(SprawdzImie(true, QString(), QString()));

    // Children born after the father's death.
    person(10, QStringLiteral("Ojciec"), QStringLiteral("C"), 1, {}, QStringLiteral("15-12-1899"));
    person(11, QStringLiteral("Matka"), QStringLiteral("C"), 0);
    person(12, QStringLiteral("Syn"), QStringLiteral("C"), 1, QStringLiteral("01-11-1900"));
    person(20, QStringLiteral("Ojciec"), QStringLiteral("D"), 1, {}, QStringLiteral("1900"));
    person(21, QStringLiteral("Syn"), QStringLiteral("D"), 1, QStringLiteral("1901"));
    child(zwiazek(30, 10, 11), 12);
    child(zwiazek(31, 20, -1), 21);
    u = UstawieniaWeryfikacji();
    u.CheckPersonWiekOsoby = u.CheckValidPersonMaleName = u.CheckValidPersonFemaleName = u.CheckPersonSex = false;
    u.CheckPersonDate = u.CheckFamilyDateStart = u.CheckFamilyDate = u.CheckFamilyChilderen = false;
    e = ZnajdzNiezgodnosci(baza, OpisOsobyRaportu, u);
    ASSERT_EQ(e.size(), 2);
    EXPECT_TRUE(e[0].OpisBledu.endsWith(QStringLiteral(" (liczba m-c: 10)."))) << e[0].OpisBledu.toStdString();
    EXPECT_TRUE(e[1].OpisBledu.endsWith(QStringLiteral(" (liczba lat: 1)."))) << e[1].OpisBledu.toStdString();
    EXPECT_EQ(RaportNiezgodnosci({baza, canvas}, u), 2);
    const QStringList t = texts(*canvas.RVR);
    EXPECT_TRUE(t.value(0).startsWith(QStringLiteral("1) ")));
    EXPECT_TRUE(t.value(2).startsWith(QStringLiteral("2) ")));
}
