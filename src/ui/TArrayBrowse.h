#pragma once

#include "base/Valor.h"
#include "ui/ArrayBrwFilas.h"
#include "ui/Evento.h"
#include "ui/FiltroFilas.h"
#include "ui/TArrayBrwColumn.h"
#include "ui/TBrwRecSel.h"
#include "ui/TControl.h"
#include "ui/TImageList.h"

#include <QPixmap>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ModeloFilas;
class QLineEdit;
class QObject;
class QTableView;
class TArrayBrwCabecera;
class TArrayBrwDelegado;

// Grid over an in-memory array of rows. The layout makes it, its columns
// (`new TArrayBrwColumn(arr)`, column i shows element i of each row) and optionally its
// record selector (`new TBrwRecSel(arr)`), sets the properties and ends with Create();
// the screen then hands it rows with SetArray.
//
// Events: OnChange(grid, row changed) when the user moves to another row or cell, and when
// GoTop/GoBottom/GoTo move a grid that has rows (then always with true); replacing, refreshing
// or writing the data from code fires nothing. Typing in the filter bar brings the first
// matching row forward and fires OnChange(grid, true) when that is another row than before.
// OnClick(grid) when the user clicks a cell.
class TArrayBrowse : public TControl {
public:
    // Marquee styles: the whole row and the current cell, or the whole row.
    enum { kMarcoFilaYCelda = 4, kMarcoFila = 5 };

    explicit TArrayBrowse(TControl* oParent);
    ~TArrayBrowse() override;

    using TControl::Create;

    void Create() override;

    // Columns in order (the record selector is not among them) and the record selector.
    const std::vector<TArrayBrwColumn*>& aCols() const { return aCols_; }
    TBrwRecSel* oRecSel() const { return recSel_.get(); }

    int nMarqueeStyle() const { return nMarqueeStyle_; }
    void nMarqueeStyle(int valor);
    // Height of the column titles in pixels (0: the style's own).
    int nHeaderHeight() const { return nHeaderHeight_; }
    void nHeaderHeight(int valor);
    bool lFilterBar() const { return lFilterBar_; }
    void lFilterBar(bool valor);
    bool lAllowColSizing() const { return lAllowColSizing_; }
    void lAllowColSizing(bool valor);
    // Kept for the layouts; no column of the program is editable, so it changes nothing.
    bool lFastEdit() const { return lFastEdit_; }
    void lFastEdit(bool valor) { lFastEdit_ = valor; }
    bool lVScroll() const { return lVScroll_; }
    void lVScroll(bool valor);
    const TImageList& oImageList() const { return oImageList_; }
    void oImageList(const TImageList& lista);

    // Replaces the data with a copy of `aRows` (moved in when given an rvalue). Elements
    // beyond the columns stay in the rows, unseen. Texts in the filter bar stay and apply to
    // the new rows. The current row becomes the first. Fires nothing.
    void SetArray(std::vector<Fila> aRows);

    // The rows shown, in order: all of them, or while filtered only those that pass. Change
    // their elements in place and then call Refresh().
    ArrayBrwFilas aArrayData() const;
    void aArrayData(std::vector<Fila> aRows) { SetArray(std::move(aRows)); }
    // Every row, whatever the filter bar hides, in the order given to SetArray. Elements may
    // be changed in place (then Refresh()); rows are added or removed only through SetArray.
    std::span<Fila> aArrayCompleto() { return filas_; }

    // Current row, from 1 (0 when the grid has no rows); Bookmark() is the same number.
    int nArrayAt() const;
    int Bookmark() const { return nArrayAt(); }
    // Selected column, from 1 (0 when there is no current cell).
    int nColSel() const;

    // Value in the current row of a column given by number (from 1) or by header text (case
    // ignored); without a column, of the selected column. Nothing (a null Valor) when there is
    // no current row, no such column or the row has no such element.
    Valor GetValue() const;
    Valor GetValue(int nCol) const;
    Valor GetValue(const std::string& cHeader) const;
    // Writes that cell of the current row and redraws the row. Fires nothing.
    void SetValue(int nCol, const Valor& valor);
    void SetValue(const std::string& cHeader, const Valor& valor);

    // Redraws after the rows were changed in place. The rows shown stay the same ones (the
    // filter is applied again at the next keystroke in the filter bar); with lTop the current
    // row becomes the first. Fires nothing.
    void Refresh(bool lTop = false);
    void GoTop();
    void GoBottom();
    // Moves to row nRow (from 1; clamped to the rows there are).
    void GoTo(int nRow);

    Evento<TControl*, bool> OnChange;
    Evento<TControl*> OnClick;

    // The adapter's own access, for the columns, the model, tests and benchmarks.
    QTableView* Vista() const { return vista_; }
    QLineEdit* CajaFiltro(int nCol) const;
    void AgregaColumna(TArrayBrwColumn* columna);
    void ColumnaCambiada(TArrayBrwColumn* columna);
    int PosicionDe(const TArrayBrwColumn* columna) const;
    void PonSelector(TBrwRecSel* selector);
    void SelectorCambiado();
    QPixmap ImagenDe(TArrayBrwColumn* columna, int fila) const;

private:
    int ColumnaPorCabecera(const std::string& cHeader) const;
    Fila* FilaActual() const;
    void Refiltra();
    void FiltroEditado(int columna, const QString& texto);
    // Makes row `fila` (from 0) current without firing anything.
    void PonActual(int fila);
    void AplicaColumna(std::size_t i);
    void AplicaOrden();
    void AplicaSelector();
    void AjustaAltoFilas();
    void MovidoPorUsuario(int filaNueva, int filaAntes);

    std::vector<Fila> filas_;             // every row; stable until the next SetArray
    std::vector<std::uint32_t> visibles_; // positions in filas_ of the rows shown
    FiltroFilas filtro_;

    std::vector<TArrayBrwColumn*> aCols_;
    std::vector<std::unique_ptr<TArrayBrwColumn>> columnas_;
    std::unique_ptr<TBrwRecSel> recSel_;
    TImageList oImageList_;

    int nMarqueeStyle_ = kMarcoFila;
    int nHeaderHeight_ = 0;
    bool lFilterBar_ = false;
    bool lAllowColSizing_ = true;
    bool lFastEdit_ = false;
    bool lVScroll_ = true;
    bool silencio_ = false; // moves made from code fire nothing
    int columnaActual_ = 0; // selected column (from 0) while the model is reset

    QTableView* vista_ = nullptr;
    ModeloFilas* modelo_ = nullptr;
    TArrayBrwCabecera* cabecera_ = nullptr;
    TArrayBrwCabecera* selector_ = nullptr;
    TArrayBrwDelegado* delegado_ = nullptr;
    // Context of every signal connection; destroyed first, so nothing calls into a grid
    // that is going away.
    std::unique_ptr<QObject> contexto_;
};
