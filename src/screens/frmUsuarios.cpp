/*
 * Builds and drives the users screen: a list of accounts on top, and below it a folder with the
 * selected account's data and its assigned profiles. CreateForm lays out and wires every control,
 * and FormInitialize then fills the list, the password hints and the full profile list, shows the
 * current row and applies permissions. Each move in the list goes through MuestraFila, which
 * copies the row into the edit fields and reloads that account's profiles. Saves and deletes work
 * on objEditado, the account on screen, while objUsuario is asked the permissions and writes the
 * audit rows. Profile grants are inserted and deleted with SQL on CNX, and the assigned grid is
 * then reloaded.
 */
#include "screens/frmUsuarios.h"

#include "accounts/clsPerfil.h"
#include "base/Cadena.h"
#include "base/Fecha.h"
#include "data/AnchosBD.h"
#include "data/FilasConsulta.h"
#include "data/RechazoBD.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "screens/PoliticaPwd.h"
#include "ui/Colores.h"
#include "ui/Maqueta.h"
#include "ui/Mensajes.h"
#include "ui/TBrwRecSel.h"

#include <cstdio>

namespace {

// The 10-point face shared by the labels, edits, buttons and grids below; each call builds it
// again with TFont::Create.
TFont Letra10() {
    return TFont::Create("MS Sans Serif", 10);
}

// Unlike the other helpers, this one creates the label at once, because its callers set nothing
// more on it.
TLabel* Etiqueta(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto) {
    TLabel* etiqueta = Maqueta::Etiqueta(padre, {left, top, width, height}, texto, Letra10());
    etiqueta->Create();
    return etiqueta;
}

// Returned uncreated and 20 pixels high, so the caller can set length, enabled state and events
// before calling Create with a name.
TEdit* Edicion(TControl* padre, int left, int top, int width) {
    auto* caja = new TEdit(padre);
    caja->SetBounds(left, top, width, 20);
    caja->oFont(Letra10());
    caja->lAutoSelect(true);
    return caja;
}

// Both password fields share left 148 and width 300 and differ only in top. Their length is
// bounded by the database's password width. They are returned uncreated so that OnExit can be
// attached before Create.
TEdit* CajaPassword(TControl* padre, int top) {
    TEdit* caja = Edicion(padre, 148, top, 300);
    caja->lPassword(true);
    caja->cPasswordChar("Ï");
    caja->nCharCase(2);
    caja->nMaxLength(AnchosBD::kPassword);
    return caja;
}

TBtnBmp* Boton(TControl* padre, int left, int top, int width, int height, const std::string& texto,
               const std::string& bitmap) {
    return Maqueta::Boton(padre, {left, top, width, height}, texto, bitmap);
}

// The font is optional: only arrEmpleados' columns pass one, and the profile grids' columns leave
// it empty.
void Columna(TArrayBrowse* arr, const std::string& titulo, int ancho,
             const std::optional<TFont>& fuente = {}) {
    Maqueta::Columna(arr, titulo, ancho, fuente);
}

// The grids of profiles: system, profile and description, with a 24-pixel selector.
TArrayBrowse* ListaPerfiles(TControl* padre, int width, int anchoDescripcion) {
    // Left uncreated so that the caller can add a header height or a filter bar first. The widths
    // fit the group box: for arrayTodos the columns take 90 + 40 + 180 and the selector 24, 334 in
    // all within the grid's 342.
    auto* arr = new TArrayBrowse(padre);
    arr->SetBounds(8, 16, width, 182);
    // The system's whole name ("PERSONAL", "USUARIOS") with this platform's fonts; the
    // profile number needs little.
    Columna(arr, "Sistema", 90);
    Columna(arr, "Perfil", 40);
    Columna(arr, "Descripción", anchoDescripcion);
    (new TBrwRecSel(arr))->nWidth(24);
    arr->nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    return arr;
}

} // namespace

