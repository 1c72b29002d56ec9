#include "Wortvorrat.h"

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
    if (!bekannt.insert(*wort).second) {
        ++doppelte;
        return;
    }
    woerter.push_back(*wort);
}
