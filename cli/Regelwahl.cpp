/*
 * Builds the option table of a solving run and turns the options' values into the run's rules. The
 * handler in each row writes into the caller's TLaufRegeln through a captured reference and
 * returns -1 to go on, or an exit status once it has reported a refusal. Values that hold digits
 * are only stored while options are read, because a letter counts as a digit or not depending on
 * the base. ZiffernWerteLesen reads them afterwards, so it has to run after the last option.
 * LaufRegelnPruefen changes nothing and judges only the finished combination.
 */
#include "Regelwahl.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Status.h"
#include "Text.h"

namespace {

// A decimal number of at most a few digits; nullopt for anything else.
std::optional<int> Zahl(std::u32string_view text)
{
    // Four digits keep the result at 9999 or less, so the int below cannot overflow. Leading zeros
    // count towards the limit: "00012" is refused.
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int wert = 0;
    for (const char32_t z : text) {
        if (z < U'0' || z > U'9')
            return std::nullopt;
        wert = wert * 10 + static_cast<int>(z - U'0');
    }
    return wert;
}

// A digit of the base: its decimal number or, in a base over 10, its character as
// the report writes it (A to Z, lowercase taken as well); nullopt for anything else.
// A decimal number past the base is left to the engine's check of the rules.
bool IstZiffernbuchstabe(std::u32string_view text)
{
    return text.size() == 1 && ((text[0] >= U'A' && text[0] <= U'Z') || (text[0] >= U'a' && text[0] <= U'z'));
}

// A single letter is settled here and never reaches Zahl. In base 16 "F" gives 10 + 5 = 15, while
// "G" gives 16 and is refused; in base 10 every letter is refused, as the lowest one is worth 10.
// "12" goes to Zahl and gives 12 in any base.
std::optional<int> Ziffer(std::u32string_view text, int basis)
{
    if (IstZiffernbuchstabe(text)) {
        const int wert = 10 + static_cast<int>(text[0] >= U'a' ? text[0] - U'a' : text[0] - U'A');
        return wert < basis ? std::optional<int>(wert) : std::nullopt;
    }
    return Zahl(text);
}

// Splits at commas and keeps empty parts: "1,,2" gives three parts and an empty text gives one
// empty part, so that the callers' digit reading refuses them. The parts are views into `text`,
// whose characters must outlive them.
std::vector<std::u32string_view> Teile(std::u32string_view text)
{
    std::vector<std::u32string_view> teile;
    while (true) {
        const auto komma = text.find(U',');
        // Without a further comma `komma` is npos and substr takes all that is left, so the last
        // part is stored before the loop returns.
        teile.push_back(text.substr(0, komma));
        if (komma == std::u32string_view::npos)
            return teile;
        text.remove_prefix(komma + 1);
    }
}

// Reports the refusal and hands back its exit status, so a reader can return the result directly.
int Falsch(std::string_view option, std::u32string_view wert, std::string_view erwartet)
{
    return Nutzungsfehler("Falscher Wert für " + std::string(option) + ": \"" + NachUtf8(wert) + "\" (erwartet: "
                          + std::string(erwartet) + ").");
}

// The refusal of a value whose digit `ziffer` was not taken: a letter past the base
// is named as such, anything else gets the form the option expects.
int ZifferFalsch(std::string_view option, std::u32string_view wert, std::u32string_view ziffer, int basis,
                 std::string_view erwartet)
{
    if (!IstZiffernbuchstabe(ziffer))
        return Falsch(option, wert, erwartet);
    return Nutzungsfehler("Falscher Wert für " + std::string(option) + ": \"" + NachUtf8(wert) + "\" ("
                          + NachUtf8(ziffer) + " ist keine Ziffer der Basis " + std::to_string(basis) + ").");
}

// Appends to the pairs already there, so repeated options add up. Pairs ahead of a faulty one stay
// in the rules: "W=9,X" stores W=9 and then refuses, which is why the caller must stop on a status
// of 0 or more.
int VorgabeLesen(std::u32string_view wert, TRegeln& regeln)
{
    for (const std::u32string_view teil : Teile(wert)) {
        const auto gleich = teil.find(U'=');
        // The "=" must be the second character, which makes the symbol exactly one character and
        // keeps substr(2) and teil[0] within the part. "AB=1" and "=1" fail here; "W=" leaves an
        // empty digit, which Zahl refuses.
        const auto ziffer = gleich == 1 ? Ziffer(teil.substr(2), regeln.Basis) : std::nullopt;
        if (!ziffer)
            return ZifferFalsch("--vorgabe", wert, gleich == 1 ? teil.substr(2) : U"", regeln.Basis,
                                "SYMBOL=ZIFFER, etwa W=9 oder E=4,S=1; über 9 auch die Ziffer der Basis, etwa D=W");
        regeln.Vorgaben.emplace_back(teil[0], *ziffer);
    }
    return -1;
}

// Collects the digits as a set in which bit d stands for digit d: "1-9" gives 1022, "0,2-9" gives
// 1 + 1020 = 1021. Overlapping ranges do no harm, since a bit set twice stays set.
int ZiffernLesen(std::u32string_view wert, TRegeln& regeln)
{
    std::uint64_t menge = 0;
    for (const std::u32string_view teil : Teile(wert)) {
        const auto strich = teil.find(U'-');
        // A part without "-" is a range of one digit: substr then takes the whole part and `bis`
        // copies `von`. Only the first "-" splits, so "1-2-3" fails on "2-3".
        const auto von = Ziffer(teil.substr(0, strich), regeln.Basis);
        const auto bis = strich == std::u32string_view::npos ? von : Ziffer(teil.substr(strich + 1), regeln.Basis);
        // The two tests for nullopt must come before the values are used. The upper bound matters
        // too, because Ziffer lets a decimal number past the base through and the shift below
        // needs a count under 64.
        if (!von || !bis || *von > *bis || *bis >= TRegeln::MaxBasis)
            return ZifferFalsch("--ziffern", wert, !von ? teil.substr(0, strich) : teil.substr(strich + 1),
                                regeln.Basis,
                                "Ziffern und Bereiche von 0 bis 35, über 9 auch A bis Z der Basis, etwa 1-9, "
                                "0,2-9 oder 1-F");
        // The one is widened to 64 bits before the shift; a plain int could not hold the bits of
        // the higher digits.
        for (int z = *von; z <= *bis; ++z)
            menge |= std::uint64_t{1} << z;
    }
    // Assigned only when the whole list was read, so a refused list leaves the rules as they were.
    // A later --ziffern replaces an earlier one, unlike --vorgabe.
    regeln.Ziffern = menge;
    return -1;
}

// Eighteen nines, well inside 64 bits: a number just above it is still parsed and then refused by
// comparison.
constexpr std::uint64_t HoechstensGrenze = 999'999'999'999'999'999;

int BasisLesen(std::u32string_view wert, TRegeln& regeln)
{
    const auto basis = Zahl(wert);
    if (!basis || *basis < TRegeln::MinBasis || *basis > TRegeln::MaxBasis)
        return Falsch("--basis", wert, "eine Zahl von 2 bis 36");
    regeln.Basis = *basis;
    return -1;
}

}  // namespace

