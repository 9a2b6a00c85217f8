// Reading report files: what a good file says, and a mistake reported with its line.
#include "reports/motor/DefinicionReporte.h"
#include "reports/motor/ErrorReporte.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string kMinimo = "[reporte]\ntitulo = T\n[consulta]\nselect 1 as uno\n"
                            "[columnas]\nuno | Uno | 10\n";

// The file uses a BOM, a comment, CRLF line ends, capitalised and accented section and key names,
// and a query spread over several lines. The test checks that the parameter name Empresa becomes
// "empresa", the format Códigos becomes "codigos", and line ends become "\n". Trailing blank lines
// are also dropped from the query.
TEST(Definicion, LeeTodoLoQueElArchivoDice) {
    const auto d = DefinicionReporte::DesdeTexto(
        "\xEF\xBB\xBF# comentario\r\n"
        "[Reporte]\r\nTítulo = Mi reporte\r\norientación = Horizontal\r\npapel = oficio\r\n"
        "letra = 9.5\r\nsin_datos = Nada\r\n"
        "[parametros]\r\nEmpresa = numero | Empresa | Todas\r\ndesde = fecha\r\n"
        "[empresa]\r\nselect nombre_empresa from empresas\r\n"
        "[consulta]\r\nselect a,\r\n  b from t\r\n\r\n"
        "[columnas]\r\na | A | 10 | derecha | numero\r\n2 | B | 5.5 | centro | Códigos\r\n"
        "[Lista Códigos]\r\nselect codigo, nombre\r\n  from codigos\r\n"
        "[grupo]\r\ncampo = a\r\nencabezado = Grupo {valor}\r\n"
        "encabezado = {b: SíNo} y {b:códigos}\r\npie = {cuenta}\r\n"
        "[total]\r\ntexto = Total {cuenta}\r\n"
        "[subreporte detalle]\r\ntitulo = Detalle\r\n[consulta]\r\nselect 1 as x\r\n"
        "[columnas]\r\nx | X | 1\r\n",
        "prueba.rpt");
    EXPECT_EQ(d.titulo, "Mi reporte");
    EXPECT_TRUE(d.horizontal);
    EXPECT_EQ(d.papel, DefinicionReporte::Papel::Oficio);
    EXPECT_EQ(d.letra, 9.5);
    // desde is declared with a type only, so its label comes out empty.
    ASSERT_EQ(d.parametros.size(), 2u);
    EXPECT_EQ(d.parametros[0].nombre, "empresa");
    EXPECT_EQ(d.parametros[0].tipo, DefinicionReporte::Tipo::Numero);
    EXPECT_EQ(d.parametros[0].todos, "Todas");
    EXPECT_EQ(d.parametros[1].tipo, DefinicionReporte::Tipo::Fecha);
    EXPECT_EQ(d.parametros[1].etiqueta, "");
    EXPECT_EQ(d.consultaEmpresa, "select nombre_empresa from empresas");
    ASSERT_EQ(d.cuerpos.size(), 2u);
    EXPECT_EQ(d.cuerpos[0].consulta, "select a,\n  b from t");
    EXPECT_EQ(d.cuerpos[0].sinDatos, "Nada");
    ASSERT_EQ(d.cuerpos[0].columnas.size(), 2u);
    EXPECT_EQ(d.cuerpos[0].columnas[0].alineacion, DefinicionReporte::Alineacion::Derecha);
    EXPECT_EQ(d.cuerpos[0].columnas[0].formato, "numero");
    // A column's campo is kept exactly as written, here the digit "2".
    EXPECT_EQ(d.cuerpos[0].columnas[1].campo, "2");
    EXPECT_EQ(d.cuerpos[0].columnas[1].ancho, 5.5);
    ASSERT_EQ(d.cuerpos[0].grupos.size(), 1u);
    EXPECT_EQ(d.cuerpos[0].columnas[1].formato, "codigos");
    ASSERT_EQ(d.listas.size(), 1u);
    EXPECT_EQ(d.listas[0].nombre, "codigos");
    EXPECT_EQ(d.listas[0].consulta, "select codigo, nombre\n  from codigos");
    // Each encabezado is one line of the heading; formats are written as they are compared.
    EXPECT_EQ(d.cuerpos[0].grupos[0].encabezado,
              (std::vector<std::string>{"Grupo {valor}", "{b:sino} y {b:codigos}"}));
    EXPECT_EQ(d.cuerpos[0].total, "Total {cuenta}");
    EXPECT_EQ(d.cuerpos[1].nombre, "detalle");
    EXPECT_EQ(d.cuerpos[1].titulo, "Detalle");
}

