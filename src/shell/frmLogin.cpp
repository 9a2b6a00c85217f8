/*
 * Builds the login window and runs its flow. FormInitialize chooses between the settings screen
 * and the login. The Entrar button validates the boxes and checks the account, and the days left
 * on the password pick the next screen. The value "master" in CONFIG/BD is a marker shared with
 * btnConfigurarClick: it is written before the settings screen opens, so a program restarted with
 * it goes back there instead of trying to log in. Each path that leaves opens its next form before
 * closing this one.
 */
#include "shell/frmLogin.h"

#include "data/AnchosBD.h"
#include "data/ErrorBD.h"
#include "data/RecordSet.h"
#include "data/TIni.h"
#include "screens/frmCambioPwd.h"
#include "screens/frmUsuarios.h"
#include "shell/frmConfig.h"
#include "ui/Colores.h"
#include "ui/Mensajes.h"
#include "ui/TApplication.h"

namespace {

// Edits are 158 by 20 and select their whole text on focus, so a pre-filled user name can be typed
// over directly.
TEdit* CajaDeAcceso(TControl* padre, int left, int top, const TFont& fuente) {
    auto* caja = new TEdit(padre);
    caja->SetBounds(left, top, 158, 20);
    caja->oFont(fuente);
    caja->lAutoSelect(true);
    return caja;
}

// All three buttons share top 96 and width 110. The lefts used below, 12, 132 and 252, are 120
// apart, which leaves a 10-pixel gap between buttons.
TBtnBmp* BotonDeAcceso(TControl* padre, int left, const std::string& texto,
                       const std::string& bitmap) {
    auto* boton = new TBtnBmp(padre);
    boton->SetBounds(left, 96, 110, 31);
    boton->cText(texto);
    boton->oBitmaps(bitmap);
    boton->oFont(TFont::Create("MS Sans Serif", 10));
    return boton;
}

TLabel* Etiqueta(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto, const TFont& fuente) {
    auto* etiqueta = new TLabel(padre);
    etiqueta->SetBounds(left, top, width, height);
    etiqueta->cText(texto);
    etiqueta->oFont(fuente);
    return etiqueta;
}

TImage* Imagen(TControl* padre, int left, int top, int width, int height,
               const std::string& picture) {
    auto* imagen = new TImage(padre);
    imagen->SetBounds(left, top, width, height);
    imagen->oPicture(picture);
    imagen->nBorderStyle(0);
    return imagen;
}

} // namespace

void TLogin::CreateForm() {
    TForm::CreateForm();
    SetBounds(400, 190, 400, 320);
    cText("Registro de Usuarios");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrText(kRojo);
    nClrPane(kBlanco);
    nClientWidth(392);
    nClientHeight(286);
    lCentered(true);
    lSysMenu(false);
    lMaximizeBox(false);
    // Min and max height are both 320, so the height is fixed; the width has only a maximum, so it
    // may shrink but never grow past 400.
    nMinHeight(320);
    nMaxHeight(320);
    nMaxWidth(400);
    OnInitialize(this, &TLogin::FormInitialize);
    Create();

    const TFont negrita = TFont::Create("MS Sans Serif", 10, 0, 700);

    grpUsuarios = new TGroupBox(this);
    grpUsuarios->SetBounds(8, 144, 374, 134);
    grpUsuarios->Create("grpUsuarios");

    txtUsuario = CajaDeAcceso(grpUsuarios, 159, 24, TFont::Create("MS Sans Serif", 10));
    txtUsuario->nMaxLength(AnchosBD::kUsuario);
    txtUsuario->Create("txtUsuario");

    txtPassword = CajaDeAcceso(grpUsuarios, 160, 52, TFont::Create("Tahoma", 10));
    txtPassword->nMaxLength(AnchosBD::kPassword);
    txtPassword->lPassword(true);
    txtPassword->cPasswordChar("Ï");
    txtPassword->Create("txtPassword");

    btnEntrar = BotonDeAcceso(grpUsuarios, 12, "Entrar", "correcto");
    btnEntrar->OnClick(this, &TLogin::btnEntrarClick);
    // As the default button it answers Enter in either box, so typing the password and pressing
    // Enter tries to log in.
    btnEntrar->lDefault(true);
    btnEntrar->Create("btnEntrar");

    btnConfigurar = BotonDeAcceso(grpUsuarios, 132, "Configurar", "amarillo");
    btnConfigurar->OnClick(this, &TLogin::btnConfigurarClick);
    btnConfigurar->Create("btnConfigurar");

    btnSalir = BotonDeAcceso(grpUsuarios, 252, "Salir", "salir");
    btnSalir->OnClick(this, &TLogin::btnSalirClick);
    btnSalir->Create("btnSalir");

    oLabel2 = Etiqueta(grpUsuarios, 88, 52, 70, 17, "Password", negrita);
    oLabel2->Create("oLabel2");
    oLabel1 = Etiqueta(grpUsuarios, 99, 28, 56, 17, "Usuario", negrita);
    oLabel1->Create("oLabel1");

    oImage2 = Imagen(grpUsuarios, 23, 24, 58, 54, "llaves");
    oImage2->Create("oImage2");

    oGroupBox1 = new TGroupBox(this);
    oGroupBox1->SetBounds(8, 0, 374, 142);
    oGroupBox1->Create("oGroupBox1");

    oImage1 = Imagen(oGroupBox1, 88, 8, 198, 114, "login");
    oImage1->Create("oImage1");

    // As wide as the frame, so that a long database name is not cut off.
    lblempresa = Etiqueta(oGroupBox1, 8, 120, 358, 21, "Empresa",
                          TFont::Create("MS Sans Serif", 12, 0, 700));
    lblempresa->nClrText(kAzulMarino);
    // Code 6 centres the company name (see Alineacion).
    lblempresa->nAlignment(6);
    lblempresa->Create("lblempresa");
}

