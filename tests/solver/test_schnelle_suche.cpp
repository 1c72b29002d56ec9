#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "Loeser.h"
#include "SchnelleSuche.h"
#include "Text.h"
#include "Zaehlsuche.h"

namespace {

using Zeilen = std::vector<std::u32string>;
using TZiffern = std::array<std::uint8_t, TLoeser::MaxSymbole + 1>;

struct TAufgabe {
    Zeilen summanden;
    std::u32string summe;
};

std::string Eintrag(const TAufgabe& a)
{
    std::u32string text;
    for (std::size_t i = 0; i < a.summanden.size(); ++i)
        text += (i == 0 ? U"" : U"+") + a.summanden[i];
    return NachUtf8(text + U"=" + a.summe);
}

std::string Tabelle(const TZiffern& z)
{
    std::string text;
    for (std::size_t p = 1; p < z.size(); ++p)
        text.push_back(static_cast<char>('0' + z[p]));
    return text;
}

// One call of a hook as seen from outside: a solution report (with its number) or
// a progress call (with its percentage), the Zaehler and the whole digit table at
// that moment.
struct TEreignis {
    char art;  // 'L' solution, 'F' progress
    std::int32_t zaehler;
    int wert;
    std::string ziffern;
    bool operator==(const TEreignis&) const = default;
};

std::ostream& operator<<(std::ostream& aus, const TEreignis& e)
{
    return aus << e.art << '(' << e.zaehler << ", " << e.wert << ", " << e.ziffern << ')';
}

// Where a hook asks for a stop: at the n-th progress call or the n-th solution.
struct TAbbruch {
    char bei = 0;  // 0: never, 'F' or 'L'
    int nummer = 0;
};

struct TLauf {
    std::vector<TEreignis> ereignisse;
    std::vector<std::string> loesungen;  // digit strings as recorded by the report
    bool fertig = false;
    std::int32_t zaehler = 0;
    std::int32_t loesungsZahl = 0;
    std::string endZiffern;
    int m = 0;
};

// Stroemend: the default search of a run that keeps no solutions, with room for
// only two found ones, so that most puzzles with solutions go to the odometer.
enum class TSuche { Odometer, Woertlich, Vorgabe, Schnell, Spalten, Mitte, Stroemend };

const char* Name(TSuche suche)
{
    switch (suche) {
    case TSuche::Odometer: return "Odometer";
    case TSuche::Woertlich: return "Woertlich";
    case TSuche::Vorgabe: return "Vorgabe";
    case TSuche::Schnell: return "Schnell";
    case TSuche::Spalten: return "Spalten";
    case TSuche::Mitte: return "Mitte";
    case TSuche::Stroemend: return "Stroemend";
    }
    return "";
}

// Prepares the puzzle; nullopt when it is refused.
std::optional<TLauf> Laufen(const TAufgabe& a, TSuche suche, TAbbruch abbruch = {})
{
    TLoeser l;
    if (l.Vorbereiten(a.summanden, a.summe) || l.WortTabellenBauen())
        return std::nullopt;
    l.LaufBeginnen();
    TLauf lauf;
    lauf.m = l.SymbolZahl();
    int fortschritte = 0;
    l.Fortschritt = [&](int prozent) {
        lauf.ereignisse.push_back({'F', l.Zaehler, prozent, Tabelle(l.Ziffern)});
        if (abbruch.bei == 'F' && ++fortschritte == abbruch.nummer)
            l.Abbrechen();
    };
    const bool stroemend = suche == TSuche::Stroemend;
    if (stroemend) {
        l.LoesungenBehalten = false;
        l.StroemendeFunde = 2;
    }
    l.LoesungGemeldet = [&](std::int32_t k) {
        lauf.ereignisse.push_back({'L', l.Zaehler, k, Tabelle(l.Ziffern)});
        // A streaming caller takes the digits from the table as it comes.
        if (stroemend)
            lauf.loesungen.push_back(Tabelle(l.Ziffern).substr(0, static_cast<std::size_t>(l.SymbolZahl())));
        if (abbruch.bei == 'L' && k == abbruch.nummer)
            l.Abbrechen();
    };
    const int m = l.SymbolZahl();
    switch (suche) {
    case TSuche::Odometer: lauf.fertig = l.PermutierenOdometer(m, 10); break;
    case TSuche::Woertlich: lauf.fertig = l.PermutierenWoertlich(m, 10); break;
    case TSuche::Vorgabe: lauf.fertig = l.Permutieren(m, 10); break;
    case TSuche::Schnell: lauf.fertig = SchnellPermutieren(l, m, 10); break;
    case TSuche::Spalten: lauf.fertig = SchnellPermutieren(l, m, 10, TSuchVerfahren::Spalten); break;
    case TSuche::Mitte: lauf.fertig = SchnellPermutieren(l, m, 10, TSuchVerfahren::Mitte); break;
    case TSuche::Stroemend: lauf.fertig = l.Permutieren(m, 10); break;
    }
    if (stroemend && l.Loesungen->Anzahl() != 0)
        lauf.loesungen.push_back("kept although streaming");
    for (std::size_t k = 1; k <= l.Loesungen->Anzahl(); ++k)
        lauf.loesungen.push_back(NachUtf8(l.Loesungen->Ziffernfolge(k)));
    lauf.zaehler = l.Zaehler;
    lauf.loesungsZahl = l.LoesungsZahl;
    lauf.endZiffern = Tabelle(l.Ziffern);
    return lauf;
}

// Empty when both runs look the same from outside; else the first difference.
std::string Unterschied(const TLauf& soll, const TLauf& ist)
{
    std::ostringstream text;
    const auto& s = soll.ereignisse;
    const auto& i = ist.ereignisse;
    const auto [a, b] = std::mismatch(s.begin(), s.end(), i.begin(), i.end());
    if (a != s.end() || b != i.end()) {
        text << "event " << (a - s.begin()) << ": expected ";
        if (a != s.end())
            text << *a;
        else
            text << "none";
        text << ", got ";
        if (b != i.end())
            text << *b;
        else
            text << "none";
        text << " (" << s.size() << " vs " << i.size() << " events)";
    } else if (soll.fertig != ist.fertig) {
        text << "return " << soll.fertig << " vs " << ist.fertig;
    } else if (soll.zaehler != ist.zaehler) {
        text << "final Zaehler " << soll.zaehler << " vs " << ist.zaehler;
    } else if (soll.loesungsZahl != ist.loesungsZahl) {
        text << "LoesungsZahl " << soll.loesungsZahl << " vs " << ist.loesungsZahl;
    } else if (soll.loesungen != ist.loesungen) {
        text << "recorded digit strings differ";
    } else if (soll.endZiffern != ist.endZiffern) {
        text << "final Ziffern " << soll.endZiffern << " vs " << ist.endZiffern;
    }
    return text.str();
}

int Fortschritte(const TLauf& lauf)
{
    return static_cast<int>(std::count_if(lauf.ereignisse.begin(), lauf.ereignisse.end(),
                                          [](const TEreignis& e) { return e.art == 'F'; }));
}

// Generates puzzles of several kinds from a fixed seed.
class TErzeuger {
public:
    explicit TErzeuger(std::uint32_t saat) : zufall(saat) {}

    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); }

    // m distinct symbols: capitals, umlauts, a blank, small letters and characters
    // beyond Latin-1.
    std::u32string Alphabet(int m)
    {
        std::u32string vorrat = U"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ éa€\U0001F600";
        std::shuffle(vorrat.begin(), vorrat.end(), zufall);
        return vorrat.substr(0, static_cast<std::size_t>(m));
    }

    std::u32string Wort(const std::u32string& alphabet, int laenge)
    {
        std::u32string wort;
        for (int i = 0; i < laenge; ++i)
            wort.push_back(alphabet[static_cast<std::size_t>(Zahl(0, static_cast<int>(alphabet.size()) - 1))]);
        return wort;
    }

    // Random words: mostly no solution.
    TAufgabe Zufall(int m, int summanden, int laengste)
    {
        const auto alphabet = Alphabet(m);
        TAufgabe a;
        int laenge = 0;
        for (int i = 0; i < summanden; ++i) {
            a.summanden.push_back(Wort(alphabet, Zahl(1, laengste)));
            laenge = std::max(laenge, static_cast<int>(a.summanden.back().size()));
        }
        a.summe = Wort(alphabet, std::min(15, laenge + Zahl(0, 2)));
        return a;
    }

    // A puzzle that has the given assignment as a solution: random summands whose
    // total is spelled with the symbols. The first summand may be fixed. nullopt
    // when the total needs a digit no symbol holds.
    std::optional<TAufgabe> Gebaut(const std::map<char32_t, int>& ziffer, int summanden, int laengste,
                                   const std::u32string& erster = U"")
    {
        std::u32string fuehrend;
        std::map<int, char32_t> symbol;
        for (const auto& [zeichen, z] : ziffer) {
            symbol[z] = zeichen;
            if (z != 0)
                fuehrend.push_back(zeichen);
        }
        std::u32string alle;
        for (const auto& [zeichen, z] : ziffer)
            alle.push_back(zeichen);
        const auto wert = [&](const std::u32string& wort) {
            std::int64_t v = 0;
            for (char32_t c : wort)
                v = v * 10 + ziffer.at(c);
            return v;
        };
        for (int versuch = 0; versuch < 50 && !fuehrend.empty(); ++versuch) {
            TAufgabe a;
            std::int64_t summe = 0;
            if (!erster.empty()) {
                a.summanden.push_back(erster);
                summe += wert(erster);
            }
            while (static_cast<int>(a.summanden.size()) < summanden) {
                std::u32string wort = Wort(fuehrend, 1) + Wort(alle, Zahl(0, laengste - 1));
                summe += wert(wort);
                a.summanden.push_back(std::move(wort));
            }
            const std::string ziffern = std::to_string(summe);
            bool geht = ziffern.size() <= 15;
            for (char c : ziffern)
                if (geht && symbol.count(c - '0') != 0)
                    a.summe.push_back(symbol[c - '0']);
                else
                    geht = false;
            if (geht)
                return a;
        }
        return std::nullopt;
    }

    std::map<char32_t, int> ZufallsZuordnung(const std::u32string& alphabet)
    {
        std::vector<int> ziffern{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(ziffern.begin(), ziffern.end(), zufall);
        std::map<char32_t, int> zuordnung;
        for (std::size_t i = 0; i < alphabet.size(); ++i)
            zuordnung[alphabet[i]] = ziffern[i];
        return zuordnung;
    }

    // A puzzle with at least one solution, if one can be spelled with m symbols
    // (one symbol allows only a single summand); else a random one.
    TAufgabe MitLoesung(int m, int summanden, int laengste)
    {
        for (int versuch = 0; versuch < 20; ++versuch) {
            const auto alphabet = Alphabet(m);
            if (auto a = Gebaut(ZufallsZuordnung(alphabet), summanden, laengste))
                return *a;
        }
        return Zufall(m, summanden, laengste);
    }

    // A puzzle whose solution falls on, just before or just after a multiple of
    // 16384: the first summand holds all m symbols in order, so they are numbered as
    // in the alphabet and the odometer meets the chosen assignment at that count.
    TAufgabe AnDerGrenze(int m)
    {
        const int K = std::min(m, 9);
        std::int32_t alle = 1;
        for (int i = 0; i < K; ++i)
            alle *= 10 - i;
        for (;;) {
            const std::int32_t vielfaches = Zahl(1, alle / TLoeser::FortschrittsTakt) * TLoeser::FortschrittsTakt;
            const std::int32_t zaehler = std::min(alle, vielfaches + Zahl(-1, 1));
            TZiffern tabelle{};
            ZuordnungAusRang(zaehler - 1, K, tabelle);
            if (tabelle[1] == 0)
                continue;
            const auto alphabet = Alphabet(m);
            std::map<char32_t, int> zuordnung;
            for (std::size_t p = 0; p < alphabet.size(); ++p)
                zuordnung[alphabet[p]] = tabelle[p + 1];
            if (auto a = Gebaut(zuordnung, Zahl(2, 4), 7, alphabet))
                return *a;
        }
    }

    // Many solutions: a small core whose first summand is as long as its sum, with
    // the same word of further symbols put in front of both. Those symbols weigh
    // nothing and take every digit left.
    TAufgabe VieleLoesungen(int kern, int vorne)
    {
        const auto alphabet = Alphabet(kern + vorne);
        const auto kernAlphabet = alphabet.substr(0, static_cast<std::size_t>(kern));
        const auto vorn = Wort(alphabet.substr(static_cast<std::size_t>(kern)), vorne);
        const int laenge = Zahl(1, 3);
        TAufgabe a;
        a.summanden.push_back(vorn + Wort(kernAlphabet, laenge));
        for (int i = Zahl(0, 2); i > 0; --i)
            a.summanden.push_back(Wort(kernAlphabet, Zahl(1, laenge)));
        a.summe = vorn + Wort(kernAlphabet, laenge);
        return a;
    }

    // One summand equal to the sum: every assignment without a leading zero solves it.
    TAufgabe Gleich(int m)
    {
        auto alphabet = Alphabet(m);
        std::u32string wort = alphabet + Wort(alphabet, Zahl(0, 3));
        std::shuffle(wort.begin() + 1, wort.end(), zufall);
        return {{wort}, wort};
    }

    std::mt19937 zufall;
};

