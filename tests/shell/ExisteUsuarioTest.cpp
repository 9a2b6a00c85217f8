/*
 * Drives the login screen over the demo company and checks three things: where a correct or wrong
 * login leaves the user, which question is asked, and what is saved as the last user. The fixture
 * seeds config.ini's last user, ExpiraEn moves the administrator's expiry by SQL, Entra fills the
 * form and presses Entrar, and Destino reads the outcome from which screens are open. The answer
 * to any question must be scripted with avisos.Responde before Entra. The loops clear the recorded
 * messages and close every window between cases.
 */
#include "PantallasDemo.h"
#include "screens/frmCambioPwd.h"
#include "screens/frmUsuarios.h"
#include "shell/frmConfig.h"
#include "shell/frmLogin.h"

#include <QTest>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The login check on the demo company: its administrator, and a policy that warns 5 days
// before expiry.
class ExisteUsuario : public PantallasDemo {
protected:
    // Seeds a last user that differs from every name typed here, so a test can tell whether a
    // login overwrote it.
    ExisteUsuario() { TIni("config.ini").SetEntry("VARIABLES", "Usuario", "Maria"); }

    // The administrator's password expires `dias` days from now (negative: ago).
    void ExpiraEn(int dias) {
        // getdate() plus an integer moves the date by that many days. So 0 sets the expiry to the
        // current moment, which the cases below treat as already expired, and -3 puts it three
        // days back.
        EjecutaEnDemo("update usuarios set expiracion = getdate() + " + std::to_string(dias) +
                      " where usuario = 'Administrador'");
    }

    // Types the name and password and presses "Entrar".
    TLogin* Entra(const std::string& usuario, const std::string& clave) {
        TLogin* login = TForm::New<TLogin>(Application);
        login->Show();
        login->txtUsuario->Value(usuario);
        login->txtPassword->Value(clave);
        Pulsa(login->btnEntrar);
        return login;
    }

    // Where the check left the user.
    std::string Destino(TLogin* login) const {
        // Checked in this order, so an open password-change screen wins over the users screen.
        // With neither open, a closed login means the user was left with no screen (ninguno), and
        // an open one means the user stayed on the login.
        if (!Abiertas<TCambioPwd>().empty()) {
            return "cambio";
        }
        if (!Abiertas<TUsuarios>().empty()) {
            return "usuarios";
        }
        return login->lClosed() ? "ninguno" : "login";
    }
};

// The question expected when expiry is now or past, as the cases with 0 and -3 days show.
const std::string kExpirado = "Su password ya expiró. Debe cambiarlo para poder entrar al "
                              "sistema. ¿Desea cambiarlo ahora?";

// The question within the warning window; for example, Aviso(3) puts 3 as the number of days.
std::string Aviso(int dias) {
    return "Su password expirará en " + std::to_string(dias) + " días. ¿Desea cambiarlo ahora?";
}

TEST_F(ExisteUsuario, LaExpiracionDecideLaPreguntaYElDestino) {
    struct Caso {
        int dias;
        std::optional<bool> respuesta; // nothing: no question expected
        std::string pregunta;
        std::string destino;
    };
    // With a 5-day warning, 5 days still asks and 6 does not. Yes always leads to the change
    // screen. No enters while the password is still valid and stays on the login once it has
    // expired.
    const Caso casos[] = {
        {3, true, Aviso(3), "cambio"},     {3, false, Aviso(3), "usuarios"},
        {5, false, Aviso(5), "usuarios"},  {5, true, Aviso(5), "cambio"},
        {6, std::nullopt, "", "usuarios"}, {0, false, kExpirado, "login"},
        {0, true, kExpirado, "cambio"},    {-3, false, kExpirado, "login"},
        {-3, true, kExpirado, "cambio"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE("expira en " + std::to_string(caso.dias) + " días, respuesta " +
                     (caso.respuesta ? (*caso.respuesta ? "Sí" : "No") : "ninguna"));
        ExpiraEn(caso.dias);
        // Clears the previous case's messages before scripting this case's answer; a case without
        // an answer expects no question at all.
        avisos.Limpia();
        if (caso.respuesta) {
            avisos.Responde(*caso.respuesta);
        }
        TLogin* login = Entra("Administrador", DemoEmpresa::kClave);

        if (caso.respuesta) {
            // ASSERT ends the whole test, not only this case, so later cases do not run after this
            // failure.
            ASSERT_EQ(avisos.Mensajes().size(), 1u);
            EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::NoYes);
            EXPECT_EQ(avisos.Mensajes()[0].texto, caso.pregunta);
        } else {
            EXPECT_TRUE(avisos.Mensajes().empty());
        }
        EXPECT_EQ(Destino(login), caso.destino);
        // The login closes in every case except the one that leaves the user on it.
        EXPECT_EQ(login->lClosed(), caso.destino != "login");
        // The typed name is saved as last user in every case, even when an expired password keeps
        // the user on the login.
        EXPECT_EQ(Entrada("VARIABLES", "Usuario"), "Administrador");
        // Restores the seed and closes every window, so the next case's Destino does not see this
        // case's screens.
        TIni("config.ini").SetEntry("VARIABLES", "Usuario", "Maria");
        aplicacion.CierraTodo();
        Procesa();
    }
}

