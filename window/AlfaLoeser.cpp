#include "AlfaLoeser.h"

// Placeholder until the window is written.
TAlphametic::TAlphametic(QWidget* parent) : QMainWindow(parent) {}
