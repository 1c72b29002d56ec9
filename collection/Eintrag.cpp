/*
 * Takes a list entry apart at its signs and puts one together again. EintragAnsehen does the
 * splitting in a single pass, EintragZerlegen copies its views into strings that own their text,
 * and EintragBilden joins lines with the same signs.
 */
#include "Eintrag.h"

#include <algorithm>

bool IstKopfzeile(std::u32string_view eintrag)
{
    return eintrag.find(U"//") != std::u32string_view::npos;
}

TEintragAnsicht EintragAnsehen(std::u32string_view eintrag)
{
    TEintragAnsicht teile;
    // One line per "+" and one after the last, so the vector never has to grow.
    teile.Summanden.reserve(static_cast<std::size_t>(std::count(eintrag.begin(), eintrag.end(), U'+')) + 1);
    std::u32string_view rest = eintrag;
    // Plus signs are used up first, so an "=" before the last "+" stays in its summand: "A=B+C=D"
    // gives "A=B" and "C" with the sum "D".
    for (auto plus = rest.find(U'+'); plus != std::u32string_view::npos; plus = rest.find(U'+')) {
        teile.Summanden.push_back(rest.substr(0, plus));
        rest.remove_prefix(plus + 1);
    }
    // With no "=" left, the last summand line is empty and all of the rest is the sum.
    const auto gleich = rest.find(U'=');
    if (gleich == std::u32string_view::npos) {
        teile.Summanden.emplace_back();
    } else {
        teile.Summanden.push_back(rest.substr(0, gleich));
        rest.remove_prefix(gleich + 1);
    }
    teile.Summe = rest;
    return teile;
}

TEintragTeile EintragZerlegen(std::u32string_view eintrag)
{
    const TEintragAnsicht ansicht = EintragAnsehen(eintrag);
    TEintragTeile teile;
    teile.Summanden.assign(ansicht.Summanden.begin(), ansicht.Summanden.end());
    teile.Summe = std::u32string(ansicht.Summe);
    return teile;
}

std::u32string EintragBilden(const std::vector<std::u32string>& summandenZeilen, std::u32string_view summe)
{
    std::u32string eintrag;
    for (std::size_t i = 0; i < summandenZeilen.size(); ++i) {
        if (i > 0)
            eintrag.push_back(U'+');
        eintrag += summandenZeilen[i];
    }
    eintrag.push_back(U'=');
    eintrag += summe;
    return eintrag;
}
