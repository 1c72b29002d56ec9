#pragma once

#include <QString>
#include <cstddef>
#include <string_view>

// A string of code points from the solver or the collection as a QString.
// QString::fromUcs4 (and so fromStdU32String) takes a leading U+FEFF for a byte
// order mark and drops it; in a puzzle it is a character like any other.
inline QString AusCodepunkten(std::u32string_view text)
{
    std::size_t fuehrend = 0;
    while (fuehrend < text.size() && text[fuehrend] == U'\uFEFF')
        ++fuehrend;
    return QString(static_cast<qsizetype>(fuehrend), QChar(0xFEFF))
           + QString::fromUcs4(text.data() + fuehrend, static_cast<qsizetype>(text.size() - fuehrend));
}