// Only lays out and wires controls; no data is read until FormInitialize, which OnInitialize
// registers, runs.
void TUsuarios::CreateForm() {
    TForm::CreateForm();
    SetBounds(-9, 1, 1032, 746);
    cText("Usuarios");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(kBlanco);
    nClientWidth(1024);
    nClientHeight(712);
    nShowMode(kMaximizada);
    OnInitialize(this, &TUsuarios::FormInitialize);
    Create();

    CreaMarco(MedidasUsuarios());

    arrEmpleados = new TArrayBrowse(this);
    arrEmpleados->SetBounds(204, 44, 798, 386);
    arrEmpleados->oFont(Letra10());
    arrEmpleados->nAnchors(15);
    Columna(arrEmpleados, "Usuario", 100, Letra10());
    Columna(arrEmpleados, "Nombre", 307, Letra10());
    Columna(arrEmpleados, "Password", 137, Letra10());
    Columna(arrEmpleados, "Expiración", 160, Letra10());
    // aCols counts from 0, so index 2 is the Password column. It is hidden but still holds the
    // stored password, which MuestraFila and the double click read with GetValue(3), since
    // GetValue counts from 1.
    arrEmpleados->aCols()[2]->lVisible(false);
    auto* selector = new TBrwRecSel(arrEmpleados);
    selector->nWidth(24);
    selector->oFont(Letra10());
    arrEmpleados->nMarqueeStyle(TArrayBrowse::kMarcoFila);
    arrEmpleados->nHeaderHeight(36);
    arrEmpleados->lAllowColSizing(false);
    arrEmpleados->lFastEdit(true);
    arrEmpleados->lFilterBar(true);
    arrEmpleados->lVScroll(true);
    arrEmpleados->OnChange(this, &TUsuarios::arrEmpleadosChange);
    arrEmpleados->OnClick(this, &TUsuarios::arrEmpleadosClick);
    // Index 1 is the Nombre column; the handler's name counts columns from 1.
    arrEmpleados->aCols()[1]->OnDataDblClick(this, &TUsuarios::arrEmpleadosColumn2DataDblClick);
    arrEmpleados->Create("arrEmpleados");

    oFolder1 = new TFolder(this);
    oFolder1->SetBounds(204, 432, 798, 254);
    oFolder1->nAnchors(9);
    // Page 2 holds the account's fields and buttons, page 3 its profiles. FormInitialize and
    // btnNuevoClick bring page 2 to the front.
    oFolderPage2 = new TFolderPage(oFolder1);
    oFolderPage2->cText("Datos Usuario");
    oFolderPage2->nScrollIncrement(0);
    oFolderPage3 = new TFolderPage(oFolder1);
    oFolderPage3->cText("Perfiles del Usuario");
    oFolder1->Create("oFolder1");

    // "Datos Usuario".
    oGroupBox1 = new TGroupBox(oFolderPage2);
    oGroupBox1->SetBounds(16, 28, 462, 170);
    oGroupBox1->Create("oGroupBox1");

    oLabel1 = Etiqueta(oGroupBox1, 11, 18, 116, 17, "* Clave de Usuario ");
    // Enabled only by btnNuevoClick; MuestraFila disables it again whenever a row is loaded.
    txtUsuario = Edicion(oGroupBox1, 148, 16, 298);
    txtUsuario->nMaxLength(AnchosBD::kUsuario);
    txtUsuario->lEnabled(false);
    txtUsuario->nCharCase(2);
    txtUsuario->Create("txtUsuario");

    oLabel6 = Etiqueta(oGroupBox1, 11, 46, 73, 17, "Descripción");
    txtDescripcion = Edicion(oGroupBox1, 148, 44, 300);
    txtDescripcion->nMaxLength(AnchosBD::kNombreUsuario);
    txtDescripcion->Create("txtDescripcion");

    oLabel3 = Etiqueta(oGroupBox1, 11, 73, 69, 17, "* Password");
    txtPassword = CajaPassword(oGroupBox1, 72);
    txtPassword->OnExit(this, &TUsuarios::txtPasswordExit);
    txtPassword->Create("txtPassword");

    oLabel4 = Etiqueta(oGroupBox1, 11, 102, 129, 17, "* Confirmar Password");
    txtConfirmacion = CajaPassword(oGroupBox1, 100);
    txtConfirmacion->OnExit(this, &TUsuarios::txtConfirmacionExit);
    txtConfirmacion->Create("txtConfirmacion");

    oLabel8 = Etiqueta(oGroupBox1, 12, 129, 64, 17, "Expiración");
    // Read-only. Limpiar fills it with today plus the account's validity days, and MuestraFila
    // with the stored expiry.
    txtExpiracion = Edicion(oGroupBox1, 148, 128, 90);
    txtExpiracion->lEnabled(false);
    txtExpiracion->Create("txtExpiracion");

    oLabel7 = new TLabel(oGroupBox1);
    oLabel7->SetBounds(247, 126, 205, 33);
    oLabel7->cText("El tiempo de expiración se calcula automáticamente.");
    oLabel7->oFont(Letra10());
    oLabel7->nClrText(kAzulMarino);
    oLabel7->lMultiline(true);
    oLabel7->Create("oLabel7");

    // Hidden. It holds the name of the account loaded from the list and is empty after Limpiar.
    // Guarda, ValidaPassword and btnBorrarClick read an empty value as an account not yet saved.
    txtId = Edicion(oGroupBox1, 357, 142, 90);
    txtId->lAutoSelect(false);
    txtId->lVisible(false);
    txtId->Create("txtId");

    // Its text is set by LlenaIndicaciones from the password policy row.
    lblIndicaciones = new TLabel(oFolderPage2);
    lblIndicaciones->SetBounds(496, 28, 126, 158);
    lblIndicaciones->oFont(Letra10());
    lblIndicaciones->nClrText(kAzulMarino);
    lblIndicaciones->lMultiline(true);
    lblIndicaciones->Create("lblIndicaciones");

    btnNuevoU = Boton(oFolderPage2, 656, 32, 106, 35, "Nuevo", "usuariomas");
    btnNuevoU->oFont(Letra10());
    btnNuevoU->OnClick(this, &TUsuarios::btnNuevoClick);
    btnNuevoU->Create("btnNuevoU");
    btnGuardarU = Boton(oFolderPage2, 656, 88, 106, 35, "Guardar", "disco");
    btnGuardarU->oFont(Letra10());
    btnGuardarU->OnClick(this, &TUsuarios::btnGuardarClick);
    btnGuardarU->Create("btnGuardarU");
    btnBorrarU = Boton(oFolderPage2, 656, 144, 106, 35, "Borrar", "usuariomenos");
    btnBorrarU->oFont(Letra10());
    btnBorrarU->OnClick(this, &TUsuarios::btnBorrarClick);
    btnBorrarU->Create("btnBorrarU");

    // "Perfiles del Usuario".
    oGroupBox2 = new TGroupBox(oFolderPage3);
    oGroupBox2->SetBounds(12, 8, 358, 202);
    oGroupBox2->cText("Perfiles del Sistema");
    oGroupBox2->Create("oGroupBox2");
    // Both profile grids come from ListaPerfiles; only this full list gets the taller header and
    // the filter bar.
    arrayTodos = ListaPerfiles(oGroupBox2, 342, 180);
    arrayTodos->nHeaderHeight(36);
    arrayTodos->lFilterBar(true);
    arrayTodos->Create("arrayTodos");

    // Arrows between the two grids. The first assigns the profile selected on the left, the second
    // takes away the one selected on the right.
    btnAgregarP = Boton(oFolderPage3, 380, 56, 40, 40, "", "envia");
    btnAgregarP->OnClick(this, &TUsuarios::btnAgregarPClick);
    btnAgregarP->Create("btnAgregarP");
    btnEliminarP = Boton(oFolderPage3, 380, 136, 40, 40, "", "regresa");
    btnEliminarP->OnClick(this, &TUsuarios::btnEliminarPClick);
    btnEliminarP->Create("btnEliminarP");

    oGroupBox3 = new TGroupBox(oFolderPage3);
    oGroupBox3->SetBounds(432, 8, 354, 202);
    oGroupBox3->cText("Perfiles Asignados al Usuario");
    oGroupBox3->Create("oGroupBox3");
    arrayPerfiles = ListaPerfiles(oGroupBox3, 338, 183);
    arrayPerfiles->Create("arrayPerfiles");
}

