// The 3 x 3 magazine grid: numbers that satisfy its rows and columns, and its layout.

#include "Gittererfinder.h"

#include <algorithm>
#include <array>

#include "Formzufall.h"

namespace {

// The operators by bit of TGitterzeichen: as the grid writes them, as the
// engine's single equations write them.
constexpr std::u32string_view Gitterzeichen = U"+−×:";
constexpr std::u32string_view Rechenzeichen = U"+-*/";

// a op b, or 0 when it is no number of the grid: negative, a fraction, a factor
// or divisor 1.
std::uint64_t Rechnen(int op, std::uint64_t a, std::uint64_t b)
{
    switch (op) {
    case 0: return a + b;
    case 1: return a > b ? a - b : 0;
    case 2: return a == 1 || b == 1 ? 0 : a * b;
    default: return b <= 1 || a % b != 0 ? 0 : a / b;
    }
}

class TGitterbau {
public:
    TGitterbau(const TFormOptionen& optionen, TFormzufall& zufall)
        : o_(optionen), zufall_(zufall), basis_(optionen.Regeln.Basis)
    {
        for (int op = 0; op < 4; ++op)
            if (optionen.Rechenzeichen >> op & 1U)
                erlaubt_.push_back(op);
        // Hard levels. Letters and pictures: every number of the grid of one
        // length, the shortest of the bounds but two digits at least, with +
        // and − alone (a product or quotient of numbers of one length has
        // another length): of such grids half are rated 3 (of two digits) or
        // a fifth (of three), one in forty to sixty 4, of two or three digits
        // and every operator a sixth 3 and none 4; single digits hardly make
        // a grid at all. A skeleton: numbers of the two shortest lengths,
        // every operator; of one or two digits a quarter of the skeletons are
        // rated 4 or 5, of two or three one in thirty, of two alone none.
        // Easy levels come mostly from long numbers.
        const TStufen& stufen = optionen.Schwierigkeit;
        stellen_ = o_.Stellen;
        const unsigned strich = optionen.Rechenzeichen & (Plus | Minus);
        if (stufen.Alle()) {
        } else if (optionen.Symbole == TSymbolart::Fragezeichen && stufen.Von >= 4) {
            stellen_.Bis = std::min(stellen_.Bis, stellen_.Von + 1);
        } else if (optionen.Symbole != TSymbolart::Fragezeichen && stufen.Von >= 3 && strich != 0
                   && stellen_.Bis >= 2) {
            const int laenge = std::max(stellen_.Von, 2);
            stellen_ = {laenge, laenge};
            std::erase_if(erlaubt_, [strich](int op) { return (strich >> op & 1U) == 0; });
        } else if (stufen.Bis <= 1) {
            wahl_ = TGroessenwahl::Gross;
        }
        kleinste_ = stellen_.Von == 1 ? 1 : Potenz(basis_, stellen_.Von - 1);
        groesste_ = Potenz(basis_, stellen_.Bis) - 1;
    }

    std::optional<TFormvorlage> Versuch()
    {
        // Cells 0 1 2 / 3 4 5 / 6 7 8; zeile[r] joins row r, spalte[c] column c.
        std::array<int, 3> zeile{};
        std::array<int, 3> spalte{};
        zeile[0] = Zeichen();
        zeile[1] = Zeichen();
        for (int& op : spalte)
            op = Zeichen();
        std::array<std::uint64_t, 9> z{};
        z[0] = Zufallszahl();
        z[1] = Zufallszahl();
        z[3] = Zufallszahl();
        z[2] = Rechnen(zeile[0], z[0], z[1]);
        z[6] = Rechnen(spalte[0], z[0], z[3]);
        if (!Passt(z[2]) || !Passt(z[6]))
            return std::nullopt;
        std::vector<int> letzte = erlaubt_;
        zufall_.Mischen(letzte);
        // Every value of e is tried and one of those that fit is taken, each
        // with the same chance (reservoir sampling): the first fit after a
        // random start would favour the values after long gaps, such as 10.
        std::optional<std::array<std::uint64_t, 9>> gewaehlt;
        int oben = 0;
        std::uint64_t passende = 0;
        for (std::uint64_t e = kleinste_; e <= groesste_; ++e) {
            z[4] = e;
            z[5] = Rechnen(zeile[1], z[3], z[4]);
            z[7] = Rechnen(spalte[1], z[1], z[4]);
            if (!Passt(z[5]) || !Passt(z[7]))
                continue;
            z[8] = Rechnen(spalte[2], z[2], z[5]);
            if (!Passt(z[8]))
                continue;
            const auto op = std::find_if(letzte.begin(), letzte.end(),
                                         [&](int o) { return Rechnen(o, z[6], z[7]) == z[8]; });
            if (op == letzte.end())
                continue;
            // Nine different numbers: a number written twice ties two
            // equations together so tightly that one of them is idle.
            std::array<std::uint64_t, 9> sortiert = z;
            std::sort(sortiert.begin(), sortiert.end());
            if (std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end())
                continue;
            if (zufall_.Zwischen(std::uint64_t{0}, passende++) == 0) {
                gewaehlt = z;
                oben = *op;
            }
        }
        if (!gewaehlt)
            return std::nullopt;
        zeile[2] = oben;
        return Vorlage(*gewaehlt, zeile, spalte);
    }

private:
    int Zeichen() { return erlaubt_[static_cast<std::size_t>(zufall_.Zwischen(0, static_cast<int>(erlaubt_.size()) - 1))]; }

