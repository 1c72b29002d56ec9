// The German wording of the explanation's steps.
#include "Darstellung.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include "Rechnungsbericht.h"
#include "Rechnungssuche.h"
#include "Text.h"

// GCC 12 warns wrongly about overlapping copies in the concatenation of a string
// literal and a temporary string (its bug 105329); the texts here are built so.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

// The layouts write a number that may begin with 0 (a quotient digit, a remainder
// 0) as (1X - 10), one 0 for each cell of X, so that the rule against leading
// zeros does not bind it; a reader sees X. Cells are code points, the text UTF-8.
std::string OhneFreieNull(const std::string& text)
{
    // Text that cannot be converted leaves ein empty, and the return at the end then hands back
    // the original bytes unchanged.
    const std::u32string ein = AusUtf8(text).value_or(std::u32string());
    // The length of "(1X - 10)" at i, X being the cells from i + 2 to ende; 0 if
    // no such number stands there.
    const auto freieNull = [&ein](std::size_t i, std::size_t& ende) -> std::size_t {
        if (ein.compare(i, 2, U"(1") != 0)
            return 0;
        // X ends at the first space or parenthesis. An X without any cell, or one that runs to the
        // end of the text, is no such number.
        ende = ein.find_first_of(U" ()", i + 2);
        if (ende == std::u32string::npos || ende == i + 2)
            return 0;
        // Both the hyphen and the typographic minus are tried, since Ausdruck writes the latter.
        for (const std::u32string_view minus : {std::u32string_view(U" - 1"), std::u32string_view(U" − 1")}) {
            // One 0 is required for each cell of X, so "(1SE - 100)" matches and "(1SE - 10)" does
            // not. For the former ende is 4 and the ending has 7 cells: the length is 11, and "SE"
            // is what gets copied.
            const std::u32string schluss = std::u32string(minus) + std::u32string(ende - i - 2, U'0') + U")";
            if (ein.compare(ende, schluss.size(), schluss) == 0)
                return ende - i + schluss.size();
        }
        return 0;
    };
    std::u32string aus;
    for (std::size_t i = 0; i < ein.size();) {
        std::size_t ende = 0;
        if (const std::size_t laenge = freieNull(i, ende); laenge > 0) {
            aus.append(ein, i + 2, ende - i - 2);
            i += laenge;
        } else {
            aus.push_back(ein[i++]);
        }
    }
    return ein.empty() ? text : NachUtf8(aus);
}

std::string TDarstellung::Name(int variable) const
{
    // Variables below SymbolZahl() are the puzzle's symbols, the rest are "?" cells. With 4
    // symbols, variable 6 is therefore the third "?" cell.
    if (variable < Rechnung.SymbolZahl())
        return NachUtf8(std::u32string(1, Rechnung.Symbole[static_cast<std::size_t>(variable)]));
    // "?₃": the index as subscript digits, so that it does not read as a digit of a number.
    std::u32string text = U"?";
    for (const char ziffer : std::to_string(variable - Rechnung.SymbolZahl() + 1))
        text.push_back(U'\u2080' + static_cast<char32_t>(ziffer - '0'));
    return NachUtf8(text);
}

std::string TDarstellung::Ziffer(int ziffer) const
{
    return std::to_string(ziffer);
}

std::string TDarstellung::Zelle(int ziffer, bool alleBekannt) const
{
    // Without the brackets a digit such as 15 would read as two cells, and its letter could be
    // mistaken for a symbol of the puzzle.
    if (ziffer < 10 || alleBekannt)
        return NachUtf8(std::u32string(1, ZiffernZeichen(ziffer)));
    return "[" + std::to_string(ziffer) + "]";
}

std::string TDarstellung::Uebertrag(int spalte)
{
    // The number is that of the column the carry enters, so the carry out of column c is
    // Uebertrag(c + 1): out of the units comes "Ü2".
    return "Ü" + std::to_string(spalte + 1);
}

std::string TDarstellung::Spaltenname(int spalte) const
{
    static const std::array<const char*, 7> namen = {"Einer", "Zehner", "Hunderter", "Tausender", "Zehntausender",
                                                      "Hunderttausender", "Millionen"};
    std::string text = "Spalte " + std::to_string(spalte + 1);
    // Columns beyond the table of names get their number alone: column 7 is just "Spalte 8".
    if (Basis == 10 && static_cast<std::size_t>(spalte) < namen.size())
        text += std::string(" (") + namen[static_cast<std::size_t>(spalte)] + ")";
    return text;
}