// The order matters. objEditado must exist before Limpiar reads its validity, and CargaUsuario
// must fill the list before MuestraFila reads its current row.
void TUsuarios::FormInitialize(TControl*) {
    IniciaMarco();
    objEditado = std::make_unique<clsUsuario>();

    Limpiar();
    CargaUsuario();
    LlenaIndicaciones();
    MuestraFila();
    CargaPerfilesTodos();
    oFolderPage2->Select();
    PermisosAlAbrir();
    arrEmpleados->GoTop();
}

// Each missing grant disables its buttons, and nothing here enables one. B4 governs both profile
// arrows. The base class's Permisos then handles the side bar.
void TUsuarios::Permisos() {
    if (!objUsuario->TienePermiso("US", "B", "B1")) {
        btnNuevoU->lEnabled(false);
    }
    if (!objUsuario->TienePermiso("US", "B", "B2")) {
        btnGuardarU->lEnabled(false);
    }
    if (!objUsuario->TienePermiso("US", "B", "B3")) {
        btnBorrarU->lEnabled(false);
    }
    if (!objUsuario->TienePermiso("US", "B", "B4")) {
        btnAgregarP->lEnabled(false);
        btnEliminarP->lEnabled(false);
    }
    TPantallaPrincipal::Permisos();
}

