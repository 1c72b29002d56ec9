#pragma once

// The closing texts of a solve run, written from what the run found: the
// completion message, the message of a search that a limit stopped, the summary
// lines (run time, number of symbols), the note of blocks left unshown, and the
// fixed lines of a solution block. Every front (the main window's run state,
// the companion, the number puzzle window) takes its texts from here; the
// solution blocks themselves are written by the templates beside their puzzle
// model (the addition's in solver/, every other shape's in rechnung/), which use
// the fixed lines below. Plain C++ on text/, pure functions.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Text.h"

// The fixed lines of a solution block: the rule under the summands, and what
// follows the solution's number.
inline constexpr std::u32string_view TextTrennlinie = U"_______________";
inline constexpr std::u32string_view TextTeLoesung = U"-te Lösung";

// The completion message for a number of solutions: two lines joined by a single
// carriage return (U+000D), as the window's message box shows it.
std::u32string Abschlussmeldung(std::int64_t loesungsZahl);

// The completion message as UTF-8, its two lines ended by line feeds, for a
// search that ran to its end (mehrUebrig false, anzahl solutions), or for one that
// a limit (--hoechstens) stopped after anzahl solutions with more left:
// "Angehalten nach n Lösungen (--hoechstens)!" and "Es gibt mehr als n Lösungen."
// ("der ersten Lösung", "mehr als eine Lösung" for n = 1).
std::string Schlussmeldung(std::uint64_t anzahl, bool mehrUebrig);

// The completion message on one line, its two halves joined by a blank.
std::string EinzeiligeAbschlussmeldung(std::uint64_t anzahl);

// "Laufzeit MM.SS.ZZZ": minutes past the full hour, seconds, milliseconds.
std::u32string LaufzeitText(std::chrono::milliseconds dauer);

// "Anzahl Symbole m".
inline std::u32string SymbolzahlText(int symbolZahl)
{
    return U"Anzahl Symbole " + Zahltext(symbolZahl);
}

// The two summary lines after the completion message, as UTF-8, each ended by a
// line feed: LaufzeitText and SymbolzahlText.
std::string Summenzeilen(std::chrono::milliseconds dauer, int symbolZahl);

// The line (and the empty line after it) that stands for the blocks a report
// leaves out: gezeigt blocks shown of `anzahl` solutions; empty when all are shown.
std::string UngezeigteLoesungen(std::size_t anzahl, std::size_t gezeigt);
