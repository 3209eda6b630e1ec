// The field lists offered for columns, sort keys, filters and find-and-replace,
// and the default column sets.

#include "ModelTestSupport.h"

#include "model/TRodzina.h"
#include "model/TextOrder.h"

#include <QSet>

using namespace orma::test;

namespace {

// Keeps list order and repeats, so a position in the result is also the position of that entry in
// the list. The tests rely on this when they look up a caption by the index of its id.
QList<int> ids(const FieldList& list)
{
    QList<int> out;
    for (const FieldListEntry& e : list)
        out.append(e.id);
    return out;
}

// Checks each neighbouring pair from index from onwards and demands strictly less. Two captions
// that differ only in letter case compare as 0 and fail, so the order check also rules out
// repeated captions. The entry at from is not compared with the one before it, because the leading
// entries keep an order of their own.
void expectSortedWithoutRepeats(const FieldList& list, int from)
{
    for (int i = from + 1; i < list.size(); ++i)
        EXPECT_LT(CompareTextNoCase(list[i - 1].caption, list[i].caption), 0)
            << list[i - 1].caption.toStdString() << " / " << list[i].caption.toStdString();
}

} // namespace

class ColumnListsTest : public ModelTest
{
};

TEST_F(ColumnListsTest, PersonFieldList)
{
    // These 31 ids are compared as a list, so their order matters: changing the order in the code
    // under test fails here.
    const QList<int> fixed = {99999, 4,   5,   2,   3,   6,   7,   12,  500, 9,   10,  13,  510, 320, 14, 520,
                              321,   322, 530, 250, 310, 311, 420, 450, 461, 460, 462, 315, 316, 470, 480};
    // These are compared as a set because their order follows the captions, which
    // expectSortedWithoutRepeats checks separately.
    const QSet<int> sortedIds = {330, 331, 100, 102, 8,   110, 312, 313, 35,  34,  43,  39, 40,  440, 441,
                                 41,  332, 141, 430, 15,  16,  17,  18,  19,  20,  21,  22, 23,  240, 1,
                                 27,  28,  29,  30,  31,  32,  33,  36,  37,  38,  80,  90, 306, 307, 300,
                                 301, 302, 303, 333, 340, 341, 411, 413, 415, 417, 101, 222};
    // The entry put in beforehand shows that filling replaces the content. If it were kept, the
    // size would be 89 instead of 88.
    FieldList list{{QStringLiteral("stale"), 1}};
    TDaneOsoby::FillColumnList(list, true);
    // An assertion that ends the test on failure, since the lines below index the list directly.
    ASSERT_EQ(list.size(), 31 + 57);
    EXPECT_EQ(ids(list).mid(0, 31), fixed);
    EXPECT_EQ(list[0].caption, QStringLiteral("ID"));
    EXPECT_EQ(list[29].caption, QStringLiteral("GQI [%]"));
    EXPECT_EQ(list[30].caption, QStringLiteral("Numer znacznika"));
    const QList<int> rest = ids(list).mid(31);
    // A set hides repeated ids, but 57 remaining entries matching a set of 57 different ids leaves
    // no room for a repeat.
    EXPECT_EQ(QSet<int>(rest.begin(), rest.end()), sortedIds);
    expectSortedWithoutRepeats(list, 31);

    // With false, one prompt entry with id -2 goes in front and each field moves down by one, so
    // ID is at index 1 instead of 0.
    TDaneOsoby::FillColumnList(list, false);
    ASSERT_EQ(list.size(), 1 + 31 + 57);
    EXPECT_EQ(list[0], (FieldListEntry{QStringLiteral("Wybierz =>"), -2}));
    EXPECT_EQ(list[1].id, 99999);
}

// Field 1 takes its caption from the Pole1 setting. When that equals the caption of field 80, also
// in another letter case, only field 1 stays in the list, which keeps captions unique.
TEST_F(ColumnListsTest, UserFieldNameEqualToAnotherCaptionKeepsTheEarlierField)
{
    for (const char* name : {"Notatki", "notatki"}) {
        // The setting has to be in place before the list is filled, as the caption is taken from
        // it then.
        UstawieniaGlobalne::Pole1 = QString::fromLatin1(name);
        FieldList list;
        TDaneOsoby::FillColumnList(list, true);
        const QList<int> all = ids(list);
        EXPECT_TRUE(all.contains(1)) << name;
        EXPECT_FALSE(all.contains(80)) << name;
        EXPECT_EQ(list[all.indexOf(1)].caption, QString::fromLatin1(name));
    }
}

TEST_F(ColumnListsTest, PersonEditableTextFields)
{
    FieldList list;
    TDaneOsoby::FillReplaceFieldList(list, true);
    EXPECT_EQ(ids(list).mid(0, 8), QList<int>({4, 5, 2, 3, 12, 13, 14, 250}));
    EXPECT_EQ(list.size(), 8 + 48);
    // The order check looks at captions only, so one id listed under two different captions would
    // pass it. Counting the id closes that gap for 110.
    EXPECT_EQ(ids(list).count(110), 1);
    expectSortedWithoutRepeats(list, 8);
    TDaneOsoby::FillReplaceFieldList(list, false);
    EXPECT_EQ(list[0].id, -2);
}

