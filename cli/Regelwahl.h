#pragma once

// The options of a solving run; they apply to every puzzle of the run:
//   --vorgabe X=d[,Y=e...]   fixed symbols (repeatable)
//   --ziffern LISTE          the digits symbols may take: "1-9", "0,2-9"
//   --gleiche-ziffern        different symbols may share a digit
//   --fuehrende-nullen       numbers may begin with 0
//   --basis N                the base, 2 to 36
//   --vorschlag              after each report, the hints that make it unique
//   --loesungsweg            after each report, how to solve it and its difficulty

#include <vector>

#include "Aufruf.h"
#include "Regeln.h"

// The rules of a run and what its reports add.
struct TLaufRegeln {
    TRegeln Regeln;
    bool Vorschlag = false;
    bool Loesungsweg = false;
};

// The rows of the option table that fill `lauf`, which must outlive them.
std::vector<TOption> RegelOptionen(TLaufRegeln& lauf);
