// The twelve named person-description formats, the presets callers reset a
// format to, and the names built from the flags.

#include "../model/ModelTestSupport.h"

#include "datafile/KV_ListaOpisowOsoby.h"
#include "model/ZestawParametrow.h"

using namespace orma::test;

namespace {

// The flags that tell the presets apart, in one comparable value.
struct Flags
{
    // flagsOf, the tables below and the constructor call in BuildNameFromFlags give these by
    // position. All are bool, so the compiler does not notice two that are swapped; a new flag has
    // to be put at the same place everywhere.
    bool surnameFirst, maidenName, birthDate, birthPlace, deathDate, deathPlace, burialPlace, showId;
    bool operator==(const Flags&) const = default;
};

Flags flagsOf(const KV_OpisOsoby& o)
{
    return {o.surnameFirst, o.maidenName, o.birthDate,   o.birthPlace,
            o.deathDate,    o.deathPlace, o.burialPlace, o.showId};
}

} // namespace

class PersonFormatsTest : public ModelTest
{
};

TEST_F(PersonFormatsTest, TheTwelveNamedFormats)
{
    struct Case
    {
        Flags flags;
        const char* name;
    };
    // The row number is the format's index, built as 6 for surname first, plus 3 for the maiden
    // name, plus a level: 0 dates, 1 with places, 2 with the burial place too. Index 8 is 6 + 0 +
    // 2: surname first, no maiden name, everything else.
    const Case cases[] = {
        {{false, false, true, false, true, false, false, false}, "imię naz. (*d. ur., +d. zg.)"},
        {{false, false, true, true, true, true, false, false}, "imię naz. (*d. ur. m. ur., +d. zg. m. zg.)"},
        {{false, false, true, true, true, true, true, false}, "imię naz. (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)"},
        {{false, true, true, false, true, false, false, false}, "imię naz. [z d. rod.] (*d. ur., +d. zg.)"},
        {{false, true, true, true, true, true, false, false}, "imię naz. [z d. rod.] (*d. ur. m. ur., +d. zg. m. zg.)"},
        {{false, true, true, true, true, true, true, false},
         "imię naz. [z d. rod.] (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)"},
        {{true, false, true, false, true, false, false, false}, "naz. imię (*d. ur., +d. zg.)"},
        {{true, false, true, true, true, true, false, false}, "naz. imię (*d. ur. m. ur., +d. zg. m. zg.)"},
        {{true, false, true, true, true, true, true, false}, "naz. imię (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)"},
        {{true, true, true, false, true, false, false, false}, "naz. imię [z d. rod.] (*d. ur., +d. zg.)"},
        {{true, true, true, true, true, true, false, false}, "naz. imię [z d. rod.] (*d. ur. m. ur., +d. zg. m. zg.)"},
        {{true, true, true, true, true, true, true, false},
         "naz. imię [z d. rod.] (*d. ur. m. ur., +d. zg. m. zg. /m. poch./)"},
    };
    // GetOpis takes showId from this setting, and the table expects it off in every row.
    UstawieniaGlobalne::IDwOpisieOsoby = false;
    const KV_ListaOpisowOsoby lista;
    // Stops the test on another count, because the loop uses the list's count to index the twelve
    // rows of cases.
    ASSERT_EQ(lista.Count(), 12);
    for (int i = 0; i < lista.Count(); ++i) {
        const KV_OpisOsoby o = lista.GetOpis(i);
        EXPECT_EQ(flagsOf(o), cases[i].flags) << i;
        EXPECT_EQ(o.name, QString::fromUtf8(cases[i].name)) << i;
        // The rest at the plain defaults.
        EXPECT_FALSE(o.idFirst || o.fieldList || o.suffix || o.hideRestricted || o.restrictedShowsName) << i;
        EXPECT_TRUE(o.idWithPrefix) << i;
        EXPECT_TRUE(o.separator.isEmpty()) << i;
        EXPECT_EQ(o.birthDateLiving, 1) << i;
        EXPECT_EQ(o.birthDateDeceased, 1) << i;
        EXPECT_EQ(o.deathDateStyle, 1) << i;
    }
}

