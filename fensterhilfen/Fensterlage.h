#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the frame of a window of the given size goes on a screen whose free area
// (without panels and docks) is verfuegbar: its top-left corner. The frame is
// centred; along an axis where it does not fit, it starts at the area's left or
// top edge, so that the title bar and the controls at the top left stay on the
// screen and only the right or bottom part is cut off.
QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen);
