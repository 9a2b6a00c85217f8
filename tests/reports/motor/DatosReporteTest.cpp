// The lines of a report's body from its rows: a group heading of several lines, fields
// named with their own format, and one value shown in two columns.
#include "reports/motor/DatosReporte.h"

#include "data/CursorMemoria.h"

#include <gtest/gtest.h>

namespace {

// The heading has two lines. {cuenta} counts the group's rows, {empresas:empresas} names the codes
// through the list given to FormatoValor, and {actualizar:sino} turns S/N into Sí/No. The fecha
// field is shown twice, once as a date and once as a time.
TEST(DatosReporte, EncabezadoDeVariasLineasConFormatosPropios) {
    const auto d = DefinicionReporte::DesdeTexto(R"(
[reporte]
titulo = Perfiles
[lista empresas]
select empresa, nombre_empresa from empresas
[consulta]
select perfil, empresas, actualizar, fecha from perfiles
[columnas]
fecha | Fecha | 10 | centro | fecha
fecha | Hora  | 10 | centro | hora
[grupo]
campo = perfil
encabezado = Perfil {perfil} ({cuenta})
encabezado = Empresas: {empresas:empresas} - Actualiza: {actualizar:sino}
)",
                                                 "perfiles.rpt");
    CursorMemoria cursor;
    cursor.columnas = {{"perfil", 0}, {"empresas", 0}, {"actualizar", 0}, {"fecha", 0}};
    // Dates may come as text or as a Fecha, and both print the same way. "{}" is printed as
    // "ninguna".
    cursor.filas = {{"ADMIN", "{}", "S", "2024-03-10 08:00:00"},
                    {"ADMIN", "{}", "S", "2024-03-11 17:30:05"},
                    {"NOMINA", "{1,7}", "N", Fecha{2024, 1, 5, 9, 1, 2}}};
    // The names for the empresas format are supplied here, not run from the file's [lista
    // empresas] query.
    const FormatoValor formato(Fecha::Hoy(),
                               {{"empresas", {{"1", "ALFA COMERCIAL"}, {"7", "SIETE"}}}});
    const DatosReporte datos(d.cuerpos[0], cursor, formato);

    std::vector<std::string> lineas;
    // Rows are rebuilt from cells 0 and 1, and every other line from TextoDe. The file has no pie
    // or [total], yet the expected lines still show "Registros: n" feet and a closing total.
    for (const auto& l : datos.Lineas()) {
        lineas.push_back(l.tipo == DatosReporte::Tipo::Renglon
                             ? std::string(datos.Celda(l.indice, 0)) + " " +
                                   std::string(datos.Celda(l.indice, 1))
                             : datos.TextoDe(l));
    }
    EXPECT_EQ(lineas, (std::vector<std::string>{
                          "Perfil ADMIN (2)",
                          "Empresas: ninguna - Actualiza: Sí",
                          "10/03/2024 08:00:00",
                          "11/03/2024 17:30:05",
                          "Registros: 2",
                          "Perfil NOMINA (1)",
                          "Empresas: ALFA COMERCIAL; SIETE - Actualiza: No",
                          "05/01/2024 09:01:02",
                          "Registros: 1",
                          "Total de registros: 3",
                      }));
}

} // namespace
