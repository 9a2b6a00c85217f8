// The layout of the profiles screen: the profile list and record above, the grant tabs
// below.
#include "data/AnchosBD.h"
#include "screens/frmPerfiles.h"
#include "ui/Colores.h"
#include "ui/Maqueta.h"
#include "ui/TBrwRecSel.h"
#include "ui/TImageList.h"

namespace {

// One column of a list: its header text, its width in pixels and an alignment constant of
// TArrayBrwColumn.
struct Columna {
    const char* cabecera;
    int ancho;
    int alineacion;
};

const TFont& Fuente() {
    // Built once and shared by every control that Pon places, so the whole layout uses one font.
    static const TFont fuente = TFont::Create("MS Sans Serif", 10, 0, 400);
    return fuente;
}

// Sets the bounds and the shared font but does not call Create, leaving the caller to attach
// handlers first.
template <class Control> Control* Pon(Control* c, int left, int top, int width, int height) {
    c->SetBounds(left, top, width, height);
    c->oFont(Fuente());
    return c;
}

TLabel* Etiqueta(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto, bool multilinea = false) {
    TLabel* e = Maqueta::Etiqueta(padre, {left, top, width, height}, texto, Fuente());
    if (multilinea) {
        e->lMultiline(true);
    }
    return e;
}

TGroupBox* Grupo(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto) {
    auto* g = Pon(new TGroupBox(padre), left, top, width, height);
    g->cText(texto);
    // Created at once, unlike the controls the other helpers return; no handler is attached to a
    // group box here.
    g->Create();
    return g;
}

TBtnBmp* Boton(TControl* padre, int left, int top, int width, int height, const std::string& texto,
               const std::string& bitmap) {
    return Maqueta::Boton(padre, {left, top, width, height}, texto, bitmap, Fuente());
}

TCheckBox* MarcarTodas(TControl* padre, int left, int top, int width) {
    auto* c = Pon(new TCheckBox(padre), left, top, width, 18);
    c->cText("Marcar Todas");
    // Returned uncreated so that the caller can attach OnClick or OnChange first.
    return c;
}

// A list with record selector, row-and-cell marquee, tall headers and the filter bar; the
// grant lists also carry the "Acceso" images.
TArrayBrowse* Lista(TControl* padre, int left, int top, int width, int height,
                    const std::vector<Columna>& columnas, bool acceso) {
    auto* arr = Pon(new TArrayBrowse(padre), left, top, width, height);
    (new TBrwRecSel(arr))->nWidth(24);
    // Columns are added in the given order, so the first entry becomes aCols()[0], which is the
    // "Acceso" column in the grant lists.
    for (const Columna& c : columnas) {
        auto* col = new TArrayBrwColumn(arr);
        col->cHeader(c.cabecera);
        col->nWidth(c.ancho);
        col->nAlignment(c.alineacion);
    }
    arr->nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    arr->nHeaderHeight(36);
    arr->lFilterBar(true);
    // Only the grant lists get this image list of two 16 × 16 pictures.
    if (acceso) {
        TImageList imagenes(16, 16);
        imagenes.Add("angulo2");
        imagenes.Add("tacha3");
        arr->oImageList(imagenes);
    }
    // Returned uncreated; the caller wires its handlers and then calls Create with the list's
    // name.
    return arr;
}

constexpr int kIzq = TArrayBrwColumn::kIzquierda;
constexpr int kCen = TArrayBrwColumn::kCentro;

} // namespace

