// Grave cards in the database file.

#include "DataFileTestSupport.h"

using namespace orma::test;

namespace {

// Turns a card into one line of text, with both id lists in their stored order. Text can be
// compared after load has replaced the cards in the same baza, which pointers to the old cards
// could not.
QStringList describeCards(const KVBaza& b)
{
    QStringList out;
    for (const auto& k : b.KartyGrobow)
        out << QStringLiteral("card %1 ").arg(k->ID) + catalogueTexts(*k).join(QLatin1Char(';')) + ids(k->Zdjecia) +
                   ids(k->Osoby);
    return out;
}

} // namespace

class DataFileKartyGrobu : public DataFileTest
{
};

TEST_F(DataFileKartyGrobu, SaveAndLoadGiveBackEveryField)
{
    auto* k = new TKartaGrobu;
    k->ID = 601;
    EXPECT_TRUE(fillCatalogue(*k, {{QStringLiteral("IdDomyslne"), QStringLiteral("9")},
                                   {QStringLiteral("DataOplacenia"), QStringLiteral("do końca przyszłego roku")}})
                    .isEmpty());
    // Not in ascending order, so sorting the list on the way would be noticed. The default 9 is
    // one of its items.
    k->Zdjecia = {9, 4};
    k->Osoby = {15, 15, 2}; // a person listed twice stays twice
    baza.KartyGrobow.Append(k);
    // A card with nothing but an id shows what is written for unset fields: the default picture as
    // "-1" and both lists as empty attributes, not left out.
    auto* pusta = new TKartaGrobu;
    pusta->ID = 602;
    baza.KartyGrobow.Append(pusta);
    // Taken before saving, because load(a) refills this same baza.
    const QStringList before = describeCards(baza);

    const QString a = path(QStringLiteral("a.kv"));
    const QString b = path(QStringLiteral("b.kv"));
    ASSERT_TRUE(save(a));
    EXPECT_TRUE(QString::fromUtf8(readBytes(a))
                    .contains(QStringLiteral("<KartaG ID=\"602\" IdDomyslne=\"-1\" Zdjecia=\"\" Dotyczy=\"\"/>")));
    ASSERT_TRUE(load(a));
    EXPECT_EQ(describeCards(baza), before);
    // The first load gives the database its GUID; from then on the file
    // comes back byte for byte.
    const QString c = path(QStringLiteral("c.kv"));
    ASSERT_TRUE(save(b));
    ASSERT_TRUE(load(b));
    ASSERT_TRUE(save(c));
    EXPECT_EQ(QString::fromUtf8(readBytes(c)), QString::fromUtf8(readBytes(b)));
}

TEST_F(DataFileKartyGrobu, CardsWithoutIdAreSkippedAndOtherNamesIgnored)
{
    // The first KartaG has no id and is skipped, and Karta is a different element. Card 4 remains,
    // and its lower-case "nazwa" still fills Nazwa.
    ASSERT_TRUE(load(file(QStringLiteral("k.kv"),
                          QStringLiteral("<BazaKVKorvex ID=\"100\" Wersja=\"2\"><KartyG><KartaG Nazwa=\"bez id\"/>"
                                         "<Karta ID=\"3\"/><KartaG ID=\"4\" nazwa=\"Grób\" Dotyczy=\"15,15\"/>"
                                         "</KartyG></BazaKVKorvex>"))));
    // ASSERT, since the At(0) calls below need a card to look at.
    ASSERT_EQ(baza.KartyGrobow.Count(), 1);
    EXPECT_EQ(baza.KartyGrobow.At(0)->ID, 4);
    EXPECT_EQ(baza.KartyGrobow.At(0)->Nazwa, QStringLiteral("Grób"));
    EXPECT_EQ(baza.KartyGrobow.At(0)->Osoby, (IdList{15, 15}));
}
