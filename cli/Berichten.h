#pragma once

// The report of every shape as JSON (--json); its texts come from Bericht.h.
//
// --json writes one object per puzzle on a line of its own (JSON Lines), UTF-8,
// its keys in this order:
//   "aufgabe"      the puzzle as read (a layout of --gitter or --schriftlich: the
//                  file's text)
//   "loesungen"    the solutions in the report's order, each an object from
//                  symbol to digit (a number, also above 9 in other bases), the
//                  "?" cells under the key "?" as an array of their digits in the
//                  order they stand; missing with --nur-anzahl
//   "anzahl"       the number of solutions; with --hoechstens N that stopped the
//                  search: N
//   "vollstaendig" false when --hoechstens stopped the search with more
//                  solutions left, true otherwise
//   "symbole"      the number of symbols
//   "laufzeit_ms"  the run time in milliseconds
// A refused puzzle gives {"aufgabe": ..., "fehler": the refusal}. Standard error
// then holds only refusals, no completion messages.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TDateiausgabe;

// One puzzle's JSON object, written to `aus` while its solutions come.
class TJsonBericht {
public:
    // With mitLoesungen false no "loesungen".
    TJsonBericht(TDateiausgabe& aus, std::u32string_view aufgabe, std::u32string_view symbole, int unbekannte,
                 bool mitLoesungen);

    // The next solution: the digits of the symbols, then of the "?" cells.
    void Loesung(const std::uint8_t* ziffern);
    // The keys after the solutions and the end of the line.
    void Schluss(std::uint64_t anzahl, bool vollstaendig, std::chrono::milliseconds dauer);

private:
    TDateiausgabe& aus;
    std::string praefix;  // the symbols' keys, each with its quotes and colon
    std::vector<std::string> schluessel;
    std::size_t groesse = 0;  // the most bytes of one solution
    int unbekannte;
    bool mitLoesungen;
    bool erste = true;
    int symbole;
};

// The object of a refused puzzle.
void JsonFehler(TDateiausgabe& aus, std::u32string_view aufgabe, std::string_view meldung);
