#include "Erfinden.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

#include "EinAus.h"
#include "Erfinder.h"
#include "Status.h"
#include "Text.h"
#include "Wortvorrat.h"

namespace {

constexpr int HoechsteSummandenzahl = 99;
constexpr unsigned HoechsteThreadzahl = 1024;

// A whole number from..bis written in plain digits; nullopt otherwise.
std::optional<int> Zahl(std::u32string_view text, int von, int bis)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int zahl = 0;
    for (const char32_t z : text) {
        if (z < U'0' || z > U'9')
            return std::nullopt;
        zahl = zahl * 10 + static_cast<int>(z - U'0');
    }
    if (zahl < von || zahl > bis)
        return std::nullopt;
    return zahl;
}

// The reason a file cannot be opened or read, in German.
std::string Grund(int fehler)
{
    switch (fehler) {
    case ENOENT: return "es gibt sie nicht";
    case EACCES: return "keine Berechtigung";
    case EISDIR: return "sie ist ein Verzeichnis";
    case EIO: return "Ein-/Ausgabefehler";
    default: return "Fehler " + std::to_string(fehler);
    }
}

// Reads the list from a file descriptor; returns the reason when a read fails.
std::optional<std::string> Einlesen(int fd, TWortvorrat& liste)
{
    std::string puffer(1 << 16, '\0');
    std::string zeile;
    for (;;) {
        const ssize_t gelesen = ::read(fd, puffer.data(), puffer.size());
        if (gelesen < 0) {
            if (errno == EINTR)
                continue;
            return Grund(errno);
        }
        if (gelesen == 0)
            break;
        std::string_view stueck(puffer.data(), static_cast<std::size_t>(gelesen));
        for (auto umbruch = stueck.find('\n'); umbruch != std::string_view::npos; umbruch = stueck.find('\n')) {
            zeile.append(stueck.substr(0, umbruch));
            liste.ZeileNehmen(zeile);
            zeile.clear();
            stueck.remove_prefix(umbruch + 1);
        }
        zeile.append(stueck);
    }
    if (!zeile.empty())
        liste.ZeileNehmen(zeile);
    return std::nullopt;
}

std::string Dauer(double sekunden)
{
    const auto s = static_cast<long>(sekunden + 0.5);
    char text[32];
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

}  // namespace

