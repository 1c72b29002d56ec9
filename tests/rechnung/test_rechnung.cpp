#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Bruteforce.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Regeln.h"

namespace {

// Encodes each code point in one to four bytes, chosen by its size: the lead byte carries the
// length and the top bits, each following byte six more bits. U+2264 becomes E2 89 A4.
std::string Utf8(std::u32string_view text)
{
    std::string aus;
    for (const char32_t z : text) {
        const auto c = static_cast<std::uint32_t>(z);
        if (c < 0x80) {
            aus += static_cast<char>(c);
        } else if (c < 0x800) {
            aus += static_cast<char>(0xC0 | (c >> 6));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            aus += static_cast<char>(0xE0 | (c >> 12));
            aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (c >> 18));
            aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return aus;
}

// The solutions as digit strings (0-9, then A-Z), one per solution, for readable
// failure messages.
std::vector<std::string> AlsFolgen(const std::vector<std::uint8_t>& ziffern, int variablen)
{
    std::vector<std::string> folgen;
    // Without this return the step below would be zero and the loop would not end.
    if (variablen <= 0)
        return folgen;
    const auto n = static_cast<std::size_t>(variablen);
    // Cuts the flat list into groups of n digits: 1 2 2 4 with two variables becomes "12" and
    // "24".
    for (std::size_t i = 0; i + n <= ziffern.size(); i += n) {
        std::string folge;
        for (std::size_t k = 0; k < n; ++k) {
            const int d = ziffern[i + k];
            // Digit 9 gives '9', digit 10 gives 'A' and digit 35, the largest in base 36, gives
            // 'Z', so a digit stays one character wide in the larger bases too.
            folge += static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10);
        }
        folgen.push_back(folge);
    }
    return folgen;
}

// The same, read through the engine's own access to one solution.
std::vector<std::string> MotorFolgen(const TRechnungsLoesungen& loesungen)
{
    std::vector<std::string> folgen;
    // Solutions of no digits (literal numbers alone) have no strings; the counts
    // compare them.
    for (std::size_t i = 0; loesungen.VariablenZahl > 0 && i < loesungen.Anzahl(); ++i) {
        const std::uint8_t* ziffern = loesungen.Loesung(i);
        folgen.push_back(AlsFolgen({ziffern, ziffern + loesungen.VariablenZahl}, loesungen.VariablenZahl).front());
    }
    return folgen;
}

// Puts the rules into words for failure messages, so that a failing random puzzle can be rebuilt
// from the log. The digit set appears as its decimal mask: the digits 1, 3 and 5 print as 2 + 8 +
// 32 = 42.
std::string Beschreibung(const TRegeln& r)
{
    std::string s = "Basis " + std::to_string(r.Basis);
    s += r.Verschieden ? ", verschieden" : ", gleiche Ziffern";
    s += r.FuehrendeNullen ? ", fuehrende Nullen" : ", keine fuehrenden Nullen";
    if (r.Ziffern)
        s += ", Ziffern-Maske " + std::to_string(*r.Ziffern);
    for (const auto& [zeichen, ziffer] : r.Vorgaben)
        s += ", " + Utf8(std::u32string(1, zeichen)) + "=" + std::to_string(ziffer);
    return s;
}

// What the engine makes of a puzzle: refused when read, refused by the rules, or
// its solutions.
struct TMotorErgebnis {
    // At most one of the two errors is set, because MotorLoesen returns at the first refusal;
    // Loesungen then keeps its default state and says nothing about the puzzle.
    std::optional<std::string> Lesefehler;
    std::optional<std::string> Regelfehler;
    TRechnungsLoesungen Loesungen;
};

TMotorErgebnis MotorLoesen(std::u32string_view text, const TRegeln& regeln)
{
    TMotorErgebnis ergebnis;
    auto gelesen = RechnungLesen(text);
    // get_if yields null when the variant holds the other alternative, so the branch runs for a
    // refusal and the std::get below cannot throw.
    if (const auto* fehler = std::get_if<TLesefehler>(&gelesen)) {
        ergebnis.Lesefehler = Utf8(SpaltenAngabe(*fehler));
        return ergebnis;
    }
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
    if (const auto* fehler = std::get_if<TRegelfehler>(&vorbereitet)) {
        ergebnis.Regelfehler = Utf8(fehler->Text);
        return ergebnis;
    }
    ergebnis.Loesungen = RechnungLoesen(*std::get<std::shared_ptr<const TVorbereiteteRechnung>>(vorbereitet));
    return ergebnis;
}

// Holds the engine's solutions against the brute force's, byte for byte; returns
// the number of solutions the brute force found.
std::size_t MitOrakelVergleichen(std::u32string_view text, const TRegeln& regeln)
{
    // Adds the puzzle and its rules to each failure reported while this function runs, which is
    // what identifies a random puzzle in the output.
    SCOPED_TRACE("Rechnung '" + Utf8(text) + "', " + Beschreibung(regeln));
    const std::optional<TOrakelLoesungen> orakel = OrakelLoesen(text, regeln);
    // EXPECT with an explicit return stands in for ASSERT, which cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(orakel.has_value()) << "the brute force cannot read the puzzle";
    if (!orakel)
        return 0;
    const TMotorErgebnis motor = MotorLoesen(text, regeln);
    EXPECT_FALSE(motor.Lesefehler) << "refused when read: " << motor.Lesefehler.value_or("");
    EXPECT_FALSE(motor.Regelfehler) << "refused by the rules: " << motor.Regelfehler.value_or("");
    // After a refusal there is nothing to compare. The brute force's count is still returned, so
    // the caller judges the puzzle and not the engine.
    if (motor.Lesefehler || motor.Regelfehler)
        return orakel->Anzahl();
    const TRechnungsLoesungen& l = motor.Loesungen;
    EXPECT_FALSE(l.Abgebrochen);
    EXPECT_EQ(l.VariablenZahl, orakel->VariablenZahl);
    EXPECT_EQ(l.Anzahl(), orakel->Anzahl());
    // Compares the order as well as the content, as readable strings. The raw bytes follow in an
    // EXPECT_TRUE, which keeps the test library from printing both byte lists on a mismatch.
    EXPECT_EQ(MotorFolgen(l), AlsFolgen(orakel->Ziffern, orakel->VariablenZahl));
    EXPECT_TRUE(l.Ziffern == orakel->Ziffern) << "the digit bytes differ";
    return orakel->Anzahl();
}

// The default rules: base ten, different symbols take different digits, no number of several cells
// starts with 0, and a symbol standing alone is not 0 either. That is why A+A=B has the solutions
// 12, 24, 36, 48 but not 00.
TRegeln Standard() { return {}; }

// Lets two symbols share a digit, while leading zeros stay forbidden.
TRegeln GleicheZiffern()
{
    TRegeln r;
    r.Verschieden = false;
    return r;
}

TRegeln MitNullen()
{
    TRegeln r;
    r.FuehrendeNullen = true;
    return r;
}

TRegeln GleichUndNullen()
{
    TRegeln r;
    r.Verschieden = false;
    r.FuehrendeNullen = true;
    return r;
}

// The defaults keep symbols distinct and forbid leading zeros, so a short call changes just the
// base. Small bases need care: with two digits, distinct symbols run out after two.
TRegeln ZurBasis(int basis, bool verschieden = true, bool nullen = false)
{
    TRegeln r;
    r.Basis = basis;
    r.Verschieden = verschieden;
    r.FuehrendeNullen = nullen;
    return r;
}

// Bit d of the mask allows digit d for the symbols. The mask is stored as given, so the refusal
// tests can pass 0 or digits outside the base.
TRegeln MitMenge(std::uint64_t maske, bool verschieden = true)
{
    TRegeln r;
    r.Ziffern = maske;
    r.Verschieden = verschieden;
    return r;
}

// The pairs are stored unchecked and in the given order, which lets the tests hand in
// contradictory, negative or unknown entries on purpose.
TRegeln MitVorgaben(std::vector<std::pair<char32_t, int>> vorgaben, bool verschieden = true)
{
    TRegeln r;
    r.Vorgaben = std::move(vorgaben);
    r.Verschieden = verschieden;
    return r;
}

// The row name of a table case, for the test's name.
struct TFallName {
    // A template, so that one namer serves the different case structs; it asks just for a member
    // called name. The test library wants these names unique within a suite and made of letters
    // and digits, hence the run-together words in the tables.
    template <class TFall>
    std::string operator()(const ::testing::TestParamInfo<TFall>& zeile) const
    {
        return zeile.param.name;
    }
};

// Sets one bit per listed digit: 1, 3, 5, 7, 9 give 2 + 8 + 32 + 128 + 512 = 682. The shifted one
// is 64 bits wide because digits go up to 35 in base 36; listing a digit twice changes nothing.
std::uint64_t Menge(std::initializer_list<int> ziffern)
{
    std::uint64_t maske = 0;
    for (const int d : ziffern)
        maske |= std::uint64_t{1} << d;
    return maske;
}

}  // namespace

