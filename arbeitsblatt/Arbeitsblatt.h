#pragma once

// Worksheets as PDF: puzzles on A4 pages, solutions on the last ones, set with
// cairo and pango (no display, no Qt).

#include <optional>
#include <string>
#include <vector>

// A line of a puzzle's explanation: a sentence, or the puzzle redrawn with the
// digits known so far, which is set monospaced as the layouts are. Leading blanks
// indent it (the cases of a case split).
struct TWegzeile {
    std::string Text;
    bool Gezeichnet = false;
};

// One puzzle of a sheet: its layout and the same layout filled in, line by
// line, UTF-8, and the explanation of how to solve it (may be empty).
struct TBlattRaetsel {
    std::vector<std::string> Raetsel;
    std::vector<std::string> Loesung;
    std::vector<TWegzeile> Loesungsweg;
};

// Writes the worksheet `datei`: A4 pages with 20 mm margins, each headed by
// `titel` and its page number; the puzzles numbered from 1, each followed by
// room to work, in two columns when every layout fits half the width; then,
// from a new page on, the solutions under the heading "Lösungen", numbered the
// same, so that no page of puzzles shows anything of a solution. With an
// explanation, the solutions stand in one column, each followed by its
// explanation wrapped to the width, which goes on on the next page where the
// page ends (a page breaks only between two lines). The layouts and the redrawn
// puzzles are set in a monospaced font (DejaVu Sans Mono), so that their columns
// stay aligned; the sentences in DejaVu Sans. `datei` "-" is standard output.
// Returns the reason (German) when the file cannot be written.
std::optional<std::string> ArbeitsblattSchreiben(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattRaetsel>& raetsel);
