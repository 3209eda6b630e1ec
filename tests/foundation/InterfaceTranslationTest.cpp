#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "foundation/InterfaceTranslation.h"

// The translation of the window texts follows the text table in force.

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
    }
    UsePolishTexts();
    ApplyInterfaceTranslation();
}
