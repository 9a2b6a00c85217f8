// Each report of the side bar, run on the seeded database and exported to PDF through the
// viewer's tool bar: the rows its filters select are there and the others are not.
#include "PruebaReportes.h"
#include "reports/VistaPrevia.h"

#include <gtest/gtest.h>

namespace {

// estan must appear in the PDF text, noEstan must not, and each unaVez must appear exactly once;
// unaVez defaults to empty, so most cases leave it out.
struct Caso {
    const char* nombre;
    const char* reporte;
    std::vector<std::pair<std::string, Valor>> parametros;
    std::vector<std::string> estan;
    std::vector<std::string> noEstan;
    std::vector<std::string> unaVez = {};
};

// Bounds of the March window. The 23:59:53 row of 15/03 falls inside it, so ffinal covers its
// whole day.
const Fecha kMarzo1{2024, 3, 1, 0, 0, 0};
const Fecha kMarzo15{2024, 3, 15, 0, 0, 0};

// Example: 01/03–15/03 for all companies keeps 09:00:01 and 10:00:02 on 01/03 and 23:59:53 on
// 15/03, totalling 2, 1 and 3. It drops 00:00:04 of 16/03, 23:59:55 of 29/02 and today's 12:34:56.
std::vector<Caso> Casos() {
    // Read once per call, so the cases that depend on today share one date.
    const Fecha hoy = Fecha::Hoy();
    // UsuarioExpiracion's window, −5 to +15 days, keeps the users expiring at +10 and −3 and drops
    // the one at +40. The permissions and history cases check that raw set text ("{"), S/N flags
    // and stored passwords never reach the page.
    return {
        {"BitacoraFechaTodas",
         "rptBitacoraFecha.rpt",
         {{"empresa", 0}, {"finicial", kMarzo1}, {"ffinal", kMarzo15}},
         {"09:00:01", "10:00:02", "23:59:53", "Bitácora por Fecha", "ALFA COMERCIAL",
          "Empresa: Todas", "Del: 01/03/2024", "Al: 15/03/2024", "Día 01/03/2024",
          "Movimientos del día 01/03/2024: 2", "Movimientos del día 15/03/2024: 1",
          "Total de movimientos: 3", "Nuevo usuario", "Calcular nómina", "Página 1 de 1"},
         {"00:00:04", "23:59:55", "12:34:56"}},
        {"BitacoraFechaUnaEmpresa",
         "rptBitacoraFecha.rpt",
         {{"empresa", 7}, {"finicial", kMarzo1}, {"ffinal", kMarzo15}},
         {"10:00:02", "SIETE SERVICIOS", "Empresa: 7", "Total de movimientos: 1"},
         {"09:00:01", "23:59:53", "23:59:55", "ALFA COMERCIAL"}},
        {"BitacoraFechaHoy",
         "rptBitacoraFecha.rpt",
         {{"empresa", 0}, {"finicial", hoy}, {"ffinal", hoy}},
         {"12:34:56", "Guardar usuario"},
         {"09:00:01"}},
        {"BitacoraFechaSinDatos",
         "rptBitacoraFecha.rpt",
         {{"empresa", 12}, {"finicial", kMarzo1}, {"ffinal", kMarzo15}},
         {"No hay movimientos en la bitácora con esos filtros."},
         {"Total de movimientos"}},
        {"BitacoraFuncionUnaFuncionYSistema",
         "rptBitacoraFuncion.rpt",
         {{"empresa", 0},
          {"finicial", kMarzo1},
          {"ffinal", Fecha{2024, 3, 16, 0, 0, 0}},
          {"funcion", "B"},
          {"sistema", "US"}},
         {"09:00:01", "Función: B", "Sistema: US"},
         {"10:00:02", "23:59:53", "00:00:04"}},
        {"BitacoraFuncionUnSistema",
         "rptBitacoraFuncion.rpt",
         {{"empresa", 0},
          {"finicial", Fecha{2024, 2, 1, 0, 0, 0}},
          {"ffinal", kMarzo15},
          {"funcion", "0"},
          {"sistema", "NOM"}},
         {"10:00:02", "23:59:55", "Función: Todas", "Alta de empleados"},
         {"09:00:01", "23:59:53"}},
        {"BitacoraUsuarioUno",
         "rptBitacoraUsuario.rpt",
         {{"usuario", "beto"},
          {"finicial", Fecha{2024, 2, 29, 0, 0, 0}},
          {"ffinal", Fecha{2024, 3, 31, 0, 0, 0}},
          {"sistema", "0"}},
         {"10:00:02", "23:59:55", "Usuario: beto", "Sistema: Todos"},
         {"09:00:01", "23:59:53", "00:00:04"}},
        {"BitacoraUsuarioTodosUnSistema",
         "rptBitacoraUsuario.rpt",
         {{"usuario", "0"},
          {"finicial", Fecha{2024, 2, 29, 0, 0, 0}},
          {"ffinal", Fecha{2024, 3, 31, 0, 0, 0}},
          {"sistema", "US"}},
         {"09:00:01", "23:59:53", "00:00:04", "carla"},
         {"10:00:02", "23:59:55"}},
        {"UsuarioExpiracion",
         "rptUsuarioExpiracion.rpt",
         {{"finicial", hoy.MasDias(-5)}, {"ffinal", hoy.MasDias(15)}},
         {"ana", "ANA PÉREZ", "beto", hoy.MasDias(10).Texto(), hoy.MasDias(-3).Texto(), "10", "-3",
          "Usuarios: 2"},
         {"carla"}},
        {"PermisosDeUnUsuario",
         "rptPermisos.rpt",
         {{"usuario", "ana"}},
         {"Usuario ana - ANA PÉREZ", "ADMIN US", "CAPTURA NOM", "Guardar usuario",
          "Generar reportes", "Calcular nómina", "Actualiza: Sí - Ve sueldos: No",
          "Actualiza: Sí - Ve sueldos: Sí", "Empresas: ninguna",
          "Empresas: ALFA COMERCIAL; SIETE SERVICIOS", "Nóminas: ninguna", "Nóminas: 1"},
         {"beto", "PERFIL VACIO", "{", ": S ", ": N "}},
        {"PermisosDeTodos",
         "rptPermisos.rpt",
         {{"usuario", "0"}},
         {"ana", "beto", "PERFIL VACIO", "(el perfil no concede funciones)"},
         {"carla"}},
        {"HistoricoDeUnUsuario",
         "rptHistModPWD.rpt",
         {{"usuario", "ana"}},
         {"10/01/2024", "10/02/2024", "10/03/2024", "08:00:00", "Cambios de password de ana: 3"},
         {"05/01/2024", "beto", "SECRETOXYZ"},
         {"ANA PÉREZ"}},
        {"HistoricoDeTodosSinPasswords",
         "rptHistModPWD.rpt",
         {{"usuario", "0"}},
         {"05/01/2024", "10/03/2024", "Cambios de password en el reporte: 4"},
         {"SECRETOXYZ", "CLAVEBETO"}},
        {"FuncionesDeUnSistema",
         "rptFuncionesOpciones.rpt",
         {{"sistema", "NOM"}},
         {"Sistema NOM - NOMINA", "Calcular nómina", "Alta de empleados"},
         {"Nuevo usuario", "USUARIOS"}},
        {"FuncionesDeTodos",
         "rptFuncionesOpciones.rpt",
         {{"sistema", "0"}},
         {"Nuevo usuario", "Calcular nómina", "Sistema: Todos"},
         {}},
        {"FuncionesDeSistemaSinFunciones",
         "rptFuncionesOpciones.rpt",
         {{"sistema", "VAC"}},
         {"El sistema no tiene funciones registradas."},
         {"Calcular"}},
    };
}

// Each case gets a fresh PruebaReportes folder and seed.
class Reportes : public PruebaReportes, public testing::WithParamInterface<Caso> {};

TEST_P(Reportes, SoloLoQueLosFiltrosEligen) {
    const Caso& caso = GetParam();
    // The viewer is built directly, without a dialog, with the case's parameters as given.
    TCrystalPreview* visor = Visor(caso.reporte, caso.parametros);
    // A message from the viewer means the report did not run, so nothing further is checked.
    ASSERT_EQ(visor->hPreview->Mensaje(), "");
    const std::string texto = TextoDelVisor(visor);
    for (const std::string& s : caso.estan) {
        EXPECT_NE(texto.find(s), std::string::npos) << "falta \"" << s << "\" en:\n" << texto;
    }
    for (const std::string& s : caso.noEstan) {
        EXPECT_EQ(texto.find(s), std::string::npos) << "sobra \"" << s << "\" en:\n" << texto;
    }
    for (const std::string& s : caso.unaVez) {
        const auto primera = texto.find(s);
        EXPECT_NE(primera, std::string::npos) << "falta \"" << s << "\" en:\n" << texto;
        // Searching again from one past the first match finds a second occurrence if there is one.
        EXPECT_EQ(texto.find(s, primera + 1), std::string::npos)
            << "se repite \"" << s << "\" en:\n"
            << texto;
    }
    // No warning may be raised while the report runs or exports.
    EXPECT_TRUE(avisos.Mensajes().empty());
}

// Each test takes its name from the case's `nombre`, so every name must be unique and a valid test
// name.
INSTANTIATE_TEST_SUITE_P(Siete, Reportes, testing::ValuesIn(Casos()),
                         [](const testing::TestParamInfo<Caso>& i) { return i.param.nombre; });

} // namespace
