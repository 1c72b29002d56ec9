#pragma once

// The worksheet of a run: the puzzles and their filled layouts handed to the
// program knobelkaefig-arbeitsblatt (arbeitsblatt/), which sets them as PDF, so
// that neither the companion nor the number puzzle window loads a typesetting
// library.

#include <optional>
#include <string>
#include <vector>

#include "Formoptionen.h"

struct TBlattEintrag {
    std::vector<std::string> Raetsel;  // the layout's lines, UTF-8
    std::vector<std::string> Loesung;  // the same layout filled in
};

// An invented puzzle of `form` (FormErfinden) and its one solution under `regeln`
// filled into its layout.
TBlattEintrag FormBlatteintrag(const std::u32string& text, TForm form, const TRegeln& regeln);

// Writes the worksheet `datei` with the heading `titel`. The program is looked
// for beside the calling program (alphametik in the build tree) and in
// ../libexec/knobelkaefig/ (the installed package). Returns the reason (German) when it is missing or fails.
std::optional<std::string> ArbeitsblattErstellen(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattEintrag>& eintraege);
