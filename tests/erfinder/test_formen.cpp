#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "Divisionserfinder.h"
#include "Erklaerung.h"
#include "Formerfinder.h"
#include "Formnachrechnung.h"
#include "Formvorlage.h"
#include "Multiplikationserfinder.h"
#include "Raetselorakel.h"
#include "Rechnungssuche.h"
#include "Text.h"
#include "Zahlenraetsel.h"

// The form generators: every puzzle read back by the layouts' reader has exactly
// one solution under the run's rules (all of them counted by the engine, small
// ones also by the layouts' brute force); seeds repeat at any number of threads
// and in shares; the filters for people hold; the division's layouts are those
// the reader documents; a range of difficulty holds by the explanation's rating
// and is reached by giving digits.

namespace {

std::string Utf8(const std::u32string& text)
{
    return NachUtf8(text);
}

TZahlenraetsel Lesen(TForm form, const std::u32string& text)
{
    auto gelesen = form == TForm::Gitter ? GitterLesen(text) : SchriftlichLesen(text);
    if (const auto* fehler = std::get_if<TRaetselfehler>(&gelesen)) {
        ADD_FAILURE() << "abgelehnt: " << Utf8(RaetselfehlerText(*fehler)) << "\n" << Utf8(text);
        return {};
    }
    return std::get<TZahlenraetsel>(std::move(gelesen));
}

// The solutions the engine finds: all of them, or with grenze > 0 up to that many.
TRechnungsLoesungen AlleLoesungen(const TRechnung& rechnung, const TRegeln& regeln, std::size_t grenze = 0)
{
    const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (vorbereitet.index() != 0) {
        ADD_FAILURE() << "Regeln: " << Utf8(std::get<TRegelfehler>(vorbereitet).Text);
        return {};
    }
    return RechnungLoesen(*std::get<0>(vorbereitet), grenze);
}

std::vector<std::u32string> Erfinden(const TFormOptionen& optionen, std::uint64_t startwert, int anzahl)
{
    std::vector<std::u32string> raetsel;
    for (int i = 0; i < anzahl; ++i) {
        const auto text = FormErfinden(optionen, startwert, static_cast<std::uint64_t>(i));
        if (!text) {
            ADD_FAILURE() << "Rätsel " << i << " nicht gefunden";
            continue;
        }
        raetsel.push_back(*text);
    }
    return raetsel;
}

TFormOptionen Optionen(TForm form, TSymbolart symbole)
{
    TFormOptionen o;
    o.Form = form;
    o.Symbole = symbole;
    FormGroessenVorgeben(o);
    return o;
}

struct TFall {
    const char* name;
    TFormOptionen optionen;
    // The brute force of the layouts knows the standard rules only; it runs on
    // the puzzles of such cases.
    std::vector<TOrakelloesung> (*orakel)(std::u32string_view) = nullptr;
};

TFormOptionen Mit(TFormOptionen o, void (*aendern)(TFormOptionen&))
{
    aendern(o);
    return o;
}

TFormOptionen Gestuft(TForm form, TSymbolart symbole, int von, int bis)
{
    TFormOptionen o = Optionen(form, symbole);
    o.Schwierigkeit = {von, bis};
    return o;
}

// The digits written in a puzzle's cells (the operators and dashes aside).
int GegebeneZiffern(const std::u32string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char32_t z) { return z >= U'0' && z <= U'9'; }));
}

}  // namespace

