// The users screen on the demo company: policy 90 days, at least 6 characters with 1 digit,
// the last 3 passwords not reused; "Administrador" (every grant of the system) and
// "capturista" (a payroll profile only).
#include "screens/frmUsuarios.h"

#include "Gestos.h"
#include "PantallasDemo.h"
#include "accounts/CodificaPwd.h"

#include <QTableView>
#include <QTest>
#include <string>
#include <vector>

namespace {

// Fixture for the users screen on the demo company; its helpers open the form as an account, fill
// the edit boxes, move the lists, and read back the audit rows and table counts the screen leaves
// in the database.
class PantallaUsuarios : public PantallasDemo {
protected:
    // Defaults to the demo company's login account, so the screen's permission checks see that
    // account's profiles; tests pass "capturista" to open it without the users-administrator
    // grants.
    TUsuarios* Abre(const std::string& usuario = DemoEmpresa::kUsuario) {
        return AbreComo<TUsuarios>(usuario);
    }

    // Sets the four boxes through Value rather than by typing, so the boxes' length limits are not
    // applied here; LasCajasNoAdmitenMasQueSusColumnas types keys to test those.
    static void Llena(TUsuarios* u, const std::string& usuario, const std::string& descripcion,
                      const std::string& pwd, const std::string& confirmacion) {
        u->txtUsuario->Value(usuario);
        u->txtDescripcion->Value(descripcion);
        u->txtPassword->Value(pwd);
        u->txtConfirmacion->Value(confirmacion);
    }

    // Moves the list to the account of that name, as a click on its row does.
    static void Selecciona(TUsuarios* u, const std::string& usuario) {
        // Column 0 of the accounts list holds the account name; the copy of the rows is taken once
        // so the search does not depend on the list moving.
        const ArrayBrwFilas filas = u->arrEmpleados->aArrayData();
        for (std::size_t i = 0; i < filas.size(); ++i) {
            if (filas[i][0].Texto() == usuario) {
                // Rows are searched from index 0 but GoTo counts from 1, so "capturista" found at
                // index 1 becomes GoTo(2).
                u->arrEmpleados->GoTo(static_cast<int>(i + 1));
                return;
            }
        }
        // ADD_FAILURE marks the test failed but lets it run on, so the later expectations still
        // report what the screen shows.
        ADD_FAILURE() << "no account " << usuario;
    }

    static void SeleccionaPerfil(TArrayBrowse* lista, const std::string& descripcion) {
        const ArrayBrwFilas filas = lista->aArrayData();
        for (std::size_t i = 0; i < filas.size(); ++i) {
            // Profile lists keep the description in column 2, as Sistemas reads it; the match is
            // exact, accents and case included.
            if (filas[i][2].Texto() == descripcion) {
                lista->GoTo(static_cast<int>(i + 1));
                return;
            }
        }
        ADD_FAILURE() << "no profile " << descripcion;
    }

    // Returns the encoded form the password column stores, so tests compare against the database
    // without knowing the encoding; any error text from Encripta is dropped.
    static std::string Codificado(const std::string& plano) {
        std::string codificado;
        std::string error;
        CodificaPwd::Encripta(plano, codificado, error);
        return codificado;
    }

    // The audit rows of the users screen, as "user option".
    std::vector<std::string> Bitacora() {
        // Only rows of system 'US' are kept, ordered by rowid so they come back in the order the
        // screen wrote them.
        std::vector<std::string> filas;
        for (const Fila& f : ConsultaEnDemo("select usuario, funcion, opcion from bitacora "
                                            "where sistema='US' order by rowid")) {
            // Joins usuario, a space, funcion and opcion without its first character, giving the
            // "Administrador B1" form; every opcion needs at least one character, since substr(1)
            // on an empty string throws std::out_of_range.
            filas.push_back(f[0].Texto() + " " + f[1].Texto() + f[2].Texto().substr(1));
        }
        return filas;
    }

