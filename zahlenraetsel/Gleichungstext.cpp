/*
 * Reads the lines of the equations' box as one calculation, translates a refusal back to the box's
 * own lines, and decides from its content which page a text belongs on. GehoertZuGleichungen uses
 * GleichungenLesen as its test for equations.
 */
#include "Gleichungstext.h"

#include <algorithm>

#include "Rechnungsbericht.h"
#include "Text.h"

namespace {

// Where a line of the box starts in the joined text (from 0) and how long it is.
struct TZeilenstueck {
    std::size_t Zeile = 0;  // from 1
    std::size_t Anfang = 0;
    std::size_t Laenge = 0;
};

}  // namespace

std::variant<TRechnung, TRaetselfehler> GleichungenLesen(std::u32string_view text)
{
    std::u32string verbunden;
    std::vector<TZeilenstueck> stuecke;
    std::size_t nummer = 0;
    for (const std::u32string_view zeile : TextZeilen(text)) {
        ++nummer;
        if (zeile.find_first_not_of(U" \t") == std::u32string_view::npos)
            continue;
        if (!stuecke.empty())
            verbunden += U';';
        // The number counts skipped blank lines too, so it is the line in the box; the start is
        // taken after the ";" has been added.
        stuecke.push_back({nummer, verbunden.size(), zeile.size()});
        verbunden += zeile;
    }
    auto gelesen = RechnungLesen(verbunden);
    if (auto* rechnung = std::get_if<TRechnung>(&gelesen))
        return std::move(*rechnung);
    const TLesefehler& fehler = std::get<TLesefehler>(gelesen);
    TRaetselfehler stelle{1, 1, fehler.Text};
    // The joined text's column from 1; the ";" put between two lines belongs to
    // the end of the line before it.
    const std::size_t position = fehler.Spalte > 0 ? fehler.Spalte - 1 : 0;
    for (const TZeilenstueck& stueck : stuecke)
        if (position >= stueck.Anfang) {
            stelle.Zeile = stueck.Zeile;
            stelle.Spalte = std::min(position - stueck.Anfang, stueck.Laenge) + 1;
        }
    return stelle;
}

bool GehoertZuGleichungen(std::u32string_view text)
{
    if (std::holds_alternative<TZahlenraetsel>(SchriftlichLesen(text))
        || !std::holds_alternative<TRechnung>(GleichungenLesen(text)))
        return false;
    std::size_t zeilen = 0;
    std::size_t teilungen = 0;
    std::size_t gleich = 0;
    std::size_t andere = 0;
    for (const std::u32string_view zeile : TextZeilen(text)) {
        if (zeile.find_first_not_of(U" \t") == std::u32string_view::npos)
            continue;
        ++zeilen;
        for (const char32_t z : zeile) {
            // Division signs are tested first so that they do not count among the other operators.
            if (z == U':' || z == U'÷' || z == U'/')
                ++teilungen;
            else if (z == U'=')
                ++gleich;
            else if (IstRechenzeichen(z) || z == U'!')
                ++andere;
        }
    }
    return !(zeilen == 1 && teilungen == 1 && gleich == 1 && andere == 0);
}

std::vector<std::u32string> GleichungenMitZiffern(const TRechnung& rechnung, const std::uint8_t* ziffern)
{
    std::vector<std::u32string> zeilen;
    for (std::size_t g = 0; g < rechnung.Gleichungen.size(); ++g)
        zeilen.push_back(GleichungMitZiffern(rechnung, g, ziffern));
    return zeilen;
}
