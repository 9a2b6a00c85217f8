// Named parameters bound by the engine: which names are parameters, the date plus days of
// SQL Server, values that can never change the statement, and binding through ODBC.
#include "data/ConsultaParametrizada.h"

#include "CarpetaTemporal.h"
#include "data/ConexionBD.h"
#include "data/EnlaceSqlite.h"
#include "data/ErrorBD.h"
#include "data/Esquema.h"

#include <gtest/gtest.h>

namespace {

// Copies every remaining row of the cursor as a list of values, which leaves the cursor at its
// end.
std::vector<Fila> Filas(Cursor& c) {
    std::vector<Fila> filas;
    for (; c.HayFila(); c.Siguiente()) {
        Fila f;
        for (int i = 0; i < c.Columnas(); ++i) {
            f.push_back(c.Dato(i));
        }
        filas.push_back(std::move(f));
    }
    return filas;
}

TEST(ConsultaParametrizada, SoloSonParametrosLosNombresFueraDeTextosYComentarios) {
    const ConsultaParametrizada c(
        "select '@a', [@b], \"@c\", @@rowcount from t -- @d\n"
        "where x = @Uno and /* @e */ y >= @dos + 1 and z < @dos - 2 and w = @uno+3.5 "
        "and v = @tres + 1");
    // Names inside quotes, brackets and comments, and the @@ system variable, are skipped; names
    // are lowercased and listed once each in order of first appearance, so @Uno and @uno are one
    // parameter.
    EXPECT_EQ(c.Nombres(), (std::vector<std::string>{"uno", "dos", "tres"}));
    std::string texto;
    std::vector<Valor> ligados;
    // Each occurrence becomes its own "?" with its own bound value: five values for three names.
    c.Prepara({{"uno", Valor(5)}, {"dos", Valor(Fecha{2024, 2, 28, 0, 0, 0})}, {"tres", Valor(7)}},
              texto, ligados);
    // A date plus a number of days is bound as that later date; anything else keeps its sum.
    EXPECT_EQ(texto, "select '@a', [@b], \"@c\", @@rowcount from t -- @d\n"
                     "where x = ? and /* @e */ y >= ? and z < ? and w = ?+3.5 and v = ? + 1");
    // For the date, "+ 1" binds the next day (the leap year's extra day) and "- 2" binds two days
    // earlier, with the operator removed from the text; uno and tres are numbers, so their sums
    // stay in the text.
    EXPECT_EQ(ligados,
              (std::vector<Valor>{Valor(5), Valor(Fecha{2024, 2, 29, 0, 0, 0}),
                                  Valor(Fecha{2024, 2, 26, 0, 0, 0}), Valor(5), Valor(7)}));
    // A name with no value supplied throws ErrorBD.
    EXPECT_THROW(c.Prepara({{"uno", Valor(1)}}, texto, ligados), ErrorBD);
}

class EnElMotor : public testing::Test {
protected:
    EnElMotor() {
        // A fresh base named p in a temporary folder, with the folder path as the server for the
        // embedded engine.
        EnlaceSqlite::Crea(carpeta.Ruta(), "p", Esquema::Sqlite());
        ParametrosBD p;
        p.servidor = carpeta.Ruta().string();
        p.base = "p";
        cnx.Parametros(p);
        cnx.Open();
        // ana expires in the last second of one day and o'brien in the first second of the next;
        // the range test below depends on that boundary.
        cnx.Execute("insert into usuarios values ('ana', 'ANA', 'x', '2024-03-15 23:59:59')");
        cnx.Execute("insert into usuarios values ('o''brien', 'OB', 'y', '2024-03-16 00:00:00')");
    }

    std::vector<Fila> Consulta(const std::string& sql, const std::map<std::string, Valor>& v) {
        auto cursor = ConsultaParametrizada(sql).Abre(cnx, v);
        return Filas(*cursor);
    }

    CarpetaTemporal carpeta;
    ConexionBD cnx;
};

TEST_F(EnElMotor, LosValoresNuncaCambianLaConsulta) {
    const std::string sql = "select usuario from usuarios where usuario = @u";
    EXPECT_EQ(Consulta(sql, {{"u", Valor("o'brien")}}), std::vector<Fila>{Fila{Valor("o'brien")}});
    // The injection text is bound as one value and matches no user.
    EXPECT_TRUE(Consulta(sql, {{"u", Valor("x' or '1'='1")}}).empty());
    // Texts compare as the server does: letter case and trailing blanks aside.
    EXPECT_EQ(Consulta(sql, {{"u", Valor("ANA  ")}}).size(), 1u);
}

TEST_F(EnElMotor, UnRangoDeDiasCompletosIncluyeSusDosExtremos) {
    const std::string sql = "select usuario from usuarios where expiracion >= @d and "
                            "expiracion < @h + 1 order by usuario";
    const Fecha d15{2024, 3, 15, 0, 0, 0};
    // With d equal to h the range covers that whole day, including ana's last second; moving h one
    // day later adds o'brien at midnight, and d after h finds nothing.
    EXPECT_EQ(Consulta(sql, {{"d", d15}, {"h", d15}}), std::vector<Fila>{Fila{Valor("ana")}});
    EXPECT_EQ(Consulta(sql, {{"d", d15}, {"h", d15.MasDias(1)}}).size(), 2u);
    EXPECT_TRUE(Consulta(sql, {{"d", d15.MasDias(1)}, {"h", d15}}).empty());
}

TEST_F(EnElMotor, SinConexionAbiertaFalla) {
    ConexionBD cerrada;
    // Opening on a connection that was never opened throws ErrorBD instead of returning a cursor.
    EXPECT_THROW(ConsultaParametrizada("select 1").Abre(cerrada, {}), ErrorBD);
}

TEST(ConsultaParametrizadaOdbc, LigaCadaTipoDeValor) {
    CarpetaTemporal carpeta;
    ConexionBD cnx;
    ParametrosBD p;
    p.odbc = "DRIVER=SQLite3;Database=" + (carpeta.Ruta() / "odbc.db").string();
    cnx.Parametros(p);
    try {
        // Open throws when the SQLite ODBC driver is missing, and the test is then skipped.
        cnx.Open();
    } catch (const ErrorBD& e) {
        GTEST_SKIP() << "sin el controlador ODBC de SQLite: " << e.Descripcion();
    }
    cnx.Execute("create table t (n integer, d double, s varchar(20), f datetime)");
    for (const char* fila :
         {"1, 0, 'x', '2024-03-01 00:00:00'", "2, 3.5, 'x', '2024-03-01 00:00:00'",
          "3, 0, 'uno''s', '2024-03-01 00:00:00'", "4, 0, 'x', '2024-03-09 00:00:00'",
          "5, 0, null, '2024-03-01 00:00:00'"}) {
        cnx.Execute(std::string("insert into t values (") + fila + ")");
    }
    // Each row is picked by one parameter of one type; the null one picks nothing.
    auto cursor = ConsultaParametrizada("select n from t where n = @n or d = @d or s = @s or "
                                        "f > @f + 1 or s = @nada order by n")
                      .Abre(cnx, {{"n", Valor(1)},
                                  {"d", Valor(3.5)},
                                  {"s", Valor("uno's")},
                                  {"f", Valor(Fecha{2024, 3, 7, 0, 0, 0})},
                                  {"nada", Valor()}});
    EXPECT_EQ(Filas(*cursor),
              (std::vector<Fila>{Fila{Valor(1)}, Fila{Valor(2)}, Fila{Valor(3)}, Fila{Valor(4)}}));
}

} // namespace
