/*
 * Tests the path from the most specific cause to the most general; the first match wins and the
 * device's error text is the last resort.
 */
#include "Dateigrund.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include "RaetselTexte.h"

QString DateiGrund(const QString& pfad, const QFileDevice& datei, bool schreiben)
{
    const QFileInfo info(pfad);
    if (info.isDir())
        return RaetselTexte::GrundVerzeichnis;
    if (!schreiben && !info.exists())
        return RaetselTexte::GrundFehlt;
    if (schreiben && !info.absoluteDir().exists())
        return RaetselTexte::GrundOrdnerFehlt.arg(QDir::toNativeSeparators(info.absolutePath()));
    // A missing file is no obstacle to writing, so writability counts only if it exists.
    if (datei.error() == QFileDevice::PermissionsError || (!schreiben && !info.isReadable())
        || (schreiben && info.exists() && !info.isWritable()))
        return RaetselTexte::GrundBerechtigung;
    return datei.errorString();
}
