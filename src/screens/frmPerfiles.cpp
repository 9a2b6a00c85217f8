#include "screens/frmPerfiles.h"

#include "base/Cadena.h"
#include "data/AnchosBD.h"
#include "data/RecordSet.h"
#include "data/Sql.h"
#include "data/TransaccionBD.h"
#include "data/sqlado.h"
#include "ui/Colores.h"
#include "ui/Mensajes.h"
#include "ui/TBrwRecSel.h"
#include "ui/TImageList.h"

#include <cctype>
#include <cstdio>
#include <unordered_set>

namespace {

struct Columna {
    const char* cabecera;
    int ancho;
    int alineacion;
};

const TFont& Fuente() {
    static const TFont fuente = TFont::Create("MS Sans Serif", 10, 0, 400);
    return fuente;
}

template <class Control> Control* Pon(Control* c, int left, int top, int width, int height) {
    c->SetBounds(left, top, width, height);
    c->oFont(Fuente());
    return c;
}

TLabel* Etiqueta(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto, bool multilinea = false) {
    auto* e = Pon(new TLabel(padre), left, top, width, height);
    e->cText(texto);
    if (multilinea) {
        e->lMultiline(true);
    }
    return e;
}

TGroupBox* Grupo(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto) {
    auto* g = Pon(new TGroupBox(padre), left, top, width, height);
    g->cText(texto);
    g->Create();
    return g;
}

TBtnBmp* Boton(TControl* padre, int left, int top, int width, int height, const std::string& texto,
               const std::string& bitmap) {
    auto* b = Pon(new TBtnBmp(padre), left, top, width, height);
    b->cText(texto);
    b->oBitmaps(bitmap);
    return b;
}

TCheckBox* MarcarTodas(TControl* padre, int left, int top, int width) {
    auto* c = Pon(new TCheckBox(padre), left, top, width, 18);
    c->cText("Marcar Todas");
    return c;
}

// A list with record selector, row-and-cell marquee, tall headers and the filter bar; the
// grant lists also carry the "Acceso" images.
TArrayBrowse* Lista(TControl* padre, int left, int top, int width, int height,
                    const std::vector<Columna>& columnas, bool acceso) {
    auto* arr = Pon(new TArrayBrowse(padre), left, top, width, height);
    (new TBrwRecSel(arr))->nWidth(24);
    for (const Columna& c : columnas) {
        auto* col = new TArrayBrwColumn(arr);
        col->cHeader(c.cabecera);
        col->nWidth(c.ancho);
        col->nAlignment(c.alineacion);
    }
    arr->nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    arr->nHeaderHeight(36);
    arr->lFilterBar(true);
    if (acceso) {
        TImageList imagenes(16, 16);
        imagenes.Add("angulo2");
        imagenes.Add("tacha3");
        arr->oImageList(imagenes);
    }
    return arr;
}

constexpr int kIzq = TArrayBrwColumn::kIzquierda;
constexpr int kCen = TArrayBrwColumn::kCentro;

} // namespace

