/*
 * Tests the query helpers: the select text SqlAdoSentencia builds, the quote and case normalizers,
 * the neutral values given to NULLs and, against a database from BaseDePrueba, the rows of
 * SQLSELECT and TransaccionBD's all-or-nothing batches. The text-only tests need no connection.
 * The fixture sqladoLectura builds table prueba before each of its tests. The batch test runs the
 * same statements one by one and gathered together, then compares the two tables.
 */
#include "data/sqlado.h"

#include "BaseDePrueba.h"
#include "data/Enlace.h"
#include "data/ErrorBD.h"
#include "data/Sql.h"
#include "data/TransaccionBD.h"

#include <gtest/gtest.h>

namespace {

// SqlAdoSentencia's arguments in call order, plus the case's name and the expected text.
struct CasoSentencia {
    const char* nombre;
    std::string tabla;
    SqlAdoCampos campos;
    std::string condicion;
    std::string orden;
    std::string join;
    // Nonzero asks for select distinct, as the one case with 1 shows.
    int distinct;
    std::string grupo;
    std::string esperada;
};

} // namespace

TEST(sqlado, SentenciasConstruidas) {
    // Everything outside literals comes out lowercase, and double-quoted literals become
    // single-quoted. A blank condition adds no WHERE, and BITMAP is dropped. With a join, each
    // unqualified field takes the table's name, so Centro becomes empleados.centro, while ORDER BY
    // and GROUP BY are only lowercased. The second member of a field pair, such as D in {"Alta",
    // "D"}, never appears in the text.
    const std::vector<CasoSentencia> casos = {
        {"la llamada de la pantalla de perfiles",
         "Funciones",
         {"Funcion", "Descripcion"},
         "Sistema ='X'",
         "Funcion",
         "",
         0,
         "",
         "select funcion,descripcion FROM funciones WHERE (sistema ='X') ORDER BY funcion"},
        {"literales entre comillas dobles",
         "FUNCIONES",
         {"FUNCION"},
         "Sistema = \"Us\" AND Funcion = \"aB\"",
         "",
         "",
         0,
         "",
         "select funcion FROM funciones WHERE (sistema = 'Us' and funcion = 'aB')"},
        {"sin condición no hay WHERE",
         "Empresas",
         {"Empresa", "nombre_empresa"},
         "",
         "empresa",
         "",
         0,
         "",
         "select empresa,nombre_empresa FROM empresas ORDER BY empresa"},
        {"una condición de blancos tampoco",
         "empresas",
         {"empresa"},
         "   ",
         "",
         "",
         0,
         "",
         "select empresa FROM empresas"},
        {"el caso se guarda dentro de los literales",
         "opciones o, perfil_funcion pf",
         {"pf.funcion", "pf.opcion"},
         "  o.Sistema = 'NoM' and o.Funcion = 'A'  and pf.idPerfil = 7",
         "pf.Opcion",
         "",
         0,
         "",
         "select pf.funcion,pf.opcion FROM opciones o, perfil_funcion pf WHERE (o.sistema = "
         "'NoM' and o.funcion = 'A'  and pf.idperfil = 7) ORDER BY pf.opcion"},
        {"una comilla duplicada dentro de un valor",
         "usuarios",
         {"usuario"},
         "Usuario = " + Sql::Texto("O'Brien X"),
         "",
         "",
         0,
         "",
         "select usuario FROM usuarios WHERE (usuario = 'O''Brien X')"},
        {"una comilla doble dentro de un valor se conserva",
         "usuarios",
         {"usuario"},
         "Descripcion = " + Sql::Texto("Monitor 12\" AB"),
         "",
         "",
         0,
         "",
         "select usuario FROM usuarios WHERE (descripcion = 'Monitor 12\" AB')"},
        {"el marcador BITMAP no se selecciona",
         "Nominas",
         {"BITMAP", "Tiponom", "Nomina"},
         "",
         "",
         "",
         0,
         "",
         "select tiponom,nomina FROM nominas"},
        {"DISTINCT, JOIN y GROUP BY",
         "Empleados",
         {"Centro", {"Alta", "D"}, "c.NomDepto"},
         "",
         "Centro",
         "INNER JOIN Centros c ON c.centro = empleados.centro",
         1,
         "Centro, c.NomDepto",
         "select distinct empleados.centro,empleados.alta,c.nomdepto FROM empleados inner join "
         "centros c on c.centro = empleados.centro GROUP BY centro, c.nomdepto ORDER BY centro"},
        {"sin campos la sentencia no tiene columnas",
         "empresas",
         {},
         "",
         "",
         "",
         0,
         "",
         "select FROM empresas"},
    };
    // The case name is printed with any mismatch.
    for (const CasoSentencia& c : casos) {
        EXPECT_EQ(
            SqlAdoSentencia(c.tabla, c.campos, c.condicion, c.orden, c.join, c.distinct, c.grupo),
            c.esperada)
            << c.nombre;
    }
}