// Runs the puzzle through the odometer and the fast search (all its methods) and
// reports the first difference; with a second pass that stops both at a chosen
// progress call or solution.
class TVergleich {
public:
    explicit TVergleich(std::uint32_t saat) : erzeuger(saat) {}

    void Pruefen(const TAufgabe& a, bool auchWoertlich = false)
    {
        SCOPED_TRACE(Eintrag(a));
        const auto soll = Laufen(a, TSuche::Odometer);
        if (!soll) {
            ++abgewiesen;
            return;
        }
        ++geprueft;
        ++nachSymbolen[soll->m];
        if (soll->loesungsZahl == 0)
            ++ohneLoesung;
        if (soll->loesungsZahl > 100)
            ++mitVielen;
        for (const auto& e : soll->ereignisse)
            if (e.art == 'L' && e.zaehler % TLoeser::FortschrittsTakt == 0)
                ++loesungAufTakt;
        for (const TSuche suche : {TSuche::Schnell, TSuche::Spalten, TSuche::Mitte, TSuche::Stroemend})
            Gleich(*soll, a, suche, {});
        if (auchWoertlich) {
            ++woertlich;
            Gleich(*soll, a, TSuche::Woertlich, {});
        }

        const int fortschritte = Fortschritte(*soll);
        if (fortschritte > 0 && erzeuger.Zahl(0, 2) == 0) {
            ++gestoppt;
            const TAbbruch abbruch{'F', erzeuger.Zahl(1, fortschritte)};
            if (const auto sollStop = Laufen(a, TSuche::Odometer, abbruch))
                Gleich(*sollStop, a, TSuche::Vorgabe, abbruch);
        }
        if (soll->loesungsZahl > 0 && fortschritte > 0 && erzeuger.Zahl(0, 3) == 0) {
            ++gestoppt;
            const TAbbruch abbruch{'L', erzeuger.Zahl(1, soll->loesungsZahl)};
            if (const auto sollStop = Laufen(a, TSuche::Odometer, abbruch)) {
                Gleich(*sollStop, a, TSuche::Mitte, abbruch);
                Gleich(*sollStop, a, TSuche::Stroemend, abbruch);
            }
        }
    }

