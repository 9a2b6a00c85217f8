/*
 * Builds the date-range group: the captioned box, then "De" and "A", each a label set three pixels
 * below its picker's top.
 */
#include "reports/FiltroFechas.h"

void TFiltroFechas::Fechas(const std::string& cTitulo, int l, int t, int w, int h, int nEtiquetaDe,
                           int nDe, int nEtiquetaA, int nA, int nTop) {
    oGroupBox2 = Grupo(this, cTitulo, l, t, w, h);
    oLabel2 = Etiqueta(oGroupBox2, "De", nEtiquetaDe, nTop + 3, 15, 14);
    dtpDe = Fecha(oGroupBox2, nDe, nTop, 90, 20);
    oLabel1 = Etiqueta(oGroupBox2, "A", nEtiquetaA, nTop + 3, 8, 14);
    dtpA = Fecha(oGroupBox2, nA, nTop, 90, 20);
}
