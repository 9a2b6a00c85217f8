/*
 * Drives the password change dialog for the demo administrator and checks the result in the demo
 * database. Each test fills the three boxes with Llena, presses the change button through Cambia,
 * and compares the collected notices (avisos) with the expected texts. NadaGuardado then checks
 * four things against what a successful change would leave: the stored password, the history row
 * count, the dialog's open state and the absence of a users screen. The fixture constructor must
 * run before Abre, because the tests expect the dialog to show the account named in config.ini.
 */
#include "screens/frmCambioPwd.h"

#include "PantallasDemo.h"
#include "accounts/clsUsuario.h"
#include "screens/frmUsuarios.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// The password change dialog for the demo administrator (policy: 6 characters, 1 digit,
// the last 3 passwords may not come back, 90 days of validity).
class CambioPwd : public PantallasDemo {
protected:
    // Writes the logged-in user into the VARIABLES section of config.ini before any dialog opens,
    // so every check below concerns "Administrador".
    CambioPwd() { TIni("config.ini").SetEntry("VARIABLES", "Usuario", "Administrador"); }

    TCambioPwd* Abre() {
        // Created with the application as owner and shown; tests keep the pointer to fill boxes,
        // press buttons and later ask lClosed().
        auto* dialogo = TForm::New<TCambioPwd>(Application);
        dialogo->Show();
        return dialogo;
    }

    static void Llena(TCambioPwd* d, const std::string& anterior, const std::string& nuevo,
                      const std::string& confirmar) {
        // The boxes are set without moving focus, so only the button's checks run; the exit-check
        // test moves focus explicitly to trigger the checks made on leaving a box.
        d->txtAnterior->Value(anterior);
        d->txtNuevo->Value(nuevo);
        d->txtConfirmar->Value(confirmar);
    }

    static void Cambia(TCambioPwd* d) { Pulsa(d->btnCambiar); }

    // The account's stored password and the number of its history rows.
    std::string Guardado() {
        // Compared with EncriptaPWD of the expected clear text, so the tests do not depend on how
        // the stored password is encoded.
        return ConsultaEnDemo("select password from usuarios where usuario = 'Administrador'")
            .at(0)
            .at(0)
            .Texto();
    }
    // The demo leaves one history row for the account and a successful change adds one, so 1 means
    // untouched and 2 means exactly one change.
    long long Historia() {
        return ConsultaEnDemo("select count(*) from hpwd where usuario = 'Administrador'")
            .at(0)
            .at(0)
            .Entero();
    }

    // Nothing was saved: the password and the history are as the demo left them.
    void NadaGuardado(TCambioPwd* d) {
        EXPECT_EQ(Guardado(), clsUsuario().EncriptaPWD(DemoEmpresa::kClave));
        EXPECT_EQ(Historia(), 1);
        // The dialog must still be open and no users screen may exist, since a successful change
        // closes the dialog and opens one.
        EXPECT_FALSE(d->lClosed());
        EXPECT_TRUE(Abiertas<TUsuarios>().empty());
    }
};

// The general format notice follows the specific message for the length, reuse and digit failures,
// as the table below expects.
const std::string kFormato = "El formato del password no es correcto.";

TEST_F(CambioPwd, MuestraElUsuarioQueEntro) {
    TCambioPwd* d = Abre();
    EXPECT_EQ(d->cText(), "Cambiar Password");
    EXPECT_EQ(d->lblUsuario->cText(), "Administrador");
    EXPECT_EQ(d->objUsuario->GetUsuario(), "Administrador");
    EXPECT_TRUE(d->txtNuevo->lPassword());
}

TEST_F(CambioPwd, LasCajasNoAdmitenMasQueLaColumnaDelPassword) {
    TCambioPwd* d = Abre();
    for (TEdit* caja : {d->txtAnterior, d->txtNuevo, d->txtConfirmar}) {
        QTest::keyClicks(caja->Widget(), QString(60, QChar('p')));
        EXPECT_EQ(caja->Value().size(), 50u);
    }
}

TEST_F(CambioPwd, CadaPasoFallidoDaSuMensajeYNoGuardaNada) {
    struct Caso {
        const char* nombre;
        std::string anterior, nuevo, confirmar;
        std::vector<std::string> mensajes;
    };
    // Cases run one after another on the same dialog, and each sets all three boxes again, so none
    // depends on the previous values. A current password of three blanks counts as missing.
    // Length, reuse and digit failures add the general format line, while a wrong current password
    // or a mismatched confirmation gives only its own message.
    const Caso casos[] = {
        {"sin password nuevo",
         DemoEmpresa::kClave,
         "",
         "nuevo123",
         {"Los campos marcados con * son requeridos."}},
        {"actual en blanco",
         "   ",
         "nuevo123",
         "nuevo123",
         {"Los campos marcados con * son requeridos."}},
        {"sin confirmación",
         DemoEmpresa::kClave,
         "nuevo123",
         "",
         {"Los campos marcados con * son requeridos."}},
        {"actual erróneo",
         "admin12",
         "nuevo123",
         "nuevo123",
         {"El pasword actual no es correcto."}},
        {"corto",
         DemoEmpresa::kClave,
         "abc1",
         "abc1",
         {"La longitud del password no es correcta.", kFormato}},
        {"reusado",
         DemoEmpresa::kClave,
         DemoEmpresa::kClave,
         DemoEmpresa::kClave,
         {"Ese password fue utilizado recientemente.", kFormato}},
        {"sin dígitos",
         DemoEmpresa::kClave,
         "abcdefg",
         "abcdefg",
         {"El password no trae la cantidad de numeros requeridos.", kFormato}},
        {"no coincide", DemoEmpresa::kClave, "nuevo123", "nuevo124", {"El password no coincide."}},
    };
    TCambioPwd* d = Abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Llena(d, caso.anterior, caso.nuevo, caso.confirmar);
        // Cleared after filling, so only the messages produced by this press are compared.
        avisos.Limpia();
        Cambia(d);
        EXPECT_EQ(avisos.Textos(), caso.mensajes);
        NadaGuardado(d);
    }
}

