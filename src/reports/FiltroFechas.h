#pragma once

#include "reports/FiltroReporte.h"

#include <string>

// The report filter dialogs that take a range of dates: a group with "De" and "A", each a
// date picker that starts at today.
class TFiltroFechas : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* oGroupBox2 = nullptr;
    TLabel* oLabel2 = nullptr;
    TDatePicker* dtpDe = nullptr;
    TLabel* oLabel1 = nullptr;
    TDatePicker* dtpA = nullptr;

protected:
    // The group `cTitulo` at l, t, w, h, with its pickers (90 x 20) at `nDe` and `nA` and top
    // `nTop`, each beside its label at `nEtiquetaDe` and `nEtiquetaA`, three pixels lower.
    void Fechas(const std::string& cTitulo, int l, int t, int w, int h, int nEtiquetaDe, int nDe,
                int nEtiquetaA, int nA, int nTop);
};
