#pragma once

#include "reports/FiltroFechas.h"

// "Bitacora por Usuario": the audit log of one user (or all) in one system (or all) between
// two dates.
class TFiltroBitacoraUsuario : public TFiltroFechas {
public:
    using TFiltroFechas::TFiltroFechas;

    TGroupBox* oGroupBox3 = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optUsuario = nullptr;
    TArrayBrowse* arrayUsuario = nullptr;
    TGroupBox* oGroupBox4 = nullptr;
    TRadio* optTodosS = nullptr;
    TRadio* optSistema = nullptr;
    TArrayBrowse* arraySistema = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaUsuarios();
    void CargaSistemas();
};