TEST_F(ExisteUsuario, SinDiasDeAvisoQuienExpiraMananaEntraDirecto) {
    // A warning period of 0 days: a password expiring tomorrow falls outside it, so no question is
    // asked.
    EjecutaEnDemo("update ctrl_usuarios set dias_aviso = 0");
    ExpiraEn(1);
    TLogin* login = Entra("Administrador", DemoEmpresa::kClave);

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_EQ(Destino(login), "usuarios");
}

TEST_F(ExisteUsuario, ElNombreQuedaEscritoComoSeTecleoAunqueNoQuieraCambiarlo) {
    ExpiraEn(-1);
    avisos.Responde(false);
    // The database compares names without regard to case, as SQL Server does.
    TLogin* login = Entra("administrador", DemoEmpresa::kClave);

    // Refusing the change on an expired password keeps the login open, yet the name is already
    // saved, in the lowercase it was typed in.
    EXPECT_EQ(Destino(login), "login");
    EXPECT_EQ(Entrada("VARIABLES", "Usuario"), "administrador");
}

TEST_F(ExisteUsuario, ClaveOUsuarioErroneosDanUnSoloMensajeYNoEscribenNada) {
    // A wrong password and an unknown user must give the very same Info text, so the message does
    // not tell them apart.
    for (const auto& [usuario, clave] :
         {std::pair<std::string, std::string>{"Administrador", "admin12"},
          {"NoExiste", DemoEmpresa::kClave}}) {
        SCOPED_TRACE(usuario + " / " + clave);
        avisos.Limpia();
        TLogin* login = Entra(usuario, clave);

        ASSERT_EQ(avisos.Mensajes().size(), 1u);
        EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Info);
        EXPECT_EQ(avisos.Mensajes()[0].texto,
                  "El usuario no existe o el usuario y la clave son incorrectos.");
        EXPECT_EQ(Destino(login), "login");
        // Neither failure touches the seeded last user.
        EXPECT_EQ(Entrada("VARIABLES", "Usuario"), "Maria");
        aplicacion.CierraTodo();
        Procesa();
    }
}

} // namespace

namespace {

// When saving the last user fails, as the expected message says, the login must refuse entry and
// keep the earlier name. Once the folder is gone, the same click enters and saves the new name.
TEST_F(ExisteUsuario, SinPoderGuardarElUsuarioNoSeEntra) {
    // The administrator logged in earlier; now nothing can be written beside config.ini.
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", "Administrador");
    std::filesystem::create_directory("config.ini.tmp");
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    login->txtUsuario->Value("capturista");
    login->txtPassword->Value("nomina1");
    QTest::mouseClick(login->btnEntrar->Widget(), Qt::LeftButton);

    EXPECT_EQ(Destino(login), "login");
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].texto,
              "No se pudo guardar el usuario en config.ini: es una carpeta, no un archivo.");
    // Nobody runs as the administrator by mistake.
    EXPECT_EQ(Entrada("VARIABLES", "Usuario"), "Administrador");

    std::filesystem::remove("config.ini.tmp");
    avisos.Limpia();
    QTest::mouseClick(login->btnEntrar->Widget(), Qt::LeftButton);
    // Only leaving the login is checked here, not which screen opened.
    EXPECT_NE(Destino(login), "login");
    EXPECT_EQ(Entrada("VARIABLES", "Usuario"), "capturista");
}

TEST_F(ExisteUsuario, UnaCarpetaEnLugarDeConfigIniSeDiceAlArrancar) {
    // config.ini is replaced by a folder: the login reports this when shown, then closes without
    // opening the configuration screen.
    std::filesystem::remove("config.ini");
    std::filesystem::create_directory("config.ini");
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].texto,
              "No se puede leer config.ini: es una carpeta, no un archivo.\r\nCorríjalo y vuelva a "
              "abrir el programa.");
    EXPECT_TRUE(login->lClosed());
    EXPECT_TRUE(Abiertas<TAConfig>().empty());
}

} // namespace

namespace {

TEST_F(ExisteUsuario, EnterEnElPasswordEntra) {
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    login->txtUsuario->Value(DemoEmpresa::kUsuario);
    // keyClicks types the password key by key, and Return in that field must then act like Entrar.
    QTest::keyClicks(login->txtPassword->Widget(), DemoEmpresa::kClave);
    QTest::keyClick(login->txtPassword->Widget(), Qt::Key_Return);
    EXPECT_EQ(Destino(login), "usuarios");
}

} // namespace
