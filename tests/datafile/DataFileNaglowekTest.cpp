// Ormaweb's quick reading of a data file: only the header, the family names
// and the saved tree views, from either database root; damaged ids are
// passed over instead of ending the reading.

#include "DataFileTestSupport.h"

#include "model/TWidok.h"

using namespace orma::test;

class DataFileNaglowek : public DataFileTest
{
protected:
    // Clears baza first, so that values from an earlier reading cannot make a later check pass.
    // Tests call this several times on the same database.
    bool read(const QString& text)
    {
        baza.Clear();
        return dm.WczytajNaglowekBazy(baza, file(QStringLiteral("plik.kv"), text));
    }
    // Gives the views in list order as "id name". The id is filled in first because a number
    // cannot contain a "%" marker that the second arg would replace.
    QStringList views() const
    {
        QStringList out;
        for (const auto& w : baza.Widoki)
            out << QStringLiteral("%1 %2").arg(w->ID).arg(w->Nazwa);
        return out;
    }
};

TEST_F(DataFileNaglowek, ReadsTheHeaderFamiliesAndViewsOfEitherRoot)
{
    for (const char* root : {"BazaKV8", "BazaKVKorvex"}) {
        SCOPED_TRACE(root);
        // The single arg fills both %1 markers, the opening and the closing tag. Rodziny stands in
        // single quotes so that it can hold double quotes. Its names come back sorted: Nowak is
        // first in the file but second in the expected list.
        const QString text =
            QStringLiteral(
                "<%1 ID=\"500\" Nazwa=\"Ród\" Autor=\"Jan\" Kontakt=\"k\" Uwagi=\"u\" Data=\"1.2.2020\""
                " NazwaBackup=\"b\" GUID=\"{G}\" Rodziny='Nowak,\"Kowalski Nowy\",Zieliński'>"
                "<Osoby><Osoba ID=\"1\" Nazwisko=\"X\"/></Osoby>"
                "<Widoki><Widok ID=\"20\" Nazwa=\"Drzewo Nowaków\"/><Widok ID=\"21\" Nazwa=\"Drugie\"/></Widoki>"
                "</%1>")
                .arg(QString::fromLatin1(root));
        ASSERT_TRUE(read(text));
        EXPECT_EQ(baza.ID, 500);
        EXPECT_EQ(
            QStringList({baza.Nazwa, baza.Autor, baza.Kontakt, baza.Uwagi, baza.Data, baza.NazwaBackup, baza.GUID}),
            QStringList({"Ród", "Jan", "k", "u", "1.2.2020", "b", "{G}"}));
        // A quoted name with a blank is one name.
        EXPECT_EQ(baza.Rodziny.Items(), QStringList({"Kowalski Nowy", "Nowak", "Zieliński"}));
        EXPECT_EQ(views(), QStringList({"20 Drzewo Nowaków", "21 Drugie"}));
        // The file does hold a person, so a count of 0 shows that the persons were passed over.
        EXPECT_EQ(baza.Osoby.Count(), 0);
        EXPECT_FALSE(baza.Wczytywanie);
    }
}

TEST_F(DataFileNaglowek, AbsentAndEmptyHeaderAttributes)
{
    // No "ID": the counter is 11000; no "GUID": a fresh one each time; an
    // empty "GUID" stays empty; no "Wersja" does not matter here.
    ASSERT_TRUE(read(QStringLiteral("<BazaKVKorvex><Widoki><Widok ID=\"5\" Nazwa=\"A\"/></Widoki></BazaKVKorvex>")));
    EXPECT_EQ(baza.ID, 11000);
    // Copied now, because the next read() clears baza and the two generated values are compared
    // below.
    const QString first = baza.GUID;
    EXPECT_TRUE(first.startsWith(QLatin1Char('{')));
    EXPECT_EQ(views(), QStringList({"5 A"}));
    ASSERT_TRUE(read(QStringLiteral("<BazaKVKorvex/>")));
    EXPECT_FALSE(baza.GUID.isEmpty());
    EXPECT_NE(baza.GUID, first);
    ASSERT_TRUE(read(QStringLiteral("<BazaKVKorvex GUID=\"\" Rodziny=\"\"/>")));
    EXPECT_TRUE(baza.GUID.isEmpty());
    EXPECT_TRUE(baza.Rodziny.Items().isEmpty());
}

