#pragma once

#include <QStringList>
#include <optional>

// What zahlenraetsel does before (or instead of) its window: --help and
// --version on standard output without a display, and --pdf AUSGABE DATEI, which
// writes a puzzle and its solution as a PDF on the offscreen platform.

// Answers --help and --version, the first of them among the arguments; the exit
// status when one was answered (1 when standard output could not be written).
std::optional<int> BefehlszeileBeantworten(int argc, const char* const argv[]);

// Whether --pdf is among the arguments; the program then needs no display.
bool PdfVerlangt(int argc, const char* const argv[]);

// --pdf AUSGABE DATEI, with a QGuiApplication in place: reads DATEI (a grid, a
// written calculation or equations, as the window decides its page), solves it with the engine's usual rules and writes the
// two pages to AUSGABE. Returns the exit status: 0 written, 1 DATEI not readable
// or no puzzle or AUSGABE not writable, 2 an argument missing.
int PdfAusgeben(const QStringList& argumente);

// The puzzle file among the arguments (Qt's own options already taken out): the
// first one that is no option, or "" when there is none.
QString DateiArgument(const QStringList& argumente);

