#pragma once

#include <QString>

class QDialog;
class QWidget;

// The short manual inside the program (F1) and the box "Über Zahlenrätsel".

// Each page with an example of its layout, the rules below the pages, the keys,
// as rich text.
QString HandbuchHtml();

// The program's name, its version and its licence, as rich text.
QString UeberHtml();

// A window beside parent with the manual and a button "Schließen", about 76
// characters wide and 36 lines high, at most nine tenths of the screen's free
// area; it goes when closed. Not yet shown.
QDialog* HandbuchFenster(QWidget* parent);

// Shows "Über Zahlenrätsel" as a modal message box with the window's icon.
void UeberZeigen(QWidget* parent);