    TErzeuger erzeuger;
    int geprueft = 0;
    int abgewiesen = 0;
    int ohneLoesung = 0;
    int mitVielen = 0;
    int loesungAufTakt = 0;
    int gestoppt = 0;
    int woertlich = 0;
    std::map<int, int> nachSymbolen;

private:
    void Gleich(const TLauf& soll, const TAufgabe& a, TSuche suche, TAbbruch abbruch)
    {
        const auto ist = Laufen(a, suche, abbruch);
        ASSERT_TRUE(ist);
        EXPECT_EQ(Unterschied(soll, *ist), "") << Name(suche) << ", stop " << (abbruch.bei ? abbruch.bei : '-')
                                               << abbruch.nummer;
    }
};

// The mix of puzzles; `gross` scales the share of 8 to 10 symbols.
void Mischung(TVergleich& v, int runden, int gross)
{
    auto& e = v.erzeuger;
    for (int runde = 0; runde < runden && !::testing::Test::HasFailure(); ++runde) {
        // Small alphabets: cheap for the odometer, dense in solutions.
        for (int i = 0; i < 8; ++i)
            v.Pruefen(e.Zufall(e.Zahl(1, 5), e.Zahl(1, 4), e.Zahl(1, 4)), i < 2);
        for (int i = 0; i < 4; ++i)
            v.Pruefen(e.MitLoesung(e.Zahl(1, 5), e.Zahl(1, 4), e.Zahl(1, 5)), i < 1);
        v.Pruefen(e.VieleLoesungen(e.Zahl(1, 3), e.Zahl(1, 3)), true);
        v.Pruefen(e.Zufall(e.Zahl(4, 6), e.Zahl(1, 5), e.Zahl(1, 6)));
        v.Pruefen(e.MitLoesung(6, e.Zahl(2, 5), e.Zahl(2, 6)));
        if (runde % 2 == 0) {
            v.Pruefen(e.AnDerGrenze(e.Zahl(5, 6)));
            v.Pruefen(e.Gleich(e.Zahl(1, 5)));
            v.Pruefen(e.MitLoesung(e.Zahl(3, 6), e.Zahl(20, 300), e.Zahl(1, 9)));
            v.Pruefen(e.Zufall(e.Zahl(3, 6), e.Zahl(20, 300), e.Zahl(1, 9)));
        }
        if (runde % 8 == 0) {
            v.Pruefen(e.AnDerGrenze(7));
            v.Pruefen(e.MitLoesung(7, e.Zahl(2, 6), e.Zahl(3, 8)));
            v.Pruefen(e.VieleLoesungen(e.Zahl(2, 4), 4));
        }
        for (int i = 0; i < gross; ++i) {
            const int m = e.Zahl(8, 10);
            switch (e.Zahl(0, 3)) {
            case 0: v.Pruefen(e.Zufall(m, e.Zahl(2, 6), e.Zahl(3, 10))); break;
            case 1: v.Pruefen(e.MitLoesung(m, e.Zahl(2, 8), e.Zahl(3, 10))); break;
            case 2: v.Pruefen(e.MitLoesung(m, e.Zahl(30, 300), e.Zahl(3, 9))); break;
            default: v.Pruefen(e.AnDerGrenze(m)); break;
            }
        }
    }
}

}  // namespace

