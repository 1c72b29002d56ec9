#pragma once

// An addition of words as the engine's puzzle, built from the words themselves.

#include <span>
#include <string_view>

#include "Rechnung.h"

// The puzzle summanden[0] + summanden[1] + ... = summe, exactly as RechnungLesen
// reads its text "W1+W2+...=S": each letter a symbol (numbered in order of first
// appearance), each word a number, the summands added from the left. The words are
// not empty and hold no blank, digit, "?" or operator; there are at least one
// summand and at most as many as a puzzle's text may chain.
TRechnung Summenrechnung(std::span<const std::u32string_view> summanden, std::u32string_view summe);
