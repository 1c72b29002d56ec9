/*
 * Carries the program's bytes between file descriptors and memory, and turns failed system calls
 * into TEinAusFehler. Output gathers in a TDateiausgabe until the buffer is full or Leeren is
 * called; nothing flushes it on destruction, so whoever writes must end with Leeren. TEingabe
 * hands out one block at a time through anfang and ende, which ZeileLesen and Rest share, so Rest
 * continues where the last line stopped.
 */
#include "EinAus.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "Status.h"

std::string Ursache(int fehler, bool systemtext)
{
    // The texts are sentence ends that callers put after a colon and close with a full stop; "sie"
    // refers to "Die Datei" or "Die Standardausgabe".
    switch (fehler) {
    case EPIPE: return "niemand liest mehr mit";
    case ENOENT: return "es gibt sie nicht";
    case EACCES: return "keine Berechtigung";
    case ENOSPC: return "kein Platz mehr auf dem Gerät";
    case EBADF: return "sie ist geschlossen";
    case EISDIR: return "sie ist ein Verzeichnis";
    case EIO: return "Ein-/Ausgabefehler";
    case EFBIG: return "die Datei wird zu groß";
    case EDQUOT: return "das Kontingent ist erschöpft";
    default:
        return "Fehler " + std::to_string(fehler) + (systemtext ? std::string(": ") + std::strerror(fehler) : "");
    }
}

namespace {

constexpr std::size_t Eingabepuffer = 1 << 16;

void Vollstaendig(int fd, const char* daten, std::size_t zahl, std::string_view name)
{
    while (zahl > 0) {
        // write may accept fewer bytes than offered, so the loop goes on with the remainder.
        const ssize_t geschrieben = ::write(fd, daten, zahl);
        if (geschrieben < 0) {
            const int fehler = errno;
            // A signal interrupted the call before anything was written; that is no failure, so it
            // is tried again.
            if (fehler == EINTR)
                continue;
            throw TEinAusFehler{StatusSchreibfehler,
                                std::string(name) + " kann nicht geschrieben werden: " + Ursache(fehler) + ".", fehler};
        }
        daten += geschrieben;
        zahl -= static_cast<std::size_t>(geschrieben);
    }
}

}  // namespace

TDateiausgabe::TDateiausgabe(int fd_, std::size_t puffergroesse, std::string_view name_)
    : fd(fd_), name(name_), puffer(new char[puffergroesse]), groesse(puffergroesse), terminal(::isatty(fd_) == 1)
{
}

void TDateiausgabe::Schreiben(std::string_view bytes)
{
    // belegt never exceeds groesse, so the subtraction cannot wrap. With 262000 of 262144 bytes
    // held, 200 more do not fit the 144 left, so the buffer goes out first and the new bytes start
    // it afresh.
    if (bytes.size() > groesse - belegt) {
        Leeren();
        // Larger than the whole buffer: written directly, which keeps the order because the buffer
        // has just been emptied.
        if (bytes.size() > groesse) {
            Vollstaendig(fd, bytes.data(), bytes.size(), name);
            return;
        }
    }
    std::memcpy(puffer.get() + belegt, bytes.data(), bytes.size());
    belegt += bytes.size();
}

void TDateiausgabe::Leeren()
{
    const std::size_t zahl = belegt;
    // Reset before writing: if the write throws, a later Leeren, such as the one in Melden, does
    // not try the same bytes again.
    belegt = 0;
    Vollstaendig(fd, puffer.get(), zahl, name);
}

TDateiausgabe& Standardausgabe()
{
    static TDateiausgabe ausgabe(STDOUT_FILENO, 1 << 18, "Die Standardausgabe");
    return ausgabe;
}

TDateiausgabe& Fehlerausgabe()
{
    static TDateiausgabe ausgabe(STDERR_FILENO, 1 << 12, "Die Standardfehlerausgabe");
    return ausgabe;
}

void Melden(std::string_view meldung, TDateiausgabe& bericht, TDateiausgabe& meldungen)
{
    // Flushing the report first keeps both streams in order where they end in the same place.
    bericht.Leeren();
    meldungen.Schreiben(meldung);
    meldungen.Leeren();
}

TEingabe::TEingabe(const std::string& name)
    : standard(name == "-"), wer(standard ? "Die Standardeingabe" : "Die Datei " + name),
      fd(standard ? STDIN_FILENO : ::open(name.c_str(), O_RDONLY | O_CLOEXEC)), puffer(new char[Eingabepuffer])
{
    // Throwing from the constructor means the destructor does not run, so the invalid descriptor
    // is never closed.
    if (fd < 0) {
        const int fehler = errno;
        throw TEinAusFehler{StatusLesefehler, wer + " kann nicht gelesen werden: " + Ursache(fehler) + ".", fehler};
    }
}

TEingabe::~TEingabe()
{
    // Standard input belongs to the process and stays open.
    if (!standard)
        ::close(fd);
}

// Overwrites the buffer, so the caller must have taken all unread bytes before. Once the end was
// seen it stays the end, and read is not called again.
bool TEingabe::Nachfuellen()
{
    if (zuEnde)
        return false;
    for (;;) {
        const ssize_t gelesen = ::read(fd, puffer.get(), Eingabepuffer);
        if (gelesen < 0) {
            const int fehler = errno;
            if (fehler == EINTR)
                continue;
            throw TEinAusFehler{StatusLesefehler, wer + " kann nicht gelesen werden: " + Ursache(fehler) + ".",
                                fehler};
        }
        anfang = 0;
        ende = static_cast<std::size_t>(gelesen);
        zuEnde = gelesen == 0;
        return !zuEnde;
    }
}

// "AB\nCD" gives AB, then CD, then false; an empty line gives true with an empty text. A line that
// crosses blocks is joined from its pieces. A carriage return is kept.
bool TEingabe::ZeileLesen(std::string& zeile)
{
    zeile.clear();
    bool etwasGelesen = false;
    for (;;) {
        if (anfang == ende && !Nachfuellen())
            return etwasGelesen;
        etwasGelesen = true;
        const char* start = puffer.get() + anfang;
        const auto* umbruch = static_cast<const char*>(std::memchr(start, '\n', ende - anfang));
        if (umbruch != nullptr) {
            zeile.append(start, umbruch);
            anfang += static_cast<std::size_t>(umbruch - start) + 1;
            return true;
        }
        zeile.append(start, ende - anfang);
        anfang = ende;
    }
}

std::string TEingabe::Rest()
{
    std::string inhalt;
    // Takes first what ZeileLesen left in the buffer, then each further block.
    do
        inhalt.append(puffer.get() + anfang, ende - anfang);
    while (Nachfuellen());
    anfang = ende;
    return inhalt;
}

std::string DateiLesen(const std::string& name) { return TEingabe(name).Rest(); }
