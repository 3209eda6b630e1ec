// The sorted list of texts without repeats (the website's file names, the
// colour marks, the family names): filled at once, it holds what adding the
// texts one by one holds, in the same order, whatever the texts' letters.

#include <gtest/gtest.h>

#include "foundation/KVData.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

#include <QStringList>

#include <random>

namespace {

QStringList oneByOne(const QStringList& texts)
{
    SortedStringList l;
    for (const QString& t : texts)
        l.Add(t);
    return l.Items();
}

QStringList atOnce(const QStringList& texts)
{
    SortedStringList l;
    l.AddAll(texts);
    return l.Items();
}

} // namespace

TEST(SortedStringList, AtOnceAsOneByOne)
{
    // Paths alike but for a late unit, letter case, marks, Polish letters,
    // a text that begins another, signs, units the first level does not
    // rank (ß, a combining mark, a tab) and texts equal but for case.
    const QStringList texts = {
        QStringLiteral("/home/jan/genealogia/osoby/skan_400123.jpg"),
        QStringLiteral("/home/jan/genealogia/osoby/skan_400124.jpg"),
        QStringLiteral("/home/jan/Genealogia/osoby/SKAN_400123.JPG"),
        QStringLiteral("/home/jan/genealogia/osoby/skan_40012.jpg"),
        QStringLiteral("/home/jan/genealogia/osoby/skan_4001"),
        QStringLiteral("c:\\zdjęcia\\łódź ślub.jpg"),
        QStringLiteral("c:\\zdjecia\\lodz slub.jpg"),
        QStringLiteral("c:\\zdjęcia\\Łódź Ślub.jpg"),
        QStringLiteral("c:\\zdjęcia\\żaba.png"),
        QStringLiteral("c:\\zdjęcia\\źródło.png"),
        QStringLiteral("c:\\zdjęcia\\zaba.png"),
        QStringLiteral("Straße.jpg"),
        QStringLiteral("Strasse.jpg"),
        QStringLiteral("Stras\u0301se.jpg"),
        QStringLiteral("tab\tname.jpg"),
        QStringLiteral("tab name.jpg"),
        QStringLiteral("a-b.jpg"),
        QStringLiteral("ab.jpg"),
        QStringLiteral("a b.jpg"),
        QStringLiteral("é.jpg"),
        QStringLiteral("e.jpg"),
        QStringLiteral("E.jpg"),
        QStringLiteral(""),
    };
    for (const char* language : {"PL", "EN"}) {
        const QString previous = KVData::Language;
        KVData::Language = QString::fromLatin1(language);
        EXPECT_EQ(atOnce(texts), oneByOne(texts)) << language;
        // Many paths in a shuffled order, with repeats in other cases.
        QStringList many;
        std::mt19937 rng(5);
        for (int i = 0; i < 3000; ++i) {
            QString t = texts[static_cast<qsizetype>(rng() % texts.size())] + QString::number(rng() % 500);
            many << (rng() % 3 == 0 ? t.toUpper() : t);
        }
        EXPECT_EQ(atOnce(many), oneByOne(many)) << language;
        KVData::Language = previous;
    }
}

TEST(SortedStringList, AddAllKeepsWhatIsThereAndTheFirstOfEqualTexts)
{
    SortedStringList l;
    l.Add(QStringLiteral("Beta"));
    l.AddAll({QStringLiteral("beta"), QStringLiteral("alfa"), QStringLiteral("ALFA"), QStringLiteral("gamma")});
    EXPECT_EQ(l.Items(), (QStringList{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("gamma")}));
    EXPECT_EQ(l.IndexOf(QStringLiteral("GAMMA")), 2);
    EXPECT_EQ(l.IndexOf(QStringLiteral("delta")), -1);
}

