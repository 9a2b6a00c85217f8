/*
 * Builds the "Bitacora por Fecha" filter window: a company group with an all-or-one choice over a
 * list filled from the empresas table, and the date pickers that Fechas creates. FormInitialize
 * runs the base initialization before it loads the list.
 */
#include "reports/frmFiltroBitacoraFecha.h"

void TFiltroBitacoraFecha::CreateForm() {
    TForm::CreateForm();
    Forma(391, 172, 504, 357, "Bitacora por Fecha", 496, 323, 504, 357);
    Botones(292, 392, 288);

    oGroupBox3 = Grupo(this, "Empresa", 8, 0, 474, 242);
    optTodos = Opcion(oGroupBox3, "Todos", 44, 16, 90, 18, true);
    optempresa = Opcion(oGroupBox3, "Por Empresa", 148, 16, 90, 18);
    arrayEmpresas = Lista(oGroupBox3, 8, 44, 462, 194, "Empresa", 99, "Nombre", 323);

    Fechas("Fechas de Inicio", 8, 244, 474, 38, 117, 140, 244, 260, 12);
}

void TFiltroBitacoraFecha::FormInitialize(TControl* oSender) {
    TFiltroFechas::FormInitialize(oSender);
    CargaEmpresas();
}

void TFiltroBitacoraFecha::CargaEmpresas() {
    CargaLista(arrayEmpresas, " Select empresa, nombre_empresa  from empresas", true);
}

void TFiltroBitacoraFecha::btnGenerarClick(TControl*) {
    // 0 stands for every company. Only optTodos is read, so the list's choice counts whenever
    // optTodos is unchecked.
    const long long empresa = optTodos->lChecked() ? 0 : Numero(arrayEmpresas);
    Genera(".\\Reportes\\rptBitacoraFecha.rpt",
           {{"empresa", empresa}, {"finicial", dtpDe->dValue()}, {"ffinal", dtpA->dValue()}});
}
