/*
 * Checks that an entry such as SEND+MORE=MONEY splits into its summands and its sum and that
 * joining these gives back the same text. EintragZerlegen returns strings, EintragAnsehen views
 * into the entry, and both must agree on every row of the table.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Eintrag.h"

TEST(Eintrag, ZerlegtUndBildetSummenEintrag)
{
    const auto teile = EintragZerlegen(U"SEND+MORE=MONEY");
    EXPECT_EQ(teile.Summanden, (std::vector<std::u32string>{U"SEND", U"MORE"}));
    EXPECT_EQ(teile.Summe, U"MONEY");
    EXPECT_EQ(EintragBilden(teile.Summanden, teile.Summe), U"SEND+MORE=MONEY");
}

// One row: the entry and the parts it must split into. The test goes both ways, so summanden and
// summe must give exactly eintrag when joined.
struct TZerlegungsFall {
    const char* name;
    std::u32string eintrag;
    std::vector<std::u32string> summanden;
    std::u32string summe;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const TZerlegungsFall& fall, std::ostream* os)
{
    *os << fall.name;
}

class EintragTabelle : public testing::TestWithParam<TZerlegungsFall> {};

// Splitting gives the listed lines and sum, and joining them gives the entry back.
TEST_P(EintragTabelle, ZerlegenUndBildenSindUmkehrbar)
{
    const auto& fall = GetParam();
    const auto teile = EintragZerlegen(fall.eintrag);
    EXPECT_EQ(teile.Summanden, fall.summanden);
    EXPECT_EQ(teile.Summe, fall.summe);
    EXPECT_EQ(EintragBilden(fall.summanden, fall.summe), fall.eintrag);
    // The views split the same way, and point into the entry itself.
    const auto ansicht = EintragAnsehen(fall.eintrag);
    // The views are copied into strings first, so that both sides of the comparison have the same
    // type.
    EXPECT_EQ(std::vector<std::u32string>(ansicht.Summanden.begin(), ansicht.Summanden.end()), fall.summanden);
    EXPECT_EQ(ansicht.Summe, fall.summe);
    // True if the part lies within the characters of the entry, which shows that nothing was
    // copied. An empty part passes at once, as its pointer need not point into the entry.
    const auto imEintrag = [&](std::u32string_view teil) {
        return teil.empty()
            || (teil.data() >= fall.eintrag.data() && teil.data() + teil.size() <= fall.eintrag.data() + fall.eintrag.size());
    };
    for (const auto teil : ansicht.Summanden)
        EXPECT_TRUE(imEintrag(teil));
    EXPECT_TRUE(imEintrag(ansicht.Summe));
}

// Two plus signs in a row give an empty summand in the middle, and nothing after the equals sign
// gives an empty sum; neither is dropped. The names become part of the test names, so they must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragTabelle,
    testing::Values(TZerlegungsFall{"DoppelterSummand", U"UN+UN+NEUF=ONZE", {U"UN", U"UN", U"NEUF"}, U"ONZE"},
                    TZerlegungsFall{"LeereZeileBleibtErhalten", U"SEND++MORE=MONEY", {U"SEND", U"", U"MORE"},
                                    U"MONEY"},
                    TZerlegungsFall{"EinSummand", U"AB=AB", {U"AB"}, U"AB"},
                    TZerlegungsFall{"Umlaute", U"NULL+FÜNF+FÜNF+ZWANZIG+ZWANZIG=FÜNFZIG",
                                    {U"NULL", U"FÜNF", U"FÜNF", U"ZWANZIG", U"ZWANZIG"}, U"FÜNFZIG"},
                    TZerlegungsFall{"LeereSumme", U"EINS+EINS=", {U"EINS", U"EINS"}, U""}),
    [](const testing::TestParamInfo<TZerlegungsFall>& fall) { return std::string(fall.param.name); });
