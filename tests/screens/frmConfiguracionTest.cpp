/*
 * Tests the password policy screen against the demo company's policy row, opened the way a main
 * screen opens it. The fixture sets an account object before Show, fills the five boxes in screen
 * order (validity, length, rotation, required digits, warning days) and presses Guardar. It then
 * reads back the policy table and the sorted audit rows as text. The tests expect a save to check
 * each box for emptiness and range, update the row or create it when none exists, report "Datos
 * Guardados" and add one audit row naming the account's user, all without closing the screen. Any
 * rejection leaves both tables untouched.
 */
#include "screens/frmConfiguracion.h"

#include "PantallasDemo.h"

#include <QTest>
#include <algorithm>
#include <memory>
#include <string>

namespace {

// The policy screen on the demo company (policy 90, 6, 3, 1, 5), opened as a main screen
// opens it: with the logged-in user's account object handed over before it is shown.
class PantallaPolitica : public PantallasDemo {
protected:
    TConfig* Abre(const std::string& usuario = "Administrador") {
        auto* config = TForm::New<TConfig>(Application);
        // The account must be set before Show, because the audit row written on save carries this
        // user, as the save tests expect.
        config->objUsuario = std::make_shared<clsUsuario>();
        config->objUsuario->SetUsuario(usuario);
        config->Show();
        return config;
    }

    static void Llena(TConfig* config, const std::vector<std::string>& valores) {
        TEdit* const campos[] = {config->txtVigencia, config->txtLongitud, config->txtRotacion,
                                 config->txtNumeros, config->txtAviso};
        // Fills only as many boxes as values are given, in the order of campos. For example,
        // {"30"} changes only the validity, and the other boxes keep what the screen loaded.
        for (std::size_t i = 0; i < valores.size(); ++i) {
            campos[i]->Value(valores[i]);
        }
    }

    static std::vector<std::string> Campos(const TConfig* config) {
        return {config->txtVigencia->Value(), config->txtLongitud->Value(),
                config->txtRotacion->Value(), config->txtNumeros->Value(),
                config->txtAviso->Value()};
    }

    static void Guarda(TConfig* config) { Pulsa(config->BtnGuardar); }

    // The stored policy rows, each as its five numbers in text.
    std::vector<std::string> Politica() {
        std::vector<std::string> filas;
        // select * gives the columns in table order, which matches the box order: validity 90,
        // length 6, rotation 3, digits 1 and warning 5 read "90,6,3,1,5".
        for (const Fila& f : ConsultaEnDemo("select * from ctrl_usuarios")) {
            std::string texto;
            for (const Valor& v : f) {
                // The comma is added only before the second and later values, so there is no
                // leading separator.
                texto += (texto.empty() ? "" : ",") + v.Texto();
            }
            filas.push_back(texto);
        }
        return filas;
    }

