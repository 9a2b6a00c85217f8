/*
 * Tests the screen where the server and database are chosen and saved. Each test sets up
 * config.ini through the fixture's Config and opens the screen with Abre. Carga types a server and
 * presses Cargar, which saves the server and fills the database list, and Lista reads the first
 * column of that list. Aceptar writes the chosen database and hands over to the login, and the
 * check box writes AUTOWIN on each click.
 */
#include "shell/frmConfig.h"

#include "Gestos.h"
#include "PantallasInicio.h"
#include "shell/frmLogin.h"
#include "ui/TCheckBox.h"

#include <QTest>
#include <QWidget>
#include <filesystem>

namespace {

class Configuracion : public PantallasInicio {
protected:
    TAConfig* Abre() { return TForm::New<TAConfig>(Application); }

    static std::vector<std::string> Lista(TAConfig* config) {
        std::vector<std::string> nombres;
        for (const Fila& fila : config->arrayEmpresas->aArrayCompleto()) {
            nombres.push_back(fila.at(0).Texto());
        }
        return nombres;
    }

    static void Carga(TAConfig* config, const std::string& servidor) {
        config->txtServidor->Value(servidor);
        Gestos::Pulsa(config->btnCargar);
    }
};

// A server of spaces only counts as blank: the message is given and SERVER stays empty.
TEST_F(Configuracion, ServidorEnBlancoSeRechaza) {
    Config("", "master");
    TAConfig* config = Abre();
    Carga(config, "   ");

    EXPECT_EQ(avisos.Textos(), std::vector<std::string>{"Debe indicar un servidor."});
    EXPECT_EQ(Entrada("CONFIG", "SERVER"), "");
}

// The server is saved before listing, and the demo base is the only database listed.
TEST_F(Configuracion, SoloListaLasBasesConEmpleados) {
    Config("", "master");
    TAConfig* config = Abre();
    Carga(config, "datos");

    EXPECT_TRUE(avisos.Mensajes().empty());
    EXPECT_EQ(Entrada("CONFIG", "SERVER"), "datos");
    EXPECT_EQ(Lista(config), std::vector<std::string>{DemoEmpresa::kBase});
}

// A failed load empties the list filled by the previous load instead of keeping it, and gives one
// message titled with the connection failure.
TEST_F(Configuracion, ServidorInalcanzableDejaLaListaVacia) {
    Config("", "master");
    TAConfig* config = Abre();
    Carga(config, "datos");
    Carga(config, "carpeta-que-no-existe");

    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].titulo, "CONEXION NO REALIZADA.");
    EXPECT_TRUE(Lista(config).empty());
}

// Aceptar with a loaded list saves that database as BD, closes this screen and opens a login
// labelled with it.
TEST_F(Configuracion, AceptarEscribeLaBaseYAbreElLogin) {
    Config("", "master");
    TAConfig* config = Abre();
    config->Show();
    Carga(config, "datos");
    Gestos::Pulsa(config->btnEmpresa);

    EXPECT_EQ(Entrada("CONFIG", "BD"), DemoEmpresa::kBase);
    EXPECT_TRUE(config->lClosed());
    ASSERT_EQ(Abiertas<TLogin>().size(), 1u);
    EXPECT_EQ(Abiertas<TLogin>()[0]->lblempresa->cText(), DemoEmpresa::kBase);
}

// Without a loaded list, Aceptar leaves everything as it was, with BD still master.
TEST_F(Configuracion, AceptarSinListaNoHaceNada) {
    Config("", "master");
    TAConfig* config = Abre();
    config->Show();
    Gestos::Pulsa(config->btnEmpresa);

    EXPECT_FALSE(config->lClosed());
    EXPECT_EQ(Entrada("CONFIG", "BD"), "master");
    EXPECT_TRUE(Abiertas<TLogin>().empty());
}

// Only the exact text .T. checks the box: lower case, empty and .F. all leave it unchecked.
TEST_F(Configuracion, LaCasillaSoloSeMarcaConPuntoTMayuscula) {
    const std::pair<const char*, bool> casos[] = {
        {".T.", true}, {".t.", false}, {"", false}, {".F.", false}};
    for (const auto& [autowin, marcada] : casos) {
        Config("", "master", autowin);
        TAConfig* config = Abre();
        EXPECT_EQ(config->chkAutentificacion->lChecked(), marcada) << "'" << autowin << "'";
        config->Close();
    }
}

TEST_F(Configuracion, ClicEnLaCasillaEscribeAutowinAlMomento) {
    Config("", "master", "");
    TAConfig* config = Abre();
    config->Show();
    QWidget* casilla = config->chkAutentificacion->Widget();

    // A real click 8 pixels in, at half the height, toggles the box. Each click writes AUTOWIN at
    // once: .T. when checked, .F. when not.
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    EXPECT_EQ(Entrada("CONFIG", "AUTOWIN"), ".T.");
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    EXPECT_EQ(Entrada("CONFIG", "AUTOWIN"), ".F.");
}

// When saving fails, the server failure is reported and no list is loaded. A click on the box then
// reports its own failure and leaves the box as config.ini has it.
TEST_F(Configuracion, UnAjusteQueNoSePuedeGuardarSeDiceYNoSeUsa) {
    Config("", "master");
    TAConfig* config = Abre();
    config->Show();
    std::filesystem::create_directory("config.ini.tmp"); // nothing can be written beside it
    config->txtServidor->Value("datos");
    QTest::mouseClick(config->btnCargar->Widget(), Qt::LeftButton);
    EXPECT_EQ(avisos.Textos(),
              std::vector<std::string>{
                  "No se pudo guardar el servidor en config.ini: es una carpeta, no un archivo."});
    EXPECT_TRUE(Lista(config).empty()); // the list of another server is not offered

    avisos.Limpia();
    const bool antes = config->chkAutentificacion->lChecked();
    QWidget* casilla = config->chkAutentificacion->Widget();
    QTest::mouseClick(casilla, Qt::LeftButton, {}, QPoint(8, casilla->height() / 2));
    EXPECT_EQ(avisos.Textos(), std::vector<std::string>{"No se pudo guardar la forma de "
                                                        "autentificación en config.ini: es una "
                                                        "carpeta, no un archivo."});
    EXPECT_EQ(config->chkAutentificacion->lChecked(), antes); // shows what the file says
    std::filesystem::remove("config.ini.tmp");
}

} // namespace