TEST(sqlado, ComillasYCondiciones) {
    // QUITACOMILLA turns double-quoted literals into single-quoted ones, doubling any single quote
    // inside: "O'Brien" becomes 'O''Brien'.
    EXPECT_EQ(QUITACOMILLA("a = \"x\" or b = 'y'"), "a = 'x' or b = 'y'");
    EXPECT_EQ(QUITACOMILLA("a = \"O'Brien\""), "a = 'O''Brien'");
    // CHECACONDICION lowercases only outside single-quoted literals. A double-quoted literal keeps
    // both its quotes and its case, unlike in SqlAdoSentencia.
    EXPECT_EQ(CHECACONDICION("Sistema ='AbC' AND Nombre = \"DeF\""),
              "sistema ='AbC' and nombre = \"DeF\"");
    // A doubled quote doesn't end the literal, so the Y after it stays uppercase.
    EXPECT_EQ(CHECACONDICION("A = 'x''Y' OR B = 'Z'"), "a = 'x''Y' or b = 'Z'");
}

TEST(sqlado, ValoresNeutrosYFechas) {
    // A null becomes the neutral value of its column type: 0 for numbers, empty text for character
    // types, and kFechaVacia for timestamps. A boolean stays null, and a value that isn't null
    // passes through unchanged.
    EXPECT_EQ(ADOVALTYPE({Valor(), adInteger, "n"}), Valor(0));
    EXPECT_EQ(ADOVALTYPE({Valor(), adNumeric, "d"}), Valor(0));
    EXPECT_EQ(ADOVALTYPE({Valor(), adVarChar, "t"}), Valor(""));
    EXPECT_EQ(ADOVALTYPE({Valor(), adChar, "c"}), Valor(""));
    EXPECT_EQ(ADOVALTYPE({Valor(), adDBTimeStamp, "f"}), Valor(kFechaVacia));
    EXPECT_TRUE(ADOVALTYPE({Valor(), adBoolean, "b"}).EsNulo());
    EXPECT_EQ(ADOVALTYPE({Valor("x"), adVarChar, "t"}), Valor("x"));

    // Year-month-day text with a time keeps only the date. A Fecha passes through with its time.
    // Any other text format, or a value that isn't text, becomes kFechaVacia.
    EXPECT_EQ(CHARTODATE(Valor("2024-02-29 10:11:12")), Valor(Fecha{2024, 2, 29}));
    EXPECT_EQ(CHARTODATE(Valor(Fecha{2020, 1, 2, 3, 4, 5})), Valor(Fecha{2020, 1, 2, 3, 4, 5}));
    EXPECT_EQ(CHARTODATE(Valor("29/02/2024")), Valor(kFechaVacia));
    EXPECT_EQ(CHARTODATE(Valor(17)), Valor(kFechaVacia));
}

// Before each test, prueba gets two rows: one with every column filled, and one where only d and s
// have values.
class sqladoLectura : public BaseDePrueba {
protected:
    void SetUp() override {
        Ejecuta("create table prueba (t varchar(10), c char(4), n int, d decimal(10,2), "
                "f datetime, s char(1))");
        Ejecuta("insert into prueba values ('Uno', 'ab', 5, 12.50, '2023-04-05 06:07:08', 'S')");
        Ejecuta("insert into prueba values (null, null, null, 12.00, null, 'N')");
    }
};

