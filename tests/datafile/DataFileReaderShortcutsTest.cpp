// The reader's shortcuts for large files: attribute names looked up in a
// table, repeated values sharing one text, plain id lists read in place and
// persons found through a table. Each must read exactly what the general way
// reads.

#include "DataFileTestSupport.h"

#include "datafile/IdTable.h"

#include <climits>
#include <map>

using namespace orma::test;

namespace {

QString kvFile(const QString& body)
{
    return QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\" UserAtr=\"Yes\">") + body +
           QStringLiteral("</BazaKVKorvex>");
}

QString xmlEscaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

class DataFileReaderShortcuts : public DataFileTest
{
};

// Consecutive records repeat, alternate and vary their values; every person
// must end up with exactly the text of its own attribute.
TEST_F(DataFileReaderShortcuts, RepeatedValuesReadAsWritten)
{
    const QString longName = QStringLiteral("Długie nazwisko ") + QString(60, QLatin1Char('x'));
    const QStringList surnames = {
        QStringLiteral("Nowak"),
        QStringLiteral("Nowak"),
        QStringLiteral("Kowal"), // same length, other bytes
        QStringLiteral("Nowak"),
        QStringLiteral("Kowal"),
        QStringLiteral("Wójcik"),
        QString(),
        QStringLiteral("Nowak"),
        longName,
        longName,
        QStringLiteral("Nowaka"),
        QStringLiteral("Nowak"),
        QStringLiteral("Zażółć"),
        QStringLiteral("Zażółć"),
        QStringLiteral("Zazolc"),
    };
    QString body = QStringLiteral("<Osoby>");
    for (int i = 0; i < surnames.size(); ++i) {
        body += QStringLiteral("<Osoba ID=\"%1\" Nazwisko=\"%2\" Plec=\"%3\" Datawstawienia.=\"%4\"/>")
                    .arg(i + 1)
                    .arg(xmlEscaped(surnames.at(i)))
                    .arg(i % 2)
                    .arg(i % 3 ? QStringLiteral("05-03-1921") : QStringLiteral("06-03-1921"));
    }
    body += QStringLiteral("</Osoby>");
    ASSERT_TRUE(load(file(QStringLiteral("r.kv"), kvFile(body))));
    ASSERT_EQ(baza.Osoby.Count(), surnames.size());
    for (int i = 0; i < surnames.size(); ++i) {
        const TDaneOsoby* o = baza.Osoby.At(i);
        EXPECT_EQ(o->Nazwisko, surnames.at(i)) << i;
        EXPECT_EQ(o->Plec, i % 2) << i;
        EXPECT_EQ(o->GetAttributeText(37), i % 3 ? QStringLiteral("05-03-1921") : QStringLiteral("06-03-1921")) << i;
    }
    // A record changed later changes alone, though it shared its text.
    baza.Osoby.At(0)->Nazwisko += QStringLiteral("-Kowalska");
    EXPECT_EQ(baza.Osoby.At(1)->Nazwisko, QStringLiteral("Nowak"));
}

// Values that begin as numbers do (a note "3 dni", a street "1 Maja") are
// texts too: a record keeps its own whatever comes after it, longer,
// shorter, beyond ASCII, or a plain number the reader takes as one.
TEST_F(DataFileReaderShortcuts, NumberLikeTextsStayEachRecordsOwn)
{
    const QStringList notes = {
        QStringLiteral("12 dni"), QStringLiteral("3 dni"),        QStringLiteral("1 Maja – róg"),
        QStringLiteral("-5"),     QStringLiteral("+48 12 34"),    QStringLiteral("1234567890 lat"),
        QStringLiteral("7"),      QStringLiteral("1 Maja – róg"), QStringLiteral("12 dni"),
    };
    QString body = QStringLiteral("<Osoby>");
    for (int i = 0; i < notes.size(); ++i)
        body += QStringLiteral("<Osoba ID=\"%1\" Notatki=\"%2\"/>").arg(i + 1).arg(xmlEscaped(notes.at(i)));
    body += QStringLiteral("</Osoby>");
    ASSERT_TRUE(load(file(QStringLiteral("r.kv"), kvFile(body))));
    ASSERT_EQ(baza.Osoby.Count(), notes.size());
    for (int i = 0; i < notes.size(); ++i) {
        EXPECT_EQ(baza.Osoby.At(i)->Notatki, notes.at(i)) << i;
        EXPECT_EQ(baza.Osoby.At(i)->Id, i + 1) << i;
    }
}

