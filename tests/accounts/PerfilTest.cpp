// Profiles and their grants through clsPerfil on the embedded engine.
#include "BaseCuentas.h"
#include "accounts/clsPerfil.h"
#include "data/Enlace.h"

#include <algorithm>
#include <functional>

namespace {

using Textos = std::vector<std::string>;
using Tabla = std::vector<std::vector<std::string>>;

// Fixture for clsPerfil. Its helpers read back grants and whole tables, so a test can compare the
// state before and after an operation.
class Perfiles : public BaseCuentas {
protected:
    // NOMINA with functions A (options A1, A2) and R (option R1), two companies, two payroll
    // types, two cost centres, and profile 6, the users administrator.
    Perfiles() {
        for (const char* sql : {
                 "insert into sistema values ('NOM', 'NOMINA')",
                 "insert into sistema values ('US', 'USUARIOS')",
                 "insert into funciones values ('A', 'ALTAS', 'NOM')",
                 "insert into funciones values ('R', 'REPORTES', 'NOM')",
                 "insert into opciones values ('A1', 'ALTA', 'NOM', 'A')",
                 "insert into opciones values ('A2', 'CAMBIO', 'NOM', 'A')",
                 "insert into opciones values ('R1', 'LISTADO', 'NOM', 'R')",
                 "insert into empresas values (1, 'UNO', 'R1')",
                 "insert into empresas values (3, 'TRES', 'R3')",
                 "insert into nominas values (1, 'SEMANAL')",
                 "insert into nominas values (2, 'QUINCENAL')",
                 "insert into centros values ('01000000000101', 'DIRECCION')",
                 "insert into centros values ('01000000000102', 'VENTAS')",
                 "insert into perfiles (idPerfil, descripcion, sistema, empresas, nomina, "
                 "actualizar, "
                 "sueldo) values (6, 'ADMINISTRADOR DE USUARIOS', 'US', '{}', '{}', 'S', 'S')",
             }) {
            // Ejecuta fails the test on any refused statement.
            Ejecuta(sql);
        }
    }

    // A new NOMINA profile; its id.
    std::string Nuevo() {
        // The system is given by its description; the row stores its key NOM, as the first test
        // shows.
        EXPECT_TRUE(perfil_.Insertar("PRUEBA", "NOMINA", true, false)) << perfil_.UltimoRechazo();
        // The new profile is the highest id, above the administrator's 6.
        return Filas("select max(idPerfil) from perfiles").at(0).at(0);
    }
    Textos Grants(const std::string& id) {
        Textos filas;
        // Each grant as "funcion/opcion" in key order, joined with SQLite's concatenation
        // operator.
        for (const auto& f : Filas("select funcion || '/' || opcion from perfil_funcion where "
                                   "idPerfil=" +
                                   id + " order by funcion, opcion")) {
            filas.push_back(f[0]);
        }
        return filas;
    }
    Tabla Todo() {
        // Profiles, grants and centres in one ordered table, so two snapshots compare row for row.
        Tabla filas = Filas("select * from perfiles order by idPerfil");
        for (const char* t : {"perfil_funcion order by 1, 2", "perfil_centro order by 1"}) {
            const Tabla mas = Filas(std::string("select * from ") + t);
            filas.insert(filas.end(), mas.begin(), mas.end());
        }
        return filas;
    }

