/*
 * Answers the command line first, then sets up the application and runs the window's event loop.
 */
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <optional>

#include "AlfaLoeser.h"
#include "Aufruf.h"
#include "QtTexte.h"
#include "Texte.h"

int main(int argc, char* argv[])
{
    // Tests for presence, not value: a status of 0 also ends the program here, before QApplication
    // needs a display.
    if (const std::optional<int> status = BefehlszeileBeantworten(argc, argv))
        return *status;
    // Set only around the constructor, which ends the process itself when no platform plugin can
    // start.
    FehlendeOberflaecheMelden(true);
    QApplication app(argc, argv);
    FehlendeOberflaecheMelden(false);
    QApplication::setApplicationName(Texte::Anwendungstitel);
    QGuiApplication::setDesktopFileName(QStringLiteral("knobelkaefig"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/knobelkaefig.png")));
    // The toolkit's own texts (context menus) in German, like the rest of the window.
    if (!QtTexteDeutsch(app))
        qWarning("Knobelkäfig: Qts deutsche Texte (qtbase_de.qm) fehlen in %s; die Kontextmenüs bleiben englisch.",
                 qUtf8Printable(QLibraryInfo::path(QLibraryInfo::TranslationsPath)));

    // Declared after app and so destroyed before it, as widgets need a living QApplication.
    TAlphametic fenster;
    fenster.show();
    return QApplication::exec();
}
