#include "Wortvorrat.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <new>
#include <stdexcept>

#include "Gleichung.h"
#include "Text.h"

std::optional<std::u32string> ErfinderWort(std::u32string_view roh)
{
    if (roh.empty() || roh.size() > static_cast<std::size_t>(MaxBuchstaben))
        return std::nullopt;
    std::u32string wort;
    std::u32string verschiedene;
    for (const char32_t zeichen : roh) {
        const char32_t buchstabe = AlphabetBuchstabe(zeichen);
        if (buchstabe == 0)
            return std::nullopt;
        wort.push_back(buchstabe);
        if (verschiedene.find(buchstabe) == std::u32string::npos)
            verschiedene.push_back(buchstabe);
    }
    if (verschiedene.size() > static_cast<std::size_t>(MaxSymbole))
        return std::nullopt;
    return wort;
}

std::uint8_t Buchstabennummer(char32_t buchstabe)
{
    switch (buchstabe) {
    case U'Ä':
        return 26;
    case U'Ö':
        return 27;
    case U'Ü':
        return 28;
    default:
        return static_cast<std::uint8_t>(buchstabe - U'A');
    }
}

char32_t BuchstabeMitNummer(std::uint8_t nummer)
{
    static constexpr char32_t Umlaute[] = {U'Ä', U'Ö', U'Ü'};
    return nummer < 26 ? U'A' + nummer : Umlaute[nummer - 26];
}

namespace {

// An alphabet word's letters by number, one a byte (at most 15: no block on the heap).
std::string Nummernfolge(std::u32string_view wort)
{
    std::string nummern;
    for (const char32_t buchstabe : wort)
        nummern.push_back(static_cast<char>(Buchstabennummer(buchstabe)));
    return nummern;
}

}  // namespace

TWortspeicher::TWortspeicher(const std::vector<std::u32string>& woerter)
{
    for (const auto& wort : woerter)
        Anhaengen(wort);
}

TWortspeicher::TWortspeicher(std::initializer_list<std::u32string> woerter)
{
    for (const auto& wort : woerter)
        Anhaengen(wort);
}

void TWortspeicher::Anhaengen(std::u32string_view wort)
{
    // An alphabet word is one that ErfinderWort leaves as it is.
    std::uint32_t buchstaben = 0;
    bool gut = !wort.empty() && wort.size() <= static_cast<std::size_t>(MaxBuchstaben);
    for (const char32_t zeichen : wort) {
        gut = gut && AlphabetBuchstabe(zeichen) == zeichen;
        if (gut)
            buchstaben |= 1U << Buchstabennummer(zeichen);
    }
    if (!gut || std::popcount(buchstaben) > MaxSymbole)
        throw std::invalid_argument("Wortliste: ein Wort ist nicht im Alphabet");
    Nehmen(Nummernfolge(wort));
}

void TWortspeicher::Nehmen(std::string_view wort)
{
    // The places are 32 bits: a list of more than 4 GiB of letters would need
    // far more memory than the list in any other form.
    if (nummern.size() + wort.size() > UINT32_MAX)
        throw std::bad_alloc();
    nummern.append(wort);
    enden.push_back(static_cast<std::uint32_t>(nummern.size()));
}

std::u32string TWortspeicher::Wort(std::size_t i) const
{
    std::u32string wort;
    for (const char nummer : Nummern(i))
        wort.push_back(BuchstabeMitNummer(static_cast<std::uint8_t>(nummer)));
    return wort;
}

std::vector<std::u32string> TWortspeicher::Alle() const
{
    std::vector<std::u32string> alle;
    alle.reserve(size());
    for (std::size_t i = 0; i < size(); ++i)
        alle.push_back(Wort(i));
    return alle;
}

void TWortvorrat::ZeileNehmen(std::string_view zeile)
{
    if (ersteZeile) {
        ersteZeile = false;
        zeile = OhneBytemarke(zeile);
    }
    // The line ends within: LF, CR, U+2028 and U+2029 (E2 80 A8, E2 80 A9 in
    // UTF-8; these bytes are part of no other character). CR LF gives an empty
    // line between, which is ignored.
    for (;;) {
        std::size_t ende = 0;
        std::size_t laenge = 0;
        for (; ende < zeile.size(); ++ende) {
            if (zeile[ende] == '\r' || zeile[ende] == '\n') {
                laenge = 1;
                break;
            }
            if (zeile.substr(ende, 3) == "\xE2\x80\xA8" || zeile.substr(ende, 3) == "\xE2\x80\xA9") {
                laenge = 3;
                break;
            }
        }
        EineZeile(zeile.substr(0, ende));
        if (laenge == 0)
            return;
        zeile.remove_prefix(ende + laenge);
    }
}

void TWortvorrat::EineZeile(std::string_view zeile)
{
    const auto istLeer = [](char c) { return c == ' ' || c == '\t'; };
    while (!zeile.empty() && istLeer(zeile.front()))
        zeile.remove_prefix(1);
    while (!zeile.empty() && istLeer(zeile.back()))
        zeile.remove_suffix(1);
    if (zeile.empty() || zeile.front() == '#')
        return;
    const auto text = AusUtf8(zeile);
    const auto wort = text ? ErfinderWort(*text) : std::nullopt;
    if (!wort) {
        ++uebersprungen;
        nichtUtf8 += text ? 0 : 1;
        return;
    }
    if (!Neu(*wort))
        ++doppelte;
}

bool TWortvorrat::Neu(const std::u32string& wort)
{
    const auto hash = [](std::string_view nummern) { return std::hash<std::string_view>{}(nummern); };
    // At most half of the slots taken; when a word would pass that, the table
    // doubles (or is built again after Abschliessen).
    if (2 * (liste.size() + 1) > tafel.size()) {
        std::vector<std::uint32_t> neu(std::max<std::size_t>(1024, 2 * tafel.size()));
        while (2 * (liste.size() + 1) > neu.size())
            neu.resize(2 * neu.size());
        const std::size_t maske = neu.size() - 1;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            std::size_t platz = hash(liste.Nummern(i)) & maske;
            while (neu[platz] != 0)
                platz = (platz + 1) & maske;
            neu[platz] = static_cast<std::uint32_t>(i + 1);
        }
        tafel = std::move(neu);
    }
    const std::string nummern = Nummernfolge(wort);
    const std::size_t maske = tafel.size() - 1;
    std::size_t platz = hash(nummern) & maske;
    for (; tafel[platz] != 0; platz = (platz + 1) & maske)
        if (liste.Nummern(tafel[platz] - 1) == nummern)
            return false;
    liste.Nehmen(nummern);
    tafel[platz] = static_cast<std::uint32_t>(liste.size());
    return true;
}

void TWortvorrat::Abschliessen()
{
    tafel = std::vector<std::uint32_t>();  // not = {}, which keeps the capacity
    liste.nummern.shrink_to_fit();
    liste.enden.shrink_to_fit();
}
