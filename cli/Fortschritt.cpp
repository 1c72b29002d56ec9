/*
 * Keeps a single progress line on standard error up to date during a search. Zeigen limits how
 * often it is redrawn, builds it with Dauer and cuts it with AufBreite to the width from
 * Terminalbreite. Ende erases a line still standing, so it belongs before any later output to the
 * terminal.
 */
#include "Fortschritt.h"

#include <cstdio>
#include <cstdlib>
#include <sys/ioctl.h>
#include <unistd.h>

#include "EinAus.h"

std::size_t Terminalbreite()
{
    winsize groesse{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &groesse) == 0 && groesse.ws_col > 0)
        return groesse.ws_col;
    if (const char* spalten = std::getenv("COLUMNS")) {
        char* ende = nullptr;
        const long zahl = std::strtol(spalten, &ende, 10);
        // The whole value must be a number, so "80x" is ignored.
        if (ende != spalten && *ende == '\0' && zahl >= 1 && zahl <= 10000)
            return static_cast<std::size_t>(zahl);
    }
    return 80;
}

std::string Dauer(double sekunden)
{
    char text[48];
    // Starting at two units keeps the plural right.
    if (sekunden >= 2 * 365.25 * 86400) {
        const double jahre = sekunden / (365.25 * 86400);
        if (jahre >= 1e6)
            return "über eine Million Jahre";
        std::snprintf(text, sizeof text, "%ld Jahre", static_cast<long>(jahre + 0.5));
        return text;
    }
    if (sekunden >= 2 * 86400) {
        std::snprintf(text, sizeof text, "%ld Tage", static_cast<long>(sekunden / 86400 + 0.5));
        return text;
    }
    // Rounding comes before splitting, so 59.6 gives "1:00" and not "0:60"; 3725.4 gives
    // "1:02:05".
    const auto s = static_cast<long>(sekunden + 0.5);
    if (s >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", s / 60, s % 60);
    return text;
}

std::string AufBreite(std::string zeile, std::size_t breite)
{
    // UTF-8 continuation bytes take no column.
    std::size_t spalten = 0;
    for (std::size_t i = 0; i < zeile.size(); ++i) {
        if ((static_cast<unsigned char>(zeile[i]) & 0xC0) == 0x80)
            continue;
        // The cut falls on the first byte of a character, so none is split. Width 80 keeps 79
        // columns; widths 0 and 1 keep one.
        if (++spalten > (breite > 1 ? breite - 1 : 1)) {
            zeile.resize(i);
            break;
        }
    }
    return zeile;
}

TFortschrittsanzeige::TFortschrittsanzeige(bool bloeckeAufTerminal)
    : aktiv(::isatty(STDERR_FILENO) == 1 && !bloeckeAufTerminal), start(std::chrono::steady_clock::now()),
      zuletzt(start)
{
}

void TFortschrittsanzeige::Zeigen(std::uint64_t loesungen, std::uint64_t knoten, double anteil)
{
    if (!aktiv)
        return;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt - start < std::chrono::seconds(1) || jetzt - zuletzt < std::chrono::milliseconds(200))
        return;
    zuletzt = jetzt;
    std::string zeile = Dauer(std::chrono::duration<double>(jetzt - start).count());
    // A negative share means unknown and is left out.
    if (anteil >= 0)
        zeile.append(", ").append(std::to_string(static_cast<int>(anteil * 100))).append(" %");
    zeile.append(", ").append(std::to_string(loesungen)).append(loesungen == 1 ? " Lösung" : " Lösungen");
    zeile.append(" bisher, ").append(std::to_string(knoten)).append(" Knoten");
    std::string ausgabe(1, '\r');
    // The escape sequence clears what a longer previous line left behind.
    ausgabe.append(AufBreite(std::move(zeile), Terminalbreite())).append("\033[K");
    Melden(ausgabe);
    zeileOffen = true;
}

void TFortschrittsanzeige::Ende()
{
    if (!zeileOffen)
        return;
    zeileOffen = false;
    Melden("\r\033[K");
}