// The brute force itself, on puzzles small enough to work out by hand, so that a
// fault shared by both readings would still show.
TEST(Orakel, LoestVonHandNachgerechneteRechnungen)
{
    struct TFall {
        std::u32string text;
        TRegeln regeln;
        std::vector<std::string> loesungen;
    };
    // Digits in a solution follow the symbols' first appearance, then the "?" cells. In A+?=4 the
    // entry "40" is absent because a lone "?" may not be 0 either. In (A-A)^(A-A)=B the value 0^0
    // counts as 1, so B is 1 and A runs from 2 to 9.
    const std::vector<TFall> faelle = {
        {U"A+A=B", Standard(), {"12", "24", "36", "48"}},
        {U"A:B=2", Standard(), {"21", "42", "63", "84"}},
        // -A^2 is -(A^2); read as (-A)^2 it would have no solution.
        {U"-A^2=-B", Standard(), {"24", "39"}},
        // "?" may repeat a symbol's digit; variables: A, then the "?".
        {U"A+?=4", Standard(), {"13", "22", "31"}},
        {U"A+B=C", ZurBasis(2, false, true), {"000", "011", "101"}},
        {U"0A=A", Standard(), {}},
        {U"0A=A", MitNullen(), {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {U"A/(B-B)=C", Standard(), {}},
        {U"(A-A)^(A-A)=B", Standard(), {"21", "31", "41", "51", "61", "71", "81", "91"}},
        // A negative exponent is no solution, though 1^-k = 1 as a fraction.
        {U"A^(B-C)=D; B<C", GleicheZiffern(), {}},
        // ^ to the right: A^9 = BCD; read as (A^3)^2 = A^6 it would be 3^6 = 729.
        {U"A^3^2=BCD", GleicheZiffern(), {"2512"}},
    };
    for (const TFall& fall : faelle) {
        // The expected list is compared in order, so these cases also fix the ascending order in
        // which the brute force delivers its solutions.
        const auto orakel = OrakelLoesen(fall.text, fall.regeln);
        ASSERT_TRUE(orakel.has_value()) << Utf8(fall.text);
        EXPECT_EQ(AlsFolgen(orakel->Ziffern, orakel->VariablenZahl), fall.loesungen) << Utf8(fall.text);
    }
}

enum class TErwartung { Einige, Keine };

struct TVergleichsFall {
    const char* name;
    std::u32string text;
    TRegeln regeln;
    TErwartung erwartung;  // whether the brute force finds solutions: keeps the table from comparing empty lists only
};

// The test library finds this overload by the argument's type, so it has to live in the same
// namespace as the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TVergleichsFall& fall, std::ostream* aus) { *aus << fall.name; }

class GegenBruteforce : public ::testing::TestWithParam<TVergleichsFall> {};

TEST_P(GegenBruteforce, GleicheLoesungenInGleicherReihenfolge)
{
    // The count comes from the brute force, so the expectation below checks the table entry
    // itself, while the agreement of engine and brute force has been checked inside the call.
    const TVergleichsFall& fall = GetParam();
    const std::size_t anzahl = MitOrakelVergleichen(fall.text, fall.regeln);
    if (fall.erwartung == TErwartung::Einige)
        EXPECT_GT(anzahl, 0U) << "the case was meant to have solutions";
    else
        EXPECT_EQ(anzahl, 0U) << "the case was meant to have none";
}

using enum TErwartung;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rechenarten, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"Subtraktion", U"AB-BA=C", Standard(), Einige},
    TVergleichsFall{"SubtraktionOhneLoesung", U"ABC-CBA=DC", Standard(), Keine},
    TVergleichsFall{"SubtraktionMitNegativemErgebnis", U"A-BC=-DA", Standard(), Einige},
    TVergleichsFall{"SubtraktionMitUnicodeMinus", U"AB\u2212BA=C", Standard(), Einige},
    TVergleichsFall{"ProduktMitZiffer", U"AB*C=DEA", Standard(), Einige},
    TVergleichsFall{"ProduktZweierWoerter", U"AB*CA=DAB", GleicheZiffern(), Einige},
    TVergleichsFall{"ProduktMitKreuzUndPunkt", U"A\u00D7B\u00B7C=DA", Standard(), Einige},
    // The typographic spellings: en dash for minus, dot operator for times.
    TVergleichsFall{"SubtraktionMitHalbgeviertstrich", U"AB\u2013BA=C; \u2013A<B", Standard(), Einige},
    TVergleichsFall{"ProduktMitMultiplikationspunkt", U"A\u22C5B\u22C5C=DA\u2013B", Standard(), Einige},
    TVergleichsFall{"BruchAufBeidenSeiten", U"A/B=C/D", Standard(), Einige},
    TVergleichsFall{"DivisionMitDoppelpunkt", U"AB:C=DB", Standard(), Einige},
    TVergleichsFall{"DivisionMitGeteiltzeichen", U"AB\u00F7C=D+E", Standard(), Einige},
    TVergleichsFall{"SummeZweierBrueche", U"A/B+C/D=1", Standard(), Einige},
    TVergleichsFall{"BruchMitBruchImNenner", U"A/(B/C)=D", Standard(), Einige},
    TVergleichsFall{"BruchGegenProdukt", U"AB/C=A*D", Standard(), Einige},
    TVergleichsFall{"PunktVorStrich", U"A+B*C=DE-B", Standard(), Einige},
    TVergleichsFall{"LinksAssoziativ", U"A-B-C=D", Standard(), Einige},
    TVergleichsFall{"DivisionLinksAssoziativ", U"AB/C/D=E", Standard(), Einige}),
    TFallName{});

// Products and quotients whose range checks bound a letter through the other side:
// the letter under a minus, in a divisor, under a unary minus, in a comparison.
INSTANTIATE_TEST_SUITE_P(BereicheZurueck, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"ImAbzugEinesProdukts", U"ABC-DE*F=GH", Standard(), Einige},
    TVergleichsFall{"ProduktMinusZahl", U"AB*CD-EFG=HI", Standard(), Einige},
    TVergleichsFall{"DifferenzImNenner", U"ABCD/(EF-G)=HI", Standard(), Einige},
    TVergleichsFall{"NennerUnterBruchstrich", U"ABC/(D*E)=F", Standard(), Einige},
    TVergleichsFall{"VorzeichenVorProdukt", U"-(AB*C)=-DEF", Standard(), Einige},
    TVergleichsFall{"ProduktGegenProdukt", U"AB*CD=EF*GH", Standard(), Einige},
    TVergleichsFall{"ProduktKleinerZahl", U"AB*C<DEF; D*E>FA", Standard(), Einige},
    TVergleichsFall{"ZahlGroesserQuotient", U"ABC>=DEF/G; AB*C<=DE", Standard(), Einige},
    TVergleichsFall{"NegativeSeite", U"A*B-CDE=F-GH", Standard(), Einige}));

// A chain such as A+B=C<D compares neighbours, so the middle part takes part in two relations.
// A*B<=C; C<=A+B works at the boundary: with A=1 it demands B<=C<=B+1, and as the symbols differ C
// is B+1, where the second relation holds by equality.
INSTANTIATE_TEST_SUITE_P(Gleichungen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"ZweiGleichungenTeilenBuchstaben", U"A+B=C; C+A=D", Standard(), Einige},
    TVergleichsFall{"DreiGleichungen", U"A+B=C;A*B=D;D-C=E", Standard(), Einige},
    TVergleichsFall{"KetteZweierSummen", U"AB+BA=CC+DD", Standard(), Einige},
    TVergleichsFall{"KetteDreierGleichheiten", U"A+B=C+D=E", Standard(), Einige},
    TVergleichsFall{"KetteKleiner", U"A<B<C<D", ZurBasis(6), Einige},
    TVergleichsFall{"SummeKleinerWort", U"A+B=C<D", Standard(), Einige},
    TVergleichsFall{"SummeMitNebenbedingungKleiner", U"AB+CD=EC; A<C", Standard(), Einige},
    TVergleichsFall{"Groesser", U"AB>BA; A+B=C", Standard(), Einige},
    TVergleichsFall{"KleinerGleichUnicode", U"A+B\u2264C; C\u2265D*D", Standard(), Einige},
    TVergleichsFall{"KleinerGleichAscii", U"A+B<=C; C>=D*D", Standard(), Einige},
    TVergleichsFall{"GleichheitAlsGrenzeVonKleinerGleich", U"A*B<=C; C<=A+B", Standard(), Einige},
    TVergleichsFall{"UngleichAscii", U"A+B=CD; C!=A-B", Standard(), Einige},
    TVergleichsFall{"UngleichUnicode", U"A*B\u2260C+D", ZurBasis(5), Einige},
    TVergleichsFall{"GemischteKette", U"A<B+C=D\u2260E", ZurBasis(6), Einige}),
    TFallName{});