void TUsuarios::btnUsuariosClick(TControl*) {}

// Lists ---------------------------------------------------------------------------------

std::string TUsuarios::formatoFECHA(const Valor& fecha) {
    // A date value is used as it is and ISO text is parsed. Anything else, including text that
    // does not parse, gives "00".
    Fecha f;
    if (fecha.EsFecha()) {
        f = fecha.ComoFecha();
    } else if (!fecha.EsTexto() || !Fecha::DesdeIso(fecha.Texto(), f)) {
        return "00";
    }
    // Day, month and the year's last two digits: the century is always 20.
    char texto[16];
    // For example, day 7, month 3 and year 2031 give 07/03/2031. The % 100 on each field keeps it
    // to two digits, so the text fits the 16 bytes.
    std::snprintf(texto, sizeof texto, "%02d/%02d/20%02d", f.dia % 100, f.mes % 100, f.anio % 100);
    return texto;
}

std::string TUsuarios::TextoPerfil(const Valor& idPerfil) {
    char texto[24];
    // Pads the id to 8 positions, so 12 becomes six spaces and then 12. Callers that put the id
    // into SQL or compare it trim it back with Cadena::Recorta.
    std::snprintf(texto, sizeof texto, "%8lld", idPerfil.Entero());
    return texto;
}

void TUsuarios::Limpiar() {
    // Limpiar empties every field and shows the expiry a new account would get: today plus
    // objEditado's validity in days.
    txtUsuario->Value("");
    txtDescripcion->Value("");
    txtPassword->Value("");
    txtConfirmacion->Value("");
    txtId->Value("");
    txtExpiracion->Value(formatoFECHA(Fecha::Hoy().MasDias(objEditado->Vigencia())));
}

void TUsuarios::CargaUsuario() {
    // Rebuilds the list from all accounts. Columns 0 to 2 are copied as they come and the fourth
    // is formatted by formatoFECHA.
    std::optional<RecordSet> rs = objEditado->obtenTodos();
    if (!rs) {
        return; // no accounts: the list keeps what it shows
    }
    std::vector<Fila> filas;
    for (const Fila& f : FilasConsulta::Resto(*rs)) {
        filas.push_back({f.at(0), f.at(1), f.at(2), formatoFECHA(f.at(3))});
    }
    arrEmpleados->SetArray(std::move(filas));
}

void TUsuarios::LlenaIndicaciones() {
    RecordSet rs;
    rs.ActiveConnection(CNX.Conexion());
    // Only the first row is read. Its field 1 goes into the text as the minimum length and field 3
    // as the count of digits. With no row the label keeps its text.
    rs.Open(" Select * from ctrl_usuarios ");
    if (rs.Eof()) {
        return;
    }
    auto numero = [](const Valor& v) {
        return v.EsNulo() ? std::string() : std::to_string(v.Entero());
    };
    std::string texto = "El password debe ser en minúsculas y contener como mínimo " +
                        numero(rs.Fields(1).Value) + " caracteres ";
    const Valor numeros = rs.Fields(3).Value;
    // A digit count of zero or less drops the second clause, and the text then ends after
    // "caracteres".
    if (numeros.Entero() > 0) {
        texto += "de los cuales " + numero(numeros) + " caracteres numéricos.";
    }
    lblIndicaciones->cText(texto);
}

