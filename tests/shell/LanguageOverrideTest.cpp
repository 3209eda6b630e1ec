#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "foundation/GenTeksty.h"
#include "shell/LanguageOverride.h"

// The interface is Polish unless the language menu chose English for this
// program path; a choice for another copy of the program does not count.
TEST(LanguageOverride, OnlyTheProgramsOwnChoiceSwitchesToEnglish)
{
    const QString program = QStringLiteral("/opt/ormadesk/bin/ormadesk");
    EXPECT_TRUE(ReadLanguageOverride(program).isEmpty());
    EXPECT_FALSE(ApplyLanguageOverride(program));
    EXPECT_EQ(GetTekst(67), QStringLiteral("Dzieci"));

    ASSERT_TRUE(WriteLanguageOverride(QStringLiteral("/other/copy/ormadesk"), QStringLiteral("ENU")));
    EXPECT_FALSE(ApplyLanguageOverride(program));

    ASSERT_TRUE(WriteLanguageOverride(program, QStringLiteral("PLK")));
    EXPECT_EQ(ReadLanguageOverride(program), QStringLiteral("PLK"));
    EXPECT_FALSE(ApplyLanguageOverride(program));
    EXPECT_EQ(GetTekst(67), QStringLiteral("Dzieci"));
}
