/*
 * Keeps the record selector's width, alignment and font, and tells the owning grid after every
 * change.
 */
#include "ui/TBrwRecSel.h"

#include "ui/TArrayBrowse.h"

TBrwRecSel::TBrwRecSel(TArrayBrowse* oBrw) : oBrw_(oBrw) {
    oBrw_->PonSelector(this);
}

// Unlike the public constructor, this one does not register with the grid.
TBrwRecSel::TBrwRecSel(TArrayBrowse* oBrw, PorDefecto) : oBrw_(oBrw) {}

void TBrwRecSel::Avisa() {
    oBrw_->SelectorCambiado();
}

void TBrwRecSel::nWidth(int valor) {
    nWidth_ = valor;
    Avisa();
}

void TBrwRecSel::nAlignment(int valor) {
    nAlignment_ = valor;
    Avisa();
}

void TBrwRecSel::oFont(const TFont& fuente) {
    oFont_ = fuente;
    Avisa();
}
