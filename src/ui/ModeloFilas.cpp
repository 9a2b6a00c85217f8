/*
 * Answers every query straight from the grid, holding no copy of its data. Counts come from the
 * grid's array data and columns, and cell text from element c of row r. Views learn of changes
 * only through Reinicia, the Redibuja methods and Suelta. Once Suelta clears brw_, every query
 * answers empty.
 */
#include "ui/ModeloFilas.h"

#include "ui/Alineacion.h"
#include "ui/TArrayBrowse.h"

#include <QFont>

ModeloFilas::ModeloFilas(TArrayBrowse* brw, QObject* padre)
    : QAbstractTableModel(padre), brw_(brw) {}

int ModeloFilas::rowCount(const QModelIndex& padre) const {
    // A valid parent gives 0, as a flat table needs: only the root has rows.
    return brw_ && !padre.isValid() ? static_cast<int>(brw_->aArrayData().size()) : 0;
}

int ModeloFilas::columnCount(const QModelIndex& padre) const {
    return brw_ && !padre.isValid() ? static_cast<int>(brw_->aCols().size()) : 0;
}

QVariant ModeloFilas::data(const QModelIndex& indice, int rol) const {
    if (!brw_ || !indice.isValid() || indice.row() >= rowCount() ||
        indice.column() >= columnCount()) {
        return {};
    }
    TArrayBrwColumn* col = brw_->aCols()[static_cast<std::size_t>(indice.column())];
    switch (rol) {
    case Qt::DisplayRole: {
        // A column with OnGetData draws a picture and has no text; the picture goes out under
        // kRolImagen below.
        if (col->OnGetData()) {
            return {};
        }
        const Fila& fila = brw_->aArrayData()[static_cast<std::size_t>(indice.row())];
        const auto e = static_cast<std::size_t>(indice.column());
        // A row shorter than the column count shows an empty cell rather than reading past its
        // end.
        return e < fila.size() ? QString::fromStdString(fila[e].Texto()) : QString();
    }
    case kRolImagen: {
        if (!col->OnGetData()) {
            return {};
        }
        const QPixmap imagen = brw_->ImagenDe(col, indice.row());
        return imagen.isNull() ? QVariant() : QVariant(imagen);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Alineacion::Horizontal(col->nAlignment()) | Qt::AlignVCenter);
    case Qt::FontRole:
        return col->oFont() ? QVariant(col->oFont()->Qt()) : QVariant();
    default:
        return {};
    }
}

QVariant ModeloFilas::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
    if (!brw_ || orientacion == Qt::Vertical || seccion < 0 || seccion >= columnCount()) {
        // The record selector draws its own mark and no row numbers.
        return {};
    }
    if (rol == Qt::DisplayRole) {
        return QString::fromStdString(brw_->aCols()[static_cast<std::size_t>(seccion)]->cHeader());
    }
    return {};
}

Qt::ItemFlags ModeloFilas::flags(const QModelIndex& indice) const {
    return indice.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ModeloFilas::Reinicia(const std::function<void()>& cambio) {
    beginResetModel();
    // The change runs between begin and end, so views drop their indexes before the counts change.
    cambio();
    endResetModel();
}

void ModeloFilas::Redibuja() {
    if (rowCount() > 0 && columnCount() > 0) {
        // One rectangle covers every cell: with 3 rows and 2 columns, index(0,0) to index(2,1).
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

void ModeloFilas::RedibujaFila(int fila) {
    if (fila >= 0 && fila < rowCount() && columnCount() > 0) {
        emit dataChanged(index(fila, 0), index(fila, columnCount() - 1));
    }
}

void ModeloFilas::RedibujaCabecera() {
    if (columnCount() > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

void ModeloFilas::Suelta() {
    beginResetModel();
    brw_ = nullptr;
    endResetModel();
}