    clsPerfil perfil_;
};

TEST_F(Perfiles, AltaCambioYBajaDelRegistro) {
    const std::string id = Nuevo();
    EXPECT_EQ(Filas("select descripcion, sistema, empresas, nomina, actualizar, sueldo from "
                    "perfiles where idPerfil=" +
                    id),
              (Tabla{{"PRUEBA", "NOM", "{}", "{}", "S", "N"}}));

    // The two flags are stored as S or N. At insert, true then false gave S, N; false then true
    // now gives N, S. Index 1 is the new profile, the other being the administrator.
    ASSERT_TRUE(perfil_.Modificar(id, "D'ARCY", "USUARIOS", false, true));
    const auto lista = perfil_.Perfiles();
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1][1].Texto(), "D'ARCY");
    EXPECT_EQ(lista[1][2].Texto(), "USUARIOS");
    EXPECT_EQ(lista[1][3].Texto() + lista[1][4].Texto(), "NS");

    // Assigned to a user: nothing goes.
    Ejecuta("insert into perfil_usuarios values (" + id + ", 'ana')");
    Ejecuta("insert into perfil_funcion values ('A', 'A1', " + id + ")");
    Ejecuta("insert into perfil_centro values ('01000000000101', " + id + ")");
    // A profile assigned to a user is refused as Asignado, and its grant and centre rows stay.
    EXPECT_EQ(perfil_.Borrar(id), clsPerfil::Baja::Asignado);
    EXPECT_EQ(Cuenta("select * from perfil_funcion"), 1u);

    Ejecuta("delete from perfil_usuarios");
    // Once unassigned, the profile goes together with its grant and centre rows.
    EXPECT_EQ(perfil_.Borrar(id), clsPerfil::Baja::Hecha);
    EXPECT_EQ(Cuenta("select * from perfiles where idPerfil=" + id), 0u);
    EXPECT_EQ(Cuenta("select * from perfil_funcion"), 0u);
    EXPECT_EQ(Cuenta("select * from perfil_centro"), 0u);
}

TEST_F(Perfiles, ElAdministradorNoSeCambiaNiSeBorraYNadaSeEnvia) {
    const Tabla antes = Todo();
    // The statement count shows both refusals happen before anything reaches the database.
    const long enviadas = Enlace::Sentencias();
    EXPECT_FALSE(perfil_.Modificar(clsPerfil::kAdministrador, "OTRO", "NOMINA", false, false));
    EXPECT_EQ(perfil_.UltimoRechazo(),
              "El perfil ADMINISTRADOR DE USUARIOS no puede ser modificado.");
    EXPECT_EQ(perfil_.Borrar(clsPerfil::kAdministrador), clsPerfil::Baja::Rechazada);
    EXPECT_EQ(Enlace::Sentencias(), enviadas);
    EXPECT_EQ(Todo(), antes);

    // Its grants stay editable.
    EXPECT_TRUE(perfil_.GuardaOpcion(clsPerfil::kAdministrador, "A", "A1", true));
    EXPECT_EQ(Grants(clsPerfil::kAdministrador), (Textos{"A/A1"}));
}

TEST_F(Perfiles, AlcancesGuardadosComoListaYCentrosComoFilas) {
    const std::string id = Nuevo();
    // Companies are kept as a braced list in one column, and an empty list as "{}".
    ASSERT_TRUE(perfil_.GuardaEmpresas(id, {"1", "3"}));
    ASSERT_TRUE(perfil_.GuardaNominas(id, {}));
    EXPECT_EQ(Filas("select empresas, nomina from perfiles where idPerfil=" + id),
              (Tabla{{"{1,3}", "{}"}}));
    EXPECT_EQ(perfil_.EmpresasGuardadas(id), (Textos{"1", "3"}));
    EXPECT_TRUE(perfil_.NominasGuardadas(id).empty());

    // What another program stored: only whole numbers that still exist come back.
    Ejecuta("update perfiles set nomina='{2, 9,x;1}' where idPerfil=" + id);
    // Only 2 comes back: 9 has no nominas row, and "x;1" is not a whole number, even though nomina
    // 1 exists.
    EXPECT_EQ(perfil_.NominasGuardadas(id), (Textos{"2"}));

    ASSERT_TRUE(perfil_.GuardaCentros(id, {"01000000000101", "01000000000102"}));
    ASSERT_TRUE(perfil_.GuardaCentros(id, {"01000000000102"})); // replaces the rows
    EXPECT_EQ(perfil_.CentrosConcedidos(id), (Textos{"01000000000102"}));
}

