#include "reports/frmFiltroFunOpt.h"

void TFiltroFunOpt::CreateForm() {
    TForm::CreateForm();
    Forma(394, 213, 504, 367, "Reporte Función/Opción por Sistema", 496, 333);
    Botones(284, 392, 296);

    grupo = Grupo(this, "Sistema", 8, 0, 474, 290);
    optTodos = Opcion(grupo, "Todos", 20, 16, 90, 18, true);
    optSistema = Opcion(grupo, "Por Sistema", 144, 16, 90, 18);
    arraySistema = Lista(grupo, 8, 44, 462, 246, "Sistema", 134, "Nombre", 230);
}

void TFiltroFunOpt::FormInitialize(TControl* oSender) {
    TFiltroReporte::FormInitialize(oSender);
    CargaSistemas();
}

void TFiltroFunOpt::CargaSistemas() {
    CargaLista(arraySistema, " Select * from sistema");
}

void TFiltroFunOpt::btnGenerarClick(TControl*) {
    const std::string sistema = optTodos->lChecked() ? "0" : Codigo(arraySistema).Texto();
    Genera(".\\Reportes\\rptFuncionesOpciones.rpt", {{"sistema", sistema}});
}