void TPerfiles::CreateForm() {
    TForm::CreateForm();
    SetBounds(177, -18, 1032, 762);
    cText("Perfiles");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(16777215);
    nClrText(GetSysColor(5));
    nClientWidth(1024);
    nClientHeight(728);
    lCentered(true);
    nShowMode(kMaximizada);
    lCloseBox(false);
    OnInitialize(this, &TPerfiles::FormInitialize);
    Create();

    CreaMarco(MedidasPerfiles());

    // Profile list and profile record.
    oGroupBox7 = Grupo(this, 200, 24, 798, 134, "Perfiles");
    arrayPerfiles = Lista(oGroupBox7, 8, 16, 782, 114,
                          {{"Perfil", 88, kIzq},
                           {"Descripción", 295, kIzq},
                           {"Sistema", 105, kIzq},
                           {"Actualizar", 116, kIzq},
                           {"Sueldo", 118, kIzq}},
                          false);
    arrayPerfiles->aCols()[0]->nSort(-1);
    arrayPerfiles->OnChange(this, &TPerfiles::arrayPerfilesChange);
    arrayPerfiles->Create();

    oGroupBox1 = Grupo(this, 200, 156, 798, 94, "Perfil");
    oGroupBox1->nAnchors(TControl::kIzquierda | TControl::kArriba | TControl::kDerecha);
    oLabel1 = Etiqueta(oGroupBox1, 12, 16, 39, 17, "Clave:");
    oLabel1->Create();
    txtId = Pon(new TEdit(oGroupBox1), 92, 16, 90, 20);
    txtId->lEnabled(false);
    txtId->lAutoSelect(true);
    txtId->Create();
    oLabel9 = Etiqueta(oGroupBox1, 188, 16, 106, 17, "Clave Automatica");
    oLabel9->Create();
    oLabel8 = Etiqueta(oGroupBox1, 12, 40, 79, 17, "Descripcion :");
    oLabel8->Create();
    txtDescripcion = Pon(new TEdit(oGroupBox1), 92, 40, 274, 22);
    txtDescripcion->nMaxLength(AnchosBD::kNombrePerfil);
    txtDescripcion->lAutoSelect(true);
    txtDescripcion->Create();
    oLabel10 = Etiqueta(oGroupBox1, 368, 40, 6, 17, "*");
    oLabel10->nClrText(128);
    oLabel10->Create();
    oLabel2 = Etiqueta(oGroupBox1, 12, 68, 56, 17, "Sistema :");
    oLabel2->Create();
    txtSistema = Pon(new TComboBox(oGroupBox1), 92, 64, 274, 24);
    txtSistema->nStyle(TComboBox::kSoloLista);
    txtSistema->OnChange(this, &TPerfiles::txtSistemaChange);
    txtSistema->Create();
    optActualiza = Pon(new TCheckBox(oGroupBox1), 388, 16, 207, 18);
    optActualiza->cText("Permitir actualizar información");
    optActualiza->Create();
    optSueldos = Pon(new TCheckBox(oGroupBox1), 388, 36, 195, 18);
    optSueldos->cText("Permitir visualizar sueldos");
    optSueldos->Create();
    lblGuardar = Etiqueta(oGroupBox1, 388, 56, 253, 33,
                          "Debe guardar primero el perfil para poder asignarle funciones.", true);
    lblGuardar->nClrText(255);
    lblGuardar->lVisible(false);
    lblGuardar->Create();
    btnNuevo = Boton(oGroupBox1, 668, 8, 90, 27, "Nuevo", "perfilmas");
    btnNuevo->OnClick(this, &TPerfiles::btnNuevoClick);
    btnNuevo->Create();
    btnGuardar = Boton(oGroupBox1, 668, 36, 90, 27, "Guardar", "perfilguarda");
    btnGuardar->OnClick(this, &TPerfiles::btnGuardarClick);
    btnGuardar->Create();
    btnborrar = Boton(oGroupBox1, 668, 64, 90, 27, "Borrar", "perfilmenos");
    btnborrar->OnClick(this, &TPerfiles::btnBorrarClick);
    btnborrar->Create();

    // The tabs.
    oFolder1 = Pon(new TFolder(this), 200, 252, 798, 434);
    oFolder1->nAnchors(TControl::kIzquierda | TControl::kArriba | TControl::kDerecha |
                       TControl::kAbajo);
    oFolderPage1 = new TFolderPage(oFolder1);
    oFolderPage1->cText("Funciones");
    oFolderPage2 = new TFolderPage(oFolder1);
    oFolderPage2->cText("Empresas");
    oFolderPage3 = new TFolderPage(oFolder1);
    oFolderPage3->cText("Nóminas y Centros de costos");
    oFolder1->nIndex(1);
    oFolder1->Create();

    oLabel11 = Etiqueta(oFolderPage1, 8, 8, 739, 17,
                        "Dar doble click sobre la columna acceso en la función u opción para "
                        "agregar/quitar del perfil. Se guardará automáticamente.",
                        true);
    oLabel11->Create();
    oGroupBox2 = Grupo(oFolderPage1, 8, 24, 380, 346, "Funciones");
    chkFunciones = MarcarTodas(oGroupBox2, 252, 12, 118);
    chkFunciones->OnClick(this, &TPerfiles::chkFuncionesClick);
    chkFunciones->Create();
    oAFunciones =
        Lista(oGroupBox2, 8, 32, 366, 306,
              {{"Acceso", 61, kCen}, {"Función", 71, kIzq}, {"Descripción", 200, kIzq}}, true);
    oAFunciones->OnChange(this, &TPerfiles::Actual_opciones);
    oAFunciones->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_Func);
    oAFunciones->Create();
    oGroupBox3 = Grupo(oFolderPage1, 392, 24, 374, 346, "Opciones");
    chkOpciones = MarcarTodas(oGroupBox3, 260, 12, 110);
    chkOpciones->OnChange(this, &TPerfiles::chkOpcionesChange);
    chkOpciones->Create();
    oAOpciones =
        Lista(oGroupBox3, 8, 32, 358, 306,
              {{"Acceso", 66, kCen}, {"Opción", 60, kIzq}, {"Descripcion", 200, kIzq}}, true);
    oAOpciones->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_Opc);
    oAOpciones->Create();

    oGroupBox4 = Grupo(oFolderPage2, 8, 8, 766, 358, "Empresas");
    oLabel12 = Etiqueta(
        oGroupBox4, 12, 20, 510, 17,
        "Dar doble click sobre la columna acceso en la empresa para agregar/quitar del perfil.",
        true);
    oLabel12->Create();
    chkEmpresas = MarcarTodas(oGroupBox4, 652, 20, 114);
    chkEmpresas->OnChange(this, &TPerfiles::chkEmpresasChange);
    chkEmpresas->Create();
    arrayEmpresas = Lista(oGroupBox4, 12, 36, 742, 282,
                          {{"Acceso", 77, kIzq},
                           {"Empresa", 110, kIzq},
                           {"Razon Social", 314, kIzq},
                           {"Registro patronal", 139, kIzq}},
                          true);
    arrayEmpresas->oRecSel()->nAlignment(kCen);
    arrayEmpresas->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceos_emp);
    arrayEmpresas->Create();
    btnGuardarEmpresas = Boton(oGroupBox4, 652, 320, 100, 35, "Guardar", "disco");
    btnGuardarEmpresas->OnClick(this, &TPerfiles::btnGuardarEmpresasClick);
    btnGuardarEmpresas->Create();

    oLabel13 = Etiqueta(oFolderPage3, 16, 4, 541, 17,
                        "Dar doble click sobre la columna acceso en la nomina/centro para "
                        "agregar/quitar del perfil.",
                        true);
    oLabel13->Create();
    oGroupBox5 = Grupo(oFolderPage3, 12, 20, 382, 346, "Nóminas");
    chkNominas = MarcarTodas(oGroupBox5, 264, 12, 110);
    chkNominas->OnChange(this, &TPerfiles::chkNominasChange);
    chkNominas->Create();
    oANominas = Lista(oGroupBox5, 8, 28, 362, 282,
                      {{"Acceso", 60, kCen}, {"Tipo", 60, kIzq}, {"Nómina", 200, kIzq}}, true);
    oANominas->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_nom);
    oANominas->Create();
    btnGuardarNominas = Boton(oGroupBox5, 268, 312, 100, 30, "Guardar", "disco");
    btnGuardarNominas->OnClick(this, &TPerfiles::btnGuardarNominasClick);
    btnGuardarNominas->Create();

    oGroupBox6 = Grupo(oFolderPage3, 404, 20, 380, 350, "Centros de Costos");
    chkCentros = MarcarTodas(oGroupBox6, 264, 12, 110);
    chkCentros->OnChange(this, &TPerfiles::chkCentrosChange);
    chkCentros->Create();
    oACentros = Lista(oGroupBox6, 8, 28, 362, 282,
                      {{"Acceso", 60, kCen}, {"Centro", 100, kIzq}, {"Nombre", 173, kIzq}}, true);
    oACentros->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_cen);
    oACentros->Create();
    btnGuardarCentros = Boton(oGroupBox6, 268, 312, 100, 30, "Guardar", "disco");
    btnGuardarCentros->OnClick(this, &TPerfiles::btnGuardarCentrosClick);
    btnGuardarCentros->Create();
}