TEST_F(Perfiles, ConcesionesPorFuncionYPorOpcion) {
    const std::string id = Nuevo();
    // The system description may carry blanks. Granting function A stores its options A1 and A2.
    ASSERT_TRUE(perfil_.ConcedeFuncion(id, "A", " NOMINA "));
    EXPECT_EQ(Grants(id), (Textos{"A/A1", "A/A2"}));

    ASSERT_TRUE(perfil_.GuardaOpcion(id, "A", "A1", false));
    ASSERT_TRUE(perfil_.GuardaOpcion(id, "R", "R1", true));
    ASSERT_TRUE(perfil_.GuardaOpcion(id, "R", "R1", true)); // stored already
    EXPECT_EQ(Grants(id), (Textos{"A/A2", "R/R1"}));
    EXPECT_TRUE(perfil_.ExistePF(id, "R", "R1"));
    EXPECT_EQ(perfil_.FuncionesConcedidas(id), (Textos{"A", "R"}));
    // Under NOM, function A has one option left granted, A2.
    EXPECT_EQ(perfil_.ConcedidasDe(id, "A", "NOM").size(), 1u);

    // Every function at once adds only what is missing; then the options of one go.
    ASSERT_TRUE(perfil_.GuardaFunciones(id, {"A", "R"}, "NOM", true));
    EXPECT_EQ(Grants(id), (Textos{"A/A1", "A/A2", "R/R1"}));
    // With false, the grants of both listed options go, leaving only R1.
    ASSERT_TRUE(perfil_.GuardaOpciones(id, "A", {"A1", "A2"}, false));
    EXPECT_EQ(Grants(id), (Textos{"R/R1"}));
    // RevocaFuncion drops what remains of R.
    ASSERT_TRUE(perfil_.RevocaFuncion(id, "R"));
    EXPECT_TRUE(Grants(id).empty());
}

TEST_F(Perfiles, UnaSentenciaRechazadaNoDejaNadaAMedias) {
    const std::string id = Nuevo();
    // A grant of an option that no longer exists, which granting the whole function drops.
    Ejecuta("insert into perfil_funcion values ('A', 'A9', " + id + ")");
    Ejecuta("insert into perfil_centro values ('01000000000101', " + id + ")");
    // Each trigger makes SQLite abort one insert or delete partway through one of the operations
    // below.
    Ejecuta("create trigger no_a2 before insert on perfil_funcion when new.opcion = 'A2' "
            "begin select raise(abort, 'opcion vetada'); end");
    Ejecuta("create trigger no_102 before insert on perfil_centro when new.centro = "
            "'01000000000102' begin select raise(abort, 'centro vetado'); end");
    Ejecuta("create trigger no_borra before delete on perfiles begin select raise(abort, "
            "'perfil vetado'); end");
    const Tabla antes = Todo();

    const struct {
        const char* que;
        std::function<bool(clsPerfil&)> escribe;
        const char* motivo;
    } casos[] = {
        {"centros", [&](clsPerfil& p) { return p.GuardaCentros(id, {"01000000000102"}); },
         "centro vetado"},
        {"funcion", [&](clsPerfil& p) { return p.ConcedeFuncion(id, "A", "NOMINA"); },
         "opcion vetada"},
        {"funciones",
         [&](clsPerfil& p) {
             return p.GuardaFunciones(id, {"R", "A"}, "NOM", true);
         },
         "opcion vetada"},
        {"opciones",
         [&](clsPerfil& p) {
             return p.GuardaOpciones(id, "A", {"A1", "A2"}, true);
         },
         "opcion vetada"},
        {"baja", [&](clsPerfil& p) { return p.Borrar(id) == clsPerfil::Baja::Hecha; },
         "perfil vetado"},
    };
    for (const auto& c : casos) {
        // A fresh object for each case, so UltimoRechazo holds only that case's reason.
        clsPerfil p;
        EXPECT_FALSE(c.escribe(p)) << c.que;
        EXPECT_NE(p.UltimoRechazo().find(c.motivo), std::string::npos)
            << c.que << ": " << p.UltimoRechazo();
        // Every table must be as it was. For "centros", centre 101's delete has already run when
        // inserting 102 aborts, yet 101 must still be there.
        EXPECT_EQ(Todo(), antes) << c.que;
    }
}

