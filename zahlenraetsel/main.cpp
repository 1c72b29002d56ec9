/*
 * Chooses between three ways to run: an answer on the command line without any Qt application, PDF
 * output without a display, or the window. The choice is made from the raw arguments, because each
 * way needs a different application object or none.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <optional>

#include "Aufrufhilfe.h"
#include "Befehlszeile.h"
#include "QtTexte.h"
#include "RaetselFenster.h"
#include "RaetselTexte.h"

namespace {

const QString KeineOberflaeche = QStringLiteral(
    "zahlenraetsel: Das Fenster lässt sich nicht öffnen, denn keine grafische Oberfläche ist erreichbar\n"
    "(DISPLAY oder WAYLAND_DISPLAY). Ohne Fenster schreibt zahlenraetsel --pdf AUSGABE DATEI ein Rätsel\n"
    "und seine Lösung als PDF.\n");

}  // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = BefehlszeileBeantworten(argc, argv))
        return *status;
    if (PdfVerlangt(argc, argv)) {
        // Painting text needs a QGuiApplication, and that a platform: the
        // offscreen one needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The platform is read when the application is constructed, so the variable must be set
        // before.
        QGuiApplication app(argc, argv);
        return PdfAusgeben(QGuiApplication::arguments());
    }
    // Qt aborts inside the QApplication constructor when no platform can be loaded, so the message
    // is armed only around it.
    OberflaechenFehlerMelden(true, KeineOberflaeche);
    QApplication app(argc, argv);
    OberflaechenFehlerMelden(false);
    QApplication::setApplicationName(RaetselTexte::Anwendungstitel);
    QGuiApplication::setDesktopFileName(QStringLiteral("zahlenraetsel"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zahlenraetsel.png")));
    if (!QtTexteDeutsch(app))
        qWarning("Zahlenrätsel: Qts deutsche Texte (qtbase_de.qm) fehlen in %s; die Standarddialoge bleiben englisch.",
                 qUtf8Printable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));

    TRaetselFenster fenster;
    // QApplication has already taken its own options out of this list.
    const QString datei = DateiArgument(QApplication::arguments());
    fenster.show();
    if (!datei.isEmpty())
        fenster.oeffnen(datei);
    return QApplication::exec();
}
