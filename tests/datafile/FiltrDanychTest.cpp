// Data-scope profiles: presets, the round trip through the registry and
// through the portable edition's files, the loading rules of each store and
// the scope test.

#include "ServiceTestSupport.h"

#include "datafile/FiltrDanych.h"
#include "model/ReportScope.h"

using namespace orma::test;

namespace {

// Every field of a profile, one "name=value" per field, for whole-profile comparisons.
QStringList dump(const FiltrDanych& f)
{
    // The codes are joined in list order, so two profiles holding the same codes in a different
    // order compare as different.
    QStringList ids;
    for (int id : f.KodAtrybutow)
        ids.append(QString::number(id));
    // The switches of type bool go through the same conversion and print as 0 or 1.
    const auto n = [](int v) { return QString::number(v); };
    // The order of the entries is fixed. PresetWithoutFieldsReplacesOnlyTheAttributeList relies on
    // this when it takes the entry at the same index out of two dumps. BrakPliku is part of the
    // dump too, so a load that sets it changes the result even if the other fields agree.
    return {
        "Historia=" + n(f.Historia),
        "Zdarzenia=" + n(f.Zdarzenia),
        "Dokumentacja=" + n(f.Dokumentacja),
        "Multimedia=" + n(f.Multimedia),
        "MonografieStatus=" + n(f.MonografieStatus),
        "MonografieOsob=" + n(f.MonografieOsob),
        "MonografieZwiazki=" + n(f.MonografieZwiazki),
        "MonografieZdarzenia=" + n(f.MonografieZdarzenia),
        "OdwolaniaZrodla=" + n(f.OdwolaniaZrodla),
        "ZdjeciaGrupowe=" + n(f.ZdjeciaGrupowe),
        "ZdjeciaGrupoweWithPerson=" + n(f.ZdjeciaGrupoweWithPerson),
        "KartyGrobu=" + n(f.KartyGrobu),
        "Komentarze=" + n(f.Komentarze),
        "Zadania=" + n(f.Zadania),
        "OsobaNotatki=" + n(f.OsobaNotatki),
        "OsobaKartaGrobu=" + n(f.OsobaKartaGrobu),
        "ZwiazkiNotatki=" + n(f.ZwiazkiNotatki),
        "ZwiazkiOpis=" + n(f.ZwiazkiOpis),
        "ZwiazkiSwiadkowie=" + n(f.ZwiazkiSwiadkowie),
        "ZwiazkiDaneDodatkowe=" + n(f.ZwiazkiDaneDodatkowe),
        "ZwiazkiDaneWyliczeniowe=" + n(f.ZwiazkiDaneWyliczeniowe),
        "ZwiazkiMiejsca=" + n(f.ZwiazkiMiejsca),
        "Rodzice=" + n(f.Rodzice),
        "NaglowekOsobyPokazTytul=" + n(f.NaglowekOsobyPokazTytul),
        "NaglowekOsobyPokazPrzyrostek=" + n(f.NaglowekOsobyPokazPrzyrostek),
        "Zwiazki=" + n(f.Zwiazki),
        "Rodzenstwo=" + n(f.Rodzenstwo),
        "RodzenstwoPrzyrodnie=" + n(f.RodzenstwoPrzyrodnie),
        "Dzieci=" + n(f.Dzieci),
        "DolaczZdjDomyslne=" + n(f.DolaczZdjDomyslne),
        "PokazWKolumnach=" + n(f.PokazWKolumnach),
        "ZdjeciaBezNazwy=" + n(f.ZdjeciaBezNazwy),
        "PokazMiejsceUr=" + n(f.PokazMiejsceUr),
        "PokazMiejsceZg=" + n(f.PokazMiejsceZg),
        "PokazMiejscePoch=" + n(f.PokazMiejscePoch),
        "RodzajOpisu=" + n(f.RodzajOpisu),
        "KodAtrybutow=" + ids.join(','),
        "KodAtrybutowAll=" + n(f.KodAtrybutowAll),
        "TrybKopii=" + n(f.TrybKopii),
        "DataUrZyjacych=" + n(f.DataUrZyjacych),
        "DataUrZmarlych=" + n(f.DataUrZmarlych),
        "DataZgonu=" + n(f.DataZgonu),
        "DatyZwiazkow=" + n(f.DatyZwiazkow),
        "LimitMultimediowMB=" + n(f.LimitMultimediowMB),
        "ListaRodzin=" + f.ListaRodzin,
        "Folder=" + f.Folder,
        "PlikStartowy=" + f.PlikStartowy,
        "UsunDaneZastrzezone=" + n(f.UsunDaneZastrzezone),
        "DlaZastrzezonychPokazImieiNazwisko=" + n(f.DlaZastrzezonychPokazImieiNazwisko),
        "IdWidoku=" + n(f.IdWidoku),
        "Profil=" + n(f.Profil),
        "BrakPliku=" + n(f.BrakPliku),
    };
}

// A profile in which every stored field differs from its default and from
// the other fields.
FiltrDanych unusual()
{
    FiltrDanych f;
    // The numbers count up from 3 in the order of the list below: Historia gets 3, Zdarzenia 4 and
    // so on up to Profil with 44. Since no two of these fields share a number, a value stored or
    // read under another field's name shows up in the round trip. Moving an entry changes the
    // numbers after it.
    int v = 3;
    // TrybKopii, LimitMultimediowMB, IdWidoku and BrakPliku are left out on purpose of this list
    // and keep their defaults.
    for (int* field : {&f.Historia,
                       &f.Zdarzenia,
                       &f.Dokumentacja,
                       &f.Multimedia,
                       &f.MonografieStatus,
                       &f.MonografieOsob,
                       &f.MonografieZwiazki,
                       &f.MonografieZdarzenia,
                       &f.OdwolaniaZrodla,
                       &f.ZdjeciaGrupowe,
                       &f.ZdjeciaGrupoweWithPerson,
                       &f.KartyGrobu,
                       &f.Komentarze,
                       &f.Zadania,
                       &f.OsobaNotatki,
                       &f.OsobaKartaGrobu,
                       &f.ZwiazkiNotatki,
                       &f.ZwiazkiOpis,
                       &f.ZwiazkiSwiadkowie,
                       &f.ZwiazkiDaneDodatkowe,
                       &f.ZwiazkiDaneWyliczeniowe,
                       &f.ZwiazkiMiejsca,
                       &f.Rodzice,
                       &f.NaglowekOsobyPokazTytul,
                       &f.NaglowekOsobyPokazPrzyrostek,
                       &f.Zwiazki,
                       &f.Rodzenstwo,
                       &f.RodzenstwoPrzyrodnie,
                       &f.Dzieci,
                       &f.DolaczZdjDomyslne,
                       &f.PokazWKolumnach,
                       &f.ZdjeciaBezNazwy,
                       &f.PokazMiejsceUr,
                       &f.PokazMiejsceZg,
                       &f.PokazMiejscePoch,
                       &f.RodzajOpisu,
                       &f.KodAtrybutowAll,
                       &f.DataUrZyjacych,
                       &f.DataUrZmarlych,
                       &f.DataZgonu,
                       &f.DatyZwiazkow,
                       &f.Profil})
        *field = v++;
    // The codes are not in ascending order, so a store that sorted them would fail the comparison.
    // The dump of this list is spelled out as 330,4,5,2,77 in a test below, which has to change
    // along with it.
    f.KodAtrybutow = {330, 4, 5, 2, 77};
    f.ListaRodzin = QStringLiteral("Nowak;Kowalski");
    f.Folder = QStringLiteral("/dom/eksport/");
    // The comma and the space have to come back unchanged, although a comma also separates the
    // stored attribute codes.
    f.PlikStartowy = QStringLiteral("start, strona.rvf");
    f.UsunDaneZastrzezone = true;
    f.DlaZastrzezonychPokazImieiNazwisko = true;
    return f;
}

} // namespace

