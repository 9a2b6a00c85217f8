/*
 * Builds labels, buttons and grid columns with their parent, bounds, text and optional font, and
 * returns them uncreated, so the caller finishes each control's setup.
 */
#include "ui/Maqueta.h"

#include "ui/TArrayBrowse.h"
#include "ui/TArrayBrwColumn.h"
#include "ui/TBtnBmp.h"
#include "ui/TLabel.h"

namespace {

// Shared by label and button; returning the control lets it wrap the new expression.
template <class Control>
Control* Coloca(Control* c, const Maqueta::Marco& m, const std::optional<TFont>& fuente) {
    c->SetBounds(m.left, m.top, m.width, m.height);
    if (fuente) {
        c->oFont(*fuente);
    }
    return c;
}

} // namespace

TLabel* Maqueta::Etiqueta(TControl* padre, const Marco& m, const std::string& texto,
                          const std::optional<TFont>& fuente) {
    auto* etiqueta = Coloca(new TLabel(padre), m, fuente);
    etiqueta->cText(texto);
    return etiqueta;
}

TBtnBmp* Maqueta::Boton(TControl* padre, const Marco& m, const std::string& texto,
                        const std::string& bitmap, const std::optional<TFont>& fuente) {
    auto* boton = Coloca(new TBtnBmp(padre), m, fuente);
    boton->cText(texto);
    // An empty bitmap name leaves the button with no images set.
    if (!bitmap.empty()) {
        boton->oBitmaps(bitmap);
    }
    return boton;
}

TArrayBrwColumn* Maqueta::Columna(TArrayBrowse* lista, const std::string& titulo, int ancho,
                                  const std::optional<TFont>& fuente) {
    // A column takes no bounds: only its header and width are set.
    auto* columna = new TArrayBrwColumn(lista);
    columna->cHeader(titulo);
    columna->nWidth(ancho);
    if (fuente) {
        columna->oFont(*fuente);
    }
    return columna;
}
