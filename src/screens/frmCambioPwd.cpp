/*
 * Builds the password change dialog and runs all its checks against one clsUsuario. FormInitialize
 * creates that object and gives it the trimmed name read from config, so every exit and click
 * handler depends on it having run. The change button checks, in order, the required boxes, the
 * current password, the policy and the confirmation. It then stores the trimmed new password and,
 * only on success, opens the users screen and closes. The exit handlers of the three boxes only
 * warn early; nothing is stored from them.
 */
#include "screens/frmCambioPwd.h"

#include "base/Cadena.h"
#include "data/AnchosBD.h"
#include "data/TIni.h"
#include "screens/PoliticaPwd.h"
#include "screens/frmUsuarios.h"
#include "ui/Colores.h"
#include "ui/Maqueta.h"
#include "ui/Mensajes.h"
#include "ui/TApplication.h"

#include <string>

namespace {

TFont Fuente10() {
    return TFont::Create("MS Sans Serif", 10, 0, 400);
}

TLabel* Etiqueta(TControl* padre, int left, int top, int width, int height,
                 const std::string& texto) {
    return Maqueta::Etiqueta(padre, {left, top, width, height}, texto, Fuente10());
}

// The red mark of a required field.
TLabel* Requerido(TControl* padre, int top) {
    // Column 284 puts the mark just right of the password boxes, which start at 132 and are 150
    // wide (132 + 150 = 282).
    TLabel* marca = Etiqueta(padre, 284, top, 6, 17, "*");
    marca->nClrText(kRojo);
    return marca;
}

TEdit* CajaPassword(TControl* padre, int top) {
    auto* caja = new TEdit(padre);
    caja->SetBounds(132, top, 150, 20);
    caja->oFont(Fuente10());
    caja->lPassword(true);
    caja->cPasswordChar("Ï");
    caja->lAutoSelect(true);
    // Typing stops at AnchosBD::kPassword characters, the same bound the configuration screen
    // gives to length and digits.
    caja->nMaxLength(AnchosBD::kPassword);
    return caja;
}

TBtnBmp* Boton(TControl* padre, int left, const std::string& texto) {
    return Maqueta::Boton(padre, {left, 172, 90, 30}, texto);
}

} // namespace

void TCambioPwd::CreateForm() {
    TForm::CreateForm();
    SetBounds(344, 263, 336, 242);
    cText("Cambiar Password");
    oFont(TFont::Create("MS Sans Serif", 8, 0, 400));
    nClrText(kBlanco);
    nClrPane(kBlanco);
    nClientWidth(328);
    nClientHeight(208);
    lCentered(true);
    lSysMenu(false);
    lMaximizeBox(false);
    nMaxWidth(336);
    nMaxHeight(242);
    OnInitialize(this, &TCambioPwd::FormInitialize);
    Create();

    oGroupBox1 = new TGroupBox(this);
    oGroupBox1->SetBounds(12, 4, 306, 158);
    oGroupBox1->Create("oGroupBox1");

    // As wide as the frame: at 64 pixels a user name of more than a few letters is cut off.
    lblUsuario = Etiqueta(oGroupBox1, 8, 16, 290, 21, "Usuario");
    lblUsuario->oFont(TFont::Create("MS Sans Serif", 12, 0, 700));
    lblUsuario->nAlignment(6);
    lblUsuario->lMultiline(true);
    lblUsuario->Create("lblUsuario");

    oLabel4 = Etiqueta(oGroupBox1, 12, 56, 101, 17, "Password Actual");
    oLabel4->Create("oLabel4");
    txtAnterior = CajaPassword(oGroupBox1, 56);
    txtAnterior->OnExit(this, &TCambioPwd::txtAnteriorExit);
    txtAnterior->Create("txtAnterior");
    oLabel6 = Requerido(oGroupBox1, 56);
    oLabel6->Create("oLabel6");

    oLabel2 = Etiqueta(oGroupBox1, 12, 88, 104, 17, "Password Nuevo");
    oLabel2->Create("oLabel2");
    txtNuevo = CajaPassword(oGroupBox1, 88);
    txtNuevo->OnExit(this, &TCambioPwd::txtNuevoExit);
    txtNuevo->Create("txtNuevo");
    // PasswordAnterior is the mark of the new password row, at the same top as txtNuevo.
    PasswordAnterior = Requerido(oGroupBox1, 88);
    PasswordAnterior->Create("PasswordAnterior");

    oLabel3 = Etiqueta(oGroupBox1, 12, 120, 101, 17, "Confirmar Nuevo");
    oLabel3->Create("oLabel3");
    txtConfirmar = CajaPassword(oGroupBox1, 120);
    txtConfirmar->OnExit(this, &TCambioPwd::txtConfirmarExit);
    txtConfirmar->Create("txtConfirmar");
    oLabel5 = Requerido(oGroupBox1, 120);
    oLabel5->Create("oLabel5");

    btnCambiar = Boton(this, 60, "&Cambiar");
    btnCambiar->nClrText(kNegro);
    btnCambiar->OnClick(this, &TCambioPwd::btnCambiarClick);
    btnCambiar->Create("btnCambiar");

    btnSalir = Boton(this, 172, "&Salir");
    btnSalir->OnClick(this, &TCambioPwd::btnSalirClick);
    btnSalir->lCancel(true);
    btnSalir->Create("btnSalir");
}

