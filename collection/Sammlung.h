#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The built-in puzzle collection: 487 entries in their fixed order, 18 group
// headers ("// " and the group's name) and 469 puzzles.
const std::vector<std::u32string>& Sammlung();

// Number of entries that are not group headers.
std::size_t AufgabenZahl(const std::vector<std::u32string>& eintraege);