// ---------------------------------------------------------------------------------------
// Start-up and loading

void TPerfiles::FormInitialize(TControl*) {
    IniciaMarco(); // menu bar and the logged-in user's account object
    Cargar_vars();
    CargaPerfiles();
    CargaSistemas();
    if (arrayPerfiles->nArrayAt() > 0) {
        arrayPerfilesChange(arrayPerfiles, true);
    }
    oFolderPage1->Select();
    Permisos();
    const auto imagen = [](TArrayBrwColumn*, const std::string& texto, int) {
        return texto.empty() ? 2 : 1;
    };
    for (TArrayBrowse* lista : {oAFunciones, oAOpciones, arrayEmpresas, oANominas, oACentros}) {
        lista->aCols()[0]->OnGetData(imagen);
    }
    // With rows this fires the change event: the first profile loads a second time.
    arrayPerfiles->GoTop();
}

void TPerfiles::Cargar_vars() {
    const std::string clave = ClaveLista();
    oAFunciones->SetArray(FilasDeAcceso(Selecciona("Funciones", {"Funcion", "Descripcion"},
                                                   "Sistema =" + Sql::Texto(clave), "Funcion")));
    oAOpciones->SetArray(FilasDeAcceso(
        Selecciona("opciones", {"opcion", "Descripcion"},
                   "Sistema =" + Sql::Texto(clave) + " AND Funcion = 'A'", "Opcion")));
    arrayEmpresas->SetArray(FilasDeAcceso(
        Selecciona("empresas", {"empresa", "nombre_empresa", "registro_patronal"}, "", "empresa")));
    oANominas->SetArray(FilasDeAcceso(
        Selecciona("nominas", {"Distinct(Tiponom)", "nomina"}, "tiponom <> 0", "tiponom")));
    oACentros->SetArray(FilasDeAcceso(
        Selecciona("Centros", {"Distinct(centro)", "nomdepto"},
                   "centro <> '              ' AND centro <> '99999999999997'", "centro")));
    oAOpcionSele.clear();
}

