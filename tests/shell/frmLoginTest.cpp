/*
 * Tests what the login screen does on start-up, depending on config.ini and the database, and how
 * it checks what was typed. Each test sets config.ini with the fixture's Config, then creates or
 * shows the login. The checks read the recorded messages, which forms are open and the CONFIG
 * entries written. In the failing start-ups here, the login gives way to the configuration screen
 * with BD left as master.
 */
#include "shell/frmLogin.h"

#include "Gestos.h"
#include "PantallasInicio.h"
#include "shell/frmConfig.h"

#include <QWidget>
#include <filesystem>

namespace {

using LoginAlArrancar = PantallasInicio;

// With no settings written, the connection fails. One message of at least two lines is given, the
// login closes, the configuration screen shows and BD is written as master.
TEST_F(LoginAlArrancar, SinConfigNiConexionAvisaYPasaALaConfiguracion) {
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();

    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].titulo, "CONEXION NO REALIZADA.");
    EXPECT_NE(avisos.Mensajes()[0].texto.find("\r\n"), std::string::npos);
    EXPECT_TRUE(login->lClosed());
    ASSERT_EQ(Abiertas<TAConfig>().size(), 1u);
    EXPECT_TRUE(Abiertas<TAConfig>()[0]->lVisible());
    EXPECT_EQ(Entrada("CONFIG", "BD"), "master");
}

// A missing company table is not reported: the login is replaced by the configuration screen, and
// BD is reset to master.
TEST_F(LoginAlArrancar, BaseSinTablaDeEmpresasPasaEnSilencioALaConfiguracion) {
    Config("datos", DemoEmpresa::kBase);
    EjecutaEnDemo("drop table empresas");
    TForm::New<TLogin>(Application)->Show();

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_TRUE(Abiertas<TLogin>().empty());
    EXPECT_EQ(Abiertas<TAConfig>().size(), 1u);
    EXPECT_EQ(Entrada("CONFIG", "BD"), "master");
}

// With BD set to master, the login goes straight to the configuration screen, so the unreachable
// server named here gives no message.
TEST_F(LoginAlArrancar, MasterVaDirectoALaConfiguracionSinConectar) {
    Config("no-existe", "master");
    TForm::New<TLogin>(Application)->Show();

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_TRUE(Abiertas<TLogin>().empty());
    EXPECT_EQ(Abiertas<TAConfig>().size(), 1u);
}

// The label shows the database name, and the user field shows the last user saved.
TEST_F(LoginAlArrancar, MuestraLaEmpresaYElUltimoUsuario) {
    Config("datos", DemoEmpresa::kBase);
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", "Maria");
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_FALSE(login->lClosed());
    EXPECT_EQ(login->lblempresa->cText(), DemoEmpresa::kBase);
    EXPECT_EQ(login->txtUsuario->Value(), "Maria");
    EXPECT_TRUE(Abiertas<TAConfig>().empty());
}

// With an empty table the label keeps Empresa; this is checked right after construction, without
// Show.
TEST_F(LoginAlArrancar, TablaDeEmpresasVaciaDejaElTituloEmpresa) {
    Config("datos", DemoEmpresa::kBase);
    EjecutaEnDemo("delete from empresas");
    TLogin* login = TForm::New<TLogin>(Application);

    EXPECT_FALSE(login->lClosed());
    EXPECT_EQ(login->lblempresa->cText(), "Empresa");
}

// Configurar writes master as BD and swaps the login for the configuration screen.
TEST_F(LoginAlArrancar, ConfigurarEscribeMasterYAbreLaConfiguracion) {
    Config("datos", DemoEmpresa::kBase);
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    Gestos::Pulsa(login->btnConfigurar);

    EXPECT_TRUE(login->lClosed());
    EXPECT_EQ(Entrada("CONFIG", "BD"), "master");
    EXPECT_EQ(Abiertas<TAConfig>().size(), 1u);
}

// Only empty text is rejected, the user checked first. Spaces pass in either field, and an empty
// user is the one reported even when the password is empty too.
TEST_F(LoginAlArrancar, ValidaDatosSoloRechazaElTextoVacio) {
    Config("datos", DemoEmpresa::kBase);
    TLogin* login = TForm::New<TLogin>(Application);
    struct Caso {
        const char* usuario;
        const char* clave;
        bool valido;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"", "clave", false, "Debe indicar un usuario."},
        {"", "", false, "Debe indicar un usuario."},
        {"Maria", "", false, "Debe indicar su clave."},
        {"   ", "clave", true, nullptr},
        {"Maria", " ", true, nullptr},
    };
    for (const Caso& caso : casos) {
        avisos.Limpia();
        login->txtUsuario->Value(caso.usuario);
        login->txtPassword->Value(caso.clave);
        // ValidaDatos is called directly, so no login is attempted.
        EXPECT_EQ(login->ValidaDatos(), caso.valido) << "'" << caso.usuario << "'";
        if (caso.mensaje) {
            ASSERT_EQ(avisos.Textos().size(), 1u);
            EXPECT_EQ(avisos.Textos()[0], caso.mensaje);
        } else {
            EXPECT_TRUE(avisos.Textos().empty());
        }
    }
}

} // namespace

namespace {

// Each control's Qt object name must equal the name of its member.
TEST_F(LoginAlArrancar, CadaControlSeLlamaComoSuMiembro) {
    Config("datos", DemoEmpresa::kBase);
    TLogin* login = TForm::New<TLogin>(Application);
    login->Show();
    // Tests and accessibility tools find the controls by the names the code gives them.
    for (const char* nombre :
         {"txtUsuario", "txtPassword", "btnEntrar", "btnConfigurar", "btnSalir", "lblempresa"}) {
        EXPECT_NE(login->Widget()->findChild<QWidget*>(nombre), nullptr) << nombre;
    }
    EXPECT_EQ(login->btnEntrar->cNombre(), "btnEntrar");
}

} // namespace