std::vector<Fila> TUsuarios::FilasPerfiles(const std::string& sql) {
    std::vector<Fila> filas;
    // Keeps the first three columns of each row and pads the profile id through TextoPerfil, so
    // both profile grids show ids alike.
    for (const Fila& f : FilasConsulta::De(CNX.Conexion(), sql)) {
        filas.push_back({f.at(0), TextoPerfil(f.at(1)), f.at(2)});
    }
    return filas;
}

void TUsuarios::CargaPerfilesTodos() {
    arrayTodos->SetArray(FilasPerfiles(" Select s.nombre, p.idPerfil, p.Descripcion   from  "
                                       "perfiles p, sistema s where p.sistema=s.sistema"));
}

void TUsuarios::CargaPerfiles() {
    // Loads the profiles of the list's current account; the name in list column 1 is quoted by
    // Sql::Texto. Called on each row change and after each grant or removal.
    arrayPerfiles->SetArray(FilasPerfiles(
        " Select s.nombre, pu.idPerfil, p.Descripcion   from perfil_usuarios pu, perfiles p, "
        "sistema s where pu.idperfil=p.idperfil and p.sistema=s.sistema and pu.usuario=" +
        Sql::Texto(arrEmpleados->GetValue(1).Texto())));
}

// The list ------------------------------------------------------------------------------

void TUsuarios::MuestraFila() {
    // At position 0 there is no current row, as in an empty list, so the fields keep what they
    // hold.
    if (arrEmpleados->nArrayAt() == 0) {
        return;
    }
    txtUsuario->lEnabled(false);
    const std::string usuario = arrEmpleados->GetValue(1).Texto();
    // Setting txtId marks the fields as an existing account for the save and the delete.
    txtId->Value(usuario);
    txtUsuario->Value(usuario);
    txtDescripcion->Value(arrEmpleados->GetValue(2));
    // The list holds the stored form of the password. Both boxes get the decrypted text, so they
    // match until the user edits one.
    const std::string pwd = objEditado->DesencriptaPWD(arrEmpleados->GetValue(3).Texto());
    txtPassword->Value(pwd);
    txtConfirmacion->Value(pwd);
    txtExpiracion->Value(arrEmpleados->GetValue(4));
    CargaPerfiles();
}

void TUsuarios::arrEmpleadosChange(TControl*, bool lCambio) {
    // Reloads only when the grid reports a change; a click on the same row is handled by
    // arrEmpleadosClick.
    if (lCambio) {
        MuestraFila();
    }
}

void TUsuarios::arrEmpleadosClick(TControl*) {
    // A click on the row the grid already stands on loads it too (no change event comes).
    MuestraFila();
}

void TUsuarios::arrEmpleadosColumn2DataDblClick(TControl*, int, int, int) {
    // Asked at every double click: a grant taken away meanwhile counts at once.
    if (objUsuario->TienePermiso("US", "P", "P1")) {
        // Shows the current row's decrypted password in a message box.
        MsgInfo(objEditado->DesencriptaPWD(arrEmpleados->GetValue(3).Texto()));
    }
}

// Editing -------------------------------------------------------------------------------

void TUsuarios::btnNuevoClick(TControl*) {
    // Limpiar empties txtId, so the next save inserts a new account.
    Limpiar();
    oFolderPage2->Select();
    txtUsuario->lEnabled(true);
    txtUsuario->SetFocus(); // the new account's name is typed first
    // Audit row B1 is written when Nuevo is pressed, before anything is saved.
    objUsuario->Bitacora("B", "B1");
}

bool TUsuarios::ConfirmaPasswords() {
    // Both values pass through Cadena::Recorta first, so texts that differ only in what Recorta
    // removes count as equal.
    return Cadena::Recorta(txtPassword->Value()) == Cadena::Recorta(txtConfirmacion->Value());
}

bool TUsuarios::ValidaRequeridos() {
    // The name, the description and both passwords are required; Expiración is not checked.
    for (const TEdit* caja : {txtUsuario, txtDescripcion, txtPassword, txtConfirmacion}) {
        if (Cadena::Recorta(caja->Value()).empty()) {
            return false;
        }
    }
    return true;
}

