// Places in the database file: every field comes back, places without an id
// get fresh ones, and the default picture of older files.

#include "DataFileTestSupport.h"

using namespace orma::test;

namespace {

QString kvFile(const QString& body)
{
    return QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\">") + body + QStringLiteral("</BazaKVKorvex>");
}

QStringList describePlaces(const KVBaza& b)
{
    QStringList out;
    for (const auto& m : b.Miejsca)
        out << QStringLiteral("place %1 ").arg(m->ID) + catalogueTexts(*m).join(QLatin1Char(';')) + ids(m->Zdjecia);
    return out;
}

} // namespace

class DataFileMiejsca : public DataFileTest
{
};

TEST_F(DataFileMiejsca, SaveAndLoadGiveBackEveryField)
{
    auto* m = new TMiejsce;
    m->ID = 501;
    EXPECT_TRUE(fillCatalogue(*m, {{QStringLiteral("ZDJ_DOM"), QStringLiteral("7")}}).isEmpty());
    m->Zdjecia = {7, 3, 7};
    baza.Miejsca.Append(m);
    auto* pusty = new TMiejsce; // no multimedia: "ZDJ_DOM" -1 and an empty "Zdjecia"
    pusty->ID = 502;
    pusty->Nazwa = QStringLiteral("Kraków");
    baza.Miejsca.Append(pusty);
    const QStringList before = describePlaces(baza);

    const QString a = path(QStringLiteral("a.kv"));
    const QString b = path(QStringLiteral("b.kv"));
    ASSERT_TRUE(save(a));
    EXPECT_TRUE(QString::fromUtf8(readBytes(a))
                    .contains(QStringLiteral("<Miejsce ID=\"502\" NAZ=\"Kraków\" ZDJ_DOM=\"-1\" Zdjecia=\"\"/>")));
    ASSERT_TRUE(load(a));
    EXPECT_EQ(describePlaces(baza), before);
    EXPECT_FALSE(dm.IdsAssigned);
    // The first load gives the database its GUID; from then on the file
    // comes back byte for byte.
    const QString c = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(b));
    ASSERT_TRUE(load(b));
    ASSERT_TRUE(save(c));
    EXPECT_EQ(QString::fromUtf8(readBytes(c)), QString::fromUtf8(readBytes(b)));
}

TEST_F(DataFileMiejsca, PlacesWithoutIdGetFreshIdsAboveEveryIdOfTheFile)
{
    // Sources, citations and to-do items are read after the places: their ids
    // count too, or a fresh id would repeat one of theirs.
    ASSERT_TRUE(load(file(QStringLiteral("m.kv"),
                          kvFile(QStringLiteral("<Miejsca><Miejsce NAZ=\"A\"/><Miejsce ID=\"150\" NAZ=\"B\"/>"
                                                "<Miejsce NAZ=\"C\"/><Miejsce ID=\"-1\" NAZ=\"D\"/></Miejsca>"
                                                "<Zrodla><Zrodlo ID=\"152\"/></Zrodla>"
                                                "<Odwolania><Odwolanie ID=\"170\"/></Odwolania>"
                                                "<ToDo><ToDoItem ID=\"160\"/></ToDo>")))));
    ASSERT_EQ(baza.Miejsca.Count(), 4);
    EXPECT_EQ(baza.Miejsca.At(0)->ID, 171);
    EXPECT_EQ(baza.Miejsca.At(1)->ID, 150);
    EXPECT_EQ(baza.Miejsca.At(2)->ID, 172);
    EXPECT_EQ(baza.Miejsca.At(3)->ID, 173); // -1 is no id
    EXPECT_TRUE(dm.IdsAssigned);
    EXPECT_EQ(baza.NextId(), 174);

    // A file whose places all have ids assigns nothing.
    ASSERT_TRUE(load(file(QStringLiteral("n.kv"), kvFile(QStringLiteral("<Miejsca><Miejsce ID=\"7\"/></Miejsca>")))));
    EXPECT_FALSE(dm.IdsAssigned);
    EXPECT_EQ(baza.NextId(), 101);
}

// A stored id at the top of the id space: the counter stops there, and a
// place without an id stays without one rather than take an id of the file.
TEST_F(DataFileMiejsca, IdSpaceExhaustedByTheFile)
{
    struct Case
    {
        const char* name;
        const char* root;
        const char* body;
    };
    const Case cases[] = {
        {"root counter", "ID=\"2147483647\" Wersja=\"2\"", "<Miejsca><Miejsce NAZ=\"A\"/></Miejsca>"},
        {"person id", "ID=\"100\" Wersja=\"2\"",
         "<Osoby><Osoba ID=\"2147483647\"/></Osoby><Miejsca><Miejsce NAZ=\"A\"/></Miejsca>"},
        {"citation read after the places", "ID=\"100\" Wersja=\"2\"",
         "<Miejsca><Miejsce NAZ=\"A\"/></Miejsca><Odwolania><Odwolanie ID=\"2147483647\"/></Odwolania>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString text =
            QStringLiteral("<BazaKVKorvex %1>%2</BazaKVKorvex>").arg(QLatin1String(c.root), QLatin1String(c.body));
        ASSERT_TRUE(load(file(QStringLiteral("x.kv"), text)));
        EXPECT_EQ(baza.ID, 2147483647);
        ASSERT_EQ(baza.Miejsca.Count(), 1);
        EXPECT_EQ(baza.Miejsca.At(0)->ID, -1);
        EXPECT_FALSE(dm.IdsAssigned);
        EXPECT_EQ(baza.NextId(), -1);
        EXPECT_EQ(baza.ID, 2147483647);
    }
}

TEST_F(DataFileMiejsca, DefaultPictureOfOlderFiles)
{
    struct Case
    {
        const char* attributes;
        int expected;
    };
    const Case cases[] = {
        {"Zdjecia=\"8,3\"", 8},                  // no default stored: the first item
        {"Zdjecia=\"8,3\" ZDJ_DOM=\"-1\"", -1},  // stored as none: stays none
        {"Zdjecia=\"8,3\" zdj_dom=\"3\"", 3},    // names match without regard to case
        {"Zdjecia=\"8,3\" ZDJ_DOM=\"abc\"", -1}, // not a number
        {"", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        const QString body =
            QStringLiteral("<Miejsca><Miejsce ID=\"5\" %1/></Miejsca>").arg(QLatin1String(c.attributes));
        ASSERT_TRUE(load(file(QStringLiteral("d.kv"), kvFile(body))));
        ASSERT_EQ(baza.Miejsca.Count(), 1);
        EXPECT_EQ(baza.Miejsca.At(0)->IdZdjecieDom, c.expected);
    }
}

TEST_F(DataFileMiejsca, BadIdListEndsTheLoad)
{
    QString blad;
    EXPECT_FALSE(load(
        file(QStringLiteral("z.kv"), kvFile(QStringLiteral("<Miejsca><Miejsce ID=\"5\" Zdjecia=\"1,x\"/></Miejsca>"))),
        &blad));
}
