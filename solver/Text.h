#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Conversions at the edges of the program: the solver and the collection work on
// strings of Unicode code points; files, terminals and command lines speak UTF-8.

// UTF-8 encoding of a string of code points. Code points that cannot be encoded
// (surrogates, values above U+10FFFF) become U+FFFD.
std::string NachUtf8(std::u32string_view text);

// Decodes UTF-8; nullopt when the bytes are not well-formed UTF-8.
std::optional<std::u32string> AusUtf8(std::string_view bytes);

// Plain decimal text of an integer: no grouping, a minus sign only for negatives.
std::u32string Zahltext(std::int64_t zahl);
