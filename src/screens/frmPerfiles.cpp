/*
 * Runs the profiles screen: the profile list, the record fields and the tabs whose grant lists are
 * marked through MarcasLista and stored through oPerfil. Choosing a row copies its columns into
 * the fields and reloads every list, first clean for the system and then with the profile's stored
 * grants. "Nuevo" and a change of system lock the tabs and show lblGuardar until the record is
 * stored or another row is chosen. Permisos disables what the logged-in account may not do; each
 * successful action writes one audit row, and refusals go through AvisaRechazo.
 */
#include "screens/frmPerfiles.h"

#include "base/Cadena.h"
#include "ui/Mensajes.h"

#include <cstdio>

// ---------------------------------------------------------------------------------------
// Start-up and loading

void TPerfiles::FormInitialize(TControl*) {
    // The opening loads the first profile twice (see the end): the second time from memory.
    oPerfil.RecuerdaLecturas(true);
    IniciaMarco(); // menu bar and the logged-in user's account object
    // Cargar_vars loads every grant list before any profile's stored grants are marked on them.
    Cargar_vars();
    CargaPerfiles();
    CargaSistemas();
    if (arrayPerfiles->nArrayAt() > 0) {
        // True stands for a row change, so the first profile's fields and marks are loaded.
        arrayPerfilesChange(arrayPerfiles, true);
    }
    oFolderPage1->Select();
    PermisosAlAbrir();
    // Grant lists draw image 2 for a row whose first column is empty and image 1 for the rest.
    const auto imagen = [](TArrayBrwColumn*, const std::string& texto, int) {
        return texto.empty() ? 2 : 1;
    };
    for (TArrayBrowse* lista : {oAFunciones, oAOpciones, arrayEmpresas, oANominas, oACentros}) {
        lista->aCols()[0]->OnGetData(imagen);
    }
    // With rows this fires the change event: the first profile loads a second time.
    arrayPerfiles->GoTop();
    // Remembering reads is only wanted for the double load of the opening.
    oPerfil.RecuerdaLecturas(false);
}

void TPerfiles::Cargar_vars() {
    const std::string clave = ClaveLista();
    // Functions and opening options depend on the system's key; companies, payrolls and centres
    // are read the same for every system.
    MarcasLista(oAFunciones).Carga(oPerfil.Funciones(clave));
    MarcasLista(oAOpciones).Carga(oPerfil.OpcionesIniciales(clave));
    MarcasLista(arrayEmpresas).Carga(oPerfil.Empresas());
    MarcasLista(oANominas).Carga(oPerfil.Nominas());
    MarcasLista(oACentros).Carga(oPerfil.Centros());
    // The option grants belonged to the function shown before the reload.
    oAOpcionSele.clear();
}

void TPerfiles::CargaPerfiles() {
    std::vector<Fila> filas;
    for (Fila& r : oPerfil.Perfiles()) {
        char id[32];
        // The id is right-aligned in eight characters, so 6 becomes "       6"; this is why
        // IdFilaActual trims it.
        std::snprintf(id, sizeof id, "%8lld", r[0].Entero());
        r[0] = Valor(std::string(id));
        filas.push_back(std::move(r));
    }
    arrayPerfiles->SetArray(std::move(filas));
}

void TPerfiles::CargaSistemas() {
    for (const Fila& r : oPerfil.Sistemas()) {
        txtSistema->AddItem(r[0].Texto());
    }
    txtSistema->SelectString("NOMINA");
}

