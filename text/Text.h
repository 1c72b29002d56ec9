#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conversions at the edges of the program: the solver and the collection work on
// strings of Unicode code points; files, terminals and command lines speak UTF-8.

// UTF-8 encoding of a string of code points. Code points that cannot be encoded
// (surrogates, values above U+10FFFF) become U+FFFD.
std::string NachUtf8(std::u32string_view text);

// Decodes UTF-8; nullopt when the bytes are not well-formed UTF-8.
std::optional<std::u32string> AusUtf8(std::string_view bytes);

// The bytes without the UTF-8 byte order mark (EF BB BF) that some editors
// (Notepad) write at the start of a text; the bytes as they are without one.
std::string_view OhneBytemarke(std::string_view bytes);

// Plain decimal text of an integer: no grouping, a minus sign only for negatives.
std::u32string Zahltext(std::int64_t zahl);

// A piece of a puzzle quoted in a message: „text“, its control characters (C0,
// DEL, C1) written as U+001B and so on, so that a refusal shown on a terminal
// cannot carry the terminal's escape sequences.
std::u32string Angefuehrt(std::u32string_view text);

// The lines of a text as a multi-line text box shows them, read the same way by the
// window (from its boxes) and the companion (from its input). A line ends at a line
// feed, a carriage return, a carriage return with line feed, a line separator
// (U+2028) or a paragraph separator (U+2029); every other character belongs to its
// line as it is. A line end that closes the text starts no further line, so "A\nB\n"
// holds the lines A and B, "A\n\n" the lines A and an empty one, and an empty text
// none. The lines are views into text.
std::vector<std::u32string_view> TextZeilen(std::u32string_view text);

// The letter of the puzzle alphabet that a typed character becomes, as the input
// boxes take it: a to z and ä, ö, ü as capitals, A to Z and Ä, Ö, Ü kept; 0 for
// every other character (digits, blanks, ß, other accented letters), which the
// boxes drop.
char32_t AlphabetBuchstabe(char32_t zeichen);
