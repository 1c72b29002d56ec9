#pragma once

// An invented puzzle read back and solved under the run's rules, as every
// invented puzzle can be checked by whoever receives it.

#include <string>

#include "Formoptionen.h"
#include "Rechnungssuche.h"
#include "Zahlenraetsel.h"

struct TNachgerechneteForm {
    TZahlenraetsel Raetsel;
    TRechnungsLoesungen Loesung;
};

// Reads `text`, an invented puzzle of `form`, with the layout's reader.
TZahlenraetsel FormLesen(const std::u32string& text, TForm form);

// Reads `text` (an invented puzzle of `form`, FormErfinden) with the layout's
// reader and solves it with the engine, up to `grenze` solutions (0: all; one
// for every puzzle the generator gives).
TNachgerechneteForm FormNachrechnen(const std::u32string& text, TForm form, const TRegeln& regeln,
                                    std::size_t grenze = 1);

// The sizes a form starts from where the run gives none: a grid's numbers of two
// or three digits, a division of a dividend of four or five digits by one of
// two, a multiplication of three digits by two.
void FormGroessenVorgeben(TFormOptionen& optionen);
