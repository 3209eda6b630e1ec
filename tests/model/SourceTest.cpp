// The source record: catalogue, stored and display texts, captions, field
// lists, comparison of every field id, change counting, and the lookups of
// the previous visible source, group photo and grave card.

#include "ModelTestSupport.h"

#include "model/PrevVisible.h"
#include "model/TZrodlo.h"

using namespace orma::test;

namespace {

// One row ties an attribute name and its numeric id to the member that holds the text, so the
// tests can loop over the fields instead of naming each one. A row with a null member must be
// skipped before z.*member is used, because going through a null member pointer is undefined
// behaviour.
struct CatalogueField
{
    const char* attribute;
    int id;
    QString TZrodlo::*member; // null for the default-picture id
};

// The catalogue in data-file order.
const CatalogueField kCatalogue[] = {
    {"Nazwa", 1, &TZrodlo::Nazwa},
    {"Tytul", 2, &TZrodlo::Tytul},
    {"Autor", 8, &TZrodlo::Autor},
    {"Typ", 3, &TZrodlo::Typ},
    {"Publikacja", 4, &TZrodlo::Publikacja},
    {"Numer", 5, &TZrodlo::Numer},
    {"Tekst", 6, &TZrodlo::Tekst},
    {"Uwagi", 7, &TZrodlo::Uwagi},
    {"IdDomyslne", 20, nullptr},
    {"ZespolKod", 40, &TZrodlo::ZespolKod},
    {"ZespolNazwa", 42, &TZrodlo::ZespolNazwa},
    {"Miejsce", 44, &TZrodlo::Miejsce},
    {"MiejsceAdres", 46, &TZrodlo::MiejsceAdres},
};

// Drops the captions, so that one comparison checks which ids a list holds and in what order.
QList<int> ids(const FieldList& list)
{
    QList<int> out;
    for (const FieldListEntry& e : list)
        out.append(e.id);
    return out;
}

} // namespace

class SourceTest : public ModelTest
{
};

TEST_F(SourceTest, NewSource)
{
    const TZrodlo z;
    EXPECT_TRUE(z.Widoczne);
    EXPECT_TRUE(z.PokazWszystkieOdwolania);
    EXPECT_EQ(z.IdDomyslne, -1);
    EXPECT_TRUE(z.Zdjecia.isEmpty());
    EXPECT_TRUE(z.Odwolania.isEmpty());
    // The number reads back as a text even when no picture is set, while an unset text field reads
    // as empty. QString() compares equal to both a null and an empty text, so the next check
    // accepts either.
    EXPECT_EQ(z.GetAttributeText(20), QStringLiteral("-1"));
    EXPECT_EQ(z.GetFieldText(1), QString());
}

TEST_F(SourceTest, CatalogueInFileOrderAndEveryFieldRoundTrips)
{
    AttributeCatalog catalogue;
    // This entry has to disappear: if filling only appended, the count below would be 14 instead
    // of 13.
    catalogue.Add(QStringLiteral("stale"), 777);
    TZrodlo::FillAttributeCatalog(catalogue);
    // Stops the test on a wrong count, since the loop below indexes kCatalogue by the catalogue's
    // own count and could run past its end.
    ASSERT_EQ(catalogue.Count(), static_cast<int>(std::size(kCatalogue)));
    for (int i = 0; i < catalogue.Count(); ++i) {
        EXPECT_EQ(catalogue.Name(i), QLatin1String(kCatalogue[i].attribute));
        EXPECT_EQ(catalogue.Id(i), kCatalogue[i].id);
    }

    TZrodlo z;
    for (const CatalogueField& f : kCatalogue) {
        // The id is part of the value, so a text left by an earlier row can't pass for this one:
        // id 8 must give back "wartość <8>". Id 20 needs digits, because a text that isn't a
        // number is read as -1.
        const QString value = f.member ? QStringLiteral("wartość <%1>").arg(f.id) : QStringLiteral("4711");
        z.SetAttributeText(f.id, value);
        EXPECT_EQ(z.GetAttributeText(f.id), value) << f.attribute;
        EXPECT_EQ(z.GetFieldText(f.id), value) << f.attribute;
        if (f.member) {
            EXPECT_EQ(z.*f.member, value) << f.attribute;
        }
    }
    // The loop compares members only where the row has one, so the number behind id 20 is checked
    // here.
    EXPECT_EQ(z.IdDomyslne, 4711);
}

