#pragma once

#include "ui/TFont.h"

#include <optional>

class TArrayBrowse;

// The record-selector column at the left of an array grid, marking the current row. Every
// grid has one (24 pixels wide unless told otherwise); making one with the grid as parent,
// `new TBrwRecSel(arr)`, gives the grid this one instead. The grid owns it.
class TBrwRecSel {
public:
    explicit TBrwRecSel(TArrayBrowse* oBrw);
    TBrwRecSel(const TBrwRecSel&) = delete;
    TBrwRecSel& operator=(const TBrwRecSel&) = delete;

    int nWidth() const { return nWidth_; }
    void nWidth(int valor);
    // Where the row mark is drawn: 0 left, 2 right, 6 centre.
    int nAlignment() const { return nAlignment_; }
    void nAlignment(int valor);
    std::optional<TFont> oFont() const { return oFont_; }
    void oFont(const TFont& fuente);

private:
    friend class TArrayBrowse;
    struct PorDefecto {};
    // The grid's own selector, made before any layout code runs.
    TBrwRecSel(TArrayBrowse* oBrw, PorDefecto);
    void Avisa();

    TArrayBrowse* oBrw_;
    int nWidth_ = 24;
    int nAlignment_ = 0;
    std::optional<TFont> oFont_;
};