TEST_F(DataFileNaglowek, ViewsThatAreSkippedOrRenumbered)
{
    // With the counter at 100, two of the seven views remain. The negative id, the lower-case
    // element and the missing, non-numeric and empty ids are skipped. View 50 is within the
    // counter and keeps its id, and its unknown attribute does no harm. View 300 is above 100 and
    // becomes 101.
    ASSERT_TRUE(read(QStringLiteral("<BazaKVKorvex ID=\"100\"><Widoki>"
                                    "<Widok ID=\"-100\" Nazwa=\"roboczy\"/>"
                                    "<widok ID=\"7\" Nazwa=\"mała litera\"/>"
                                    "<Widok Nazwa=\"bez id\"/>"
                                    "<Widok ID=\"x7\" Nazwa=\"zły id\"/>"
                                    "<Widok ID=\"\" Nazwa=\"pusty id\"/>"
                                    "<Widok ID=\"50\" nazwa=\"litery\" Nieznany=\"1\"/>"
                                    "<Widok ID=\"300\" Nazwa=\"ponad licznik\"/>"
                                    "</Widoki></BazaKVKorvex>")));
    // Attribute names match the catalogue whatever their letter case; a view
    // above the counter gets the counter plus one, which moves the counter.
    EXPECT_EQ(views(), QStringList({"50 litery", "101 ponad licznik"}));
    EXPECT_EQ(baza.ID, 101);
}

TEST_F(DataFileNaglowek, ARootIdThatIsNotANumberReadsAsAbsent)
{
    // The whole text has to be a number: "12x" does not read as 12. The rest of the header is
    // still used, and view 3 keeps its id because it lies below 11000.
    for (const char* id : {"abc", "", "12x"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(
            read(QStringLiteral("<BazaKVKorvex ID=\"%1\" Rodziny=\"Nowak\"><Widoki><Widok ID=\"3\" Nazwa=\"A\"/>"
                                "</Widoki></BazaKVKorvex>")
                     .arg(QString::fromLatin1(id))));
        EXPECT_EQ(baza.ID, 11000);
        EXPECT_EQ(baza.Rodziny.Items(), QStringList({"Nowak"}));
        EXPECT_EQ(views(), QStringList({"3 A"}));
    }
}

TEST_F(DataFileNaglowek, FilesThatAreNoDatabaseReadNothing)
{
    // The broken file names a family before it breaks off, and the one with another root is
    // well-formed and has both a family and a view. Neither may leave anything in baza.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not xml", QByteArray("0 HEAD\n1 CHAR UTF-8\n")},
        {"broken xml", QByteArray("<BazaKVKorvex Rodziny=\"Nowak\"><Widoki>")},
        {"other root", QByteArray("<Inna Rodziny=\"Nowak\"><Widoki><Widok ID=\"1\"/></Widoki></Inna>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared here by hand, because this test writes raw bytes and does not go through read().
        baza.Clear();
        const QString p = path(QStringLiteral("zly.kv"));
        ASSERT_TRUE(writeBytes(p, c.bytes));
        EXPECT_FALSE(dm.WczytajNaglowekBazy(baza, p));
        EXPECT_TRUE(baza.Rodziny.Items().isEmpty());
        EXPECT_EQ(baza.Widoki.Count(), 0);
        // The loading flag has to be down again after a failed reading as well, not just after a
        // good one.
        EXPECT_FALSE(baza.Wczytywanie);
    }
    EXPECT_FALSE(dm.WczytajNaglowekBazy(baza, path(QStringLiteral("brak.kv"))));
    // Checked once at the end, so it covers the four bad files and the absent one: failure is told
    // by the return value, with no message shown.
    EXPECT_TRUE(orma::MessageScript::texts().isEmpty());
}
