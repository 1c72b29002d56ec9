/*
 * Renders a puzzle's equations and solutions as report text, in two ways that must give the same
 * block. The line functions build UTF-32 strings: one walk over an equation's tokens serves both
 * the solved and the unsolved form, with a callback that writes each number. The constructor at
 * the end instead lays out the block once as UTF-8 bytes and notes where digits belong, so that
 * Schreiben only copies and patches. The digit array is indexed by variable throughout, symbols
 * first and then the "?" cells, so a change to the layout has to be made in both places.
 */
#include "Rechnungsbericht.h"

#include "Bericht.h"
#include "Rechnungssuche.h"
#include "Text.h"

namespace {

// The equation's tokens; a number is written by zahlText.
template <typename ZahlText>
std::u32string Gleichung(const TRechnung& rechnung, std::size_t gleichung, ZahlText zahlText)
{
    std::u32string zeile;
    for (const TAnzeigeteil& teil : rechnung.Gleichungen[gleichung]) {
        if (teil.Zahl >= 0) {
            zeile += zahlText(rechnung.Zahlen[static_cast<std::size_t>(teil.Zahl)]);
        } else if (teil.Zweistellig) {
            zeile += U' ';
            zeile += teil.Text;
            zeile += U' ';
        } else {
            zeile += teil.Text;
        }
    }
    return zeile;
}

}  // namespace

std::u32string GleichungMitZiffern(const TRechnung& rechnung, std::size_t gleichung, const std::uint8_t* ziffern)
{
    return Gleichung(rechnung, gleichung, [ziffern](const TZahl& zahl) {
        std::u32string text;
        for (const TZelle& zelle : zahl.Zellen)
            text.push_back(ZiffernZeichen(zelle.IstZiffer ? zelle.Wert : ziffern[zelle.Wert]));
        return text;
    });
}

std::u32string GleichungAlsText(const TRechnung& rechnung, std::size_t gleichung)
{
    return Gleichung(rechnung, gleichung, [&rechnung](const TZahl& zahl) {
        std::u32string text;
        for (const TZelle& zelle : zahl.Zellen) {
            // A literal's Wert is a digit and a variable's an index; indices from SymbolZahl() on
            // are "?" cells, which have no entry in Symbole.
            if (zelle.IstZiffer)
                text.push_back(U'0' + static_cast<char32_t>(zelle.Wert));
            else if (zelle.Wert < rechnung.SymbolZahl())
                text.push_back(rechnung.Symbole[static_cast<std::size_t>(zelle.Wert)]);
            else
                text.push_back(U'?');
        }
        return text;
    });
}

std::vector<std::u32string> LoesungsBlock(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                          std::uint64_t nummer)
{
    std::vector<std::u32string> zeilen;
    for (std::size_t g = 0; g < rechnung.Gleichungen.size(); ++g)
        zeilen.push_back(GleichungMitZiffern(rechnung, g, ziffern));
    zeilen.emplace_back();
    for (std::u32string& zeile : ZuordnungsZeilen(rechnung, ziffern, nummer))
        zeilen.push_back(std::move(zeile));
    return zeilen;
}

std::vector<std::u32string> ZuordnungsZeilen(const TRechnung& rechnung, const std::uint8_t* ziffern,
                                             std::uint64_t nummer)
{
    std::vector<std::u32string> zeilen;
    zeilen.push_back(rechnung.Symbole);
    std::u32string ziffernZeile;
    // Symbols only: the digits found for "?" cells show up in the equations alone.
    for (int s = 0; s < rechnung.SymbolZahl(); ++s)
        ziffernZeile.push_back(ZiffernZeichen(ziffern[s]));
    zeilen.push_back(std::move(ziffernZeile));
    zeilen.push_back(Zahltext(static_cast<std::int64_t>(nummer)).append(TextTeLoesung));
    zeilen.emplace_back();
    return zeilen;
}

// The number starts as 19 zeros and "1", of which only the part from zahlAnfang on is copied;
// after 9, Weiterzaehlen moves that start one to the left and gives "10".
TBlockVorlage::TBlockVorlage(const TRechnung& rechnung, int basis)
    : nurZiffern(basis <= 10),
      schluss(std::string(ZahlHoechstens - 1, '0') + "1" + NachUtf8(TextTeLoesung) + "\n\n"
              + std::string(Ueberhang, '\0'))
{
    // Notes the byte offset before adding the placeholder: A + B = C becomes "0 + 0 = 0" with
    // offsets 0, 4 and 8.
    const auto variable = [this](std::size_t var) {
        stellen.push_back({static_cast<std::uint32_t>(vorlage.size()), static_cast<std::uint32_t>(var)});
        vorlage.push_back('0');
    };
    for (const auto& gleichung : rechnung.Gleichungen) {
        for (const TAnzeigeteil& teil : gleichung) {
            if (teil.Zahl >= 0) {
                for (const TZelle& zelle : rechnung.Zahlen[static_cast<std::size_t>(teil.Zahl)].Zellen) {
                    if (zelle.IstZiffer)
                        vorlage += NachUtf8(std::u32string(1, ZiffernZeichen(zelle.Wert)));
                    else
                        variable(static_cast<std::size_t>(zelle.Wert));
                }
            } else if (teil.Zweistellig) {
                vorlage += ' ' + NachUtf8(teil.Text) + ' ';
            } else {
                vorlage += NachUtf8(teil.Text);
            }
        }
        vorlage += '\n';
    }
    vorlage += '\n' + NachUtf8(rechnung.Symbole) + '\n';
    // A symbol's place in Symbole is also its variable index.
    for (std::size_t s = 0; s < rechnung.Symbole.size(); ++s)
        variable(s);
    vorlage += '\n';
    // Taken before the padding, which is not part of the block: Kopieren reads whole steps of 16,
    // so 20 bytes are read as 32.
    laenge = vorlage.size();
    vorlage.append(Ueberhang, '\0');
}
