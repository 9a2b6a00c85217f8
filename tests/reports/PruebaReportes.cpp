/*
 * Prepares each report test in the fixture's folder `carpeta`. It copies the report files, creates
 * two databases with the same schema, seeds "prueba" and points config.ini at it. The helpers then
 * run statements on that database, repoint the configuration, list the open viewers, build viewers
 * the way the dialogs do, and turn a viewer's PDF export into text through pdftotext. The
 * constructor's order matters: "datos" must exist before EnlaceSqlite::Crea writes into it, and
 * both databases must exist before Ejecuta opens "prueba".
 */
#include "PruebaReportes.h"

#include "base/Fecha.h"
#include "data/ConexionBD.h"
#include "data/EnlaceSqlite.h"
#include "data/Esquema.h"
#include "data/TIni.h"
#include "reports/VistaPrevia.h"

#include <array>
#include <cstdio>
#include <memory>

namespace fs = std::filesystem;

PruebaReportes::PruebaReportes() {
    // fs::copy throws std::filesystem::error if the source is missing or the copy fails, so a bad
    // source tree stops the fixture at once.
    fs::copy(Fuentes() / "dist" / "Reportes", carpeta.Ruta() / "Reportes");
    fs::create_directories(carpeta.Ruta() / "datos");
    // Both databases get the same schema; "vacia" receives no rows, which is what
    // TablasVaciasDejanUnRenglonEnBlancoYNinguno relies on.
    EnlaceSqlite::Crea(carpeta.Ruta() / "datos", "prueba", Esquema::Sqlite());
    EnlaceSqlite::Crea(carpeta.Ruta() / "datos", "vacia", Esquema::Sqlite());
    // Tests start pointed at the seeded database and may repoint it with BaseEnConfig.
    BaseEnConfig("prueba");

    // The rows the header summarises. getdate() keeps the expiry dates and the last audit row
    // relative to the day of the run, as UsuarioExpiracion and BitacoraFechaHoy need.
    for (const char* sql : {
             "insert into empresas values (1, 'ALFA COMERCIAL', 'R1')",
             "insert into empresas values (7, 'SIETE SERVICIOS', 'R7')",
             "insert into empresas values (12, 'DOCE INDUSTRIAL', 'R12')",
             "insert into sistema values ('US', 'USUARIOS')",
             "insert into sistema values ('NOM', 'NOMINA')",
             "insert into sistema values ('VAC', 'SIN FUNCIONES')",
             "insert into funciones values ('B', 'Usuarios', 'US')",
             "insert into funciones values ('A', 'Perfiles', 'US')",
             "insert into funciones values ('R', 'Reportes', 'US')",
             "insert into funciones values ('N', 'Nómina', 'NOM')",
             "insert into funciones values ('E', 'Empleados', 'NOM')",
             "insert into opciones values ('B1', 'Nuevo usuario', 'US', 'B')",
             "insert into opciones values ('B2', 'Guardar usuario', 'US', 'B')",
             "insert into opciones values ('A1', 'Nuevo perfil', 'US', 'A')",
             "insert into opciones values ('R1', 'Generar reportes', 'US', 'R')",
             "insert into opciones values ('N1', 'Calcular nómina', 'NOM', 'N')",
             "insert into opciones values ('E1', 'Alta de empleados', 'NOM', 'E')",
             "insert into usuarios values ('ana', 'ANA PÉREZ', 'SECRETOXYZ', getdate() + 10)",
             "insert into usuarios values ('beto', 'ROBERTO DÍAZ', 'CLAVEBETO', getdate() - 3)",
             "insert into usuarios values ('carla', 'CARLA RUIZ', 'CLAVECARLA', getdate() + 40)",
             "insert into hpwd values ('ana', '2024-01-10 08:00:00', 'SECRETOXYZ')",
             "insert into hpwd values ('ana', '2024-02-10 08:00:00', 'SECRETOXYZ')",
             "insert into hpwd values ('ana', '2024-03-10 08:00:00', 'SECRETOXYZ')",
             "insert into hpwd values ('beto', '2024-01-05 08:00:00', 'CLAVEBETO')",
             "insert into perfiles values ('ADMIN US', 'US', '{}', '{}', 'S', 'N')",
             "insert into perfiles values ('CAPTURA NOM', 'NOM', '{1,7}', '{1}', 'S', 'S')",
             "insert into perfiles values ('PERFIL VACIO', 'US', '{}', '{}', 'N', 'N')",
             "insert into perfil_funcion values ('B', 'B1', 1)",
             "insert into perfil_funcion values ('B', 'B2', 1)",
             "insert into perfil_funcion values ('R', 'R1', 1)",
             "insert into perfil_funcion values ('N', 'N1', 2)",
             "insert into perfil_usuarios values (1, 'ana')",
             "insert into perfil_usuarios values (2, 'ana')",
             "insert into perfil_usuarios values (3, 'beto')",
             "insert into bitacora values (1, '2024-03-01 09:00:01', '09:00:01', 'B', 0, 'B1', "
             "'', '', 'ana', '', '', 'US')",
             "insert into bitacora values (7, '2024-03-01 10:00:02', '10:00:02', 'N', 0, 'N1', "
             "'', '', 'beto', '', '', 'NOM')",
             "insert into bitacora values (1, '2024-03-15 23:59:53', '23:59:53', 'A', 0, 'A1', "
             "'', '', 'ana', '', '', 'US')",
             "insert into bitacora values (12, '2024-03-16 00:00:04', '00:00:04', 'R', 0, 'R1', "
             "'', '', 'carla', '', '', 'US')",
             "insert into bitacora values (7, '2024-02-29 23:59:55', '23:59:55', 'E', 0, 'E1', "
             "'', '', 'beto', '', '', 'NOM')",
             "insert into bitacora values (1, getdate(), '12:34:56', 'B', 0, 'B2', "
             "'', '', 'ana', '', '', 'US')",
         }) {
        // Each statement goes through its own connection that Ejecuta opens.
        Ejecuta(sql);
    }
}