void TPerfiles::CargaPerfiles() {
    std::vector<Fila> filas;
    for (Fila& r : Consulta(" Select p.idPerfil, p.Descripcion, s.nombre, p.actualizar, "
                            "p.sueldo   from perfiles p, sistema s where p.sistema=s.sistema")) {
        char id[32];
        std::snprintf(id, sizeof id, "%8lld", r[0].Entero());
        r[0] = Valor(std::string(id));
        filas.push_back(std::move(r));
    }
    arrayPerfiles->SetArray(std::move(filas));
}

void TPerfiles::CargaSistemas() {
    for (const Fila& r : Consulta("Select Nombre from sistema")) {
        txtSistema->AddItem(r[0].Texto());
    }
    txtSistema->SelectString("NOMINA");
}

std::string TPerfiles::ObtenClave(const std::string& cNombre) {
    const auto r = Consulta("Select sistema from sistema where nombre=" + Sql::Texto(cNombre));
    return r.empty() ? std::string("NO") : r[0][0].Texto();
}

std::string TPerfiles::claveSistema() {
    const auto r =
        Consulta(" Select sistema from sistema where nombre=" + Sql::Texto(txtSistema->cText()));
    return r.empty() ? std::string() : r[0][0].Texto();
}

void TPerfiles::arrayPerfilesChange(TControl*, bool lCambio) {
    // Moving to another cell of the same row reloads nothing (it would undo a pending
    // "Nuevo"); a list with no current row (everything filtered out) has nothing to show.
    if (!lCambio || arrayPerfiles->nArrayAt() == 0) {
        return;
    }
    txtId->Value(IdFilaActual());
    txtDescripcion->Value(arrayPerfiles->GetValue(2).Texto());
    txtSistema->SelectString(arrayPerfiles->GetValue(3).Texto());
    optActualiza->lChecked(arrayPerfiles->GetValue(4).Texto() == "S");
    optSueldos->lChecked(arrayPerfiles->GetValue(5).Texto() == "S");
    CargarLlenos();
    for (TCheckBox* c : {chkOpciones, chkFunciones, chkEmpresas, chkCentros, chkNominas}) {
        c->lChecked(false);
    }
    validaAdministradorUsuarios();
}

