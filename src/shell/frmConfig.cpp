/*
 * Builds the connection settings dialog: a server field with a Cargar button, a Windows
 * authentication check box and a list of companies. Each setting is written to the CONFIG section
 * of config.ini as soon as it is given, and a failed write is reported with TIni's error text.
 * Cargar stores the server, opens a fresh connection and lists each database on the server that
 * has an empleados object. Aceptar stores the chosen database, shows a new login form and closes
 * the dialog.
 */
#include "shell/frmConfig.h"

#include "base/Cadena.h"
#include "data/ErrorBD.h"
#include "data/RecordSet.h"
#include "data/TIni.h"
#include "shell/frmLogin.h"
#include "ui/Colores.h"
#include "ui/Mensajes.h"
#include "ui/TApplication.h"
#include "ui/TArrayBrwColumn.h"
#include "ui/TBrwRecSel.h"

namespace {

// Both bottom buttons share top 220 and a size of 110 by 30; only left, caption and bitmap vary.
// The caller creates them.
TBtnBmp* BotonInferior(TControl* padre, int left, const std::string& texto,
                       const std::string& bitmap) {
    auto* boton = new TBtnBmp(padre);
    boton->SetBounds(left, 220, 110, 30);
    boton->cText(texto);
    boton->oBitmaps(bitmap);
    return boton;
}

} // namespace

void TAConfig::CreateForm() {
    TForm::CreateForm();
    SetBounds(394, 216, 450, 291);
    cText("Configuración");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrPane(kBlanco);
    nClientWidth(442);
    nClientHeight(257);
    lSysMenu(false);
    // The minimum and maximum sizes equal the bounds, so the dialog cannot be resized.
    nMinWidth(450);
    nMaxWidth(450);
    nMinHeight(291);
    nMaxHeight(291);
    OnInitialize(this, &TAConfig::FormInitialize);
    Create();

    arrayEmpresas = new TArrayBrowse(this);
    arrayEmpresas->SetBounds(4, 52, 430, 166);
    arrayEmpresas->nMarqueeStyle(TArrayBrowse::kMarcoFilaYCelda);
    new TBrwRecSel(arrayEmpresas);
    auto* columna = new TArrayBrwColumn(arrayEmpresas);
    columna->cHeader("Empresas");
    columna->nWidth(375);
    arrayEmpresas->Create("arrayEmpresas");

    btnSalir = BotonInferior(this, 324, "Salir", "puertasalida");
    btnSalir->OnClick(this, &TAConfig::btnSalirClick);
    btnSalir->Create("btnSalir");

    btnEmpresa = BotonInferior(this, 204, "Aceptar", "correcto");
    btnEmpresa->OnClick(this, &TAConfig::btnEmpresaClick);
    btnEmpresa->Create("btnEmpresa");

    txtServidor = new TEdit(this);
    txtServidor->SetBounds(72, 8, 234, 20);
    txtServidor->Create("txtServidor");

    btnCargar = new TButton(this);
    btnCargar->SetBounds(320, 5, 80, 25);
    btnCargar->cText("Cargar");
    btnCargar->OnClick(this, &TAConfig::btnCargarClick);
    btnCargar->Create("btnCargar");

    oLabel1 = new TLabel(this);
    oLabel1->SetBounds(20, 11, 40, 14);
    oLabel1->cText("Servidor");
    oLabel1->Create("oLabel1");

    chkAutentificacion = new TCheckBox(this);
    chkAutentificacion->SetBounds(72, 32, 330, 18);
    chkAutentificacion->cText("Autentificación Windows");
    chkAutentificacion->OnClick(this, &TAConfig::chkAutentificacionClick);
    chkAutentificacion->Create("chkAutentificacion");
}

void TAConfig::FormInitialize(TControl*) {
    // Placed here, overriding the position given to SetBounds.
    nTop(250);
    nLeft(300);
    // Only the exact text .T. checks the box; a missing entry reads as empty and leaves the box
    // unchecked.
    chkAutentificacion->lChecked(TIni(TIni::kConfig).GetEntry("CONFIG", "AUTOWIN", "") == ".T.");
}

void TAConfig::chkAutentificacionClick(TControl*) {
    const bool windows = chkAutentificacion->lChecked();
    // When the write fails, the box is set back to its state before the click.
    if (!Guarda("AUTOWIN", windows ? ".T." : ".F.", "la forma de autentificación")) {
        chkAutentificacion->lChecked(!windows); // the box shows what the file still says
    }
}

bool TAConfig::Guarda(const std::string& clave, const std::string& valor, const std::string& que) {
    TIni ini(TIni::kConfig);
    // Each call opens the file anew through its own TIni. On failure the message names the setting
    // through que.
    if (ini.Guarda("CONFIG", clave, valor)) {
        return true;
    }
    MsgStop("No se pudo guardar " + que + " en config.ini: " + ini.Error() + ".");
    return false;
}

void TAConfig::btnCargarClick(TControl*) {
    // The server is saved as typed, but a blank one is refused first.
    if (Cadena::Recorta(txtServidor->Value()).empty()) {
        MsgInfo("Debe indicar un servidor.");
        return;
    }
    if (!Guarda("SERVER", txtServidor->Value(), "el servidor")) {
        return;
    }
    Carga();
}

void TAConfig::Carga() {
    // A new connection object, so that the settings just written are the ones used.
    CNX = std::make_unique<clsConexion>();
    std::vector<Fila> empresas;
    // Only ErrorBD is caught; any other exception leaves the list as it was.
    try {
        empresas = EmpresasDelServidor();
    } catch (const ErrorBD&) {
        // Any database that cannot be read leaves the whole list empty.
        empresas.clear();
    }
    arrayEmpresas->SetArray(std::move(empresas));
}

// Walks the server's databases and looks in each one's sysobjects for an object named empleados.
// Each database that has one gives a one-column row. oTablas is opened and closed once per
// database, so one RecordSet serves the whole loop.
std::vector<Fila> TAConfig::EmpresasDelServidor() {
    RecordSet oBases;
    RecordSet oTablas;
    const auto conexion = CNX->Conexion();
    oBases.ActiveConnection(conexion);
    oTablas.ActiveConnection(conexion);
    std::vector<Fila> empresas;
    oBases.Open(" select name from sysdatabases ");
    while (!oBases.Eof()) {
        const std::string base = oBases.Fields(0).Value.Texto();
        oTablas.Open(" select [name]  from [" + base + "].[dbo].[sysobjects]" +
                     " where [name]='empleados'");
        if (!oTablas.Eof()) {
            empresas.push_back(Fila{base});
        }
        oTablas.Close();
        oBases.MoveNext();
    }
    oBases.Close();
    return empresas;
}

void TAConfig::btnEmpresaClick(TControl*) {
    // With no company listed there is nothing to choose: the screen stays as it is.
    if (arrayEmpresas->nArrayAt() == 0) {
        return;
    }
    // The database is saved first. If the write fails, the dialog stays open and no login form is
    // shown.
    if (!Guarda("BD", arrayEmpresas->GetValue(1).Texto(), "la base de datos")) {
        return;
    }
    TForm::New<TLogin>(Application)->Show();
    Close();
}

void TAConfig::btnSalirClick(TControl*) {
    Close();
}
