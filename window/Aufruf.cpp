/*
 * Matches the arguments against two fixed options, writes the answer and turns the write's success
 * into an exit status.
 */
#include "Aufruf.h"

#include <QString>
#include <cstring>

#include "Aufrufhilfe.h"
#include "Texte.h"
#include "Version.h"

namespace {

int Ausgeben(const QString& text)
{
    if (TextSchreiben(stdout, text))
        return 0;
    // The result of this second write is ignored; the status is 1 either way.
    TextSchreiben(stderr, Texte::AusgabeFehler);
    return 1;
}

}  // namespace

std::optional<int> BefehlszeileBeantworten(int argc, const char* const argv[])
{
    // Skips argv[0], the program name; "--version --help" prints only the version.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return Ausgeben(Texte::Hilfe);
        if (std::strcmp(argv[i], "--version") == 0)
            return Ausgeben(Texte::VersionVor + QString::fromUtf8(ProgrammVersion.data(),
                                                                  static_cast<qsizetype>(ProgrammVersion.size()))
                            + u'\n');
    }
    return std::nullopt;
}

void FehlendeOberflaecheMelden(bool an)
{
    OberflaechenFehlerMelden(an, Texte::KeineOberflaeche);
}
