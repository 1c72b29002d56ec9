#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include "AlfaLoeser.h"
#include "Texte.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(Texte::Anwendungstitel);
    QGuiApplication::setDesktopFileName(QStringLiteral("knobelkaefig"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/knobelkaefig.png")));
    // The toolkit's own texts (context menus) in German, like the rest of the window.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    TAlphametic fenster;
    fenster.show();
    return QApplication::exec();
}
