// The event record: its catalogue, stored and display texts, captions, and
// the scope test of reports that events pass their status to.

#include "ModelTestSupport.h"

#include "model/ReportScope.h"
#include "model/TZdarzenie.h"

using namespace orma::test;

namespace {

struct CatalogueEntry
{
    const char* name;
    int id;
};

// The position in this table is the expected position in the catalogue, and the ids are not
// consecutive. "Kategoria" and "Wynik" keep their places here although their values are not
// stored.
constexpr CatalogueEntry kZdarzenie[] = {
    {"Nazwa", 1}, {"Miejsce", 2},  {"Grupa", 3},     {"Kategoria", 4},   {"Data", 5},      {"Wynik", 6},
    {"Opis", 7},  {"Prywatne", 8}, {"Dotyczy", 100}, {"IDDotyczy", 101}, {"Rodzina", 110}, {"ZdjDom", 200},
};

} // namespace

class EventTest : public ModelTest
{
};

TEST_F(EventTest, CatalogueInDataFileOrder)
{
    AttributeCatalog lista;
    lista.Add(QStringLiteral("stale"), 1);
    // With true the earlier entry is removed first, otherwise the count would be 13.
    TZdarzenie::FillAttributeCatalog(lista, true);
    ASSERT_EQ(lista.Count(), 12);
    for (int i = 0; i < lista.Count(); ++i) {
        EXPECT_EQ(lista.Name(i), QLatin1String(kZdarzenie[i].name));
        EXPECT_EQ(lista.Id(i), kZdarzenie[i].id);
    }
    // Without the flag the entries are appended.
    TZdarzenie::FillAttributeCatalog(lista, false);
    // Appending does not merge equal names: 12 + 12 gives 24. The lookup by name ignores letter
    // case and still finds id 6 among the doubled entries.
    EXPECT_EQ(lista.Count(), 24);
    EXPECT_EQ(lista.FindId(QStringLiteral("wynik")), 6);
}

TEST_F(EventTest, NewEventIsPublicAndOwnedByTheHistory)
{
    const TZdarzenie e;
    EXPECT_EQ(e.Prywatne, 10);
    EXPECT_FALSE(e.IsPrywatne());
    EXPECT_EQ(e.Dotyczy, -1);
    EXPECT_EQ(e.IDDotyczy, -1);
    EXPECT_EQ(e.ZdjDom, -1);
    EXPECT_TRUE(e.Data.IsEmpty());

    // What the writer (non-empty stored texts only) writes of a new event.
    AttributeCatalog lista;
    TZdarzenie::FillAttributeCatalog(lista, true);
    QStringList written;
    for (int i = 0; i < lista.Count(); ++i) {
        if (!e.GetAttributeText(lista.Id(i)).isEmpty())
            written << lista.Name(i);
    }
    // The four number fields have a text even at their defaults ("10" and three times "-1"), so
    // they are written. Empty texts and the empty date are left out. The names come in catalogue
    // order.
    EXPECT_EQ(written, QStringList({"Prywatne", "Dotyczy", "IDDotyczy", "ZdjDom"}));
}

// A text that is not wholly a number falls back to -1 for fields 100, 101 and 200, but to 0 for
// field 8. A damaged status therefore makes the event private, although a new event starts as
// public with 10. Dates come back in their stored form, and line breaks in the description are
// kept.
TEST_F(EventTest, StoredTextsRoundTrip)
{
    struct Case
    {
        int id;
        const char* text;
        const char* stored; // what the getter gives back
    };
    const Case cases[] = {
        {1, "Ślub kościelny", "Ślub kościelny"},
        {2, "Kraków", "Kraków"},
        {3, "Uroczystość", "Uroczystość"},
        {5, "#115031900", "#115031900"},
        {5, "#400001900#00001910", "#400001900#00001910"},
        {5, "#NN#", "#NN#"},
        {5, "", ""},
        {7, "Opis\r\ndrugi wiersz", "Opis\r\ndrugi wiersz"},
        {8, "0", "0"},
        {8, "10", "10"},
        {8, "tak", "0"}, // not a number: private
        {8, "", "0"},
        {8, "12abc", "0"}, // never leading digits
        {100, "2", "2"},
        {100, "x", "-1"},
        {101, "10005", "10005"},
        {101, "", "-1"},
        {110, "Nowakowie", "Nowakowie"},
        {200, "10007", "10007"},
        {200, " ", "-1"},
    };
    for (const Case& c : cases) {
        // A new event for each row, so that a fallback value cannot be one left by the row before.
        TZdarzenie e;
        e.SetAttributeText(c.id, QString::fromUtf8(c.text));
        EXPECT_EQ(e.GetAttributeText(c.id), QString::fromUtf8(c.stored)) << c.id << " " << c.text;
    }
}

TEST_F(EventTest, DroppedAndUnknownAttributesChangeNothing)
{
    TZdarzenie e;
    e.Nazwa = QStringLiteral("Chrzest");
    // "Kategoria" and "Wynik" of older files are read and dropped; the id is
    // the reader's, not an attribute.
    for (int id : {4, 6, 99999, 12345}) {
        // A valid number is used on purpose: if 99999 were accepted, ID would become 77 and the
        // check after the loop would fail.
        e.SetAttributeText(id, QStringLiteral("77"));
        // The getter does answer for 99999, with the event's own ID, so an empty text cannot be
        // expected there.
        if (id != 99999) {
            EXPECT_EQ(e.GetAttributeText(id), QString()) << id;
        }
    }
    EXPECT_EQ(e.ID, -1);
    EXPECT_EQ(e.Nazwa, QStringLiteral("Chrzest"));
    EXPECT_EQ(e.Prywatne, 10);
}

