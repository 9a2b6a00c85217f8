/*
 * Makes list rows as tall as their word-wrapped text. sizeHint measures the text at the viewport's
 * width, and paint draws it wrapped and never elided. A viewport resize makes the view lay out its
 * items again, so every row is measured afresh. The delegate watches the viewport it is given from
 * construction on.
 */
#include "ui/DelegadoRenglones.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QStyle>

namespace {
// Room the style keeps around an item's text: its margins and the focus frame.
constexpr int kMargenTexto = 8;
constexpr int kMargenAlto = 4;
} // namespace

DelegadoRenglones::DelegadoRenglones(QAbstractItemView* vista)
    : QStyledItemDelegate(vista), vista_(vista) {
    vista_->viewport()->installEventFilter(this);
}

QSize DelegadoRenglones::sizeHint(const QStyleOptionViewItem& opcion,
                                  const QModelIndex& indice) const {
    QStyleOptionViewItem o(opcion);
    initStyleOption(&o, indice);
    // Kept at least 1, so a collapsed viewport still yields a usable measuring rectangle.
    const int ancho = std::max(vista_->viewport()->width() - kMargenTexto, 1);
    const QRect texto =
        QFontMetrics(o.font).boundingRect(QRect(0, 0, ancho, 1 << 16), Qt::TextWordWrap, o.text);
    const int unRenglon = QStyledItemDelegate::sizeHint(opcion, indice).height();
    // A row is never shorter than the style's one-line row.
    return {ancho, std::max(unRenglon, texto.height() + kMargenAlto)};
}

void DelegadoRenglones::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                              const QModelIndex& indice) const {
    QStyleOptionViewItem o(opcion);
    o.features |= QStyleOptionViewItem::WrapText;
    o.textElideMode = Qt::ElideNone;
    QStyledItemDelegate::paint(pintor, o, indice);
}

bool DelegadoRenglones::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Resize) {
        // The rows' heights depend on the width: they are measured again.
        vista_->doItemsLayout();
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
