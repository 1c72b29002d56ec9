/*
 * Lays out a solution's block once: summands right-aligned above the separator and the sum, then
 * the symbols with their digits below. Each digit place gets a '0' in the template and an entry in
 * stellen, so later only those bytes need replacing.
 */
#include "Berichtsblock.h"

#include <algorithm>

#include "Protokoll.h"
#include "Text.h"

TBerichtsblock::TBerichtsblock(const TLoeser& l)
{
    const auto ziffernFuer = [this](const TLoeser::TWort& wort) {
        for (std::int32_t j = 0; j < wort.Laenge; ++j) {
            // The offset is taken before the '0' is appended, so it points at that very byte.
            stellen.push_back({static_cast<std::uint32_t>(vorlage.size()), wort.Stelle[static_cast<std::size_t>(j)]});
            vorlage.push_back('0');
        }
        vorlage.push_back('\n');
    };
    const TLoeser::TWort& summe = l.Woerter.back();
    // Room for the whole block at once: for millions of summands it is large, and
    // growing it step by step would hold up to three times its size.
    std::size_t buchstaben = static_cast<std::size_t>(summe.Laenge + l.SymbolZahl());
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i + 1 < l.Woerter.size(); ++i) {
        buchstaben += static_cast<std::size_t>(l.Woerter[i].Laenge);
        zeichen += static_cast<std::size_t>(std::max(summe.Laenge, l.Woerter[i].Laenge)) + 1;
    }
    stellen.reserve(buchstaben);
    vorlage.reserve(zeichen + 4 * static_cast<std::size_t>(l.SymbolZahl()) + 64);
    for (std::size_t i = 0; i + 1 < l.Woerter.size(); ++i) {
        const TLoeser::TWort& summand = l.Woerter[i];
        // A summand longer than the sum gets no indent instead of a negative count.
        vorlage.append(static_cast<std::size_t>(std::max(0, summe.Laenge - summand.Laenge)), ' ');
        ziffernFuer(summand);
    }
    vorlage += NachUtf8(TextTrennlinie);
    vorlage.push_back('\n');
    ziffernFuer(summe);
    vorlage.push_back('\n');
    vorlage += NachUtf8(l.Symbole);
    vorlage.push_back('\n');
    // A made-up word whose letters are slots 1 to m, so the same lambda lays out the symbols'
    // digits.
    TLoeser::TWort folge;
    folge.Laenge = l.SymbolZahl();
    for (int p = 1; p <= l.SymbolZahl(); ++p)
        folge.Stelle[static_cast<std::size_t>(p - 1)] = static_cast<std::uint8_t>(p);
    ziffernFuer(folge);
    schluss = NachUtf8(TextTeLoesung) + "\n\n";
}
