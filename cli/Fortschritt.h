#pragma once

// Progress of a long run on standard error, one line that is rewritten, when
// standard error is a terminal.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

// The width of the terminal on standard error: its own report, else $COLUMNS, else 80.
std::size_t Terminalbreite();

// A duration as a progress line shows it: "m:ss", "h:mm:ss", then days and years.
std::string Dauer(double sekunden);

// The line cut to breite - 1 columns, every character one column: a line that
// reaches the last column wraps on some terminals, and a carriage return then no
// longer goes back to its start.
std::string AufBreite(std::string zeile, std::size_t breite);

// The progress of one puzzle's search: nothing during its first second, then the
// time gone, the solutions so far and the nodes tried, on one line of standard
// error rewritten at most five times a second. Nothing at all when standard error
// is not a terminal, nor when the report's blocks go to that terminal as well
// (the report itself shows the progress then, and a line between its blocks would
// tear them). Ende clears the line, before the closing lines.
class TFortschrittsanzeige {
public:
    explicit TFortschrittsanzeige(bool bloeckeAufTerminal);
    TFortschrittsanzeige(const TFortschrittsanzeige&) = delete;
    TFortschrittsanzeige& operator=(const TFortschrittsanzeige&) = delete;

    bool Aktiv() const { return aktiv; }
    // anteil: the share of the search done, from 0 to 1, or negative when unknown.
    void Zeigen(std::uint64_t loesungen, std::uint64_t knoten, double anteil = -1);
    void Ende();

private:
    bool aktiv;
    bool zeileOffen = false;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point zuletzt;
};