TEST(Rang, ZaehlerDesOdometersIstLexikographischerRangPlusEins)
{
    // With one summand equal to the sum, every assignment without a leading zero is
    // reported, so the odometer shows its whole order through the solution hook.
    for (int m = 1; m <= 7; ++m) {
        SCOPED_TRACE(m);
        const std::u32string wort = std::u32string(U"ABCDEFG").substr(0, static_cast<std::size_t>(m));
        TLoeser l;
        ASSERT_FALSE(l.Vorbereiten({wort}, wort));
        ASSERT_FALSE(l.WortTabellenBauen());
        l.LaufBeginnen();
        int fehler = 0;
        l.LoesungGemeldet = [&](std::int32_t) {
            TZiffern ausRang{};
            ZuordnungAusRang(l.Zaehler - 1, m, ausRang);
            if (ZuordnungsRang(l.Ziffern, m) != l.Zaehler - 1 || ausRang != l.Ziffern)
                ++fehler;
        };
        l.PermutierenOdometer(m, 10);
        EXPECT_EQ(fehler, 0);
        EXPECT_EQ(l.LoesungsZahl, l.Zaehler / 10 * 9);
    }
}

TEST(Rang, RangUndZuordnungSindUmkehrungen)
{
    std::mt19937 zufall(7);
    for (int K = 1; K <= 9; ++K) {
        std::int32_t alle = 1;
        for (int i = 0; i < K; ++i)
            alle *= 10 - i;
        TZiffern vorher{};
        for (int probe = 0; probe < 3000; ++probe) {
            const std::int32_t rang =
                probe < 1000 ? std::min(probe, alle - 1)
                             : std::uniform_int_distribution<std::int32_t>(0, alle - 1)(zufall);
            TZiffern z{};
            ZuordnungAusRang(rang, K, z);
            ASSERT_EQ(ZuordnungsRang(z, K), rang) << "K " << K;
            TZiffern sortiert = z;
            std::sort(sortiert.begin() + 1, sortiert.end());
            ASSERT_EQ(Tabelle(sortiert), "0123456789") << "K " << K << " rank " << rang;
            if (probe > 0 && probe < std::min(1000, alle)) {
                ASSERT_LT(Tabelle(vorher).substr(0, static_cast<std::size_t>(K)),
                          Tabelle(z).substr(0, static_cast<std::size_t>(K)));
            }
            vorher = z;
        }
    }
}

