#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The built-in puzzle collection: 487 entries in their fixed order, 18 group
// headers ("// " and the group's name) and 469 puzzles.
const std::vector<std::u32string>& Sammlung();

// The puzzles made up for this collection, in collection order: each is a valid
// entry that repeats no other and has exactly one solution. They were found with
// the search program in tools/ ("aufgabensuche pruefen" re-checks them).
const std::vector<std::u32string>& ErdachteAufgaben();

// Number of entries that are not group headers.
std::size_t AufgabenZahl(const std::vector<std::u32string>& eintraege);
