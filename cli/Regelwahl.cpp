#include "Regelwahl.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "Status.h"
#include "Text.h"

namespace {

// A decimal number of at most a few digits; nullopt for anything else.
std::optional<int> Zahl(std::u32string_view text)
{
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

std::vector<std::u32string_view> Teile(std::u32string_view text)
{
    std::vector<std::u32string_view> teile;
    while (true) {
        const auto komma = text.find(U',');
        teile.push_back(text.substr(0, komma));
        if (komma == std::u32string_view::npos)
            return teile;
        text.remove_prefix(komma + 1);
    }
}

int Falsch(std::string_view option, std::u32string_view wert, std::string_view erwartet)
{
    return Nutzungsfehler("Falscher Wert für " + std::string(option) + ": \"" + NachUtf8(wert) + "\" (erwartet: "
                          + std::string(erwartet) + ").");
}

int VorgabeLesen(std::u32string_view wert, TRegeln& regeln)
{
    for (const std::u32string_view teil : Teile(wert)) {
        const auto gleich = teil.find(U'=');
        const auto ziffer = gleich == 1 ? Zahl(teil.substr(2)) : std::nullopt;
        if (!ziffer)
            return Falsch("--vorgabe", wert, "SYMBOL=ZIFFER, etwa W=9 oder E=4,S=1");
        regeln.Vorgaben.emplace_back(teil[0], *ziffer);
    }
    return -1;
}

int ZiffernLesen(std::u32string_view wert, TRegeln& regeln)
{
    std::uint64_t menge = 0;
    for (const std::u32string_view teil : Teile(wert)) {
        const auto strich = teil.find(U'-');
        const auto von = Zahl(teil.substr(0, strich));
        const auto bis = strich == std::u32string_view::npos ? von : Zahl(teil.substr(strich + 1));
        if (!von || !bis || *von > *bis || *bis >= TRegeln::MaxBasis)
            return Falsch("--ziffern", wert, "Ziffern und Bereiche von 0 bis 35, etwa 1-9 oder 0,2-9");
        for (int z = *von; z <= *bis; ++z)
            menge |= std::uint64_t{1} << z;
    }
    regeln.Ziffern = menge;
    return -1;
}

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
    const auto mitWert = [&regeln](std::string_view option, int (*lesen)(std::u32string_view, TRegeln&)) {
        return [&regeln, option, lesen](const std::string& wert) {
            const auto text = AusUtf8(wert);
            if (!text)
                return Nutzungsfehler("Falscher Wert für " + std::string(option) + " (kein gültiges UTF-8).");
            return lesen(*text, regeln);
        };
    };
    std::vector<TOption> optionen;
    optionen.push_back({"--vorgabe", "", "Die Option --vorgabe braucht einen Wert, etwa W=9.",
                        mitWert("--vorgabe", VorgabeLesen)});
    optionen.push_back({"--ziffern", "", "Die Option --ziffern braucht einen Wert, etwa 1-9.",
                        mitWert("--ziffern", ZiffernLesen)});
    optionen.push_back({"--basis", "", "Die Option --basis braucht einen Wert von 2 bis 36.",
                        mitWert("--basis", BasisLesen)});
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

int LaufRegelnPruefen(const TLaufRegeln& lauf)
{
    if (lauf.Bericht.Json && (lauf.Vorschlag || lauf.Loesungsweg))
        return Nutzungsfehler(std::string("Die Option --json geht nicht mit ")
                              + (lauf.Vorschlag ? "--vorschlag" : "--loesungsweg")
                              + ": deren Text hat in einer JSON-Zeile keinen Platz.");
    return -1;
}