// Each case pairs a file with a piece of its expected message. Every message must begin with the
// file name and "tiene un error en la línea", even for whole-file faults such as a missing title.
TEST(Definicion, UnErrorDiceSuLinea) {
    const std::pair<std::string, std::string> casos[] = {
        {"titulo = T\n", "línea 1: el texto \"titulo = T\" está fuera de toda sección."},
        {"[reporte]\ntitulo = T\n[consultas]\n", "línea 3: la sección [consultas] no existe."},
        {"[reporte]\norientacion = diagonal\n", "línea 2: la orientación debe ser"},
        {"[reporte]\nletra = 40\n", "línea 2: la letra debe ser"},
        {"[reporte]\ncolor = rojo\n", "línea 2: la clave \"color\" no existe"},
        {"[parametros]\nempresa = entero\n", "línea 2: el tipo del parámetro \"empresa\""},
        {"[parametros]\nfecha de inicio = fecha\n", "línea 2: el nombre de parámetro"},
        {"[parametros]\na = texto\nA = numero\n", "línea 3: el parámetro \"a\" está dos veces."},
        {"[columnas]\nx | X\n", "línea 2: una columna se escribe"},
        {"[columnas]\nx | X | 0\n", "línea 2: el ancho de la columna \"X\""},
        {"[columnas]\nx | X | 3 | arriba\n", "línea 2: la alineación debe ser"},
        {"[columnas]\nx | X | 3 | | moneda\n", "línea 2: el formato \"moneda\" no existe"},
        {"[grupo]\ncampo = x\n\nencabezado = {x} {y:moneda}\n",
         "línea 4: el formato \"moneda\" no existe"},
        {"[grupo]\npie = Total {Cuenta:numero}\n", "línea 2: {Cuenta} no lleva formato."},
        {"[grupo]\nencabezado = 1\nencabezado = 2\nencabezado = 3\nencabezado = 4\n"
         "encabezado = 5\nencabezado = 6\n",
         "línea 7: un grupo tiene a lo más 5 líneas de encabezado."},
        {"[lista a]\nselect 1, 2\n[Lista A]\n", "línea 3: la lista \"a\" está dos veces."},
        {kMinimo + "[subreporte s]\n[lista a]\n",
         "línea 8: la sección [lista a] debe ir antes de los subreportes."},
        {kMinimo + "[lista a]\n\ndelete from empresas\n",
         "línea 9: la consulta debe ser una sola instrucción SELECT"},
        {kMinimo + "[subreporte s]\n[reporte]\n",
         "línea 8: la sección [reporte] debe ir antes de los subreportes."},
        {"[consulta]\nselect 1\n[columnas]\na | A | 1\n", "falta el título del reporte"},
        {"[reporte]\ntitulo = T\n[columnas]\na | A | 1\n", "el reporte no tiene consulta"},
        {"[reporte]\ntitulo = T\n[consulta]\nselect 1\n", "el reporte no tiene columnas"},
        {kMinimo + "[subreporte s]\n[consulta]\nselect 2\n",
         "el subreporte \"s\" no tiene columnas"},
        {"[reporte]\ntitulo = T\n[consulta]\n\ndelete from usuarios\n[columnas]\na | A | 1\n",
         "línea 5: la consulta debe ser una sola instrucción SELECT"},
        {kMinimo + "[subreporte s]\n[consulta]\nselect 2 as x; drop table usuarios\n"
                   "[columnas]\nx | X | 1\n",
         "línea 9: la consulta tiene más de una instrucción"},
        {"[reporte]\ntitulo = T\n[empresa]\nselect nombre_empresa into copia from empresas\n"
         "[consulta]\nselect 1 as a\n[columnas]\na | A | 1\n",
         "línea 4: la consulta contiene \"into\""},
    };
    // A file that parses without throwing counts as a failure. An exception of any type other than
    // ErrorReporte escapes this loop and fails the test.
    for (const auto& [texto, mensaje] : casos) {
        try {
            DefinicionReporte::DesdeTexto(texto, "x.rpt");
            ADD_FAILURE() << "sin error: " << texto;
        } catch (const ErrorReporte& e) {
            const std::string dicho = e.what();
            // rfind with position 0 returns 0 only when the message starts with the prefix.
            EXPECT_EQ(dicho.rfind("El archivo de reporte \"x.rpt\" tiene un error en la línea", 0),
                      0u)
                << dicho;
            EXPECT_NE(dicho.find(mensaje), std::string::npos) << dicho;
        }
    }
}

// Goes up four levels from this source file to the project root and then into dist/Reportes. Every
// file there must parse, and there must be exactly 7 of them.
TEST(Definicion, LosSieteArchivosSeLeen) {
    const auto carpeta =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
        "dist" / "Reportes";
    int archivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        EXPECT_NO_THROW(DefinicionReporte::Lee(entrada.path().string())) << entrada.path();
        ++archivos;
    }
    EXPECT_EQ(archivos, 7);
}

} // namespace
