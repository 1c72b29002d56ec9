/*
 * Recognises a puzzle that is purely words added up to a last word, and turns it into word tables.
 * One helper checks the shape and returns the words' numbers in order, an empty list meaning no.
 * Both public functions rest on it, and the view then applies the table limits while it copies the
 * cells.
 */
#include "Additionssicht.h"

#include <algorithm>

namespace {

// The numbers of the equation's words as they stand, the sum last; empty when the
// equation is not W1 + W2 + ... = S.
std::vector<int> WortNummern(const TRechnung& rechnung)
{
    // Unknowns must be ruled out here, as the cell test further down catches literal digits only.
    if (rechnung.Gleichungen.size() != 1 || rechnung.Beziehungen.size() != 1
        || rechnung.Beziehungen.front().Art != TVergleich::Gleich || rechnung.UnbekannteZahl != 0)
        return {};
    const std::vector<TAnzeigeteil>& teile = rechnung.Gleichungen.front();
    // Words at the even places, an operator between two: "+" up to the one "=" that
    // stands before the last word.
    if (teile.size() % 2 == 0)
        return {};
    std::vector<int> nummern;
    nummern.reserve(teile.size() / 2 + 1);
    // A+B=C has five parts: index 1 must be "+", and index 3, where i + 2 is 5, "=".
    for (std::size_t i = 0; i < teile.size(); ++i) {
        const TAnzeigeteil& teil = teile[i];
        if (i % 2 == 0) {
            if (teil.Zahl < 0)
                return {};
            nummern.push_back(teil.Zahl);
        } else if (teil.Zahl >= 0 || teil.Text != (i + 2 == teile.size() ? U"=" : U"+")) {
            return {};
        }
    }
    // A lone word passes the loop without meeting an operator.
    if (nummern.size() < 2)
        return {};
    for (const int nummer : nummern) {
        const auto& zellen = rechnung.Zahlen[static_cast<std::size_t>(nummer)].Zellen;
        if (std::any_of(zellen.begin(), zellen.end(), [](const TZelle& zelle) { return zelle.IstZiffer; }))
            return {};
    }
    return nummern;
}

}  // namespace

bool IstGenaueWortaddition(const TRechnung& rechnung)
{
    return !WortNummern(rechnung).empty();
}

std::optional<TAdditionsSicht> AdditionsSicht(const TRechnung& rechnung)
{
    const std::vector<int> nummern = WortNummern(rechnung);
    if (nummern.empty() || rechnung.SymbolZahl() > MaxSymbole)
        return std::nullopt;
    std::vector<TWort> woerter(nummern.size());
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        const auto& zellen = rechnung.Zahlen[static_cast<std::size_t>(nummern[i])].Zellen;
        // Checked before the copy, which writes Stelle by index up to this length.
        if (zellen.size() > static_cast<std::size_t>(MaxBuchstaben))
            return std::nullopt;
        woerter[i].Laenge = static_cast<std::int32_t>(zellen.size());
        for (std::size_t j = 0; j < zellen.size(); ++j)
            woerter[i].Stelle[j] = static_cast<std::uint8_t>(zellen[j].Wert + 1);
    }
    return TAdditionsSicht{std::move(woerter), rechnung.SymbolZahl()};
}