TEST_F(sqladoLectura, FilasNormalizadas) {
    // Table and field names match regardless of case. Ordering by n desc puts the full row first.
    const auto filas = SQLSELECT(cnx_, "PRUEBA", {"T", "c", "N", "D", "F"}, "", "n desc");
    ASSERT_EQ(filas.size(), 2U);
    // char(4) keeps its padding, so ab gains two spaces, and the datetime loses its time of day.
    EXPECT_EQ(filas[0],
              (Fila{Valor("Uno"), Valor("ab  "), Valor(5), Valor(12.5), Valor(Fecha{2023, 4, 5})}));
    // NULLs of known types become neutral values; 12.00 comes back as the integer 12.
    EXPECT_EQ(filas[1], (Fila{Valor(""), Valor(""), Valor(0), Valor(12), Valor(kFechaVacia)}));
    // The same column gives an integer in one row and a decimal in the other, depending on whether
    // the value has a fraction.
    EXPECT_TRUE(filas[1][3].EsEntero());
    EXPECT_TRUE(filas[0][3].EsDecimal());
}

TEST_F(sqladoLectura, LogicosFechasYMarcador) {
    // BITMAP holds an empty slot, s with type L becomes a boolean with 'S' as true, and f with D
    // becomes a date.
    const auto filas =
        SQLSELECT(cnx_, "prueba", {"BITMAP", {"s", "L"}, {"f", "D"}, "t"}, "s = 'S'");
    ASSERT_EQ(filas.size(), 1U);
    EXPECT_EQ(filas[0], (Fila{Valor(""), Valor(true), Valor(Fecha{2023, 4, 5}), Valor("Uno")}));

    // A placeholder that ends the list still leaves its empty slot in every row.
    const auto alFinal = SQLSELECT(cnx_, "prueba", {"t", "Bitmap"}, "", "t");
    ASSERT_EQ(alFinal.size(), 2U);
    EXPECT_EQ(alFinal[1], (Fila{Valor("Uno"), Valor("")}));

    // No matching row gives an empty list, not an error.
    EXPECT_TRUE(SQLSELECT(cnx_, "prueba", {"t"}, "t = 'nadie'").empty());

    // With lMulti false, all rows are laid end to end in one. Ordered by n, the null row comes
    // first as 0 and empty text, then 5 and Uno.
    const auto plano =
        SQLSELECT(cnx_, "prueba", {"n", "t"}, "", "n", "", false, 0, "", /*lMulti*/ false);
    ASSERT_EQ(plano.size(), 1U);
    EXPECT_EQ(plano[0], (Fila{Valor(0), Valor(""), Valor(5), Valor("Uno")}));
}

TEST_F(sqladoLectura, ErroresLleganAlLlamador) {
    // Failures arrive as ErrorBD: an unknown table, and an empty field list, whose text is select
    // FROM with no columns.
    EXPECT_THROW(SQLSELECT(cnx_, "no_existe", {"x"}), ErrorBD);
    EXPECT_THROW(SQLSELECT(cnx_, "prueba", {}), ErrorBD);
}

TEST_F(sqladoLectura, TransaccionTodoONada) {
    {
        // Gathered, then sent together: the refusal in the middle undoes what came before.
        TransaccionBD t(cnx_);
        // Ejecuta only gathers the statement, so it reports true even for the insert into a
        // missing table. The failure surfaces at Termina.
        EXPECT_TRUE(t.Ejecuta("insert into prueba (t) values ('a')"));
        EXPECT_TRUE(t.Ejecuta("insert into no_existe values (1)"));
        EXPECT_TRUE(t.Ejecuta("insert into prueba (t) values ('b')"));
        EXPECT_FALSE(t.Termina());
        // Error names the table that made the batch fail.
        EXPECT_NE(t.Error().find("no_existe"), std::string::npos) << t.Error();
    }
    {
        TransaccionBD t(cnx_); // dropped unfinished: rolled back
        EXPECT_TRUE(t.Ejecuta("insert into prueba (t) values ('c')"));
    }
    {
        TransaccionBD t(cnx_);
        EXPECT_TRUE(t.Ejecuta("insert into prueba (t) values ('d')"));
        EXPECT_TRUE(t.Termina());
    }
    // Of the four values, only d remains, from the one finished transaction.
    EXPECT_EQ(Filas("select t from prueba where t in ('a', 'b', 'c', 'd')"),
              (std::vector<std::vector<std::string>>{{"d"}}));
}

