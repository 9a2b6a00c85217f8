#pragma once

#include <QStyledItemDelegate>

// Paints the cells of an array grid: the marquee (whole row, and with style 4 the current
// cell in a stronger colour) and the pictures of image columns, placed as the column aligns.
class TArrayBrwDelegado final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void nMarqueeStyle(int valor) { marquesina_ = valor; }

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;

private:
    int marquesina_ = 5;
};
