#include "Aufruf.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Texte.h"
#include "Version.h"

namespace {

// Writes all of text, UTF-8 encoded; false when the stream refuses it.
bool Schreiben(std::FILE* strom, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto laenge = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, laenge, strom) == laenge && std::fflush(strom) == 0;
}

int Ausgeben(const QString& text)
{
    if (Schreiben(stdout, text))
        return 0;
    Schreiben(stderr, Texte::AusgabeFehler);
    return 1;
}

QtMessageHandler VorigeBehandlung = nullptr;

void OhneOberflaeche(QtMsgType art, const QMessageLogContext& kontext, const QString& meldung)
{
    if (art != QtFatalMsg) {
        if (VorigeBehandlung)
            VorigeBehandlung(art, kontext, meldung);
        else
            Schreiben(stderr, qFormatLogMessage(art, kontext, meldung) + u'\n');
        return;
    }
    // Qt's own fatal text advises reinstalling the program, which does not help
    // without a display; its warnings before it have already said what failed.
    Schreiben(stderr, Texte::KeineOberflaeche);
    std::_Exit(1);
}

}  // namespace

std::optional<int> BefehlszeileBeantworten(int argc, const char* const argv[])
{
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
    if (an)
        VorigeBehandlung = qInstallMessageHandler(OhneOberflaeche);
    else
        qInstallMessageHandler(VorigeBehandlung);
}