TEST(Formen, JedesRaetselHatGenauEineLoesung)
{
    const TFall faelle[] = {
        {"Gitter, Buchstaben", Optionen(TForm::Gitter, TSymbolart::Buchstaben), GitterOrakel},
        {"Gitter, Bilder, nur mal und durch, 1-3 Stellen",
         Mit(Optionen(TForm::Gitter, TSymbolart::Bilder),
             [](TFormOptionen& o) {
                 o.Rechenzeichen = Mal | Durch;
                 o.Stellen = {1, 3};
             }),
         GitterOrakel},
        // Numbers of 1 to 2 digits: the brute force tries every digit of every
        // "?" cell of a grid, which for 2 to 3 digits takes seconds.
        {"Gitter, Gerüst, 1-2 Stellen",
         Mit(Optionen(TForm::Gitter, TSymbolart::Fragezeichen), [](TFormOptionen& o) { o.Stellen = {1, 2}; }),
         GitterOrakel},
        {"Gitter, Gerüst", Optionen(TForm::Gitter, TSymbolart::Fragezeichen)},
        {"Gitter, Basis 8, plus und minus",
         Mit(Optionen(TForm::Gitter, TSymbolart::Buchstaben),
             [](TFormOptionen& o) {
                 o.Regeln.Basis = 8;
                 o.Rechenzeichen = Plus | Minus;
             })},
        {"Gitter, Ziffern 1-9, führende Nullen",
         Mit(Optionen(TForm::Gitter, TSymbolart::Buchstaben),
             [](TFormOptionen& o) {
                 o.Regeln.Ziffern = 0x3FE;
                 o.Regeln.FuehrendeNullen = true;
             })},
        {"Division, Buchstaben", Optionen(TForm::Division, TSymbolart::Buchstaben), DivisionsOrakel},
        {"Division, Gerüst, Null mit eigenem Schritt, ohne Rest",
         Mit(Optionen(TForm::Division, TSymbolart::Fragezeichen),
             [](TFormOptionen& o) {
                 o.NullSchritt = true;
                 o.Rest = TRestwahl::Ohne;
             }),
         DivisionsOrakel},
        {"Division, Bilder, 6 : 3 Stellen, mit Rest",
         Mit(Optionen(TForm::Division, TSymbolart::Bilder),
             [](TFormOptionen& o) {
                 o.Erste = {6, 6};
                 o.Zweite = {3, 3};
                 o.Rest = TRestwahl::Mit;
             })},
        {"Division, Basis 7", Mit(Optionen(TForm::Division, TSymbolart::Buchstaben),
                                  [](TFormOptionen& o) { o.Regeln.Basis = 7; })},
        {"Multiplikation, Buchstaben", Optionen(TForm::Multiplikation, TSymbolart::Buchstaben), MultiplikationsOrakel},
        {"Multiplikation, Gerüst", Optionen(TForm::Multiplikation, TSymbolart::Fragezeichen), MultiplikationsOrakel},
        {"Multiplikation, einstelliger zweiter Faktor",
         Mit(Optionen(TForm::Multiplikation, TSymbolart::Buchstaben),
             [](TFormOptionen& o) {
                 o.Erste = {4, 4};
                 o.Zweite = {1, 1};
             }),
         MultiplikationsOrakel},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        int nummer = 0;
        for (const std::u32string& text : Erfinden(fall.optionen, 20270104, 6)) {
            SCOPED_TRACE(Utf8(text));
            const TZahlenraetsel raetsel = Lesen(fall.optionen.Form, text);
            const TRechnungsLoesungen loesungen = AlleLoesungen(raetsel.Rechnung, fall.optionen.Regeln);
            ASSERT_EQ(loesungen.Anzahl(), 1U);
            if (fall.optionen.Regeln.Ziffern) {
                for (int v = 0; v < raetsel.Rechnung.SymbolZahl(); ++v)
                    EXPECT_TRUE(*fall.optionen.Regeln.Ziffern >> loesungen.Loesung(0)[v] & 1U);
            }
            // The brute force on the first two: it takes up to a second on a
            // skeleton division (ten under the sanitizers).
            if (fall.orakel && nummer++ < 2) {
                const auto brute = fall.orakel(text);
                ASSERT_EQ(brute.size(), 1U);
                EXPECT_TRUE(std::equal(brute[0].begin(), brute[0].end(), loesungen.Loesung(0)));
            }
        }

    }
}

