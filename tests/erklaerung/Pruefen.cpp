// Every stated value of an explanation held against the engine's solutions.
#include "Pruefen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <variant>

#include "Rechnungssuche.h"
#include "Text.h"

// GCC 12 warns wrongly about overlapping copies in the concatenation of a string
// literal and a temporary string (its bug 105329).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

// Replays the steps against the full set of solutions: each step is tested on those its own
// assumptions allow, and the steps that state or count solutions add to a total compared at the
// end. EXPECT rather than ASSERT, which needs a void function; it also lets one run report several
// wrong steps.
TErklaerung Pruefen(const std::optional<TErklaerung>& erklaerung, const TRechnung& r, const TRegeln& regeln,
                    const std::string& name)
{
    EXPECT_TRUE(erklaerung.has_value()) << name;
    if (!erklaerung)
        return {};
    const auto vorbereitet = RechnungVorbereiten(r, regeln);
    const TRechnungsLoesungen alle = RechnungLoesen(*std::get<0>(vorbereitet));
    const auto n = static_cast<std::size_t>(r.VariablenZahl());
    // Solutions as strings of digit bytes, one per variable.
    const auto folge = [](const std::uint8_t* z, std::size_t laenge) { return std::string(z, z + laenge); };
    // Built from pointer and length, so a digit 0 does not end the string.
    std::set<std::string> loesungen;
    for (std::size_t i = 0; i < alle.Anzahl(); ++i)
        loesungen.insert(folge(alle.Loesung(i), n));

    std::size_t gezaehlt = 0;
    std::set<std::string> genannt;
    for (const TSchritt& schritt : erklaerung->Schritte) {
        std::size_t imZweig = 0;
        for (const auto& z : loesungen) {
            // With no assumptions all_of is true, so a step outside any case split is held against
            // every solution.
            if (!std::all_of(schritt.Annahmen.begin(), schritt.Annahmen.end(),
                             [&z](const auto& a) { return static_cast<std::uint8_t>(z[static_cast<std::size_t>(a.first)]) == a.second; }))
                continue;
            ++imZweig;
            // Reaching this point means that a solution satisfies the assumptions, so the branch
            // cannot be contradictory.
            EXPECT_NE(schritt.Art, TSchrittArt::Widerspruch) << name << ": a contradiction where a solution is: " << schritt.Text;
            for (const auto& [v, d] : schritt.Folgerungen)
                EXPECT_EQ(static_cast<std::uint8_t>(z[static_cast<std::size_t>(v)]), d) << name << ": " << schritt.Text;
            // Bekannt holds one bit mask per variable, with bit d set while digit d is still
            // possible. The shift binds before the &: a mask of 0b0110 leaves 1 and 2, so a
            // solution with digit 3 yields 0 and fails.
            for (std::size_t v = 0; v < schritt.Bekannt.size(); ++v)
                EXPECT_NE(schritt.Bekannt[v] >> static_cast<std::uint8_t>(z[v]) & 1U, 0U) << name << ": a digit struck that a solution has: " << schritt.Text;
            // With Abstand 1 and a solution that gives X the digit 5, Y must be 6.
            if (schritt.Verknuepfung) {
                const auto& vk = *schritt.Verknuepfung;
                EXPECT_EQ(static_cast<std::uint8_t>(z[static_cast<std::size_t>(vk.Y)]), static_cast<std::uint8_t>(z[static_cast<std::size_t>(vk.X)]) + vk.Abstand) << name << ": " << schritt.Text;
            }
        }
        if (schritt.Art == TSchrittArt::Loesung) {
            const std::string z = folge(schritt.Loesung.data(), schritt.Loesung.size());
            EXPECT_TRUE(loesungen.contains(z)) << name << ": " << schritt.Text;
            // insert reports false in second when the solution was already stated, in whichever
            // branch that happened.
            EXPECT_TRUE(genannt.insert(z).second) << name << ": a solution stated twice";
            gezaehlt += 1;
        }
        // A list gives a number for its branch, so that number must match the solutions counted
        // under its assumptions.
        if (schritt.Art == TSchrittArt::Loesungsliste) {
            EXPECT_EQ(schritt.Loesungszahl, imZweig) << name << ": " << schritt.Text;
            gezaehlt += schritt.Loesungszahl;
        }
    }
    // A case left out of a split makes this total too small, and cases that overlap make it too
    // large.
    EXPECT_EQ(gezaehlt, loesungen.size()) << name;
    EXPECT_EQ(erklaerung->Loesungen, loesungen.size()) << name;
    EXPECT_GE(erklaerung->Schwierigkeit, 1) << name;
    EXPECT_LE(erklaerung->Schwierigkeit, 5) << name;
    EXPECT_LE(erklaerung->Zeilen.size(), 400U) << name;
    EXPECT_EQ(erklaerung->Zeilen.back(), "Schwierigkeit: " + std::to_string(erklaerung->Schwierigkeit)) << name;
    return *erklaerung;
}

}  // namespace

TErklaerung ErklaerungPruefen(const TRechnung& r, const TRegeln& regeln, const std::string& name)
{
    return Pruefen(ErklaerungFinden(r, regeln), r, regeln, name);
}

TErklaerung ErklaerungPruefen(const TZahlenraetsel& raetsel, const TRegeln& regeln, const std::string& name)
{
    // The steps refer to the variables of the equations, so the layout's explanation is checked
    // against raetsel.Rechnung.
    const TErklaerung erklaerung = Pruefen(ErklaerungFinden(raetsel, regeln), raetsel.Rechnung, regeln, name);
    // The layout changes the redrawn lines only: the steps and the rating are
    // those of the equations the layout stands for.
    const auto ohne = ErklaerungFinden(raetsel.Rechnung, regeln);
    EXPECT_TRUE(ohne.has_value()) << name;
    if (ohne) {
        EXPECT_EQ(erklaerung.Schwierigkeit, ohne->Schwierigkeit) << name;
        EXPECT_EQ(erklaerung.Schritte.size(), ohne->Schritte.size()) << name;
        // A difference in length has been reported above but does not stop the function, so the
        // shorter list bounds the index.
        for (std::size_t i = 0; i < std::min(erklaerung.Schritte.size(), ohne->Schritte.size()); ++i) {
            EXPECT_EQ(erklaerung.Schritte[i].Art, ohne->Schritte[i].Art) << name << ": " << erklaerung.Schritte[i].Text;
            // Equal masks after each step show that the reasoning is the same, even where the
            // wording differs.
            EXPECT_EQ(erklaerung.Schritte[i].Bekannt, ohne->Schritte[i].Bekannt) << name << ": " << erklaerung.Schritte[i].Text;
        }
    }
    return erklaerung;
}

TErklaerung ErklaerungPruefen(std::u32string_view text, const TRegeln& regeln)
{
    const auto gelesen = RechnungLesen(text);
    const std::string name = NachUtf8(text);
    EXPECT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << name;
    // The EXPECT above only records the failure; without this return, std::get would throw on a
    // text that could not be read.
    if (!std::holds_alternative<TRechnung>(gelesen))
        return {};
    return ErklaerungPruefen(std::get<TRechnung>(gelesen), regeln, name);
}
