#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

// A text box of the window: fixed-width font, no wrapping, Tab moves on; a
// read-only one can still be selected from by mouse and keyboard.
QPlainTextEdit* RaetselTextbox(QWidget* parent, const QString& name, const QString& zugang, bool nurLesen);