// "Marcar Todas" reads the options and the grants once, whatever the number of functions,
// and stores the same rows as granting each function on its own: a grant stored in other case
// or with blanks counts as there (the database compares so).
TEST_F(Perfiles, TodasLasFuncionesEnUnasPocasIdasYVueltas) {
    std::vector<std::string> funciones = {"A", "R"};
    // Forty more functions with five options each: 200 options besides A's and R's.
    for (int f = 0; f < 40; ++f) {
        const std::string clave = "F" + std::to_string(f);
        funciones.push_back(clave);
        Ejecuta("insert into funciones values ('" + clave + "', 'X', 'NOM')");
        for (int o = 0; o < 5; ++o) {
            Ejecuta("insert into opciones values ('" + clave + "-" + std::to_string(o) +
                    "', 'X', 'NOM', '" + clave + "')");
        }
    }
    const std::string uno = Nuevo();
    const std::string todos = Nuevo();
    for (const std::string& id : {uno, todos}) {
        // A grant stored in lower case with a trailing blank, which must count as A/A1.
        Ejecuta("insert into perfil_funcion values ('a', 'a1 ', " + id + ")");
    }

    // Viajes counts round trips. Granting 42 functions must take exactly as many as granting one,
    // and no more than six.
    const long antes = Enlace::Viajes();
    clsPerfil p1;
    ASSERT_TRUE(p1.GuardaFunciones(uno, {"A"}, "NOM", true)) << p1.UltimoRechazo();
    const long conUna = Enlace::Viajes() - antes;
    const long antes2 = Enlace::Viajes();
    clsPerfil p2;
    ASSERT_TRUE(p2.GuardaFunciones(todos, funciones, "NOM", true)) << p2.UltimoRechazo();
    EXPECT_EQ(Enlace::Viajes() - antes2, conUna);
    EXPECT_LE(conUna, 6);

    // For A, only A2 is added, since "a1 " already stands for A1.
    EXPECT_EQ(Grants(uno), (Textos{"a/a1 ", "A/A2"}));
    // Every option of every function, each once, the existing grant kept as it was.
    const Textos filas = Grants(todos);
    // Three for A1 (kept as "a1 "), A2 and R1, plus 40 × 5 = 200 for the new functions.
    EXPECT_EQ(filas.size(), 3u + 40u * 5u);
    EXPECT_EQ(std::count(filas.begin(), filas.end(), "a/a1 "), 1);
    EXPECT_EQ(std::count(filas.begin(), filas.end(), "F39/F39-4"), 1);
}

TEST_F(Perfiles, CuentaCadaSentenciaEnviada) {
    // Fixes how many statements each call sends. The transaction counts as two, its start and its
    // end: for two centres, start, delete, two inserts and end make 5.
    const std::string id = Nuevo();
    const struct {
        const char* que;
        std::function<void(clsPerfil&)> accion;
        long sentencias;
    } casos[] = {
        {"alta: clave del sistema e insert",
         [](clsPerfil& p) { p.Insertar("OTRO", "NOMINA", false, false); }, 2},
        {"lista de empresas", [&](clsPerfil& p) { p.GuardaEmpresas(id, {"1"}); }, 1},
        {"empresas guardadas: la lista y las que existen",
         [&](clsPerfil& p) { p.EmpresasGuardadas(id); }, 2},
        {"centros: transaccion, delete y un insert por centro",
         [&](clsPerfil& p) {
             p.GuardaCentros(id, {"01000000000101", "01000000000102"});
         },
         5},
        {"funcion: transaccion, delete, opciones y sus inserts",
         [&](clsPerfil& p) { p.ConcedeFuncion(id, "A", "NOMINA"); }, 6},
        {"opcion ya concedida: se pregunta dos veces",
         [&](clsPerfil& p) { p.GuardaOpcion(id, "A", "A1", true); }, 2},
        {"baja: asignacion, transaccion y tres deletes", [&](clsPerfil& p) { p.Borrar(id); }, 6},
    };
    for (const auto& c : casos) {
        clsPerfil p;
        const long antes = Enlace::Sentencias();
        c.accion(p);
        // The count is the difference around the single call of each case.
        EXPECT_EQ(Enlace::Sentencias() - antes, c.sentencias) << c.que;
    }
}

} // namespace