void TPerfiles::arrayPerfilesChange(TControl*, bool lCambio) {
    // Moving to another cell of the same row reloads nothing (it would undo a pending
    // "Nuevo"); a list with no current row (everything filtered out) has nothing to show.
    if (!lCambio || arrayPerfiles->nArrayAt() == 0) {
        return;
    }
    // Columns 1 to 5 hold id, description, system and the two flags, each flag stored as "S" when
    // set.
    txtId->Value(IdFilaActual());
    txtDescripcion->Value(arrayPerfiles->GetValue(2).Texto());
    txtSistema->SelectString(arrayPerfiles->GetValue(3).Texto());
    optActualiza->lChecked(arrayPerfiles->GetValue(4).Texto() == "S");
    optSueldos->lChecked(arrayPerfiles->GetValue(5).Texto() == "S");
    CargarLlenos();
    // The "Marcar Todas" boxes say nothing about the newly chosen profile, so they start cleared.
    for (TCheckBox* c : {chkOpciones, chkFunciones, chkEmpresas, chkCentros, chkNominas}) {
        c->lChecked(false);
    }
    // Choosing a stored profile leaves a pending "Nuevo": its grants can be edited again.
    oFolder1->lEnabled(true);
    lblGuardar->lVisible(false);
    validaAdministradorUsuarios();
}

void TPerfiles::CargarLlenos() {
    // The lists are reloaded clean first, so marks of the previous profile do not survive the
    // Llenar calls.
    Cargar_vars();
    LlenarCentros();
    LlenarEmpresas();
    LlenarNominas();
    LlenarFunciones();
    // Called as if oAFunciones had changed row, so its options are shown again.
    Actual_opciones(oAFunciones, true);
}

void TPerfiles::LlenarEmpresas() {
    // A profile not yet stored has no grants, so its lists stay as Cargar_vars left them.
    if (HayPerfil()) {
        MarcasLista(arrayEmpresas).Marca(oPerfil.EmpresasGuardadas(IdPerfil()));
    }
}

void TPerfiles::LlenarNominas() {
    if (HayPerfil()) {
        MarcasLista(oANominas).Marca(oPerfil.NominasGuardadas(IdPerfil()));
    }
}

void TPerfiles::LlenarCentros() {
    if (HayPerfil()) {
        MarcasLista(oACentros).Marca(oPerfil.CentrosConcedidos(IdPerfil()));
    }
}

void TPerfiles::validaAdministradorUsuarios() {
    // On the administrator's row the three tab saves are switched off.
    if (IdFilaActual() == clsPerfil::kAdministrador) {
        btnGuardarCentros->lEnabled(false);
        btnGuardarNominas->lEnabled(false);
        btnGuardarEmpresas->lEnabled(false);
    }
}

void TPerfiles::Permisos() {
    // Each option code is looked up for the logged-in account under "US" and "A"; a missing one
    // disables controls, and nothing here enables any.
    const auto falta = [this](const char* opcion) {
        return !objUsuario->TienePermiso("US", "A", opcion);
    };
    if (falta("A1")) {
        btnNuevo->lEnabled(false);
    }
    if (falta("A2")) {
        btnGuardar->lEnabled(false);
    }
    if (falta("A3")) {
        btnborrar->lEnabled(false);
    }
    if (falta("A4")) {
        // Without A4 the functions tab cannot be edited at all: both lists and both boxes.
        for (TControl* c :
             std::initializer_list<TControl*>{oAFunciones, chkFunciones, chkOpciones, oAOpciones}) {
            c->lEnabled(false);
        }
    }
    if (falta("A5")) {
        btnGuardarEmpresas->lEnabled(false);
        chkEmpresas->lEnabled(false);
    }
    if (falta("A6")) {
        btnGuardarNominas->lEnabled(false);
        chkNominas->lEnabled(false);
    }
    if (falta("A7")) {
        btnGuardarCentros->lEnabled(false);
        chkCentros->lEnabled(false);
    }
    TPantallaPrincipal::Permisos(); // "R1" and "C1" of the side bar
}

void TPerfiles::btnPerfilesClick(TControl*) {}

// ---------------------------------------------------------------------------------------
// The profile record

void TPerfiles::txtSistemaChange(TControl*) {
    // Another system means other functions and options, so the tabs are locked and the save notice
    // shown until the record is stored.
    oFolder1->lEnabled(false);
    lblGuardar->lVisible(true);
}