int AufgabenErfinden(const TArgumente& argumente)
{
    TErfinderOptionen optionen;
    std::optional<std::u32string> datei;
    bool optionenZuEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::u32string argument = argumente[i];
        if (optionenZuEnde || argument == U"-" || !argument.starts_with(U"-")) {
            if (datei)
                return Nutzungsfehler("--erfinden nimmt nur eine Wortliste.");
            datei = argument;
            continue;
        }
        if (argument == U"--") {
            optionenZuEnde = true;
            continue;
        }
        // The value of an option: after "=" in the same argument, or the next one.
        std::optional<std::u32string> wert;
        if (const auto gleich = argument.find(U'='); argument.starts_with(U"--") && gleich != std::u32string::npos) {
            wert = argument.substr(gleich + 1);
            argument.resize(gleich);
        } else if (argument.starts_with(U"-j") && argument.size() > 2) {
            wert = argument.substr(2);
            argument = U"-j";
        }
        const auto wertNehmen = [&]() -> bool {
            if (wert)
                return true;
            if (i + 1 >= argumente.size())
                return false;
            wert = argumente[++i];
            return true;
        };
        if (argument == U"--verschieden" && !wert) {
            optionen.Verschieden = true;
        } else if (argument == U"--summanden") {
            if (!wertNehmen())
                return Nutzungsfehler("--summanden erwartet eine Zahl oder einen Bereich wie 2-3.");
            const auto strich = wert->find(U'-');
            const auto von = Zahl(wert->substr(0, strich), 2, HoechsteSummandenzahl);
            const auto bis = strich == std::u32string::npos ? von
                                                            : Zahl(wert->substr(strich + 1), 2, HoechsteSummandenzahl);
            if (!von || !bis || *bis < *von)
                return Nutzungsfehler("--summanden erwartet eine Zahl oder einen Bereich wie 2-3, von 2 bis "
                                      + std::to_string(HoechsteSummandenzahl) + ", nicht " + NachUtf8(*wert) + ".");
            optionen.MinSummanden = *von;
            optionen.MaxSummanden = *bis;
        } else if (argument == U"--summe") {
            if (!wertNehmen())
                return Nutzungsfehler("--summe erwartet ein Wort.");
            const auto summe = ErfinderWort(*wert);
            if (!summe)
                return Nutzungsfehler("Die Summe " + NachUtf8(*wert)
                                      + " ist kein brauchbares Wort: nur A bis Z, Ä, Ö, Ü (auch klein), höchstens "
                                        "15 Buchstaben, höchstens 10 verschiedene.");
            optionen.Summen.push_back(*summe);
        } else if (argument == U"-j") {
            if (!wertNehmen())
                return Nutzungsfehler("-j erwartet die Zahl der Threads.");
            const auto zahl = Zahl(*wert, 1, static_cast<int>(HoechsteThreadzahl));
            if (!zahl)
                return Nutzungsfehler("-j erwartet eine Zahl von 1 bis " + std::to_string(HoechsteThreadzahl)
                                      + ", nicht " + NachUtf8(*wert) + ".");
            optionen.Threads = static_cast<unsigned>(*zahl);
        } else {
            return Nutzungsfehler("Unbekannte Option " + NachUtf8(argumente[i]) + " für --erfinden.");
        }
    }

    TWortvorrat liste;
    std::string name = "von der Standardeingabe";
    if (!datei || *datei == U"-") {
        if (const auto grund = Einlesen(STDIN_FILENO, liste))
            throw TEinAusFehler{StatusLesefehler, "Die Standardeingabe kann nicht gelesen werden: " + *grund + "."};
    } else {
        name = NachUtf8(*datei);
        const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            const std::string grund = Grund(errno);
            Melden("alphametik: Die Wortliste " + name + " lässt sich nicht lesen: " + grund + ".\n");
            return StatusAbgelehnt;
        }
        const auto grund = Einlesen(fd, liste);
        ::close(fd);
        if (grund) {
            Melden("alphametik: Die Wortliste " + name + " lässt sich nicht lesen: " + *grund + ".\n");
            return StatusAbgelehnt;
        }
        name = "in " + name;
    }
    Melden("alphametik: " + std::to_string(liste.Woerter().size()) + " Wörter " + name + ", "
           + std::to_string(liste.Uebersprungen()) + " übersprungen, " + std::to_string(liste.Doppelte())
           + " doppelt.\n");
    if (liste.Woerter().empty()) {
        Melden("alphametik: Die Wortliste enthält kein brauchbares Wort (nur A bis Z, Ä, Ö, Ü, höchstens 15 "
               "Buchstaben, höchstens 10 verschiedene).\n");
        return StatusAbgelehnt;
    }

    TAusgabe& aus = Standardausgabe();
    // Progress goes to a terminal only, on one line that is rewritten.
    const bool fortschritt = ::isatty(STDERR_FILENO) == 1;
    const auto start = std::chrono::steady_clock::now();
    bool zeileOffen = false;
    const auto standZeigen = [&](const TErfinderStand& stand) {
        const double vergangen = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::string zeile = "\r";
        zeile += std::to_string(static_cast<int>(stand.Anteil * 100));
        zeile += " %, " + std::to_string(stand.Gefunden) + " gefunden, ";
        zeile += std::to_string(stand.Kandidaten) + " Kandidaten gelöst";
        if (stand.Anteil > 0.001 && stand.Anteil < 1)
            zeile += ", noch etwa " + Dauer(vergangen * (1 - stand.Anteil) / stand.Anteil);
        zeile += "\033[K";
        aus.Leeren();
        Melden(zeile);
        zeileOffen = true;
    };
    const auto schreiben = [&](const std::u32string& eintrag) {
        aus.Schreiben(NachUtf8(eintrag));
        aus.Schreiben("\n");
        if (aus.IstTerminal() || fortschritt)
            aus.Leeren();
    };
    std::function<void(const TErfinderStand&)> stand;
    if (fortschritt)
        stand = standZeigen;
    const TErfinderStand ende = Erfinden(liste.Woerter(), optionen, schreiben, stand);
    aus.Leeren();
    if (zeileOffen) {
        std::string zeile = "\r";
        zeile += std::to_string(ende.Gefunden) + " Aufgaben mit genau einer Lösung, ";
        zeile += std::to_string(ende.Kandidaten) + " Kandidaten gelöst, ";
        zeile += Dauer(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        zeile += "\033[K\n";
        Melden(zeile);
    }
    return StatusErfolg;
}
