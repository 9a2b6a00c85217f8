/*
 * Builds the "Usuario Expiración" filter window, which holds only the date pair from Fechas.
 * Generating sends those two dates; initialization adds nothing to the base class's.
 */
#include "reports/frmFiltroUsuarioExpiracion.h"

void TFiltroUsuarioExpiracion::CreateForm() {
    TForm::CreateForm();
    Forma(352, 219, 406, 144, "Usuario Expiración", 398, 110);
    Botones(192, 300, 72);

    Fechas("Fechas de Expiración", 8, 12, 382, 54, 73, 96, 200, 216, 20);
}

void TFiltroUsuarioExpiracion::FormInitialize(TControl* oSender) {
    TFiltroFechas::FormInitialize(oSender);
}

void TFiltroUsuarioExpiracion::btnGenerarClick(TControl*) {
    Genera(".\\Reportes\\rptUsuarioExpiracion.rpt",
           {{"finicial", dtpDe->dValue()}, {"ffinal", dtpA->dValue()}});
}
