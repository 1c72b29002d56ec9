#pragma once

#include <QPalette>

// The colours of the window and every control in it: the form's white with black
// text, whatever colour scheme the desktop has. With the form's background alone
// given, a dark scheme would paint its light text on the white form and darken
// the boxes and the list around the white output. Every role of every group is
// set, since a role left unset is taken from the scheme; inactive windows look
// the same, the selection is white on dark blue. Windows of their own (message
// boxes, tooltips, context menus) keep the desktop's colours.
QPalette Formfarben();
