#pragma once

#include "reports/FiltroFechas.h"
#include "ui/TComboBox.h"

// "Bitacora por Función": the audit log of one function (or all) of one system (or all), of
// one company (or all), between two dates.
class TFiltroBitacoraFuncion : public TFiltroFechas {
public:
    using TFiltroFechas::TFiltroFechas;

    TGroupBox* oGroupBox3 = nullptr;
    TRadio* optTodos = nullptr;
    TRadio* optempresa = nullptr;
    TArrayBrowse* arrayEmpresas = nullptr;
    TGroupBox* oGroupBox5 = nullptr;
    TRadio* optTodosS = nullptr;
    TRadio* optSistema = nullptr;
    TComboBox* cmbSistema = nullptr;
    TGroupBox* oGroupBox4 = nullptr;
    TRadio* optTodasF = nullptr;
    TRadio* optFuncion = nullptr;
    TComboBox* cmbFuncion = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
    void CargaEmpresas();
    void CargaSistemas();
    void CargaFuncion();
    void cmbSistemaChange(TControl* oSender);
};