// Three parent_path steps take the file to tests/reports, then tests, then the source root that
// holds dist.
fs::path PruebaReportes::Fuentes() {
    // This file is tests/reports/PruebaReportes.cpp of the sources.
    return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

// Always opens "prueba" in the data folder, whatever BaseEnConfig last set. The connection ends
// when `cnx` leaves scope.
void PruebaReportes::Ejecuta(const std::string& sql) {
    ConexionBD cnx;
    ParametrosBD p;
    p.servidor = (carpeta.Ruta() / "datos").string();
    p.base = "prueba";
    cnx.Parametros(p);
    cnx.Open();
    cnx.Execute(sql);
}

// Writes config.ini relative to the current directory, with SERVER as the relative folder "datos"
// and BD as the given name. A name with no database behind it is written just the same.
void PruebaReportes::BaseEnConfig(const std::string& base) {
    TIni ini("config.ini");
    ini.SetEntry("CONFIG", "SERVER", "datos");
    ini.SetEntry("CONFIG", "BD", base);
    ini.SetEntry("CONFIG", "AUTOWIN", ".T.");
}

// Skips viewers that are closed but still among Application's forms.
std::vector<TCrystalPreview*> PruebaReportes::Visores() const {
    std::vector<TCrystalPreview*> visores;
    for (TForm* forma : Application->aForms()) {
        if (auto* v = dynamic_cast<TCrystalPreview*>(forma); v && !v->lClosed()) {
            visores.push_back(v);
        }
    }
    return visores;
}

std::string PruebaReportes::TextoPdf(const fs::path& pdf) {
    // 2>&1 sends pdftotext's error output into the pipe, so a failure message comes back as the
    // text the tests search.
    const std::string orden = "pdftotext -layout \"" + pdf.string() + "\" - 2>&1";
    // The pclose deleter closes the pipe when `tubo` leaves scope; a failed popen gives an empty
    // text.
    std::unique_ptr<FILE, int (*)(FILE*)> tubo(popen(orden.c_str(), "r"), pclose);
    std::string texto;
    if (!tubo) {
        return texto;
    }
    std::array<char, 4096> trozo{};
    std::size_t leidos = 0;
    // Reads in 4096-byte chunks until fread returns 0, at end of output or on error.
    while ((leidos = std::fread(trozo.data(), 1, trozo.size(), tubo.get())) > 0) {
        texto.append(trozo.data(), leidos);
    }
    return texto;
}

std::string PruebaReportes::TextoDelVisor(TCrystalPreview* visor) {
    // Numbered names such as reporte1.pdf and reporte2.pdf keep several exports in one test from
    // overwriting each other.
    const fs::path pdf = carpeta.Ruta() / ("reporte" + std::to_string(++pdfs_) + ".pdf");
    // The fixture's file dialog answers with this path when the export asks where to save.
    dialogos.archivoElegido = pdf.string();
    visor->hPreview->ExportaPdf();
    if (!fs::exists(pdf)) {
        // A non-fatal failure carrying the viewer's message. The empty text returned makes every
        // expected string missing, while every forbidden string still passes.
        ADD_FAILURE() << "no se escribió " << pdf << "; mensaje: " << visor->hPreview->Mensaje();
        return {};
    }
    return TextoPdf(pdf);
}

TCrystalPreview*
PruebaReportes::Visor(const std::string& reporte,
                      const std::vector<std::pair<std::string, Valor>>& parametros) {
    // Same steps as the dialogs: set the report, create it, give each parameter in order, size the
    // window to 1000×800, show it and process events.
    auto* visor = TForm::New<TCrystalPreview>(Application);
    visor->cReport(".\\Reportes\\" + reporte);
    visor->Crea();
    for (const auto& [nombre, valor] : parametros) {
        visor->Parametro(nombre, valor);
    }
    visor->WMSize(1000, 800);
    visor->Show(1);
    Procesa();
    return visor;
}
