#pragma once

#include "reports/FiltroFechas.h"

// "Usuario Expiración": the users whose passwords expire between two dates.
class TFiltroUsuarioExpiracion : public TFiltroFechas {
public:
    using TFiltroFechas::TFiltroFechas;

    void CreateForm() override;
    void btnGenerarClick(TControl* oSender) override;
    void FormInitialize(TControl* oSender) override;
};
