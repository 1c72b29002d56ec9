#include "Regeltext.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

bool IstTrenner(char32_t zeichen)
{
    return zeichen == U' ' || zeichen == U'\t' || zeichen == U',' || zeichen == U';';
}

// The parts of a field between separators, each with its column from 1.
struct TTeil {
    std::size_t Spalte = 0;
    std::u32string_view Text;
};

std::vector<TTeil> Teile(std::u32string_view text, bool blankTrennt)
{
    std::vector<TTeil> teile;
    std::size_t anfang = 0;
    const auto trennt = [blankTrennt](char32_t z) { return z == U',' || z == U';' || (blankTrennt && IstTrenner(z)); };
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !trennt(text[i]))
            continue;
        std::size_t a = anfang;
        std::size_t e = i;
        while (a < e && (text[a] == U' ' || text[a] == U'\t'))
            ++a;
        while (e > a && (text[e - 1] == U' ' || text[e - 1] == U'\t'))
            --e;
        if (e > a)
            teile.push_back({a + 1, text.substr(a, e - a)});
        anfang = i + 1;
    }
    return teile;
}

std::optional<int> Ziffer(char32_t zeichen)
{
    if (zeichen >= U'0' && zeichen <= U'9')
        return static_cast<int>(zeichen - U'0');
    return std::nullopt;
}

std::u32string Zitiert(std::u32string_view text)
{
    std::u32string zitat(1, U'„');
    zitat.append(text);
    zitat.push_back(U'“');
    return zitat;
}

}  // namespace

std::variant<TRegeln, TRegeltextFehler> RegelnLesen(std::u32string_view vorgaben, std::u32string_view ziffern)
{
    using TFeld = TRegeltextFehler::TFeld;
    TRegeln regeln;
    for (const TTeil& teil : Teile(vorgaben, true)) {
        // "X=d" without blanks inside: a blank separates fixed symbols.
        const std::u32string_view t = teil.Text;
        if (t.size() != 3 || t[1] != U'=' || !Ziffer(t[2]) || t[0] == U'=' || Ziffer(t[0]))
            return TRegeltextFehler{TFeld::Vorgaben, teil.Spalte,
                                    Zitiert(t).append(U" ist keine Vorgabe der Form Symbol=Ziffer, etwa W=9.")};
        regeln.Vorgaben.emplace_back(t[0], *Ziffer(t[2]));
    }
    std::uint64_t menge = 0;
    for (const TTeil& teil : Teile(ziffern, false)) {
        const std::u32string_view t = teil.Text;
        std::optional<int> von;
        std::optional<int> bis;
        if (t.size() == 1) {
            von = bis = Ziffer(t[0]);
        } else {
            const std::size_t strich = t.find_first_of(U"-–");
            if (strich != std::u32string_view::npos) {
                std::u32string_view links = t.substr(0, strich);
                std::u32string_view rechts = t.substr(strich + 1);
                while (!links.empty() && links.back() == U' ')
                    links.remove_suffix(1);
                while (!rechts.empty() && rechts.front() == U' ')
                    rechts.remove_prefix(1);
                if (links.size() == 1 && rechts.size() == 1) {
                    von = Ziffer(links[0]);
                    bis = Ziffer(rechts[0]);
                }
            }
        }
        if (!von || !bis || *von > *bis)
            return TRegeltextFehler{TFeld::Ziffern, teil.Spalte,
                                    Zitiert(t).append(U" ist keine Ziffer und kein Bereich wie 1-9 oder 0,2-9.")};
        for (int d = *von; d <= *bis; ++d)
            menge |= std::uint64_t{1} << d;
    }
    if (menge != 0)
        regeln.Ziffern = menge;
    return regeln;
}
