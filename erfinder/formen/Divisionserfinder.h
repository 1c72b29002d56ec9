#pragma once

// The written long division as German schools lay it out, invented from a
// divisor, a quotient and a remainder.

#include <cstdint>
#include <optional>

#include "Formoptionen.h"
#include "Formvorlage.h"

class TFormzufall;

// The layout of dividend : divisor in `basis` as the reader of written divisions
// takes it: the first line "dividend : divisor = quotient", then for each step
// the subtrahend under the digits it is taken from, a line of dashes, and the
// difference with the digits brought down; the final remainder last. A quotient
// digit 0 is written with a step of its own ("-0") when `nullSchritt`, else its
// dividend digit is brought down at once. Also records the single equations
// "subtrahend = divisor * quotient digit" of the steps whose digit is not 0.
// The dividend must have at least as many digits as the divisor and not be less.
TFormvorlage DivisionsVorlage(std::uint64_t dividend, std::uint64_t divisor, int basis, bool nullSchritt);

// One try: a divisor of the allowed length, the remainder as the run asks, and a
// quotient that gives a dividend of the allowed length, all at random, the
// dividend longer than the divisor. Refused (nullopt) for letters and pictures
// when a quotient digit is 1, since its subtrahend is then the divisor again.
std::optional<TFormvorlage> DivisionVorlage(const TFormOptionen& optionen, TFormzufall& zufall);
