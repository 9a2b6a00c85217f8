#pragma once

#include "reports/FiltroReporte.h"

// "Historico de Usuario": when the passwords of one user (or all) were changed.
class TFiltroHistUsuario : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* grupo = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optUsuarios = nullptr;
    TArrayBrowse* arrayUsuario = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaUsuarios();
};