// The pairs with and without parentheses tell the two readings apart. In base 3 with A=2, B=1,
// C=2, A^B^C is 2^(1^2)=2 but (A^B)^C is 4. Likewise -A^B=C has no solution, being the negative of
// a power, while (-A)^B=C has (-3)^2=9. Base 3 also keeps the towers small.
INSTANTIATE_TEST_SUITE_P(PotenzenUndVorzeichen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"Potenz", U"A^B=CD", Standard(), Einige},
    TVergleichsFall{"PotenzEinerSumme", U"(A+B)^C=DE", Standard(), Einige},
    TVergleichsFall{"PotenzRechtsAssoziativ", U"A^3^2=BCD", GleicheZiffern(), Einige},
    TVergleichsFall{"PotenzGeklammertLinks", U"(A^3)^2=BCD", GleicheZiffern(), Einige},
    TVergleichsFall{"PotenzturmInBasis3", U"A^B^C=DE", ZurBasis(3, false, true), Einige},
    TVergleichsFall{"PotenzturmGeklammertInBasis3", U"(A^B)^C=DE", ZurBasis(3, false, true), Einige},
    TVergleichsFall{"ExponentNullLiteral", U"A^0=B", Standard(), Einige},
    TVergleichsFall{"NegativerExponentIstKeineLoesung", U"A^(B-C)=D", Standard(), Einige},
    TVergleichsFall{"BruchExponentIstKeineLoesung", U"A^(B/C)=D", Standard(), Einige},
    TVergleichsFall{"NullHochNull", U"(A-A)^(B-C)=D", MitNullen(), Einige},
    TVergleichsFall{"BruchHochZahl", U"(A/B)^C=D/EF", Standard(), Einige},
    TVergleichsFall{"MinusVorPotenzBindetSchwaecher", U"-A^B=C", Standard(), Keine},
    TVergleichsFall{"GeklammertesMinusHochZahl", U"(-A)^B=C", Standard(), Einige},
    TVergleichsFall{"MinusVorPotenzMitNegativerSeite", U"-A^B=-CD", Standard(), Einige},
    TVergleichsFall{"EinstelligesMinus", U"-A+B=C", Standard(), Einige},
    TVergleichsFall{"DoppeltesMinus", U"A-(-B)=C", Standard(), Einige},
    TVergleichsFall{"MinusNachMal", U"A*-B=-CD", Standard(), Einige},
    TVergleichsFall{"EinstelligesPlus", U"+A+B=C", Standard(), Einige},
    TVergleichsFall{"Klammern", U"(A+B)*C=DE", Standard(), Einige},
    TVergleichsFall{"KlammernAufBeidenSeiten", U"A*(B+C)=(D+E)*A", Standard(), Einige},
    TVergleichsFall{"VerschachtelteKlammern", U"((A))+(B-(C-D))=E", Standard(), Einige}),
    TFallName{});

// Powers whose exponent is small though its numbers are not: the exponent's range
// from the digits (C-F is at most 15 in base 16) or from its coefficients (C-C is
// 0), in large bases; with negative exponents (no solution) and 0^0 = 1.
INSTANTIATE_TEST_SUITE_P(PotenzenGrosserBasen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"HochDifferenzGleicherInBasis16", U"C^(C-C)=1", ZurBasis(16), Einige},
    TVergleichsFall{"HochDifferenzInBasis16", U"F^(C-F)=A", ZurBasis(16), Einige},
    TVergleichsFall{"LiteralHochDifferenzGleicherInBasis36", U"7^(C-C)=C", ZurBasis(36), Einige},
    TVergleichsFall{"HochDifferenzGleicherInBasis36", U"C^(C-C)=1", ZurBasis(36), Einige},
    TVergleichsFall{"ZweistelligHochDifferenzGleicherPlusEins", U"AB^(C-C+1)=AB", ZurBasis(36), Einige},
    TVergleichsFall{"NegativeExponentenInBasis16", U"A^(B-C)=D", ZurBasis(16), Einige},
    TVergleichsFall{"NegativeExponentenMitGleichenInBasis12", U"A^(B-C)=DA", ZurBasis(12, false), Einige},
    TVergleichsFall{"NullHochNullInBasis16", U"(A-A)^(B-C)=D", ZurBasis(16, true, true), Einige},
    TVergleichsFall{"NullHochNullUnterDifferenzInBasis36", U"(A-B)^(C-C)=D", ZurBasis(36, true, true), Einige},
    TVergleichsFall{"NegativeBasisUngeraderExponent", U"(A-B)^(C-C+3)=-D", ZurBasis(16), Einige},
    TVergleichsFall{"BruchExponentInBasis16", U"A^(B/C)=D", ZurBasis(16), Einige},
    TVergleichsFall{"BruchHochDifferenz", U"(A/B)^(C-D)=1/E", ZurBasis(11), Einige},
    TVergleichsFall{"ExponentMitVorgabe", U"A^(B-C)=DE", ZurBasis(16, true, false), Einige},
    TVergleichsFall{"DifferenzHochDifferenz", U"(A-B)^(B-A)=C", ZurBasis(16, false, true), Einige},
    TVergleichsFall{"ProduktImExponentenOhneLoesung", U"A^(B*C-C*B)=D+E", ZurBasis(8), Keine}),
    TFallName{});

INSTANTIATE_TEST_SUITE_P(Zellen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"ZifferAmWortanfang", U"AB+AB=1CC", Standard(), Einige},
    TVergleichsFall{"ZiffernInWoertern", U"A0+B=C1", GleicheZiffern(), Einige},
    TVergleichsFall{"ZiffernInWoernternVerschieden", U"A0+B=C1", Standard(), Keine},
    TVergleichsFall{"FrageInWort", U"A?+B=C?", Standard(), Einige},
    TVergleichsFall{"FrageAmAnfang", U"\?\?=A*A", Standard(), Einige},
    TVergleichsFall{"FrageAllein", U"A+?=B", Standard(), Einige},
    TVergleichsFall{"FrageMitNullen", U"?A=A?*?", MitNullen(), Einige},
    TVergleichsFall{"FragenNachSymbolenGezaehlt", U"?+A=B?", Standard(), Einige},
    TVergleichsFall{"NulldivisorNurManchmal", U"A/(B-C)=D", Standard(), Einige},
    TVergleichsFall{"NulldivisorImmer", U"A/(B-B)=C", Standard(), Keine},
    TVergleichsFall{"NulldivisorLiteral", U"A:0=B", Standard(), Keine},
    // Literal numbers alone: one solution of no digits when it holds.
    TVergleichsFall{"NurZiffernWahr", U"5=9-4", ZurBasis(15), Einige},
    TVergleichsFall{"NurZiffernFalsch", U"5=9-3", Standard(), Keine},
    TVergleichsFall{"NulldivisorInAndererGleichung", U"A+B=C; D/(A-1)>0", Standard(), Einige},
    TVergleichsFall{"NulldivisorMalNull", U"(A-A)*(B/(C-D))=0", Standard(), Einige},
    TVergleichsFall{"LiteraleNullAmAnfang", U"0A+B=C", Standard(), Keine},
    TVergleichsFall{"LiteraleNullAmAnfangErlaubt", U"0A+B=C", MitNullen(), Einige},
    // Places past 2^120 behind leading zeros: the number is 1.
    TVergleichsFall{"VieleNullenVorEinerZiffer", U"A+0000000000000000000000000000000000000000000001=B", MitNullen(),
                    Einige},
    TVergleichsFall{"EinzelneNullIstErlaubt", U"A-B=0", GleicheZiffern(), Einige},
    TVergleichsFall{"EinzelneNullAufLinkerSeite", U"0+A=B-C", Standard(), Einige},
    TVergleichsFall{"Umlaute", U"\u00C4\u00D6+\u00FC=\u00DF\u00C4", Standard(), Einige},
    TVergleichsFall{"KreisUndEmoji", U"\u25CF+\u25CF=\U0001F600", Standard(), Einige},
    TVergleichsFall{"LeerzeichenUndTabulatorenTrennen", U" A +\tB\t=  C ", Standard(), Einige},
    TVergleichsFall{"GeschuetztesLeerzeichenIstSymbol", U"A\u00A0+B=CD", Standard(), Einige}),
    TFallName{});