// Each test starts with the registry as the store, an empty configuration folder of its own and no
// "Filtr" key. A test that wants the portable files switches gWersjaMobilna itself, after SetUp
// has run.
class FiltrDanychTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gWersjaMobilna = false;
        // The slash has to be there because the tests append names such as "Profile/p" directly to
        // the folder, and QTemporaryDir::path() does not end in one.
        gConfigFolder = config.path() + QLatin1Char('/');
        // Deleting here as well as in TearDown covers keys left behind by a run that was stopped
        // before its TearDown.
        deleteRegistryKey(QStringLiteral("Filtr"));
    }
    void TearDown() override { deleteRegistryKey(QStringLiteral("Filtr")); }

    // Adds the values as strings under Filtr/name. Values already under that key stay, so callers
    // delete "Filtr" first when they need exactly the given set. A failed ASSERT_TRUE leaves only
    // this helper; the calling test goes on.
    void writeRegistry(const QString& name, const QList<std::pair<QString, QString>>& values)
    {
        Registry registry;
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("Filtr/") + name, true));
        for (const auto& [key, value] : values)
            registry.WriteString(key, value);
        registry.CloseKey();
    }

    // Constructed with the fixture, hence before SetUp assigns gWersjaMobilna and gConfigFolder,
    // and destroyed after TearDown.
    GlobalsSnapshot globals;
    // GoogleTest builds a new fixture for every test, so profile files written by one test are not
    // seen by the next; the folder is removed with the object.
    QTemporaryDir config;
};

