#include "reports/frmFiltroHistUsuario.h"

void TFiltroHistUsuario::CreateForm() {
    TForm::CreateForm();
    Forma(394, 213, 504, 367, "Historico de Usuario", 496, 333);
    Botones(284, 392, 296);

    grupo = Grupo(this, "Usuario", 8, 0, 474, 290);
    optTodos = Opcion(grupo, "Todos", 20, 16, 90, 18, true);
    optUsuarios = Opcion(grupo, "Por Usuario", 144, 16, 90, 18);
    arrayUsuario = Lista(grupo, 8, 44, 462, 246, "Usuario", 134, "Descripción", 230);
}

void TFiltroHistUsuario::FormInitialize(TControl* oSender) {
    TFiltroReporte::FormInitialize(oSender);
    CargaUsuarios();
}

void TFiltroHistUsuario::CargaUsuarios() {
    CargaLista(arrayUsuario, " Select usuario, descripcion  from usuarios");
}

void TFiltroHistUsuario::btnGenerarClick(TControl*) {
    const std::string usuario = optTodos->lChecked() ? "0" : Codigo(arrayUsuario).Texto();
    Genera(".\\Reportes\\rptHistModPWD.rpt", {{"usuario", usuario}});
}