void TLogin::FormInitialize(TControl*) {
    TIni ini(TIni::kConfig);
    const std::string base = ini.GetEntry("CONFIG", "BD", "");
    if (!ini.Error().empty()) {
        // Without its settings the program can do nothing: say why, rather than go on as if
        // the file were empty.
        MsgStop("No se puede leer config.ini: " + ini.Error() +
                ".\r\nCorríjalo y vuelva a abrir el programa.");
        Close();
        return;
    }
    // "master" means the settings screen was opened and not finished, since btnConfigurarClick
    // writes it first. So this goes back there rather than trying a database by that name.
    if (base == "master") {
        TForm::New<TAConfig>(Application)->Show();
        Close();
        return;
    }
    nLeft(300);
    nTop(200);
    // The account object is made here, before any click on Entrar can reach ExisteUsuario.
    objUsuario = std::make_unique<clsUsuario>();
    // Pre-fills the name that ExisteUsuario saved after the last successful login; it is empty the
    // first time.
    txtUsuario->Value(TIni(TIni::kConfig).GetEntry("VARIABLES", "Usuario", ""));

    bool usable = false;
    try {
        // An empty company table leaves the default caption "Empresa" and still counts as usable;
        // only an ErrorBD sends the user to the settings.
        if (EmpresaResponde()) {
            lblempresa->cText(TIni(TIni::kConfig).GetEntry("CONFIG", "BD", ""));
        }
        usable = true;
    } catch (const ErrorBD&) {
        // No connection, no such database or no company table: the settings screen follows.
        // (Any other error is a fault of the program, and goes to the error handler.)
    }
    if (!usable) {
        // Called directly, this writes "master" before leaving, so the next start also opens the
        // settings.
        btnConfigurarClick(this);
    }
}

// Only whether a first row exists matters; the recordset is closed before the answer is returned.
bool TLogin::EmpresaResponde() {
    RecordSet oRs;
    oRs.ActiveConnection(CNX.Conexion());
    oRs.Open("select nombre_empresa from empresas");
    const bool hayFilas = !oRs.Eof();
    oRs.Close();
    return hayFilas;
}

void TLogin::btnEntrarClick(TControl*) {
    // Empty boxes are reported here, so the account check never runs on them.
    if (!ValidaDatos()) {
        return;
    }
    ExisteUsuario();
}

bool TLogin::ValidaDatos() {
    if (txtUsuario->Value().empty()) {
        MsgInfo("Debe indicar un usuario.");
        return false;
    }
    if (txtPassword->Value().empty()) {
        MsgInfo("Debe indicar su clave.");
        return false;
    }
    return true;
}

void TLogin::ExisteUsuario() {
    objUsuario->SetUsuario(txtUsuario->Value());
    objUsuario->SetPwd(txtPassword->Value());
    if (!objUsuario->Login()) {
        MsgInfo("El usuario no existe o el usuario y la clave son incorrectos.");
        return;
    }
    // Every later screen learns from here who logged in, also when the user goes no further:
    // unless it reads back as written, they would run as whoever was written before.
    TIni ini(TIni::kConfig);
    if (!ini.Guarda("VARIABLES", "Usuario", objUsuario->GetUsuario())) {
        MsgStop("No se pudo guardar el usuario en config.ini: " + ini.Error() + ".");
        return;
    }

    // Days left on the password; zero or less means expired. With DiasAntes 5, 3 days left asks
    // whether to change now, while 10 days goes straight to the users screen.
    const long dias = objUsuario->Expiracion();
    bool cambiar = false;
    if (dias <= 0) {
        // Declining to change an expired password keeps the login open; the user name has already
        // been saved.
        if (!MsgNoYes("Su password ya expiró. Debe cambiarlo para poder entrar al sistema. "
                      "¿Desea cambiarlo ahora?")) {
            return;
        }
        cambiar = true;
    } else if (dias <= objUsuario->DiasAntes()) {
        cambiar = MsgNoYes("Su password expirará en " + std::to_string(dias) +
                           " días. ¿Desea cambiarlo ahora?");
    }
    // Either way this window closes and the chosen screen takes over.
    if (cambiar) {
        TForm::New<TCambioPwd>(Application)->Show();
    } else {
        TForm::New<TUsuarios>(Application)->Show();
    }
    Close();
}

void TLogin::btnConfigurarClick(TControl*) {
    TIni ini(TIni::kConfig);
    // Writing "master" first makes a restart land in the settings screen too. If it cannot be
    // saved, the login stays open.
    if (!ini.Guarda("CONFIG", "BD", "master")) {
        MsgStop("No se pudo guardar la base de datos en config.ini: " + ini.Error() + ".");
        return;
    }
    TForm::New<TAConfig>(Application)->Show();
    Close();
}

void TLogin::btnSalirClick(TControl*) {
    Close();
}
