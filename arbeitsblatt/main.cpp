// knobelkaefig-arbeitsblatt: the worksheet writer that alphametik starts for
// --arbeitsblatt, a program of its own so that the companion itself does not load
// cairo and pango (some forty shared libraries) at every start.
//
// Call: knobelkaefig-arbeitsblatt DATEI.pdf TITEL, the puzzles on standard input:
// for each, its layout, an empty line, the filled layout, an empty line (UTF-8);
// then, where it has one, its explanation, each line after a tab (a line that
// redraws the puzzle after two), and an empty line.
// Exit status 0, or 1 with the reason on standard error.

#include <cstdio>
#include <iostream>
#include <string>

#include "Arbeitsblatt.h"

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fputs("Aufruf: knobelkaefig-arbeitsblatt DATEI.pdf TITEL < RÄTSEL\n", stderr);
        return 1;
    }
    std::vector<TBlattRaetsel> raetsel;
    std::vector<std::string> block;
    bool loesung = false;
    const auto abschliessen = [&]() {
        if (block.empty())
            return;
        if (!loesung) {
            raetsel.push_back({block, {}, {}});
        } else {
            raetsel.back().Loesung = block;
        }
        loesung = !loesung;
        block.clear();
    };
    for (std::string zeile; std::getline(std::cin, zeile);) {
        if (zeile.starts_with('\t')) {
            abschliessen();
            if (raetsel.empty() || loesung) {
                std::fputs("knobelkaefig-arbeitsblatt: Ein Lösungsweg kommt vor der Lösung seines Rätsels.\n", stderr);
                return 1;
            }
            const bool gezeichnet = zeile.starts_with("\t\t");
            raetsel.back().Loesungsweg.push_back({zeile.substr(gezeichnet ? 2 : 1), gezeichnet});
        } else if (zeile.empty()) {
            abschliessen();
        } else {
            block.push_back(zeile);
        }
    }
    abschliessen();
    if (std::cin.bad()) {
        std::fputs("knobelkaefig-arbeitsblatt: Die Rätsel ließen sich nicht lesen.\n", stderr);
        return 1;
    }
    if (const auto fehler = ArbeitsblattSchreiben(argv[1], argv[2], raetsel)) {
        std::fputs(("knobelkaefig-arbeitsblatt: " + *fehler + "\n").c_str(), stderr);
        return 1;
    }
    return 0;
}
