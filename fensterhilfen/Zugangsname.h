#pragma once

#include <QString>

class QLabel;

// Names a label whose text changes (a progress or status line) for assistive
// technology: its purpose, then the text it shows now ("Fortschritt der Suche:
// 42 %"), or the purpose alone while it is empty. Qt reads a label by its text
// only as long as it has no name of its own; without one, an empty line would
// have no name and a full one would not say what it is. Call after every change
// of the text.
void ZweckUndTextNennen(QLabel* label, const QString& zweck);
