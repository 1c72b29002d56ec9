#pragma once

// The written multiplication as German schools lay it out: the first factor
// times each digit of the second, shifted, and their sum.

#include <cstdint>
#include <optional>

#include "Formoptionen.h"
#include "Formvorlage.h"

class TFormzufall;

// The layout of a · b in `basis` as the reader of written calculations takes it:
// "a · b", a partial product under each digit of b (with one digit: the product
// alone, after a line of dashes), a line of dashes and the sum. Records the single
// equations "partial product = a * digit" (none with one digit: the product is
// then the whole puzzle).
TFormvorlage MultiplikationsVorlage(std::uint64_t a, std::uint64_t b, int basis);

// One try: two factors of the allowed lengths at random; the second factor has
// no digit 0 or 1 (a partial product 0 or the first factor again gives itself
// away).
std::optional<TFormvorlage> MultiplikationVorlage(const TFormOptionen& optionen, TFormzufall& zufall);
