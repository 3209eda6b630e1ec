// Sort orders of the eight lists (registry, the portable edition's files,
// defaults at first start, copies of the database writing nothing) and person
// filters kept as INI sections.

#include "ServiceTestSupport.h"

#include "datafile/SortFilterStorage.h"
#include "model/KVFiltr.h"

#include <array>
#include <variant>

using namespace orma::test;

namespace {

using Keys = std::array<int, 6>; // Kol1, Kol1K, Kol2, Kol2K, Kol3, Kol3K

// Puts each column next to its direction, so a whole order compares in one assertion: {3, 0, -1,
// 0, -1, 0} is column 3 with direction 0 and two unused columns. The stored form is ordered
// differently, with the three columns first and then the three directions.
Keys keysOf(const KVSortSettings& s)
{
    return {s.Kol1, s.Kol1K, s.Kol2, s.Kol2K, s.Kol3, s.Kol3K};
}

const QStringList& listNames()
{
    static const QStringList names{"SortOsoby", "SortZdjecia", "SortWidoki", "SortZwiazki",
                                   "SortKG",    "SortZG",      "SortZrodla", "SortMiejsca"};
    return names;
}

// Finds the list in the table of names and member pointers and returns a reference into the given
// database. An unknown name is recorded as a failure without stopping the test, and
// SortSettingsOsoby is returned so that the reference stays valid.
KVSortSettings& byName(KVBaza& baza, const QString& name)
{
    for (const KVBaza::SortSettingsName& s : KVBaza::SortSettingsTable()) {
        if (name == QLatin1String(s.name))
            return baza.*s.settings;
    }
    ADD_FAILURE() << name.toStdString();
    return baza.SortSettingsOsoby;
}

// Stores the values as text, which lets a case hold something that is not a number, such as abc
// for Kol2. The assertion inside ends this helper alone; the calling test goes on after a failure.
void writeRegistry(const QString& key, const QList<std::pair<QString, QString>>& values)
{
    Registry registry;
    ASSERT_TRUE(registry.OpenKey(key, true));
    for (const auto& [name, value] : values)
        registry.WriteString(name, value);
    registry.CloseKey();
}

} // namespace

// Runs each test with the registry edition and no stored orders. The keys are deleted both before
// and after a test, so neither an earlier run nor a test that stopped halfway can supply values to
// the next one.
class SortSettingsTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        gWersjaMobilna = false;
        clearRegistry();
    }
    void TearDown() override
    {
        clearRegistry();
        ModelTest::TearDown();
    }
    static void clearRegistry()
    {
        for (const QString& name : listNames())
            deleteRegistryKey(name);
    }

    // Built with the fixture, before SetUp changes the flag, and destroyed after TearDown, so it
    // holds the values from before the test and puts them back last.
    GlobalsSnapshot globals;
};

