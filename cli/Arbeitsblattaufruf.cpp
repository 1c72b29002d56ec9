// Starts the worksheet writer and hands it the puzzles through a pipe.

#include "Arbeitsblattaufruf.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Formnachrechnung.h"
#include "Text.h"

extern char** environ;

namespace {

std::optional<std::string> Schreiberpfad()
{
    char pfad[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", pfad, sizeof pfad - 1);
    if (n <= 0)
        return std::nullopt;
    std::string ordner(pfad, static_cast<std::size_t>(n));
    ordner.erase(ordner.rfind('/') + 1);
    for (const std::string& kandidat :
         {ordner + "knobelkaefig-arbeitsblatt", ordner + "../libexec/knobelkaefig/knobelkaefig-arbeitsblatt"})
        if (::access(kandidat.c_str(), X_OK) == 0)
            return kandidat;
    return std::nullopt;
}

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

TBlattEintrag FormBlatteintrag(const std::u32string& text, TForm form, const TRegeln& regeln)
{
    TBlattEintrag eintrag;
    for (const std::u32string_view zeile : TextZeilen(text))
        if (!zeile.empty())
            eintrag.Raetsel.push_back(NachUtf8(zeile));
    const TNachgerechneteForm geloest = FormNachrechnen(text, form, regeln);
    for (const std::u32string& zeile : AusgefuelltesRaetsel(geloest.Raetsel, geloest.Loesung.Loesung(0)))
        eintrag.Loesung.push_back(NachUtf8(zeile));
    return eintrag;
}

std::optional<std::string> ArbeitsblattErstellen(const std::string& datei, const std::string& titel,
                                                 const std::vector<TBlattEintrag>& eintraege)
{
    const auto programm = Schreiberpfad();
    if (!programm)
        return "Arbeitsblätter schreibt das Programm knobelkaefig-arbeitsblatt, das hier fehlt (es braucht cairo und "
               "pango).";
    std::string eingabe;
    for (const TBlattEintrag& eintrag : eintraege) {
        for (const std::string& zeile : eintrag.Raetsel)
            eingabe += zeile + "\n";
        eingabe += "\n";
        for (const std::string& zeile : eintrag.Loesung)
            eingabe += zeile + "\n";
        eingabe += "\n";
    }
    int rohr[2];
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
    AllesSchreiben(rohr[1], eingabe);
    ::close(rohr[1]);
    ::sigaction(SIGPIPE, &vorher, nullptr);
    int status = 0;
    while (::waitpid(kind, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return (datei == "-" ? std::string("Das Arbeitsblatt ließ sich nicht auf die Standardausgabe")
                             : "Das Arbeitsblatt " + datei + " ließ sich nicht")
            + " schreiben (die Meldung von knobelkaefig-arbeitsblatt steht darüber).";
    return std::nullopt;
}
