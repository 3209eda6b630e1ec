// The place record: catalogue, stored and display texts, captions, column
// lists, the address text, comparison of every field id, and the kinds of
// the uses of a place name.

#include "ModelTestSupport.h"

#include "model/TMiejsce.h"

using namespace orma::test;

namespace {

// One expected row of the field table, used both to check the catalogue and captions and to fill
// every text field in the comparison test. The member pointer lets a test read the field directly,
// without going through the accessor it is checking.
struct CatalogueField
{
    const char* attribute;
    int id;
    QString TMiejsce::*member; // null for the default-picture id
    const char* caption;
};

// The catalogue in data-file order.
const CatalogueField kCatalogue[] = {
    {"NAZ", 5, &TMiejsce::Nazwa, "Nazwa"},
    {"KAT", 10, &TMiejsce::Kategoria, "Kategoria"},
    {"OPIS", 15, &TMiejsce::Opis, "Opis"},
    {"UL", 20, &TMiejsce::Ulica, "Ulica"},
    {"NR", 21, &TMiejsce::Numer, "Numer"},
    {"MSC", 25, &TMiejsce::Miejscowosc, "Miejscowość"},
    {"KOD", 30, &TMiejsce::Kod, "Kod"},
    {"POCZ", 32, &TMiejsce::Poczta, "Poczta"},
    {"WOJ", 35, &TMiejsce::Wojewodztwo, "Województwo"},
    {"PN", 40, &TMiejsce::Panstwo, "Państwo"},
    {"PARAFIA", 42, &TMiejsce::Parafia, "Parafia"},
    {"SZ", 45, &TMiejsce::Szerokosc, "Szer. geogr."},
    {"DL", 50, &TMiejsce::Dlugosc, "Dł. geogr."},
    {"ZDJ_DOM", 60, nullptr, ""},
};

// Drops the captions so that one comparison covers both the ids and their order.
QList<int> ids(const FieldList& list)
{
    QList<int> out;
    for (const FieldListEntry& e : list)
        out.append(e.id);
    return out;
}

// A place with uses of the given kinds.
TMiejsce withUses(std::initializer_list<int> kinds)
{
    // Owner id 1 and second id -1 are fillers, since the counts depend on the kind alone. A kind
    // given twice makes two uses.
    TMiejsce m;
    for (int k : kinds)
        m.AddOdw(k, 1, -1);
    return m;
}

} // namespace

// The places tested here are local objects never added to baza. The database matters only for the
// state they consult through it, such as RodzajMiejsc and the change count.
class PlaceTest : public ModelTest
{
};

TEST_F(PlaceTest, NewPlace)
{
    const TMiejsce m;
    EXPECT_EQ(m.ID, -1);
    EXPECT_TRUE(m.Widoczne);
    EXPECT_EQ(m.IdZdjecieDom, -1);
    EXPECT_EQ(m.GetOdwCount(), 0);
    EXPECT_TRUE(m.Zdjecia.isEmpty());
    // A missing default picture is written as the text "-1", not as an empty text.
    EXPECT_EQ(m.GetAttributeText(60), QStringLiteral("-1"));
}

TEST_F(PlaceTest, CatalogueInFileOrderAndEveryFieldRoundTrips)
{
    AttributeCatalog catalogue;
    // This entry shows what the flag does: with false the 14 fields are appended after it, giving
    // 15, and with true the list is emptied first, giving 14.
    catalogue.Add(QStringLiteral("kept"), 1);
    TMiejsce::FillAttributeCatalog(catalogue, false);
    ASSERT_EQ(catalogue.Count(), 1 + static_cast<int>(std::size(kCatalogue)));
    TMiejsce::FillAttributeCatalog(catalogue, true);
    ASSERT_EQ(catalogue.Count(), static_cast<int>(std::size(kCatalogue)));
    for (int i = 0; i < catalogue.Count(); ++i) {
        EXPECT_EQ(catalogue.Name(i), QLatin1String(kCatalogue[i].attribute));
        EXPECT_EQ(catalogue.Id(i), kCatalogue[i].id);
    }

    TMiejsce m;
    for (const CatalogueField& f : kCatalogue) {
        // Each text carries its own field id, such as "wartość 25", so a value stored in the wrong
        // member is noticed. The picture id needs a text that reads as a number.
        const QString value = f.member ? QStringLiteral("wartość %1").arg(f.id) : QStringLiteral("10077");
        m.SetAttributeText(f.id, value);
        EXPECT_EQ(m.GetAttributeText(f.id), value) << f.attribute;
        EXPECT_EQ(m.GetFieldText(f.id), value) << f.attribute;
        if (f.member) {
            EXPECT_EQ(m.*f.member, value) << f.attribute;
        }
        EXPECT_EQ(TMiejsce::GetFieldName(f.id), QString::fromUtf8(f.caption)) << f.attribute;
    }
    EXPECT_EQ(m.IdZdjecieDom, 10077);

    // The field holds 10077 before the first pass, so the empty text must reset it to -1. A text
    // has to be a number as a whole: "5x" does not give 5.
    for (const char* text : {"", "abc", "5x"}) {
        m.SetAttributeText(60, QString::fromUtf8(text));
        EXPECT_EQ(m.IdZdjecieDom, -1) << text;
    }
    // Only catalogue fields are set.
    m.ID = 12;
    // Ids 99999 and 18 can be shown by GetFieldText, as the record id and the count of uses, but
    // they are not stored fields, so setting them changes nothing.
    m.SetAttributeText(99999, QStringLiteral("13"));
    m.SetAttributeText(18, QStringLiteral("13"));
    EXPECT_EQ(m.ID, 12);
    EXPECT_EQ(m.GetOdwCount(), 0);
}

