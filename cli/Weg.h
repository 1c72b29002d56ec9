#pragma once

// Which search a puzzle of words takes: the addition's own search only where it
// reads the text as the engine of every shape does, and the companion's line
// that says what to fix when that search refuses a text.

#include <optional>
#include <string>
#include <string_view>

// Whether the text is made of words as the window's list holds them: symbols, "+"
// and at most one "=", blanks only between a word and an operator (they are
// dropped). Under the standard rules such a text that the addition's search reads
// as the engine does (IstGenaueWortaddition) goes to that search; any other keeps
// the window's refusal, when the addition's search gives one, as its first line.
bool IstWortaddition(std::u32string_view text);

// Whether the text is an addition that the addition's own search solves exactly as
// the engine of every shape would: summand words joined by single "+", one "=",
// one word after it, every word non-empty. "A+B=C+D" is not: that search would read
// "C+D" as one word with "+" a symbol. The same question as IstGenaueWortaddition of
// the text's model (Additionssicht.h), asked before reading: it is also answered
// for more summands than the reader chains.
bool IstGenaueWortaddition(std::u32string_view text);

// The companion's own line after the addition's search refused an exact addition
// (which the engine's reader always takes): the column of the eleventh symbol or
// of a word that is too long, and what to fix; nullopt when it finds neither.
std::optional<std::u32string> AblehnungsOrt(std::u32string_view text);

// The text without its blanks.
std::u32string OhneLeerzeichen(std::u32string_view text);
