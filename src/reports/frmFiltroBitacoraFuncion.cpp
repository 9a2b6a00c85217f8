/*
 * Builds the "Bitacora por Función" filter window: an all-or-one company list, two dates, and two
 * combos where the function combo shows only the functions of the system picked in the system
 * combo. FormInitialize loads the companies, then the systems, then the functions. Generating
 * passes each choice, or "0" (0 for the company) when its "all" option is checked.
 */
#include "reports/frmFiltroBitacoraFuncion.h"

#include "base/Cadena.h"
#include "data/FilasConsulta.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

namespace {

// Every combo is made the same way, in the kSoloLista style.
TComboBox* Combo(TControl* padre, int l, int t, int w, int h) {
    auto* combo = new TComboBox(padre);
    combo->SetBounds(l, t, w, h);
    combo->nStyle(TComboBox::kSoloLista);
    return combo;
}

// Offers the first column of every row of `sql`; "NINGUNO" when there is none.
void LlenaCombo(TComboBox* combo, clsConexion& cnx, const std::string& sql) {
    // Items are appended, never cleared, so a caller that refills a combo must empty it first.
    const std::vector<Fila> filas = FilasConsulta::De(cnx.Conexion(), sql);
    for (const Fila& fila : filas) {
        combo->AddItem(fila.at(0).Texto());
    }
    if (filas.empty()) {
        // With no rows, the combo still offers "NINGUNO". If that item is picked, it is what goes
        // to the report.
        combo->AddItem("NINGUNO");
    }
}

} // namespace

void TFiltroBitacoraFuncion::CreateForm() {
    TForm::CreateForm();
    Forma(337, 104, 492, 537, "Bitacora por Función", 484, 503, 504, 537);
    Botones(276, 384, 468);

    oGroupBox3 = Grupo(this, "Empresa", 4, 0, 474, 306);
    optTodos = Opcion(oGroupBox3, "Todos", 16, 24, 70, 18, true);
    optempresa = Opcion(oGroupBox3, "Por Empresa", 96, 24, 90, 18);
    arrayEmpresas = Lista(oGroupBox3, 8, 52, 462, 250, "Empresa", 72, "Nombre", 333);

    Fechas("Fechas de Inicio", 4, 308, 474, 46, 97, 120, 260, 288, 16);

    oGroupBox5 = Grupo(this, "Sistema", 8, 356, 230, 106);
    optTodosS = Opcion(oGroupBox5, "Todos", 48, 20, 90, 18, true);
    optSistema = Opcion(oGroupBox5, "Por Sistema", 48, 44, 90, 18);
    cmbSistema = Combo(oGroupBox5, 48, 68, 150, 21);
    cmbSistema->OnChange(this, &TFiltroBitacoraFuncion::cmbSistemaChange);
    cmbSistema->Create("cmbSistema");

    oGroupBox4 = Grupo(this, "Función", 244, 356, 230, 106);
    optTodasF = Opcion(oGroupBox4, "Todas", 48, 20, 90, 18, true);
    optFuncion = Opcion(oGroupBox4, "Por Función", 48, 44, 90, 18);
    cmbFuncion = Combo(oGroupBox4, 48, 68, 150, 21);
    cmbFuncion->Create("cmbFuncion");
}

void TFiltroBitacoraFuncion::FormInitialize(TControl* oSender) {
    TFiltroFechas::FormInitialize(oSender);
    CargaEmpresas();
    CargaSistemas();
    CargaFuncion();
}

void TFiltroBitacoraFuncion::CargaEmpresas() {
    CargaLista(arrayEmpresas, " Select empresa, nombre_empresa  from empresas", true);
}

void TFiltroBitacoraFuncion::CargaSistemas() {
    LlenaCombo(cmbSistema, *CNX, "Select sistema from sistema");
}

void TFiltroBitacoraFuncion::CargaFuncion() {
    // Clears the old functions first, because LlenaCombo only appends. The system's current text
    // goes through Sql::Texto before it joins the query, so the systems must already be loaded.
    cmbFuncion->aItems({});
    LlenaCombo(cmbFuncion, *CNX,
               "Select fUNCION from FUNCIONES WHERE SISTEMA=" + Sql::Texto(cmbSistema->cText()));
}

void TFiltroBitacoraFuncion::cmbSistemaChange(TControl*) {
    // Wired in CreateForm, so changing the system reloads its functions.
    CargaFuncion();
}

void TFiltroBitacoraFuncion::btnGenerarClick(TControl*) {
    const long long empresa = optTodos->lChecked() ? 0 : Numero(arrayEmpresas);
    // The system and the function are chosen separately. Both are sent as trimmed text, or "0"
    // when their "all" option is checked.
    const std::string funcion = optTodasF->lChecked() ? "0" : Cadena::Recorta(cmbFuncion->cText());
    const std::string sistema = optTodosS->lChecked() ? "0" : Cadena::Recorta(cmbSistema->cText());
    Genera(".\\Reportes\\rptBitacoraFuncion.rpt", {{"empresa", empresa},
                                                   {"finicial", dtpDe->dValue()},
                                                   {"ffinal", dtpA->dValue()},
                                                   {"funcion", funcion},
                                                   {"sistema", sistema}});
}
