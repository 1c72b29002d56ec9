#pragma once

// The checks of an invented puzzle, all on the engine that solves it: its
// layout read back by the layout's reader and its solutions counted up to two;
// and whether one of its equations alone fills itself.

#include <atomic>
#include <cstdint>
#include <string_view>

#include "Formoptionen.h"

// The most nodes one count may take: a try whose count needs more is dropped,
// so that a run's time stays bounded and every count a puzzle rests on ran to
// its end.
inline constexpr std::uint64_t FormKnotengrenze = 2'000'000;

// What a count may answer besides 0, 1 and 2.
inline constexpr int Abgelehnt = -1;     // the reader or the rules refuse the layout
inline constexpr int Abgebrochen = -2;   // the count passed FormKnotengrenze, or `halt` was set

// The solutions of the layout `text` under `regeln`, counted up to 2 (2: two or
// more), or Abgelehnt, or Abgebrochen; `halt` (when given) stops the count.
int Loesungszahl(std::u32string_view text, TForm form, const TRegeln& regeln,
                 const std::atomic<bool>* halt = nullptr);

// Whether the equation `gleichung` (the engine's notation) has exactly one
// solution on its own under `regeln`, such as a product by 1: then it gives
// itself away without the rest of the puzzle.
bool VerraetSichAllein(std::u32string_view gleichung, const TRegeln& regeln);

// The difficulty (1 to 5) of the explanation (Erklaerung.h) of the layout `text`
// read back, under `regeln`; 0 when the reader or the rules refuse it, or when
// `halt` (when given) stopped the explanation's search.
int Schwierigkeit(std::u32string_view text, TForm form, const TRegeln& regeln,
                  const std::atomic<bool>* halt = nullptr);

// Whether that rating is above `stufe`, found sooner (SchwierigkeitHoechstens);
// false when the reader or the rules refuse the layout.
bool SchwererAls(std::u32string_view text, TForm form, const TRegeln& regeln, int stufe);
