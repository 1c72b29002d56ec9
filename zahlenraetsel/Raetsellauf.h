#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

// One solving run of a number puzzle and its report, as the companion writes it:
// the block of every solution in the layout of the puzzle, the completion
// message, "Laufzeit MM.SS.ZZZ" and "Anzahl Symbole n"; with several solutions
// the hints that make it unique. Plain C++: the window runs it in a worker
// thread, the PDF output directly.

struct TRaetselErgebnis {
    std::string Bericht;        // UTF-8, a line feed after every line
    std::string Vorschlaege;    // the hints when there are several solutions, else empty
    std::string Meldung;        // the completion message on one line
    std::size_t Loesungen = 0;
    bool Abgebrochen = false;   // stopped through the progress hook; Bericht is then empty
    bool Speichermangel = false;  // the memory ran out; Bericht is then empty
    // For a unique solution: the grid cells with the digits put in (row by row)
    // and the filled layout, line by line.
    std::vector<std::u32string> Zellen;
    std::vector<std::u32string> Ausgefuellt;
};

// How the solutions of a puzzle are written: the report block of one, the
// solution on one line (for the hints), the filled puzzle of a unique one line
// by line, and for a grid its cells with the digits put in (else unset).
struct TRaetselDarstellung {
    std::function<std::vector<std::u32string>(const std::uint8_t* ziffern, std::uint64_t nummer)> Block;
    std::function<std::u32string(const std::uint8_t* ziffern)> Einzeilig;
    std::function<std::vector<std::u32string>(const std::uint8_t* ziffern)> Ausgefuellt;
    std::function<std::vector<std::u32string>(const std::uint8_t* ziffern)> Zellen;
    // The layout's own search (Raetselsuche.h); unset:
    // the engine's RechnungLoesen.
    std::function<TRechnungsLoesungen(const TVorbereiteteRechnung& vorbereitet, const TRechnungsFortschritt& fortschritt)>
        Loesen;
};

// The writing of a layout that was read (Zahlenraetsel.h), and of equations
// (the page "Gleichungen"); both refer to the puzzle, which must outlive them.
TRaetselDarstellung LayoutDarstellung(const TZahlenraetsel& raetsel);
TRaetselDarstellung GleichungsDarstellung(const TRechnung& rechnung);

// Solves the prepared puzzle (RechnungVorbereiten of rechnung) and writes its
// report as darstellung says; otherwise as RaetselLoesenUndBerichten.
TRaetselErgebnis RechnungLoesenUndDarstellen(const TRechnung& rechnung, const TRaetselDarstellung& darstellung,
                                            const TVorbereiteteRechnung& vorbereitet,
                                            std::chrono::steady_clock::time_point start,
                                            const TRechnungsFortschritt& fortschritt = {},
                                            std::size_t hoechstensBloecke = SIZE_MAX);

// Solves the prepared puzzle (RechnungVorbereiten of raetsel.Rechnung) and writes
// its report; the run time counts from start, which the caller takes before it
// reads the puzzle. The progress hook is the engine's (Rechnungssuche.h). At most
// hoechstensBloecke solution blocks are written, then one line that counts the
// others: a text box of millions of lines would take the window minutes and
// gigabytes, and nobody reads them (the companion writes them all). A shortage
// of memory is reported in the result, not thrown.
TRaetselErgebnis RaetselLoesenUndBerichten(const TZahlenraetsel& raetsel, const TVorbereiteteRechnung& vorbereitet,
                                          std::chrono::steady_clock::time_point start,
                                          const TRechnungsFortschritt& fortschritt = {},
                                          std::size_t hoechstensBloecke = SIZE_MAX);

// A text form read as a grid when it is one, else as a written calculation; the
// grid's refusal is kept when neither reads, unless the text has no grid's five
// lines, in which case the written calculation's refusal is the one that tells.
std::variant<TZahlenraetsel, TRaetselfehler> RaetselLesen(std::u32string_view text);