TEST_F(EventTest, DisplayTextOfEveryFieldId)
{
    // The date text depends on these shared settings, so they are set before any text is asked
    // for.
    KVData::AddYearEnding = true;
    KVData::Language = QStringLiteral("PL");
    TZdarzenie e;
    e.ID = 10042;
    e.Nazwa = QStringLiteral("Ślub");
    e.Miejsce = QStringLiteral("Kraków");
    e.Grupa = QStringLiteral("Rodzinne");
    e.Data = data(QStringLiteral("#115031900"));
    e.Opis = QStringLiteral("<b>opis</b>");
    // Zero is used to show that a private status gives the text "0" and not an empty one.
    e.Prywatne = 0;
    e.Dotyczy = 1;
    e.IDDotyczy = 10001;
    e.Rodzina = QStringLiteral("Nowakowie");
    e.ZdjDom = 10050;
    // The year ending is joined with a no-break space, so a plain space in the expected text would
    // not match.
    const QString ending = QString(QChar(0x00A0)) + QStringLiteral("r.");

    const std::pair<int, QString> cases[] = {
        {1, QStringLiteral("Ślub")},
        {2, QStringLiteral("Kraków")},
        {3, QStringLiteral("Rodzinne")},
        {4, QString()},
        {5, QStringLiteral("15-03-1900") + ending},
        {6, QString()},
        {7, QStringLiteral("<b>opis</b>")},
        {8, QStringLiteral("0")},
        {100, QStringLiteral("1")},
        {101, QStringLiteral("10001")},
        {110, QStringLiteral("Nowakowie")},
        {200, QStringLiteral("10050")},
        {99999, QStringLiteral("10042")},
        {0, QString()},
        {-1, QString()},
        {12345, QString()},
    };
    // Fields 4 and 6 are in the catalogue but have no value to show, and they give the same empty
    // text as the unknown ids 0, -1 and 12345. The markup in the description comes back unchanged.
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(e.GetFieldText(id), expected) << id;

    // The stored text is the display text except for the date.
    EXPECT_EQ(e.GetAttributeText(5), QStringLiteral("#115031900"));
    // The ID can be read through the stored text but not set through it.
    EXPECT_EQ(e.GetAttributeText(99999), QStringLiteral("10042"));
}

// Setting one attribute leaves the others alone, so an event that already has a status keeps it
// when the element does not mention one. Only a text that is present but not a number turns the
// status to private.
TEST_F(EventTest, ReadingKeepsTheStatusWhenPrywatneIsAbsent)
{
    TZdarzenie e;
    e.Prywatne = 0;
    // A reader passes only the attributes present in the element.
    e.SetAttributeText(1, QStringLiteral("Pogrzeb"));
    EXPECT_EQ(e.Prywatne, 0);
    e.SetAttributeText(8, QStringLiteral("10"));
    EXPECT_FALSE(e.IsPrywatne());
    e.SetAttributeText(8, QStringLiteral("tak"));
    EXPECT_TRUE(e.IsPrywatne());
}

// Captions differ from catalogue names: field 3 is stored as "Grupa" and shown as "Typ", and field
// 100 has a catalogue name but no caption.
TEST_F(EventTest, Captions)
{
    EXPECT_EQ(TZdarzenie::GetFieldName(1), QStringLiteral("Nazwa"));
    EXPECT_EQ(TZdarzenie::GetFieldName(3), QStringLiteral("Typ"));
    EXPECT_EQ(TZdarzenie::GetFieldName(8), QStringLiteral("Prywatne"));
    EXPECT_EQ(TZdarzenie::GetFieldName(99999), QStringLiteral("ID"));
    EXPECT_EQ(TZdarzenie::GetFieldName(100), QString());
}

TEST_F(EventTest, ScopeOfReports)
{
    struct Case
    {
        int zakres;
        int status;
        bool expected;
    };
    // Rule 1 takes each status listed and rule 2 only the exact value 10, so 11 is out just as 0
    // is. Rules 0, 3 and -1 take nothing, even a public event.
    const Case cases[] = {
        {0, 10, false}, {0, 0, false}, {1, 10, true},  {1, 0, true},   {1, 7, true},
        {2, 10, true},  {2, 0, false}, {2, 11, false}, {3, 10, false}, {-1, 10, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CzyWZakresie(c.zakres, c.status), c.expected) << c.zakres << " " << c.status;
        TZdarzenie e;
        e.Prywatne = c.status;
        // The event version must give the same answer as the plain test on the event's Prywatne
        // value.
        EXPECT_EQ(CzyZdarzenieWZakresie(c.zakres, &e), c.expected) << c.zakres << " " << c.status;
    }
    // No event is never in scope, whatever the rule.
    EXPECT_FALSE(CzyZdarzenieWZakresie(1, nullptr));
}
