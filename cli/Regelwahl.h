#pragma once

// The options that set the rules of a solving run; they apply to every puzzle of
// the run:
//   --vorgabe X=d[,Y=e...]   fixed symbols (repeatable)
//   --ziffern LISTE          the digits symbols may take: "1-9", "0,2-9"
//   --gleiche-ziffern        different symbols may share a digit
//   --fuehrende-nullen       numbers may begin with 0
//   --basis N                the base, 2 to 36
// Each with a value also takes it after "=": --basis=16.

#include <cstddef>
#include <optional>

#include "Aufruf.h"
#include "Regeln.h"

// Reads the rule option at argumente[i] and its value, and moves i to the last
// argument it took. nullopt when argumente[i] is no rule option; otherwise -1 when
// it was taken, or StatusAbgelehnt after the message of a wrong value.
std::optional<int> RegelOptionLesen(const TArgumente& argumente, std::size_t& i, TRegeln& regeln);