    // Counts whatever rows the query returns; callers pass "select *" queries, so this is the
    // number of matching rows.
    std::size_t Cuenta(const std::string& sql) { return ConsultaEnDemo(sql).size(); }

    // Renders each profile row as "system/description", e.g. "NOMINA/CAPTURISTA DE NÓMINA", in
    // list order, so a whole list can be compared in one expectation.
    static std::vector<std::string> Sistemas(const TArrayBrowse* lista) {
        std::vector<std::string> sistemas;
        for (const Fila& f : lista->aArrayData()) {
            sistemas.push_back(f[0].Texto() + "/" + f[2].Texto());
        }
        return sistemas;
    }

    static std::string EnDias(long dias) {
        // Builds the expected expiry from today's date with the screen's own formatter, so the
        // tests hold on any run date; EnDias(90) is the expiry a 90-day policy gives.
        return TUsuarios::formatoFECHA(Fecha::Hoy().MasDias(dias));
    }
};

// An empty value formats as "00", a date as day/month/year with the century always 20, so 1999
// shows as 2099, and a text timestamp is parsed the same way.
TEST(FormatoFecha, DiaMesYSiglo20) {
    const struct {
        Valor valor;
        const char* texto;
    } casos[] = {
        {Valor(), "00"},
        {Fecha{2024, 3, 7, 15, 30, 0}, "07/03/2024"},
        {Fecha{1999, 12, 31}, "31/12/2099"}, // the century is always 20
        {Valor("2031-01-02 00:00:00"), "02/01/2031"},
    };
    for (const auto& c : casos) {
        // The input's text is streamed only when the comparison fails, naming the failing case.
        EXPECT_EQ(TUsuarios::formatoFECHA(c.valor), c.texto) << c.valor.Texto();
    }
    // TextoPerfil right-aligns to eight characters: 6 becomes seven blanks and "6".
    EXPECT_EQ(TUsuarios::TextoPerfil(Valor(6)), "       6");
}

TEST_F(PantallaUsuarios, ArrancaConLaPrimeraCuentaSusPerfilesYLaPolitica) {
    // A null expiry is what makes capturista's row show "00", the empty-value case of
    // formatoFECHA.
    EjecutaEnDemo("update usuarios set expiracion = null where usuario = 'capturista'");
    TUsuarios* u = Abre();

    EXPECT_TRUE(avisos.Mensajes().empty());
    ASSERT_EQ(u->arrEmpleados->aArrayData().size(), 2u);
    const Fila& admin = u->arrEmpleados->aArrayData()[0];
    EXPECT_EQ(admin[0].Texto(), "Administrador");
    // The list's column 2 holds the encoded password, while the password box below shows it in
    // plain text.
    EXPECT_EQ(admin[2].Texto(), Codificado("admin123"));
    EXPECT_EQ(admin[3].Texto(), EnDias(90));
    EXPECT_EQ(u->arrEmpleados->aArrayData()[1][3].Texto(), "00"); // no expiry stored

    // The first row is current (1-based) and its values fill the boxes on opening.
    EXPECT_EQ(u->arrEmpleados->nArrayAt(), 1);
    EXPECT_EQ(u->txtId->Value(), "Administrador");
    EXPECT_EQ(u->txtUsuario->Value(), "Administrador");
    // The name box is off for an existing account; only Nuevo turns it on again.
    EXPECT_FALSE(u->txtUsuario->lEnabled());
    EXPECT_EQ(u->txtDescripcion->Value(), "ADMINISTRADOR DEL SISTEMA");
    EXPECT_EQ(u->txtPassword->Value(), "admin123");
    EXPECT_EQ(u->txtConfirmacion->Value(), "admin123");
    EXPECT_EQ(u->txtExpiracion->Value(), EnDias(90));
    // The hint is built from the policy values, 6 characters and 1 digit.
    EXPECT_EQ(u->lblIndicaciones->cText(),
              "El password debe ser en minúsculas y contener como mínimo 6 caracteres de los "
              "cuales 1 caracteres numéricos.");
    EXPECT_EQ(u->oFolder1->nIndex(), 1);

    // All six profiles are listed, and column 1 holds the profile number padded the way
    // TextoPerfil pads it.
    EXPECT_EQ(u->arrayTodos->aArrayData().size(), 6u);
    EXPECT_EQ(u->arrayTodos->aArrayData()[5][1].Texto(), "       6");
    EXPECT_EQ(Sistemas(u->arrayPerfiles),
              (std::vector<std::string>{"USUARIOS/ADMINISTRADOR DE USUARIOS"}));
    // Administrador holds the users-administrator profile, so every action button starts enabled.
    for (TBtnBmp* b : {u->btnNuevoU, u->btnGuardarU, u->btnBorrarU, u->btnAgregarP, u->btnEliminarP,
                       u->btnReporte, u->btnConfiguracion}) {
        EXPECT_TRUE(b->lEnabled()) << b->cText();
    }

    // Moving the list reloads the boxes and the profile list of the selected account.
    Selecciona(u, "capturista");
    EXPECT_EQ(u->txtId->Value(), "capturista");
    EXPECT_EQ(u->txtPassword->Value(), "nomina1");
    EXPECT_EQ(u->txtExpiracion->Value(), "00");
    EXPECT_EQ(Sistemas(u->arrayPerfiles),
              (std::vector<std::string>{"NOMINA/CAPTURISTA DE NÓMINA"}));
}

// Each box keeps at most its column width: typing width + 5 letters, e.g. 35 into the 30-wide name
// box, leaves exactly 30.
TEST_F(PantallaUsuarios, LasCajasNoAdmitenMasQueSusColumnas) {
    TUsuarios* u = Abre();
    Pulsa(u->btnNuevoU);
    const std::pair<TEdit*, int> cajas[] = {{u->txtUsuario, 30},
                                            {u->txtDescripcion, 100},
                                            {u->txtPassword, 50},
                                            {u->txtConfirmacion, 50}};
    for (const auto& [caja, ancho] : cajas) {
        // Emptied first so the count measures only what the keystrokes added.
        caja->Value("");
        QTest::keyClicks(caja->Widget(), QString(ancho + 5, QChar('a')));
        EXPECT_EQ(caja->Value().size(), static_cast<std::size_t>(ancho));
    }
}

TEST_F(PantallaUsuarios, NuevoLimpiaHabilitaLaClaveYAnotaB1DelUsuarioRegistrado) {
    // With a validity of 0 days, a new account's expiry is today, shown as EnDias(0).
    EjecutaEnDemo("update ctrl_usuarios set dias_vigencia = 0");
    TUsuarios* u = Abre();
    // Standing on the third tab checks that Nuevo brings the folder back to the first.
    u->oFolderPage3->Select();
    Pulsa(u->btnNuevoU);

    for (TEdit* e :
         {u->txtUsuario, u->txtDescripcion, u->txtPassword, u->txtConfirmacion, u->txtId}) {
        EXPECT_EQ(e->Value(), "");
    }
    EXPECT_EQ(u->txtExpiracion->Value(), EnDias(0));
    EXPECT_TRUE(u->txtUsuario->lEnabled());
    EXPECT_EQ(u->oFolder1->nIndex(), 1);
    // Nuevo itself writes a B1 audit row, under the logged-in account.
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B1"}));
}

TEST_F(PantallaUsuarios, GuardarUnaCuentaNuevaLaGuardaCodificadaConHistorialYAuditoria) {
    TUsuarios* u = Abre();
    Pulsa(u->btnNuevoU);
    // Password and confirmation differing only in blanks at the ends count as equal.
    Llena(u, "maria", "MARÍA PÉREZ", "clave1 ", " clave1");
    Pulsa(u->btnGuardarU);

    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos guardados"}));
    const auto filas = ConsultaEnDemo("select descripcion, password, expiracion from usuarios "
                                      "where usuario = 'maria'");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0][0].Texto(), "MARÍA PÉREZ");
    EXPECT_EQ(filas[0][1].Texto(), Codificado("clave1 ")); // stored as typed
    // The expiry is set from the 90-day policy at save time.
    EXPECT_EQ(TUsuarios::formatoFECHA(filas[0][2]), EnDias(90));
    // Each save appends one row to hpwd, the history the reuse check reads.
    EXPECT_EQ(Cuenta("select * from hpwd where usuario = 'maria'"), 1u);
    // B1 comes from Nuevo and B2 from the save.
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B1", "Administrador B2"}));

    // The list reloaded and stands on the new account, which is the one on show.
    EXPECT_EQ(u->arrEmpleados->aArrayData().size(), 3u);
    EXPECT_EQ(u->arrEmpleados->GetValue(1).Texto(), "maria");
    EXPECT_EQ(u->txtId->Value(), "maria");
    EXPECT_EQ(u->txtUsuario->Value(), "maria");

    // Saving an existing account updates it and appends its history.
    Selecciona(u, "maria");
    u->txtDescripcion->Value("MARÍA PÉREZ LUNA");
    u->txtPassword->Value("otra22");
    u->txtConfirmacion->Value("otra22");
    Pulsa(u->btnGuardarU);
    EXPECT_EQ(
        ConsultaEnDemo("select descripcion from usuarios where usuario = 'maria'")[0][0].Texto(),
        "MARÍA PÉREZ LUNA");
    // A second save of the same account adds a second history row.
    EXPECT_EQ(Cuenta("select * from hpwd where usuario = 'maria'"), 2u);
    // Still three accounts: the update inserted no new row.
    EXPECT_EQ(Cuenta("select * from usuarios"), 3u);
}