std::string TDarstellung::Aufzaehlung(std::uint64_t maske, std::int64_t versatz, bool und) const
{
    std::vector<std::string> teile;
    // Clearing the lowest set bit each time yields the values in ascending order. A mask with bits
    // 2, 3 and 5 gives 2, 3, 5, or 1, 2, 4 with versatz -1; the offset serves carries, whose bit 0
    // stands for their smallest value. An empty mask gives an empty text.
    for (; maske != 0; maske &= maske - 1) {
        const std::int64_t wert = std::countr_zero(maske) + versatz;
        teile.push_back(versatz == 0 ? Ziffer(static_cast<int>(wert)) : std::to_string(wert));
    }
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i)
        text += (i == 0 ? "" : i + 1 == teile.size() ? (und ? " und " : " oder ") : ", ") + teile[i];
    return text;
}

std::string TDarstellung::Seite(const std::vector<std::pair<std::string, std::int64_t>>& terme, std::int64_t konstante)
{
    // Terms are joined with " + " whatever their sign, so callers first move negative ones to the
    // other side and pass their absolute factors.
    std::string text;
    for (const auto& [name, faktor] : terme)
        text += (text.empty() ? "" : " + ") + (faktor == 1 ? name : std::to_string(faktor) + "·" + name);
    if (konstante != 0 || text.empty())
        text += (text.empty() ? "" : " + ") + std::to_string(konstante);
    return text;
}

// The sign of a summand's factor decides its side. With factors +1 for SEND and MORE and -1 for
// MONEY, column 0 in base 10 reads "D + E = Y + 10·Ü2", provided no carry can enter it.
std::string TDarstellung::Spaltengleichung(const TLinearGleichung& g, int spalte) const
{
    // The cells of each side, the same cell's factors added up, in order of appearance.
    std::vector<std::pair<std::string, std::int64_t>> links;
    std::vector<std::pair<std::string, std::int64_t>> rechts;
    const auto dazu = [](std::vector<std::pair<std::string, std::int64_t>>& seite, const std::string& name,
                         std::int64_t faktor) {
        auto it = std::find_if(seite.begin(), seite.end(), [&name](const auto& p) { return p.first == name; });
        if (it == seite.end())
            seite.emplace_back(name, faktor);
        else
            it->second += faktor;
    };
    for (const TSummand& s : g.Summanden) {
        const int n = static_cast<int>(s.Zellen.size());
        // A number too short to reach this column adds nothing to it.
        if (spalte >= n)
            continue;
        // Cells are stored from left to right but columns count from the right: in MONEY, column 1
        // is cell 5 - 1 - 1 = 3, the E.
        const TZelle& z = s.Zellen[static_cast<std::size_t>(n - 1 - spalte)];
        const std::string name = z.IstZiffer ? Zelle(z.Wert, false) : Name(z.Wert);
        dazu(s.Faktor > 0 ? links : rechts, name, s.Faktor > 0 ? s.Faktor : -s.Faktor);
    }
    const auto c = static_cast<std::size_t>(spalte);
    // A carry whose range is just 0 is left out. The ranges need one entry more than there are
    // columns, because the carry out is read at c + 1.
    if (g.UebertragMin[c] != 0 || g.UebertragMax[c] != 0)
        links.emplace_back(Uebertrag(spalte), 1);
    if (g.UebertragMin[c + 1] != 0 || g.UebertragMax[c + 1] != 0)
        rechts.emplace_back(Uebertrag(spalte + 1), Basis);
    return Seite(links, 0) + " = " + Seite(rechts, 0);
}