    // The audit rows: function, option, user and system of each, sorted.
    std::vector<std::string> Auditoria() {
        std::vector<std::string> filas;
        for (const Fila& f :
             ConsultaEnDemo("select funcion, opcion, usuario, sistema from bitacora")) {
            // Function and option run together, then user and system follow after spaces, giving
            // entries such as "CC1 Administrador US".
            filas.push_back(f[0].Texto() + f[1].Texto() + " " + f[2].Texto() + " " + f[3].Texto());
        }
        // Sorted so that rows written by several screens compare in a fixed order.
        std::sort(filas.begin(), filas.end());
        return filas;
    }
};

TEST_F(PantallaPolitica, MuestraLaPoliticaGuardada) {
    TConfig* config = Abre();
    EXPECT_EQ(config->cText(), "Configuración");
    // The boxes show the stored numbers as text, and no notice is raised on opening.
    EXPECT_EQ(Campos(config), (std::vector<std::string>{"90", "6", "3", "1", "5"}));
    EXPECT_TRUE(config->txtVigencia->lNumeric());
    EXPECT_TRUE(avisos.Mensajes().empty());
}

TEST_F(PantallaPolitica, GuardarActualizaLaFilaAvisaYAuditaAlUsuarioQueEntro) {
    TConfig* config = Abre();
    Llena(config, {"30", "8", "4", "2", "7"});
    Guarda(config);

    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos Guardados"}));
    EXPECT_EQ(Politica(), (std::vector<std::string>{"30,8,4,2,7"}));
    // Exactly one audit row, carrying the user whose account object was handed to the screen.
    EXPECT_EQ(Auditoria(), (std::vector<std::string>{"CC1 Administrador US"}));
    // The screen stays open with the values as typed.
    EXPECT_FALSE(config->lClosed());
    EXPECT_EQ(Campos(config), (std::vector<std::string>{"30", "8", "4", "2", "7"}));
}

TEST_F(PantallaPolitica, SinFilaMuestraCerosYGuardarLaCrea) {
    EjecutaEnDemo("delete from ctrl_usuarios");
    TConfig* config = Abre();
    // With no policy row every box shows zero, and the save inserts a row instead of updating
    // nothing.
    EXPECT_EQ(Campos(config), (std::vector<std::string>{"0", "0", "0", "0", "0"}));

    Llena(config, {"60", "6", "2", "1", "3"});
    Guarda(config);

    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos Guardados"}));
    EXPECT_EQ(Politica(), (std::vector<std::string>{"60,6,2,1,3"}));
    EXPECT_EQ(Auditoria().size(), 1u);
}

TEST_F(PantallaPolitica, UnCampoVacioSeRechazaSinEscribirNada) {
    // The labels are in box order, and the message names the empty box by its label.
    const char* const etiquetas[] = {"Dias de Vigencia", "Longitud", "Rotación",
                                     "Numeros Requeridos", "Dias de Aviso"};
    TConfig* config = Abre();
    // One pass per box: each pass empties only that box, keeps the other four valid, and expects
    // that box's message and no write.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(etiquetas[i]);
        std::vector<std::string> valores{"30", "8", "4", "2", "7"};
        valores[i] = "";
        Llena(config, valores);
        avisos.Limpia();
        Guarda(config);

        EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Debe indicar un valor en " +
                                                             std::string(etiquetas[i]) + "."}));
        EXPECT_EQ(Politica(), (std::vector<std::string>{"90,6,3,1,5"}));
        EXPECT_TRUE(Auditoria().empty());
    }
}

TEST_F(PantallaPolitica, UnValorFueraDeSuRangoSeRechazaSinEscribirNada) {
    struct Caso {
        std::size_t campo;
        std::string valor;
        std::string mensaje;
    };
    // The ranges are validity 1 to 3650, length and digits 0 to 50, rotation 0 to 24 and warning 0
    // to 365. Each case breaks one box, just past a bound or far beyond it.
    const Caso casos[] = {
        {0, "0", "Debe indicar un valor entre 1 y 3650 en Dias de Vigencia."},
        {0, "3651", "Debe indicar un valor entre 1 y 3650 en Dias de Vigencia."},
        {0, "9999", "Debe indicar un valor entre 1 y 3650 en Dias de Vigencia."},
        {1, "51", "Debe indicar un valor entre 0 y 50 en Longitud."},
        {2, "25", "Debe indicar un valor entre 0 y 24 en Rotación."},
        {3, "99", "Debe indicar un valor entre 0 y 50 en Numeros Requeridos."},
        {4, "366", "Debe indicar un valor entre 0 y 365 en Dias de Aviso."},
    };
    TConfig* config = Abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        std::vector<std::string> valores{"30", "8", "4", "2", "7"};
        valores[c.campo] = c.valor;
        Llena(config, valores);
        avisos.Limpia();
        Guarda(config);
        EXPECT_EQ(avisos.Textos(), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(Politica(), (std::vector<std::string>{"90,6,3,1,5"}));
        EXPECT_TRUE(Auditoria().empty());
    }
    // The bounds themselves are sound values.
    Llena(config, {"3650", "50", "24", "50", "365"});
    avisos.Limpia();
    Guarda(config);
    // The exact upper bounds are accepted and stored.
    EXPECT_EQ(Politica(), (std::vector<std::string>{"3650,50,24,50,365"}));
    // And the boxes take no more digits than the largest value has: what was typed as
    // 36500000 or 2147483648 days can never reach the statement.
    config->txtVigencia->Value("");
    QTest::keyClicks(config->txtVigencia->Widget(), "36500000");
    // The box keeps only as many characters as its maximum has digits: four for validity, so
    // "36500000" becomes "3650".
    EXPECT_EQ(config->txtVigencia->Value(), "3650");
    config->txtRotacion->Value("");
    QTest::keyClicks(config->txtRotacion->Widget(), "2147483648");
    // Rotation allows two digits, so "2147483648" becomes "21".
    EXPECT_EQ(config->txtRotacion->Value(), "21");
}