TEST_F(PlaceTest, ChangesAreCountedWhileCounting)
{
    TMiejsce m;
    baza.SetChangeCounting(true);
    m.SetAttributeText(5, QStringLiteral("Kraków"));
    m.SetAttributeText(5, QStringLiteral("Kraków"));
    m.SetAttributeText(60, QStringLiteral("-1"));
    m.SetAttributeText(99999, QStringLiteral("1"));
    // Only the first call counts. The second repeats the same name, the picture id is already -1,
    // and 99999 is not a field that can be set.
    EXPECT_EQ(baza.LiczbaZmian, 1);
}

// Field 18 counts the uses of the kind of the places list's last search.
TEST_F(PlaceTest, ReferenceCountDisplay)
{
    // Kinds 1, 1, 11, 21 and 23: code 0 finds the two of kind 1, code 10 finds 11, code 20 finds
    // 21 and 23, and a negative code finds all five.
    TMiejsce m = withUses({1, 1, 11, 21, 23});
    m.ID = 10500;
    const struct
    {
        int rodzaj;
        const char* text;
    } cases[] = {{-2, "5"}, {-1, "5"}, {0, "2"}, {1, "2"}, {10, "1"}, {20, "2"}, {23, "1"}, {5, "-"}, {12, "-"}};
    for (const auto& c : cases) {
        // GetFieldText has no parameter for the kind and takes it from the database in use, while
        // GetReferenceCount below is given it directly.
        baza.RodzajMiejsc = c.rodzaj;
        EXPECT_EQ(m.GetFieldText(18), QString::fromLatin1(c.text)) << c.rodzaj;
        // A dash is not a number, so toInt gives 0 and the same table serves both calls.
        EXPECT_EQ(m.GetReferenceCount(c.rodzaj), QString::fromLatin1(c.text).toInt()) << c.rodzaj;
    }
    EXPECT_EQ(m.GetFieldText(99999), QStringLiteral("10500"));
    for (int id : {0, 1, 19, 55, 61, 1000})
        EXPECT_EQ(m.GetFieldText(id), QString()) << id;

    // Without a database in use every use counts.
    gBaza = nullptr;
    // RodzajMiejsc is still 12 from the last case, which would show "-", so the 5 proves that it
    // is not consulted.
    EXPECT_EQ(m.GetFieldText(18), QStringLiteral("5"));
    // The pointer is global and outlives this test body. The checks above are EXPECT, which do not
    // leave the function, so this line is reached even when one fails.
    gBaza = &baza;
}

TEST_F(PlaceTest, UsesOfTheName)
{
    TMiejsce m = withUses({1});
    m.AddOdw(22, 10050, 10010);
    EXPECT_EQ(m.GetOdwCount(), 2);
    const TMiejsceOdw odw = m.GetOdw(1);
    EXPECT_EQ(odw.Rodzaj, 22);
    EXPECT_EQ(odw.IdObiektu, 10050);
    EXPECT_EQ(odw.IdDrugie, 10010);
    // The indices just outside both ends give a default use instead of reading past the list.
    for (int index : {-1, 2}) {
        const TMiejsceOdw none = m.GetOdw(index);
        EXPECT_EQ(none.Rodzaj, 0);
        EXPECT_EQ(none.IdObiektu, -1);
    }
    m.ClearOdw();
    EXPECT_EQ(m.GetReferenceCount(-2), 0);
}