TEST_F(PantallaUsuarios, GuardarRechazaConSusMensajesYNoEscribeNada) {
    const struct {
        const char* usuario;
        const char* descripcion;
        const char* pwd;
        const char* confirmacion;
        std::vector<std::string> mensajes;
    } casos[] = {
        // The description carries no asterisk but is required.
        {"luis", "  ", "clave1", "clave1", {"Los campos marcados con * son requeridos."}},
        {"luis", "LUIS", "clave1", "", {"Los campos marcados con * son requeridos."}},
        {"luis",
         "LUIS",
         "cla1",
         "cla1",
         {"La longitud del password no es correcta.", "El formato del password no es correcto."}},
        {"luis",
         "LUIS",
         "clavex",
         "clavex",
         {"El password no trae la cantidad de numeros requeridos.",
          "El formato del password no es correcto."}},
        {"luis", "LUIS", "clave1", "clave2", {"El password no coincide."}},
    };
    // Notices are cleared after Nuevo so each case sees only its own save messages; a length or
    // digit failure is always followed by the general format message.
    TUsuarios* u = Abre();
    for (const auto& c : casos) {
        Pulsa(u->btnNuevoU);
        avisos.Limpia();
        Llena(u, c.usuario, c.descripcion, c.pwd, c.confirmacion);
        Pulsa(u->btnGuardarU);
        EXPECT_EQ(avisos.Textos(), c.mensajes) << c.pwd << "/" << c.confirmacion;
        EXPECT_EQ(u->txtPassword->Value(), c.pwd); // the fields keep what was typed
    }
    // No case reached the database, and no B2 save audit row was written.
    EXPECT_EQ(Cuenta("select * from usuarios where usuario = 'luis'"), 0u);
    EXPECT_EQ(Cuenta("select * from bitacora where opcion = 'B2'"), 0u);
}

