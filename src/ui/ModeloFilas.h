#pragma once

#include <QAbstractTableModel>
#include <functional>

class TArrayBrowse;

// The Qt model over the rows an array grid shows: model row r is the grid's r-th shown row,
// model column c its c-th column (element c of the row). Image columns hand their picture to
// the delegate under kRolImagen instead of a text.
class ModeloFilas final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kRolImagen = Qt::UserRole + 1;

    ModeloFilas(TArrayBrowse* brw, QObject* padre);

    int rowCount(const QModelIndex& padre = {}) const override;
    int columnCount(const QModelIndex& padre = {}) const override;
    QVariant data(const QModelIndex& indice, int rol) const override;
    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

    // The shown rows or the columns were replaced.
    void Reinicia(const std::function<void()>& cambio);
    // The cells changed in place: every row, or only `fila` (from 0).
    void Redibuja();
    void RedibujaFila(int fila);
    void RedibujaCabecera();
    // The grid is being destroyed: from now on the model is empty.
    void Suelta();

private:
    TArrayBrowse* brw_;
};
