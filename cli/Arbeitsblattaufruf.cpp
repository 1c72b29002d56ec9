// Starts the worksheet writer and hands it the puzzles through a pipe.

#include "Arbeitsblattaufruf.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>

#include "Erklaerung.h"
#include "Rechnung.h"
#include "Rechnungssuche.h"
#include "Formnachrechnung.h"
#include "Text.h"

extern char** environ;

namespace {

// Without an explanation the list stays empty, and ArbeitsblattErstellen then writes no block for
// it. Zeilen and Gezeichnet are read with the same index, so Gezeichnet must have an entry for
// each line.
std::vector<TWegzeile> Wegzeilen(const std::optional<TErklaerung>& erklaerung)
{
    std::vector<TWegzeile> zeilen;
    if (!erklaerung)
        return zeilen;
    for (std::size_t i = 0; i < erklaerung->Zeilen.size(); ++i)
        zeilen.push_back({erklaerung->Zeilen[i], erklaerung->Gezeichnet[i]});
    return zeilen;
}

}  // namespace

std::vector<TWegzeile> Wegzeilen(const TRechnung& rechnung, const TRegeln& regeln)
{
    return Wegzeilen(ErklaerungFinden(rechnung, regeln));
}

std::vector<TWegzeile> Wegzeilen(const TZahlenraetsel& raetsel, const TRegeln& regeln)
{
    return Wegzeilen(ErklaerungFinden(raetsel, regeln));
}

// Sets the addition out as a column and fills the same lines with digits for the solution. The
// caller must pass a puzzle that parses, passes the preparation and has a solution, because the
// results are unpacked and solution 0 is read without asking.
TBlattEintrag Wortblatteintrag(std::u32string_view aufgabe, bool loesungsweg)
{
    std::vector<std::u32string> woerter;
    for (std::size_t anfang = 0; anfang <= aufgabe.size();) {
        // At the last word find_first_of returns npos, which std::min turns into the end of the
        // text; anfang then becomes size + 1 and ends the loop.
        const std::size_t ende = std::min(aufgabe.find_first_of(U"+=", anfang), aufgabe.size());
        woerter.emplace_back(aufgabe.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    std::size_t breite = 0;
    for (const std::u32string& wort : woerter)
        breite = std::max(breite, wort.size());
    std::vector<std::u32string> zeilen;
    // SEND+MORE=MONEY has breite 5, so each line is 7 wide: "   SEND", "+  MORE", seven dashes, "
    // MONEY". The rule goes in just before the last word, and neither the first word nor the sum
    // gets a plus.
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i + 1 == woerter.size())
            zeilen.push_back(std::u32string(breite + 2, U'-'));
        zeilen.push_back((i > 0 && i + 1 < woerter.size() ? U"+ " : U"  ")
                         + std::u32string(breite - woerter[i].size(), U' ') + woerter[i]);
    }

    const auto gelesen = RechnungLesen(aufgabe);
    const TRechnung& rechnung = std::get<TRechnung>(gelesen);
    const TRegeln regeln;
    const auto loesungen = RechnungLoesen(*std::get<0>(RechnungVorbereiten(rechnung, regeln)), 1);
    const std::uint8_t* ziffern = loesungen.Loesung(0);
    TBlattEintrag eintrag;
    for (const std::u32string& zeile : zeilen) {
        std::u32string gefuellt = zeile;
        // A letter's position in Symbole is also its index in ziffern. Characters that are not
        // symbols, such as the blanks, the plus and the rule, stay as they are, so puzzle and
        // solution keep the same columns.
        for (char32_t& zeichen : gefuellt)
            if (const std::size_t symbol = rechnung.Symbole.find(zeichen); symbol != std::u32string::npos)
                zeichen = static_cast<char32_t>(U'0' + ziffern[symbol]);
        eintrag.Raetsel.push_back(NachUtf8(zeile));
        eintrag.Loesung.push_back(NachUtf8(gefuellt));
    }
    if (loesungsweg)
        eintrag.Loesungsweg = Wegzeilen(rechnung, regeln);
    return eintrag;
}