void TPerfiles::CargarLlenos() {
    Cargar_vars();
    LlenarCentros();
    LlenarEmpresas();
    LlenarNominas();
    LlenarFunciones();
    Actual_opciones(oAFunciones, true);
}

void TPerfiles::LlenarEmpresas() {
    MarcaListaGuardada("empresas", " Select empresa from empresas where empresa in (",
                       arrayEmpresas);
}

void TPerfiles::LlenarNominas() {
    MarcaListaGuardada(
        "nomina", " Select distinct(tiponom), nomina from nominas  where tiponom in (", oANominas);
}

void TPerfiles::LlenarCentros() {
    if (HayPerfil()) {
        MarcaConsultadas(oACentros,
                         " Select centro from perfil_centro where idPerfil=" + IdPerfil());
    }
}

void TPerfiles::MarcaListaGuardada(const std::string& cColumna, const std::string& cConsulta,
                                   TArrayBrowse* lista) {
    if (!HayPerfil()) {
        return;
    }
    const auto r = Consulta(" Select " + cColumna + " from perfiles where idPerfil=" + IdPerfil());
    if (r.empty()) {
        return;
    }
    const std::string claves = ClavesDeLista(r[0][0]);
    if (!claves.empty()) {
        MarcaConsultadas(lista, cConsulta + claves + ")");
    }
}

void TPerfiles::MarcaConsultadas(TArrayBrowse* lista, const std::string& sql) {
    std::vector<std::string> claves;
    for (const Fila& f : Consulta(sql)) {
        claves.push_back(Cadena::Recorta(f[0].Texto()));
    }
    MarcaClaves(lista, claves);
}

void TPerfiles::validaAdministradorUsuarios() {
    if (IdFilaActual() == kPerfilAdministrador) {
        btnGuardarCentros->lEnabled(false);
        btnGuardarNominas->lEnabled(false);
        btnGuardarEmpresas->lEnabled(false);
    }
}

