/*
 * Draws a puzzle as lines of text with the known digits filled in and marks the places that belong
 * to one relation. LoesungsBild works either on the template of a layout, overwriting its places
 * cell by cell, or, without a layout, builds one line from each equation. Both ways choose
 * characters with Zeichen, and ZahlenDerBeziehung supplies the numbers to mark in a layout.
 */
#include "Loesungsbild.h"

#include <algorithm>
#include <bit>

#include "Rechnungssuche.h"

namespace {

// Exactly one bit in the mask means a known digit: 128 gives 7. A mask with no bit or several
// shows the symbol or "?". The vector bekannt needs an entry for each variable used.
char32_t Zeichen(const TZelle& zelle, const std::vector<std::uint64_t>& bekannt, const TRechnung& rechnung)
{
    if (zelle.IstZiffer)
        return ZiffernZeichen(zelle.Wert);
    const std::uint64_t maske = bekannt[static_cast<std::size_t>(zelle.Wert)];
    if (std::popcount(maske) == 1)
        return ZiffernZeichen(std::countr_zero(maske));
    return zelle.Wert < rechnung.SymbolZahl() ? rechnung.Symbole[static_cast<std::size_t>(zelle.Wert)] : U'?';
}

// Walks the left side before the right, so the numbers come in the order of the tree; one that
// occurs twice is listed twice.
void ZahlenSammeln(const TRechnung& rechnung, int knoten, std::vector<int>& zahlen)
{
    if (knoten < 0)
        return;
    const TKnoten& k = rechnung.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Zahl) {
        zahlen.push_back(k.Zahl);
        return;
    }
    ZahlenSammeln(rechnung, k.Links, zahlen);
    ZahlenSammeln(rechnung, k.Rechts, zahlen);
}

// Whether a number of the equations is the one written at a place of the
// layout: the same cells, or a literal 1 before them (the written division
// writes a brought-down digit B as 1B - 10).
bool StehtDort(const TZahl& zahl, const std::vector<TZelle>& zellen)
{
    const auto gleich = [](const TZelle& a, const TZelle& b) { return a.IstZiffer == b.IstZiffer && a.Wert == b.Wert; };
    if (std::equal(zahl.Zellen.begin(), zahl.Zellen.end(), zellen.begin(), zellen.end(), gleich))
        return true;
    // The cells 1, B match a place that holds only B. The test for an empty number must come
    // first, as front and begin() + 1 need a cell.
    return !zahl.Zellen.empty() && zahl.Zellen.front().IstZiffer && zahl.Zellen.front().Wert == 1
           && std::equal(zahl.Zellen.begin() + 1, zahl.Zellen.end(), zellen.begin(), zellen.end(), gleich);
}

}  // namespace

// An index out of range, such as -1 for no relation, gives an empty list, and LoesungsBild then
// marks nothing.
std::vector<int> ZahlenDerBeziehung(const TRechnung& rechnung, int beziehung)
{
    std::vector<int> zahlen;
    if (beziehung < 0 || beziehung >= static_cast<int>(rechnung.Beziehungen.size()))
        return zahlen;
    const TBeziehung& b = rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    ZahlenSammeln(rechnung, b.Links, zahlen);
    ZahlenSammeln(rechnung, b.Rechts, zahlen);
    return zahlen;
}

std::vector<TBildzeile> LoesungsBild(const TRechnung& rechnung, const TZahlenraetsel* layout,
                                     const std::vector<std::uint64_t>& bekannt, int beziehung)
{
    const std::vector<int> markiert = ZahlenDerBeziehung(rechnung, beziehung);
    std::vector<TBildzeile> bild;
    if (layout) {
        for (const std::u32string& zeile : layout->Vorlage)
            bild.push_back({zeile, {}});
        const bool gitter = layout->Form == TRaetselForm::Gitter;
        for (std::size_t s = 0; s < layout->Stellen.size(); ++s) {
            const TZahlenraetsel::TStelle& stelle = layout->Stellen[s];
            if (stelle.Zeile < 0 || stelle.Zeile >= static_cast<int>(bild.size()))
                continue;
            TBildzeile& zeile = bild[static_cast<std::size_t>(stelle.Zeile)];
            for (std::size_t i = 0; i < stelle.Zellen.size(); ++i) {
                const std::size_t spalte = static_cast<std::size_t>(stelle.Spalte) + i;
                // A cell beyond the end of its template line is left out; the line is never
                // lengthened.
                if (spalte < zeile.Text.size())
                    zeile.Text[spalte] = Zeichen(stelle.Zellen[i], bekannt, rechnung);
            }
            // A grid's cells are its numbers, in order; in a written calculation
            // a number is found by its cells.
            const bool dabei = std::any_of(markiert.begin(), markiert.end(), [&](int z) {
                if (gitter)
                    return s < layout->Zellen.size() && layout->Zellen[s] == z;
                return StehtDort(rechnung.Zahlen[static_cast<std::size_t>(z)], stelle.Zellen);
            });
            // The range is half open: a place at column 3 with four cells gives 3 to 7.
            if (dabei)
                zeile.Markiert.emplace_back(stelle.Spalte, stelle.Spalte + static_cast<int>(stelle.Zellen.size()));
        }
        // Places may come in any order within a line; sorting the pairs puts the marks in order of
        // their starting column.
        for (TBildzeile& zeile : bild)
            std::sort(zeile.Markiert.begin(), zeile.Markiert.end());
        return bild;
    }
    // Stays -1 without a valid relation, which equals no line number below.
    const int gleichung = beziehung >= 0 && beziehung < static_cast<int>(rechnung.Beziehungen.size())
                              ? rechnung.Beziehungen[static_cast<std::size_t>(beziehung)].Gleichung
                              : -1;
    for (std::size_t g = 0; g < rechnung.Gleichungen.size(); ++g) {
        TBildzeile zeile;
        for (const TAnzeigeteil& teil : rechnung.Gleichungen[g]) {
            if (teil.Zahl < 0) {
                // A part without a number is plain text; with Zweistellig set, "+" becomes " + ".
                zeile.Text += teil.Zweistellig ? U" " + teil.Text + U" " : teil.Text;
                continue;
            }
            for (const TZelle& z : rechnung.Zahlen[static_cast<std::size_t>(teil.Zahl)].Zellen)
                zeile.Text += Zeichen(z, bekannt, rechnung);
        }
        // Here the whole line of the relation's equation is marked, not its numbers one by one.
        // This comes after the parts are joined, because the mark needs the final length.
        if (static_cast<int>(g) == gleichung)
            zeile.Markiert.emplace_back(0, static_cast<int>(zeile.Text.size()));
        bild.push_back(std::move(zeile));
    }
    return bild;
}
