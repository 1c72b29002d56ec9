#pragma once

#include <QString>

// The short manual inside the program (F1) and the text of "Über Zahlenrätsel",
// both as rich text for Qt's text widgets.

// Each page with an example of its layout, the rules below the pages, the keys.
QString HandbuchHtml();

// The program's name, its version and its licence.
QString UeberHtml();