struct TBekannt {
    const char* name;
    TAufgabe aufgabe;
};

void PrintTo(const TBekannt& fall, std::ostream* aus) { *aus << fall.name; }

class SchnelleSucheBekannt : public ::testing::TestWithParam<TBekannt> {};

TEST_P(SchnelleSucheBekannt, LaufGleichtDemOdometer)
{
    const TAufgabe& a = GetParam().aufgabe;
    const auto soll = Laufen(a, TSuche::Odometer);
    ASSERT_TRUE(soll);
    for (const TSuche suche : {TSuche::Vorgabe, TSuche::Schnell, TSuche::Spalten, TSuche::Mitte, TSuche::Stroemend}) {
        const auto ist = Laufen(a, suche);
        ASSERT_TRUE(ist);
        EXPECT_EQ(Unterschied(*soll, *ist), "") << Name(suche);
    }
    const int fortschritte = Fortschritte(*soll);
    for (const int stopp : {1, fortschritte / 2, fortschritte}) {
        if (stopp < 1 || stopp > fortschritte)
            continue;
        const auto sollStop = Laufen(a, TSuche::Odometer, {'F', stopp});
        const auto istStop = Laufen(a, TSuche::Vorgabe, {'F', stopp});
        ASSERT_TRUE(sollStop && istStop);
        EXPECT_FALSE(istStop->fertig);
        EXPECT_EQ(Unterschied(*sollStop, *istStop), "") << "stop at progress call " << stopp;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SchnelleSucheBekannt,
    ::testing::Values(
        TBekannt{"SendMoreMoney", {{U"SEND", U"MORE"}, U"MONEY"}},
        TBekannt{"EinsEinsZwei", {{U"EINS", U"EINS"}, U"ZWEI"}},
        TBekannt{"NumBerPlay", {{U"NUM", U"BER"}, U"PLAY"}},
        TBekannt{"CpIsFunTrue", {{U"CP", U"IS", U"FUN"}, U"TRUE"}},
        TBekannt{"IDidToo", {{U"I", U"DID"}, U"TOO"}},
        TBekannt{"AsAMom", {{U"AS", U"A"}, U"MOM"}},
        TBekannt{"AAA", {{U"A", U"A"}, U"A"}},
        TBekannt{"NurMitFuehrenderNull", {{U"A", U"B"}, U"A"}},
        TBekannt{"UmlauteUndBlank", {{U"Ä Ö", U"Ü"}, U"ÖÄ "}},
        TBekannt{"ZehnGleich", {{U"ABCDE", U"FGHIJ"}, U"A"}},
        TBekannt{"ZehnSymbole", {{U"ABCDEFGHIJ"}, U"JIHGFEDCBA"}},
        TBekannt{"LangeWoerter",
                 {{U"APPERCEPTION", U"ARISTOCRATIC", U"CONCESSIONAIRE", U"CONSCRIPTION", U"INAPPROPRIATE",
                   U"INCAPACITATE", U"INCONSISTENT", U"INTERCEPTION", U"OSTEOPOROSIS", U"PERSPIRATION",
                   U"PRESCRIPTION", U"PROSCRIPTION", U"PROSOPOPOEIA", U"PROTECTORATE", U"PROTESTATION",
                   U"STATISTICIAN", U"TRANSOCEANIC", U"TRANSPIRATION"},
                  U"ANTIPERSPIRANT"}},
        TBekannt{"FuenfzehnBuchstaben", {{U"ABCDEFGHIJABCDE", U"JIHGFEDCBAJIHGF"}, U"BACDEFGHIJABCDE"}}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(SchnelleSuche, ZehntausendLangeSummanden)
{
    // 10,000 summands of 15 letters: the total exceeds 64 bits, so the balances must
    // be exact. A second puzzle of that size does have a solution.
    TAufgabe ohne;
    ohne.summanden.assign(10000, U"ABCDEFGHIJABCDE");
    ohne.summe = U"JIHGFEDCBAJIHGF";
    TAufgabe mit;
    mit.summanden.assign(9999, U"BA");
    mit.summanden.push_back(U"C");
    mit.summe = U"AC";
    TErzeuger erzeuger(11);
    const auto viele = erzeuger.MitLoesung(7, 10000, 9);
    for (const TAufgabe* a : std::initializer_list<const TAufgabe*>{&ohne, &mit, &viele}) {
        SCOPED_TRACE(a->summe.size());
        const auto soll = Laufen(*a, TSuche::Odometer);
        ASSERT_TRUE(soll);
        for (const TSuche suche : {TSuche::Spalten, TSuche::Mitte}) {
            const auto ist = Laufen(*a, suche);
            ASSERT_TRUE(ist);
            EXPECT_EQ(Unterschied(*soll, *ist), "") << Name(suche);
        }
    }
}

TEST(SchnelleSuche, PermutierenNimmtSieUndVergisstEinenAltenAbbruch)
{
    // A stop asked for before the run is forgotten, as the odometer forgets it; with
    // any other symbol count than the puzzle's the odometer itself runs.
    const TAufgabe a{{U"SEND", U"MORE"}, U"MONEY"};
    const auto soll = Laufen(a, TSuche::Odometer);
    ASSERT_TRUE(soll);
    for (const bool alterAbbruch : {false, true}) {
        TLoeser l;
        ASSERT_FALSE(l.Vorbereiten(a.summanden, a.summe));
        ASSERT_FALSE(l.WortTabellenBauen());
        l.LaufBeginnen();
        if (alterAbbruch)
            l.Abbrechen();
        int fortschritte = 0;
        l.Fortschritt = [&](int) { ++fortschritte; };
        EXPECT_TRUE(l.Permutieren(8, 10));
        EXPECT_EQ(l.Zaehler, soll->zaehler);
        EXPECT_EQ(fortschritte, Fortschritte(*soll));
        EXPECT_EQ(NachUtf8(l.Loesungen->Ziffernfolge(1)), "95671082");
    }
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten(a.summanden, a.summe));
    ASSERT_FALSE(l.WortTabellenBauen());
    l.LaufBeginnen();
    EXPECT_TRUE(l.Permutieren(9, 10));
    EXPECT_EQ(l.Zaehler, 3628800) << "nine positions enumerated by the odometer";
}

// Without a progress hook the replay need not build the digit table of every
// progress call; a stop asked for from the solution hook still ends the run at the
// next progress call with the odometer's table and count.
TEST(SchnelleSuche, OhneFortschrittsHookGleichtDemOdometer)
{
    struct TErgebnis {
        std::vector<TEreignis> loesungen;
        bool fertig;
        std::int32_t zaehler;
        std::string ziffern;
    };
    const auto laufen = [](const TAufgabe& a, bool odometer, int stoppBei) {
        TLoeser l;
        EXPECT_FALSE(l.Vorbereiten(a.summanden, a.summe));
        EXPECT_FALSE(l.WortTabellenBauen());
        l.LaufBeginnen();
        TErgebnis e{};
        l.LoesungGemeldet = [&](std::int32_t k) {
            e.loesungen.push_back({'L', l.Zaehler, k, Tabelle(l.Ziffern)});
            if (k == stoppBei)
                l.Abbrechen();
        };
        e.fertig = odometer ? l.PermutierenOdometer(l.SymbolZahl(), 10) : l.Permutieren(l.SymbolZahl(), 10);
        e.zaehler = l.Zaehler;
        e.ziffern = Tabelle(l.Ziffern);
        return e;
    };
    for (const TAufgabe& a : {TAufgabe{{U"SEND", U"MORE"}, U"MONEY"}, TAufgabe{{U"ABCDE"}, U"FGHIJ"},
                              TAufgabe{{U"EINS", U"EINS"}, U"ZWEI"}}) {
        SCOPED_TRACE(Eintrag(a));
        for (const int stoppBei : {0, 1, 5}) {
            const TErgebnis soll = laufen(a, true, stoppBei);
            const TErgebnis ist = laufen(a, false, stoppBei);
            EXPECT_EQ(ist.loesungen, soll.loesungen) << stoppBei;
            EXPECT_EQ(ist.fertig, soll.fertig) << stoppBei;
            EXPECT_EQ(ist.zaehler, soll.zaehler) << stoppBei;
            EXPECT_EQ(ist.ziffern, soll.ziffern) << stoppBei;
            EXPECT_EQ(soll.fertig, stoppBei == 0 || static_cast<int>(soll.loesungen.size()) < stoppBei);
        }
    }
}

TEST(SchnelleSuche, VerlangtDieSymbolzahlDerAufgabe)
{
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten({U"SEND", U"MORE"}, U"MONEY"));
    EXPECT_THROW(SchnellPermutieren(l, 8, 10), std::invalid_argument) << "no word tables yet";
    ASSERT_FALSE(l.WortTabellenBauen());
    l.LaufBeginnen();
    EXPECT_THROW(SchnellPermutieren(l, 7, 10), std::invalid_argument);
    EXPECT_THROW(SchnellPermutieren(l, 8, 9), std::invalid_argument);
    EXPECT_TRUE(SchnellPermutieren(l, 8, 10));
    EXPECT_EQ(l.LoesungsZahl, 1);
}

// Four independent quarters of the mix, so that they can run side by side.
class SchnelleSucheEigenschaft : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(SchnelleSucheEigenschaft, GleichtDemOdometerAufErzeugtenAufgaben)
{
    TVergleich v(GetParam());
    Mischung(v, 40, 0);
    for (int i = 0; i < 6 && !HasFailure(); ++i)
        v.Pruefen(i % 2 == 0 ? v.erzeuger.AnDerGrenze(8 + i % 3)
                             : v.erzeuger.MitLoesung(8 + i % 3, v.erzeuger.Zahl(2, 200), 8));
    // The generator must have produced every kind the comparison is meant to cover.
    EXPECT_GT(v.geprueft, 650);
    EXPECT_LT(v.abgewiesen, v.geprueft / 20);
    for (int m = 1; m <= 10; ++m)
        EXPECT_GT(v.nachSymbolen[m], 0) << m << " symbols";
    EXPECT_GT(v.ohneLoesung, 120);
    EXPECT_GT(v.geprueft - v.ohneLoesung, 120);
    EXPECT_GT(v.mitVielen, 12);
    EXPECT_GT(v.loesungAufTakt, 0);
    EXPECT_GT(v.gestoppt, 25);
    EXPECT_GT(v.woertlich, 75);
    std::cout << v.geprueft << " puzzles, " << v.ohneLoesung << " without solution, " << v.mitVielen
              << " with more than 100, " << v.gestoppt << " stopped runs, " << v.woertlich
              << " also word by word, " << v.loesungAufTakt << " solutions on a progress count\n";
}

INSTANTIATE_TEST_SUITE_P(Saaten, SchnelleSucheEigenschaft, ::testing::Values(20261215U, 1U, 2U, 3U));

TEST(SchnelleSucheBreit, GleichtDemOdometerAufVielenGrossenAufgaben)
{
    TVergleich v(4711);
    Mischung(v, 400, 1);
    EXPECT_GT(v.nachSymbolen[10], 50);
    std::cout << v.geprueft << " puzzles, " << v.nachSymbolen[9] + v.nachSymbolen[10] << " of 9 or 10 symbols\n";
}

// The count with a limit agrees with the full search for every limit and method,
// on puzzles with none, one, a few and many solutions.
TEST(LoesungsZahl, GleichtDerVollenSucheBisZurGrenze)
{
    TErzeuger erzeuger(31337);
    std::vector<TAufgabe> aufgaben;
    for (int i = 0; i < 240; ++i) {
        const int m = 3 + i % 8;
        aufgaben.push_back(erzeuger.Zufall(m, 2 + i % 3, 6));
        aufgaben.push_back(erzeuger.MitLoesung(m, 2 + i % 4, 6));
    }
    aufgaben.push_back(erzeuger.VieleLoesungen(4, 2));
    aufgaben.push_back({{U"SEND", U"MORE"}, U"MONEY"});
    aufgaben.push_back({{U"A", U"B"}, U"C"});
    std::map<std::size_t, int> nachZahl;  // solutions (capped at 3) -> puzzles
    for (const auto& a : aufgaben) {
        TLoeser l;
        if (l.Vorbereiten(a.summanden, a.summe) || l.WortTabellenBauen())
            continue;
        const std::size_t alle = LoesungsRaenge(l).size();
        ++nachZahl[std::min<std::size_t>(alle, 3)];
        for (const auto verfahren : {TSuchVerfahren::Automatisch, TSuchVerfahren::Spalten, TSuchVerfahren::Mitte})
            for (const std::int32_t grenze : {1, 2, 3, 1000000})
                EXPECT_EQ(LoesungsZahl(l, grenze, verfahren), std::min<std::int64_t>(static_cast<std::int64_t>(alle), grenze))
                    << Eintrag(a) << " limit " << grenze << " method " << static_cast<int>(verfahren);
    }
    for (std::size_t zahl = 0; zahl <= 3; ++zahl)
        EXPECT_GT(nachZahl[zahl], 3) << "puzzles with " << zahl << " solutions (3: three or more)";
}

TEST(LoesungsZahl, VerlangtWortTabellenUndEineGrenze)
{
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten({U"SEND", U"MORE"}, U"MONEY"));
    EXPECT_THROW(LoesungsZahl(l, 2), std::invalid_argument) << "no word tables yet";
    ASSERT_FALSE(l.WortTabellenBauen());
    EXPECT_THROW(LoesungsZahl(l, 0), std::invalid_argument);
    EXPECT_EQ(LoesungsZahl(l, 2), 1);
}