TEST_F(PantallaUsuarios, LaReutilizacionSeMiraEnElHistorialDeLaCuentaEditada) {
    TUsuarios* u = Abre();
    // The reuse check reads the history of the account being edited, not of the logged-in one.
    Selecciona(u, "capturista");

    // The logged-in administrator's password is not in capturista's history...
    u->txtPassword->Value("admin123");
    u->txtConfirmacion->Value("admin123");
    Pulsa(u->btnGuardarU);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos guardados"}));
    EXPECT_EQ(
        ConsultaEnDemo("select password from usuarios where usuario = 'capturista'")[0][0].Texto(),
        Codificado("admin123"));
    // The audit row names who acted, not the account saved.
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B2"}));

    // ...while capturista's own previous password is.
    avisos.Limpia();
    // "nomina1" is capturista's earlier password, already in its history, so it is refused with
    // two messages.
    Selecciona(u, "capturista");
    u->txtPassword->Value("nomina1");
    u->txtConfirmacion->Value("nomina1");
    Pulsa(u->btnGuardarU);
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{"Ese password fue utilizado recientemente.",
                                        "El formato del password no es correcto."}));
}

TEST_F(PantallaUsuarios, UnaEscrituraRechazadaDaLaRazonYNoAudita) {
    TUsuarios* u = Abre();
    Pulsa(u->btnNuevoU);
    // The name already exists, so the database rejects the insert after every screen check passes.
    Llena(u, "capturista", "OTRO CAPTURISTA", "nuevo12", "nuevo12");
    Pulsa(u->btnGuardarU);

    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    // One Stop notice that starts with a fixed sentence and carries the database's reason after
    // it.
    EXPECT_EQ(avisos.Mensajes()[0].texto.rfind("Los datos no se guardaron.\r\n", 0), 0u);
    EXPECT_GT(avisos.Mensajes()[0].texto.size(),
              std::string("Los datos no se guardaron.\r\n").size());
    // The boxes keep what was typed so it can be corrected.
    EXPECT_EQ(u->txtUsuario->Value(), "capturista");
    EXPECT_EQ(u->txtDescripcion->Value(), "OTRO CAPTURISTA");
    EXPECT_EQ(ConsultaEnDemo("select descripcion from usuarios where usuario = 'capturista'")[0][0]
                  .Texto(),
              "LÓPEZ SÁNCHEZ JUAN CARLOS");
    // The stored account, its single history row and the audit rows are untouched; only the B1
    // from Nuevo is there.
    EXPECT_EQ(Cuenta("select * from hpwd where usuario = 'capturista'"), 1u);
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B1"}));
}

