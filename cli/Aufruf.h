#pragma once

// What every job of the companion shares: its arguments and the refusal of a
// wrong call.

#include <string>
#include <string_view>
#include <vector>

// The arguments after the job's option, decoded from UTF-8.
using TArgumente = std::vector<std::u32string>;

// Reports a wrong call on standard error with a pointer to the help; returns
// StatusAbgelehnt.
int Nutzungsfehler(std::string_view meldung);

// Refuses arguments that a job without arguments was given: StatusAbgelehnt when
// there are any, otherwise -1.
int KeineArgumente(std::string_view option, const TArgumente& argumente);