TEST_F(CambioPwd, ElPasswordActualErroneoTieneOtraRedaccionAlSalirDelCampo) {
    TCambioPwd* d = Abre();
    // The window must be active for SetFocus to move real keyboard focus, and that focus change is
    // what fires each box's exit check.
    d->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d->Widget()));

    // Focuses the current-password box, sets its text, clears the notices, then moves focus to the
    // new box so that only the exit check's messages are returned.
    const auto saleDeAnterior = [&](const std::string& texto) {
        d->txtAnterior->SetFocus();
        d->txtAnterior->Value(texto);
        avisos.Limpia();
        d->txtNuevo->SetFocus();
        return avisos.Textos();
    };
    EXPECT_EQ(saleDeAnterior("admin12"),
              std::vector<std::string>{"El password actual no es el correcto."});
    // Blank text gives no message on leaving, and the right password padded with spaces passes, so
    // surrounding blanks are ignored here.
    EXPECT_TRUE(saleDeAnterior("  ").empty());
    EXPECT_TRUE(saleDeAnterior(std::string(" ") + DemoEmpresa::kClave + " ").empty());

    // Leaving the new password shows the failed rule at once; "Cambiar" shows it again.
    d->txtNuevo->Value("abc1");
    avisos.Limpia();
    // Leaving the new box with "abc1" (4 characters against the minimum of 6) gives only the
    // length message, without the format line that the button adds.
    d->txtConfirmar->SetFocus();
    EXPECT_EQ(avisos.Textos(),
              std::vector<std::string>{"La longitud del password no es correcta."});
    d->txtConfirmar->Value("abc2");
    avisos.Limpia();
    // Leaving the confirmation with a different value uses its own wording, unlike the button's
    // "El password no coincide.".
    d->txtAnterior->SetFocus();
    EXPECT_EQ(avisos.Textos(),
              std::vector<std::string>{"El password de confirmación no coincide."});
}

TEST_F(CambioPwd, GuardaSinBlancosElPasswordComprobadoConEllosYAbreUsuarios) {
    // The blanks count for the length: " abcde1 " is 8 characters long, "abcde1" only 6.
    EjecutaEnDemo("update ctrl_usuarios set longitud_password = 8");
    TCambioPwd* d = Abre();
    // The new value " abcde1 " is 8 characters and passes the raised minimum, and it matches
    // "abcde1" once trimmed. The stored value is the trimmed "abcde1".
    Llena(d, DemoEmpresa::kClave, " abcde1 ", "abcde1");
    Cambia(d);

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_EQ(Guardado(), clsUsuario().EncriptaPWD("abcde1"));
    // One history row more than the demo's single row.
    EXPECT_EQ(Historia(), 2);
    clsUsuario cuenta;
    cuenta.SetUsuario("Administrador");
    cuenta.SetPwd("abcde1");
    // Logging in with the trimmed text proves which form was stored, and the expiry equals the 90
    // days of validity.
    EXPECT_TRUE(cuenta.Login());
    EXPECT_EQ(cuenta.Expiracion(), 90);
    // No audit row for a password change.
    EXPECT_TRUE(ConsultaEnDemo("select * from bitacora").empty());
    // A successful change closes the dialog and opens the users screen exactly once.
    EXPECT_TRUE(d->lClosed());
    EXPECT_EQ(Abiertas<TUsuarios>().size(), 1u);
}

TEST_F(CambioPwd, SalirNoGuardaNadaNiAbreOtraPantalla) {
    TCambioPwd* d = Abre();
    Llena(d, DemoEmpresa::kClave, "nuevo123", "nuevo123");
    // Salir with valid values filled in still writes nothing and opens nothing.
    Pulsa(d->btnSalir);

    EXPECT_TRUE(d->lClosed());
    EXPECT_EQ(Guardado(), clsUsuario().EncriptaPWD(DemoEmpresa::kClave));
    EXPECT_TRUE(Abiertas<TUsuarios>().empty());
}

TEST_F(CambioPwd, UnCambioRechazadoDaLaRazonYSeQuedaEnElDialogo) {
    // The trigger aborts every update of usuarios, so the save fails in the database after all of
    // the dialog's own checks pass. The trigger's text must appear in a single Stop notice, and
    // the dialog must stay open.
    EjecutaEnDemo("create trigger cuentas_fijas before update on usuarios "
                  "begin select raise(abort, 'cuentas bloqueadas'); end");
    TCambioPwd* d = Abre();
    Llena(d, DemoEmpresa::kClave, "nuevo123", "nuevo123");
    Cambia(d);

    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_NE(avisos.Mensajes()[0].texto.find("cuentas bloqueadas"), std::string::npos);
    NadaGuardado(d);
}

} // namespace

namespace {

TEST_F(CambioPwd, EscapeSaleComoSalir) {
    TCambioPwd* d = Abre();
    QTest::keyClicks(d->txtAnterior->Widget(), "algo");
    // Escape pressed inside a box closes the dialog as Salir does, even with text already typed.
    QTest::keyClick(d->txtAnterior->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(d->lClosed());
}

} // namespace