TEST_F(PantallaUsuarios, BorrarPreguntaProtegeAlAdministradorYBorraLaCuenta) {
    TUsuarios* u = Abre();

    // The three spellings of the administrator are refused after the question.
    for (const char* nombre : {"Administrador", "administrador", "ADMINISTRADOR"}) {
        avisos.Limpia();
        // Each spelling is answered Yes, so the refusal comes after the question rather than
        // instead of it.
        avisos.Responde(true);
        u->txtUsuario->Value(nombre);
        Pulsa(u->btnBorrarU);
        EXPECT_EQ(avisos.Textos(),
                  (std::vector<std::string>{"¿Seguro que desea eliminar el usuario?",
                                            "El usuario ADMINISTRADOR no puede ser borrado."}));
    }
    // Both accounts are still there after the three refusals.
    EXPECT_EQ(Cuenta("select * from usuarios"), 2u);

    // Answering No deletes nothing.
    Selecciona(u, "capturista");
    avisos.Limpia();
    Pulsa(u->btnBorrarU);
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{"¿Seguro que desea eliminar el usuario?"}));
    EXPECT_EQ(Cuenta("select * from usuarios"), 2u);

    avisos.Limpia();
    avisos.Responde(true);
    Pulsa(u->btnBorrarU);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"¿Seguro que desea eliminar el usuario?",
                                                         "Datos Borrados"}));
    // A delete removes the account, its password history and its profile assignments.
    for (const char* tabla : {"usuarios", "hpwd", "perfil_usuarios"}) {
        EXPECT_EQ(Cuenta(std::string("select * from ") + tabla + " where usuario = 'capturista'"),
                  0u)
            << tabla;
    }
    EXPECT_EQ(u->arrEmpleados->aArrayData().size(), 1u);
    // The account the list now stands on is the one on show.
    EXPECT_EQ(u->txtId->Value(), u->arrEmpleados->GetValue(1).Texto());
    // B3 is the delete's audit row; the refused deletes wrote none.
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B3"}));

    // Another mixture of cases is not protected (and names the same account to the database).
    u->txtId->Value("AdminIstrador");
    u->txtUsuario->Value("AdminIstrador");
    avisos.Responde(true);
    Pulsa(u->btnBorrarU);
    // No accounts remain: the mixed-case name reached the database and deleted the Administrador
    // row.
    EXPECT_EQ(Cuenta("select * from usuarios"), 0u);
}

