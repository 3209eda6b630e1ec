// Save and load of the database file as a whole: a database with every
// attribute comes back equal, and a file the program wrote comes out
// byte-identical after a load and a second save.

#include "DataFileTestSupport.h"

using namespace orma::test;

class DataFileRoundTrip : public DataFileTest
{
};

TEST_F(DataFileRoundTrip, EveryAttributeComesBack)
{
    buildFixture(baza);
    UstawieniaGlobalne::Pole1 = QStringLiteral("Herb");
    UstawieniaGlobalne::Pole2 = QStringLiteral("Parafia");
    UstawieniaGlobalne::Pole3 = QString();
    UstawieniaGlobalne::Pole4 = QStringLiteral("Uwagi \"własne\"");
    const QStringList before = describe(baza);
    const int counter = baza.ID;

    const QString p = path(QStringLiteral("rodzina.kv"));
    ASSERT_TRUE(save(p));
    EXPECT_FALSE(baza.IsModified());

    // The names of the user fields come back from the file with the result.
    QString blad;
    ASSERT_TRUE(load(p, &blad)) << blad.toStdString();
    EXPECT_EQ(describe(baza), before);
    EXPECT_GE(baza.ID, counter);
    EXPECT_EQ(baza.PlikDanych, p);
    EXPECT_TRUE(dm.NazwyPol.present);
    EXPECT_EQ(dm.NazwyPol.names[0], QStringLiteral("Herb"));
    EXPECT_EQ(dm.NazwyPol.names[1], QStringLiteral("Parafia"));
    EXPECT_EQ(dm.NazwyPol.names[2], QString());
    EXPECT_EQ(dm.NazwyPol.names[3], QStringLiteral("Uwagi \"własne\""));
    // The partners of the union are linked to the persons read.
    ASSERT_NE(baza.FindZwiazek(901), nullptr);
    EXPECT_EQ(baza.FindZwiazek(901)->MazOsoba, baza.FindOsoba(1));
    EXPECT_EQ(baza.FindZwiazek(901)->ZonaOsoba, baza.FindOsoba(2));
    EXPECT_TRUE(baza.JestDokumentacja);
    EXPECT_TRUE(orma::MessageScript::records().isEmpty());
}

TEST_F(DataFileRoundTrip, SecondSaveIsByteIdentical)
{
    // The first load registers the place names of the records as places, so
    // the file written after it is the program's own: it must come back
    // unchanged through a load and a second save.
    buildFixture(baza);
    const QString first = path(QStringLiteral("a.kv"));
    const QString second = path(QStringLiteral("b.kv"));
    const QString third = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(first));
    ASSERT_TRUE(load(first));
    ASSERT_TRUE(save(second));
    ASSERT_TRUE(load(second));
    ASSERT_TRUE(save(third));
    const QByteArray b = readBytes(second);
    ASSERT_FALSE(b.isEmpty());
    EXPECT_EQ(QString::fromUtf8(readBytes(third)), QString::fromUtf8(b));

    // Written as the library writes a document built without declaration or
    // indentation: UTF-8, one line.
    EXPECT_TRUE(b.startsWith("<BazaKVKorvex ID=\""));
    EXPECT_FALSE(b.contains('\n'));
    EXPECT_TRUE(b.contains("Za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87")); // "Zażółć" in UTF-8
}

TEST_F(DataFileRoundTrip, CollectionsInWriterOrderAlsoWhenEmpty)
{
    const QString p = path(QStringLiteral("pusta.kv"));
    ASSERT_TRUE(save(p));
    const QString text = QString::fromUtf8(readBytes(p));
    const QStringList order{
        QStringLiteral("<Historia "), QStringLiteral("<Monografie "),    QStringLiteral("<Osoby "),
        QStringLiteral("<Rodziny "),  QStringLiteral("<Zdarzenia "),     QStringLiteral("<Zdjecia "),
        QStringLiteral("<Zrodla"),    QStringLiteral("<Miejsca"),        QStringLiteral("<KartyG"),
        QStringLiteral("<Widoki"),    QStringLiteral("<ZdjeciaGrupowe"), QStringLiteral("<Odwolania"),
        QStringLiteral("<ToDo")};
    qsizetype at = 0;
    for (const QString& element : order) {
        const qsizetype found = text.indexOf(element, at);
        EXPECT_GE(found, at) << element.toStdString() << " in " << text.toStdString();
        at = found < 0 ? at : found;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("<Historia ZDA=\"0\" />")) ||
                text.contains(QStringLiteral("<Historia ZDA=\"0\"/>")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral(" CM=")));
}

TEST_F(DataFileRoundTrip, LoadingTwiceGivesTheSameDatabase)
{
    buildFixture(baza);
    const QString p = path(QStringLiteral("rodzina.kv"));
    ASSERT_TRUE(save(p));
    ASSERT_TRUE(load(p));
    const QStringList once = describe(baza);
    ASSERT_TRUE(load(p));
    EXPECT_EQ(describe(baza), once);
    EXPECT_EQ(baza.Osoby.Count(), 4);
}