TEST_F(SourceTest, DefaultPictureIdIsReadLeniently)
{
    const struct
    {
        const char* text;
        int expected;
    } cases[] = {{"", -1}, {"abc", -1}, {"12abc", -1}, {"  15", 15}, {"-1", -1}, {"10050", 10050}};
    for (const auto& c : cases) {
        TZrodlo z;
        // Starts from a value that no case expects, so a failed read must actually write -1 and
        // not just leave the old number.
        z.IdDomyslne = 99;
        z.SetAttributeText(20, QString::fromUtf8(c.text));
        EXPECT_EQ(z.IdDomyslne, c.expected) << c.text;
        // What the writer then stores.
        EXPECT_EQ(z.GetAttributeText(20), QString::number(c.expected)) << c.text;
    }
}

TEST_F(SourceTest, ValuesWithoutAttributeAndUnknownIds)
{
    TZrodlo z;
    z.ID = 10077;
    EXPECT_EQ(z.GetFieldText(9), QStringLiteral("-"));
    // Repeats count: 5 is listed twice, so the result is 3, not 2. An empty list is shown as "-"
    // and not as "0".
    z.Odwolania = {5, 6, 5};
    EXPECT_EQ(z.GetFieldText(9), QStringLiteral("3"));
    EXPECT_EQ(z.GetFieldText(99999), QStringLiteral("10077"));
    for (int id : {0, 9999, 1000, 1020, -2, 21})
        EXPECT_EQ(z.GetFieldText(id), QString()) << id;
    // Only catalogue fields are set.
    for (int id : {9, 99999, 1000}) {
        // Ids 9 and 99999 can be read but are not set this way, so writing "7" must leave three
        // citations and the record's id as they were.
        z.SetAttributeText(id, QStringLiteral("7"));
        EXPECT_EQ(z.Odwolania.size(), 3);
        EXPECT_EQ(z.ID, 10077);
    }
}

TEST_F(SourceTest, Captions)
{
    const struct
    {
        int id;
        const char* caption;
    } cases[] = {{1, "Nazwa"},
                 {2, "Tytuł"},
                 {3, "Typ"},
                 {4, "Publikacja"},
                 {5, "Sygnatura"},
                 {6, "Tekst"},
                 {7, "Uwagi"},
                 {8, "Autor"},
                 {9, "Liczba odwołań"},
                 {40, "Kod zespołu"},
                 {42, "Nazwa zespołu"},
                 {44, "Miejsce przechowywania"},
                 {46, "Adres przechowywania"},
                 {99999, "ID"},
                 {-2, "Wybierz =>"},
                 {-1, "LP"}};
    for (const auto& c : cases)
        EXPECT_EQ(TZrodlo::GetFieldName(c.id), QString::fromUtf8(c.caption)) << c.id;
}

