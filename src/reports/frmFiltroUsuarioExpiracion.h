#pragma once

#include "FiltroReporte.h"

// "Usuario Expiración": the users whose passwords expire between two dates.
class TFiltroUsuarioExpiracion : public TFiltroReporte {
public:
    using TFiltroReporte::TFiltroReporte;

    TGroupBox* oGroupBox2 = nullptr;
    TLabel* oLabel2 = nullptr;
    TDatePicker* dtpDe = nullptr;
    TLabel* oLabel1 = nullptr;
    TDatePicker* dtpA = nullptr;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
};