// The cases without solutions follow from arithmetic. In base 7, AB+BA is 8 times A+B, which gives
// C=D or exceeds two digits. Two odd digits have an even sum, so no odd last digit fits. A digit
// set does not bind "?": with the set 1 and 3, A+?=B is solved by 1+2=3.
INSTANTIATE_TEST_SUITE_P(Regeln, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"GleicheZiffernSumme", U"AB+BA=CC", GleicheZiffern(), Einige},
    TVergleichsFall{"GleicheZiffernProdukt", U"A*A=BA", GleicheZiffern(), Einige},
    TVergleichsFall{"GleicheZiffernUndNullen", U"AB+BA=CDC", GleichUndNullen(), Einige},
    TVergleichsFall{"FuehrendeNullenErlaubt", U"AB+C=DE", MitNullen(), Einige},
    TVergleichsFall{"EinzelnesSymbolDarfNullSein", U"A*B=C", MitNullen(), Einige},
    TVergleichsFall{"Basis2", U"AB+BA=BB", ZurBasis(2, true, true), Einige},
    TVergleichsFall{"Basis2GleicheZiffern", U"AB+BA=CDE", ZurBasis(2, false, true), Einige},
    TVergleichsFall{"Basis2OhneNullen", U"A+A=BA", ZurBasis(2), Keine},
    TVergleichsFall{"Basis7Summe", U"AB+C=BA", ZurBasis(7), Einige},
    TVergleichsFall{"Basis7SummeOhneLoesung", U"AB+BA=CD", ZurBasis(7), Keine},
    TVergleichsFall{"Basis7Produkt", U"A*B=CD", ZurBasis(7), Einige},
    TVergleichsFall{"Basis7MitLiteral", U"A*A=1B", ZurBasis(7), Einige},
    TVergleichsFall{"Basis16Summe", U"AB+C=BA", ZurBasis(16), Einige},
    TVergleichsFall{"Basis16Produkt", U"A*B=CD", ZurBasis(16), Einige},
    TVergleichsFall{"Basis16Bruch", U"A/B=C/D", ZurBasis(16, true, true), Einige},
    TVergleichsFall{"Basis36Produkt", U"A*B=CA", ZurBasis(36), Einige},
    TVergleichsFall{"Basis36Summe", U"AB+BA=CC", ZurBasis(36), Einige},
    TVergleichsFall{"Basis36MitFrage", U"A+?=B", ZurBasis(36), Einige},
    TVergleichsFall{"UngeradeZiffern", U"A+B+C=DE", MitMenge(Menge({1, 3, 5, 7, 9})), Einige},
    TVergleichsFall{"UngeradeZiffernOhneLoesung", U"A+B=CD", MitMenge(Menge({1, 3, 5, 7, 9})), Keine},
    TVergleichsFall{"ZiffernmengeMitGleichen", U"AB+BA=CC", MitMenge(Menge({0, 1, 2, 3, 4, 5}), false), Einige},
    TVergleichsFall{"ZiffernmengeBindetFrageNicht", U"A+?=B", MitMenge(Menge({1, 3})), Einige},
    TVergleichsFall{"ZiffernmengeOhneLoesung", U"A+B=C", MitMenge(Menge({1, 3, 5, 7, 9})), Keine},
    TVergleichsFall{"VorgabeErsterBuchstabe", U"AB+CD=EF", MitVorgaben({{U'A', 1}}), Einige},
    TVergleichsFall{"VorgabeErgebnis", U"A+B=C", MitVorgaben({{U'C', 9}}), Einige},
    TVergleichsFall{"ZweiVorgaben", U"AB*C=DEB", MitVorgaben({{U'C', 3}, {U'B', 5}}), Einige},
    TVergleichsFall{"VorgabeNullAmWortanfang", U"AB+C=DE", MitVorgaben({{U'A', 0}}), Keine},
    TVergleichsFall{"ZweiVorgabenGleicheZifferVerschieden", U"A+B=C", MitVorgaben({{U'A', 1}, {U'B', 1}}), Keine},
    TVergleichsFall{"ZweiVorgabenGleicheZifferErlaubt", U"A+B=C", MitVorgaben({{U'A', 1}, {U'B', 1}}, false), Einige},
    TVergleichsFall{"VorgabeUmlaut", U"\u00C4+B=C", MitVorgaben({{U'\u00C4', 2}}), Einige}),
    TFallName{});

// Sums and differences of quotients, which the search bounds by the ranges of
// their terms as the digits come in: two to four terms, products in a term, a
// number as a term, unary minus, comparisons, bases other than 10, leading zeros
// (a divisor that may be 0), literal digits and "?" in the numbers, fixed symbols.
INSTANTIATE_TEST_SUITE_P(Bruchsummen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"DreiBrueche", U"A/B+C/D+E/F=G", Standard(), Einige},
    TVergleichsFall{"ZweistelligeNenner", U"A/BC+D/EF=1", Standard(), Einige},
    TVergleichsFall{"DifferenzZweierBrueche", U"A/B-C/D=E/F", Standard(), Einige},
    TVergleichsFall{"VierBruecheInBasis9", U"A/B+C/D-E/F+G/H=1", ZurBasis(9), Einige},
    TVergleichsFall{"BruchUndZahl", U"A+B/C=D/E", Standard(), Einige},
    TVergleichsFall{"ProdukteImBruch", U"A*B/C+D/(E*F)=G", Standard(), Einige},
    TVergleichsFall{"BruchImNenner", U"A/(B/C)+D/E=F", Standard(), Einige},
    TVergleichsFall{"EinstelligesMinusVorBruch", U"-A/B+C/D=E/F", Standard(), Einige},
    TVergleichsFall{"SummeKleinerBruch", U"A/BC+D/E<1/F", Standard(), Einige},
    TVergleichsFall{"DifferenzGroesserGleich", U"AB/C-D/E>=F; A/B+C/D<=E", Standard(), Einige},
    TVergleichsFall{"BeideSeitenSummen", U"A/B+C=D/E-F", Standard(), Einige},
    TVergleichsFall{"Basis16MitNullen", U"A/BC+D/E=1", ZurBasis(16, true, true), Einige},
    TVergleichsFall{"Basis7", U"A/B+C/D=E", ZurBasis(7), Einige},
    TVergleichsFall{"Basis5GleicheUndNullen", U"A/B+C/D=E+A/C", ZurBasis(5, false, true), Einige},
    TVergleichsFall{"StammbruecheMitGleichen", U"1/A+1/B=1/C", GleicheZiffern(), Einige},
    TVergleichsFall{"LiteraleZiffernInZahlen", U"A/B1+C/2D=1/E", Standard(), Einige},
    TVergleichsFall{"FragezeichenInBruechen", U"?/A+B/?=1", Standard(), Einige},
    TVergleichsFall{"ZiffernmengeMitGleichen", U"A/B+C/D=E", MitMenge(Menge({1, 2, 3, 5, 7}), false), Einige},
    TVergleichsFall{"VorgabeImNenner", U"A/BC+D/EF=1", MitVorgaben({{U'B', 1}}), Einige},
    TVergleichsFall{"OhneLoesung", U"A/B+C/D=E/F+G/H+5", ZurBasis(8), Keine}),
    TFallName{});

