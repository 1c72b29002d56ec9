#pragma once

// The fuzzers' input as code points: UTF-8 where it is, each byte one code point
// otherwise, so that every input reaches the readers.

#include <string>
#include <string_view>

#include "Text.h"

inline std::u32string FuzzZeichen(std::string_view bytes)
{
    if (auto text = AusUtf8(bytes))
        return *text;
    std::u32string text;
    for (char b : bytes)
        text.push_back(static_cast<unsigned char>(b));
    return text;
}
