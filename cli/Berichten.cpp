/*
 * Writes a puzzle's JSON line piece by piece, so that solutions need not be collected first. The
 * constructor opens the object, Loesung appends one solution per call, and Schluss adds the
 * totals, closes the object and flushes; the line is valid JSON only after Schluss. JsonFehler
 * writes a whole object by itself instead. Texts go through JsonText for quoting and escaping.
 */
#include "Berichten.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "EinAus.h"
#include "Text.h"

namespace {

// A JSON string; invalid UTF-8 (which the readers do not let through) would be
// replaced, not thrown over.
std::string JsonText(std::string_view text)
{
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Zahl(std::uint64_t zahl)
{
    return std::to_string(zahl);
}

}  // namespace

TJsonBericht::TJsonBericht(TDateiausgabe& ziel, std::u32string_view aufgabe, std::u32string_view symbolText,
                           int unbekannteZahl, bool loesungenSchreiben)
    : aus(ziel), unbekannte(unbekannteZahl), mitLoesungen(loesungenSchreiben),
      symbole(static_cast<int>(symbolText.size()))
{
    // Each key, a comma and at most two digits, per symbol and per "?" cell.
    groesse = 16 + 3 * static_cast<std::size_t>(unbekannte);
    for (const char32_t symbol : symbolText) {
        // The keys are escaped once here and only copied for each solution. A key "S": has 4 bytes
        // and counts 7 with its comma and two digits, so eight such symbols without "?" cells give
        // a bound of 16 + 56 = 72.
        schluessel.push_back(JsonText(NachUtf8(std::u32string(1, symbol))) + ":");
        groesse += schluessel.back().size() + 3;
    }
    aus.Schreiben("{\"aufgabe\":" + JsonText(NachUtf8(aufgabe)));
    if (mitLoesungen)
        aus.Schreiben(",\"loesungen\":[");
}

void TJsonBericht::Loesung(const std::uint8_t* ziffern)
{
    // The lambda writes without checking for space, so groesse must cover everything it can put
    // down, the separating comma included.
    aus.Einsetzen(groesse, [&](char* p) {
        if (!erste)
            *p++ = ',';
        erste = false;
        *p++ = '{';
        for (int s = 0; s < symbole; ++s) {
            if (s > 0)
                *p++ = ',';
            const std::string& schluessel_ = schluessel[static_cast<std::size_t>(s)];
            p = std::copy(schluessel_.begin(), schluessel_.end(), p);
            p = std::to_chars(p, p + 2, ziffern[s]).ptr;
        }
        if (unbekannte > 0) {
            // Without symbols the "?" array is the first key and must have no comma before it.
            if (symbole > 0)
                *p++ = ',';
            for (const char z : std::string_view("\"?\":["))
                *p++ = z;
            for (int u = 0; u < unbekannte; ++u) {
                if (u > 0)
                    *p++ = ',';
                p = std::to_chars(p, p + 2, ziffern[symbole + u]).ptr;
            }
            *p++ = ']';
        }
        *p++ = '}';
        return p;
    });
}

void TJsonBericht::Schluss(std::uint64_t anzahl, bool vollstaendig, std::chrono::milliseconds dauer)
{
    // The bracket closes the array that the constructor opened under the same condition; without
    // solutions it reads [].
    std::string ende = mitLoesungen ? "]" : "";
    ende += ",\"anzahl\":" + Zahl(anzahl) + ",\"vollstaendig\":" + (vollstaendig ? "true" : "false")
        + ",\"symbole\":" + std::to_string(symbole) + ",\"laufzeit_ms\":" + std::to_string(dauer.count()) + "}\n";
    aus.Schreiben(ende);
    aus.Leeren();
}

void JsonFehler(TDateiausgabe& aus, std::u32string_view aufgabe, std::string_view meldung)
{
    std::string text(meldung);
    // A message made for standard error ends in a line feed, which would otherwise show up as \n
    // inside the JSON text.
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    aus.Schreiben("{\"aufgabe\":" + JsonText(NachUtf8(aufgabe)) + ",\"fehler\":" + JsonText(text) + "}\n");
    aus.Leeren();
}
