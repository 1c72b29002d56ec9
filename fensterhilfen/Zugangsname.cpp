/*
 * Builds a label's accessible name from its purpose and current text.
 */
#include "Zugangsname.h"

#include <QLabel>

void ZweckUndTextNennen(QLabel* label, const QString& zweck)
{
    const QString text = label->text();
    label->setAccessibleName(text.isEmpty() ? zweck : zweck + QStringLiteral(": ") + text);
}