TEST(Formen, GleicherStartwertGleicheRaetselBeiJederThreadzahlUndInTeilen)
{
    for (const TForm form : {TForm::Gitter, TForm::Division, TForm::Multiplikation}) {
        const TFormOptionen optionen = Optionen(form, TSymbolart::Buchstaben);
        const auto lauf = [&](unsigned threads, std::uint64_t teil, std::uint64_t teile, std::uint64_t startwert) {
            TFormlauf l;
            l.Startwert = startwert;
            l.Anzahl = 7;
            l.Threads = threads;
            l.Teil = teil;
            l.Teile = teile;
            std::vector<std::u32string> raetsel;
            std::vector<std::uint64_t> nummern;
            FormenErfinden(optionen, l, [&](std::uint64_t nummer, const std::optional<std::u32string>& text) {
                nummern.push_back(nummer);
                raetsel.push_back(text.value_or(U"nicht gefunden"));
                return true;
            });
            return std::pair(nummern, raetsel);
        };
        const auto [nummern, einer] = lauf(1, 1, 1, 99);
        EXPECT_EQ(nummern, (std::vector<std::uint64_t>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(lauf(4, 1, 1, 99).second, einer);
        EXPECT_EQ(lauf(3, 1, 1, 99).second, einer);
        // The shares one after the other are the whole run.
        std::vector<std::u32string> geteilt;
        for (std::uint64_t teil = 1; teil <= 3; ++teil)
            for (const std::u32string& text : lauf(2, teil, 3, 99).second)
                geteilt.push_back(text);
        EXPECT_EQ(geteilt, einer);
        // Another seed, other puzzles; and the puzzles of a run differ.
        EXPECT_NE(lauf(1, 1, 1, 100).second, einer);
        std::vector<std::u32string> sortiert = einer;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end());
    }
}

TEST(Formen, EinLaufHaeltAnWennSchreibenNeinSagt)
{
    TFormlauf l;
    l.Startwert = 5;
    l.Anzahl = 50;
    l.Threads = 4;
    int geschrieben = 0;
    FormenErfinden(Optionen(TForm::Gitter, TSymbolart::Buchstaben), l,
                   [&](std::uint64_t, const std::optional<std::u32string>&) { return ++geschrieben < 3; });
    EXPECT_EQ(geschrieben, 3);
}

// The stop flag of a window: set before the run, nothing is handed over; set
// while a puzzle is written, no later one follows, with one thread or several;
// never set, the run gives the same puzzles as one without the flag.
TEST(Formen, EinLaufHaeltAnWennDerHaltGesetztIst)
{
    const TFormOptionen optionen = Optionen(TForm::Division, TSymbolart::Fragezeichen);
    for (const unsigned threads : {1U, 4U}) {
        std::atomic<bool> halt = false;
        TFormlauf l;
        l.Startwert = 11;
        l.Anzahl = 30;
        l.Threads = threads;
        l.Halt = &halt;
        std::vector<std::u32string> mitFlagge;
        FormenErfinden(optionen, l, [&](std::uint64_t, const std::optional<std::u32string>& text) {
            mitFlagge.push_back(text.value_or(U""));
            if (mitFlagge.size() == 2)
                halt = true;
            return true;
        });
        EXPECT_EQ(mitFlagge.size(), 2U) << threads;
        int danach = 0;
        FormenErfinden(optionen, l, [&](std::uint64_t, const std::optional<std::u32string>&) { return ++danach > 0; });
        EXPECT_EQ(danach, 0) << threads;

        halt = false;
        l.Anzahl = 4;
        std::vector<std::u32string> ungesetzt;
        FormenErfinden(optionen, l, [&](std::uint64_t, const std::optional<std::u32string>& text) {
            ungesetzt.push_back(text.value_or(U"nicht gefunden"));
            return true;
        });
        l.Halt = nullptr;
        std::vector<std::u32string> ohne;
        FormenErfinden(optionen, l, [&](std::uint64_t, const std::optional<std::u32string>& text) {
            ohne.push_back(text.value_or(U"nicht gefunden"));
            return true;
        });
        EXPECT_EQ(ungesetzt, ohne) << threads;
        EXPECT_EQ(std::vector(ohne.begin(), ohne.begin() + 2), mitFlagge) << threads;
    }
}

// Letters without vowels; a grid's nine numbers differ, and none of its rows or
// columns alone has one solution; every given digit of a skeleton is needed.
TEST(Formen, NichtsFuerMenschenTriviales)
{
    for (const std::u32string& text : Erfinden(Optionen(TForm::Gitter, TSymbolart::Buchstaben), 7, 12)) {
        SCOPED_TRACE(Utf8(text));
        EXPECT_EQ(text.find_first_of(U"AEIOUYÄÖÜaeiouyäöü"), std::u32string::npos);
        const TZahlenraetsel raetsel = Lesen(TForm::Gitter, text);
        const auto loesung = AlleLoesungen(raetsel.Rechnung, {});
        ASSERT_EQ(loesung.Anzahl(), 1U);
        std::vector<std::u32string> zahlen = ZellenMitZiffern(raetsel, loesung.Loesung(0));
        std::sort(zahlen.begin(), zahlen.end());
        EXPECT_EQ(std::adjacent_find(zahlen.begin(), zahlen.end()), zahlen.end());
        // Each row and column as an equation of its own.
        std::vector<std::u32string> woerter;
        for (const auto& stelle : raetsel.Stellen) {
            std::u32string wort;
            for (const TZelle& zelle : stelle.Zellen)
                wort.push_back(raetsel.Rechnung.Symbole[static_cast<std::size_t>(zelle.Wert)]);
            woerter.push_back(wort);
        }
        const auto einzeln = [&](std::size_t a, char32_t op, std::size_t b, std::size_t c) {
            std::u32string g = woerter[a];
            g.push_back(op == U'−' ? U'-' : op == U'×' ? U'*' : op);
            g.append(woerter[b]).append(U"=").append(woerter[c]);
            return g;
        };
        for (std::size_t k = 0; k < 3; ++k) {
            const std::u32string zeile = einzeln(3 * k, raetsel.Zeilenzeichen[2 * k], 3 * k + 1, 3 * k + 2);
            const std::u32string spalte = einzeln(k, raetsel.Spaltenzeichen[k], k + 3, k + 6);
            for (const std::u32string& gleichung : {zeile, spalte}) {
                const auto gelesen = RechnungLesen(gleichung);
                ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << Utf8(gleichung);
                EXPECT_EQ(AlleLoesungen(std::get<TRechnung>(gelesen), {}, 2).Anzahl(), 2U) << Utf8(gleichung);
            }
        }
    }
    for (const TForm form : {TForm::Gitter, TForm::Division, TForm::Multiplikation}) {
        for (const std::u32string& text : Erfinden(Optionen(form, TSymbolart::Fragezeichen), 11, 4)) {
            SCOPED_TRACE(Utf8(text));
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] < U'0' || text[i] > U'9')
                    continue;
                std::u32string ohne = text;
                ohne[i] = U'?';
                EXPECT_EQ(AlleLoesungen(Lesen(form, ohne).Rechnung, {}, 2).Anzahl(), 2U) << "Ziffer an " << i;
            }
        }
    }
    // A quotient digit 1 writes the divisor again; a digit 0 or 1 of the second
    // factor, a partial product 0 or the first factor again.
    for (const std::u32string& text : Erfinden(Optionen(TForm::Division, TSymbolart::Buchstaben), 3, 10)) {
        const TZahlenraetsel raetsel = Lesen(TForm::Division, text);
        const auto loesung = AlleLoesungen(raetsel.Rechnung, {});
        ASSERT_EQ(loesung.Anzahl(), 1U);
        EXPECT_EQ(ZellenMitZiffern(raetsel, loesung.Loesung(0))[2].find(U'1'), std::u32string::npos) << Utf8(text);
    }
    for (const std::u32string& text : Erfinden(Optionen(TForm::Multiplikation, TSymbolart::Buchstaben), 3, 10)) {
        const TZahlenraetsel raetsel = Lesen(TForm::Multiplikation, text);
        const auto loesung = AlleLoesungen(raetsel.Rechnung, {});
        ASSERT_EQ(loesung.Anzahl(), 1U);
        EXPECT_EQ(ZellenMitZiffern(raetsel, loesung.Loesung(0))[1].find_first_of(U"01"), std::u32string::npos)
            << Utf8(text);
    }
}

