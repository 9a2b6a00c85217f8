#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// Shows each item of a narrow list whole: a caption wider than the list goes on as many lines
// as it needs, broken between words, and the rows follow the list's width when it changes.
class DelegadoRenglones : public QStyledItemDelegate {
public:
    explicit DelegadoRenglones(QAbstractItemView* vista);

    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QAbstractItemView* vista_;
};