TEST_F(SortSettingsTest, FirstStartGivesEveryListItsDefault)
{
    LoadSortSettings(baza);
    struct Case
    {
        const char* list;
        Keys keys;
    } cases[] = {
        {"SortOsoby", {2, 0, 4, -1, 7, -1}},    {"SortZdjecia", {1, 0, -1, -1, -1, -1}},
        {"SortWidoki", {1, 0, -1, -1, -1, -1}}, {"SortZwiazki", {1, 0, 2, -1, -1, -1}},
        {"SortKG", {1, 0, -1, -1, -1, -1}},     {"SortZG", {0, 0, -1, -1, -1, -1}},
        {"SortZrodla", {1, 0, -1, -1, -1, -1}}, {"SortMiejsca", {5, 0, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        const KVSortSettings& s = byName(baza, QString::fromLatin1(c.list));
        EXPECT_EQ(keysOf(s), c.keys) << c.list;
        EXPECT_TRUE(s.Aktywne) << c.list;
    }
    EXPECT_TRUE(baza.FolderUstawien.isEmpty());
    SaveSortSettings(baza); // leave nothing for the next test to read
}

// Reads one list through the overload that takes a registry object and applies no default. Kol3
// and Kol1K are read after Kol2: in the broken case 3 is taken, abc stops the reading, and the 4
// and the 1 are not used. Aktywne depends on column 1, so -1 there makes the list inactive even
// though Kol2 is 4.
TEST_F(SortSettingsTest, StoredValuesInTheRegistry)
{
    struct Case
    {
        const char* what;
        QList<std::pair<QString, QString>> values;
        Keys keys;
        bool active;
    } cases[] = {
        {"all six",
         {{"Kol1", "8"}, {"Kol2", "2"}, {"Kol3", "4"}, {"Kol1K", "1"}, {"Kol2K", "0"}, {"Kol3K", "5"}},
         {8, 1, 2, 0, 4, 5},
         true},
        // Column 1 alone: the other columns stay -1, the directions as constructed.
        {"only Kol1", {{"Kol1", "3"}}, {3, 0, -1, 0, -1, 0}, true},
        // The first value that is not a number ends the reading.
        {"broken Kol2", {{"Kol1", "3"}, {"Kol2", "abc"}, {"Kol3", "4"}, {"Kol1K", "1"}}, {3, 0, -1, 0, -1, 0}, true},
        {"Kol1 -1", {{"Kol1", "-1"}, {"Kol2", "4"}}, {-1, 0, 4, 0, -1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the keys of the case before would remain: after "all six", the case "only
        // Kol1" would still find 2 in Kol2.
        clearRegistry();
        writeRegistry(QStringLiteral("SortZdjecia"), c.values);
        KVSortSettings s;
        Registry registry;
        LoadSortSettings(s, &registry, QStringLiteral("SortZdjecia"));
        EXPECT_EQ(keysOf(s), c.keys);
        EXPECT_EQ(s.Aktywne, c.active);
    }

    // A stored -1 in column 1 gives the list its default at start.
    clearRegistry();
    // SortOsoby tests the replacement by the default and SortMiejsca the opposite: its column 10
    // is kept, and the unused columns have direction 0 as constructed, not the -1 of the default
    // order.
    writeRegistry(QStringLiteral("SortOsoby"), {{"Kol1", "-1"}});
    writeRegistry(QStringLiteral("SortMiejsca"), {{"Kol1", "10"}});
    LoadSortSettings(baza);
    EXPECT_EQ(keysOf(baza.SortSettingsOsoby), (Keys{2, 0, 4, -1, 7, -1}));
    EXPECT_EQ(keysOf(baza.SortSettingsMiejsca), (Keys{10, 0, -1, 0, -1, 0}));
    SaveSortSettings(baza);
}

TEST_F(SortSettingsTest, OrdersSurviveTheRunAndCopiesWriteNothing)
{
    LoadSortSettings(baza);
    baza.SortSettingsZwiazki.Set(19, 1, 7, 0, 3, 1);
    baza.SortSettingsKG.Set(-1, 0, 5, 0, 6, 0);

    // A copy loaded for an export is destroyed with its construction values.
    void (*hook)(const KVBaza&) = KVBaza::SaveSortSettings;
    // Puts the real save function into the hook, so that the end of the inner scope runs it for
    // kopia, which has not loaded any orders.
    KVBaza::SaveSortSettings = &SaveSortSettings;
    {
        KVBaza kopia;
        kopia.SortSettingsZwiazki.Set(1, 0, -1, 0, -1, 0);
    }
    // Restored at once, because the databases created further down are destroyed in this test too
    // and are meant to be saved by the explicit calls.
    KVBaza::SaveSortSettings = hook;
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("SortZwiazki")));

    SaveSortSettings(baza);
    KVBaza nastepna;
    LoadSortSettings(nastepna);
    EXPECT_EQ(keysOf(nastepna.SortSettingsZwiazki), (Keys{19, 1, 7, 0, 3, 1}));
    // An unsorted list is stored unsorted and gets its default next time.
    EXPECT_EQ(keysOf(nastepna.SortSettingsKG), (Keys{1, 0, -1, -1, -1, -1}));
    // This first save after loading uses up the right of nastepna to write. The change to column 2
    // below must not reach the registry, so trzecia still finds 19.
    SaveSortSettings(nastepna);
    // Only the database that read the orders writes them, and only once.
    nastepna.SortSettingsZwiazki.Set(2, 0, -1, 0, -1, 0);
    SaveSortSettings(nastepna);
    KVBaza trzecia;
    LoadSortSettings(trzecia);
    EXPECT_EQ(trzecia.SortSettingsZwiazki.Kol1, 19);
    SaveSortSettings(trzecia);
}

// Covers the second storage form, one INI file per list in the Sort folder. The defaults are the
// same as with the registry, but a missing value reads differently: Kol1=3 alone gives {3, -1, -1,
// -1, -1, -1} here and {3, 0, -1, 0, -1, 0} there.
TEST_F(SortSettingsTest, PortableEditionKeepsFilesInTheConfigurationFolder)
{
    QTemporaryDir config;
    gWersjaMobilna = true;
    // The slash at the end is needed, since file paths are made by appending to this text.
    gConfigFolder = config.path() + QLatin1Char('/');
    ASSERT_TRUE(writeFile(gConfigFolder + QStringLiteral("Sort/SortZrodla"), "[Ogolne]\nKol1=3\n"));

    LoadSortSettings(baza);
    EXPECT_EQ(baza.FolderUstawien, gConfigFolder + QStringLiteral("Sort/"));
    // A missing direction reads -1: descending.
    EXPECT_EQ(keysOf(baza.SortSettingsZrodla), (Keys{3, -1, -1, -1, -1, -1}));
    EXPECT_EQ(keysOf(baza.SortSettingsOsoby), (Keys{2, 0, 4, -1, 7, -1}));

    baza.SortSettingsZG.Set(30, 1, -1, 0, -1, 0);
    SaveSortSettings(baza);
    const IniFile ini(gConfigFolder + QStringLiteral("Sort/SortZG"));
    EXPECT_EQ(ini.ReadSection(QStringLiteral("Ogolne")),
              (QStringList{"Kol1", "Kol2", "Kol3", "Kol1K", "Kol2K", "Kol3K"}));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Ogolne"), QStringLiteral("Kol1"), 0), 30);
    EXPECT_FALSE(Registry().KeyExists(QStringLiteral("SortZG")));
}

// ---- person filters ---------------------------------------------------------------------------

namespace {

using FiltrMember = std::variant<int KVFiltr::*, bool KVFiltr::*, QString KVFiltr::*>;

// Every key of the stored form with the member it must land in.
const QList<std::pair<const char*, FiltrMember>>& filtrKeys()
{
    // The order matters as well: the round trip compares it with the order of the keys in the
    // written section. A key added to the stored form needs its entry at the same position here,
    // spelled as in the file.
    static const QList<std::pair<const char*, FiltrMember>> keys{
        {"Name", &KVFiltr::Name},
        {"Kol1", &KVFiltr::Kol1},
        {"Oper1", &KVFiltr::Oper1},
        {"War1", &KVFiltr::War1},
        {"Kol2", &KVFiltr::Kol2},
        {"Oper2", &KVFiltr::Oper2},
        {"War2", &KVFiltr::War2},
        {"Kol3", &KVFiltr::Kol3},
        {"Oper3", &KVFiltr::Oper3},
        {"War3", &KVFiltr::War3},
        {"Kol4", &KVFiltr::Kol4},
        {"Oper4", &KVFiltr::Oper4},
        {"War4", &KVFiltr::War4},
        {"Kobiety", &KVFiltr::Kobiety},
        {"Men", &KVFiltr::Men},
        {"Nieznana", &KVFiltr::Nieznana},
        {"Zmarla", &KVFiltr::Zmarla},
        {"BlednaDataZgonu", &KVFiltr::BlednaDataZgonu},
        {"BrakRodzicow", &KVFiltr::BrakRodzicow},
        {"RodzicChrzestny", &KVFiltr::RodzicChrzestny},
        {"BrakWspolmalzonkow", &KVFiltr::BrakWspolmalzonkow},
        {"WiecejNizJedenZwiazek", &KVFiltr::WiecejNizJedenZwiazek},
        {"Rocznice", &KVFiltr::Rocznice},
        {"ZdjecieDomyslne", &KVFiltr::ZdjecieDomyslne},
        {"Multimdia", &KVFiltr::Multimdia},
        {"Zrodla", &KVFiltr::Zrodla},
        {"Dokumentacja", &KVFiltr::Dokumentacja},
        {"Zdarzenia", &KVFiltr::Zdarzenia},
        {"Notatki", &KVFiltr::Notatki},
        {"Opis", &KVFiltr::Opis},
        {"KartaGrobu", &KVFiltr::KartaGrobu},
        {"Zadania", &KVFiltr::Zadania},
        {"Komentarze", &KVFiltr::Komentarze},
        {"Monografie", &KVFiltr::Monografie},
        {"Single", &KVFiltr::Single},
        {"PierwszaZyje", &KVFiltr::PierwszaZyje},
        {"DrugaZyje", &KVFiltr::DrugaZyje},
        {"BrakDzieci", &KVFiltr::BrakDzieci},
        {"ZwiazkiNiepelne", &KVFiltr::ZwiazkiNiepelne},
        {"BledneZwiazki", &KVFiltr::BledneZwiazki},
        {"DzieciStatusAdopcja", &KVFiltr::DzieciStatusAdopcja},
        {"DzieciStatusWatpliwe", &KVFiltr::DzieciStatusWatpliwe},
        {"BrakRodziciowMaz", &KVFiltr::BrakRodziciowMaz},
        {"BrakRodziciowZona", &KVFiltr::BrakRodziciowZona},
        {"BrakInnychZwiazkowMaz", &KVFiltr::BrakInnychZwiazkowMaz},
        {"BrakInnychZwiazkowZona", &KVFiltr::BrakInnychZwiazkowZona},
        {"Prywatne", &KVFiltr::Prywatne},
        {"Domyslne", &KVFiltr::Domyslne},
        {"BrakPowiazaniaZPlikiem", &KVFiltr::BrakPowiazaniaZPlikiem},
        {"DaneKompletne", &KVFiltr::DaneKompletne},
        {"Valid", &KVFiltr::Valid},
        {"OperatorAnd", &KVFiltr::OperatorAnd},
    };
    return keys;
}

// A value for the key's position that differs from the reset value and from
// the values of the other keys (flags alternate, starting opposite to reset).
QString valueFor(int i, const FiltrMember& m)
{
    // The type of the member picks the form: an int at position 1 becomes 101, a text at position
    // 0 becomes "tekst 0". A flag gets the opposite of its value in a newly built filter; true is
    // written as 7, so a non-zero value other than 1 is covered too.
    return std::visit(
        [i](auto member) -> QString {
            using T = std::decay_t<decltype(KVFiltr().*member)>;
            if constexpr (std::is_same_v<T, int>)
                return QString::number(100 + i);
            else if constexpr (std::is_same_v<T, bool>)
                return (KVFiltr().*member) ? QStringLiteral("0") : QStringLiteral("7");
            else
                return QStringLiteral("tekst %1").arg(i);
        },
        m);
}

// Brings the three member types to one text form for comparing. A flag gives 1 or 0, whatever
// non-zero number was stored for it.
QString memberText(const KVFiltr& f, const FiltrMember& m)
{
    return std::visit(
        [&f](auto member) -> QString {
            const auto& v = f.*member;
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>)
                return QString::number(v);
            else if constexpr (std::is_same_v<T, bool>)
                return v ? QStringLiteral("1") : QStringLiteral("0");
            else
                return v;
        },
        m);
}

} // namespace

TEST(PersonFilterStorageTest, EveryKeyLandsInItsFieldAndReadsBack)
{
    QTemporaryDir folder;
    IniFile ini(folder.path() + QStringLiteral("/filtry.ini"));
    const QString section = QStringLiteral("{sekcja}");
    for (int i = 0; i < filtrKeys().size(); ++i)
        ini.WriteString(section, QString::fromLatin1(filtrKeys()[i].first), valueFor(i, filtrKeys()[i].second));

    KVFiltr f;
    ReadWriteFiltrIni(f, true, ini, section);
    EXPECT_EQ(f.Sekcja, section);
    for (int i = 0; i < filtrKeys().size(); ++i) {
        const QString expected = valueFor(i, filtrKeys()[i].second);
        // Only a flag can have the expected text 7, as ints start at 100 and texts begin with a
        // word, so turning 7 into 1 affects flags alone.
        EXPECT_EQ(memberText(f, filtrKeys()[i].second), expected == QLatin1String("7") ? QStringLiteral("1") : expected)
            << filtrKeys()[i].first;
    }

    // Written back: the same keys, in the same order, with the same values.
    IniFile out(folder.path() + QStringLiteral("/zapis.ini"));
    ReadWriteFiltrIni(f, false, out, QStringLiteral("kopia"));
    EXPECT_EQ(f.Sekcja, QStringLiteral("kopia"));
    QStringList keys;
    for (const auto& k : filtrKeys())
        keys.append(QString::fromLatin1(k.first));
    EXPECT_EQ(out.ReadSection(QStringLiteral("kopia")), keys);
    KVFiltr g;
    ReadWriteFiltrIni(g, true, out, QStringLiteral("kopia"));
    for (const auto& k : filtrKeys())
        EXPECT_EQ(memberText(g, k.second), memberText(f, k.second)) << k.first;
}

TEST(PersonFilterStorageTest, SectionWithOnlyANameReadsAsAResetFilter)
{
    QTemporaryDir folder;
    IniFile ini(folder.path() + QStringLiteral("/filtry.ini"));
    ini.WriteString(QStringLiteral("{abc}"), QStringLiteral("Name"), QStringLiteral("Zmarli"));

    // These fields are moved away from their reset values first; a read that merely skipped absent
    // keys would leave them as they are and fail below.
    KVFiltr f;
    f.Kol1 = 5;
    f.War1 = QStringLiteral("x");
    f.Kobiety = false;
    f.OperatorAnd = false;
    f.Zmarla = 2;
    ReadWriteFiltrIni(f, true, ini, QStringLiteral("{abc}"));
    const KVFiltr reset;
    for (const auto& k : filtrKeys()) {
        if (QLatin1String(k.first) != QLatin1String("Name")) {
            EXPECT_EQ(memberText(f, k.second), memberText(reset, k.second)) << k.first;
        }
    }
    EXPECT_EQ(f.Name, QStringLiteral("Zmarli"));
    EXPECT_EQ(f.Sekcja, QStringLiteral("{abc}"));
}
