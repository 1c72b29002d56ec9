#include "Fensterlage.h"

#include <algorithm>

QPoint Fensterlage(const QRect& verfuegbar, const QSize& rahmen)
{
    const auto achse = [](int anfang, int platz, int laenge) { return anfang + std::max(0, (platz - laenge) / 2); };
    return {achse(verfuegbar.left(), verfuegbar.width(), rahmen.width()),
            achse(verfuegbar.top(), verfuegbar.height(), rahmen.height())};
}