// Sums and differences of words in every base, the words on either side: the
// search by columns (its order and its carries from the units up and from the
// top down) against the brute force. Letters that cancel in a column, letters
// twice in a column, a long word against many short ones either way round,
// literal digits, "?", leading zeros and equal digits.
INSTANTIATE_TEST_SUITE_P(SpaltenInAllenBasen, GegenBruteforce, ::testing::Values(
    TVergleichsFall{"Basis2WoerterRechts", U"ABA=A+B+BA", ZurBasis(2, false, true), Einige},
    TVergleichsFall{"Basis2OhneLoesung", U"AB+AB=BAA", ZurBasis(2), Keine},
    TVergleichsFall{"Basis3Beidseitig", U"AB+C=CA+B", ZurBasis(3, false), Einige},
    TVergleichsFall{"Basis3LangesWort", U"ABC=AC+AA+C", ZurBasis(3), Einige},
    TVergleichsFall{"Basis4UebertragZuGross", U"A+B=CDE", ZurBasis(4, false), Keine},
    TVergleichsFall{"Basis5DreiGegenEins", U"AB+BC+CA=ABA", ZurBasis(5), Einige},
    TVergleichsFall{"Basis6SechsSummanden", U"A+B+C+D+E=FA", ZurBasis(6, false), Einige},
    TVergleichsFall{"Basis7LangesWortLinks", U"CDCB=D+DCB+AA+BCA+A", ZurBasis(7), Einige},
    TVergleichsFall{"Basis7LangesWortRechts", U"D+DCB+AA+BCA+A=CDCB", ZurBasis(7), Einige},
    TVergleichsFall{"Basis8Differenz", U"ABC-CB=BA+DA", ZurBasis(8), Einige},
    TVergleichsFall{"Basis9NegativeSummanden", U"-AB+CD=-BA+E", ZurBasis(9), Einige},
    TVergleichsFall{"Basis10HebtSichAuf", U"AB+C=C+AB", ZurBasis(10), Einige},
    TVergleichsFall{"Basis11MitLiteral", U"1AB=BA+AB+C", ZurBasis(11), Einige},
    TVergleichsFall{"Basis12DreimalInDerSpalte", U"AB+AB+AB=CAD", ZurBasis(12, false), Einige},
    TVergleichsFall{"Basis13Unbekannte", U"A?+B=?A", ZurBasis(13), Einige},
    TVergleichsFall{"Basis14FuehrendeNullen", U"ABC=CB+BA+DA+CD", ZurBasis(14, true, true), Einige},
    TVergleichsFall{"Basis16VieleKurzeLinks", U"D+A+A+DB+EA=ECC", ZurBasis(16), Einige},
    TVergleichsFall{"Basis16VieleKurzeRechts", U"ECC=D+A+A+DB+EA", ZurBasis(16), Einige},
    TVergleichsFall{"Basis16MehrfachInSpalten", U"BDC=DD+C+DC+AC+DC+D", ZurBasis(16), Einige},
    TVergleichsFall{"Basis16Fuenf", U"AB+CD+E=EDC", ZurBasis(16), Einige},
    TVergleichsFall{"Basis20", U"ABC=CB+BA+AD+D", ZurBasis(20), Einige},
    TVergleichsFall{"Basis12SechsInVielenSpalten", U"ABCA=BAD+DCB+ECE+FA+BF", ZurBasis(12), Einige},
    TVergleichsFall{"Basis12SechsInVielenSpaltenUmgekehrt", U"BAD+DCB+ECE+FA+BF=ABCA", ZurBasis(12), Einige},
    TVergleichsFall{"Basis27GleicheZiffern", U"ABA=BA+BA+BA+C", ZurBasis(27, false), Einige},
    TVergleichsFall{"Basis36LangesWortLinks", U"CCC=C+AB+BB+BA", ZurBasis(36), Einige},
    TVergleichsFall{"Basis36LangesWortRechts", U"C+AB+BB+BA=CCC", ZurBasis(36), Einige},
    TVergleichsFall{"Basis36Beidseitig", U"AB+BC=CBA-AC", ZurBasis(36), Einige},
    TVergleichsFall{"Basis36OhneLoesung", U"AB+BA=CCB", ZurBasis(36), Keine}),
    TFallName{});
// clang-format on

namespace {

// Random puzzles over a few letters: numbers of one to three cells (now and then a
// literal digit or "?"), joined by random operators, parentheses, unary minus and
// powers with a one-cell exponent, then one or two equations or chains with random
// relations, under random rules. The search space is kept small for the brute force.
class TZufallsRechnung {
public:
    // Keeps a reference to the caller's generator, which must outlive this object; successive
    // puzzles continue one stream of random numbers.
    explicit TZufallsRechnung(std::mt19937& zufall) : Zufall(zufall) {}

    std::u32string Text;
    TRegeln Regeln;

    // Replaces Text and Regeln with a new puzzle. The base is drawn first because the number of
    // letters, the literal digits and the use of powers depend on it; the digit set comes before
    // the given value, which has to fit into it. Reordering the draws changes each puzzle that
    // follows.
    void Erzeugen()
    {
        Text.clear();
        Regeln = {};
        // Repeated entries act as weights: base ten comes up in three of twelve draws. The index
        // range below has to match the length of this list.
        const int basen[] = {2, 3, 4, 5, 6, 7, 8, 10, 10, 10, 12, 16};
        Regeln.Basis = basen[Zahl(0, 11)];
        Regeln.Verschieden = Zahl(0, 3) != 0;
        Regeln.FuehrendeNullen = Zahl(0, 2) == 0;
        Buchstaben = Zahl(3, 6);
        // With distinct digits, more symbols than digits would be refused by the rules instead of
        // compared. Five letters drawn for base 2 are therefore cut to two.
        if (Regeln.Verschieden && Buchstaben > Regeln.Basis)
            Buchstaben = Regeln.Basis;
        Potenzen = Regeln.Basis <= 10 && Zahl(0, 3) == 0;
        const int gleichungen = Zahl(0, 3) == 0 ? 2 : 1;
        for (int g = 0; g < gleichungen; ++g) {
            if (g > 0)
                Text += Zahl(0, 1) == 0 ? U"; " : U";";
            // The left side may nest parentheses two deep, an expression after a relation one
            // deep, which bounds the length of the text.
            Text += Ausdruck(2);
            const int glieder = Zahl(0, 4) == 0 ? 2 : 1;
            for (int k = 0; k < glieder; ++k) {
                Text += Beziehung();
                // Just the last part of a chain may be a plain word, in half of the cases. The
                // condition stops early for the parts before it, so they use up no draw.
                Text += k + 1 == glieder && Zahl(0, 1) == 0 ? Wort(Zahl(1, 3)) : Ausdruck(1);
            }
        }
        if (Zahl(0, 4) == 0) {
            std::uint64_t maske = 0;
            for (int d = 0; d < Regeln.Basis; ++d)
                if (Zahl(0, 2) != 0)
                    maske |= std::uint64_t{1} << d;
            // Each digit enters the mask with a chance of two in three, so in small bases the mask
            // can end up empty. An empty set is refused by the rules, so in that case no set is
            // imposed.
            if (maske != 0)
                Regeln.Ziffern = maske;
        }
        if (Zahl(0, 4) == 0) {
            const char32_t symbol = static_cast<char32_t>(U'A' + Zahl(0, Buchstaben - 1));
            const int ziffer = Zahl(0, Regeln.Basis - 1);
            // A drawn letter need not occur in the text, and the digit may lie outside the set.
            // Both would be refused as faulty rules, so the given value is added just when it
            // fits.
            const bool imText = Text.find(symbol) != std::u32string::npos;
            const bool inMenge = !Regeln.Ziffern || ((*Regeln.Ziffern >> ziffer) & 1U) != 0;
            if (imText && inMenge)
                Regeln.Vorgaben.emplace_back(symbol, ziffer);
        }
    }

private:
    // Both bounds are included, so Zahl(0, 3) == 0 is true in one of four draws.
    int Zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(Zufall); }

    std::u32string Zelle()
    {
        // One draw in twenty gives "?", one a literal digit, the other eighteen a letter.
        const int art = Zahl(0, 19);
        if (art == 0)
            return U"?";
        // Literals stay below the base, as larger ones would be refused: base 3 gives 0 to 2. In
        // bases above ten they stop at 9, since the character is counted up from '0'.
        if (art == 1)
            return std::u32string(1, static_cast<char32_t>(U'0' + Zahl(0, std::min(Regeln.Basis, 10) - 1)));
        return std::u32string(1, static_cast<char32_t>(U'A' + Zahl(0, Buchstaben - 1)));
    }

    std::u32string Wort(int laenge)
    {
        std::u32string wort;
        for (int i = 0; i < laenge; ++i)
            wort += Zelle();
        return wort;
    }

    // Built step by step so that the random draws come in a fixed order.
    std::u32string Glied(int tiefe)
    {
        // With no depth left, draw 0 falls through to the plain word at the end, and so does draw
        // 2 when powers are off; this is what ends the nesting.
        const int art = Zahl(0, 9);
        std::u32string glied;
        if (tiefe > 0 && art == 0) {
            glied += U'(';
            glied += Ausdruck(tiefe - 1);
            glied += U')';
        } else if (art == 1) {
            glied += U'-';
            // The depth is passed on undiminished, so minus signs can pile up. Recursion still
            // ends, because just one draw in ten leads here.
            glied += Glied(tiefe);
        } else if (Potenzen && art == 2) {
            // The base of a power is one cell or a parenthesised sum of two, and the exponent is
            // one cell, which keeps the values small: in base ten at most 18^9.
            if (Zahl(0, 1) == 0) {
                glied += Wort(1);
            } else {
                glied += U'(';
                glied += Wort(1);
                glied += U'+';
                glied += Wort(1);
                glied += U')';
            }
            glied += U'^';
            glied += Wort(1);
        } else {
            // Three cells in one of five draws, otherwise one or two with equal chance.
            glied += Wort(Zahl(0, 4) == 0 ? 3 : Zahl(1, 2));
        }
        return glied;
    }

    std::u32string Ausdruck(int tiefe)
    {
        std::u32string text = Glied(tiefe);
        // Drawn after the first term, so the order of draws is term, count, then operator and term
        // in turn.
        const int weitere = Zahl(0, 2);
        // Plus and minus stand twice and so come up twice as often as the spaced product and the
        // two division signs; the unspaced "*" has a single entry.
        static const char32_t* const operatoren[] = {U"+", U"-", U"*", U"/", U"+", U"-", U" * ", U":"};
        for (int i = 0; i < weitere; ++i) {
            text += operatoren[Zahl(0, 7)];
            text += Glied(tiefe);
        }
        return text;
    }

