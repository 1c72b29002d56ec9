#include "Aufrufhilfe.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdlib>

namespace {

QtMessageHandler VorigeBehandlung = nullptr;
QString FehlendeOberflaeche;

void OhneOberflaeche(QtMsgType art, const QMessageLogContext& kontext, const QString& meldung)
{
    if (art != QtFatalMsg) {
        if (VorigeBehandlung)
            VorigeBehandlung(art, kontext, meldung);
        else
            TextSchreiben(stderr, qFormatLogMessage(art, kontext, meldung) + u'\n');
        return;
    }
    // Qt's own fatal text advises reinstalling the program, which does not help
    // without a display; its warnings before it have already said what failed.
    TextSchreiben(stderr, FehlendeOberflaeche);
    std::_Exit(1);
}

}  // namespace

bool TextSchreiben(std::FILE* strom, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const auto laenge = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, laenge, strom) == laenge && std::fflush(strom) == 0;
}

void OberflaechenFehlerMelden(bool an, const QString& meldung)
{
    if (an) {
        FehlendeOberflaeche = meldung;
        VorigeBehandlung = qInstallMessageHandler(OhneOberflaeche);
    } else {
        qInstallMessageHandler(VorigeBehandlung);
    }
}