std::vector<TOption> RegelOptionen(TLaufRegeln& lauf)
{
    TRegeln& regeln = lauf.Regeln;
    // A value that is not UTF-8 is refused like any other wrong value.
    const auto mitWert = [](std::string_view option, std::function<int(std::u32string&&)> nehmen) {
        // The handler runs long after this function has returned, so it owns its copy of `nehmen`.
        // The view `option` may be kept because every caller below passes a string literal.
        return [option, nehmen = std::move(nehmen)](const std::string& wert) {
            auto text = AusUtf8(wert);
            if (!text)
                return Nutzungsfehler("Falscher Wert für " + std::string(option) + " (kein gültiges UTF-8).");
            return nehmen(std::move(*text));
        };
    };
    // Digits are read once the base is known (ZiffernWerteLesen).
    const auto spaeter = [&lauf, &mitWert](std::string_view option) {
        return mitWert(option, [&lauf, option](std::u32string&& text) {
            // Only moves the text into the list; nothing is judged yet, so a wrong digit is
            // reported after all options are read, not at its place in the call.
            lauf.ZiffernWerte.emplace_back(option, std::move(text));
            return -1;
        });
    };
    std::vector<TOption> optionen;
    // The third text is filled in for options that take a value and empty for plain switches.
    optionen.push_back({"--vorgabe", "", "Die Option --vorgabe braucht einen Wert, etwa W=9.", spaeter("--vorgabe")});
    optionen.push_back({"--ziffern", "", "Die Option --ziffern braucht einen Wert, etwa 1-9.", spaeter("--ziffern")});
    optionen.push_back({"--basis", "", "Die Option --basis braucht einen Wert von 2 bis 36.",
                        mitWert("--basis", [&regeln](std::u32string&& text) { return BasisLesen(text, regeln); })});
    optionen.push_back({"--gleiche-ziffern", "", "", [&regeln](const std::string&) {
                            regeln.Verschieden = false;
                            return -1;
                        }});
    optionen.push_back({"--fuehrende-nullen", "", "", [&regeln](const std::string&) {
                            regeln.FuehrendeNullen = true;
                            return -1;
                        }});
    optionen.push_back({"--vorschlag", "", "", [&lauf](const std::string&) {
                            lauf.Vorschlag = true;
                            return -1;
                        }});
    optionen.push_back({"--loesungsweg", "", "", [&lauf](const std::string&) {
                            lauf.Loesungsweg = true;
                            return -1;
                        }});
    optionen.push_back({"--hoechstens", "", "Die Option --hoechstens braucht eine Zahl ab 1.",
                        [&lauf](const std::string& wert) {
                            std::uint64_t zahl = 0;
                            const auto [ende, fehler] = std::from_chars(wert.data(), wert.data() + wert.size(), zahl);
                            // from_chars stops at the first character that is no digit, so the end
                            // is compared as well: "12x" parses as 12 but is refused. Zero is
                            // refused because 0 in Hoechstens stands for no limit. The message
                            // needs code points, hence "?" for a value that is not UTF-8.
                            if (fehler != std::errc{} || ende != wert.data() + wert.size() || zahl == 0
                                || zahl > HoechstensGrenze)
                                return Falsch("--hoechstens", AusUtf8(wert).value_or(U"?"),
                                              "eine Zahl von 1 bis 999999999999999999");
                            lauf.Bericht.Hoechstens = zahl;
                            return -1;
                        }});
    optionen.push_back({"--nur-anzahl", "", "", [&lauf](const std::string&) {
                            lauf.Bericht.NurAnzahl = true;
                            return -1;
                        }});
    optionen.push_back({"--json", "", "", [&lauf](const std::string&) {
                            lauf.Bericht.Json = true;
                            return -1;
                        }});
    return optionen;
}

int ZiffernWerteLesen(TLaufRegeln& lauf)
{
    for (const auto& [option, wert] : lauf.ZiffernWerte) {
        // Only the two options built with `spaeter` are ever stored, so whatever is not --vorgabe
        // is --ziffern.
        const int status = option == "--vorgabe" ? VorgabeLesen(wert, lauf.Regeln) : ZiffernLesen(wert, lauf.Regeln);
        if (status >= 0)
            return status;
    }
    // Emptied after success, so that a second call would not append the same pairs again.
    lauf.ZiffernWerte.clear();
    return -1;
}

int LaufRegelnPruefen(const TLaufRegeln& lauf)
{
    // With both switches set the message names --vorschlag only.
    if (lauf.Bericht.Json && (lauf.Vorschlag || lauf.Loesungsweg))
        return Nutzungsfehler(std::string("Die Option --json geht nicht mit ")
                              + (lauf.Vorschlag ? "--vorschlag" : "--loesungsweg")
                              + ": deren Text hat in einer JSON-Zeile keinen Platz.");
    return -1;
}
