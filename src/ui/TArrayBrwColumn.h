#pragma once

#include "ui/Evento.h"
#include "ui/TFont.h"

#include <functional>
#include <optional>
#include <string>

class TArrayBrowse;
class TControl;

// A column of an array grid, made with the grid as parent (`new TArrayBrwColumn(arr)`); the
// grid owns it. Column i of the grid (in the order made) shows element i of each row.
class TArrayBrwColumn {
public:
    // Alignments, as for every control: 0 left, 2 right, 6 centre.
    enum { kIzquierda = 0, kDerecha = 2, kCentro = 6 };

    explicit TArrayBrwColumn(TArrayBrowse* oBrw);
    TArrayBrwColumn(const TArrayBrwColumn&) = delete;
    TArrayBrwColumn& operator=(const TArrayBrwColumn&) = delete;

    const std::string& cHeader() const { return cHeader_; }
    void cHeader(std::string valor);
    int nWidth() const { return nWidth_; }
    void nWidth(int valor);
    int nAlignment() const { return nAlignment_; }
    void nAlignment(int valor);
    // Sort indicator shown in the header: -1 descending, 1 ascending, 0 none. Rows are shown
    // as given; the indicator only tells the order the screen loaded them in.
    int nSort() const { return nSort_; }
    void nSort(int valor);
    bool lVisible() const { return lVisible_; }
    void lVisible(bool valor);
    // Own font; without one the column uses the grid's.
    std::optional<TFont> oFont() const { return oFont_; }
    void oFont(const TFont& fuente);

    // Number of the column in the grid, from 1.
    int nPos() const;
    TArrayBrowse* oBrw() const { return oBrw_; }

    // A data cell of this column was double-clicked: the grid, key flags, x and y in the grid.
    Evento<TControl*, int, int, int> OnDataDblClick;

    // Makes this an image column: given the column, the cell's text and the image number (0
    // when none was chosen yet), returns the number of the grid's image to draw (from 1; any
    // other number draws nothing). An image column shows no text.
    using FuncionImagen = std::function<int(TArrayBrwColumn*, const std::string&, int)>;
    const FuncionImagen& OnGetData() const { return OnGetData_; }
    void OnGetData(FuncionImagen funcion);

private:
    friend class TArrayBrowse; // keeps nWidth_ in step with the user's dragging
    void Avisa();

    TArrayBrowse* oBrw_;
    std::string cHeader_;
    int nWidth_ = 80;
    int nAlignment_ = kIzquierda;
    int nSort_ = 0;
    bool lVisible_ = true;
    std::optional<TFont> oFont_;
    FuncionImagen OnGetData_;
};
