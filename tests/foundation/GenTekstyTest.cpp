#include <gtest/gtest.h>

#include "foundation/GenTeksty.h"

TEST(GenTeksty, LooksUpPolishText)
{
    EXPECT_EQ(GetTekst(67), QStringLiteral("Dzieci"));
    EXPECT_TRUE(GetTekst(2000).isEmpty());
}
