#pragma once

// The worksheet of a run: the puzzles and their filled layouts handed to the
// program knobelkaefig-arbeitsblatt (arbeitsblatt/), which sets them as PDF, so
// that neither the companion nor the number puzzle window loads a typesetting
// library.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Formoptionen.h"

struct TRechnung;
struct TZahlenraetsel;

// A line of an explanation: a sentence, or the puzzle redrawn with the digits
// known so far (set monospaced on the sheet).
struct TWegzeile {
    std::string Text;
    bool Gezeichnet = false;
};

struct TBlattEintrag {
    std::vector<std::string> Raetsel;       // the layout's lines, UTF-8
    std::vector<std::string> Loesung;       // the same layout filled in
    std::vector<TWegzeile> Loesungsweg;     // the explanation, or empty
};

// The explanation of the puzzle under the rules, the lines that --loesungsweg
// prints, each marked whether it redraws the puzzle; empty where there is none.
std::vector<TWegzeile> Wegzeilen(const TRechnung& rechnung, const TRegeln& regeln);
// The same for a layout of paper, redrawn in its own form.
std::vector<TWegzeile> Wegzeilen(const TZahlenraetsel& raetsel, const TRegeln& regeln);

// A puzzle of words in list notation (W1+W2=S, as the inventor writes them) as a
// written addition: the summands right-aligned, "+" before all but the first, a
// line of dashes, the sum; filled in with its first solution under the standard
// rules; with `loesungsweg` its explanation.
TBlattEintrag Wortblatteintrag(std::u32string_view aufgabe, bool loesungsweg);

// An invented puzzle of `form` (FormErfinden) and its one solution under `regeln`
// filled into its layout; with `loesungsweg` its explanation.
TBlattEintrag FormBlatteintrag(const std::u32string& text, TForm form, const TRegeln& regeln,
                               bool loesungsweg = false);

// Writes the worksheet `datei` with the heading `titel`. The program is looked
// for beside the calling program (alphametik in the build tree) and in
// ../libexec/knobelkaefig/ (the installed package). Returns the reason (German) when it is missing or fails.
std::optional<std::string> ArbeitsblattErstellen(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattEintrag>& eintraege);