TEST_F(PantallaUsuarios, BorrarSinCuentaSeleccionadaLoDiceYNoPregunta) {
    TUsuarios* u = Abre();
    // Nuevo empties txtId, which is what the delete checks before asking.
    Pulsa(u->btnNuevoU);
    avisos.Limpia();
    avisos.Responde(true);
    Pulsa(u->btnBorrarU);
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{"No hay un usuario seleccionado para borrar."}));

    // Nor is an account that is no longer there reported as deleted.
    u->txtId->Value("fantasma");
    u->txtUsuario->Value("fantasma");
    avisos.Limpia();
    Pulsa(u->btnBorrarU);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"¿Seguro que desea eliminar el usuario?",
                                                         "El usuario fantasma no existe."}));
    // No B3 audit row was written for it.
    EXPECT_EQ(Cuenta("select * from bitacora where opcion = 'B3'"), 0u);
}

TEST_F(PantallaUsuarios, LaFilaResaltadaEsLaQueSeMuestra) {
    TUsuarios* u = Abre();
    Pulsa(u->btnNuevoU);
    Llena(u, "maria", "MARÍA PÉREZ", "clave12", "clave12");
    Pulsa(u->btnGuardarU);
    // The saved account stays selected and on show.
    EXPECT_EQ(u->arrEmpleados->GetValue(1).Texto(), "maria");
    EXPECT_EQ(u->txtUsuario->Value(), "maria");
    EXPECT_EQ(u->txtDescripcion->Value(), "MARÍA PÉREZ");

    // "Nuevo" empties the fields; a click on the highlighted row brings them back.
    Pulsa(u->btnNuevoU);
    EXPECT_EQ(u->txtUsuario->Value(), "");
    // Reselecting the row through a click reloads the boxes Nuevo emptied.
    Gestos::Clic(u->arrEmpleados, 1);
    EXPECT_EQ(u->txtUsuario->Value(), "maria");

    // After a delete, the row the list now stands on is the one shown.
    avisos.Responde(true);
    Pulsa(u->btnBorrarU);
    // A row must be current before GetValue is read.
    ASSERT_GT(u->arrEmpleados->nArrayAt(), 0);
    EXPECT_EQ(u->txtUsuario->Value(), u->arrEmpleados->GetValue(1).Texto());
    EXPECT_NE(u->txtUsuario->Value(), "maria");
}

TEST_F(PantallaUsuarios, LosNombresDeLosSistemasSeVenEnteros) {
    TUsuarios* u = Abre();
    for (TArrayBrowse* lista : {u->arrayTodos, u->arrayPerfiles}) {
        QTableView* vista = lista->Vista();
        for (const char* sistema : {"PERSONAL", "USUARIOS", "NOMINA"}) {
            // Column 0 of both profile lists must exceed each system name's pixel width plus a
            // 4-pixel margin, so no name is cut.
            EXPECT_GT(vista->columnWidth(0), vista->fontMetrics().horizontalAdvance(sistema) + 4)
                << sistema;
        }
    }
}