void TPerfiles::btnNuevoClick(TControl*) {
    // An empty txtId makes the next Guardar an insert.
    Limpiar();
    Cargar_vars();
    oFolder1->lEnabled(false);
    lblGuardar->lVisible(true);
    txtDescripcion->SetFocus(); // the new profile's name is typed first
}

void TPerfiles::Limpiar() {
    txtId->Value("");
    // Entries are compared trimmed, and the matching one is selected as it stands.
    for (const std::string& item : txtSistema->aItems()) {
        if (Cadena::Recorta(item) == "NOMINA") {
            txtSistema->SelectString(item);
            break;
        }
    }
    txtDescripcion->Value("");
}

void TPerfiles::btnGuardarClick(TControl*) {
    // The list's row, not the record: "Nuevo" on the administrator's row is refused too.
    if (IdFilaActual() == clsPerfil::kAdministrador) {
        MsgInfo("El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.");
        return;
    }
    if (Cadena::Recorta(txtDescripcion->Value()).empty()) {
        MsgInfo("Los campos marcados con * son requeridos.");
        return;
    }
    const int posicion = arrayPerfiles->nArrayAt();
    // No stored id means the record is new and is inserted.
    const bool nuevo = IdPerfil().empty();
    const std::string descripcion = txtDescripcion->Value(); // as typed
    const bool guardado = nuevo
                              ? oPerfil.Insertar(descripcion, txtSistema->cText(),
                                                 optActualiza->lChecked(), optSueldos->lChecked())
                              : oPerfil.Modificar(IdPerfil(), descripcion, txtSistema->cText(),
                                                  optActualiza->lChecked(), optSueldos->lChecked());
    if (!guardado) {
        AvisaRechazo("No se guardaron los datos.");
        return;
    }
    AnotaEnBitacora(nuevo ? "A1" : "A2");
    // The list is rebuilt, so the row to show is chosen afterwards: the last one for an insert,
    // the former position otherwise.
    CargaPerfiles();
    // Either move fires the change event, which loads the row.
    if (nuevo) {
        arrayPerfiles->GoBottom();
    } else {
        arrayPerfiles->GoTo(posicion);
    }
    // The record is stored, so its grants can be edited again.
    oFolder1->lEnabled(true);
    lblGuardar->lVisible(false);
    MsgInfo("Datos guardados");
}

void TPerfiles::btnBorrarClick(TControl*) {
    if (IdFilaActual() == clsPerfil::kAdministrador) {
        MsgInfo("El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.");
        return;
    }
    if (!MsgNoYes("¿Seguro que desea eliminar el perfil?")) {
        return;
    }
    if (IdPerfil().empty()) {
        MsgInfo("seleccione un perfil a borrar.");
        return;
    }
    // Borrar gives three outcomes; anything but Asignado and Rechazada is taken as done.
    const clsPerfil::Baja baja = oPerfil.Borrar(IdPerfil());
    if (baja == clsPerfil::Baja::Asignado) {
        MsgInfo("No puede eliminar el perfil porque esta asignado a un usuario.");
        return;
    }
    if (baja == clsPerfil::Baja::Rechazada) {
        AvisaRechazo("No se borró el perfil.");
        return;
    }
    // The list and fields drop the deleted profile before the audit row is written.
    CargaPerfiles();
    Limpiar();
    MsgInfo("Datos Borrados");
    AnotaEnBitacora("A3");
}

// ---------------------------------------------------------------------------------------
// Companies, payrolls and cost centres

void TPerfiles::Acceos_emp(TControl*, int, int, int) {
    // A click toggles the current row's mark only for a stored profile; the position arguments are
    // not used.
    if (HayPerfil()) {
        MarcasLista(arrayEmpresas).Cambia();
    }
}

void TPerfiles::Acceso_nom(TControl*, int, int, int) {
    if (HayPerfil()) {
        MarcasLista(oANominas).Cambia();
    }
}