bool TUsuarios::ValidaPassword() {
    // The account on screen: its own history is what the reuse check reads.
    objEditado->SetUsuario(txtUsuario->Value());
    objEditado->SetPwd(txtPassword->Value());
    // An existing account whose password was left as stored (its name corrected, say) would
    // otherwise find that very password in its own history.
    const bool guardado = !Cadena::Recorta(txtId->Value()).empty() &&
                          objEditado->ValidaPwdActual(txtPassword->Value());
    // The second argument is false only for a saved account whose typed password is its current
    // one, and true otherwise. It is always true for a new account with an empty txtId.
    return PoliticaPwd::Cumple(*objEditado, !guardado);
}

void TUsuarios::txtPasswordExit(TControl*) {
    // The result is dropped here; Guarda runs the check again before writing.
    ValidaPassword();
}

void TUsuarios::txtConfirmacionExit(TControl*) {
    // An empty confirmation is not compared yet, so tabbing past the field gives no warning.
    if (txtConfirmacion->Value().empty()) {
        return;
    }
    if (!ConfirmaPasswords()) {
        MsgInfo("El password de confirmación no coincide.");
    }
}

void TUsuarios::btnGuardarClick(TControl*) {
    // The policy's values are read once for all the checks of this save.
    objEditado->RecuerdaPolitica(true);
    // Each refusal in Guarda returns here, so the policy is released again after a refused save as
    // well.
    Guarda();
    objEditado->RecuerdaPolitica(false);
}

void TUsuarios::Guarda() {
    if (!ValidaRequeridos()) {
        MsgInfo("Los campos marcados con * son requeridos.");
        return;
    }
    if (!ValidaPassword()) {
        MsgInfo("El formato del password no es correcto.");
        return;
    }
    if (!ConfirmaPasswords()) {
        MsgInfo("El password no coincide.");
        return;
    }
    const std::string usuario = txtUsuario->Value();
    // Name and password are set again after ValidaPassword and joined by the description, so the
    // write uses the fields as they are now.
    objEditado->SetUsuario(usuario);
    objEditado->SetPwd(txtPassword->Value());
    objEditado->SetDescripcion(txtDescripcion->Value());
    // An empty txtId, after Nuevo or Limpiar, inserts the account; otherwise the stored one is
    // modified.
    const bool nuevo = Cadena::Recorta(txtId->Value()).empty();
    // A refused write (a name that exists already, say) is told with the database's reason;
    // the fields keep what was typed and no audit row is written.
    if (!(nuevo ? objEditado->Insertar() : objEditado->Modificar())) {
        MsgStop("Los datos no se guardaron.\r\n" + RechazoDeCuenta(objEditado->UltimoError()));
        return;
    }
    CargaUsuario();
    MsgInfo("Datos guardados");
    const ArrayBrwFilas filas = arrEmpleados->aArrayData();
    // Searches from the last row back in data column 0, the name, and stops at the first match.
    // GoTo counts rows from 1, hence i rather than i - 1. If no row matches, the list stays where
    // CargaUsuario left it.
    for (std::size_t i = filas.size(); i > 0; --i) {
        if (filas[i - 1][0].Texto() == usuario) {
            arrEmpleados->GoTo(static_cast<int>(i));
            break;
        }
    }
    // The saved account stays selected and on show.
    MuestraFila();
    // B2 is written only after a successful write.
    objUsuario->Bitacora("B", "B2");
}

void TUsuarios::btnBorrarClick(TControl*) {
    const std::string usuario = txtUsuario->Value();
    // After "Nuevo" there is no account on screen to delete.
    if (Cadena::Recorta(txtId->Value()).empty() || Cadena::Recorta(usuario).empty()) {
        MsgInfo("No hay un usuario seleccionado para borrar.");
        return;
    }
    if (!MsgNoYes("¿Seguro que desea eliminar el usuario?")) {
        return;
    }
    if (usuario == "Administrador" || usuario == "administrador" || usuario == "ADMINISTRADOR") {
        MsgInfo("El usuario ADMINISTRADOR no puede ser borrado.");
        return;
    }
    objEditado->SetUsuario(usuario);
    // The account is looked up in the database again, so one already gone is reported rather than
    // deleted.
    if (!objEditado->Existe()) {
        MsgInfo("El usuario " + usuario + " no existe.");
        return;
    }
    if (!objEditado->Borrar()) {
        MsgStop("El usuario no se borró.\r\n" + objEditado->UltimoError());
        return;
    }
    CargaUsuario();
    // The row the list now stands on is the one shown, with its profiles.
    Limpiar();
    MuestraFila();
    MsgInfo("Datos Borrados");
    objUsuario->Bitacora("B", "B3");
}

