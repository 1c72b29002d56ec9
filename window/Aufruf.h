#pragma once

#include <optional>

// What the program does before its window exists: the options that need no
// display, and a message instead of an abort when there is no display.

// Answers --help and --version on standard output, without a display and in
// German; the first of the two among the arguments counts, every other argument
// is left to Qt and the window. Returns the exit status when one was answered:
// 0, or 1 when standard output could not be written.
std::optional<int> BefehlszeileBeantworten(int argc, const char* const argv[]);

// While switched on, a fatal message from Qt ends the program with a German
// message on standard error and status 1 instead of an abort. QGuiApplication's
// constructor reports in this way that no platform could be opened: no display
// to connect to, a platform plugin that is missing or does not load. Qt's other
// messages go on to the handler that was there before.
void FehlendeOberflaecheMelden(bool an);
