/*
 * Paints each grid cell after clearing the focus frame, so the whole row alone shows the marquee.
 * With marquee style 4, the current cell is also drawn as selected, in a darker highlight with
 * white text. A cell whose data carries a picture under the model's image role gets the item panel
 * drawn, then the picture placed by the column's alignment in place of text. Any other cell goes
 * to the standard delegate painting.
 */
#include "ui/TArrayBrwDelegado.h"

#include "ui/ModeloFilas.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>

void TArrayBrwDelegado::paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
                              const QModelIndex& indice) const {
    QStyleOptionViewItem op(opcion);
    const auto* vista = qobject_cast<const QAbstractItemView*>(opcion.widget);
    const bool celdaActual = vista && vista->currentIndex() == indice;
    // The row is the marquee; only style 4 marks the cell as well.
    op.state &= ~QStyle::State_HasFocus;
    if (marquesina_ == 4 && celdaActual) {
        // The darker colour goes into the colour group the view paints with, active or inactive,
        // so the current cell stands out whether or not the window has focus.
        const QPalette::ColorGroup grupo =
            (op.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        op.palette.setColor(grupo, QPalette::Highlight,
                            op.palette.color(grupo, QPalette::Highlight).darker(140));
        op.palette.setColor(grupo, QPalette::HighlightedText, Qt::white);
        op.state |= QStyle::State_Selected;
    }

    const QVariant imagen = indice.data(ModeloFilas::kRolImagen);
    if (!imagen.isValid()) {
        QStyledItemDelegate::paint(pintor, op, indice);
        return;
    }
    initStyleOption(&op, indice);
    // The style draws only the background and selection panel; the picture takes the place of the
    // text.
    op.text.clear();
    QStyle* estilo = op.widget ? op.widget->style() : QApplication::style();
    estilo->drawPrimitive(QStyle::PE_PanelItemViewItem, &op, pintor, op.widget);
    const QPixmap p = imagen.value<QPixmap>();
    const QSize tam = p.deviceIndependentSize().toSize();
    // Leaves a margin of 2 pixels left and right and 1 above and below. For example, a 100x20 cell
    // at the origin gives a 96x18 area, and a centred 16x16 picture lands at x 42, y 2.
    const QRect area = op.rect.adjusted(2, 1, -2, -1);
    const QRect destino = QStyle::alignedRect(op.direction, op.displayAlignment, tam, area);
    pintor->drawPixmap(destino, p);
}