TEST_F(PantallaPolitica, UnaEscrituraRechazadaDaLaRazonSinExitoNiAuditoria) {
    // The trigger aborts any update of the policy row. The save must give the database's text as
    // one Stop notice, add no audit row and leave the typed values in the boxes.
    EjecutaEnDemo("create trigger politica_fija before update on ctrl_usuarios "
                  "begin select raise(abort, 'la politica esta bloqueada'); end");
    TConfig* config = Abre();
    Llena(config, {"30", "8", "4", "2", "7"});
    Guarda(config);

    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_NE(avisos.Mensajes()[0].texto.find("la politica esta bloqueada"), std::string::npos);
    EXPECT_EQ(Politica(), (std::vector<std::string>{"90,6,3,1,5"}));
    EXPECT_TRUE(Auditoria().empty());
    EXPECT_EQ(Campos(config), (std::vector<std::string>{"30", "8", "4", "2", "7"}));
}

TEST_F(PantallaPolitica, AvisaAlSalirDeNumerosODeAvisoSiExcedenLaLongitud) {
    struct Caso {
        const char* numeros;
        const char* longitud;
        bool aviso;
    };
    // The warning appears when the digits exceed the length: 12 against 10 warns, while 10 against
    // 10 does not. The blank cases behave as if a blank counted as zero, so 1 against a blank
    // length warns and two blanks do not.
    const Caso casos[] = {{"3", "10", false},
                          {"10", "10", false},
                          {"12", "10", true},
                          {"", "", false},
                          {"1", "", true}};
    TConfig* config = Abre();
    for (const Caso& caso : casos) {
        for (TEdit* campo : {config->txtNumeros, config->txtAviso}) {
            SCOPED_TRACE(std::string(caso.numeros) + " / " + caso.longitud);
            config->txtNumeros->Value(caso.numeros);
            config->txtLongitud->Value(caso.longitud);
            avisos.Limpia();
            // The digits box and the warning box run the same check. The exit event is fired
            // directly, so no focus is needed.
            campo->OnExit.Dispara(campo);
            EXPECT_EQ(avisos.Textos(),
                      caso.aviso ? std::vector<std::string>{"Los números requeridos exceden la "
                                                            "longitud mínima del password."}
                                 : std::vector<std::string>{});
        }
    }
    // A warning only: the policy is saved as typed.
    config->txtNumeros->Value("12");
    config->txtLongitud->Value("10");
    avisos.Limpia();
    // The warning does not block the save: 12 digits with length 10 is stored.
    Guarda(config);
    EXPECT_EQ(Politica(), (std::vector<std::string>{"90,10,3,12,5"}));
}

TEST_F(PantallaPolitica, VariasAbiertasGuardanCadaUnaPorSuCuenta) {
    // Two screens for different users share the one policy row. Each save writes its own boxes
    // over the whole row, and each audit row names the user of the screen that saved.
    TConfig* primera = Abre("Administrador");
    TConfig* segunda = Abre("capturista");
    Llena(primera, {"30"});
    Llena(segunda, {"45"});

    Guarda(primera);
    EXPECT_EQ(Politica(), (std::vector<std::string>{"30,6,3,1,5"}));
    // Closing the first screen does not stop the second from saving its own loaded and typed
    // values.
    Pulsa(primera->btnSalir);
    EXPECT_TRUE(primera->lClosed());
    Guarda(segunda);
    EXPECT_EQ(Politica(), (std::vector<std::string>{"45,6,3,1,5"}));

    EXPECT_EQ(Auditoria(), (std::vector<std::string>{"CC1 Administrador US", "CC1 capturista US"}));
    EXPECT_EQ(avisos.Textos(), (std::vector<std::string>{"Datos Guardados", "Datos Guardados"}));
}

TEST_F(PantallaPolitica, SalirCierraSinGuardar) {
    TConfig* config = Abre();
    Llena(config, {"30"});
    // Salir discards the typed validity and writes no audit row.
    Pulsa(config->btnSalir);

    EXPECT_TRUE(config->lClosed());
    EXPECT_EQ(Politica(), (std::vector<std::string>{"90,6,3,1,5"}));
    EXPECT_TRUE(Auditoria().empty());
}

} // namespace
