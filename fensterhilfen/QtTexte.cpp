/*
 * Loads Qt's German catalogue and registers it only after loading has succeeded.
 */
#include "QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtTexteDeutsch(QCoreApplication& app)
{
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // As app's child it would otherwise linger until app is destroyed.
        delete uebersetzer;
        return false;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return true;
}
