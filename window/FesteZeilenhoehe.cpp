/*
 * Replaces only the height of the size hint; the width still comes from the base delegate.
 */
#include "FesteZeilenhoehe.h"

TFesteZeilenhoehe::TFesteZeilenhoehe(int hoehe, QObject* parent) : QStyledItemDelegate(parent), hoehe_(hoehe) {}

QSize TFesteZeilenhoehe::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return {QStyledItemDelegate::sizeHint(option, index).width(), hoehe_};
}
