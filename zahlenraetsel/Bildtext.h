#pragma once

// The drawing of a puzzle (Loesungsbild.h) as rich text for a read-only box:
// monospaced, the marked places bold, underlined and on a light yellow.

#include <QString>
#include <vector>

#include "Loesungsbild.h"

class QTextEdit;
class QWidget;

QString BildHtml(const std::vector<TBildzeile>& bild);
// The drawing as plain text, line by line, for tests and screen readers.
QString BildText(const std::vector<TBildzeile>& bild);
// A read-only box for a drawing, with its object and accessible names.
QTextEdit* BildBox(QWidget* parent, const QString& name, const QString& zugang);
// Makes the box as high as a drawing of so many lines.
void BildHoeheSetzen(QTextEdit* box, int zeilen);