// Profiles ------------------------------------------------------------------------------

void TUsuarios::btnAgregarPClick(TControl*) {
    // Needs a profile selected on the left and a current account in the list.
    if (arrayTodos->nArrayAt() == 0 || arrEmpleados->nArrayAt() == 0) {
        return;
    }
    const std::string sistema = arrayTodos->GetValue(1).Texto();
    // Column 0 of each assigned row is the system name, the same value as GetValue(1). One profile
    // per system is checked here against every assigned row before any insert.
    for (const Fila& fila : arrayPerfiles->aArrayCompleto()) {
        if (!fila.empty() && fila[0].Texto() == sistema) {
            MsgInfo("El usuario ya tiene asignado un perfil para ese sistema.");
            return;
        }
    }
    CNX.Conexion();
    // The inserted row is (profile id, user name): the id that TextoPerfil padded is trimmed back,
    // and the name is trimmed and quoted.
    if (!CNX.Ejecuta("Insert into perfil_usuarios values (" +
                     Cadena::Recorta(arrayTodos->GetValue(2).Texto()) + "," +
                     Sql::Texto(Cadena::Recorta(arrEmpleados->GetValue(1).Texto())) + ")")) {
        MsgStop("El perfil no se asignó.\r\n" + CNX.UltimoError());
        return;
    }
    CargaPerfiles();
    objUsuario->Bitacora("B", "B4");
}

void TUsuarios::btnEliminarPClick(TControl*) {
    if (arrayPerfiles->nArrayAt() == 0 || arrEmpleados->nArrayAt() == 0) {
        return;
    }
    if (!PuedeQuitarPerfil()) {
        return;
    }
    CNX.Conexion();
    // The selected assignment's padded id is trimmed back to match idPerfil, together with the
    // current account's quoted name.
    if (!CNX.Ejecuta("delete from perfil_usuarios where  idPerfil=" +
                     Cadena::Recorta(arrayPerfiles->GetValue(2).Texto()) + " and usuario= " +
                     Sql::Texto(Cadena::Recorta(arrEmpleados->GetValue(1).Texto())))) {
        MsgStop("El perfil no se quitó.\r\n" + CNX.UltimoError());
        return;
    }
    CargaPerfiles();
}

bool TUsuarios::PuedeQuitarPerfil() {
    // Ids are compared as trimmed text, because the grid shows them padded to 8.
    if (Cadena::Recorta(arrayPerfiles->GetValue(2).Texto()) != clsPerfil::kAdministrador) {
        return true;
    }
    // Without the administrators' profile nobody could come back to this screen.
    if (Cadena::Llave(arrEmpleados->GetValue(1).Texto()) ==
        Cadena::Llave(objUsuario->GetUsuario())) {
        MsgInfo("No puede quitarse a sí mismo el perfil de administrador de usuarios.");
        return false;
    }
    // Counts every account that holds the administrators' profile. A count of 1 or less means the
    // selected account is the last one. An empty result lets the removal go on.
    const auto titulares =
        FilasConsulta::De(CNX.Conexion(), "select count(*) from perfil_usuarios where idPerfil=" +
                                              std::string(clsPerfil::kAdministrador));
    if (!titulares.empty() && titulares[0].at(0).Entero() <= 1) {
        MsgInfo("Es la única cuenta con el perfil de administrador de usuarios: no se le puede "
                "quitar.");
        return false;
    }
    return true;
}

std::string TUsuarios::RechazoDeCuenta(const std::string& motivo) {
    // The usual refusal here is a name that exists already: said in this screen's words.
    const std::string duplicado = RechazoBD::kClaveRepetida;
    // rfind with position 0 tests for the prefix only. The rest of the motive after the prefix is
    // kept after the screen's own sentence.
    if (motivo.rfind(duplicado, 0) == 0) {
        return "Ya existe un usuario con esa clave." + motivo.substr(duplicado.size());
    }
    return motivo;
}
