#include <gtest/gtest.h>

#include "Eintrag.h"

TEST(Eintrag, ZerlegtUndBildetSummenEintrag)
{
    const auto teile = EintragZerlegen(U"SEND+MORE=MONEY");
    EXPECT_EQ(teile.Summanden, (std::vector<std::u32string>{U"SEND", U"MORE"}));
    EXPECT_EQ(teile.Summe, U"MONEY");
    EXPECT_EQ(EintragBilden(teile.Summanden, teile.Summe), U"SEND+MORE=MONEY");
}