    std::uint64_t Zufallszahl()
    {
        const int stellen = StellenZiehen(stellen_, wahl_, zufall_);
        return zufall_.Zwischen(stellen == 1 ? 1 : Potenz(basis_, stellen - 1), Potenz(basis_, stellen) - 1);
    }

    bool Passt(std::uint64_t wert) const { return wert >= kleinste_ && wert <= groesste_; }

    TFormvorlage Vorlage(const std::array<std::uint64_t, 9>& z, const std::array<int, 3>& zeile,
                         const std::array<int, 3>& spalte) const
    {
        TFormvorlage v;
        v.Form = TForm::Gitter;
        std::array<std::u32string, 9> zellen;
        for (std::size_t i = 0; i < 9; ++i)
            zellen[i] = v.Zahl(Ziffernfolge(z[i], basis_));
        const auto gleichung = [&](std::size_t a, int op, std::size_t b, std::size_t c) {
            return zellen[a] + Rechenzeichen[static_cast<std::size_t>(op)] + zellen[b] + U"=" + zellen[c];
        };
        for (std::size_t r = 0; r < 3; ++r)
            v.Einzelgleichungen.push_back(gleichung(3 * r, zeile[r], 3 * r + 1, 3 * r + 2));
        for (std::size_t c = 0; c < 3; ++c)
            v.Einzelgleichungen.push_back(gleichung(c, spalte[c], c + 3, c + 6));

        // Each column as wide as its widest number; an operator line's operators
        // under the middle of their column's first number.
        std::array<std::size_t, 3> breite{};
        for (std::size_t i = 0; i < 9; ++i)
            breite[i % 3] = std::max(breite[i % 3], zellen[i].size());
        const auto ohneBlanks = [](std::u32string text) {
            while (!text.empty() && text.back() == U' ')
                text.pop_back();
            return text;
        };
        const auto zeichenzeile = [&](const std::array<char32_t, 3>& zeichen) {
            std::u32string text;
            for (std::size_t c = 0; c < 3; ++c) {
                const std::size_t mitte = (breite[c] - 1) / 2;
                text += std::u32string(mitte, U' ') + zeichen[c] + std::u32string(breite[c] - mitte - 1, U' ');
                if (c < 2)
                    text += U"   ";
            }
            return ohneBlanks(text);
        };
        for (std::size_t r = 0; r < 3; ++r) {
            std::u32string text;
            for (std::size_t c = 0; c < 3; ++c) {
                const std::u32string& zelle = zellen[3 * r + c];
                text += zelle + std::u32string(breite[c] - zelle.size(), U' ');
                if (c == 0)
                    text += U' ' + std::u32string(1, Gitterzeichen[static_cast<std::size_t>(zeile[r])]) + U' ';
                else if (c == 1)
                    text += U" = ";
            }
            v.Zeilen.push_back(ohneBlanks(text));
            if (r == 0)
                v.Zeilen.push_back(zeichenzeile({Gitterzeichen[static_cast<std::size_t>(spalte[0])],
                                                 Gitterzeichen[static_cast<std::size_t>(spalte[1])],
                                                 Gitterzeichen[static_cast<std::size_t>(spalte[2])]}));
            else if (r == 1)
                v.Zeilen.push_back(zeichenzeile({U'=', U'=', U'='}));
        }
        return v;
    }

    const TFormOptionen& o_;
    TFormzufall& zufall_;
    int basis_;
    std::vector<int> erlaubt_;
    TStellen stellen_;
    TGroessenwahl wahl_ = TGroessenwahl::Beliebig;
    std::uint64_t kleinste_ = 1;
    std::uint64_t groesste_ = 1;
};

}  // namespace

std::optional<TFormvorlage> GitterVorlage(const TFormOptionen& optionen, TFormzufall& zufall)
{
    return TGitterbau(optionen, zufall).Versuch();
}
