/*
 * Tests for opening the help manual: each test may copy the shipped manual into the fixture's
 * working folder, calls AbreManual, and checks the result in the recorded desktop requests, the
 * open TAyuda windows and the notices. With the fixture's dialogs the desktop program opens the
 * file; SinProgramaAsociado installs itself for its lifetime and answers every open request with
 * false, which makes the screen show the manual in its own window instead. Ventanas gathers the
 * help windows still open, and without the copy the screen only reports the missing file.
 */
#include "screens/Ayuda.h"

#include "PruebaFormas.h"
#include "reports/Reportes.h"
#include "ui/DialogosSistema.h"

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The manual as shipped, in the source tree.
const fs::path kManual = fs::path(__FILE__).parent_path() / ".." / ".." / "dist" / TAyuda::kArchivo;

// A desktop without a program for the help file.
class SinProgramaAsociado final : public DialogosSistema {
public:
    // Instala returns the dialogs in place before, which the destructor reinstalls, so nested
    // installs must end in reverse order; copying is deleted so the restore happens only once.
    SinProgramaAsociado() : anterior_(DialogosSistema::Instala(this)) {}
    ~SinProgramaAsociado() override { DialogosSistema::Instala(anterior_); }
    SinProgramaAsociado(const SinProgramaAsociado&) = delete;
    SinProgramaAsociado& operator=(const SinProgramaAsociado&) = delete;

    bool ConfiguraImpresora(TForm*) override { return false; }
    std::string GuardaArchivo(TForm*, const std::string&, const std::string&,
                              const std::string&) override {
        return {};
    }
    void AcercaDe(TForm*, const std::string&, const std::string&) override {}
    // Records each requested path and reports that no program opened it, sending the screen to its
    // own help window.
    bool AbreArchivo(const std::string& cRuta) override {
        pedidos.push_back(cRuta);
        return false;
    }
    ManejadorErrores::Respuesta ErrorEnEjecucion(const std::string&, bool) override {
        return ManejadorErrores::Respuesta::Ignorar;
    }

    std::vector<std::string> pedidos;

private:
    DialogosSistema* anterior_;
};

class Manual : public PruebaFormas {
protected:
    // copy_file throws if the target already exists, so each test copies at most once.
    void CopiaManual() { fs::copy_file(kManual, carpeta.Ruta() / TAyuda::kArchivo); }

    std::vector<TAyuda*> Ventanas() const {
        std::vector<TAyuda*> ventanas;
        for (TForm* forma : aplicacion.aForms()) {
            // Only help forms that are not closed count, so a window closed by Escape drops out.
            if (auto* v = dynamic_cast<TAyuda*>(forma); v && !v->lClosed()) {
                ventanas.push_back(v);
            }
        }
        return ventanas;
    }
};

TEST_F(Manual, SeAbreConElProgramaDelEscritorioCuandoLoHay) {
    CopiaManual();
    AbreManual();

    ASSERT_EQ(dialogos.archivosAbiertos.size(), 1u);
    // equivalent compares the files themselves, so differences in path spelling do not matter.
    EXPECT_TRUE(fs::equivalent(dialogos.archivosAbiertos[0], carpeta.Ruta() / TAyuda::kArchivo));
    EXPECT_TRUE(Ventanas().empty());
    EXPECT_TRUE(avisos.Mensajes().empty());
}

TEST_F(Manual, SinProgramaSeMuestraEnLaVentanaDeAyudaYCubreCadaPantalla) {
    CopiaManual();
    SinProgramaAsociado escritorio;
    AbreManual();

    // The desktop was asked exactly once before the fallback.
    EXPECT_EQ(escritorio.pedidos.size(), 1u);
    ASSERT_EQ(Ventanas().size(), 1u);
    TAyuda* ayuda = Ventanas()[0];
    EXPECT_TRUE(ayuda->lVisible());
    EXPECT_EQ(ayuda->cText(), "Manual de Prueba");

    // Shown formatted: headings are headings, not "#" lines.
    const std::vector<std::string> titulos = ayuda->oVisor->aTitulos();
    const std::string texto = ayuda->oVisor->cText();
    // No "## " left in the text means the headings were rendered rather than shown as raw lines.
    EXPECT_EQ(texto.find("## "), std::string::npos);
    const auto hayTitulo = [&](const std::string& parte) {
        return std::any_of(titulos.begin(), titulos.end(), [&](const std::string& t) {
            return t.find(parte) != std::string::npos;
        });
    };
    for (const char* pantalla :
         {"Configuración de la conexión", "Registro de Usuarios", "expirado", "Cambiar Password",
          "pantallas principales", "Usuarios", "Perfiles", "Funciones", "Empresas",
          "Nóminas y Centros de costos", "política de passwords", "Reportes", "Permisos",
          "config.ini", "Error.log"}) {
        EXPECT_TRUE(hayTitulo(pantalla)) << pantalla;
    }
    // Every report name must appear somewhere in the manual's text.
    for (const std::string& reporte : Reportes::Nombres()) {
        EXPECT_NE(texto.find(reporte), std::string::npos) << reporte;
    }

    // Escape closes it as "Cerrar" does.
    QTest::keyClick(ayuda->Widget(), Qt::Key_Escape);
    EXPECT_TRUE(ayuda->lClosed());
}

TEST_F(Manual, SinElArchivoLoDiceYNoAbreNada) {
    // The manual was never copied, so the file is missing and nothing is opened.
    AbreManual();

    EXPECT_TRUE(dialogos.archivosAbiertos.empty());
    EXPECT_TRUE(Ventanas().empty());
    EXPECT_EQ(avisos.Textos(),
              std::vector<std::string>{
                  "No se encontró el manual \"darededuvevovu.rev\" en la carpeta de trabajo."});
}

} // namespace
