/*
 * Checks how program settings travel between an ini file, the global holders and the table that
 * binds them, and how a few values are derived from them. Most tests put values into a file or
 * into holders, run the reader or the writer, and compare through the table's bindings. The
 * holders are shared by the whole process, so the fixture resets them after each test. A last test
 * outside the fixture covers the service addresses and the message shown when one is missing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <type_traits>
#include <variant>

#include "TestSupport.h"
#include "foundation/KVData.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/UstawieniaUslug.h"
#include "platform/IniFile.h"

namespace UG = UstawieniaGlobalne;

namespace {

// Compares section and key in their exact letter case. The pointer leads into the table itself, so
// it is valid only as long as the table is; nullptr means there is no such binding.
const SettingBinding* findBinding(const QString& section, const QString& key)
{
    for (const SettingBinding& b : SettingsTable())
        if (b.section == section && b.key == key)
            return &b;
    return nullptr;
}

// Gives every kind of value a text, so that comparisons print readably on failure. A value that is
// neither a string nor a number must be a bool: another type added to the variant would make
// std::get throw here.
QString valueText(const SettingBinding::Value& v)
{
    if (auto* s = std::get_if<QString>(&v))
        return *s;
    if (auto* i = std::get_if<int>(&v))
        return QString::number(*i);
    return std::get<bool>(v) ? QStringLiteral("true") : QStringLiteral("false");
}

// Copies what the holder contains now, so the result stays the same when the setting changes
// later.
SettingBinding::Value holderValue(const SettingBinding& b)
{
    return std::visit([](auto* p) -> SettingBinding::Value { return *p; }, b.holder);
}

class UstawieniaGlobalneTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a folder
    // that was not created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Every holder back to its default, so no test leaks settings into another.
    void TearDown() override
    {
        // These values are put back one by one, outside the loop over the table. The round-trip
        // test also calls TearDown in its middle, so it has to work more than once per test.
        gWersjaMobilna = false;
        KVData::ApplyFormatNumber(1);
        KVData::UseSigns = true;
        KVData::AddYearEnding = false;
        // The default is fetched by the holder's own type, so both must be of the same kind in
        // every binding; otherwise std::get throws.
        for (const SettingBinding& b : SettingsTable())
            std::visit([&](auto* p) { *p = std::get<std::remove_reference_t<decltype(*p)>>(b.defaultValue); },
                       b.holder);
    }

    // The file is never created, and the folder is new for each test, so the reader finds no keys
    // at all.
    void readMissingFile()
    {
        IniFile ini(dir.filePath(QStringLiteral("brak.ini")));
        WczytajUstawieniaProgramu(ini);
    }

    // Belongs to one test only and is deleted with its files when the fixture object goes.
    QTemporaryDir dir;
};

TEST_F(UstawieniaGlobalneTest, MissingFileGivesDefaults)
{
    // Spoil a few holders first, so the read has something to put back.
    UG::LiczbaGrupa = 5;
    UG::PrefixDataUr = QStringLiteral("x");
    UG::Aktualizacja = false;
    readMissingFile();

    const struct
    {
        const char* section;
        const char* key;
        SettingBinding::Value expected;
    } cases[] = {
        {"Ustawienia", "LiczbaGrupa", 100},
        {"Ustawienia", "Aktualizacja", true},
        {"Ustawienia", "AutoSaveValue", 10},
        {"Ustawienia", "PictureType", 2},
        {"Ustawienia", "MaksymalnaSzerokoscMiniaturek", QStringLiteral("-")},
        {"Ustawienia", "RozdzielczoscZdjecRaporty", 200},
        {"Ustawienia", "FormularzRodzinnyShowSingleAsChildColor3", 0x8000},
        {"Ustawienia", "gKVVIewFormularzIdOsoba", -1},
        {"Ustawienia", "WyszukjaDrzewaAtrID", -1},
        {"Ustawienia", "PokazPorady", true},
        {"Ustawienia", "NazwiskoDozeLitery", false},
        {"Ustawienia", "BackupFolder", QString()},
        {"Etykiety", "PrefixDataUr", QStringLiteral("*")},
        {"Etykiety", "PrefixDataZg", QStringLiteral("+")},
        {"Etykiety", "RaportNaglowek", QStringLiteral("Genealogia rodziny .... [zmień w ustawieniach programu]")},
        {"Etykiety", "RaportStopka", QStringLiteral("Autor: ... [zmień w ustawieniach programu]")},
        {"Etykiety", "RaportStopkaDataFormat", QStringLiteral("dd-MMMM-yyyy")},
        {"Kalendarz", "gDolaczOznaczenieDzieciRodzenstwa", true},
        {"Ogolne", "Autostart", 100},
        {"Ogolne", "FormularzPokazRodowe", 1},
        {"Ogolne", "FormularzPokazLastIDFamily", -1},
        {"RD", "Pass", QString()},
    };
    // Compares both the default recorded in the table and the value the read left in the holder.
    // ASSERT_NE stops at an unknown key before the pointer is used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const SettingBinding* b = findBinding(QString::fromLatin1(c.section), QString::fromLatin1(c.key));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(valueText(b->defaultValue), valueText(c.expected));
        EXPECT_EQ(valueText(holderValue(*b)), valueText(c.expected));
    }
}

TEST_F(UstawieniaGlobalneTest, TableBindsEveryKeyOnce)
{
    QSet<QString> seenKeys;
    // Addresses are kept as plain pointers so that string, number and bool holders fit one set.
    // Two keys bound to one holder would overwrite each other on reading.
    QSet<const void*> seenHolders;
    for (const SettingBinding& b : SettingsTable()) {
        // Keys are compared in lower case because the file is read without regard to case: two
        // keys differing only in case would name the same entry.
        EXPECT_FALSE(seenKeys.contains(b.section.toLower() + u'/' + b.key.toLower())) << qPrintable(b.key);
        seenKeys.insert(b.section.toLower() + u'/' + b.key.toLower());
        const void* holder = std::visit([](auto* p) -> const void* { return p; }, b.holder);
        EXPECT_FALSE(seenHolders.contains(holder)) << qPrintable(b.key);
        seenHolders.insert(holder);
    }
    // The holders named after their keys must sit under the sections the
    // settings file has always used, or other programs reading it miss them.
    EXPECT_NE(findBinding(QStringLiteral("Kalendarz"), QStringLiteral("gCheckBoxZwiazkiTejSamejPlciDozwolone")),
              nullptr);
    EXPECT_NE(findBinding(QStringLiteral("Ogolne"), QStringLiteral("SortujZG")), nullptr);
    EXPECT_NE(findBinding(QStringLiteral("Weryfikacja"), QStringLiteral("NameFemaleEx")), nullptr);
    EXPECT_NE(findBinding(QStringLiteral("RD"), QStringLiteral("Folder")), nullptr);
}

TEST_F(UstawieniaGlobalneTest, ReadsSectionsAndKeysInAnyLetterCase)
{
    IniFile ini(orma::test::testDataPath(QStringLiteral("ustawienia/kv8_litery.ini")));
    WczytajUstawieniaProgramu(ini);

    EXPECT_EQ(UG::LiczbaGrupa, -1);
    EXPECT_TRUE(UG::Aktualizacja); // 7: any non-zero number is on
    EXPECT_FALSE(UG::PokazPorady);
    EXPECT_EQ(UG::BackupFolder, QStringLiteral("/home/jan/kopie/"));
    EXPECT_EQ(UG::RaportStopka, QStringLiteral("Autor: Jan Kowalski, Kraków"));
    EXPECT_FALSE(UG::gDolaczOznaczenieDzieciRodzenstwa);
    EXPECT_EQ(UG::Autostart, 1);
    EXPECT_EQ(UG::FormularzPokazLastIDFamily, 42);
    EXPECT_EQ(UG::User, QStringLiteral("jan@example.org"));
    EXPECT_EQ(UG::NameMaleEx, QStringLiteral("Kuba;Maria"));
    // Keys absent from the file keep their defaults.
    EXPECT_EQ(UG::RozdzielczoscZdjecRaporty, 200);
    EXPECT_EQ(UG::RaportNaglowek, QStringLiteral("Genealogia rodziny .... [zmień w ustawieniach programu]"));
}

TEST_F(UstawieniaGlobalneTest, ReadDerivesValues)
{
    IniFile ini(orma::test::testDataPath(QStringLiteral("ustawienia/kv8_litery.ini")));
    WczytajUstawieniaProgramu(ini);

    // "#SPACE#" in its exact letter case stands for a blank; other spellings stay.
    EXPECT_EQ(UG::PrefixDataUr, QStringLiteral(" *"));
    EXPECT_EQ(UG::PrefixDataZg, QStringLiteral(" +#space#"));
    EXPECT_EQ(UG::MaksymalnaSzerokoscMiniaturek, QStringLiteral("-"));
    EXPECT_EQ(UG::AutoSaveValue, 10);
    EXPECT_EQ(UG::PictureType, 1);

    // The flag takes part while reading, so it must be set before the second read. The same file
    // then gives 0 instead of 1.
    gWersjaMobilna = true;
    WczytajUstawieniaProgramu(ini);
    EXPECT_EQ(UG::PictureType, 0);
}

// Only a stored whole number is kept; everything else, an empty value or "150px" included, becomes
// "-".
TEST_F(UstawieniaGlobalneTest, MaksymalnaSzerokoscMiniaturekKeepsIntegers)
{
    const struct
    {
        const char* stored;
        const char* expected;
    } cases[] = {
        {"150", "150"}, {"-", "-"}, {"", "-"}, {"150px", "-"}, {"1.5", "-"}, {"abc", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The cases share one file, and each overwrites the key left by the one before.
        const QString path = dir.filePath(QStringLiteral("m.ini"));
        {
            IniFile ini(path);
            ini.WriteString(QStringLiteral("Ustawienia"), QStringLiteral("MaksymalnaSzerokoscMiniaturek"),
                            QString::fromLatin1(c.stored));
            ASSERT_TRUE(ini.UpdateFile());
        }
        // A new object opened after the writer's scope has ended, so the value comes from the file
        // and not from the writer's memory.
        IniFile ini(path);
        WczytajUstawieniaProgramu(ini);
        EXPECT_EQ(UG::MaksymalnaSzerokoscMiniaturek, QString::fromLatin1(c.expected));
    }
}

// Reading leaves these two holders as they are, even where other keys would fall back to a
// default, and writing leaves out their keys.
TEST_F(UstawieniaGlobalneTest, SecretsAreNeitherReadNorWrittenInPlain)
{
    UG::Pass = QStringLiteral("w pamięci");
    UG::LIQAPIKEY = QStringLiteral("klucz");
    IniFile in(orma::test::testDataPath(QStringLiteral("ustawienia/kv8_litery.ini")));
    WczytajUstawieniaProgramu(in);
    EXPECT_EQ(UG::Pass, QStringLiteral("w pamięci"));
    EXPECT_EQ(UG::LIQAPIKEY, QStringLiteral("klucz"));

    IniFile out(dir.filePath(QStringLiteral("out.ini")));
    ZapiszUstawieniaProgramu(out);
    EXPECT_FALSE(out.ValueExists(QStringLiteral("RD"), QStringLiteral("Pass")));
    EXPECT_FALSE(out.ValueExists(QStringLiteral("Ustawienia"), QStringLiteral("LIQAPIKEY")));
    // An ordinary key of the same section is written, so the missing Pass is not due to the whole
    // section being absent.
    EXPECT_TRUE(out.ValueExists(QStringLiteral("RD"), QStringLiteral("User")));
}

// Every holder the writer stores, set away from its default, comes back
// unchanged through the file; the holders it must not store stay out of it.
TEST_F(UstawieniaGlobalneTest, WriteThenReadRoundTripsEveryHolder)
{
    int n = 0;
    for (const SettingBinding& b : SettingsTable()) {
        ++n;
        // The counter makes each text different, so one that came back in the wrong holder would
        // show. The comma, "=", ";" and the Polish letters are there to pass through the file's
        // format unchanged.
        if (auto* s = std::get_if<QString*>(&b.holder))
            **s = QStringLiteral("Wartość ż %1, a=b;c").arg(n);
        else if (auto* i = std::get_if<int*>(&b.holder))
            **i = std::get<int>(b.defaultValue) + 1000 + n;
        else if (auto* f = std::get_if<bool*>(&b.holder))
            **f = !std::get<bool>(b.defaultValue);
    }
    // Values these holders must hold to survive their read-side rules.
    UG::MaksymalnaSzerokoscMiniaturek = QStringLiteral("250");
    // Blanks at the ends of these two prefixes are what the "#SPACE#" form has to carry through
    // the file.
    UG::PrefixDataUr = QStringLiteral(" * ");
    UG::PrefixDataZg = QStringLiteral("+ ");
    KVData::ApplyFormatNumber(7);
    KVData::UseSigns = false;
    KVData::AddYearEnding = true;

    // Taken in table order, so that index k below pairs each value with its binding, and before
    // TearDown wipes the holders.
    QList<SettingBinding::Value> written;
    for (const SettingBinding& b : SettingsTable())
        written.append(holderValue(b));

    const QString path = dir.filePath(QStringLiteral("kv8.ini"));
    {
        IniFile ini(path);
        ZapiszUstawieniaProgramu(ini);
        ASSERT_TRUE(ini.UpdateFile());
    }
    // Without this step the holders would still contain the written values, and a read that did
    // nothing would pass.
    TearDown(); // all holders back to their defaults before reading

    IniFile ini(path);
    WczytajUstawieniaProgramu(ini);
    for (qsizetype k = 0; k < SettingsTable().size(); ++k) {
        const SettingBinding& b = SettingsTable()[k];
        SCOPED_TRACE(qPrintable(b.section + u'/' + b.key));
        // A key belongs in the file only if its binding is marked as written and is not secret.
        const bool stored = b.written && !b.secret;
        EXPECT_EQ(ini.ValueExists(b.section, b.key), stored);
        if (b.key == u"PokazPorady") {
            // The default is true and TearDown has restored it, so false here can only have come
            // from the read.
            EXPECT_EQ(valueText(holderValue(b)), QStringLiteral("false")); // always stored off
        } else if (stored) {
            EXPECT_EQ(valueText(holderValue(b)), valueText(written[k]));
        } else {
            // A key left out of the file ends at its default, which TearDown had set before the
            // read.
            EXPECT_EQ(valueText(holderValue(b)), valueText(b.defaultValue));
        }
    }
    // Looks at the raw stored text: both blanks of " * " are written as the marker.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Etykiety"), QStringLiteral("PrefixDataUr"), {}),
              QStringLiteral("#SPACE#*#SPACE#"));
    // The date keys travel with the rest of the settings.
    EXPECT_EQ(KVData::FormatNumber, 7);
    EXPECT_FALSE(KVData::UseSigns);
    EXPECT_TRUE(KVData::AddYearEnding);
}

// The long form matters only while the user's own ID is shown; with the setting off both forms
// give "ID".
TEST_F(UstawieniaGlobalneTest, EtykietaIdFollowsUserIdSetting)
{
    const struct
    {
        bool userId;
        bool longForm;
        const char* expected;
    } cases[] = {
        {false, false, "ID"},
        {false, true, "ID"},
        {true, false, "Id"},
        {true, true, "Identyfikator"},
    };
    for (const auto& c : cases) {
        UG::ShowUserIDZamiastSystemID = c.userId;
        EXPECT_EQ(GetEtykietaId(c.longForm), QString::fromLatin1(c.expected)) << c.userId << c.longForm;
    }
}

// The scale is the percentage divided by 100 and then limited: 150 gives 1.5, while 50 and -10 are
// raised to 1 and 900 is lowered to 6.
TEST_F(UstawieniaGlobalneTest, SkalaZdjecIsKeptWithinOneToSix)
{
    const struct
    {
        int percent;
        double expected;
    } cases[] = {{50, 1.0}, {100, 1.0}, {150, 1.5}, {200, 2.0}, {600, 6.0}, {900, 6.0}, {-10, 1.0}};
    for (const auto& c : cases) {
        UG::RozdzielczoscZdjecRaporty = c.percent;
        EXPECT_DOUBLE_EQ(GetSkalaZdjec(), c.expected) << c.percent;
    }
}

} // namespace

// The one text of a service without its address: whether the setting is
// empty or holds no address, the key, its section and the settings file.
TEST(UstawieniaUslug, TheMissingAddressTextNamesTheKeyAndTheFile)
{
    const QString plik = QStringLiteral("/home/ja/.local/share/korvex/kv/kv8.ini");
    // A setting of blanks counts as empty, and a bad address is quoted without its outer blanks.
    // The path is shown with the platform's separators; when it is empty, the plain name kv8.ini
    // takes its place.
    const struct
    {
        QString wartosc;
        QString plik;
        QString tekst;
    } przypadki[] = {
        {QString(), plik,
         QStringLiteral("Adres usługi nie jest ustawiony.\nUstawienie: BackupHost w sekcji [Services] pliku ") +
             QDir::toNativeSeparators(plik) + QLatin1Char('.')},
        {QStringLiteral("  "), plik,
         QStringLiteral("Adres usługi nie jest ustawiony.\nUstawienie: BackupHost w sekcji [Services] pliku ") +
             QDir::toNativeSeparators(plik) + QLatin1Char('.')},
        {QStringLiteral(" https://kopie.example "), plik,
         QStringLiteral("Adres usługi „https://kopie.example” jest niepoprawny.\nUstawienie: BackupHost w sekcji "
                        "[Services] pliku ") +
             QDir::toNativeSeparators(plik) + QLatin1Char('.')},
        {QString(), QString(),
         QStringLiteral("Adres usługi nie jest ustawiony.\nUstawienie: BackupHost w sekcji [Services] pliku kv8.ini.")},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KomunikatBrakuAdresuUslugi(KluczeUslug::BackupHost, p.wartosc, p.plik), p.tekst)
            << p.wartosc.toStdString();

    // The keys the text names are those the services' addresses are read from.
    QTemporaryDir dir;
    {
        IniFile ini(dir.filePath(QStringLiteral("kv8.ini")));
        // Each key gets its own name as its value, so a field read from the wrong key would show
        // at once.
        for (const QString& klucz : {KluczeUslug::BackupHost, KluczeUslug::PrintOrderHost, KluczeUslug::PortalHost,
                                     KluczeUslug::PortalAddress})
            ini.WriteString(KluczeUslug::Sekcja, klucz, klucz);
        ASSERT_TRUE(ini.UpdateFile());
    }
    const UstawieniaUslug u = WczytajUstawieniaUslug(IniFile(dir.filePath(QStringLiteral("kv8.ini"))));
    EXPECT_EQ(u.BackupHost, KluczeUslug::BackupHost);
    EXPECT_EQ(u.PrintOrderHost, KluczeUslug::PrintOrderHost);
    EXPECT_EQ(u.PortalHost, KluczeUslug::PortalHost);
    EXPECT_EQ(u.PortalAddress, KluczeUslug::PortalAddress);
}
