// The engine's functions of floating point against those of <cmath>: within the
// slack the bounds add to every result (a relative 1e-12), on ordinary and
// extreme arguments.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Gleitkomma.h"

namespace {

// The tolerance is a relative 1e-14, a hundredth of the slack named above.
void Nahe(double erhalten, double erwartet)
{
    // Infinity and 0 must match exactly, since a relative tolerance means nothing there.
    if (std::isinf(erwartet) || erwartet == 0) {
        EXPECT_EQ(erhalten, erwartet);
        return;
    }
    EXPECT_NEAR(erhalten, erwartet, std::abs(erwartet) * 1e-14) << erwartet;
}

TEST(Gleitkomma, Log2Exp2WieCmath)
{
    // 1e-310 is subnormal, below the smallest normal double of about 2.2e-308.
    for (double x : {1e-310, 1e-300, 0.001, 0.5, 0.7071067811865476, 0.99999999, 1.0, 1.0000001, 1.4142135623730951,
                     1.5, 2.0, 3.0, 10.0, 1000.0, 123456789.0, 1e100, 1e300, 1.7e308})
        Nahe(GleitLog2(x), std::log2(x));
    EXPECT_EQ(GleitLog2(1.0), 0.0);
    EXPECT_EQ(GleitLog2(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
    // The ends leave the range: -3000 gives 0 and 1024 infinity, while -1074 gives the smallest
    // positive double.
    for (double x : {-3000.0, -1074.0, -1050.0, -1022.5, -100.25, -1.0, -0.5, -1e-9, 0.0, 1e-9, 0.3, 0.5, 0.999,
                     1.0, 7.7, 52.0, 120.5, 1000.0, 1023.9, 1024.0, 5000.0})
        Nahe(GleitExp2(x), std::exp2(x));
    EXPECT_TRUE(std::isnan(GleitExp2(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Gleitkomma, PotenzUndRunden)
{
    struct TFall {
        double Basis;
        std::uint64_t Hoch;
    };
    // 0^0 is 1, 10^400 overflows to infinity, and (-0.5)^1075 has half the magnitude of the
    // smallest positive double.
    for (const TFall& f : {TFall{0, 0}, TFall{0, 3}, TFall{-2, 3}, TFall{-2, 4}, TFall{9, 17}, TFall{1.5, 100},
                           TFall{1.0000000001, 4096}, TFall{36, 20}, TFall{10, 400}, TFall{-0.5, 1075}})
        Nahe(GleitPotenz(f.Basis, f.Hoch), std::pow(f.Basis, static_cast<double>(f.Hoch)));
    // Halves round away from zero, so -2.5 gives -3. For 0.49999999999999994, adding 0.5 and
    // rounding down would give 1 instead of 0.
    for (double x : {0.0, 0.49999999999999994, 0.5, 1.5, 2.5, -0.3, -0.5, -2.5, 4095.9999, 1e17, -1e300})
        EXPECT_EQ(GleitGerundet(x), std::round(x)) << x;
    EXPECT_TRUE(std::isnan(GleitGerundet(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