TEST_F(PersonFormatsTest, GetOpisTakesTheIdSettingOnACopy)
{
    const KV_ListaOpisowOsoby lista;
    UstawieniaGlobalne::IDwOpisieOsoby = true;
    // Index 9 is 6 + 3 + 0: surname first, with maiden name, dates alone. The name stays the same
    // with the id switched on, since the id is not part of it.
    const KV_OpisOsoby o = lista.GetOpis(9);
    EXPECT_EQ(o.name, QStringLiteral("naz. imię [z d. rod.] (*d. ur., +d. zg.)"));
    EXPECT_TRUE(o.showId);
    UstawieniaGlobalne::IDwOpisieOsoby = false;
    EXPECT_FALSE(lista.GetOpis(9).showId); // the stored format kept it off
}

TEST_F(PersonFormatsTest, OutOfRangeIndexTakesTheNearestFormat)
{
    // Indexes come from hand-editable parameter sets and profiles.
    const KV_ListaOpisowOsoby lista;
    // Anything below 0 becomes 0 and anything above 11 becomes 11, while the two ends map to
    // themselves. Names serve for the comparison because all twelve differ.
    const struct
    {
        int index;
        int expected;
    } cases[] = {{-1, 0}, {-1000, 0}, {12, 11}, {99999, 11}, {0, 0}, {11, 11}};
    for (const auto& c : cases)
        EXPECT_EQ(lista.GetOpis(c.index).name, lista.GetOpis(c.expected).name) << c.index;

    ZestawParametrow zestaw;
    // The view variant has to limit the index in the same way: 57 gives format 11.
    zestaw.FormatOpisu = 57;
    EXPECT_EQ(lista.GetOpisWidoku(zestaw.FormatOpisu, zestaw).name, lista.GetOpis(11).name);
}

TEST_F(PersonFormatsTest, GetOpisWidokuLaysTheSetOver)
{
    const KV_ListaOpisowOsoby lista;
    ZestawParametrow zestaw;
    // The three date modes and usunDaneZas are set to values other than the formats' defaults (1
    // and false), so a value that was not carried over would fail the checks.
    zestaw.dataUrZyjacy = 0;
    zestaw.dataUrZmarly = 2;
    zestaw.dataUrZgon = 2;
    zestaw.usunDaneZas = true;
    zestaw.pokazTylkoTytul = false;
    const KV_OpisOsoby o = lista.GetOpisWidoku(0, zestaw);
    // Comes from format 0 itself; the parameter set changes how the date is shown and not whether
    // the format asks for it.
    EXPECT_TRUE(o.birthDate);
    EXPECT_EQ(o.birthDateLiving, 0);
    EXPECT_EQ(o.birthDateDeceased, 2);
    EXPECT_EQ(o.deathDateStyle, 2);
    EXPECT_TRUE(o.hideRestricted);
    EXPECT_FALSE(o.restrictedShowsName);

    // A living person then shows no birth date although the format asks for it.
    TDaneOsoby* p = osoba(1, [](TDaneOsoby& x) {
        x.ImiePierwsze = QStringLiteral("Jan");
        x.Nazwisko = QStringLiteral("Nowak");
        x.Dataur = typed(QStringLiteral("12-03-1950"));
    });
    EXPECT_EQ(p->GetDisplayName(o), QStringLiteral("Jan Nowak"));
    // GetOpis knows nothing of the parameter set, so the birth date mode is 1 again and the date
    // appears. The person is living, so there is no "+" part, and two spaces stand before the
    // bracket.
    EXPECT_EQ(p->GetDisplayName(lista.GetOpis(0)), QStringLiteral("Jan Nowak  (*12-03-1950)"));
}

TEST_F(PersonFormatsTest, FillStringsFillsOnlyAnEmptyList)
{
    const KV_ListaOpisowOsoby lista;
    QStringList empty;
    lista.FillStrings(empty);
    ASSERT_EQ(empty.size(), 12);
    EXPECT_EQ(empty[6], QStringLiteral("naz. imię (*d. ur., +d. zg.)"));

    // A list that already has an entry is left as it is, neither cleared nor extended.
    QStringList held{QStringLiteral("x")};
    lista.FillStrings(held);
    EXPECT_EQ(held, QStringList{QStringLiteral("x")});

    EXPECT_EQ(ListaOpisowOsoby().Count(), 12);
    // Both calls give the same object, so callers share one list.
    EXPECT_EQ(&ListaOpisowOsoby(), &ListaOpisowOsoby());
}

