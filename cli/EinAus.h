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
    int Fehler = 0;       // the errno of the failed call, for a caller with words of its own
};

// The cause of a failed read or write (an errno), in German where it is a common
// one; any other as "Fehler N", followed by the system's own text when
// `systemtext` is set (the inventor names a word list's uncommon failures by their
// number alone).
std::string Ursache(int fehler, bool systemtext = true);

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

// Reads the file `name` (bytes, used as given), or standard input for "-", in
// large blocks. An input that cannot be opened or read throws TEinAusFehler with
// StatusLesefehler: "Die Datei NAME kann nicht gelesen werden: " (or "Die
// Standardeingabe ...") and the cause.
class TEingabe {
public:
    explicit TEingabe(const std::string& name = "-");
    ~TEingabe();
    TEingabe(const TEingabe&) = delete;
    TEingabe& operator=(const TEingabe&) = delete;

    // The next line without its line feed (the last one also without one at the
    // end of the input); false at the end of the input.
    bool ZeileLesen(std::string& zeile);
    // Everything not read yet.
    std::string Rest();

private:
    bool Nachfuellen();

    bool standard;
    std::string wer;  // the input as a failure names it
    int fd;
    std::unique_ptr<char[]> puffer;
    std::size_t anfang = 0;
    std::size_t ende = 0;
    bool zuEnde = false;
};

// The whole content of the file `name`, or of standard input for "-", read by
// TEingabe (and failing as it does).
std::string DateiLesen(const std::string& name);
