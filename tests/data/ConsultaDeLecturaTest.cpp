// Report queries only read: the text is checked, and each engine keeps a writing statement
// from taking effect even when the text check is bypassed.
#include "data/ConsultaDeLectura.h"

#include "BaseDePrueba.h"
#include "data/ConsultaParametrizada.h"
#include "data/ErrorBD.h"

namespace {

TEST(ConsultaDeLectura, SoloUnaSelectOWithSelect) {
    // Words inside strings, comments and brackets are ignored. Only a single select, or a with
    // that leads to a select, passes; a second statement, select into, exec anywhere, openrowset,
    // an empty text or a comment alone are refused.
    const std::pair<const char*, bool> casos[] = {
        {"select usuario from usuarios where usuario = @usuario", true},
        {"  SELECT * FROM bitacora;  ", true},
        {"with u as (select usuario from usuarios) select * from u", true},
        {"select 'delete from usuarios' as texto -- insert\n from usuarios /* drop */", true},
        {"select [update] from t", true},
        {"delete from usuarios", false},
        {"select 1; delete from usuarios", false},
        {"select * into copia from usuarios", false},
        {"with u as (select 1 as x) delete from usuarios", false},
        {"exec sp_who", false},
        {"select * from usuarios where 1 = 1 exec xp_cmdshell 'dir'", false},
        {"select * from openrowset('SQLNCLI', 'x', 'select 1')", false},
        {"", false},
        {"-- solo un comentario", false},
    };
    for (const auto& [sql, lee] : casos) {
        std::string motivo;
        EXPECT_EQ(ConsultaDeLectura::Es(sql, motivo), lee) << sql;
        // motivo is filled in exactly when the text is refused.
        EXPECT_EQ(motivo.empty(), lee) << sql << ": " << motivo;
    }
}

using ConsultaLecturaEmbebida = BaseDePrueba;

TEST_F(ConsultaLecturaEmbebida, UnaInstruccionQueEscribeNoSeEjecuta) {
    Ejecuta("insert into usuarios values ('ana', 'Ana', 'x', getdate())");
    ASSERT_NE(cnx_.Conexion(), nullptr);
    // These go straight to ConsultaParametrizada without the text check, so the engine itself has
    // to keep them from taking effect.
    for (const char* sql : {"delete from usuarios", "update usuarios set descripcion = 'X'",
                            "insert into usuarios values ('beto', 'B', 'y', getdate())"}) {
        try {
            ConsultaParametrizada(sql).Abre(*cnx_.Conexion(), {});
            // Reaching this line means the statement ran, which fails the test.
            ADD_FAILURE() << "se ejecutó: " << sql;
        } catch (const ErrorBD& e) {
            EXPECT_EQ(e.Descripcion(), "La consulta modificaría la base de datos; no se ejecutó.");
        }
    }
    // The table still holds only ana's original row, so none of the three statements took effect.
    EXPECT_EQ(Filas("select usuario, descripcion from usuarios"),
              (std::vector<std::vector<std::string>>{{"ana", "Ana"}}));
    // No transaction is left open on the physical link after the refusals, so later writes are not
    // held back.
    EXPECT_FALSE(cnx_.Conexion()->EnlaceFisico()->EnTransaccion());
    // Reading works as before.
    const auto cursor = ConsultaParametrizada("select usuario from usuarios where usuario = @u")
                            .Abre(*cnx_.Conexion(), {{"u", Valor("ana")}});
    EXPECT_TRUE(cursor->HayFila());
}

// A report prints when a password changed; the screens compare days.
TEST_F(ConsultaLecturaEmbebida, UnReporteLeeLaHoraDeUnaFechaYLasPantallasSoloElDia) {
    Ejecuta("insert into hpwd values ('ana', '2024-03-10 18:05:09', 'x')");
    for (const char* sql :
         {"select fch_modifico from hpwd", "select max(fch_modifico) from hpwd"}) {
        const auto cursor = ConsultaParametrizada(sql).Abre(*cnx_.Conexion(), {});
        ASSERT_TRUE(cursor->HayFila()) << sql;
        // The parameterized cursor keeps the full time while RecordSet cuts the value to midnight;
        // max() gives the same result as the plain column.
        EXPECT_EQ(cursor->Dato(0), Valor(Fecha{2024, 3, 10, 18, 5, 9})) << sql;
        EXPECT_EQ(Abre(sql).Fields(0).Value, Valor(Fecha{2024, 3, 10, 0, 0, 0})) << sql;
    }
}

} // namespace
