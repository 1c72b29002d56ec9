#include "Eintrag.h"

bool IstKopfzeile(std::u32string_view eintrag)
{
    return eintrag.find(U"//") != std::u32string_view::npos;
}

TEintragTeile EintragZerlegen(std::u32string_view eintrag)
{
    TEintragTeile teile;
    std::u32string_view rest = eintrag;
    for (auto plus = rest.find(U'+'); plus != std::u32string_view::npos; plus = rest.find(U'+')) {
        teile.Summanden.emplace_back(rest.substr(0, plus));
        rest.remove_prefix(plus + 1);
    }
    // With no "=" left, the last summand line is empty and all of the rest is the sum.
    const auto gleich = rest.find(U'=');
    if (gleich == std::u32string_view::npos) {
        teile.Summanden.emplace_back();
    } else {
        teile.Summanden.emplace_back(rest.substr(0, gleich));
        rest.remove_prefix(gleich + 1);
    }
    teile.Summe = std::u32string(rest);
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