std::string TDarstellung::Gezeichnet(const std::vector<std::uint64_t>& bekannt) const
{
    // Once every variable has a single digit left, no symbol remains on show, so digits from 10 up
    // may appear as letters.
    const bool alle = std::all_of(bekannt.begin(), bekannt.end(), [](std::uint64_t z) { return std::popcount(z) == 1; });
    std::string text;
    for (std::size_t g = 0; g < Rechnung.Gleichungen.size(); ++g) {
        if (g > 0)
            text += "; ";
        for (const TAnzeigeteil& teil : Rechnung.Gleichungen[g]) {
            // A negative number index marks a piece of text between the numbers; operators flagged
            // Zweistellig get a space on both sides.
            if (teil.Zahl < 0) {
                const std::string t = NachUtf8(teil.Text);
                text += teil.Zweistellig ? " " + t + " " : t;
                continue;
            }
            // A given digit comes first, then a variable with one digit left, then the symbol
            // itself. Open "?" cells stay bare, without the index that Name adds, to keep the
            // number looking as it does in the puzzle.
            for (const TZelle& z : Rechnung.Zahlen[static_cast<std::size_t>(teil.Zahl)].Zellen) {
                if (z.IstZiffer)
                    text += Zelle(z.Wert, alle);
                else if (std::popcount(bekannt[static_cast<std::size_t>(z.Wert)]) == 1)
                    text += Zelle(std::countr_zero(bekannt[static_cast<std::size_t>(z.Wert)]), alle);
                else if (z.Wert < Rechnung.SymbolZahl())
                    text += Name(z.Wert);
                else
                    text += "?";
            }
        }
    }
    return OhneFreieNull(text);
}

std::string TDarstellung::GleichungText(int beziehung) const
{
    // The whole equation the relation belongs to is written here, while Beziehung writes just the
    // relation's two sides.
    const int g = Rechnung.Beziehungen[static_cast<std::size_t>(beziehung)].Gleichung;
    return OhneFreieNull(NachUtf8(GleichungAlsText(Rechnung, static_cast<std::size_t>(g))));
}

namespace {

// A higher value binds tighter; Ausdruck compares these to place parentheses. Negativ lies between
// Mal and Hoch, so the negative of a power reads "−a^b", while a negated base is written "(−a)^b".
int Vorrang(TRechenart art)
{
    switch (art) {
    case TRechenart::Plus:
    case TRechenart::Minus:
        return 1;
    case TRechenart::Mal:
    case TRechenart::Durch:
        return 2;
    case TRechenart::Negativ:
        return 3;
    case TRechenart::Hoch:
        return 4;
    case TRechenart::Zahl:
        return 5;
    }
    return 5;
}

}  // namespace

std::string TDarstellung::Ausdruck(int knoten, int stellen) const
{
    const TKnoten& k = Rechnung.Knoten[static_cast<std::size_t>(knoten)];
    if (k.Art == TRechenart::Zahl) {
        const auto& zellen = Rechnung.Zahlen[static_cast<std::size_t>(k.Zahl)].Zellen;
        // Skips the leading cells when the number is longer than stellen: five cells cut to 2
        // start at index 3. Shorter numbers stay whole.
        const std::size_t von = stellen > 0 && zellen.size() > static_cast<std::size_t>(stellen) ? zellen.size() - static_cast<std::size_t>(stellen) : 0;
        std::string text;
        for (std::size_t i = von; i < zellen.size(); ++i)
            text += zellen[i].IstZiffer ? Zelle(zellen[i].Wert, false) : zellen[i].Wert < Rechnung.SymbolZahl() ? Name(zellen[i].Wert) : "?";
        return text;
    }
    const auto teil = [&](int kind, bool rechts) {
        const TKnoten& u = Rechnung.Knoten[static_cast<std::size_t>(kind)];
        // Parentheses are needed around a child that binds more loosely, and around a right child
        // of equal rank, as in a − (b − c). Powers group to the right, so there it is the left
        // child that needs them: (a^b)^c.
        const bool klammer = Vorrang(u.Art) < Vorrang(k.Art) || (rechts && Vorrang(u.Art) == Vorrang(k.Art) && k.Art != TRechenart::Hoch)
            || (!rechts && k.Art == TRechenart::Hoch && u.Art == TRechenart::Hoch);
        const std::string text = Ausdruck(kind, stellen);
        return klammer ? "(" + text + ")" : text;
    };
    switch (k.Art) {
    case TRechenart::Negativ:
        return "−" + teil(k.Links, false);
    case TRechenart::Plus:
        return teil(k.Links, false) + " + " + teil(k.Rechts, true);
    case TRechenart::Minus:
        return teil(k.Links, false) + " − " + teil(k.Rechts, true);
    case TRechenart::Mal:
        return teil(k.Links, false) + " · " + teil(k.Rechts, true);
    case TRechenart::Durch:
        return teil(k.Links, false) + " : " + teil(k.Rechts, true);
    case TRechenart::Hoch:
        // The exponent is never cut, because the last digits of a power depend on all of it: 2^14
        // ends in 4, but 2^4 ends in 6.
        return teil(k.Links, false) + "^" + Ausdruck(k.Rechts, 0);
    case TRechenart::Zahl:
        break;
    }
    return "";
}

