#pragma once

// The exit statuses of alphametik; its help lists them.
inline constexpr int StatusErfolg = 0;          // every puzzle solved, or the job done
inline constexpr int StatusAbgelehnt = 2;       // a puzzle refused, or the call itself wrong
inline constexpr int StatusSchreibfehler = 3;   // standard output or standard error could not be written
inline constexpr int StatusLesefehler = 4;      // standard input could not be read
inline constexpr int StatusSpeichermangel = 5;  // the memory ran out
