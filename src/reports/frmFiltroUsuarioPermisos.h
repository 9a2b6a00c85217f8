#pragma once

#include "reports/FiltroReporte.h"

// "Permisos por Usuario": the profiles of one user (or all) and what each grants.
class TFiltroUsuarioPermisos : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* oGroupBox3 = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optUsuarios = nullptr;
    TArrayBrowse* arrayUsuario = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaUsuarios();
};