TEST_F(SourceTest, ColumnLists)
{
    // The display order is neither numeric nor the data file's order: the author (8) stands before
    // the type (3), and the citation count (9) follows it.
    const QList<int> sourceIds{99999, 1, 2, 8, 3, 9, 4, 5, 6, 7, 40, 42, 44, 46};
    const QList<int> citationIds{1020, 1000, 1001, 1010, 1002, 1003, 1004, 1005};

    FieldList list{{QStringLiteral("stale"), 5}};
    TZrodlo::FillColumnList(list, false, true, false);
    EXPECT_EQ(ids(list), QList<int>{-2} + sourceIds);
    EXPECT_EQ(list.first().caption, QStringLiteral("Wybierz =>"));
    // The leading "Wybierz =>" entry moves each source column one place on, so the ID is at 1 and
    // the citation count at 6.
    EXPECT_EQ(list.at(1).caption, QStringLiteral("ID"));
    EXPECT_EQ(list.at(6).caption, QStringLiteral("Liczba odwołań"));

    TZrodlo::FillColumnList(list, true, false, true);
    EXPECT_EQ(ids(list), citationIds);
    const QStringList captions{QStringLiteral("Osoba / Związek"),
                               QStringLiteral("Dotyczy"),
                               QStringLiteral("Strona"),
                               QStringLiteral("Numer aktu"),
                               QStringLiteral("Zdjęcie/Skan/URL #1"),
                               QStringLiteral("Zdjęcie/Skan/URL #2"),
                               QStringLiteral("Tekst"),
                               QStringLiteral("Uwagi")};
    for (int i = 0; i < captions.size(); ++i)
        EXPECT_EQ(list.at(i).caption, captions.at(i));

    TZrodlo::FillColumnList(list, true, true, true);
    EXPECT_EQ(ids(list), sourceIds + citationIds);
    EXPECT_EQ(list.at(1).caption, QStringLiteral("Nazwa"));
    // Citation columns follow the 14 source columns, and the first of them now carries a prefix
    // that it lacks when the citations are listed alone.
    EXPECT_EQ(list.at(sourceIds.size()).caption, QStringLiteral("Odwołania do źródła: Osoba / Związek"));

    TZrodlo::FillReplaceFieldList(list, false);
    // Only the text fields can be replaced, so the record's id, the citation count and the default
    // picture are left out.
    EXPECT_EQ(ids(list), (QList<int>{-2, 1, 2, 3, 4, 5, 6, 7, 8, 40, 42, 44, 46}));
    TZrodlo::FillReplaceFieldList(list, true);
    EXPECT_EQ(list.first().id, 1);
    EXPECT_EQ(list.first().caption, QStringLiteral("Nazwa"));

    QList<RaportItem> columns;
    TZrodlo::FillDefaultColumns(columns);
    const std::pair<int, int> expected[] = {{1, 300}, {2, 200},  {3, 100},  {9, 100},  {4, 120},
                                            {5, 150}, {40, 100}, {42, 100}, {44, 150}, {46, 150}};
    ASSERT_EQ(columns.size(), static_cast<qsizetype>(std::size(expected)));
    for (int i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Id, expected[i].first);
        EXPECT_EQ(columns[i].Width, expected[i].second);
        EXPECT_EQ(columns[i].Caption, TZrodlo::GetFieldName(expected[i].first));
        EXPECT_TRUE(columns[i].Text.isEmpty());
    }

    EXPECT_EQ(TZrodlo::DefaultSearchIndex(true), 1);
    EXPECT_EQ(TZrodlo::DefaultSearchIndex(false), 0);
}

TEST_F(SourceTest, CompareEveryFieldId)
{
    // Two sources whose every text field orders a before b (Polish order:
    // "Ł" comes after "L", "ś" after "s").
    TZrodlo a;
    TZrodlo b;
    for (const CatalogueField& f : kCatalogue) {
        if (!f.member)
            continue;
        // The pair needs Ł as a letter of its own: if it were treated as L, "Łask" would come
        // before "Lwów", because a precedes w.
        a.*f.member = QStringLiteral("Lwów");
        b.*f.member = QStringLiteral("Łask");
    }
    // The ids run against the texts, so comparing by id must give the opposite sign to the text
    // fields.
    a.ID = 20000;
    b.ID = 10000;
    a.Odwolania = {};
    b.Odwolania = {1};
    // Different values show that the 0 expected for id 20 means "not compared" and not "equal".
    a.IdDomyslne = 1;
    b.IdDomyslne = 2;

    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 40, 42, 44, 46}) {
        EXPECT_LT(TZrodlo::Compare(&a, &b, id, false), 0) << id;
        EXPECT_GT(TZrodlo::Compare(&b, &a, id, false), 0) << id;
        // The last argument reverses the order. The reversed result is expected to be exactly 1 or
        // -1, the plain one is checked only by its sign.
        EXPECT_EQ(TZrodlo::Compare(&a, &b, id, true), 1) << id;
        EXPECT_EQ(TZrodlo::Compare(&a, &a, id, true), 0) << id;
    }
    // A source without citations ("-") before one with a citation.
    EXPECT_LT(TZrodlo::Compare(&a, &b, 9, false), 0);
    EXPECT_EQ(TZrodlo::Compare(&a, &b, 9, true), 1);
    // Ids as numbers.
    EXPECT_GT(TZrodlo::Compare(&a, &b, 99999, false), 0);
    EXPECT_EQ(TZrodlo::Compare(&a, &b, 99999, true), -1);
    // No ordering for the default picture or unknown ids.
    for (int id : {20, 0, 1000, -2})
        EXPECT_EQ(TZrodlo::Compare(&a, &b, id, false), 0) << id;
    // Letter case counts.
    a.Nazwa = QStringLiteral("kraków");
    // Only a difference is required here, not which of the two comes first.
    b.Nazwa = QStringLiteral("Kraków");
    EXPECT_NE(TZrodlo::Compare(&a, &b, 1, false), 0);
}