void TCambioPwd::FormInitialize(TControl*) {
    objUsuario = std::make_unique<clsUsuario>();
    // With no entry the name is empty: the label stays blank and the account gets an empty name.
    const std::string usuario = TIni(TIni::kConfig).GetEntry("VARIABLES", "Usuario", "");
    lblUsuario->cText(usuario);
    // The label shows the name as read, while the account takes it trimmed.
    objUsuario->SetUsuario(Cadena::Recorta(usuario));
}

void TCambioPwd::btnSalirClick(TControl*) {
    Close();
}

void TCambioPwd::btnCambiarClick(TControl*) {
    if (!ValidaRequeridos()) {
        MsgInfo("Los campos marcados con * son requeridos.");
        return;
    }
    if (!objUsuario->ValidaPwdActual(Cadena::Recorta(txtAnterior->Value()))) {
        MsgInfo("El pasword actual no es correcto.");
        return;
    }
    // On failure the user first sees the policy's own reason, then this general message.
    if (!ValidaPassworD()) {
        MsgInfo("El formato del password no es correcto.");
        return;
    }
    if (!ConfirmaPassword()) {
        MsgInfo("El password no coincide.");
        return;
    }
    // Replaces the untrimmed text that ValidaPassworD put into the account.
    objUsuario->SetPwd(Cadena::Recorta(txtNuevo->Value()));
    if (!objUsuario->CambiarPwd()) {
        // Going on would leave the user believing in a password the account does not have.
        const std::string& motivo = objUsuario->UltimoError();
        // The reason goes on a second line only when the account gave one.
        MsgStop("El password no se cambió." + (motivo.empty() ? std::string() : "\r\n" + motivo));
        return;
    }
    TForm::New<TUsuarios>(Application)->Show();
    Close();
}

bool TCambioPwd::ValidaPassworD() {
    // SetPwd changes the account's password, so each call, also the one from txtNuevoExit,
    // replaces what the account holds.
    objUsuario->SetPwd(txtNuevo->Value());
    return PoliticaPwd::Cumple(*objUsuario);
}

bool TCambioPwd::ConfirmaPassword() {
    // Both sides are trimmed, so "abc1 " and "abc1" match.
    return Cadena::Recorta(txtNuevo->Value()) == Cadena::Recorta(txtConfirmar->Value());
}

bool TCambioPwd::ValidaRequeridos() {
    for (const TEdit* caja : {txtNuevo, txtAnterior, txtConfirmar}) {
        if (Cadena::Recorta(caja->Value()).empty()) {
            return false;
        }
    }
    return true;
}

void TCambioPwd::txtAnteriorExit(TControl*) {
    const std::string anterior = Cadena::Recorta(txtAnterior->Value());
    // An empty box is skipped, so passing through it gives no warning.
    if (!anterior.empty() && !objUsuario->ValidaPwdActual(anterior)) {
        MsgInfo("El password actual no es el correcto.");
    }
}

void TCambioPwd::txtNuevoExit(TControl*) {
    if (!Cadena::Recorta(txtNuevo->Value()).empty()) {
        // The result is dropped; the policy has already told the user the reason.
        ValidaPassworD();
    }
}

void TCambioPwd::txtConfirmarExit(TControl*) {
    // Only a box that is truly empty is skipped; one holding blanks is still compared, trimmed,
    // with the new password.
    if (!txtConfirmar->Value().empty() && !ConfirmaPassword()) {
        MsgInfo("El password de confirmación no coincide.");
    }
}