void TPerfiles::Permisos() {
    const auto falta = [this](const char* opcion) {
        ++nSentencias_;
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
    nSentencias_ += 2;
    TPantallaPrincipal::Permisos(); // "R1" and "C1" of the side bar
}

void TPerfiles::btnPerfilesClick(TControl*) {}

// ---------------------------------------------------------------------------------------
// The profile record

void TPerfiles::txtSistemaChange(TControl*) {
    oFolder1->lEnabled(false);
    lblGuardar->lVisible(true);
}

void TPerfiles::btnNuevoClick(TControl*) {
    Limpiar();
    Cargar_vars();
    oFolder1->lEnabled(false);
    lblGuardar->lVisible(true);
}

void TPerfiles::Limpiar() {
    txtId->Value("");
    for (const std::string& item : txtSistema->aItems()) {
        if (Cadena::Recorta(item) == "NOMINA") {
            txtSistema->SelectString(item);
            break;
        }
    }
    txtDescripcion->Value("");
}

void TPerfiles::btnGuardarClick(TControl*) {
    if (IdFilaActual() == kPerfilAdministrador) {
        MsgInfo("El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.");
        return;
    }
    if (Cadena::Recorta(txtDescripcion->Value()).empty()) {
        MsgInfo("Los campos marcados con * son requeridos.");
        return;
    }
    const std::string actualizar = optActualiza->lChecked() ? "S" : "N";
    const std::string sueldo = optSueldos->lChecked() ? "S" : "N";
    const int posicion = arrayPerfiles->nArrayAt();
    const bool nuevo = IdPerfil().empty();
    const std::string descripcion = txtDescripcion->Value(); // as typed
    if (nuevo) {
        if (!Ejecuta(" Insert into perfiles values  (" + Sql::Texto(descripcion) + "," +
                     Sql::Texto(claveSistema()) + "," + "'{}'," + "'{}'," + Sql::Texto(actualizar) +
                     "," + Sql::Texto(sueldo) + ")")) {
            AvisaRechazo("No se guardaron los datos.");
            return;
        }
        AnotaEnBitacora("A1");
    } else {
        if (!Ejecuta(" Update perfiles set  descripcion=" + Sql::Texto(descripcion) + "," +
                     " sistema=" + Sql::Texto(claveSistema()) + "," +
                     " actualizar=" + Sql::Texto(actualizar) + "," +
                     " sueldo=" + Sql::Texto(sueldo) + " where idperfil=" + IdPerfil())) {
            AvisaRechazo("No se guardaron los datos.");
            return;
        }
        AnotaEnBitacora("A2");
    }
    CargaPerfiles();
    // Either move fires the change event, which loads the row.
    if (nuevo) {
        arrayPerfiles->GoBottom();
    } else {
        arrayPerfiles->GoTo(posicion);
    }
    oFolder1->lEnabled(true);
    lblGuardar->lVisible(false);
    MsgInfo("Datos guardados");
}

void TPerfiles::btnBorrarClick(TControl*) {
    if (IdFilaActual() == kPerfilAdministrador) {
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
    if (!Consulta(" Select * from perfil_usuarios where idPerfil=" + IdPerfil()).empty()) {
        MsgInfo("No puede eliminar el perfil porque esta asignado a un usuario.");
        return;
    }
    const std::string id = IdPerfil();
    const bool borrado = EnTransaccion([&] {
        Ejecuta(" delete from perfil_funcion where idPerfil=" + id);
        Ejecuta(" delete from perfil_centro where idPerfil=" + id);
        Ejecuta(" delete from perfiles where idPerfil=" + id);
    });
    if (!borrado) {
        AvisaRechazo("No se borró el perfil.");
        return;
    }
    CargaPerfiles();
    Limpiar();
    MsgInfo("Datos Borrados");
    AnotaEnBitacora("A3");
}

// ---------------------------------------------------------------------------------------
// Companies, payrolls and cost centres

void TPerfiles::Acceos_emp(TControl*, int, int, int) {
    if (HayPerfil()) {
        CambiaMarca(arrayEmpresas);
    }
}

void TPerfiles::Acceso_nom(TControl*, int, int, int) {
    if (HayPerfil()) {
        CambiaMarca(oANominas);
    }
}

void TPerfiles::Acceso_cen(TControl*, int, int, int) {
    if (HayPerfil()) {
        CambiaMarca(oACentros);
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
    MarcaTodas(lista, casilla->lChecked());
}

void TPerfiles::btnGuardarEmpresasClick(TControl*) {
    GuardaListaDelPerfil("empresas", arrayEmpresas, &TPerfiles::LlenarEmpresas,
                         "Empresas guardadas.", "A5");
}

void TPerfiles::btnGuardarNominasClick(TControl*) {
    GuardaListaDelPerfil("nomina", oANominas, &TPerfiles::LlenarNominas, "Nominas guardadas.",
                         "A6");
}

void TPerfiles::GuardaListaDelPerfil(const std::string& cColumna, TArrayBrowse* lista,
                                     void (TPerfiles::*llena)(), const std::string& cAviso,
                                     const char* cOpcion) {
    if (!HayPerfil()) {
        MsgInfo("Debe seleccionar un perfil.");
        return;
    }
    if (!Ejecuta(" Update perfiles set  " + cColumna + "=" +
                 Sql::Texto("{" + ListaMarcadas(lista) + "}") + " where idperfil=" + IdPerfil())) {
        AvisaRechazo("No se guardaron los datos.");
        ReleeMarcas(lista, llena);
        return;
    }
    MsgInfo(cAviso);
    AnotaEnBitacora(cOpcion);
}

void TPerfiles::btnGuardarCentrosClick(TControl*) {
    if (!HayPerfil()) {
        MsgInfo("Debe seleccionar un perfil.");
        return;
    }
    const std::string id = IdPerfil();
    const bool guardado = EnTransaccion([&] {
        Ejecuta(" Delete from perfil_centro  where idperfil=" + id);
        // Every marked row, also those the filter bar hides.
        for (const Fila& fila : oACentros->aArrayCompleto()) {
            if (Marca(fila) == kConcedido && !Ejecuta(" insert into perfil_centro Values ( " +
                                                      Sql::Texto(Clave(fila)) + "," + id + ")")) {
                break;
            }
        }
    });
    if (!guardado) {
        AvisaRechazo("No se guardaron los datos.");
        ReleeMarcas(oACentros, &TPerfiles::LlenarCentros);
        return;
    }
    MsgInfo("Centros de costos guardados.");
    AnotaEnBitacora("A7");
}

void TPerfiles::ReleeMarcas(TArrayBrowse* lista, void (TPerfiles::*llena)()) {
    LimpiaMarcas(lista);
    (this->*llena)();
    lista->Refresh();
}

void TPerfiles::AnotaEnBitacora(const char* cOpcion) {
    nSentencias_ += 2;
    objUsuario->Bitacora("A", cOpcion);
}

// ---------------------------------------------------------------------------------------
// Helpers

std::string TPerfiles::IdPerfil() const {
    return Cadena::Recorta(txtId->Value());
}

std::string TPerfiles::IdFilaActual() const {
    return Cadena::Recorta(arrayPerfiles->GetValue(1).Texto());
}

std::string TPerfiles::ClaveLista() {
    return ObtenClave(txtSistema->cText());
}

std::vector<Fila> TPerfiles::Consulta(const std::string& sql) {
    ++nSentencias_;
    RecordSet oRs;
    oRs.ActiveConnection(oCnx.Conexion());
    oRs.Open(sql);
    std::vector<Fila> filas;
    const int columnas = oRs.FieldsCount();
    while (!oRs.Eof()) {
        Fila fila;
        fila.reserve(static_cast<std::size_t>(columnas));
        for (int i = 0; i < columnas; ++i) {
            fila.push_back(oRs.Fields(i).Value);
        }
        filas.push_back(std::move(fila));
        oRs.MoveNext();
    }
    oRs.Close();
    return filas;
}

std::vector<Fila> TPerfiles::Selecciona(const std::string& cTabla,
                                        const std::vector<std::string>& campos,
                                        const std::string& cCondicion, const std::string& cOrden) {
    ++nSentencias_;
    return SQLSELECT(oCnx, cTabla, SqlAdoCampos(campos.begin(), campos.end()), cCondicion, cOrden);
}

bool TPerfiles::Ejecuta(const std::string& sql) {
    ++nSentencias_;
    if (transaccion_ != nullptr) {
        if (transaccion_->Ejecuta(sql)) {
            return true;
        }
        ultimoRechazo_ = transaccion_->Error();
        return false;
    }
    oCnx.Conexion(); // connects when the screen has not yet
    if (oCnx.Ejecuta(sql)) {
        return true;
    }
    ultimoRechazo_ = oCnx.UltimoError();
    return false;
}

bool TPerfiles::EnTransaccion(const std::function<void()>& cuerpo) {
    if (oCnx.Conexion() == nullptr) {
        ultimoRechazo_ = "No hay conexión con la base de datos.";
        return false;
    }
    TransaccionBD t(oCnx);
    nSentencias_ += 2; // its beginning and its end
    transaccion_ = &t;
    try {
        cuerpo();
    } catch (...) {
        transaccion_ = nullptr; // rolled back as `t` goes
        throw;
    }
    transaccion_ = nullptr;
    if (t.Termina()) {
        return true;
    }
    ultimoRechazo_ = t.Error();
    return false;
}

void TPerfiles::AvisaRechazo(const std::string& cQue) {
    MsgStop(cQue + "\r\n" + ultimoRechazo_);
}

std::vector<Fila> TPerfiles::FilasDeAcceso(const std::vector<Fila>& datos) {
    std::vector<Fila> filas;
    filas.reserve(datos.size());
    for (const Fila& d : datos) {
        Fila f;
        f.reserve(d.size() + 1);
        f.emplace_back(std::string(kNegado));
        for (std::size_t i = 0; i < d.size(); ++i) {
            f.push_back(i == 0 ? Valor(Cadena::Recorta(d[i].Texto())) : d[i]);
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

void TPerfiles::MarcaClaves(TArrayBrowse* lista, const std::vector<std::string>& claves) {
    if (claves.empty()) {
        return;
    }
    const std::unordered_set<std::string> conjunto(claves.begin(), claves.end());
    for (Fila& fila : lista->aArrayCompleto()) {
        if (conjunto.count(Clave(fila)) > 0) {
            fila[0] = Valor(std::string(kConcedido));
        }
    }
    lista->Refresh();
}

void TPerfiles::LimpiaMarcas(TArrayBrowse* lista) {
    for (Fila& fila : lista->aArrayCompleto()) {
        fila[0] = Valor(std::string(kNegado));
    }
    lista->Refresh();
}

void TPerfiles::CambiaMarca(TArrayBrowse* lista) {
    if (lista->nArrayAt() == 0) {
        return;
    }
    const bool marcado = lista->GetValue(1).Texto() == kConcedido;
    lista->SetValue(1, Valor(std::string(marcado ? kNegado : kConcedido)));
}

void TPerfiles::MarcaTodas(TArrayBrowse* lista, bool lMarca) {
    for (Fila& fila : lista->aArrayData()) {
        fila[0] = Valor(std::string(lMarca ? kConcedido : kNegado));
    }
    lista->Refresh(true);
    lista->GoTop();
}

std::string TPerfiles::ListaMarcadas(TArrayBrowse* lista) {
    std::string claves;
    for (const Fila& fila : lista->aArrayCompleto()) {
        if (Marca(fila) == kConcedido) {
            claves += Clave(fila) + ",";
        }
    }
    if (!claves.empty()) {
        claves.pop_back();
    }
    return claves;
}

std::string TPerfiles::ClavesDeLista(const Valor& cLista) {
    // NULL (a row made outside this screen) reads as the empty list; anything in the list
    // that is not a whole number is left out rather than placed in a statement.
    const std::string texto = cLista.Texto();
    if (texto.size() < 2) {
        return {};
    }
    const std::string dentro = texto.substr(1, texto.size() - 2);
    std::string claves;
    std::size_t desde = 0;
    while (desde <= dentro.size()) {
        std::size_t coma = dentro.find(',', desde);
        if (coma == std::string::npos) {
            coma = dentro.size();
        }
        const std::string clave = Cadena::Recorta(dentro.substr(desde, coma - desde));
        bool numero = !clave.empty() && clave.size() <= 18;
        for (std::size_t i = 0; numero && i < clave.size(); ++i) {
            numero = std::isdigit(static_cast<unsigned char>(clave[i])) != 0 ||
                     (i == 0 && clave[i] == '-' && clave.size() > 1);
        }
        if (numero) {
            claves += (claves.empty() ? "" : ",") + clave;
        }
        desde = coma + 1;
    }
    return claves;
}

std::string TPerfiles::Marca(const Fila& fila) {
    return fila.empty() ? std::string() : fila[0].Texto();
}

std::string TPerfiles::Clave(const Fila& fila) {
    return fila.size() < 2 ? std::string() : Cadena::Recorta(fila[1].Texto());
}
