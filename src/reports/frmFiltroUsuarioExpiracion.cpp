#include "frmFiltroUsuarioExpiracion.h"

void TFiltroUsuarioExpiracion::CreateForm() {
    TForm::CreateForm();
    Forma(352, 219, 406, 144, "Usuario Expiración", 398, 110);
    Botones(192, 300, 72);

    oGroupBox2 = Grupo(this, "Fechas de Expiración", 8, 12, 382, 54);
    oLabel2 = Etiqueta(oGroupBox2, "De", 73, 23, 15, 14);
    dtpDe = Fecha(oGroupBox2, 96, 20, 90, 20);
    oLabel1 = Etiqueta(oGroupBox2, "A", 200, 23, 8, 14);
    dtpA = Fecha(oGroupBox2, 216, 20, 90, 20);
}

void TFiltroUsuarioExpiracion::FormInitialize(TControl* oSender) {
    TFiltroReporte::FormInitialize(oSender);
}

void TFiltroUsuarioExpiracion::btnGenerarClick(TControl*) {
    Genera(".\\Reportes\\rptUsuarioExpiracion.rpt",
           {{"finicial", dtpDe->dValue()}, {"ffinal", dtpA->dValue()}});
}