TEST_F(PantallaUsuarios, UnNombreRepetidoSeDiceConPalabrasDeLaPantalla) {
    TUsuarios* u = Abre();
    Pulsa(u->btnNuevoU);
    // "CAPTURISTA" differs from the stored "capturista" only in case, and the database still
    // rejects it as a duplicate.
    Llena(u, "CAPTURISTA", "OTRO", "nuevo12", "nuevo12");
    Pulsa(u->btnGuardarU);
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    // The message is the screen's sentence, then a line in the screen's words, then "Detalle: "
    // with the database's text.
    EXPECT_EQ(
        avisos.Mensajes()[0].texto.rfind(
            "Los datos no se guardaron.\r\nYa existe un usuario con esa clave.\r\nDetalle: ", 0),
        0u)
        << avisos.Mensajes()[0].texto;
}

TEST_F(PantallaUsuarios, CorregirSoloElNombreGuardaSinTocarElPassword) {
    TUsuarios* u = Abre();
    Selecciona(u, "capturista");
    const std::string guardado =
        ConsultaEnDemo("select password from usuarios where usuario = 'capturista'")[0][0].Texto();
    u->txtDescripcion->Value("LÓPEZ SÁNCHEZ JUAN CARLOS II");
    Pulsa(u->btnGuardarU);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos guardados"}));
    EXPECT_EQ(ConsultaEnDemo("select descripcion, password from usuarios where usuario = "
                             "'capturista'")[0],
              (Fila{Valor("LÓPEZ SÁNCHEZ JUAN CARLOS II"), Valor(guardado)}));
    // A password changed to one of its recent ones is still refused.
    avisos.Limpia();
    Selecciona(u, "capturista");
    // The password first moves to otro12, so nomina1 becomes a recent one in capturista's history.
    Llena(u, "capturista", "X", "otro12", "otro12");
    Pulsa(u->btnGuardarU);
    avisos.Limpia();
    Selecciona(u, "capturista");
    Llena(u, "capturista", "X", "nomina1", "nomina1");
    Pulsa(u->btnGuardarU);
    // Only the first message is checked; at(0) throws if there is none, failing the test.
    EXPECT_EQ(avisos.Textos().at(0), "Ese password fue utilizado recientemente.");
}

TEST_F(PantallaUsuarios, NadieSeQuitaASiMismoElPerfilDeAdministrador) {
    TUsuarios* u = Abre();
    Selecciona(u, DemoEmpresa::kUsuario);
    SeleccionaPerfil(u->arrayPerfiles, "ADMINISTRADOR DE USUARIOS");
    // Removing one's own users-administrator profile is refused and profile 6 keeps its single
    // holder.
    Pulsa(u->btnEliminarP);
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{
                  "No puede quitarse a sí mismo el perfil de administrador de usuarios."}));
    EXPECT_EQ(Cuenta("select * from perfil_usuarios where idPerfil = 6"), 1u);

    // With a second administrator, one of them may lose it; the last one may not.
    EjecutaEnDemo("insert into perfil_usuarios values (6, 'capturista')");
    avisos.Limpia();
    // The logged-in account comes from config.ini, so it is set to capturista before the screen is
    // opened as that account.
    TIni("config.ini").SetEntry("VARIABLES", "Usuario", "capturista");
    TUsuarios* otra = Abre("capturista");
    Selecciona(otra, DemoEmpresa::kUsuario);
    SeleccionaPerfil(otra->arrayPerfiles, "ADMINISTRADOR DE USUARIOS");
    Pulsa(otra->btnEliminarP);
    // The streamed text is evaluated only on failure, when a message exists, so at(0) stays in
    // range.
    EXPECT_TRUE(avisos.Mensajes().empty()) << avisos.Textos().at(0);
    // Still one holder: Administrador lost the profile and capturista, the last one, kept it.
    EXPECT_EQ(Cuenta("select * from perfil_usuarios where idPerfil = 6"), 1u);
}

