#pragma once

#include <QString>
#include <cstdio>

// What a window program does before its window exists, shared by both windows.

// Writes all of text, UTF-8 encoded, and flushes the stream; false when the
// stream refuses it.
bool TextSchreiben(std::FILE* strom, const QString& text);

// While switched on, a fatal message from Qt ends the program with meldung on
// standard error and status 1 instead of an abort. QGuiApplication's constructor
// reports in this way that no platform could be opened: no display to connect
// to, a platform plugin that is missing or does not load. Qt's other messages go
// on to the handler that was there before.
void OberflaechenFehlerMelden(bool an, const QString& meldung = {});
