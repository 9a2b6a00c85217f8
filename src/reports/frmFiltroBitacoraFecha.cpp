#include "frmFiltroBitacoraFecha.h"

void TFiltroBitacoraFecha::CreateForm() {
    TForm::CreateForm();
    Forma(391, 172, 504, 357, "Bitacora por Fecha", 496, 323, 504, 357);
    Botones(292, 392, 288);

    oGroupBox3 = Grupo(this, "Empresa", 8, 0, 474, 242);
    optTodos = Opcion(oGroupBox3, "Todos", 44, 16, 90, 18, true);
    optempresa = Opcion(oGroupBox3, "Por Empresa", 148, 16, 90, 18);
    arrayEmpresas = Lista(oGroupBox3, 8, 44, 462, 194, "Empresa", 99, "Nombre", 323);

    oGroupBox2 = Grupo(this, "Fechas de Inicio", 8, 244, 474, 38);
    oLabel2 = Etiqueta(oGroupBox2, "De", 117, 15, 15, 14);
    dtpDe = Fecha(oGroupBox2, 140, 12, 90, 20);
    oLabel1 = Etiqueta(oGroupBox2, "A", 244, 15, 8, 14);
    dtpA = Fecha(oGroupBox2, 260, 12, 90, 20);
}

void TFiltroBitacoraFecha::FormInitialize(TControl* oSender) {
    TFiltroReporte::FormInitialize(oSender);
    CargaEmpresas();
}

void TFiltroBitacoraFecha::CargaEmpresas() {
    CargaLista(arrayEmpresas, " Select empresa, nombre_empresa  from empresas", true);
}

void TFiltroBitacoraFecha::btnGenerarClick(TControl*) {
    const long long empresa = optTodos->lChecked() ? 0 : Numero(arrayEmpresas);
    Genera(".\\Reportes\\rptBitacoraFecha.rpt",
           {{"empresa", empresa}, {"finicial", dtpDe->dValue()}, {"ffinal", dtpA->dValue()}});
}