TEST_F(PantallaUsuarios, UnPerfilPorSistemaAsignarAuditaYQuitarNo) {
    TUsuarios* u = Abre();
    Selecciona(u, "capturista");

    // capturista has a payroll profile: another payroll one is refused.
    SeleccionaPerfil(u->arrayTodos, "SUPERVISOR DE NÓMINA");
    Pulsa(u->btnAgregarP);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{
                                   "El usuario ya tiene asignado un perfil para ese sistema."}));

    avisos.Limpia();
    // A profile for another system is accepted and written with a B4 audit row.
    SeleccionaPerfil(u->arrayTodos, "JEFE DE PERSONAL");
    Pulsa(u->btnAgregarP);
    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_EQ(Sistemas(u->arrayPerfiles), (std::vector<std::string>{"NOMINA/CAPTURISTA DE NÓMINA",
                                                                    "PERSONAL/JEFE DE PERSONAL"}));
    EXPECT_EQ(Cuenta("select * from perfil_usuarios where usuario = 'capturista'"), 2u);
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B4"}));

    SeleccionaPerfil(u->arrayPerfiles, "CAPTURISTA DE NÓMINA");
    // Removing a profile works but writes no audit row, so the list still shows only B4.
    Pulsa(u->btnEliminarP);
    EXPECT_EQ(Sistemas(u->arrayPerfiles), (std::vector<std::string>{"PERSONAL/JEFE DE PERSONAL"}));
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B4"}));

    // An assignment the database refuses (made meanwhile elsewhere) is told, without audit.
    EjecutaEnDemo("insert into perfil_usuarios values (5, 'capturista')");
    SeleccionaPerfil(u->arrayTodos, "AUDITOR DE USUARIOS");
    Pulsa(u->btnAgregarP);
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_EQ(avisos.Mensajes()[0].texto.rfind("El perfil no se asignó.\r\n", 0), 0u);
    EXPECT_EQ(Bitacora(), (std::vector<std::string>{"Administrador B4"}));
}

TEST_F(PantallaUsuarios, SinPermisosLosBotonesQuedanApagadosYElDobleClicNoMuestraNada) {
    // Without the users-administrator profile, every action button is off while the navigation
    // buttons stay on.
    TUsuarios* u = Abre("capturista"); // holds only a payroll profile
    for (TBtnBmp* b : {u->btnNuevoU, u->btnGuardarU, u->btnBorrarU, u->btnAgregarP, u->btnEliminarP,
                       u->btnReporte, u->btnConfiguracion}) {
        EXPECT_FALSE(b->lEnabled()) << b->cText();
    }
    for (TBtnBmp* b : {u->btnUsuarios, u->btnPerfiles, u->oBtnBmp1}) {
        EXPECT_TRUE(b->lEnabled()) << b->cText();
    }
    Gestos::DobleClic(u->arrEmpleados, 1);
    EXPECT_TRUE(avisos.Mensajes().empty());

    // P1 is asked at each double click: a grant given meanwhile counts at once.
    EjecutaEnDemo("insert into perfil_usuarios values (6, 'capturista')");
    // The grant is checked at each double click, so profile 6 given meanwhile shows the row's
    // plain password.
    Gestos::DobleClic(u->arrEmpleados, 1);
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"admin123"}));
}

TEST_F(PantallaUsuarios, AlSalirDeLosCamposAvisaLoQueFalta) {
    TUsuarios* u = Abre();
    u->txtPassword->Value("clavex");
    // Leaving the password box checks it alone, giving only the digit-count message.
    u->txtPassword->OnExit.Dispara(u->txtPassword);
    EXPECT_EQ(avisos.Textos(),
              (std::vector<std::string>{"El password no trae la cantidad de numeros requeridos."}));

    // The confirmation field only compares, and says nothing while empty.
    const struct {
        const char* confirmacion;
        std::vector<std::string> mensajes;
    } casos[] = {
        {"", {}},
        {"clavex  ", {}},
        {"clave1", {"El password de confirmación no coincide."}},
    };
    for (const auto& c : casos) {
        avisos.Limpia();
        u->txtConfirmacion->Value(c.confirmacion);
        u->txtConfirmacion->OnExit.Dispara(u->txtConfirmacion);
        EXPECT_EQ(avisos.Textos(), c.mensajes) << c.confirmacion;
    }
}

} // namespace