TEST_F(FiltrDanychTest, PresetsThatShareAColumnGiveEqualProfiles)
{
    // Presets within one inner list must fill in a profile identically. Each is applied to a fresh
    // profile and compared with the first of its group, so a failure names the preset that departs
    // from it.
    const QList<QList<int>> groups{{10, 30}, {11, 13, 31, 33}, {12, 32}};
    for (const QList<int>& group : groups) {
        FiltrDanych first;
        applyFiltrPreset(first, group.first(), true);
        for (int preset : group) {
            FiltrDanych f;
            applyFiltrPreset(f, preset, true);
            EXPECT_EQ(dump(f), dump(first)) << preset;
        }
    }
}

TEST_F(FiltrDanychTest, PresetValues)
{
    struct Case
    {
        int preset;
        int historia, odwolania, komentarze, osobaNotatki, dataUrZyjacych, datyZwiazkow, poch;
        bool usun, imiona;
    } cases[] = {
        {0, 1, 1, 0, 1, 1, 1, 1, false, false},
        {10, 1, 1, 1, 0, 1, 1, 1, true, true},
        {11, 2, 2, 0, 0, 2, 1, 1, true, true},
        {12, 2, 0, 0, 0, 0, 2, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Starting from the unusual profile exposes a field that the preset fails to set:
        // Historia, for instance, would still be 3 instead of the 1 or 2 in the table.
        FiltrDanych f = unusual();
        applyFiltrPreset(f, c.preset, false);
        EXPECT_EQ(f.Historia, c.historia);
        EXPECT_EQ(f.OdwolaniaZrodla, c.odwolania);
        EXPECT_EQ(f.Komentarze, c.komentarze);
        EXPECT_EQ(f.OsobaNotatki, c.osobaNotatki);
        EXPECT_EQ(f.DataUrZyjacych, c.dataUrZyjacych);
        EXPECT_EQ(f.DatyZwiazkow, c.datyZwiazkow);
        EXPECT_EQ(f.PokazMiejscePoch, c.poch);
        EXPECT_EQ(f.UsunDaneZastrzezone, c.usun);
        EXPECT_EQ(f.DlaZastrzezonychPokazImieiNazwisko, c.imiona);
        // From here on the expected values are the same for all four presets, so they are not
        // columns of the table. RodzajOpisu and DolaczZdjDomyslne start at 38 and 32, and the two
        // strings start non-empty.
        EXPECT_EQ(f.RodzajOpisu, 9);
        EXPECT_EQ(f.DolaczZdjDomyslne, 0);
        EXPECT_EQ(f.ListaRodzin, QString());
        EXPECT_EQ(f.Folder, QString());
        // Never touched by a preset.
        EXPECT_EQ(f.KodAtrybutowAll, unusual().KodAtrybutowAll);
        EXPECT_EQ(f.Profil, unusual().Profil);
        EXPECT_EQ(f.KodAtrybutow, (IdList{16, 19, 20, 22, 40, 35, 15, 17, 18}));
    }
}

TEST_F(FiltrDanychTest, PresetWithoutFieldsReplacesOnlyTheAttributeList)
{
    FiltrDanych f = unusual();
    QStringList before = dump(f);
    applyFiltrPreset(f, 21, true);
    QStringList after = dump(f);
    const qsizetype i = before.indexOf(QStringLiteral("KodAtrybutow=330,4,5,2,77"));
    // indexOf gives -1 when the entry is not found, and after[i] below would then be out of range,
    // so the test has to stop here.
    ASSERT_GE(i, 0);
    // Code 77 is gone from the result, which shows that the old list is replaced and not merely
    // extended.
    EXPECT_EQ(after[i],
              QStringLiteral("KodAtrybutow=330,4,5,2,3,102,16,6,7,12,9,10,13,14,19,20,22,240,250,35,34,15,17,18"));
    // With the one entry that may differ removed from both dumps, all that remains must be equal.
    before.removeAt(i);
    after.removeAt(i);
    EXPECT_EQ(after, before);
}

TEST_F(FiltrDanychTest, RoundTripThroughBothStores)
{
    const FiltrDanych saved = unusual();
    // Neither pass cleans up after itself, so the file and the registry key can both be checked
    // after the loop.
    for (bool mobilna : {false, true}) {
        SCOPED_TRACE(mobilna ? "portable files" : "registry");
        gWersjaMobilna = mobilna;
        saveFiltrDanych(saved, QStringLiteral("profil_20"));
        // A fresh profile in each pass keeps values loaded from the registry from passing for
        // values read from the file.
        FiltrDanych loaded;
        EXPECT_TRUE(loadFiltrDanych(loaded, QStringLiteral("profil_20")));
        // The fields that are never stored keep the fresh profile's values.
        FiltrDanych expected = saved;
        // Taking these three from the loaded profile leaves them out of the comparison; every
        // other entry of the dump has to match what was saved.
        expected.TrybKopii = loaded.TrybKopii;
        expected.LimitMultimediowMB = loaded.LimitMultimediowMB;
        expected.IdWidoku = loaded.IdWidoku;
        EXPECT_EQ(dump(loaded), dump(expected));
    }
    EXPECT_TRUE(QFileInfo::exists(gConfigFolder + QStringLiteral("Profile/profil_20")));
    EXPECT_TRUE(Registry().KeyExists(QStringLiteral("Filtr/profil_20")));
    EXPECT_EQ(FiltrDanychProfilName(20), QStringLiteral("profil_20"));
}

TEST_F(FiltrDanychTest, NothingStored)
{
    for (bool mobilna : {false, true}) {
        gWersjaMobilna = mobilna;
        // Filled with unusual values so that anything the failed load writes can be seen. Both
        // stores report false, but the registry leaves the profile as it was, while the file store
        // sets BrakPliku and empties the attribute list.
        FiltrDanych f = unusual();
        EXPECT_FALSE(loadFiltrDanych(f, QStringLiteral("profil_1")));
        if (mobilna) {
            EXPECT_TRUE(f.BrakPliku);
            EXPECT_TRUE(f.KodAtrybutow.isEmpty()); // the file store always parses the list
        } else {
            EXPECT_EQ(dump(f), dump(unusual()));
        }
    }
}

TEST_F(FiltrDanychTest, RegistryLoadingRules)
{
    // The values the cases have in common. _Multimedia is the only 3 among them, and the check for
    // it below shows that this part was read even in the cases where the load reports false.
    const QList<std::pair<QString, QString>> required{
        {"_Historia", "1"},       {"_Zdarzenia", "1"},      {"_Dokumentacja", "1"},    {"_Multimedia", "3"},
        {"_KartyGrobu", "0"},     {"_ZdjeciaGrupowe", "1"}, {"_OdwolaniaZrodla", "1"}, {"_OsobaNotatki", "0"},
        {"_ZwiazkiNotatki", "0"}, {"_ZwiazkiOpis", "0"},
    };
    struct Case
    {
        const char* what;
        QList<std::pair<QString, QString>> extra;
        bool ok;
        int monografie;
        // 1 is the value of a fresh profile. It is also expected in the wrong-kind case, although
        // "_Profil" is stored there as 3: the load ends at "_Rodzice", which is read earlier.
        int profil;
        // In the case without the restricted-data switch this stays false although a 1 is stored,
        // because the load ends before reaching it; "_Profil" comes earlier and is loaded as 3.
        bool imiona;
        IdList attributes;
    } cases[] = {
        {"older monograph name", {{"_Monografie", "1"}, {"_UsunDaneZastrzezone", "0"}}, true, 1, 1, false, {7}},
        {"both monograph names",
         {{"_Monografie", "1"}, {"_MonografieStatus", "0"}, {"_UsunDaneZastrzezone", "0"}},
         true,
         0,
         1,
         false,
         {7}},
        {"no monograph name", {{"_UsunDaneZastrzezone", "0"}}, true, 2, 1, false, {7}},
        // An older profile without "_UsunDaneZastrzezone" loads what comes
        // before it and reports false.
        {"no restricted-data switch",
         {{"_Profil", "3"}, {"_DlaZastrzezonychPokazImieiNazwisko", "1"}},
         false,
         2,
         3,
         false,
         {7}},
        {"attribute list", {{"_KodAtrybutow", "4,2,3"}, {"_UsunDaneZastrzezone", "1"}}, true, 2, 1, false, {4, 2, 3}},
        {"value of the wrong kind",
         {{"_Rodzice", "tak"}, {"_Profil", "3"}, {"_UsunDaneZastrzezone", "1"}},
         false,
         2,
         1,
         false,
         {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a name written by an earlier case, such as "_MonografieStatus", would
        // still be there for the later ones.
        deleteRegistryKey(QStringLiteral("Filtr"));
        writeRegistry(QStringLiteral("p"), required + c.extra);
        FiltrDanych f;
        // No case expects 9, so the load must have written the field; with neither monograph name
        // stored it becomes 2. The list {7}, in contrast, survives unless "_KodAtrybutow" is
        // stored.
        f.MonografieStatus = 9;
        f.KodAtrybutow = {7};
        EXPECT_EQ(loadFiltrDanych(f, QStringLiteral("p")), c.ok);
        EXPECT_EQ(f.Multimedia, 3);
        EXPECT_EQ(f.MonografieStatus, c.monografie);
        EXPECT_EQ(f.Profil, c.profil);
        EXPECT_EQ(f.DlaZastrzezonychPokazImieiNazwisko, c.imiona);
        EXPECT_EQ(f.KodAtrybutow, c.attributes);
    }

    // A missing required value ends the load there.
    deleteRegistryKey(QStringLiteral("Filtr"));
    // "_Zdarzenia" is the missing one. "_Historia" is read before it and becomes 0, while the 0
    // stored for "_Dokumentacja" is never reached and the field keeps its default of 2.
    writeRegistry(QStringLiteral("p"), {{"_Historia", "0"}, {"_Dokumentacja", "0"}});
    FiltrDanych f;
    EXPECT_FALSE(loadFiltrDanych(f, QStringLiteral("p")));
    EXPECT_EQ(f.Historia, 0);
    EXPECT_EQ(f.Dokumentacja, 2);
}

TEST_F(FiltrDanychTest, FileLoadingRules)
{
    gWersjaMobilna = true;
    const QString path = gConfigFolder + QStringLiteral("Profile/p");
    struct Case
    {
        const char* what;
        QByteArray text;
        int monografie;
        // 5 is the value set before the load. The broken-number case expects 1, which shows that
        // reading goes on past the unreadable "dwa", where the registry load would end.
        int kolumny;
        IdList attributes;
    } cases[] = {
        {"older monograph name", "[Ogolne]\n_Monografie=1\n", 1, 5, {}},
        // A profile saved again by this program holds both names: the one it writes wins.
        {"both monograph names", "[Ogolne]\n_Monografie=1\n_MonografieStatus=0\n", 0, 5, {}},
        {"neither", "[Ogolne]\n_Historia=0\n", 9, 5, {}},
        {"broken number", "[Ogolne]\n_MonografieStatus=dwa\n_PokazWKolumnach=1\n_KodAtrybutow=4,x,2\n", 9, 1, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        ASSERT_TRUE(writeFile(path, c.text));
        FiltrDanych f;
        // Unlike the registry load, which puts 2 here when no name is stored, the file load keeps
        // the 9 if the value is absent or not a number.
        f.MonografieStatus = 9;
        f.PokazWKolumnach = 5;
        f.KodAtrybutow = {7};
        // True even for the case with broken values: an unreadable number keeps the field as it
        // was, and an unreadable code is dropped from the list, so "4,x,2" gives 4 and 2.
        EXPECT_TRUE(loadFiltrDanych(f, QStringLiteral("p")));
        EXPECT_FALSE(f.BrakPliku);
        EXPECT_EQ(f.MonografieStatus, c.monografie);
        EXPECT_EQ(f.PokazWKolumnach, c.kolumny);
        EXPECT_EQ(f.KodAtrybutow, c.attributes); // absent: the list is emptied
    }
}

TEST_F(FiltrDanychTest, CopiesDoNotShareTheAttributeList)
{
    FiltrDanych a = unusual();
    FiltrDanych b = a;
    b.KodAtrybutow.append(99);
    b.ListaRodzin = QStringLiteral("inna");
    // Both checks compare with a newly built profile, since a copy of a taken earlier could share
    // the same list and change along with it.
    EXPECT_EQ(a.KodAtrybutow, unusual().KodAtrybutow);
    EXPECT_EQ(dump(a), dump(unusual()));
}

TEST(ScopeTest, ScopeOfAnItemByItsStatus)
{
    // The scopes 0, 3 and -1 are tried with status 10, which scope 2 accepts, so it is the scope
    // that turns the item away. Values outside the known scopes count as not in scope.
    struct Case
    {
        int scope, status;
        bool in;
    } cases[] = {{2, 10, true}, {2, 0, false}, {1, 0, true}, {0, 10, false}, {3, 10, false}, {-1, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CzyWZakresie(c.scope, c.status), c.in) << c.scope << "/" << c.status;
}