// With own set, an attribute field such as 411 takes the name stored in the given person. A person
// without that name gives an empty caption, while no person at all gives the general "Atrybut #4"
// for 417. Without own the person is ignored, and an unknown id such as 42 gives an empty text.
TEST_F(ColumnListsTest, PersonCaptions)
{
    TDaneOsoby p;
    p.SetRareText(TDaneOsoby::PoleAtrName1, QStringLiteral("Wzrost"));
    UstawieniaGlobalne::Pole3 = QStringLiteral("Parafia");
    struct Case
    {
        int id;
        bool own;
        const TDaneOsoby* osoba;
        QString expected;
    };
    const TDaneOsoby bezNazwy;
    const Case cases[] = {
        {1, false, nullptr, QStringLiteral("Pole 1")},
        {28, false, nullptr, QStringLiteral("Parafia")},
        {410, false, nullptr, QStringLiteral("Atrybut #1 (Nazwa)")},
        {416, false, nullptr, QStringLiteral("Atrybut #4 (Nazwa)")},
        {411, true, &p, QStringLiteral("Wzrost")},
        {411, true, &bezNazwy, QString()},
        {411, false, &p, QStringLiteral("Atrybut #1")},
        {417, true, nullptr, QStringLiteral("Atrybut #4")},
        {470, false, nullptr, QStringLiteral("GQI [%]")},
        {480, false, nullptr, QStringLiteral("Numer znacznika")},
        {99999, false, nullptr, QStringLiteral("ID")},
        {2, false, nullptr, QStringLiteral("Nazwisko")},
        {42, false, nullptr, QString()},
        {-2, false, nullptr, QStringLiteral("Wybierz =>")},
        {-1, false, nullptr, QStringLiteral("LP")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TDaneOsoby::GetFieldName(c.id, c.own, c.osoba), c.expected) << c.id;
}

TEST_F(ColumnListsTest, UnionFieldLists)
{
    FieldList list;
    TRodzina::FillColumnList(list, true);
    const QStringList first = {QStringLiteral("ID"),
                               QStringLiteral("Mąż"),
                               QStringLiteral("Żona"),
                               QStringLiteral("Liczba dzieci"),
                               QStringLiteral("Rodzaj związku"),
                               QStringLiteral("Ceremonia #1")};
    for (int i = 0; i < first.size(); ++i)
        EXPECT_EQ(list[i].caption, first[i]);
    EXPECT_EQ(ids(list).mid(0, 11), QList<int>({99999, 1, 2, 3, 19, 20, 21, 22, 40, 41, 42}));
    EXPECT_EQ(list.size(), 11 + 30);
    EXPECT_EQ(list[ids(list).indexOf(150)].caption, QStringLiteral("Multimedia"));
    // Starts at 12 so that the first pair is 11 and 12, both in the sorted part. Equal captions
    // are accepted here, unlike in the person list.
    for (int i = 12; i < list.size(); ++i)
        EXPECT_LE(CompareTextNoCase(list[i - 1].caption, list[i].caption), 0);
    TRodzina::FillColumnList(list, false);
    EXPECT_EQ(list[0].id, -2);
    EXPECT_EQ(list[1].id, 99999);

    TRodzina::FillReplaceFieldList(list, true);
    // The whole list is compared, so its 17 fields have a fixed order and are not sorted by
    // caption. The prompt makes it 18.
    EXPECT_EQ(ids(list), QList<int>({101, 102, 7, 20, 22, 32, 42, 50, 52, 80, 10, 130, 120, 180, 181, 182, 183}));
    TRodzina::FillReplaceFieldList(list, false);
    EXPECT_EQ(list.size(), 18);
    EXPECT_EQ(list[0].caption, QStringLiteral("Wybierz =>"));
}

// Column sets are appended to what the list already holds, unlike the field lists, which start
// afresh. A caller that wants only the defaults must pass an empty list.
TEST_F(ColumnListsTest, DefaultColumns)
{
    QList<RaportItem> kolumny;
    TDaneOsoby::FillDefaultColumns(kolumny);
    // Pairs of field id and column width, in the order of the columns.
    const QList<std::pair<int, int>> osoby = {{101, 90}, {102, 100}, {420, 250}, {2, 150},  {3, 120},   {4, 100},
                                              {110, 80}, {250, 80},  {310, 80},  {311, 80}, {312, 120}, {6, 40},
                                              {7, 120},  {12, 120},  {8, 50},    {9, 90},   {10, 120},  {14, 120}};
    ASSERT_EQ(kolumny.size(), osoby.size());
    for (int i = 0; i < kolumny.size(); ++i) {
        EXPECT_EQ(kolumny[i].Id, osoby[i].first);
        EXPECT_EQ(kolumny[i].Width, osoby[i].second);
        EXPECT_EQ(kolumny[i].Caption, TDaneOsoby::GetFieldName(osoby[i].first));
        EXPECT_TRUE(kolumny[i].Text.isEmpty());
    }
    TRodzina::FillDefaultColumns(kolumny); // appended
    const QList<std::pair<int, int>> zwiazki = {{101, 90}, {1, 250},  {2, 250},  {102, 70}, {19, 100},
                                                {20, 100}, {3, 70},   {21, 100}, {22, 100}, {40, 120},
                                                {41, 130}, {42, 130}, {7, 100}};
    ASSERT_EQ(kolumny.size(), osoby.size() + zwiazki.size());
    for (int i = 0; i < zwiazki.size(); ++i) {
        EXPECT_EQ(kolumny[osoby.size() + i].Id, zwiazki[i].first);
        EXPECT_EQ(kolumny[osoby.size() + i].Width, zwiazki[i].second);
    }
    // Index 18 + 5 is the sixth union column, field 20.
    EXPECT_EQ(kolumny[osoby.size() + 5].Caption, QStringLiteral("Ceremonia #1"));
}
