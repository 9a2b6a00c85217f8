/*
 * Builds and runs the frame that both main screens share. CreaMarco places every control from one
 * Medidas set, so the two screens differ only in their numbers. IniciaMarco builds the menu bar
 * and the account object, and Permisos then disables buttons through that object, so Permisos has
 * to come after IniciaMarco. The "Usuarios" and "Perfiles" buttons open their screen and close
 * this one. Each settings window opens offset from those already open and receives the same
 * account object.
 */
#include "screens/PantallaPrincipal.h"

#include "data/TIni.h"
#include "reports/Reportes.h"
#include "screens/Ayuda.h"
#include "screens/frmConfiguracion.h"
#include "screens/frmPerfiles.h"
#include "screens/frmUsuarios.h"
#include "ui/DialogosSistema.h"
#include "ui/Maqueta.h"
#include "ui/TApplication.h"

namespace {

// Applies a Caja as left, top, width, height and returns the same control, so creating and placing
// fit in one expression.
template <class Control> Control* Coloca(Control* control, const TPantallaPrincipal::Caja& c) {
    control->SetBounds(c[0], c[1], c[2], c[3]);
    return control;
}

TBtnBmp* Boton(TControl* padre, const TPantallaPrincipal::Caja& c, const std::string& texto,
               const std::string& bitmap) {
    return Maqueta::Boton(padre, {c[0], c[1], c[2], c[3]}, texto, bitmap);
}

} // namespace

// How far each further policy window opens from the one before it.
constexpr int kDesplazamiento = 30;

// Used only as the notice of the "Acerca de..." box.
const char* const TPantallaPrincipal::kDerechos =
    "© 2006 Velkor Sistemas. Todos los derechos reservados.";

const TPantallaPrincipal::Medidas& TPantallaPrincipal::MedidasUsuarios() {
    // Built once, on the first call; the returned reference stays valid for the rest of the run.
    static const Medidas m{
        .explorerBar = {0, 0, 200, 712},
        .opciones = {11, 36, 178, 178},
        .btnUsuarios = {32, 21, 116, 35},
        .btnPerfiles = {32, 72, 116, 35},
        .btnConfiguracion = {32, 124, 116, 35},
        // Tall enough for all seven reports with this platform's fonts, the longest name on
        // two lines.
        .oPanel1 = {11, 251, 178, 174},
        .treeReportes = {8, 4, 166, 136},
        .btnReporte = {80, 144, 90, 25},
        .oPanel2 = {11, 427, 178, 60},
        .oBtnBmp1 = {28, 12, 116, 35},
        .oImage1 = {400, 4, 598, 34},
        .titulo = "titUsuarios",
        .oStatusBar1 = {200, 690, 824, 22},
        .version = "Velkor Usuarios - Actualizado en:  10 Nov. 2006",
    };
    return m;
}

const TPantallaPrincipal::Medidas& TPantallaPrincipal::MedidasPerfiles() {
    static const Medidas m{
        .explorerBar = {0, 0, 198, 728},
        .opciones = {11, 36, 176, 178},
        .btnUsuarios = {32, 20, 116, 35},
        .btnPerfiles = {32, 72, 116, 35},
        .btnConfiguracion = {32, 120, 116, 35},
        .oPanel1 = {11, 251, 176, 174},
        .treeReportes = {8, 4, 166, 136},
        .btnReporte = {80, 140, 90, 34},
        .oPanel2 = {11, 427, 176, 60},
        .oBtnBmp1 = {28, 12, 116, 35},
        .oImage1 = {400, 0, 598, 38},
        .titulo = "titPerfiles",
        .oStatusBar1 = {198, 706, 826, 22},
        .version = "Velkor Usuarios - Actualizado en:  16 Noviembre 2006",
    };
    return m;
}

void TPantallaPrincipal::CreaMarco(const Medidas& m) {
    // Each control gets its parent and bounds, then its handlers, and only then Create; every
    // parent is created before its children.
    oExplorerBar1 = Coloca(new TExplorerBar(this), m.explorerBar);
    oExplorerBar1->AddItem("Opciones");
    oExplorerBar1->AddItem("Reportes");
    oExplorerBar1->AddItem("Salir");
    oExplorerBar1->Create("oExplorerBar1");

    Opciones = Coloca(new TPanel(oExplorerBar1), m.opciones);
    Opciones->Create("Opciones");
    btnUsuarios = Boton(Opciones, m.btnUsuarios, "Usuarios", "users");
    btnUsuarios->OnClick(this, &TPantallaPrincipal::btnUsuariosClick);
    btnUsuarios->Create("btnUsuarios");
    btnPerfiles = Boton(Opciones, m.btnPerfiles, "Perfiles", "perfiles2");
    btnPerfiles->OnClick(this, &TPantallaPrincipal::btnPerfilesClick);
    btnPerfiles->Create("btnPerfiles");
    btnConfiguracion = Boton(Opciones, m.btnConfiguracion, "Configuración", "config");
    btnConfiguracion->OnClick(this, &TPantallaPrincipal::btnConfiguracionClick);
    btnConfiguracion->Create("btnConfiguracion");

    oPanel1 = Coloca(new TPanel(oExplorerBar1), m.oPanel1);
    oPanel1->Create("oPanel1");
    treeReportes = Coloca(new TTreeView(oPanel1), m.treeReportes);
    // The tree is filled before its Create, with one item per report name in the order
    // Reportes::Nombres gives them. btnReporteClick later passes the selected item's text back to
    // Reportes.
    for (const std::string& reporte : Reportes::Nombres()) {
        treeReportes->AddItem(reporte);
    }
    treeReportes->Create("treeReportes");
    btnReporte = Boton(oPanel1, m.btnReporte, "Generar", "grafica");
    btnReporte->OnClick(this, &TPantallaPrincipal::btnReporteClick);
    btnReporte->Create("btnReporte");

    oPanel2 = Coloca(new TPanel(oExplorerBar1), m.oPanel2);
    oPanel2->Create("oPanel2");
    oBtnBmp1 = Boton(oPanel2, m.oBtnBmp1, "Salir", "puertasalida");
    // The side bar's "Salir" button only closes this form.
    oBtnBmp1->OnClick(this, &TPantallaPrincipal::btnSaliraClick);
    oBtnBmp1->Create("oBtnBmp1");

    oImage1 = Coloca(new TImage(this), m.oImage1);
    oImage1->nBorderStyle(0);
    oImage1->oPicture(m.titulo);
    oImage1->Create("oImage1");

    oStatusBar1 = Coloca(new TStatusBar(this), m.oStatusBar1);
    oStatusBar1->AddItem("Velkor SISTEMAS", 300);
    oStatusBar1->AddItem(m.version);
    oStatusBar1->Create("oStatusBar1");
}

