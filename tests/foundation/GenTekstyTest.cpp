#include <gtest/gtest.h>

#include "foundation/GenTeksty.h"

TEST(GenTeksty, LooksUpPolishText)
{
    EXPECT_EQ(GenTeksty::GetTekst(67), QStringLiteral("Dzieci"));
    EXPECT_TRUE(GenTeksty::GetTekst(2000).isEmpty());
}