// Statements sent together store what they store sent one by one: the same text through the
// same translation, in the same order, each seeing what the ones before it did.
TEST_F(sqladoLectura, EnLoteGuardaLoMismoQueUnaAUna) {
    // Each template names its table through {}. The fourth uses it twice, reading from the same
    // table it inserts into.
    const std::vector<std::string> plantillas = {
        "insert into {} values ('Dos', 'cd', 7, 1.25, '2024-01-31', 'S')",
        "insert into {} values ('O''Hara', N'ñ', 8, 0, '2024-02-29', 'N')",
        "update {} set t = upper(t), n = n + 1 where s = 'S'",
        "insert into {} select t, c, n * 10, d, f, s from {} where n > 7",
        "delete from {} where t is null",
        "update {} set c = substring(ltrim(t), 1, 2) where n = 80",
    };
    auto para = [&](const std::string& tabla) {
        std::vector<std::string> sentencias;
        for (std::string p : plantillas) {
            // i is assigned in the condition before any use. The loop replaces each {} until none
            // is left.
            for (std::size_t i; (i = p.find("{}")) != std::string::npos;) {
                p.replace(i, 2, tabla);
            }
            sentencias.push_back(p);
        }
        return sentencias;
    };
    Ejecuta("create table una (t varchar(10), c char(4), n int, d decimal(10,2), f datetime, "
            "s char(1))");
    // Both tables start as copies of prueba, so the two runs begin from the same rows.
    Ejecuta("insert into una select * from prueba");
    Ejecuta("create table lote (t varchar(10), c char(4), n int, d decimal(10,2), f datetime, "
            "s char(1))");
    Ejecuta("insert into lote select * from prueba");

    for (const std::string& sql : para("una")) {
        // One statement per call. On failure, the message shows the statement and the connection's
        // last error.
        ASSERT_TRUE(cnx_.Ejecuta(sql)) << sql << ": " << cnx_.UltimoError();
    }
    // Enlace::Viajes is read before and after, so the difference counts only the trips this
    // transaction makes.
    const long antes = Enlace::Viajes();
    TransaccionBD t(cnx_);
    for (const std::string& sql : para("lote")) {
        t.Ejecuta(sql);
    }
    ASSERT_TRUE(t.Termina()) << t.Error();
    EXPECT_EQ(Enlace::Viajes() - antes, 3); // begin, the batch, commit

    const auto filas = [&](const char* tabla) {
        return Filas(std::string("select * from ") + tabla + " order by n, t");
    };
    EXPECT_EQ(filas("lote"), filas("una"));
    // Traced: after the two inserts and the update, UNO has n 6 and DOS has n 8. The insert-select
    // copies DOS and O'Hara with n 80, and deleting the null row leaves 5 of the 6.
    EXPECT_EQ(filas("una").size(), 5u);
}

TEST_F(sqladoLectura, TransaccionDejaElEnlaceSinTransaccionPasePoLoQuePase) {
    // Reads the open-transaction state from the physical link under the connection.
    const auto enTransaccion = [this] { return cnx_.Conexion()->EnlaceFisico()->EnTransaccion(); };
    {
        TransaccionBD t(cnx_);
        // The transaction begins as soon as TransaccionBD is built.
        EXPECT_TRUE(enTransaccion());
        EXPECT_TRUE(t.Ejecuta("insert into no_existe values (1)"));
        EXPECT_FALSE(t.Termina());
    }
    // A failed Termina leaves no transaction open.
    EXPECT_FALSE(enTransaccion());
    try {
        TransaccionBD t(cnx_);
        t.Ejecuta("insert into prueba (t) values ('e')");
        // The exception unwinds through t's destructor, which must end the transaction, as the
        // next check confirms.
        throw std::runtime_error("falla a media acción");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(enTransaccion());
    // A beginning the engine refuses (here: one transaction inside another) is reported,
    // sends nothing, and leaves no transaction behind, not even the one it found open.
    ASSERT_TRUE(cnx_.Comienza());
    {
        TransaccionBD t(cnx_);
        // Correcta reports the refused beginning. After it, Ejecuta refuses to gather and Termina
        // fails.
        EXPECT_FALSE(t.Correcta());
        EXPECT_FALSE(t.Ejecuta("insert into prueba (t) values ('f')"));
        EXPECT_FALSE(t.Termina());
    }
    EXPECT_FALSE(enTransaccion());
    // e was rolled back during the unwinding, and f was never sent.
    EXPECT_TRUE(Filas("select t from prueba where t in ('e', 'f')").empty());
}
