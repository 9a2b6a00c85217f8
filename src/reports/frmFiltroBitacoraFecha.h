#pragma once

#include "FiltroReporte.h"

// "Bitacora por Fecha": the audit log of one company (or all) between two dates.
class TFiltroBitacoraFecha : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* oGroupBox3 = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optempresa = nullptr;
    TArrayBrowse* arrayEmpresas = nullptr;
    TGroupBox* oGroupBox2 = nullptr;
    TLabel* oLabel2 = nullptr;
    TDatePicker* dtpDe = nullptr;
    TLabel* oLabel1 = nullptr;
    TDatePicker* dtpA = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaEmpresas();
};
