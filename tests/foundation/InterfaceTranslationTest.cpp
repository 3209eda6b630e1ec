#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <optional>

#include "InterfaceLanguage.h"
#include "TestSupport.h"
#include "foundation/DateHelpers.h"
#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"
#include "foundation/InterfaceTranslation.h"
#include "foundation/KVData.h"

// The translation of the window texts follows the text table in force, and
// month and day names follow the interface language, never the system's
// locale.

namespace {

QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A window text as the main window shows it.
QString fileMenu()
{
    return QCoreApplication::translate("TFormSlownikDrzew", "&Plik");
}

// Puts a default locale of neither interface language in force: the names
// must not come from it.
class ForeignLocaleScope
{
public:
    ForeignLocaleScope() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~ForeignLocaleScope() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

} // namespace

TEST(InterfaceTranslation, EnglishOnlyWithTheEnglishTableAndItsFile)
{
    QTemporaryDir noFile;
    QTemporaryDir damaged;
    ASSERT_TRUE(noFile.isValid() && damaged.isValid());
    {
        QFile f(InterfaceTranslationPath(damaged.path()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a translation file");
    }
    EXPECT_EQ(InterfaceTranslationPath(u8("/x/y")), u8("/x/y/ormadesk_en.qm"));

    struct Case
    {
        const char* name;
        bool englishTable;
        QString folder;
        bool english;
    };
    // In this order, so a later case also shows that an earlier English
    // translation does not stay in force.
    const Case cases[] = {
        {"Polish table", false, QStringLiteral(ORMA_BIN_DIR), false},
        {"English table", true, QStringLiteral(ORMA_BIN_DIR), true},
        {"English table, no translation file", true, noFile.path(), false},
        {"English table again", true, QStringLiteral(ORMA_BIN_DIR), true},
        {"English table, damaged translation file", true, damaged.path(), false},
        {"back to the Polish table", false, QStringLiteral(ORMA_BIN_DIR), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.englishTable) {
            ASSERT_TRUE(LoadLanguageModule(QStringLiteral(ORMA_BIN_DIR "/ormadesk_en.txt")));
        } else {
            UsePolishTexts();
        }
        EXPECT_EQ(ApplyInterfaceTranslation(c.folder), c.english);
        EXPECT_EQ(fileMenu(), c.english ? u8("&File") : u8("&Plik"));
        EXPECT_EQ(MonthName(3), c.english ? u8("March") : u8("marca"));
    }
    UsePolishTexts();
    ApplyInterfaceTranslation();
}

// The program's names are the standard names of the language, so dates read
// and shown as they always were; the system's locale plays no part.
TEST(DateNames, TheInterfaceLanguagesNamesWhateverTheSystemLocale)
{
    ForeignLocaleScope foreign;
    struct Language
    {
        const char* name;
        bool english;
        QLocale reference;
    };
    const Language languages[] = {
        {"Polish", false, QLocale(QLocale::Polish, QLocale::Poland)},
        {"English", true, QLocale(QLocale::English, QLocale::UnitedStates)},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (l.english) {
            english.emplace();
            ASSERT_TRUE(english->translated);
        }
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(MonthName(m), l.reference.monthName(m, QLocale::LongFormat)) << m;
            EXPECT_EQ(MonthName(m, QLocale::ShortFormat), l.reference.monthName(m, QLocale::ShortFormat)) << m;
            EXPECT_EQ(StandaloneMonthName(m), l.reference.standaloneMonthName(m, QLocale::LongFormat)) << m;
        }
        for (int d = 1; d <= 7; ++d) {
            EXPECT_EQ(DayName(d), l.reference.dayName(d, QLocale::LongFormat)) << d;
            EXPECT_EQ(DayName(d, QLocale::ShortFormat), l.reference.dayName(d, QLocale::ShortFormat)) << d;
        }
        for (int outside : {0, 13, -1})
            EXPECT_TRUE(MonthName(outside).isEmpty() && StandaloneMonthName(outside).isEmpty()) << outside;
        for (int outside : {0, 8})
            EXPECT_TRUE(DayName(outside).isEmpty()) << outside;
    }
}

TEST(DateNames, DatesShowAndReadInTheInterfaceLanguage)
{
    ForeignLocaleScope foreign;
    const int format = KVData::FormatNumber;
    KVData::ApplyFormatNumber(3);
    const QDate day(1900, 3, 5); // a Monday
    KVData monthAndYear;
    monthAndYear.Part1.Month = 3;
    monthAndYear.Part1.Year = 1900;

    struct Language
    {
        const char* name;
        bool english;
        const char* longForm;  // "dddd, d mmmm yyyy"
        const char* shortForm; // "ddd d mmm"
        const char* monthYear; // the date's display text under format 3
        bool readsPolishName;  // "styczeń 1900"
    };
    const Language languages[] = {
        {"Polish", false, "poniedziałek, 5 marca 1900", "pon. 5 mar", "mar 1900", true},
        {"English", true, "Monday, 5 March 1900", "Mon 5 Mar", "Mar 1900", false},
    };
    // Polish twice: the names go back when the English interface ends.
    for (const Language& l : {languages[0], languages[1], languages[0]}) {
        SCOPED_TRACE(l.name);
        std::optional<orma::test::EnglishInterfaceScope> english;
        if (l.english)
            english.emplace();
        EXPECT_EQ(FormatDateTimeText(day, u8("dddd, d mmmm yyyy")), u8(l.longForm));
        EXPECT_EQ(FormatDateTimeText(day, u8("ddd d mmm")), u8(l.shortForm));
        EXPECT_EQ(monthAndYear.ToDisplayText(), u8(l.monthYear));

        KVData typed;
        EXPECT_EQ(typed.Parse(u8(l.monthYear)), 1);
        EXPECT_EQ(typed.Part1.Month, 3);
        EXPECT_EQ(KVData().Parse(u8("March 1900")), 1); // English abbreviations always read
        EXPECT_EQ(KVData().Parse(u8("styczeń 1900")) == 1, l.readsPolishName);
    }
    KVData::ApplyFormatNumber(format);
}
