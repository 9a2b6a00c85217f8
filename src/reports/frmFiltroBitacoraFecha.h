#pragma once

#include "reports/FiltroFechas.h"

// "Bitacora por Fecha": the audit log of one company (or all) between two dates.
class TFiltroBitacoraFecha : public TFiltroFechas {
public:
    using TFiltroFechas::TFiltroFechas;

    TGroupBox* oGroupBox3 = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optempresa = nullptr;
    TArrayBrowse* arrayEmpresas = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaEmpresas();
};