TEST_F(PlaceTest, KindMatching)
{
    const struct
    {
        // Either a single kind or a group code: 0 stands for kinds 1 to 6, 10 for 11 to 14, 20 for
        // 21 to 23, and -1 or -2 for all. No kind 7 exists, so it matches nothing.
        int kod;
        std::initializer_list<int> matching;
    } cases[] = {
        {0, {1, 2, 3, 4, 5, 6}},
        {10, {11, 12, 13, 14}},
        {20, {21, 22, 23}},
        {5, {5}},
        {13, {13}},
        {-2, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21, 22, 23}},
        {-1, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21, 22, 23}},
        {7, {}},
    };
    for (const auto& c : cases) {
        for (int rodzaj : {1, 2, 3, 4, 5, 6, 11, 12, 13, 14, 21, 22, 23}) {
            const bool expected = std::find(c.matching.begin(), c.matching.end(), rodzaj) != c.matching.end();
            TMiejsceOdw odw;
            odw.Rodzaj = rodzaj;
            EXPECT_EQ(odw.MatchesKind(c.kod), expected) << "code " << c.kod << " kind " << rodzaj;
        }
    }
}

TEST_F(PlaceTest, KindCaptionsAndKindList)
{
    TMiejsceOdw odw;
    odw.Rodzaj = 13;
    EXPECT_EQ(odw.GetKindName(), QStringLiteral("m. zaręczyny"));
    // An argument takes the place of the object's own kind, here 13, and may also be a group code.
    EXPECT_EQ(odw.GetKindName(0), QStringLiteral("m. dotyczące osób"));
    EXPECT_EQ(odw.GetKindName(23), QStringLiteral("m. zd. dla historii"));
    gTeksty->KodJezyka = QStringLiteral("EN");
    EXPECT_EQ(odw.GetKindName(), QStringLiteral("p. of engagements"));
    EXPECT_EQ(odw.GetKindName(1), QStringLiteral("p. of births"));
    // The language is set back because the captions checked below are Polish.
    gTeksty->KodJezyka = QStringLiteral("PL");

    FieldList list{{QStringLiteral("stale"), 99}};
    TMiejsceOdw::FillKindList(list, true, true);
    // The first flag empties the list, so the stale entry is gone. The second adds the entry -2
    // for all places at the head.
    EXPECT_EQ(ids(list), (QList<int>{-2, 0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 20, 21, 22, 23}));
    EXPECT_EQ(list.first().caption, QStringLiteral("Wszystkie miejsca"));
    EXPECT_EQ(list.at(1).caption, QStringLiteral("m. dotyczące osób"));
    EXPECT_EQ(list.at(2).caption, QStringLiteral("m. urodzenia"));
    EXPECT_EQ(list.last().caption, QStringLiteral("m. zd. dla historii"));
    TMiejsceOdw::FillKindList(list, false, false);
    // With both flags false the 17 entries stay and 16 follow them, without -2, so the first new
    // one is 0 at index 17.
    EXPECT_EQ(list.size(), 17 + 16);
    EXPECT_EQ(list.at(17).id, 0);
}

TEST_F(PlaceTest, ColumnListsAndAddress)
{
    FieldList list{{QStringLiteral("stale"), 99}};
    TMiejsce::FillColumnList(list);
    // The default picture, id 60, is not offered as a column, while the computed count 18 and the
    // record id 99999 are.
    EXPECT_EQ(ids(list), (QList<int>{5, 10, 15, 18, 20, 21, 25, 30, 32, 35, 40, 42, 45, 50, 99999}));
    EXPECT_EQ(list.at(3).caption, QStringLiteral("L. odwołań"));
    EXPECT_EQ(list.last().caption, QStringLiteral("ID"));

    QList<RaportItem> columns;
    TMiejsce::FillDefaultColumns(columns);
    const std::pair<int, int> expected[] = {{5, 200},  {10, 100}, {15, 100}, {18, 80},  {20, 140}, {21, 50},
                                            {25, 140}, {40, 110}, {42, 110}, {45, 100}, {50, 100}};
    // This has to stop the test on a mismatch, because the loop runs to the size of columns and
    // would read past the end of expected.
    ASSERT_EQ(columns.size(), static_cast<qsizetype>(std::size(expected)));
    for (int i = 0; i < columns.size(); ++i) {
        EXPECT_EQ(columns[i].Id, expected[i].first);
        EXPECT_EQ(columns[i].Width, expected[i].second);
        EXPECT_EQ(columns[i].Caption, TMiejsce::GetFieldName(expected[i].first));
    }

    const struct
    {
        const char* ulica;
        const char* numer;
        int ktory;
        const char* expected;
    } cases[] = {
        {"Długa", "5a", 1, "Długa"}, {"Długa", "5a", 2, "5a"}, {"Długa", "5a", 3, "Długa 5a"},
        {"Długa", "", 0, "Długa"},   {"", "5a", 3, "5a"},      {"", "", 3, ""},
    };
    for (const auto& c : cases) {
        TMiejsce m;
        m.Ulica = QString::fromUtf8(c.ulica);
        m.Numer = QString::fromUtf8(c.numer);
        // The blank appears only between two texts that are both present: "Długa" and "5a" give
        // "Długa 5a", but an empty street gives "5a" with no blank before it.
        EXPECT_EQ(m.GetAdresText(c.ktory), QString::fromUtf8(c.expected)) << c.ktory;
    }
}