// The remainder as asked: the last line of every division is its remainder.
TEST(Formen, DivisionMitUndOhneRest)
{
    for (const TRestwahl rest : {TRestwahl::Mit, TRestwahl::Ohne}) {
        TFormOptionen o = Optionen(TForm::Division, TSymbolart::Buchstaben);
        o.Rest = rest;
        for (const std::u32string& text : Erfinden(o, 8, 6)) {
            const TZahlenraetsel raetsel = Lesen(TForm::Division, text);
            const auto loesung = AlleLoesungen(raetsel.Rechnung, {});
            ASSERT_EQ(loesung.Anzahl(), 1U);
            EXPECT_EQ(ZellenMitZiffern(raetsel, loesung.Loesung(0)).back() == U"0", rest == TRestwahl::Ohne)
                << Utf8(text);
        }
    }
}

// The layouts of the reader's own examples, with the digits written in.
TEST(Formen, DivisionsvorlageWieDieSchuleSchreibt)
{
    struct TVorlagenfall {
        const char* name;
        std::uint64_t dividend;
        std::uint64_t divisor;
        bool nullSchritt;
        std::string layout;
    };
    const TVorlagenfall faelle[] = {
        {"zwei Schritte, Rest", 24092, 257, false, " 24092 : 257 = 93\n-2313\n ----\n   962\n  -771\n   ---\n   191\n"},
        {"Nullen ohne eigenen Schritt", 6035, 6, false, " 6035 : 6 = 1005\n-6\n -\n   35\n  -30\n   --\n    5\n"},
        {"Null mit eigenem Schritt", 4836, 12, true,
         " 4836 : 12 = 403\n-48\n --\n   3\n  -0\n   -\n   36\n  -36\n   --\n    0\n"},
        {"Nullen am Ende, ohne eigenen Schritt", 7200, 7, false, " 7200 : 7 = 1028\n-7\n -\n  20\n -14\n  --\n   60\n  -56\n   --\n    4\n"},
        {"Rest 0 und Nullen danach", 8400, 84, false, " 8400 : 84 = 100\n-84\n --\n    0\n"},
    };
    for (const TVorlagenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const TFormvorlage vorlage = DivisionsVorlage(fall.dividend, fall.divisor, 10, fall.nullSchritt);
        const std::u32string text = Vorlagentext(vorlage, [&](int zelle) {
            return ZiffernZeichen(vorlage.Ziffern[static_cast<std::size_t>(zelle)]);
        });
        EXPECT_EQ(Utf8(text), fall.layout);
        // Read back, the layout holds as written.
        const TZahlenraetsel raetsel = Lesen(TForm::Division, text);
        EXPECT_EQ(AlleLoesungen(raetsel.Rechnung, {}).Anzahl(), 1U);
    }
    const TFormvorlage mal = MultiplikationsVorlage(123, 45, 10);
    EXPECT_EQ(Utf8(Vorlagentext(mal, [&](int z) { return ZiffernZeichen(mal.Ziffern[static_cast<std::size_t>(z)]); })),
              "123 · 45\n    492\n     615\n    ----\n    5535\n");
}

