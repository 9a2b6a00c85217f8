#include "reports/frmFiltroUsuarioPermisos.h"

void TFiltroUsuarioPermisos::CreateForm() {
    TForm::CreateForm();
    Forma(397, 178, 504, 345, "Permisos por Usuario", 496, 311);
    Botones(284, 392, 276);

    oGroupBox3 = Grupo(this, "Usuario", 12, 0, 474, 274);
    optTodos = Opcion(oGroupBox3, "Todos", 44, 16, 90, 18, true);
    optUsuarios = Opcion(oGroupBox3, "Por Usuario", 168, 16, 90, 18);
    arrayUsuario = Lista(oGroupBox3, 4, 40, 462, 226, "Usuario", 134, "Descripción", 230);
}

void TFiltroUsuarioPermisos::FormInitialize(TControl* oSender) {
    TFiltroReporte::FormInitialize(oSender);
    CargaUsuarios();
}

void TFiltroUsuarioPermisos::CargaUsuarios() {
    CargaLista(arrayUsuario, " Select usuario, descripcion  from usuarios");
}

void TFiltroUsuarioPermisos::btnGenerarClick(TControl*) {
    const std::string usuario = optTodos->lChecked() ? "0" : Codigo(arrayUsuario).Texto();
    Genera(".\\Reportes\\rptPermisos.rpt", {{"usuario", usuario}});
}
