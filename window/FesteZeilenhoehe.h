#pragma once

#include <QStyledItemDelegate>

// Draws list entries as usual but gives every entry the same fixed height.
class TFesteZeilenhoehe : public QStyledItemDelegate {
    Q_OBJECT
public:
    TFesteZeilenhoehe(int hoehe, QObject* parent);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int hoehe_;
};
