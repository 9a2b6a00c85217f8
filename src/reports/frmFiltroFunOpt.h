#pragma once

#include "reports/FiltroReporte.h"

// "Reporte Función/Opción por Sistema": the functions and options of one system (or all).
class TFiltroFunOpt : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* grupo = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optSistema = nullptr;
    TArrayBrowse* arraySistema = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaSistemas();
};
