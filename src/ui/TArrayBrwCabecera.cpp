/*
 * Draws an array grid's header, either across the top with the column titles and optional filter
 * boxes, or down the left as the record selector. Across the top it keeps a bottom viewport margin
 * one box high, and ColocaCajas places one QLineEdit per section there; signals for section count,
 * size and moves, along with updateGeometries and font changes, keep the boxes sized and placed.
 * sizeHint adds the box height to the title height so the view leaves room for both. Down the
 * left, paintSection adds a triangle beside the current row.
 */
#include "ui/TArrayBrwCabecera.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

TArrayBrwCabecera::TArrayBrwCabecera(Qt::Orientation orientacion, QWidget* padre)
    : QHeaderView(orientacion, padre) {
    if (orientacion == Qt::Horizontal) {
        // Only the header across the top has filter boxes to keep in step.
        connect(this, &QHeaderView::sectionCountChanged, this, [this] { AjustaCajas(); });
        connect(this, &QHeaderView::sectionResized, this, [this] { ColocaCajas(); });
        connect(this, &QHeaderView::sectionMoved, this, [this] { ColocaCajas(); });
    }
}

int TArrayBrwCabecera::AltoCaja() const {
    // A box is the font's height plus 8 pixels: a 14-pixel font gives 22.
    return fontMetrics().height() + 8;
}

void TArrayBrwCabecera::AlturaTitulos(int altura) {
    alturaTitulos_ = altura;
    AjustaMargenes();
}

void TArrayBrwCabecera::FiltroVisible(bool visible) {
    filtro_ = visible;
    AjustaCajas();
    AjustaMargenes();
}

QLineEdit* TArrayBrwCabecera::Caja(int columna) const {
    return columna >= 0 && columna < static_cast<int>(cajas_.size())
               ? cajas_[static_cast<std::size_t>(columna)]
               : nullptr;
}

void TArrayBrwCabecera::AlineacionMarca(int nAlignment) {
    alineacionMarca_ = nAlignment;
    viewport()->update();
}

QSize TArrayBrwCabecera::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal) {
        // With titles at 0 and a style height of 24, the bar on adds a 22-pixel box for 46 in all.
        s.setHeight((alturaTitulos_ > 0 ? alturaTitulos_ : s.height()) +
                    (filtro_ ? AltoCaja() : 0));
    }
    return s;
}

void TArrayBrwCabecera::AjustaMargenes() {
    if (orientation() != Qt::Horizontal) {
        return;
    }
    // The titles are painted in the viewport; the boxes live in the margin below it.
    setViewportMargins(0, 0, 0, filtro_ ? AltoCaja() : 0);
    updateGeometry();
    // The view lays out its header again on geometriesChanged, picking up the new height hint.
    emit geometriesChanged();
    ColocaCajas();
}

void TArrayBrwCabecera::AjustaCajas() {
    if (orientation() != Qt::Horizontal) {
        return;
    }
    // With the bar off, every box is deleted; with it on, there is one per section, indexed by
    // logical section.
    const auto n = static_cast<std::size_t>(filtro_ ? count() : 0);
    while (cajas_.size() > n) {
        delete cajas_.back();
        cajas_.pop_back();
    }
    while (cajas_.size() < n) {
        auto* caja = new QLineEdit(this);
        // Each box keeps the column it was made for, which is its index in cajas_.
        const int columna = static_cast<int>(cajas_.size());
        caja->setFrame(true);
        caja->setClearButtonEnabled(false);
        connect(caja, &QLineEdit::textEdited, this, [this, columna](const QString& texto) {
            if (AlEditar) {
                AlEditar(columna, texto);
            }
        });
        cajas_.push_back(caja);
    }
    ColocaCajas();
}

void TArrayBrwCabecera::ColocaCajas() {
    const int alto = AltoCaja();
    for (std::size_t i = 0; i < cajas_.size(); ++i) {
        QLineEdit* caja = cajas_[i];
        const int s = static_cast<int>(i);
        // Hidden and zero-width columns hide their box.
        if (isSectionHidden(s) || sectionSize(s) <= 0) {
            caja->hide();
            continue;
        }
        // sectionViewportPosition follows scrolling and moved sections; each box sits in the
        // bottom strip of the header.
        caja->setGeometry(sectionViewportPosition(s), height() - alto, sectionSize(s), alto);
        caja->show();
    }
}

void TArrayBrwCabecera::updateGeometries() {
    QHeaderView::updateGeometries();
    ColocaCajas();
}

void TArrayBrwCabecera::changeEvent(QEvent* evento) {
    QHeaderView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange) {
        // The box height depends on the font, so the margin and the boxes are redone before the
        // grid is told.
        AjustaMargenes();
        if (AlCambiarFuente) {
            AlCambiarFuente();
        }
    }
}

void TArrayBrwCabecera::paintSection(QPainter* pintor, const QRect& rect, int seccion) const {
    QHeaderView::paintSection(pintor, rect, seccion);
    // Only the selector draws a mark, and only on the current row's section.
    if (orientation() != Qt::Vertical || !selectionModel() ||
        selectionModel()->currentIndex().row() != seccion) {
        return;
    }
    // The current row's mark: a small triangle pointing at the row.
    const int alto = std::max(6, std::min(rect.height(), rect.width()) / 2);
    const int ancho = alto * 2 / 3;
    int x = rect.left() + 4;
    // 6 centres the mark and 2 puts it on the right; any other value puts it on the left.
    if (alineacionMarca_ == 6) {
        x = rect.center().x() - ancho / 2;
    } else if (alineacionMarca_ == 2) {
        x = rect.right() - 4 - ancho;
    }
    const double y = rect.center().y() + 0.5;
    QPainterPath triangulo;
    triangulo.moveTo(x, y - alto / 2.0);
    triangulo.lineTo(x + ancho, y);
    triangulo.lineTo(x, y + alto / 2.0);
    triangulo.closeSubpath();
    pintor->save();
    // The style leaves an empty clip region behind after drawing the section.
    pintor->setClipRect(rect);
    pintor->setRenderHint(QPainter::Antialiasing);
    pintor->fillPath(triangulo, palette().color(QPalette::WindowText));
    pintor->restore();
}