void TPantallaPrincipal::IniciaMarco() {
    cargaMenu();
    // A fresh account object replaces any earlier one; settings windows already open keep the
    // pointer they were given.
    objUsuario = std::make_shared<clsUsuario>();
    objUsuario->SetUsuario(UsuarioRegistrado());
}

void TPantallaPrincipal::PermisosAlAbrir() {
    // Grants are remembered only between these two calls, so the virtual Permisos, including a
    // derived screen's version, asks against them while they are held. Remembering is switched off
    // again afterwards.
    objUsuario->RecuerdaPermisos(true);
    Permisos();
    objUsuario->RecuerdaPermisos(false);
}

std::string TPantallaPrincipal::UsuarioRegistrado() {
    // With no entry, the name is empty.
    return TIni(TIni::kConfig).GetEntry("Variables", "Usuario", "");
}

void TPantallaPrincipal::cargaMenu() {
    oMenu = new TMenu(this);
    // The outer BeginMenu opens the bar, and each top-level item is followed by its own
    // BeginMenu/EndMenu pair for its drop-down. The last EndMenu closes the bar.
    oMenu->BeginMenu();
    oMenu->AddItem("Archivo");
    oMenu->BeginMenu();
    oMenu->AddItem("&Configurar Impresora",
                   [this](TMenuItem*, TMenu*) { Application->Printer().Setup(this); });
    oMenu->AddSeparator();
    oMenu->AddItem("&Salir", [this](TMenuItem*, TMenu*) { Close(); });
    oMenu->EndMenu();
    oMenu->AddItem("Ayuda");
    oMenu->BeginMenu();
    oMenu->AddItem("Manual", [](TMenuItem*, TMenu*) { AbreManual(); });
    oMenu->EndMenu();
    oMenu->AddItem("?");
    oMenu->BeginMenu();
    oMenu->AddItem("Acerca de...", [this](TMenuItem*, TMenu*) {
        DialogosSistema::Actual().AcercaDe(this, Application->cTitle(), kDerechos);
    });
    oMenu->EndMenu();
    oMenu->EndMenu();
}

void TPantallaPrincipal::Permisos() {
    // This only disables buttons; nothing here enables one again.
    if (!objUsuario->TienePermiso("US", "R", "R1")) {
        btnReporte->lEnabled(false);
    }
    if (!objUsuario->TienePermiso("US", "C", "C1")) {
        btnConfiguracion->lEnabled(false);
    }
}

void TPantallaPrincipal::btnUsuariosClick(TControl*) {
    // The new screen is shown before this one closes.
    TForm::New<TUsuarios>(Application)->Show();
    Close();
}

void TPantallaPrincipal::btnPerfilesClick(TControl*) {
    TForm::New<TPerfiles>(Application)->Show();
    Close();
}

void TPantallaPrincipal::btnConfiguracionClick(TControl*) {
    // Each one more opens down and to the right of the ones already open, so it can be seen.
    int abiertas = 0;
    // The count is taken before the new window exists, so the new one does not count itself. With
    // two open, it moves 2 × 30 = 60 pixels right and 60 down.
    for (TForm* forma : Application->aForms()) {
        const auto* otra = dynamic_cast<TConfig*>(forma);
        abiertas += otra != nullptr && !otra->lClosed() ? 1 : 0;
    }
    auto* config = TForm::New<TConfig>(Application);
    config->objUsuario = objUsuario;
    config->nLeft(config->nLeft() + kDesplazamiento * abiertas);
    config->nTop(config->nTop() + kDesplazamiento * abiertas);
    config->Show();
}

void TPantallaPrincipal::btnReporteClick(TControl*) {
    const TTreeItem* item = treeReportes->GetSelectedItem();
    if (item == nullptr) {
        return;
    }
    // With no selection, nothing opens.
    Reportes::AbreFiltroReporte(item->cText());
}

void TPantallaPrincipal::btnSaliraClick(TControl*) {
    Close();
}
