#pragma once

// The options of a solving run; they apply to every puzzle of the run:
//   --vorgabe X=d[,Y=e...]   fixed symbols (repeatable)
//   --ziffern LISTE          the digits symbols may take: "1-9", "0,2-9"
// A digit in these two is its decimal number or, in a base over 10, its character
// as the report writes it (A for 10 up to Z for 35; a to z as well): "--basis 16
// --ziffern 1-F", "--basis 36 --vorgabe D=W".
//   --gleiche-ziffern        different symbols may share a digit
//   --fuehrende-nullen       numbers may begin with 0
//   --basis N                the base, 2 to 36
//   --vorschlag              after each report, the hints that make it unique
//   --loesungsweg            after each report, how to solve it and its difficulty
//   --hoechstens N           each report stops after its first N solutions
//   --nur-anzahl             each report without the solutions' blocks
//   --json                   each report as one JSON object on a line of its own

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Aufruf.h"
#include "Regeln.h"

// How a run reports each puzzle's solutions.
struct TBerichtsweise {
    std::uint64_t Hoechstens = 0;  // > 0: the first that many, then the search stops
    bool NurAnzahl = false;        // the closing lines only, no solution blocks
    bool Json = false;             // one JSON object per puzzle (Berichten.h)
};

// The rules of a run and what its reports add.
struct TLaufRegeln {
    TRegeln Regeln;
    bool Vorschlag = false;
    bool Loesungsweg = false;
    // The values of --vorgabe and --ziffern as written, in their order, until the
    // base is known (--basis may follow them).
    std::vector<std::pair<std::string_view, std::u32string>> ZiffernWerte;
    TBerichtsweise Bericht;
};

// The rows of the option table that fill `lauf`, which must outlive them.
std::vector<TOption> RegelOptionen(TLaufRegeln& lauf);

// Reads the values of --vorgabe and --ziffern into the rules, once every option is
// read and so the base known. Returns -1, or the exit status of a refusal that it
// has reported.
int ZiffernWerteLesen(TLaufRegeln& lauf);

// After the options are read: refuses what does not go together (--json with the
// text of --vorschlag or --loesungsweg). Returns -1, or the exit status of the
// refusal that it has reported.
int LaufRegelnPruefen(const TLaufRegeln& lauf);
