/*
 * Defines a grid column that registers itself with its grid when made, and the grid then owns it.
 * Each setter stores its value and calls Avisa, which has the grid apply the column again; nPos
 * asks the grid for the column's place, so it is 0 until the column is registered.
 */
#include "ui/TArrayBrwColumn.h"

#include "ui/TArrayBrowse.h"

TArrayBrwColumn::TArrayBrwColumn(TArrayBrowse* oBrw) : oBrw_(oBrw) {
    // AgregaColumna stores the column in the grid's owning list, so the grid deletes it.
    oBrw_->AgregaColumna(this);
}

void TArrayBrwColumn::Avisa() {
    oBrw_->ColumnaCambiada(this);
}

void TArrayBrwColumn::cHeader(std::string valor) {
    cHeader_ = std::move(valor);
    Avisa();
}

void TArrayBrwColumn::nWidth(int valor) {
    nWidth_ = valor;
    Avisa();
}

void TArrayBrwColumn::nAlignment(int valor) {
    nAlignment_ = valor;
    Avisa();
}

void TArrayBrwColumn::nSort(int valor) {
    nSort_ = valor;
    Avisa();
}

void TArrayBrwColumn::lVisible(bool valor) {
    lVisible_ = valor;
    Avisa();
}

void TArrayBrwColumn::oFont(const TFont& fuente) {
    oFont_ = fuente;
    Avisa();
}

void TArrayBrwColumn::OnGetData(FuncionImagen funcion) {
    OnGetData_ = std::move(funcion);
    Avisa();
}

int TArrayBrwColumn::nPos() const {
    return oBrw_->PosicionDe(this);
}
