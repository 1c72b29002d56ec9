#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be read (schreiben false) or written, in German: the
// usual reasons from the state of the file system (the file or its folder is
// missing, it is a folder, no permission), otherwise the system's own text.
QString DateiGrund(const QString& pfad, const QFileDevice& datei, bool schreiben);