namespace {

std::optional<std::string> Schreiberpfad()
{
    char pfad[PATH_MAX];
    // readlink writes no terminating zero, so the string below is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0)
        return std::nullopt;
    std::string ordner(pfad, static_cast<std::size_t>(n));
    ordner.erase(ordner.rfind('/') + 1);
    // The writer is looked for beside the running program first, then in the libexec directory
    // next to the program's own; the first executable one wins.
    for (const std::string& kandidat :
         {ordner + "knobelkaefig-arbeitsblatt", ordner + "../libexec/knobelkaefig/knobelkaefig-arbeitsblatt"})
        if (::access(kandidat.c_str(), X_OK) == 0)
            return kandidat;
    return std::nullopt;
}

// A pipe may take only part of the text per call, so writing resumes after the bytes accepted so
// far, and a call interrupted by a signal is repeated.
bool AllesSchreiben(int fd, const std::string& text)
{
    std::size_t geschrieben = 0;
    while (geschrieben < text.size()) {
        const ssize_t n = ::write(fd, text.data() + geschrieben, text.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

TBlattEintrag FormBlatteintrag(const std::u32string& text, TForm form, const TRegeln& regeln, bool loesungsweg)
{
    TBlattEintrag eintrag;
    // Empty lines are left out because an empty line ends a block in the text that
    // ArbeitsblattErstellen sends; one inside the puzzle would split it.
    for (const std::u32string_view zeile : TextZeilen(text))
        if (!zeile.empty())
            eintrag.Raetsel.push_back(NachUtf8(zeile));
    const TNachgerechneteForm geloest = FormNachrechnen(text, form, regeln);
    for (const std::u32string& zeile : AusgefuelltesRaetsel(geloest.Raetsel, geloest.Loesung.Loesung(0)))
        eintrag.Loesung.push_back(NachUtf8(zeile));
    if (loesungsweg)
        eintrag.Loesungsweg = Wegzeilen(geloest.Raetsel, regeln);
    return eintrag;
}

// Returns nothing on success and otherwise the message to show.
std::optional<std::string> ArbeitsblattErstellen(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattEintrag>& eintraege)
{
    const auto programm = Schreiberpfad();
    if (!programm)
        return "Arbeitsblätter schreibt das Programm knobelkaefig-arbeitsblatt, das hier fehlt (es braucht cairo und "
               "pango).";
    // Each entry is sent as the puzzle lines, an empty line, the solution lines and an empty line.
    // A solution path follows as a further block, its lines marked by one tab, or by two if
    // Gezeichnet is set.
    std::string eingabe;
    for (const TBlattEintrag& eintrag : eintraege) {
        for (const std::string& zeile : eintrag.Raetsel)
            eingabe += zeile + "\n";
        eingabe += "\n";
        for (const std::string& zeile : eintrag.Loesung)
            eingabe += zeile + "\n";
        eingabe += "\n";
        for (const TWegzeile& zeile : eintrag.Loesungsweg)
            eingabe += (zeile.Gezeichnet ? "\t\t" : "\t") + zeile.Text + "\n";
        if (!eintrag.Loesungsweg.empty())
            eingabe += "\n";
    }
    int rohr[2];
    // O_CLOEXEC keeps the child from inheriting the pipe's write end, which would hold back the
    // end of its own input. The copy that dup2 makes on standard input does not carry the flag and
    // stays open.
    if (::pipe2(rohr, O_CLOEXEC) != 0)
        return "Das Programm knobelkaefig-arbeitsblatt lässt sich nicht starten.";
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[0], STDIN_FILENO);
    std::string name = *programm;
    std::string ziel = datei;
    std::string kopf = titel;
    char* argumente[] = {name.data(), ziel.data(), kopf.data(), nullptr};
    pid_t kind = 0;
    const int start = ::posix_spawn(&kind, programm->c_str(), &aktionen, nullptr, argumente, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    ::close(rohr[0]);
    if (start != 0) {
        ::close(rohr[1]);
        return "Das Programm knobelkaefig-arbeitsblatt lässt sich nicht starten.";
    }
    // A writer that ends early closes the pipe: its status tells why, not a SIGPIPE.
    struct sigaction ignorieren {};
    struct sigaction vorher {};
    ignorieren.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignorieren, &vorher);
    // The result is not needed, as the exit status below decides. Closing the write end afterwards
    // gives the writer its end of input and must come before waitpid, or both processes could wait
    // for each other. SIGPIPE is ignored only after the spawn, so the child does not inherit that
    // setting.
    AllesSchreiben(rohr[1], eingabe);
    ::close(rohr[1]);
    ::sigaction(SIGPIPE, &vorher, nullptr);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    // An end by a signal counts as failure just like a nonzero exit code. For the target "-" the
    // message names standard output instead of a file.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return (datei == "-" ? std::string("Das Arbeitsblatt ließ sich nicht auf die Standardausgabe")
                             : "Das Arbeitsblatt " + datei + " ließ sich nicht")
            + " schreiben (die Meldung von knobelkaefig-arbeitsblatt steht darüber).";
    return std::nullopt;
}