// The website's names of copied files number each path by its place among
// all of the database's paths, letter case ignored, whatever letters the
// paths are written in.
TEST(SortedStringList, WebsiteFileNamesNumberThePathsIgnoringCase)
{
    KVBaza baza;
    baza.AddNazwyPlikow({QStringLiteral("/Zdjecia/B.JPG"), QStringLiteral("/zdjecia/a.jpg"),
                         QStringLiteral("/ZDJĘCIA/Ślub.JPG"), QStringLiteral("/zdjecia/b.jpg"), QString(),
                         QStringLiteral("C:\\Zdjecia\\Kot.Png")});
    EXPECT_EQ(baza.NazwyPlikow.Items(),
              (QStringList{QStringLiteral("/zdjecia/a.jpg"), QStringLiteral("/zdjecia/b.jpg"),
                           QStringLiteral("/zdjęcia/ślub.jpg"), QStringLiteral("c:\\zdjecia\\kot.png")}));
    const struct
    {
        const char* path;
        const char* name;
    } cases[] = {
        {"/zdjecia/a.jpg", "a_1"},         {"/ZDJECIA/B.jpg", "b_2"},        {"/zdjęcia/ŚLUB.jpg", "slub_3"},
        {"C:\\ZDJECIA\\kot.png", "kot_4"}, {"/inne/nie_ma.jpg", "nie_ma_0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(baza.GetNazwaPlikuWWW(7, QString(), QString::fromUtf8(c.path)), QString::fromLatin1(c.name))
            << c.path;
    EXPECT_EQ(baza.GetNazwaPlikuWWW(7, QStringLiteral("_2"), QStringLiteral("/zdjecia/a.jpg"), true),
              QStringLiteral("7_2"));
}

// The paths' list numbers the website's files as a sorted list of the paths
// in lower case does: repeats in other letter cases, Polish letters, units
// the collation ignores or weighs as two (a soft hyphen, "ß", "½") and
// digits, empty paths, added at once or one by one after some were there.
TEST(SortedPathList, NumbersThePathsAsTheSortedListOfThemInLowerCase)
{
    const QStringList paths = {
        QStringLiteral("/home/Jan/skan_13.jpg"),
        QStringLiteral("/home/jan/SKAN_13.JPG"),
        QStringLiteral("/home/jan/skan_3.jpg"),
        QStringLiteral("/home/jan/skan_½.jpg"),
        QStringLiteral("/home/jan/skan_1.jpg"),
        QString(),
        QStringLiteral("/ZDJĘCIA/Ślub.JPG"),
        QStringLiteral("/zdjecia/slub.jpg"),
        QStringLiteral("/zdjęcia/ślub.jpg"),
        QStringLiteral("/a/stra\u00DFe.png"),
        QStringLiteral("/a/strasse.png"),
        QStringLiteral("/a/ab.png"),
        QStringLiteral("/a/a\u00ADb.png"),
        QStringLiteral("C:\\Zdjecia\\Kot.Png"),
        QStringLiteral("/a/"),
        QStringLiteral("/a"),
        QStringLiteral("/Ą/ż"),
        QStringLiteral("/home/jan/skan_13.jpg"),
    };
    QStringList male;
    for (const QString& p : paths)
        if (!p.isEmpty())
            male << p.toLower();
    SortedStringList wzor;
    wzor.AddAll(male);

    SortedPathList razem;
    razem.AddAll(paths);
    SortedPathList poKolei;
    for (qsizetype i = 0; i < 5; ++i)
        if (!paths[i].isEmpty())
            poKolei.Add(paths[i]);
    poKolei.AddAll(paths.mid(5));
    SortedPathList pojedynczo;
    for (const QString& p : paths)
        if (!p.isEmpty())
            pojedynczo.Add(p);

    for (const SortedPathList* l : {&razem, &poKolei, &pojedynczo}) {
        EXPECT_EQ(l->Items(), wzor.Items());
        ASSERT_EQ(l->Count(), wzor.Count());
        for (const QString& p :
             paths + QStringList{QStringLiteral("/nie/ma.jpg"), QStringLiteral("/HOME/JAN/SKAN_1.JPG"),
                                 QStringLiteral("/a/a\u00ADb\u00AD.png"), QStringLiteral("/zz")})
            EXPECT_EQ(l->IndexOf(p), wzor.IndexOf(p)) << p.toStdString();
    }
    EXPECT_FALSE(razem.Add(QStringLiteral("/HOME/jan/skan_3.JPG")));
    EXPECT_EQ(razem.Items(), wzor.Items());
    razem.Clear();
    EXPECT_EQ(razem.Count(), 0);
    EXPECT_EQ(razem.IndexOf(QStringLiteral("/a/ab.png")), -1);
}
