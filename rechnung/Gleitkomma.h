#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

// The few functions of floating point that the engine's bounds and ranges need,
// without the maths library: the companion is started once per puzzle by
// scripts, and loading libm.so (mapping it, relocating it) costs a tenth of the
// start of a small puzzle. Each is accurate to a few units in the last place,
// far inside the slack that the bounds and ranges add to every result (a
// relative 1e-12, an absolute 1e-9). (Not even frexp and ldexp: libm has them
// too, and the linker would take them from there.)

// 2^n for a whole n in [-1022, 1023], from its bits.
inline double GleitZweiHoch(int n)
{
    return std::bit_cast<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

// log2(x) for x > 0: x = m·2^e with m in [√½, √2), ln m = 2·artanh((m-1)/(m+1)).
inline double GleitLog2(double x)
{
    if (!(x < INFINITY))
        return x;
    int e = 0;
    if (x < 0x1p-1000) {  // subnormal or nearly: its exponent's bits do not tell
        x *= 0x1p100;
        e = -100;
    }
    const auto bits = std::bit_cast<std::uint64_t>(x);
    e += static_cast<int>(bits >> 52) - 1023;
    double m = std::bit_cast<double>((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1023} << 52));
    if (m > 1.41421356237309505) {
        m /= 2;
        ++e;
    }
    const double t = (m - 1) / (m + 1);  // |t| < 0.172: t^27/27 < 1e-21
    const double t2 = t * t;
    double summe = 0;
    for (int n = 25; n >= 1; n -= 2)
        summe = summe * t2 + 1.0 / n;
    constexpr double Ln2 = 0.693147180559945309417;
    return static_cast<double>(e) + 2 * t * summe / Ln2;
}

// 2^x: 2^n · e^(f·ln 2) with n = ⌊x⌋ and f in [0, 1) by its series.
inline double GleitExp2(double x)
{
    if (x != x)
        return x;
    if (x > 2000)
        return INFINITY;
    if (x < -2000)
        return 0;
    auto n = static_cast<std::int64_t>(x);
    if (static_cast<double>(n) > x)
        --n;
    constexpr double Ln2 = 0.693147180559945309417;
    const double y = (x - static_cast<double>(n)) * Ln2;  // below 0.7: y^22/22! < 1e-21
    double summe = 1;
    for (int k = 22; k >= 1; --k)
        summe = 1 + summe * y / k;
    for (; n > 1000; n -= 1000)
        summe *= GleitZweiHoch(1000);
    for (; n < -1000; n += 1000)
        summe *= GleitZweiHoch(-1000);
    return summe * GleitZweiHoch(static_cast<int>(n));
}

// a^k for a natural k, by squaring and multiplying (0^0 = 1).
inline double GleitPotenz(double a, std::uint64_t k)
{
    double ergebnis = 1;
    while (k > 0) {
        if ((k & 1) != 0)
            ergebnis *= a;
        k >>= 1;
        if (k > 0)
            a *= a;
    }
    return ergebnis;
}

// x rounded to the nearest whole number, halves away from zero (as std::round).
inline double GleitGerundet(double x)
{
    const double betrag = x < 0 ? -x : x;
    if (!(betrag < 4503599627370496.0))  // 2^52 and beyond are whole; NaN stays
        return x;
    auto ganz = static_cast<double>(static_cast<std::int64_t>(betrag));
    if (betrag - ganz >= 0.5)
        ganz += 1;
    return x < 0 ? -ganz : ganz;
}