TEST_F(PlaceTest, CompareEveryFieldId)
{
    TMiejsce a;
    TMiejsce b;
    for (const CatalogueField& f : kCatalogue) {
        if (f.member) {
            a.*f.member = QStringLiteral("Lwów");
            // Treating Ł as a plain L would put Łask before Lwów, because a precedes w, so this
            // pair tells the two orders apart.
            b.*f.member = QStringLiteral("Łask"); // after "L" in Polish order
        }
    }
    // Both a comma and a dot are read as the decimal sign, so this is 50.05 against 50.1.
    a.Szerokosc = QStringLiteral("50,05");
    b.Szerokosc = QStringLiteral("50.1");
    a.Dlugosc = QStringLiteral("9.5");
    b.Dlugosc = QStringLiteral("19,5"); // a text order would put it first
    for (int id : {5, 10, 15, 20, 21, 25, 30, 32, 35, 40, 42, 45, 50}) {
        EXPECT_LT(a.Compare(b, id, false), 0) << id;
        EXPECT_GT(b.Compare(a, id, false), 0) << id;
        // The last argument reverses the order: a comes before b, so the reversed result is 1.
        EXPECT_EQ(a.Compare(b, id, true), 1) << id;
        EXPECT_EQ(a.Compare(a, id, true), 0) << id;
    }

    // Coordinates: empty or unreadable texts count as -999, first in ascending order.
    const struct
    {
        const char* x;
        const char* y;
        int sign;
    } coordinates[] = {
        {"", "-90", -1}, {"abc", "-500", -1}, {"", "abc", 0}, {"-999", "", 0}, {"52,2", "52.2", 0}, {"1e1", "9", 1},
    };
    // So "abc" comes before "-500", two unreadable texts are equal, and "1e1" is read as 10, which
    // is more than 9.
    for (const auto& c : coordinates) {
        a.Szerokosc = QString::fromLatin1(c.x);
        b.Szerokosc = QString::fromLatin1(c.y);
        EXPECT_EQ(sign(a.Compare(b, 45, false)), c.sign) << c.x << " " << c.y;
    }

    // Uses of the list's kind.
    a.AddOdw(1, 1, -1);
    b.AddOdw(11, 1, -2);
    b.AddOdw(12, 1, -2);
    // With -2 all uses count, 1 against 2. With 0 only uses by persons count, 1 against 0, and the
    // order turns round.
    baza.RodzajMiejsc = -2;
    EXPECT_LT(a.Compare(b, 18, false), 0);
    baza.RodzajMiejsc = 0;
    EXPECT_GT(a.Compare(b, 18, false), 0);
    EXPECT_EQ(a.Compare(b, 18, true), -1);

    a.ID = 900;
    b.ID = 10000;
    // Ids compare as numbers; as texts, "10000" would come before "900".
    EXPECT_LT(a.Compare(b, 99999, false), 0);
    EXPECT_EQ(a.Compare(b, 99999, true), 1);
    // The default picture compares by its text.
    a.IdZdjecieDom = 9;
    b.IdZdjecieDom = 10;
    // As texts "9" comes after "10", the opposite of the numeric order.
    EXPECT_GT(a.Compare(b, 60, false), 0);
    // Unknown ids do not order.
    for (int id : {0, 1, 19, 1000})
        EXPECT_EQ(a.Compare(b, id, false), 0) << id;
}
