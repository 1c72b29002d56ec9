#include "Summenrechnung.h"

#include <string>
#include <utility>

namespace {

class TSummenbau {
public:
    explicit TSummenbau(TRechnung& rechnung) : r(rechnung) {}

    // The word as the next number; returns its node.
    int Zahl(std::u32string_view wort)
    {
        TZahl zahl;
        zahl.Zellen.reserve(wort.size());
        for (const char32_t zeichen : wort)
            zahl.Zellen.push_back(TZelle{false, Symbol(zeichen)});
        r.Zahlen.push_back(std::move(zahl));
        const int nummer = static_cast<int>(r.Zahlen.size()) - 1;
        r.Gleichungen.back().push_back(TAnzeigeteil{nummer, {}, false});
        return Knoten(TKnoten{TRechenart::Zahl, -1, -1, nummer});
    }

    int Knoten(const TKnoten& knoten)
    {
        r.Knoten.push_back(knoten);
        return static_cast<int>(r.Knoten.size()) - 1;
    }

    // An operator or the relation, shown between blanks.
    void Zeichen(std::u32string_view text)
    {
        r.Gleichungen.back().push_back(TAnzeigeteil{-1, std::u32string(text), true});
    }

private:
    // The symbol's variable; a word has at most a few letters, a puzzle at most a
    // few dozen symbols, so a look along Symbole is quick enough.
    int Symbol(char32_t zeichen)
    {
        const std::size_t stelle = r.Symbole.find(zeichen);
        if (stelle != std::u32string::npos)
            return static_cast<int>(stelle);
        r.Symbole.push_back(zeichen);
        return r.SymbolZahl() - 1;
    }

    TRechnung& r;
};

}  // namespace

TRechnung Summenrechnung(std::span<const std::u32string_view> summanden, std::u32string_view summe)
{
    TRechnung rechnung;
    rechnung.Gleichungen.emplace_back();
    TSummenbau bau(rechnung);
    int links = -1;
    for (const std::u32string_view wort : summanden) {
        if (links < 0) {
            links = bau.Zahl(wort);
            continue;
        }
        bau.Zeichen(U"+");
        const int rechts = bau.Zahl(wort);
        links = bau.Knoten(TKnoten{TRechenart::Plus, links, rechts, -1});
    }
    bau.Zeichen(U"=");
    const int rechts = bau.Zahl(summe);
    rechnung.Beziehungen.push_back(TBeziehung{links, rechts, TVergleich::Gleich, 0});
    return rechnung;
}
