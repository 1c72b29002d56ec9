/*
 * Reads the two rule fields, fixed symbols and permitted digits, into a TRegeln. Teile cuts a
 * field into trimmed parts that remember their column, Ziffer turns each digit into a number below
 * the base, and RegelnLesen checks the parts from left to right. The first bad part ends the
 * reading with a refusal that names field, column and text.
 */
#include "Regeltext.h"

#include <cstdint>
#include <optional>
#include <string>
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

// Cuts at commas and semicolons, with blankTrennt also at blanks and tabs, and drops empty parts.
// "W=9, E=4" gives W=9 at column 1 and E=4 at column 6.
std::vector<TTeil> Teile(std::u32string_view text, bool blankTrennt)
{
    std::vector<TTeil> teile;
    std::size_t anfang = 0;
    const auto trennt = [blankTrennt](char32_t z) { return z == U',' || z == U';' || (blankTrennt && IstTrenner(z)); };
    // Runs one step past the end so that the last part, which no separator follows, is closed too.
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

// A digit of the base: in base 10 one decimal digit; in another base its decimal
// number, or past 9 its character as the report writes it (A to Z, a to z too).
std::optional<int> Ziffer(std::u32string_view text, int basis)
{
    if (basis == 10)
        return text.size() == 1 ? Ziffer(text[0]) : std::nullopt;
    std::optional<int> wert;
    if (text.size() == 1 && basis > 10) {
        const char32_t z = text[0];
        if (z >= U'A' && z <= U'Z')
            wert = static_cast<int>(z - U'A') + 10;
        else if (z >= U'a' && z <= U'z')
            wert = static_cast<int>(z - U'a') + 10;
    }
    // Two decimal places reach 35, the highest digit of base 36, and keep the sum from
    // overflowing. In base 16 both F and 15 therefore mean 15.
    if (!wert && !text.empty() && text.size() <= 2) {
        int zahl = 0;
        for (const char32_t z : text) {
            if (!Ziffer(z))
                return std::nullopt;
            zahl = zahl * 10 + *Ziffer(z);
        }
        wert = zahl;
    }
    // The one range check for both spellings: G gives 16 and is refused in base 16.
    return wert && *wert < basis ? wert : std::nullopt;
}

std::u32string Zitiert(std::u32string_view text)
{
    std::u32string zitat(1, U'„');
    zitat.append(text);
    zitat.push_back(U'“');
    return zitat;
}

// The end of a refusal in a base other than 10: which digits it has.
std::u32string ImBasis(int basis)
{
    std::u32string text = U" (Basis ";
    for (const char z : std::to_string(basis))
        text += static_cast<char32_t>(z);
    text += U": Ziffern 0 bis ";
    const int letzte = basis - 1;
    // The last digit as a character: 7 in base 8, F in base 16, since 15 - 10 = 5 steps after A.
    text += letzte < 10 ? static_cast<char32_t>(U'0' + letzte) : static_cast<char32_t>(U'A' + (letzte - 10));
    text += U").";
    return text;
}

}  // namespace

std::variant<TRegeln, TRegeltextFehler> RegelnLesen(std::u32string_view vorgaben, std::u32string_view ziffern,
                                                    int basis)
{
    using TFeld = TRegeltextFehler::TFeld;
    TRegeln regeln;
    regeln.Basis = basis;
    for (const TTeil& teil : Teile(vorgaben, true)) {
        // "X=d" without blanks inside: a blank separates fixed symbols.
        const std::u32string_view t = teil.Text;
        // The length is tested first because substr(2) throws on a part of one character.
        const std::optional<int> ziffer = t.size() >= 3 ? Ziffer(t.substr(2), basis) : std::nullopt;
        // The symbol is exactly one character, neither a decimal digit nor the equals sign, so 1=9
        // and AB=3 are refused.
        if (t.size() < 3 || t[1] != U'=' || !ziffer || t[0] == U'=' || Ziffer(t[0]))
            return TRegeltextFehler{TFeld::Vorgaben, teil.Spalte,
                                    Zitiert(t).append(U" ist keine Vorgabe der Form Symbol=Ziffer, etwa W=9")
                                        .append(basis == 10 ? U"." : ImBasis(basis))};
        regeln.Vorgaben.emplace_back(t[0], *ziffer);
    }
    std::uint64_t menge = 0;
    // Blanks do not separate here, so that "1 - 9" stays one part; the blanks beside the dash are
    // removed below.
    for (const TTeil& teil : Teile(ziffern, false)) {
        const std::u32string_view t = teil.Text;
        std::optional<int> von;
        std::optional<int> bis;
        if (t.find_first_of(U"-–") == std::u32string_view::npos) {
            von = bis = Ziffer(t, basis);
        } else {
            const std::size_t strich = t.find_first_of(U"-–");
            if (strich != std::u32string_view::npos) {
                std::u32string_view links = t.substr(0, strich);
                std::u32string_view rechts = t.substr(strich + 1);
                while (!links.empty() && links.back() == U' ')
                    links.remove_suffix(1);
                while (!rechts.empty() && rechts.front() == U' ')
                    rechts.remove_prefix(1);
                von = Ziffer(links, basis);
                bis = Ziffer(rechts, basis);
            }
        }
        // A range must not run backwards: 9-1 is refused, while 4-4 is the single digit 4.
        if (!von || !bis || *von > *bis)
            return TRegeltextFehler{TFeld::Ziffern, teil.Spalte,
                                    Zitiert(t).append(U" ist keine Ziffer und kein Bereich wie 1-9 oder 0,2-9")
                                        .append(basis == 10 ? U"." : ImBasis(basis))};
        // Bit d stands for digit d: "0,2-9" sets bit 0 and bits 2 to 9, together 1021. The one is
        // 64 bits wide because base 36 reaches bit 35.
        for (int d = *von; d <= *bis; ++d)
            menge |= std::uint64_t{1} << d;
    }
    // Each accepted part sets at least one bit, so 0 means the field had no parts; the default of
    // TRegeln then stays.
    if (menge != 0)
        regeln.Ziffern = menge;
    return regeln;
}