    std::u32string Beziehung()
    {
        // Four of the eleven entries are equality. Inequalities also appear as single Unicode
        // characters, and the upper index 10 below belongs to this length.
        static const char32_t* const beziehungen[] = {U"=", U"=", U"=", U" = ", U"<", U">", U"<=", U">=", U"!=", U"\u2264", U"\u2260"};
        return beziehungen[Zahl(0, 10)];
    }

    // Shared with the caller, so each draw moves the caller's generator on as well.
    std::mt19937& Zufall;
    int Buchstaben = 3;
    bool Potenzen = false;
};

}  // namespace

TEST(GegenBruteforceZufall, VieleKleineRechnungenMitZufallsregeln)
{
    // The fixed seed repeats the same puzzles from run to run with the same standard library.
    // Another library may map the numbers to ranges differently and so produce other puzzles.
    std::mt19937 zufall(20261215);
    TZufallsRechnung erzeuger(zufall);
    int verglichen = 0;
    int mitLoesungen = 0;
    int versuche = 0;
    // The second limit ends the loop if too many puzzles are skipped; the check for 400 after it
    // then reports the shortfall.
    while (verglichen < 400 && versuche < 20000) {
        ++versuche;
        erzeuger.Erzeugen();
        const auto aufwand = OrakelAufwand(erzeuger.Text, erzeuger.Regeln);
        ASSERT_TRUE(aufwand.has_value()) << "generated text not a puzzle: " << Utf8(erzeuger.Text);
        // The effort is estimated before solving. A puzzle above the limit is skipped without
        // being counted, so it costs an attempt but not one of the 400 comparisons.
        if (*aufwand > 20000)
            continue;
        ++verglichen;
        if (MitOrakelVergleichen(erzeuger.Text, erzeuger.Regeln) > 0)
            ++mitLoesungen;
        // Stops at the first disagreement, so the log shows one puzzle and not hundreds with the
        // same cause.
        if (HasFailure())
            return;
    }
    EXPECT_EQ(verglichen, 400);
    // The comparison means something only if a fair share of the puzzles has solutions.
    EXPECT_GE(mitLoesungen, 100);
}

// Random sums and differences of two to four quotients (a number, a product or a
// quotient of numbers of one or two cells, now and then a literal digit or "?"),
// against a number, a quotient or another sum, under random rules: the bounds of
// their terms take no solution away.
TEST(GegenBruteforceZufall, SummenVonBruechen)
{
    std::mt19937 zufall(20270105);
    const auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int verglichen = 0;
    int mitLoesungen = 0;
    for (int versuch = 0; versuch < 5000 && verglichen < 300; ++versuch) {
        const int basen[] = {3, 5, 7, 8, 10, 10, 12, 16};
        TRegeln regeln;
        regeln.Basis = basen[zahl(0, 7)];
        regeln.Verschieden = zahl(0, 3) != 0;
        regeln.FuehrendeNullen = zahl(0, 2) == 0;
        const int buchstaben = std::min(zahl(3, 6), regeln.Verschieden ? regeln.Basis : 6);
        const auto zelle = [&]() {
            const int art = zahl(0, 15);
            if (art == 0)
                return std::u32string(U"?");
            if (art == 1)
                return std::u32string(1, static_cast<char32_t>(U'0' + zahl(0, std::min(regeln.Basis, 10) - 1)));
            return std::u32string(1, static_cast<char32_t>(U'A' + zahl(0, buchstaben - 1)));
        };
        // Built step by step, so that the random draws come in a fixed order.
        const auto wort = [&](std::u32string& text) {
            const bool zwei = zahl(0, 3) == 0;
            text += zelle();
            if (zwei)
                text += zelle();
        };
        const auto glied = [&](std::u32string& text) {
            wort(text);
            const int art = zahl(0, 5);
            if (art <= 2) {
                text += U'/';
                wort(text);
            } else if (art == 3) {
                text += U'*';
                wort(text);
                text += U'/';
                wort(text);
            } else if (art == 4) {
                text += U"/(";
                wort(text);
                text += U'*';
                wort(text);
                text += U')';
            }
        };
        std::u32string text;
        if (zahl(0, 5) == 0)
            text += U'-';
        const int glieder = zahl(2, 4);
        for (int g = 0; g < glieder; ++g) {
            if (g > 0)
                text += zahl(0, 2) == 0 ? U'-' : U'+';
            glied(text);
        }
        static const char32_t* const beziehungen[] = {U"=", U"=", U"=", U"<", U">=", U"<=", U">"};
        text += beziehungen[zahl(0, 6)];
        const int rechts = zahl(0, 2);
        if (rechts == 0) {
            wort(text);
        } else {
            glied(text);
            if (rechts == 2) {
                text += U'-';
                glied(text);
            }
        }
        if (text.find(U'/') == std::u32string::npos)
            continue;
        const auto aufwand = OrakelAufwand(text, regeln);
        ASSERT_TRUE(aufwand.has_value()) << "generated text not a puzzle: " << Utf8(text);
        if (*aufwand > 30000)
            continue;
        ++verglichen;
        if (MitOrakelVergleichen(text, regeln) > 0)
            ++mitLoesungen;
        if (HasFailure())
            return;
    }
    EXPECT_EQ(verglichen, 300);
    EXPECT_GE(mitLoesungen, 60);
}

// Random sums and differences of words in bases 2 to 36, each word on a random
// side of the "=" and with a random sign, under random rules: the column
// search's order and carries find exactly the brute force's solutions.
TEST(GegenBruteforceZufall, SummenVonWoertern)
{
    std::mt19937 zufall(20270105);
    const auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int verglichen = 0;
    int mitLoesungen = 0;
    for (int versuch = 0; versuch < 50000 && verglichen < 1200; ++versuch) {
        TRegeln regeln;
        regeln.Basis = zahl(2, 36);
        regeln.Verschieden = zahl(0, 2) != 0;
        regeln.FuehrendeNullen = zahl(0, 3) == 0;
        int buchstaben = zahl(2, 5);
        if (regeln.Verschieden)
            buchstaben = std::min(buchstaben, regeln.Basis);
        const auto zelle = [&]() -> std::u32string {
            const int art = zahl(0, 24);
            if (art == 0)
                return U"?";
            if (art == 1)
                return std::u32string(1, static_cast<char32_t>(U'0' + zahl(0, std::min(regeln.Basis, 10) - 1)));
            return std::u32string(1, static_cast<char32_t>(U'A' + zahl(0, buchstaben - 1)));
        };
        // Short words on random sides, and one longer word (their sum's length)
        // on a random side, which gives a fair share of them solutions.
        std::u32string seiten[2];
        int laengste = 1;
        const auto wort = [&](std::u32string& seite, int laenge, bool minus) {
            if (!seite.empty() || minus)
                seite += minus ? U"-" : U"+";
            for (; laenge > 0; --laenge)
                seite += zelle();
        };
        for (int n = zahl(2, 6); n > 0; --n) {
            const int laenge = zahl(1, 4);
            laengste = std::max(laengste, laenge);
            wort(seiten[zahl(0, 1)], laenge, zahl(0, 5) == 0);
        }
        wort(seiten[zahl(0, 1)], laengste + zahl(0, 1), false);
        if (seiten[0].empty() || seiten[1].empty())
            continue;
        const std::u32string text = seiten[0] + U"=" + seiten[1];
        const auto aufwand = OrakelAufwand(text, regeln);
        ASSERT_TRUE(aufwand.has_value()) << "generated text not a puzzle: " << Utf8(text);
        if (*aufwand > 200000)
            continue;
        ++verglichen;
        if (MitOrakelVergleichen(text, regeln) > 0)
            ++mitLoesungen;
        if (HasFailure())
            return;
    }
    EXPECT_EQ(verglichen, 1200);
    // The comparison means something only if a fair share of them has solutions.
    EXPECT_GE(mitLoesungen, 80);
}