void TPerfiles::CreateForm() {
    // The form itself is set up and created before CreaMarco places the frame's controls on it.
    TForm::CreateForm();
    SetBounds(177, -18, 1032, 762);
    cText("Perfiles");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(kBlanco);
    nClrText(GetSysColor(5));
    // The client area matches MedidasPerfiles. The explorer bar is 728 high. The status bar starts
    // at left 198 with width 826 and at top 706 with height 22, so it ends at exactly 1024 wide
    // and 728 high.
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
    // Five columns: profile, description, system and the two permission flags. Row changes go to
    // arrayPerfilesChange.
    arrayPerfiles = Lista(oGroupBox7, 8, 16, 782, 114,
                          {{"Perfil", 88, kIzq},
                           {"Descripción", 295, kIzq},
                           {"Sistema", 105, kIzq},
                           {"Actualizar", 116, kIzq},
                           {"Sueldo", 118, kIzq}},
                          false);
    arrayPerfiles->aCols()[0]->nSort(-1);
    arrayPerfiles->OnChange(this, &TPerfiles::arrayPerfilesChange);
    arrayPerfiles->Create("arrayPerfiles");

    oGroupBox1 = Grupo(this, 200, 156, 798, 94, "Perfil");
    oGroupBox1->nAnchors(TControl::kIzquierda | TControl::kArriba | TControl::kDerecha);
    oLabel1 = Etiqueta(oGroupBox1, 12, 16, 39, 17, "Clave:");
    oLabel1->Create("oLabel1");
    txtId = Pon(new TEdit(oGroupBox1), 92, 16, 90, 20);
    // Disabled: the key is shown, not typed, as the "Clave Automatica" label beside it says.
    txtId->lEnabled(false);
    txtId->lAutoSelect(true);
    txtId->Create("txtId");
    oLabel9 = Etiqueta(oGroupBox1, 188, 16, 106, 17, "Clave Automatica");
    oLabel9->Create("oLabel9");
    oLabel8 = Etiqueta(oGroupBox1, 12, 40, 79, 17, "Descripcion :");
    oLabel8->Create("oLabel8");
    txtDescripcion = Pon(new TEdit(oGroupBox1), 92, 40, 274, 22);
    // The description can be no longer than AnchosBD::kNombrePerfil.
    txtDescripcion->nMaxLength(AnchosBD::kNombrePerfil);
    txtDescripcion->lAutoSelect(true);
    txtDescripcion->Create("txtDescripcion");
    oLabel10 = Etiqueta(oGroupBox1, 368, 40, 6, 17, "*");
    oLabel10->nClrText(kGranate);
    oLabel10->Create("oLabel10");
    oLabel2 = Etiqueta(oGroupBox1, 12, 68, 56, 17, "Sistema :");
    oLabel2->Create("oLabel2");
    txtSistema = Pon(new TComboBox(oGroupBox1), 92, 64, 274, 24);
    txtSistema->nStyle(TComboBox::kSoloLista);
    txtSistema->OnChange(this, &TPerfiles::txtSistemaChange);
    txtSistema->Create("txtSistema");
    optActualiza = Pon(new TCheckBox(oGroupBox1), 388, 16, 207, 18);
    optActualiza->cText("Permitir actualizar información");
    optActualiza->Create("optActualiza");
    optSueldos = Pon(new TCheckBox(oGroupBox1), 388, 36, 195, 18);
    optSueldos->cText("Permitir visualizar sueldos");
    optSueldos->Create("optSueldos");
    lblGuardar = Etiqueta(oGroupBox1, 388, 56, 253, 33,
                          "Debe guardar primero el perfil para poder asignarle funciones.", true);
    lblGuardar->nClrText(kRojo);
    // Hidden at first; nothing in this method shows it.
    lblGuardar->lVisible(false);
    lblGuardar->Create("lblGuardar");
    btnNuevo = Boton(oGroupBox1, 668, 8, 90, 27, "Nuevo", "perfilmas");
    btnNuevo->OnClick(this, &TPerfiles::btnNuevoClick);
    btnNuevo->Create("btnNuevo");
    btnGuardar = Boton(oGroupBox1, 668, 36, 90, 27, "Guardar", "perfilguarda");
    btnGuardar->OnClick(this, &TPerfiles::btnGuardarClick);
    btnGuardar->Create("btnGuardar");
    btnborrar = Boton(oGroupBox1, 668, 64, 90, 27, "Borrar", "perfilmenos");
    btnborrar->OnClick(this, &TPerfiles::btnBorrarClick);
    btnborrar->Create("btnborrar");

    // The tabs.
    oFolder1 = Pon(new TFolder(this), 200, 252, 798, 434);
    // Anchored on all four sides, so the tabs grow with the form, while the profile group above
    // only stretches sideways.
    oFolder1->nAnchors(TControl::kIzquierda | TControl::kArriba | TControl::kDerecha |
                       TControl::kAbajo);
    oFolderPage1 = new TFolderPage(oFolder1);
    oFolderPage1->cText("Funciones");
    oFolderPage2 = new TFolderPage(oFolder1);
    oFolderPage2->cText("Empresas");
    oFolderPage3 = new TFolderPage(oFolder1);
    oFolderPage3->cText("Nóminas y Centros de costos");
    oFolder1->nIndex(1);
    oFolder1->Create("oFolder1");

    // The label tells the user that function grants are saved at once, so this tab has no
    // "Guardar" button. The Empresas, Nóminas and Centros lists each have one.
    oLabel11 = Etiqueta(oFolderPage1, 8, 8, 739, 17,
                        "Dar doble click sobre la columna acceso en la función u opción para "
                        "agregar/quitar del perfil. Se guardará automáticamente.",
                        true);
    oLabel11->Create("oLabel11");
    oGroupBox2 = Grupo(oFolderPage1, 8, 24, 380, 346, "Funciones");
    chkFunciones = MarcarTodas(oGroupBox2, 252, 12, 118);
    // The only "Marcar Todas" box wired to OnClick; the other four use OnChange.
    chkFunciones->OnClick(this, &TPerfiles::chkFuncionesClick);
    chkFunciones->Create("chkFunciones");
    oAFunciones =
        Lista(oGroupBox2, 8, 32, 366, 306,
              {{"Acceso", 61, kCen}, {"Función", 71, kIzq}, {"Descripción", 200, kIzq}}, true);
    // Moving through the functions refills the options list for the current function. The options
    // list itself has no OnChange.
    oAFunciones->OnChange(this, &TPerfiles::Actual_opciones);
    // A double click on the first column, "Acceso", toggles the grant; every grant list is wired
    // the same way.
    oAFunciones->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_Func);
    oAFunciones->Create("oAFunciones");
    oGroupBox3 = Grupo(oFolderPage1, 392, 24, 374, 346, "Opciones");
    chkOpciones = MarcarTodas(oGroupBox3, 260, 12, 110);
    chkOpciones->OnChange(this, &TPerfiles::chkOpcionesChange);
    chkOpciones->Create("chkOpciones");
    oAOpciones =
        Lista(oGroupBox3, 8, 32, 358, 306,
              {{"Acceso", 66, kCen}, {"Opción", 60, kIzq}, {"Descripcion", 200, kIzq}}, true);
    oAOpciones->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_Opc);
    oAOpciones->Create("oAOpciones");

    oGroupBox4 = Grupo(oFolderPage2, 8, 8, 766, 358, "Empresas");
    oLabel12 = Etiqueta(
        oGroupBox4, 12, 20, 510, 17,
        "Dar doble click sobre la columna acceso en la empresa para agregar/quitar del perfil.",
        true);
    oLabel12->Create("oLabel12");
    chkEmpresas = MarcarTodas(oGroupBox4, 652, 20, 114);
    chkEmpresas->OnChange(this, &TPerfiles::chkEmpresasChange);
    chkEmpresas->Create("chkEmpresas");
    arrayEmpresas = Lista(oGroupBox4, 12, 36, 742, 282,
                          {{"Acceso", 77, kIzq},
                           {"Empresa", 110, kIzq},
                           {"Razon Social", 314, kIzq},
                           {"Registro patronal", 139, kIzq}},
                          true);
    // Only this list has its record selector centred.
    arrayEmpresas->oRecSel()->nAlignment(kCen);
    arrayEmpresas->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceos_emp);
    arrayEmpresas->Create("arrayEmpresas");
    btnGuardarEmpresas = Boton(oGroupBox4, 652, 320, 100, 35, "Guardar", "disco");
    btnGuardarEmpresas->OnClick(this, &TPerfiles::btnGuardarEmpresasClick);
    btnGuardarEmpresas->Create("btnGuardarEmpresas");

    oLabel13 = Etiqueta(oFolderPage3, 16, 4, 541, 17,
                        "Dar doble click sobre la columna acceso en la nomina/centro para "
                        "agregar/quitar del perfil.",
                        true);
    oLabel13->Create("oLabel13");
    oGroupBox5 = Grupo(oFolderPage3, 12, 20, 382, 346, "Nóminas");
    chkNominas = MarcarTodas(oGroupBox5, 264, 12, 110);
    chkNominas->OnChange(this, &TPerfiles::chkNominasChange);
    chkNominas->Create("chkNominas");
    oANominas = Lista(oGroupBox5, 8, 28, 362, 282,
                      {{"Acceso", 60, kCen}, {"Tipo", 60, kIzq}, {"Nómina", 200, kIzq}}, true);
    oANominas->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_nom);
    oANominas->Create("oANominas");
    btnGuardarNominas = Boton(oGroupBox5, 268, 312, 100, 30, "Guardar", "disco");
    btnGuardarNominas->OnClick(this, &TPerfiles::btnGuardarNominasClick);
    btnGuardarNominas->Create("btnGuardarNominas");

    oGroupBox6 = Grupo(oFolderPage3, 404, 20, 380, 350, "Centros de Costos");
    chkCentros = MarcarTodas(oGroupBox6, 264, 12, 110);
    chkCentros->OnChange(this, &TPerfiles::chkCentrosChange);
    chkCentros->Create("chkCentros");
    oACentros = Lista(oGroupBox6, 8, 28, 362, 282,
                      {{"Acceso", 60, kCen}, {"Centro", 125, kIzq}, {"Nombre", 148, kIzq}}, true);
    oACentros->aCols()[0]->OnDataDblClick(this, &TPerfiles::Acceso_cen);
    oACentros->Create("oACentros");
    btnGuardarCentros = Boton(oGroupBox6, 268, 312, 100, 30, "Guardar", "disco");
    btnGuardarCentros->OnClick(this, &TPerfiles::btnGuardarCentrosClick);
    btnGuardarCentros->Create("btnGuardarCentros");
}