void TPerfiles::Acceso_cen(TControl*, int, int, int) {
    if (HayPerfil()) {
        MarcasLista(oACentros).Cambia();
    }
}

void TPerfiles::chkEmpresasChange(TControl*) {
    MarcaTodasDelPerfil(chkEmpresas, arrayEmpresas);
}

void TPerfiles::chkNominasChange(TControl*) {
    MarcaTodasDelPerfil(chkNominas, oANominas);
}

void TPerfiles::chkCentrosChange(TControl*) {
    MarcaTodasDelPerfil(chkCentros, oACentros);
}

void TPerfiles::MarcaTodasDelPerfil(TCheckBox* casilla, TArrayBrowse* lista) {
    if (!HayPerfil()) {
        casilla->lChecked(false);
        return;
    }
    // Every row of the list takes the box's state.
    MarcasLista(lista).Todas(casilla->lChecked());
}

void TPerfiles::btnGuardarEmpresasClick(TControl*) {
    // Each tab hands over its list, the clsPerfil saver and the method that marks what is stored.
    GuardaListaDelPerfil(arrayEmpresas, &clsPerfil::GuardaEmpresas, &TPerfiles::LlenarEmpresas,
                         "Empresas guardadas.", "A5");
}

void TPerfiles::btnGuardarNominasClick(TControl*) {
    GuardaListaDelPerfil(oANominas, &clsPerfil::GuardaNominas, &TPerfiles::LlenarNominas,
                         "Nominas guardadas.", "A6");
}

void TPerfiles::btnGuardarCentrosClick(TControl*) {
    GuardaListaDelPerfil(oACentros, &clsPerfil::GuardaCentros, &TPerfiles::LlenarCentros,
                         "Centros de costos guardados.", "A7");
}

void TPerfiles::GuardaListaDelPerfil(TArrayBrowse* lista, Guardado guarda,
                                     void (TPerfiles::*llena)(), const std::string& cAviso,
                                     const char* cOpcion) {
    if (!HayPerfil()) {
        MsgInfo("Debe seleccionar un perfil.");
        return;
    }
    // Every marked row, also those the filter bar hides.
    if (!(oPerfil.*guarda)(IdPerfil(), MarcasLista(lista).Marcadas())) {
        AvisaRechazo("No se guardaron los datos.");
        // The screen goes back to the stored marks, so it does not keep showing grants that were
        // not saved.
        ReleeMarcas(lista, llena);
        return;
    }
    MsgInfo(cAviso);
    AnotaEnBitacora(cOpcion);
}

void TPerfiles::ReleeMarcas(TArrayBrowse* lista, void (TPerfiles::*llena)()) {
    // Clearing first leaves only what llena marks from the stored grants.
    MarcasLista(lista).Limpia();
    (this->*llena)();
    // Repaints the list with the marks read again.
    lista->Refresh();
}

void TPerfiles::AnotaEnBitacora(const char* cOpcion) {
    // Written only after an action succeeded; "A" goes with that action's option code.
    objUsuario->Bitacora("A", cOpcion);
}

// ---------------------------------------------------------------------------------------
// Helpers

std::string TPerfiles::IdPerfil() const {
    // Trimmed, so a txtId holding only blanks counts as no profile.
    return Cadena::Recorta(txtId->Value());
}

std::string TPerfiles::IdFilaActual() const {
    // Column 1 holds the padded id from CargaPerfiles; trimming lets it be compared with
    // clsPerfil::kAdministrador.
    return Cadena::Recorta(arrayPerfiles->GetValue(1).Texto());
}

std::string TPerfiles::ClaveLista() {
    return oPerfil.ObtenClave(txtSistema->cText());
}

void TPerfiles::AvisaRechazo(const std::string& cQue) {
    // The database's reason goes on a second line.
    MsgStop(cQue + "\r\n" + oPerfil.UltimoRechazo());
}