// Random powers in bases over 10 whose exponents are differences, sums that cancel,
// quotients, products of differences: the engine takes those whose values stay
// small (which a bound from the numbers' lengths would refuse) and finds exactly
// the brute force's solutions, and it refuses a power as too large only where the
// brute force finds an assignment under the rules that takes it past 2^120.
TEST(GegenBruteforceZufall, PotenzenGrosserBasen)
{
    std::mt19937 zufall(20270104);
    const auto zahl = [&zufall](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    int verglichen = 0;
    int abgelehnt = 0;
    for (int versuch = 0; versuch < 2000 && verglichen < 200; ++versuch) {
        const int basen[] = {11, 12, 16, 20, 36};
        TRegeln regeln;
        regeln.Basis = basen[zahl(0, 4)];
        regeln.Verschieden = zahl(0, 3) != 0;
        regeln.FuehrendeNullen = zahl(0, 2) == 0;
        const int n = zahl(2, regeln.Basis > 16 ? 3 : 4);
        // The text is written as a pattern: each "S" a random symbol of the first
        // n letters, each "X" one symbol drawn once per pattern, drawn in order.
        std::u32string text;
        char32_t x = 0;
        const auto schreiben = [&](std::u32string_view muster) {
            for (const char32_t c : muster) {
                if (c == U'S') {
                    text.push_back(static_cast<char32_t>(U'A' + zahl(0, n - 1)));
                } else if (c == U'X') {
                    if (x == 0)
                        x = static_cast<char32_t>(U'A' + zahl(0, n - 1));
                    text.push_back(x);
                } else {
                    text.push_back(c);
                }
            }
        };
        // No fraction as a base: the engine raises its numerator and denominator
        // unreduced, so that (B/B)^k may pass its limit where the brute force,
        // which reduces, stays small.
        static const char32_t* const basen_[] = {U"S", U"2", U"7", U"(S-S)", U"(S+S)"};
        static const char32_t* const exponenten[] = {U"S-S", U"X-X+S", U"S-S-S", U"S/S", U"(S-S)*(S-S)",
                                                      U"X*S-S*X+2", U"9-S"};
        static const char32_t* const beziehungen[] = {U"=", U"=", U"=", U"<", U">="};
        static const char32_t* const rechte[] = {U"S", U"SS", U"-SS", U"1"};
        schreiben(basen_[zahl(0, 4)]);
        schreiben(U"^(");
        schreiben(exponenten[zahl(0, 6)]);
        schreiben(U")");
        const std::u32string potenz = text;
        schreiben(beziehungen[zahl(0, 4)]);
        schreiben(rechte[zahl(0, 3)]);
        const auto aufwand = OrakelAufwand(text, regeln);
        ASSERT_TRUE(aufwand.has_value()) << Utf8(text);
        if (*aufwand > 50000)
            continue;
        const TMotorErgebnis motor = MotorLoesen(text, regeln);
        if (motor.Regelfehler) {
            // Refused as too large only where the power really passes 2^120 for
            // an assignment under the rules: the brute force finds one for
            // ±power >= 2^120 (120 written in digits of every base), or leaves its
            // own 128 bits on the way.
            ++abgelehnt;
            const auto gross = [&regeln](const std::u32string& raetsel) {
                try {
                    return OrakelLoesen(raetsel, regeln)->Anzahl() > 0;
                } catch (const std::overflow_error&) {
                    return true;
                }
            };
            const std::u32string grenze = U">=2^(7*7+7*7+9+9+4)";
            EXPECT_TRUE(gross(potenz + grenze) || gross(U"-" + potenz + grenze))
                << Utf8(text) << ", " << Beschreibung(regeln) << ": " << *motor.Regelfehler;
            continue;
        }
        ++verglichen;
        MitOrakelVergleichen(text, regeln);
        if (HasFailure())
            return;
    }
    EXPECT_EQ(verglichen, 200);
    EXPECT_GT(abgelehnt, 0) << "no refusal was held against the brute force";
}

struct TLeseFall {
    const char* name;
    std::u32string text;
};

void PrintTo(const TLeseFall& fall, std::ostream* aus) { *aus << fall.name; }

class Lesen : public ::testing::TestWithParam<TLeseFall> {};

TEST_P(Lesen, LehntAb)
{
    const TLeseFall& fall = GetParam();
    // Both readers must refuse the text. If just one did, the two would disagree on what a puzzle
    // is, and comparing their solutions would mean little.
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(RechnungLesen(fall.text))) << Utf8(fall.text);
    EXPECT_FALSE(OrakelLoesen(fall.text, {}).has_value()) << "the brute force reads it: " << Utf8(fall.text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ablehnungen, Lesen, ::testing::Values(
    TLeseFall{"KlammerNichtGeschlossen", U"(A+B=C"},
    TLeseFall{"KlammerNichtGeoeffnet", U"A+B)=C"},
    TLeseFall{"KlammernVertauscht", U")A+B(=C"},
    TLeseFall{"LeereKlammer", U"A+()=C"},
    TLeseFall{"PlusOhneRechtenOperand", U"A+=C"},
    TLeseFall{"MalOhneLinkenOperand", U"*A=C"},
    TLeseFall{"ZweiOperatorenNacheinander", U"A*/B=C"},
    TLeseFall{"PotenzOhneExponent", U"A^=C"},
    TLeseFall{"NichtsLinksVomGleich", U"=A"},
    TLeseFall{"NichtsRechtsVomGleich", U"A+B="},
    TLeseFall{"NichtsZwischenZweiBeziehungen", U"A=<B"},
    TLeseFall{"KeineBeziehung", U"A+B"},
    TLeseFall{"ZweiteGleichungOhneBeziehung", U"A+B=C; A*B"},
    TLeseFall{"ZweiZahlenOhneOperator", U"AB CD=E"},
    TLeseFall{"ZahlVorKlammer", U"A(B+C)=D"},
    TLeseFall{"LeerzeichenZwischenZiffernTrennt", U"A 0+B=C"},
    TLeseFall{"LeererText", U""},
    TLeseFall{"NurLeerzeichen", U"  "}),
    TFallName{});
// clang-format on

struct TRegelFall {
    const char* name;
    std::u32string text;
    TRegeln regeln;
};

void PrintTo(const TRegelFall& fall, std::ostream* aus) { *aus << fall.name; }

class Vorbereiten : public ::testing::TestWithParam<TRegelFall> {};

TEST_P(Vorbereiten, LehntAb)
{
    const TRegelFall& fall = GetParam();
    const auto gelesen = RechnungLesen(fall.text);
    // The text itself has to be readable, so that the refusal expected next can come from the
    // rules and from nothing else.
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << Utf8(fall.text);
    EXPECT_TRUE(std::holds_alternative<TRegelfehler>(RechnungVorbereiten(std::get<TRechnung>(gelesen), fall.regeln)))
        << Utf8(fall.text) << ", " << Beschreibung(fall.regeln);
}

namespace {

// The base is taken over unchecked, including the values 0, 1 and 37 that the table below expects
// to be refused.
TRegeln MitBasis(int basis)
{
    TRegeln r;
    r.Basis = basis;
    return r;
}

}  // namespace

// clang-format off
INSTANTIATE_TEST_SUITE_P(Ablehnungen, Vorbereiten, ::testing::Values(
    TRegelFall{"MehrSymboleAlsZiffern", U"ABCDE+FGHIJ=K", Standard()},
    TRegelFall{"MehrSymboleAlsZiffernInBasis2", U"A+B=C", ZurBasis(2)},
    TRegelFall{"Basis1", U"A+B=C", MitBasis(1)},
    TRegelFall{"Basis0", U"A+B=C", MitBasis(0)},
    TRegelFall{"Basis37", U"A+B=C", MitBasis(37)},
    TRegelFall{"LiteralAusserhalbDerBasis", U"A+9=BC", ZurBasis(7)},
    TRegelFall{"VorgabeAusserhalbDerBasis", U"A+B=C", MitVorgaben({{U'A', 10}})},
    TRegelFall{"VorgabeNegativ", U"A+B=C", MitVorgaben({{U'A', -1}})},
    TRegelFall{"VorgabeAusserhalbDerMenge", U"A+B=C", [] { TRegeln r = MitMenge(Menge({1, 3, 5})); r.Vorgaben = {{U'A', 2}}; return r; }()},
    TRegelFall{"VorgabeSymbolNichtImText", U"A+B=C", MitVorgaben({{U'Z', 1}})},
    TRegelFall{"VorgabeZweimalVerschieden", U"A+B=C", MitVorgaben({{U'A', 1}, {U'A', 2}})},
    TRegelFall{"LeereZiffernmenge", U"A+B=C", MitMenge(0)},
    TRegelFall{"ZiffernmengeNurAusserhalbDerBasis", U"A+B=C", [] { TRegeln r = MitMenge(Menge({8, 9})); r.Basis = 8; return r; }()},
    TRegelFall{"ProduktLangerWoerter", U"ABCDEFGHIJKLMNO*ABCDEFGHIJKLMNO*ABCDEFGHIJKLMNO=A", GleicheZiffern()},
    // BC-DE reaches 35·36+34-36 = 1258 (B=Z, C=Y, D=1, E=0), A^1258 far past 2^120.
    TRegelFall{"PotenzMitGrossemExponenten", U"A^(BC-DE)=F", ZurBasis(36, true, true)},
    // A^(A·(B-A)+2) is 4^62 for A=4, B=10: just past 2^120.
    TRegelFall{"PotenzKnappUeberDerGrenze", U"A^(B*B-A*B+2)>=BC", ZurBasis(11)},
    TRegelFall{"ProduktLangerWoerterMitBruch", U"ABCDEFGHIJKLMNO/ABCDEFGHIJKLMNO*ABCDEFGHIJKLMNO*ABCDEFGHIJKLMNO=A", GleicheZiffern()}),
    TFallName{});
// clang-format on

// The refusals above are refusals of the faulty part only: the same texts under sound
// rules are accepted.
TEST(Vorbereiten, NimmtDieselbenTexteMitGesundenRegelnAn)
{
    // The long words have fifteen different letters, so digits must be allowed to repeat. A
    // product of two such words stays below 10^30 and is accepted, while the table above has three
    // factors, which can come close to 10^45, refused.
    for (const std::u32string text : {U"A+B=C", U"A+9=BC", U"ABCDEFGHIJKLMNO*ABCDEFGHIJKLMNO=A"}) {
        const auto gelesen = RechnungLesen(text);
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen)) << Utf8(text);
        EXPECT_TRUE((std::holds_alternative<std::shared_ptr<const TVorbereiteteRechnung>>(
            RechnungVorbereiten(std::get<TRechnung>(gelesen), GleicheZiffern()))))
            << Utf8(text);
    }
}