TEST_F(SourceTest, ChangesAreCountedWhileCounting)
{
    TZrodlo z;
    z.Nazwa = QStringLiteral("Księga");
    z.SetAttributeText(1, QStringLiteral("Inna"));
    // The text did change from "Księga" to "Inna", but counting was not yet on.
    EXPECT_EQ(baza.LiczbaZmian, 0);

    baza.SetChangeCounting(true);
    z.SetAttributeText(1, QStringLiteral("Inna"));   // same text
    z.SetAttributeText(1, QStringLiteral("Księga")); // changed
    z.SetAttributeText(20, QStringLiteral("-1"));    // same text
    z.SetAttributeText(20, QStringLiteral("12"));    // changed
    z.SetAttributeText(9, QStringLiteral("12"));     // not a catalogue field
    // Only the writes of "Księga" and "12" count. The "-1" matches the value a new source starts
    // with, so it changes nothing.
    EXPECT_EQ(baza.LiczbaZmian, 2);
}

// Deleting a record selects the last visible one before it.
TEST_F(SourceTest, PreviousVisibleRecord)
{
    const bool visible[] = {true, true, false, false, true};
    // The three kinds of record share one pattern of visibility but have ids from 100, 200 and
    // 300, so a lookup in the wrong list would give a number from the wrong range.
    for (int i = 0; i < 5; ++i) {
        auto* z = new TZrodlo;
        z->ID = 100 + i;
        z->Widoczne = visible[i];
        baza.AddZrodlo(z);
        auto* k = new TKartaGrobu;
        k->ID = 200 + i;
        k->Widoczne = visible[i];
        baza.AddKartaGrobu(k);
        auto* g = new ZG_Zdjecie;
        g->ID = 300 + i;
        g->Widoczne = visible[i];
        baza.AddZdjecieGrupowe(g);
    }
    const struct
    {
        int index;
        // Positions count hidden records too. From index 4 the search passes the hidden 3 and 2
        // and stops at 1, which gives source 101. Index 2 is itself hidden and still gets 1.
        int expectedOffset; // -1 none
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {4, 1}};
    for (const auto& c : cases) {
        const int expected = c.expectedOffset;
        EXPECT_EQ(FindPrevVisibleZrodlo(baza, baza.GetZrodloItem(c.index, false)), expected < 0 ? -1 : 100 + expected)
            << c.index;
        EXPECT_EQ(FindPrevVisibleKartaGrobu(baza, baza.GetKartaGrobuItem(c.index, false)),
                  expected < 0 ? -1 : 200 + expected)
            << c.index;
        EXPECT_EQ(FindPrevVisibleZdjecieGrupowe(baza, baza.GetZdjecieGrupoweItem(c.index, false)),
                  expected < 0 ? -1 : 300 + expected)
            << c.index;
    }
    // The first visible source when the one before it is hidden.
    baza.GetZrodloItem(0, false)->Widoczne = false;
    // Source 101 has only the now hidden 100 before it. The visible 104 after it is not taken
    // instead.
    EXPECT_EQ(FindPrevVisibleZrodlo(baza, baza.GetZrodloItem(1, false)), -1);
    // A record that is not in the list, and none.
    TZrodlo obcy;
    obcy.ID = 555;
    // The list still holds visible sources, yet a record outside it gets -1 and not the last
    // visible one.
    EXPECT_EQ(FindPrevVisibleZrodlo(baza, &obcy), -1);
    EXPECT_EQ(FindPrevVisibleZrodlo(baza, nullptr), -1);
}
