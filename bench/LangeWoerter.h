#pragma once

// The long-word puzzle that several benchmarks measure: eighteen summands of 12 to
// 15 letters over ten symbols, with the sum ANTIPERSPIRANT.

#include <string>
#include <vector>

inline const std::vector<std::u32string> LangeWoerter = {
    U"APPERCEPTION", U"ARISTOCRATIC", U"CONCESSIONAIRE", U"CONSCRIPTION", U"INAPPROPRIATE", U"INCAPACITATE",
    U"INCONSISTENT", U"INTERCEPTION", U"OSTEOPOROSIS", U"PERSPIRATION", U"PRESCRIPTION", U"PROSCRIPTION",
    U"PROSOPOPOEIA", U"PROTECTORATE", U"PROTESTATION", U"STATISTICIAN", U"TRANSOCEANIC", U"TRANSPIRATION"};
inline const std::u32string LangeWoerterSumme = U"ANTIPERSPIRANT";