// Places and given names that come back after other values between (as in
// any large file) are one text in memory, and stay each record's own when
// one of them changes.
TEST_F(DataFileReaderShortcuts, TextsRepeatedFurtherApartShareOneCopy)
{
    const QStringList places = {QStringLiteral("Kraków"), QStringLiteral("Lwów"), QStringLiteral("Wilno"),
                                QStringLiteral("Gdańsk"), QStringLiteral("Poznań")};
    QString body = QStringLiteral("<Osoby>");
    for (int i = 0; i < 20; ++i) {
        body += QStringLiteral("<Osoba ID=\"%1\" Miejsceur=\"%2\" Notatki=\"%3\"/>")
                    .arg(i + 1)
                    .arg(places.at(i % places.size()))
                    .arg(QStringLiteral("%1 dni").arg(i % places.size()));
    }
    body += QStringLiteral("</Osoby>");
    ASSERT_TRUE(load(file(QStringLiteral("r.kv"), kvFile(body))));
    ASSERT_EQ(baza.Osoby.Count(), 20);
    for (int i = 0; i < 20; ++i) {
        const TDaneOsoby* o = baza.Osoby.At(i);
        EXPECT_EQ(o->Miejsceur, places.at(i % places.size())) << i;
        EXPECT_EQ(o->Notatki, QStringLiteral("%1 dni").arg(i % places.size())) << i;
        if (i >= places.size()) {
            EXPECT_EQ(o->Miejsceur.constData(), baza.Osoby.At(i % places.size())->Miejsceur.constData()) << i;
        }
    }
    baza.Osoby.At(5)->Miejsceur += QStringLiteral(" (Podgórze)");
    EXPECT_EQ(baza.Osoby.At(0)->Miejsceur, QStringLiteral("Kraków"));
    EXPECT_EQ(baza.Osoby.At(10)->Miejsceur, QStringLiteral("Kraków"));
    EXPECT_EQ(baza.Osoby.At(5)->Miejsceur, QStringLiteral("Kraków (Podgórze)"));
}