// A puzzle of literal numbers alone has no variables: its one solution is the
// empty assignment when it holds, and it must still count as one.
TEST(Rechnung, OhneVariablenEineOderKeineLoesung)
{
    // The three entries differ in outcome though all have zero variables, so the number of
    // solutions cannot be told from the digit values alone.
    for (const auto& [text, erwartet] : {std::pair{U"1+1=2", 1U}, std::pair{U"1+1=3", 0U}, std::pair{U"6/4=3/2", 1U}}) {
        const auto gelesen = RechnungLesen(text);
        ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen));
        const auto vorbereitet = RechnungVorbereiten(std::get<TRechnung>(gelesen), TRegeln{});
        ASSERT_EQ(vorbereitet.index(), 0U);
        EXPECT_EQ(RechnungLoesen(*std::get<0>(vorbereitet)).Anzahl(), erwartet);
    }
}

// Cells refer to their variables in 16 bits: a puzzle of more unknowns is refused,
// not read with wrapped indices.
TEST(Rechnung, ZuVieleUnbekannteWerdenAbgelehnt)
{
    // 31 equations of 1000 unknowns each, every one short enough.
    std::u32string text;
    // Each "?" is a variable of its own, while A and B are shared by the equations: 31 * 1000 + 2
    // = 31002. The semicolon after the last equation is accepted and opens no empty one.
    for (int g = 0; g < 31; ++g) {
        text.append(U"A");
        for (int i = 0; i < 1000; ++i)
            text.append(U"+?");
        text.append(U"=B;");
    }
    const auto gelesen = RechnungLesen(text);
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen));
    EXPECT_EQ(std::get<TRechnung>(gelesen).VariablenZahl(), 31002);
    // Reading succeeds and preparing refuses: alternative 1 is the rule error.
    EXPECT_EQ(RechnungVorbereiten(std::get<TRechnung>(gelesen), TRegeln{}).index(), 1U);
}

// Deep nesting and long chains: refused with a message instead of overflowing the
// stack; a long sum of small numbers is not refused as too large (its bound grows
// with the logarithm of its length).
TEST(Rechnung, TiefeUndLangeAufgaben)
{
    const auto lesen = [](const std::u32string& text) { return RechnungLesen(text); };
    const auto verbunden = [](std::initializer_list<std::u32string> teile) {
        std::u32string text;
        for (const auto& teil : teile)
            text.append(teil);
        return text;
    };
    // Three different ways to nest 100000 deep: parentheses, unary minus, and powers, which group
    // to the right and so nest as well. The reader has to refuse them itself, before a solver sees
    // them.
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(
        lesen(verbunden({std::u32string(100000, U'('), U"A", std::u32string(100000, U')'), U"=B"}))));
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(lesen(verbunden({std::u32string(100000, U'-'), U"A=B"}))));
    std::u32string potenzen = U"A";
    for (int i = 0; i < 100000; ++i)
        potenzen.append(U"^B");
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(lesen(verbunden({potenzen, U"=C"}))));

    // 1000 times A minus 1000 times A is 0 for every A: 9 solutions, found under the bound.
    std::u32string kette = U"A";
    // Starts at 1 because the first A is already there: 999 more make 1000, and the next loop
    // takes 1000 away. A stands alone and may not be 0, which leaves the digits 1 to 9.
    for (int i = 1; i < 1000; ++i)
        kette += U"+A";
    for (int i = 0; i < 1000; ++i)
        kette += U"-A";
    kette += U"=0";
    const auto gelesen = lesen(kette);
    ASSERT_TRUE(std::holds_alternative<TRechnung>(gelesen));
    const auto vorbereitet = RechnungVorbereiten(std::get<TRechnung>(gelesen), TRegeln{});
    ASSERT_EQ(vorbereitet.index(), 0U);
    EXPECT_EQ(RechnungLoesen(*std::get<0>(vorbereitet)).Anzahl(), 9U);

    // 5001 operands are refused by the reader, while the chain of 2000 above passes, so the limit
    // on length lies between the two.
    std::u32string zuLang = U"A";
    for (int i = 0; i < 5000; ++i)
        zuLang += U"-A";
    zuLang.append(U"=B");
    EXPECT_TRUE(std::holds_alternative<TLesefehler>(lesen(zuLang)));
}

namespace {

// n distinct code points from erstes on that are no blanks and no surrogates; with
// nurSymbole, no operators either (nor "!", which is one before "=").
std::u32string VerschiedeneZeichen(std::size_t n, char32_t erstes, bool nurSymbole)
{
    std::u32string zeichen;
    for (char32_t c = erstes; zeichen.size() < n; ++c) {
        if ((c >= 0xD800 && c <= 0xDFFF) || IstLeerzeichen(c))
            continue;
        if (nurSymbole && (IstRechenzeichen(c) || c == U'!' || (c >= U'0' && c <= U'9') || c == U'?'))
            continue;
        zeichen.push_back(c);
    }
    return zeichen;
}

}  // namespace

// A line of a million distinct characters: the reader stops at its first error,
// whatever follows it; a line of as many distinct symbols is read whole, every
// repeated symbol found again, and then refused by the rules.
TEST(Rechnung, ZeileVonEinerMillionVerschiedenenZeichen)
{
    // "!\"#$%&'" is a number of seven symbols, and "(" follows it in column 8.
    const auto gelesen = RechnungLesen(VerschiedeneZeichen(1000000, U'!', false) + U"=A");
    ASSERT_TRUE(std::holds_alternative<TLesefehler>(gelesen));
    EXPECT_EQ(Utf8(SpaltenAngabe(std::get<TLesefehler>(gelesen))), "Spalte 8: Vor „(“ fehlt ein Rechenzeichen.");

    // The symbols, then "=" and the same symbols backwards.
    const std::u32string symbole = VerschiedeneZeichen(1000000, U'A', true);
    const auto symbolzeile = RechnungLesen(symbole + U"=" + std::u32string(symbole.rbegin(), symbole.rend()));
    ASSERT_TRUE(std::holds_alternative<TRechnung>(symbolzeile));
    const TRechnung& rechnung = std::get<TRechnung>(symbolzeile);
    EXPECT_EQ(rechnung.Symbole, symbole);
    ASSERT_EQ(rechnung.Zahlen.size(), 2U);
    const std::vector<TZelle>& links = rechnung.Zahlen[0].Zellen;
    const std::vector<TZelle>& rechts = rechnung.Zahlen[1].Zellen;
    ASSERT_EQ(links.size(), symbole.size());
    ASSERT_EQ(rechts.size(), symbole.size());
    std::size_t falsch = 0;
    for (std::size_t i = 0; i < symbole.size(); ++i)
        if (links[i].IstZiffer || static_cast<std::size_t>(links[i].Wert) != i
            || static_cast<std::size_t>(rechts[symbole.size() - 1 - i].Wert) != i)
            ++falsch;
    EXPECT_EQ(falsch, 0U);
    for (const bool verschieden : {true, false}) {
        TRegeln regeln;
        regeln.Verschieden = verschieden;
        const auto vorbereitet = RechnungVorbereiten(rechnung, regeln);
        ASSERT_TRUE(std::holds_alternative<TRegelfehler>(vorbereitet));
        EXPECT_NE(std::get<TRegelfehler>(vorbereitet).Text.find(U"1000000"), std::u32string::npos)
            << Utf8(std::get<TRegelfehler>(vorbereitet).Text);
    }
}