// Every puzzle of a range is rated inside it by its explanation and has exactly
// one solution; the levels far apart both come out of one form, a low one by
// giving more digits: a skeleton keeps more of its given digits, a lettered
// puzzle has the digits of some symbols written in.
TEST(Formen, SchwierigkeitHaeltUndWirdAngesteuert)
{
    const struct {
        const char* name;
        TFormOptionen optionen;
        int anzahl;
    } faelle[] = {
        {"Gitter, Buchstaben, 1", Gestuft(TForm::Gitter, TSymbolart::Buchstaben, 1, 1), 4},
        {"Gitter, Bilder, 2-3", Gestuft(TForm::Gitter, TSymbolart::Bilder, 2, 3), 4},
        {"Gitter, Gerüst, 1-2", Mit(Gestuft(TForm::Gitter, TSymbolart::Fragezeichen, 1, 2),
                                    [](TFormOptionen& o) { o.Stellen = {1, 2}; }), 3},
        {"Division, Buchstaben, 1-2", Gestuft(TForm::Division, TSymbolart::Buchstaben, 1, 2), 4},
        {"Division, Buchstaben, 4", Gestuft(TForm::Division, TSymbolart::Buchstaben, 4, 4), 2},
        {"Division, Gerüst, 1-2", Gestuft(TForm::Division, TSymbolart::Fragezeichen, 1, 2), 2},
        {"Division, Gerüst, 4-5", Gestuft(TForm::Division, TSymbolart::Fragezeichen, 4, 5), 2},
        {"Multiplikation, Buchstaben, 1", Gestuft(TForm::Multiplikation, TSymbolart::Buchstaben, 1, 1), 3},
        {"Multiplikation, Gerüst, 4-5", Gestuft(TForm::Multiplikation, TSymbolart::Fragezeichen, 4, 5), 2},
        {"Division, Basis 7, 1-2", Mit(Gestuft(TForm::Division, TSymbolart::Buchstaben, 1, 2),
                                       [](TFormOptionen& o) { o.Regeln.Basis = 7; }), 3},
    };
    std::map<std::string, int> ziffern;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const std::u32string& text : Erfinden(fall.optionen, 20270104, fall.anzahl)) {
            SCOPED_TRACE(Utf8(text));
            const TZahlenraetsel raetsel = Lesen(fall.optionen.Form, text);
            ASSERT_EQ(AlleLoesungen(raetsel.Rechnung, fall.optionen.Regeln).Anzahl(), 1U);
            const auto erklaerung = ErklaerungFinden(raetsel.Rechnung, fall.optionen.Regeln);
            ASSERT_TRUE(erklaerung);
            EXPECT_GE(erklaerung->Schwierigkeit, fall.optionen.Schwierigkeit.Von);
            EXPECT_LE(erklaerung->Schwierigkeit, fall.optionen.Schwierigkeit.Bis);
            ziffern[fall.name] += GegebeneZiffern(text);
        }
    }
    // Steered, not only filtered: lettered divisions and multiplications are
    // rated 2 or 3 without help, so the easy ones give digits.
    EXPECT_GT(ziffern["Division, Buchstaben, 1-2"], 0);
    EXPECT_GT(ziffern["Multiplikation, Buchstaben, 1"], 0);
    EXPECT_GT(ziffern["Division, Gerüst, 1-2"], ziffern["Division, Gerüst, 4-5"]);

    // A level the options do not reach: no puzzle, at once; a range reaching
    // down to the form's highest level is tried.
    const struct {
        const char* name;
        TFormOptionen optionen;
        int hoechstens;
    } grenzen[] = {
        {"Gitter, Buchstaben", Gestuft(TForm::Gitter, TSymbolart::Buchstaben, 5, 5), 4},
        {"Gitter, Bilder, nur mal und durch", Mit(Gestuft(TForm::Gitter, TSymbolart::Bilder, 4, 5),
                                                 [](TFormOptionen& o) { o.Rechenzeichen = Mal | Durch; }), 3},
        {"Gitter, Buchstaben, einstellig", Mit(Gestuft(TForm::Gitter, TSymbolart::Buchstaben, 4, 4),
                                              [](TFormOptionen& o) { o.Stellen = {1, 1}; }), 3},
        {"Gitter, Gerüst, 3-5 Stellen", Mit(Gestuft(TForm::Gitter, TSymbolart::Fragezeichen, 3, 3),
                                           [](TFormOptionen& o) { o.Stellen = {3, 5}; }), 2},
        {"Division, Bilder", Gestuft(TForm::Division, TSymbolart::Bilder, 5, 5), 4},
        {"Multiplikation, Buchstaben", Gestuft(TForm::Multiplikation, TSymbolart::Buchstaben, 5, 5), 4},
    };
    for (const auto& fall : grenzen) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(HoechsteStufe(fall.optionen), fall.hoechstens);
        EXPECT_FALSE(FormErfinden(fall.optionen, 20270104, 0));
    }
    EXPECT_EQ(HoechsteStufe(Gestuft(TForm::Division, TSymbolart::Fragezeichen, 5, 5)), 5);
    EXPECT_TRUE(FormErfinden(Gestuft(TForm::Gitter, TSymbolart::Buchstaben, 4, 5), 20270104, 0));
}
