#pragma once

// Worksheets as PDF: puzzles on A4 pages, solutions on the last ones, set with
// cairo and pango (no display, no Qt).

#include <optional>
#include <string>
#include <vector>

// One puzzle of a sheet: its layout and the same layout filled in, line by
// line, UTF-8.
struct TBlattRaetsel {
    std::vector<std::string> Raetsel;
    std::vector<std::string> Loesung;
};

// Writes the worksheet `datei`: A4 pages with 20 mm margins, each headed by
// `titel` and its page number; the puzzles numbered from 1, each followed by
// room to work, in two columns when every layout fits half the width; then,
// from a new page on, the solutions under the heading "Lösungen", numbered the
// same, so that no page of puzzles shows anything of a solution. The layouts are
// set in a monospaced font (DejaVu Sans Mono), so that their columns stay
// aligned. `datei` "-" is standard output. Returns the reason (German) when the
// file cannot be written.
std::optional<std::string> ArbeitsblattSchreiben(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattRaetsel>& raetsel);
