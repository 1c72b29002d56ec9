#include "Wortvorrat.h"

#include "Loeser.h"
#include "Text.h"

std::optional<std::u32string> ErfinderWort(std::u32string_view roh)
{
    if (roh.empty() || roh.size() > static_cast<std::size_t>(TLoeser::MaxBuchstaben))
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
    if (verschiedene.size() > static_cast<std::size_t>(TLoeser::MaxSymbole))
        return std::nullopt;
    return wort;
}

void TWortvorrat::ZeileNehmen(std::string_view zeile)
{
    const auto istLeer = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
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
        return;
    }
    if (!bekannt.insert(*wort).second) {
        ++doppelte;
        return;
    }
    woerter.push_back(*wort);
}