// The counting search of the inventor agrees with the full search for every limit,
// and its "exactly one" (with the swap and free-digit shortcuts) with a count of 1:
// two to six summands of every size, puzzles with weight-0 and with swappable
// symbols, many solutions, and puzzles of over a hundred words (counted by the
// fast search instead).
TEST(Zaehlsuche, GleichtDerVollenSuche)
{
    TErzeuger erzeuger(4711);
    std::vector<TAufgabe> aufgaben{
        {{U"SEND", U"MORE"}, U"MONEY"},
        {{U"A", U"B"}, U"C"},         // swappable A and B
        {{U"XA", U"B"}, U"XC"},       // X weighs nothing
        {{U"XEIEIH", U"BDBEF"}, U"XABHCC"},  // so here, but X may not take the 0 left over
        {{U"AB", U"AB"}, U"AB"},      // no solution
        {{U"ABCDEFGHIJ"}, U"ABCDEFGHIJ"},
        {{U"EINS", U"EINS", U"EINS", U"EINS", U"EINS"}, U"FÜNF"},
    };
    for (int i = 0; i < 400; ++i) {
        const int m = 3 + i % 8;
        aufgaben.push_back(erzeuger.Zufall(m, 2 + i % 5, 3 + i % 8));
        aufgaben.push_back(erzeuger.MitLoesung(m, 2 + i % 5, 3 + i % 8));
    }
    for (int i = 0; i < 20; ++i) {
        aufgaben.push_back(erzeuger.VieleLoesungen(3 + i % 4, 1 + i % 3));
        aufgaben.push_back(erzeuger.Gleich(2 + i % 8));
    }
    aufgaben.push_back(erzeuger.MitLoesung(10, 150, 4));
    aufgaben.push_back(erzeuger.Zufall(6, 120, 3));
    std::map<std::size_t, int> nachZahl;  // solutions (capped at 3) -> puzzles
    for (const auto& a : aufgaben) {
        TLoeser l;
        if (l.Vorbereiten(a.summanden, a.summe) || l.WortTabellenBauen())
            continue;
        const std::size_t alle = LoesungsRaenge(l).size();
        ++nachZahl[std::min<std::size_t>(alle, 3)];
        for (const std::int32_t grenze : {1, 2, 3, 1000000})
            EXPECT_EQ(LoesungenZaehlen(l.Woerter, l.SymbolZahl(), grenze),
                      std::min<std::int64_t>(static_cast<std::int64_t>(alle), grenze))
                << Eintrag(a) << " limit " << grenze;
        EXPECT_EQ(GenauEineLoesung(l.Woerter, l.SymbolZahl()), alle == 1) << Eintrag(a);
    }
    for (std::size_t zahl = 0; zahl <= 3; ++zahl)
        EXPECT_GT(nachZahl[zahl], 20) << "puzzles with " << zahl << " solutions (3: three or more)";
}

TEST(Zaehlsuche, VerlangtWortTabellenUndEineGrenze)
{
    TLoeser l;
    ASSERT_FALSE(l.Vorbereiten({U"SEND", U"MORE"}, U"MONEY"));
    ASSERT_FALSE(l.WortTabellenBauen());
    EXPECT_THROW(LoesungenZaehlen(l.Woerter, l.SymbolZahl(), 0), std::invalid_argument);
    EXPECT_THROW(LoesungenZaehlen(l.Woerter, 0, 2), std::invalid_argument);
    EXPECT_THROW(GenauEineLoesung(l.Woerter, 11), std::invalid_argument);
    EXPECT_THROW(GenauEineLoesung(std::span<const TLoeser::TWort>(l.Woerter).first(1), l.SymbolZahl()),
                 std::invalid_argument);
    EXPECT_TRUE(GenauEineLoesung(l.Woerter, l.SymbolZahl()));
}