std::string TDarstellung::Liste(const std::vector<std::string>& teile)
{
    std::string text;
    for (std::size_t i = 0; i < teile.size(); ++i)
        text += (i == 0 ? "" : i + 1 == teile.size() ? " und " : ", ") + teile[i];
    return text;
}

std::string TDarstellung::Verknuepfung(const TVerknuepfung& vk) const
{
    // The sign is written apart from the absolute value, so a distance of -2 reads "N = E − 2".
    return Name(vk.Y) + " = " + Name(vk.X) + (vk.Abstand >= 0 ? " + " : " − ") + std::to_string(std::abs(vk.Abstand));
}

std::string TDarstellung::Beziehung(int beziehung, int stellen) const
{
    const TBeziehung& b = Rechnung.Beziehungen[static_cast<std::size_t>(beziehung)];
    return OhneFreieNull(Ausdruck(b.Links, stellen) + " " + NachUtf8(VergleichsText(b.Art)) + " "
                         + Ausdruck(b.Rechts, stellen));
}

// Builds the sentence in two passes: first the column as written, then a walk over its terms that
// collects the known facts in bekannt and the rest in terme. g and spalten must belong to the
// equation ort.Gleichung names, since the carries are looked up in st by that index.
std::string TDarstellung::Spaltensatz(const TLinearGleichung& g, const std::vector<TSpalte>& spalten, const TSpaltenort& ort,
                                      const TStand& st, bool mitGleichung) const
{
    const auto gi = static_cast<std::size_t>(ort.Gleichung);
    std::string text = mitGleichung ? "In " + GleichungText(g.Beziehung) + ", " : "";
    if (ort.Von == ort.Bis) {
        text += Spaltenname(ort.Von) + ": " + Spaltengleichung(g, ort.Von);
    } else {
        text += Spaltenname(ort.Bis) + " und " + Spaltenname(ort.Von) + " zusammen: "
            + Spaltengleichung(g, ort.Bis) + " und " + Spaltengleichung(g, ort.Von);
    }
    // The column with what is known put in: fixed digits and carries, relations;
    // the constants of each side kept apart, so that a column that does not
    // add up reads "11 = 13".
    std::vector<std::string> bekannt;
    std::vector<std::pair<std::string, std::int64_t>> terme;  // after substitution
    std::int64_t links = 0;
    std::int64_t rechts = 0;
    bool eingesetzt = false;
    // Positive amounts add up on the left, negative ones on the right with their sign dropped.
    // Known values 9 + 2 = 3 + 10 thus give 11 and 13.
    const auto konstante = [&links, &rechts](std::int64_t wert) { (wert > 0 ? links : rechts) += wert > 0 ? wert : -wert; };
    const auto term = [&terme](const std::string& name, std::int64_t faktor) {
        auto it = std::find_if(terme.begin(), terme.end(), [&name](const auto& p) { return p.first == name; });
        if (it == terme.end())
            terme.emplace_back(name, faktor);
        else
            it->second += faktor;
    };
    // A fact is listed once, even if its letter occurs in both columns.
    const auto merken = [&bekannt](const std::string& was) {
        if (std::find(bekannt.begin(), bekannt.end(), was) == bekannt.end())
            bekannt.push_back(was);
    };
    for (int c = ort.Von; c <= ort.Bis; ++c) {
        // Digits printed in the puzzle are taken from the cells here; the loop over the column's
        // terms below deals with the variables.
        for (const TSummand& sm : g.Summanden) {
            const int n = static_cast<int>(sm.Zellen.size());
            if (c < n && sm.Zellen[static_cast<std::size_t>(n - 1 - c)].IstZiffer)
                konstante(sm.Faktor * sm.Zellen[static_cast<std::size_t>(n - 1 - c)].Wert);
        }
        // A copy, because substituting a relation changes factors and removes terms.
        std::vector<TSpaltenterm> liste = spalten[static_cast<std::size_t>(c)].Terme;
        if (ort.MitVerknuepfungen)
            for (const TVerknuepfung& vk : st.Verknuepfungen) {
                // A relation is named as soon as one of its letters occurs in the column, but put
                // in only if both do and X is still open; a fixed X is handled as a digit further
                // down.
                auto y = std::find_if(liste.begin(), liste.end(), [&vk](const TSpaltenterm& t) { return t.Variable == vk.Y; });
                auto x = std::find_if(liste.begin(), liste.end(), [&vk](const TSpaltenterm& t) { return t.Variable == vk.X; });
                if (y == liste.end() && x == liste.end())
                    continue;
                merken(Verknuepfung(vk));
                if (y == liste.end() || x == liste.end() || Anzahl(st.Ziffern[static_cast<std::size_t>(vk.X)]) == 1)
                    continue;
                // With Y = X + k, f·Y becomes f·X + f·k. For N = E + 1 in a column with N − E, the
                // letters cancel and 1 remains. This has to come before the erase, which can
                // invalidate x.
                x->Faktor += y->Faktor;
                konstante(y->Faktor * vk.Abstand);
                liste.erase(y);
                eingesetzt = true;
            }
        for (const TSpaltenterm& t : liste) {
            const TMaske z = st.Ziffern[static_cast<std::size_t>(t.Variable)];
            if (Anzahl(z) == 1) {
                merken(Name(t.Variable) + " = " + Ziffer(Erste(z)));
                konstante(t.Faktor * Erste(z));
                eingesetzt = true;
            } else if (t.Faktor != 0) {
                term(Name(t.Variable), t.Faktor);
            }
        }
        const auto ueTerm = [&](int spalte, std::int64_t faktor) {
            const auto sp = static_cast<std::size_t>(spalte);
            if (g.UebertragMin[sp] == 0 && g.UebertragMax[sp] == 0)
                return;
            const TMaske u = st.Uebertraege[gi][sp];
            if (Anzahl(u) == 1) {
                // Bit 0 of a carry's mask stands for its smallest possible value, so with a
                // minimum of -1 a lone bit 0 means the carry is -1.
                const std::int64_t w = Erste(u) + g.UebertragMin[sp];
                merken(TDarstellung::Uebertrag(spalte) + " = " + std::to_string(w));
                konstante(faktor * w);
                eingesetzt = true;
            } else {
                term(TDarstellung::Uebertrag(spalte), faktor);
            }
        };
        // With two columns just the outer carries are looked up; the one between them is not
        // listed as known.
        if (c == ort.Von)
            ueTerm(c, 1);
        // The carry out belongs to the right side with the weight of the base, hence the negative
        // factor.
        if (c == ort.Bis)
            ueTerm(c + 1, -Basis);
    }
    // Factors can cancel, as after putting in a relation, and must not show up as "0·E".
    std::erase_if(terme, [](const auto& p) { return p.second == 0; });
    if (bekannt.empty())
        return text + ". ";
    text += ", mit " + Liste(bekannt);
    // A relation that was merely named changes nothing, so the equation would only be repeated.
    // For two columns none is written either: their terms were added up without the place value
    // between them.
    if (eingesetzt && ort.Von == ort.Bis) {
        std::vector<std::pair<std::string, std::int64_t>> l;
        std::vector<std::pair<std::string, std::int64_t>> r;
        for (const auto& [name, faktor] : terme)
            (faktor > 0 ? l : r).emplace_back(name, faktor > 0 ? faktor : -faktor);
        // While letters are open, the constants are merged on one side. For D + E = Y + 10·Ü2 with
        // D = 7, Y = 2 and Ü2 = 1 the sides hold 7 and 12, the net is -5, and the text reads "E =
        // 5". With no letters left both sums stay as they are, so that a contradiction remains
        // visible.
        if (!terme.empty()) {
            const std::int64_t netto = links - rechts;
            links = netto > 0 ? netto : 0;
            rechts = netto < 0 ? -netto : 0;
        }
        std::string gleichung = TDarstellung::Seite(l, links) + " = " + TDarstellung::Seite(r, rechts);
        if (l.empty() && !r.empty())
            gleichung = TDarstellung::Seite(r, rechts) + " = " + std::to_string(links);  // "R = 7", not "7 = R"
        // Aufschreiben in Erklaerung.cpp finds this equation again by the last ": " and cuts off
        // the closing ". ", to avoid repeating it as a conclusion. Both separators must therefore
        // keep their form.
        text += ": " + gleichung;
    }
    return text + ". ";
}

