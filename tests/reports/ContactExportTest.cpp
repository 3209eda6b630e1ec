// The vCard and Graphviz exports: golden files, options, escaping, and
// Graphviz reading every graph written.

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../model/ModelTestSupport.h"
#include "ReportTestSupport.h"
#include "foundation/UstawieniaGlobalne.h"
#include "reports/EksportKontaktow.h"

using orma::test::data;

namespace {

// The tests work on the database baza: rodzina() fills it, the exporters turn it into bytes, and
// golden() supplies the bytes they must equal.
class Eksport : public orma::test::ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        // A process-wide setting, pinned before each test so that surnames in the exports do not
        // depend on what an earlier test left behind.
        UstawieniaGlobalne::NazwiskoDuzeLitery = false;
    }
    TDaneOsoby* person(int id, const QString& first, const QString& surname, int plec,
                       const std::function<void(TDaneOsoby&)>& more = {})
    {
        // The extra step runs last, after names and sex are set, so it may add to them or override
        // them; an empty function is skipped.
        return osoba(id, [&](TDaneOsoby& o) {
            o.ImiePierwsze = first;
            o.Nazwisko = surname;
            o.Plec = plec;
            if (more)
                more(o);
        });
    }
    void child(TRodzina* z, int id)
    {
        // The child is entered by id alone, so an id without a person works too; rodzina() uses
        // that with 99.
        auto* d = new TDziecko;
        d->IdOsoby = id;
        z->AddDziecko(d);
    }
    // Jan and Anna married (a full wedding date), Anna's second husband
    // dead; a child with quotes and a line break in the name; a union
    // without partners; a person of unknown sex without a first name.
    void rodzina()
    {
        person(1, QStringLiteral("Jan"), QStringLiteral("Nowak"), 1, [](TDaneOsoby& o) {
            o.Dataur = data(QStringLiteral("05-03-1950"));
            // Jan alone has a phone number and Rocznice set, which is why the phone filter and the
            // reminder filter below both count 1.
            o.SetRareText(TDaneOsoby::PoleTelefon, QStringLiteral("+48 600 100 200"));
            o.Rocznice = 1;
        });
        person(2, QStringLiteral("Anna"), QStringLiteral("Nowak"), 0, [](TDaneOsoby& o) {
            o.Dataur = data(QStringLiteral("1952"));
            o.SetRareText(TDaneOsoby::PoleTytul, QStringLiteral("dr"));
        });
        // A quote, a backslash and a semicolon in the names send the escaping of both exports
        // through the golden files.
        person(3, QStringLiteral("Ela \"Mała\""), QStringLiteral("Now\\ak;x"), 0);
        person(4, QString(), QStringLiteral("Bezimienny"), 2);
        person(5, QStringLiteral("Piotr"), QStringLiteral("Kos"), 1, [](TDaneOsoby& o) { o.Zmarla = true; });
        person(6, QStringLiteral("Ola"), QStringLiteral("Kos"), 0);
        TRodzina* z =
            zwiazek(10, 1, 2, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("12-06-1975")); });
        child(z, 3);
        child(z, 4);
        child(z, 99); // nobody
        zwiazek(11, 5, 6, [](TRodzina& r) { r.Ceremonia1.DataCeremonii = data(QStringLiteral("01-01-1990")); });
        child(zwiazek(12, -1, -1), 1);
    }
    QByteArray golden(const QString& name)
    {
        QFile f(QStringLiteral(ORMA_TEST_DATA_DIR "/reports/") + name);
        // A golden file that cannot be opened gives a marker text, so the comparison fails with a
        // visible reason instead of matching an empty export.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing golden file)");
    }
};

} // namespace

TEST_F(Eksport, VCardMatchesGoldenFile)
{
    rodzina();
    int n = 0;
    const QByteArray v = VCardTekst(baza, OpcjeVCard{}, &n);
    EXPECT_EQ(n, 5); // the dead Piotr left out
    EXPECT_EQ(v, golden(QStringLiteral("kontakty.vcf"))) << v.toStdString();
    EXPECT_FALSE(v.startsWith("\xEF\xBB\xBF"));

    OpcjeVCard tylkoTelefon;
    tylkoTelefon.tylkoZTelefonem = true;
    // The dead are let in here, so the count of 1 comes from the phone filter alone.
    tylkoTelefon.tylkoZyjace = false;
    VCardTekst(baza, tylkoTelefon, &n);
    EXPECT_EQ(n, 1);
    OpcjeVCard przypominaj;
    przypominaj.tylkoPrzypominaj = true;
    VCardTekst(baza, przypominaj, &n);
    EXPECT_EQ(n, 1);
    // Ola's only partner is dead: no anniversary for her.
    OpcjeVCard wszyscy;
    wszyscy.tylkoZyjace = false;
    // Everything after Ola's name is taken first; the cut at the next END:VCARD below then leaves
    // the rest of her card and no other.
    const QString ola = QString::fromUtf8(VCardTekst(baza, wszyscy)).section(QStringLiteral("FN;CHARSET=UTF-8:Ola"), 1);
    EXPECT_FALSE(ola.section(QStringLiteral("END:VCARD"), 0, 0).contains(QStringLiteral("ANNIVERSARY")));
}

TEST_F(Eksport, EmptyDatabase)
{
    // Starts at -1, so the 0 expected below must have been written by the export.
    int n = -1;
    EXPECT_TRUE(VCardTekst(baza, OpcjeVCard{}, &n).isEmpty());
    EXPECT_EQ(n, 0);
    EXPECT_EQ(GraphvizTekst(baza), QByteArray("digraph G {\r\nfontname=\"Helvetica,Arial,sans-serif\"\r\n"
                                              "node [fontname=\"Helvetica,Arial,sans-serif\"]\r\n"
                                              "edge [fontname=\"Helvetica,Arial,sans-serif\"]\r\n}\r\n"));
}

TEST_F(Eksport, GraphvizMatchesGoldenFileAndDotReadsIt)
{
    rodzina();
    const QByteArray g = GraphvizTekst(baza);
    // Compared before dot is looked for, so the golden check also runs on machines without
    // Graphviz.
    EXPECT_EQ(g, golden(QStringLiteral("rodzina.dot"))) << g.toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rodzina.dot"));
    ASSERT_TRUE(ZapiszPlikAtomowo(g, path));
    if (QStandardPaths::findExecutable(QStringLiteral("dot")).isEmpty())
        GTEST_SKIP() << "Graphviz dot is not installed";
    int rc = -1;
    const QByteArray svg = reports_test::runTool(QStringLiteral("dot"), {QStringLiteral("-Tsvg"), path}, &rc);
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("Mała")) << svg.toStdString();
}

TEST(EksportEscaping, FieldsStayWhole)
{
    // The pair CR LF and the single LF each become one \n escape, while the quote and the
    // backslash each gain a backslash in front.
    EXPECT_EQ(EscapeDot(QStringLiteral("a\"b\\c\r\nd\ne")), QStringLiteral("a\\\"b\\\\c\\nd\\ne"));
    EXPECT_EQ(EscapeVCard(QStringLiteral("a;b\\c\nd")), QStringLiteral("a\\;b\\\\c\\nd"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.vcf"));
    ASSERT_TRUE(ZapiszPlikAtomowo("stare", path));
    // The folder brak does not exist, so this write must report failure; the file written before,
    // one folder up, has to keep its old content.
    EXPECT_FALSE(ZapiszPlikAtomowo("nowe", dir.filePath(QStringLiteral("brak/x.vcf"))));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("stare"));
}