// Attribute names match the catalogue without regard to letter case; names
// outside it (or near it) are not taken for catalogue fields.
TEST_F(DataFileReaderShortcuts, AttributeNamesAsTheCatalogueMatchesThem)
{
    struct Case
    {
        const char* attribute;
        const char* surname; // what Nazwisko holds, null: none set
    };
    const Case cases[] = {
        {"Nazwisko", "A"},     {"nazwisko", "A"},       {"NAZWISKO", "A"},
        {"NaZwIsKo", "A"},     {"Nazwisk", nullptr},    {"Nazwiskoo", nullptr},
        {"Mazwisko", nullptr}, {"Nazwisko_1", nullptr}, {"Nazwiśko", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        const QString body =
            QStringLiteral("<Osoby><Osoba ID=\"1\" %1=\"A\"/></Osoby>").arg(QString::fromUtf8(c.attribute));
        ASSERT_TRUE(load(file(QStringLiteral("n.kv"), kvFile(body))));
        ASSERT_EQ(baza.Osoby.Count(), 1);
        EXPECT_EQ(baza.Osoby.At(0)->Nazwisko, c.surname ? QString::fromUtf8(c.surname) : QString());
    }
    // Two spellings of one name set the field in turn: the last one stays.
    ASSERT_TRUE(load(file(QStringLiteral("m.kv"),
                          kvFile(QStringLiteral("<Osoby><Osoba ID=\"1\" nazwisko=\"B\" Nazwisko=\"C\"/></Osoby>")))));
    EXPECT_EQ(baza.Osoby.At(0)->Nazwisko, QStringLiteral("C"));
}

// Comma lists of ids: the program's own form is read in place, every other
// form the general way; both give the same ids or end the load alike.
TEST_F(DataFileReaderShortcuts, IdListsAsTheGeneralReadingReadsThem)
{
    struct Case
    {
        const char* list;
        IdList expected;
        bool loads;
    };
    const Case cases[] = {
        {"12,57,301", {12, 57, 301}, true},
        {"5", {5}, true},
        {"-1,0,7", {-1, 0, 7}, true},
        {"5,7,5", {5, 7, 5}, true},
        {"007,08", {7, 8}, true},
        {"2147483647,-2147483648", {INT_MAX, INT_MIN}, true},
        {"5, 7,  5", {5, 7, 5}, true}, // blanks after a comma
        {" 5,7", {5, 7}, true},
        {"$10,0x10", {16, 16}, true}, // the other number forms of the file
        {"", {}, true},
        {"2147483648", {}, false},
        {"1,,2", {}, false},
        {"1,2,", {}, false},
        {"1;2", {}, false},
        {"-", {}, false},
        {"1,a", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const QString body =
            QStringLiteral("<Zrodla><Zrodlo ID=\"1\" Odwolania=\"%1\"/></Zrodla>").arg(QLatin1String(c.list));
        QString blad;
        EXPECT_EQ(load(file(QStringLiteral("l.kv"), kvFile(body)), &blad), c.loads);
        if (c.loads) {
            ASSERT_EQ(baza.Zrodla.Count(), 1);
            EXPECT_EQ(baza.Zrodla.At(0)->Odwolania, c.expected);
        } else {
            EXPECT_TRUE(blad.contains(QStringLiteral("Odwolania"))) << blad.toStdString();
        }
    }
}

// Unions find their partners among the persons read, the first person of an
// id as the id map keeps it, with dense and with scattered ids.
TEST_F(DataFileReaderShortcuts, PartnersOfUnions)
{
    for (const bool scattered : {false, true}) {
        SCOPED_TRACE(scattered ? "scattered ids" : "dense ids");
        const int husband = scattered ? 2000000000 : 2;
        const int wife = scattered ? -50 : 3;
        const QString body =
            QStringLiteral(
                "<Osoby><Osoba ID=\"%1\" Nazwisko=\"Pierwszy\"/><Osoba ID=\"%1\" Nazwisko=\"Drugi\"/>"
                "<Osoba ID=\"%2\" Nazwisko=\"Ona\"/><Osoba ID=\"-1\" Nazwisko=\"Nikt\"/></Osoby>"
                "<Rodziny><Rodzina ID=\"10\" Maz=\"%1\" Zona=\"%2\"/><Rodzina ID=\"11\" Maz=\"-1\" Zona=\"77\"/>"
                "</Rodziny>")
                .arg(husband)
                .arg(wife);
        ASSERT_TRUE(load(file(QStringLiteral("p.kv"), kvFile(body))));
        ASSERT_EQ(baza.Zwiazki.Count(), 2);
        const TRodzina* r = baza.Zwiazki.At(0);
        ASSERT_NE(r->MazOsoba, nullptr);
        EXPECT_EQ(r->MazOsoba, baza.FindOsoba(husband));
        EXPECT_EQ(r->MazOsoba->Nazwisko, QStringLiteral("Pierwszy"));
        EXPECT_EQ(r->ZonaOsoba, baza.FindOsoba(wife));
        EXPECT_EQ(baza.Zwiazki.At(1)->MazOsoba, nullptr);
        EXPECT_EQ(baza.Zwiazki.At(1)->ZonaOsoba, nullptr);
    }
}

// The id table answers as the map it copies, for dense and scattered ids,
// and a table made from records keeps the first record of an id.
TEST(IdTable, AnswersAsTheMap)
{
    int records[8] = {};
    const std::vector<std::vector<int>> idSets = {
        {1, 2, 3, 5, 8}, {-7, -3, 0, 4}, {1, 1000000, 2000000000}, {INT_MIN, 0, INT_MAX}, {},
    };
    for (const std::vector<int>& ids : idSets) {
        std::map<int, int*> map;
        for (size_t i = 0; i < ids.size(); ++i)
            map.emplace(ids[i], &records[i]);
        const IdTable<int> table(map);
        for (const int probe : {INT_MIN, -7, -3, -1, 0, 1, 2, 4, 6, 8, 9, 1000000, 2000000000, INT_MAX}) {
            const auto it = map.find(probe);
            EXPECT_EQ(table.Find(probe), it == map.end() ? nullptr : it->second) << probe;
        }
    }

    for (const int big : {40, 2000000000}) {
        const IdTable<int> table(std::vector<std::pair<int, int*>>{
            {5, &records[0]}, {-1, &records[1]}, {big, &records[2]}, {5, &records[3]}, {big, &records[4]}});
        EXPECT_EQ(table.Find(5), &records[0]) << big;
        EXPECT_EQ(table.Find(big), &records[2]) << big;
        EXPECT_EQ(table.Find(-1), nullptr) << big;
        EXPECT_EQ(table.Find(6), nullptr) << big;
    }
}
