#include "reports/frmFiltroBitacoraUsuario.h"

void TFiltroBitacoraUsuario::CreateForm() {
    TForm::CreateForm();
    Forma(367, 101, 499, 550, "Bitacora por Usuario", 491, 516, 499, 550);
    Botones(284, 392, 480);

    oGroupBox3 = Grupo(this, "Usuario", 8, 0, 474, 290);
    optTodos = Opcion(oGroupBox3, "Todos", 16, 16, 70, 18, true);
    optUsuario = Opcion(oGroupBox3, "Por Usuario", 96, 16, 90, 18);
    arrayUsuario = Lista(oGroupBox3, 8, 44, 462, 242, "Usuario", 134, "Descripción", 230);

    oGroupBox4 = Grupo(this, "Sistema", 8, 292, 474, 142);
    optTodosS = Opcion(oGroupBox4, "Todos", 16, 16, 70, 18, true);
    optSistema = Opcion(oGroupBox4, "Por Sistema", 96, 16, 90, 18);
    arraySistema = Lista(oGroupBox4, 12, 36, 458, 102, "Sistema", 109, "Nombre", 300);

    Fechas("Fechas de Inicio", 8, 436, 474, 38, 117, 140, 244, 260, 12);
}

void TFiltroBitacoraUsuario::FormInitialize(TControl* oSender) {
    TFiltroFechas::FormInitialize(oSender);
    CargaUsuarios();
    CargaSistemas();
}

void TFiltroBitacoraUsuario::CargaUsuarios() {
    CargaLista(arrayUsuario, " Select usuario, descripcion from usuarios");
}

void TFiltroBitacoraUsuario::CargaSistemas() {
    CargaLista(arraySistema, " Select sistema, nombre from sistema");
}

void TFiltroBitacoraUsuario::btnGenerarClick(TControl*) {
    const std::string usuario = optTodos->lChecked() ? "0" : Codigo(arrayUsuario).Texto();
    const std::string sistema = optTodosS->lChecked() ? "0" : Codigo(arraySistema).Texto();
    Genera(".\\Reportes\\rptBitacoraUsuario.rpt", {{"usuario", usuario},
                                                   {"finicial", dtpDe->dValue()},
                                                   {"ffinal", dtpA->dValue()},
                                                   {"sistema", sistema}});
}
