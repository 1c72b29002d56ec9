#pragma once

// Reading and writing of the companion through the file descriptors themselves,
// so that every failure is seen: a failed read or write throws TEinAusFehler,
// which main turns into a message on standard error and its exit status.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct TEinAusFehler {
    int Status;           // StatusSchreibfehler or StatusLesefehler
    std::string Meldung;  // German, without the program name
};

// Output to a file descriptor through one large buffer and large writes. Leeren
// writes what the buffer holds; a write that fails throws TEinAusFehler.
class TDateiausgabe {
public:
    TDateiausgabe(int fd, std::size_t puffergroesse, std::string_view name);

    void Schreiben(std::string_view bytes);
    // Room for at least n bytes (n at most the buffer's size) at the end of the
    // buffer, writing it out first when needed; Belegt then takes the bytes up to
    // ende into the output.
    char* Platz(std::size_t n)
    {
        if (groesse - belegt < n)
            Leeren();
        return puffer.get() + belegt;
    }
    void Belegt(const char* ende) { belegt = static_cast<std::size_t>(ende - puffer.get()); }
    // Writes what `schreiben` puts at the place it is given (at most n bytes; it
    // returns their end): straight into the buffer when n fits it, else into a
    // buffer of its own, kept for the next time, and out from there.
    template <typename F>
    void Einsetzen(std::size_t n, F&& schreiben)
    {
        if (n <= groesse) {
            Belegt(schreiben(Platz(n)));
            return;
        }
        uebergross.resize(n);
        const char* ende = schreiben(uebergross.data());
        Schreiben(std::string_view(uebergross.data(), static_cast<std::size_t>(ende - uebergross.data())));
    }
    void Leeren();
    // Whether the descriptor is a terminal (then each report block is written at once).
    bool IstTerminal() const { return terminal; }

private:
    int fd;
    std::string name;
    std::unique_ptr<char[]> puffer;
    std::size_t groesse;
    std::size_t belegt = 0;
    bool terminal;
    std::string uebergross;  // for Einsetzen with more than the buffer holds
};

// Standard output and standard error of the program.
TDateiausgabe& Standardausgabe();
TDateiausgabe& Fehlerausgabe();

// Writes a message (with its final line break) to `meldungen` at once, after what
// `bericht` holds so far; by default to standard error after standard output.
void Melden(std::string_view meldung, TDateiausgabe& bericht = Standardausgabe(),
            TDateiausgabe& meldungen = Fehlerausgabe());

// The whole content of the file `name` (bytes, used as given), or of standard
// input for "-"; a file that cannot be opened or read throws TEinAusFehler with
// StatusLesefehler.
std::string DateiLesen(const std::string& name);

// Reads standard input line by line; a failed read throws TEinAusFehler.
class TEingabe {
public:
    explicit TEingabe(int fd = 0);
    // The next line without its line feed; false at the end of the input.
    bool ZeileLesen(std::string& zeile);

private:
    bool Nachfuellen();

    int fd;
    std::unique_ptr<char[]> puffer;
    std::size_t anfang = 0;
    std::size_t ende = 0;
    bool zuEnde = false;
};
