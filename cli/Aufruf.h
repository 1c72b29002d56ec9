#pragma once

// What every job of the companion shares: its arguments, the reading of its
// options and the refusal of a wrong call.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The arguments after the job's option, as the program got them: bytes, since a
// file name need not be UTF-8. Puzzle words are decoded where they are read.
using TArgumente = std::vector<std::string>;

// An option of a job, one row of its table. Options with a value are written
// "--name WERT", "--name=WERT", "-k WERT" or "-kWERT".
struct TOption {
    std::string_view lang;       // "--summe", or empty
    std::string_view kurz;       // "-j", or empty
    std::string wertFehlt;       // the refusal when the value is missing; empty: the option takes none
    // Takes the option (with its value, empty without one); returns -1, or the
    // exit status of a refusal that it has reported.
    std::function<int(const std::string& wert)> nehmen;
};

// Reads the options of `tabelle` and collects the other arguments in
// `operanden`, in their order. "--" ends the options; "-" is an operand; before
// "--" any other argument that begins with "-" must be an option of the table.
// `job` names the job in the refusal of an unknown option (empty: none).
// Returns -1, or the exit status of a refusal.
int OptionenLesen(const TArgumente& argumente, std::span<const TOption> tabelle, std::string_view job,
                  TArgumente& operanden);

// Reports a wrong call on standard error with a pointer to the help; returns
// StatusAbgelehnt.
int Nutzungsfehler(std::string_view meldung);

// Refuses arguments that a job without arguments was given: StatusAbgelehnt when
// there are any, otherwise -1.
int KeineArgumente(std::string_view option, const TArgumente& argumente);

// A whole number from..bis written in plain decimal digits; nullopt otherwise.
std::optional<std::uint64_t> ZahlLesen(std::string_view text, std::uint64_t von, std::uint64_t bis);

// The value of -j: 1 to 1024 threads. Returns -1, or the status of the refusal
// that it has reported.
int ThreadsLesen(const std::string& wert, unsigned& threads);

// What --teil expects, for the refusal of an option without its value.
inline constexpr std::string_view TeilErwartet = "--teil erwartet K/N, den K-ten von N Teilen";

// The value of --teil K/N with 1 <= K <= N <= hoechstens. Returns -1, or the
// status of the refusal that it has reported.
int TeilLesen(const std::string& wert, std::uint64_t hoechstens, std::uint64_t& teil, std::uint64_t& teile);