TEST_F(PersonFormatsTest, Presets)
{
    struct Case
    {
        int kind;
        int start; // index of the named format reset
        Flags flags;
        int dateModes;    // -1: kept (all 1 here)
        const char* name; // kept: presets never rebuild the name
    };
    // The start formats differ from the result, which makes the change visible. Kind 0 keeps
    // surnameFirst and maidenName, as its two rows show, while kinds 1 to 4 set them: kind 1 turns
    // format 8 (true, false) into (false, true), and kind 2 turns format 0 (false, false) into
    // (true, true).
    const Case cases[] = {
        {0, 6, {true, false, false, false, false, false, false, false}, 1, "naz. imię (*d. ur., +d. zg.)"},
        {0, 3, {false, true, false, false, false, false, false, false}, 1, "imię naz. [z d. rod.] (*d. ur., +d. zg.)"},
        {1, 8, {false, true, false, false, false, false, false, false}, 1, nullptr},
        {2, 0, {true, true, false, false, false, false, false, false}, 1, nullptr},
        {3, 11, {true, false, false, false, false, false, false, false}, 1, nullptr},
        {4, 8, {false, true, true, false, true, false, false, false}, 2, nullptr},
        {10, 6, {false, true, true, true, true, true, true, true}, 1, nullptr},
        {100, 6, {false, true, true, true, true, true, true, true}, 1, nullptr},
        {7, 5, {false, true, true, true, true, true, true, false}, 1, nullptr}, // unknown kind: flags kept
    };
    const KV_ListaOpisowOsoby lista;
    for (const Case& c : cases) {
        KV_OpisOsoby o = lista.GetOpis(c.start);
        // Switched on beforehand to see what the preset does with each: idFirst is cleared, even
        // by the unknown kind 7, fieldList survives for kind 100 alone, and suffix is not touched.
        o.idFirst = true;
        o.fieldList = true;
        o.suffix = true;
        const QString name = o.name;
        o.InitByType(c.kind);
        EXPECT_EQ(flagsOf(o), c.flags) << c.kind;
        EXPECT_EQ(o.birthDateLiving, c.dateModes) << c.kind;
        EXPECT_EQ(o.birthDateDeceased, c.dateModes) << c.kind;
        EXPECT_EQ(o.deathDateStyle, c.dateModes) << c.kind;
        EXPECT_FALSE(o.idFirst) << c.kind;
        EXPECT_EQ(o.fieldList, c.kind == 100) << c.kind;
        EXPECT_EQ(o.idWithPrefix, c.kind != 100) << c.kind;
        // Kind 100 is the field list: values parted by "#", and the id without its prefix.
        EXPECT_EQ(o.separator, c.kind == 100 ? QStringLiteral("#") : QString()) << c.kind;
        EXPECT_TRUE(o.suffix) << c.kind;
        EXPECT_EQ(o.name, name) << c.kind;
        // Rows with nullptr leave the literal out; the check above already compares the name with
        // the one before the preset.
        if (c.name) {
            EXPECT_EQ(o.name, QString::fromUtf8(c.name)) << c.kind;
        }
    }
}

TEST_F(PersonFormatsTest, BuildNameFromFlags)
{
    struct Case
    {
        Flags flags;
        const char* name;
    };
    // One date or place flag is enough to open the bracket with both marks, and a side without
    // details keeps its bare mark: deathPlace alone gives "(*, +m. zg.)". With none of these flags
    // there is no bracket at all.
    const Case cases[] = {
        {{false, false, false, false, false, true, false, false}, "imię naz. (*, +m. zg.)"},
        {{false, false, false, true, false, false, false, false}, "imię naz. (*m. ur., +)"},
        {{true, true, false, false, false, false, false, false}, "naz. imię [z d. rod.]"},
        {{false, false, false, false, false, false, true, false}, "imię naz. (*, +/m. poch./)"},
        {{false, false, false, false, false, false, false, true}, "imię naz."}, // the id is not named
    };
    for (const Case& c : cases) {
        const Flags& f = c.flags;
        // This constructor builds the name from the flags it is given, unlike InitByType, which
        // leaves the name alone.
        const KV_OpisOsoby o(f.surnameFirst, f.maidenName, f.birthDate, f.birthPlace, f.deathDate, f.deathPlace,
                             f.burialPlace, f.showId);
        EXPECT_EQ(o.name, QString::fromUtf8(c.name));
        EXPECT_EQ(flagsOf(o), f);
    }
}
