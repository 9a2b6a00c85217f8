// The permission question and the audit rows.
#include "BaseCuentas.h"

#include <regex>

// Fixture with two accounts and three profiles: ana holds all three and luis holds none, so each
// permission case turns only on which profiles the user holds and which system each belongs to.
class PermisosBitacora : public BaseCuentas {
protected:
    PermisosBitacora() {
        Ejecuta("insert into usuarios values ('ana', 'ANA', 'x', getdate())");
        Ejecuta("insert into usuarios values ('luis', 'LUIS', 'x', getdate())");
        // 1 and 2 belong to this system, 3 to the payroll system.
        Ejecuta("insert into perfiles values ('ALTAS', 'US', '{}', '{}', 'N', 'N')");
        Ejecuta("insert into perfiles values ('REPORTES', 'US', '{}', '{}', 'N', 'N')");
        Ejecuta("insert into perfiles values ('NOMINA', 'NOM', '{}', '{}', 'N', 'N')");
        // The third value ties each function and option pair to a profile in insertion order: B/B1
        // to profile 1, R/R1 to 2 and B/B3 to the payroll profile 3.
        Ejecuta("insert into perfil_funcion values ('B', 'B1', 1)");
        Ejecuta("insert into perfil_funcion values ('R', 'R1', 2)");
        Ejecuta("insert into perfil_funcion values ('B', 'B3', 3)");
        Ejecuta("insert into perfil_usuarios values (1, 'ana')");
        Ejecuta("insert into perfil_usuarios values (2, 'ana')");
        Ejecuta("insert into perfil_usuarios values (3, 'ana')");
    }
};

TEST_F(PermisosBitacora, UnionDeLosPerfilesDelSistema) {
    struct Caso {
        const char* usuario;
        const char* sistema;
        const char* funcion;
        const char* opcion;
        bool tiene;
    };
    // B2 is granted by no profile, and B3 only through a NOM profile, so the system is part of the
    // match; swapping function and option fails, so the pair is matched by position.
    const Caso casos[] = {
        {"ana", "US", "B", "B1", true},   {"ana", "US", "R", "R1", true},
        {"ana", "US", "B", "B2", false},  {"ana", "US", "B", "B3", false}, // granted under NOM only
        {"ana", "NOM", "B", "B3", true},  {"ana", "US", "B1", "B", false}, // function, option order
        {"luis", "US", "B", "B1", false},                                  // no profiles
        {"pepe", "US", "B", "B1", false},                                  // no account
    };
    for (const Caso& c : casos) {
        clsUsuario u = NuevoUsuario(c.usuario, "");
        EXPECT_EQ(u.TienePermiso(c.sistema, c.funcion, c.opcion), c.tiene)
            << c.usuario << " " << c.sistema << " " << c.funcion << " " << c.opcion;
    }
    // Taking a profile away takes its grants with it.
    Ejecuta("delete from perfil_usuarios where idPerfil=2 and usuario='ana'");
    // A new object is built after the delete, so the answer comes from the rows as they are now
    // and not from an earlier result.
    EXPECT_FALSE(NuevoUsuario("ana", "").TienePermiso("US", "R", "R1"));
}

TEST_F(PermisosBitacora, FilasDeBitacora) {
    // The padded name is written to the log as "ana", so the user name is trimmed before it is
    // stored.
    clsUsuario u = NuevoUsuario("  ana ", "");
    u.Vigencia();
    // With no row in empresas the company is 0, and the first log row is written under 0.
    EXPECT_EQ(u.ObtenEmpresa(), 0);
    ASSERT_TRUE(u.Bitacora("B", "B2"));

    Ejecuta("insert into empresas values (7, 'SIETE', 'X')");
    // The same object reads the company again after the insert, so it is not kept from the first
    // read.
    EXPECT_EQ(u.ObtenEmpresa(), 7);
    ASSERT_TRUE(u.Bitacora("A", "A1"));

    // Ordering by empresa puts the 0 row first and the 7 row second, which the index checks below
    // depend on.
    const auto filas = Filas("select * from bitacora order by empresa");
    ASSERT_EQ(filas.size(), 2u);
    const std::regex hora("([01][0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9]");
    for (std::size_t i = 0; i < filas.size(); ++i) {
        const auto& f = filas[i];
        // Twelve columns: 0 is the company, 2 a 24-hour HH:MM:SS time, 3 the function, 5 the
        // option, 8 the user and 11 the system; 4 holds 0 and 6, 7, 9 and 10 stay empty in both
        // rows.
        ASSERT_EQ(f.size(), 12u);
        EXPECT_EQ(f[0], i == 0 ? "0" : "7");
        EXPECT_FALSE(f[1].empty());
        EXPECT_TRUE(std::regex_match(f[2], hora)) << f[2];
        EXPECT_EQ(f[3], i == 0 ? "B" : "A");
        EXPECT_EQ(f[4], "0");
        EXPECT_EQ(f[5], i == 0 ? "B2" : "A1");
        EXPECT_EQ(f[6], "");
        EXPECT_EQ(f[7], "");
        EXPECT_EQ(f[8], "ana");
        EXPECT_EQ(f[9], "");
        EXPECT_EQ(f[10], "");
        EXPECT_EQ(f[11], "US");
    }

    // A row the database refuses is reported as not written.
    Ejecuta("drop table bitacora");
    // A refused insert makes Bitacora return false instead of throwing.
    EXPECT_FALSE(u.Bitacora("B", "B2"));
}
