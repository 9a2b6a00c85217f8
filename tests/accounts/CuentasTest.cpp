// Account operations of clsUsuario on the embedded engine.
#include "BaseCuentas.h"

using Cuentas = BaseCuentas;

// Policy of 90 days' validity and 5 warning days. The apostrophes in the name and description must
// reach the row unchanged, and "abc" is stored as "jjm" in both usuarios and the hpwd history.
TEST_F(Cuentas, InsertarGuardaCodificadoConVigenciaEHistorial) {
    Politica(90, 0, 0, 0, 5);
    clsUsuario u = NuevoUsuario("O'Brien", "abc", "PEDRO O'BRIEN");
    ASSERT_TRUE(u.Insertar());

    const auto filas = Filas("select usuario, descripcion, password from usuarios");
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0], (std::vector<std::string>{"O'Brien", "PEDRO O'BRIEN", "jjm"}));
    EXPECT_EQ(Filas("select usuario, password from hpwd"),
              (std::vector<std::vector<std::string>>{{"O'Brien", "jjm"}}));
    // Both give the policy's 90 days of validity.
    EXPECT_EQ(u.Expira(), 90);
    EXPECT_EQ(u.Expiracion(), 90);
    EXPECT_EQ(u.DiasAntes(), 5);

    EXPECT_TRUE(u.Login());
    EXPECT_TRUE(u.Existe());
    // Login uses the object's current password, so "abd" no longer matches the stored "jjm".
    u.SetPwd("abd");
    EXPECT_FALSE(u.Login());
    // Nothing in this test raised a message to the user.
    EXPECT_TRUE(avisos_.Mensajes().empty());
}

// With no ctrl_usuarios row, every policy value comes out as zero.
TEST_F(Cuentas, SinPoliticaLaContrasenaExpiraHoy) {
    clsUsuario u = NuevoUsuario("ana", "x");
    ASSERT_TRUE(u.Insertar());
    EXPECT_EQ(u.Vigencia(), 0);
    EXPECT_EQ(u.Expira(), 0);
    EXPECT_EQ(u.DiasAntes(), 0);
}

TEST_F(Cuentas, UnAltaRechazadaSeInformaYNoDejaHistorial) {
    clsUsuario u = NuevoUsuario("ana", "primera");
    ASSERT_TRUE(u.Insertar());
    u.SetPwd("segunda");
    EXPECT_FALSE(u.Insertar()); // the name exists
    EXPECT_FALSE(u.UltimoError().empty());
    // Only the first insert's history row exists; the refused second one added none.
    EXPECT_EQ(Cuenta("select * from hpwd"), 1u);

    // A character without a Windows-1252 code is refused, not stored altered.
    clsUsuario otro = NuevoUsuario("luis", "clave漢");
    // The failure comes while encoding, so neither usuarios nor hpwd gets a row, and a single Stop
    // message names the character.
    EXPECT_FALSE(otro.Insertar());
    EXPECT_EQ(Cuenta("select * from usuarios where usuario='luis'"), 0u);
    EXPECT_EQ(Cuenta("select * from hpwd where usuario='luis'"), 0u);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_EQ(avisos_.Mensajes()[0].tipo, Avisos::Tipo::Stop);
    EXPECT_EQ(avisos_.Mensajes()[0].titulo, "ERROR EN ENCRIPTACION");
    EXPECT_NE(avisos_.Mensajes()[0].texto.find("漢"), std::string::npos);
}

TEST_F(Cuentas, ModificarYCambiarPwdVuelvenAGuardarYAnotanHistorial) {
    Politica(30, 0, 0, 0, 0);
    clsUsuario u = NuevoUsuario("ana", "abc", "ANA");
    ASSERT_TRUE(u.Insertar());
    // An expiry date long past, so the check below shows that Modificar sets it again from the
    // 30-day policy.
    Ejecuta("update usuarios set expiracion = '2000-01-01 08:00:00'");

    u.SetDescripcion("ANA LÓPEZ"); // the same password saved again
    ASSERT_TRUE(u.Modificar());
    EXPECT_EQ(Filas("select descripcion, password from usuarios"),
              (std::vector<std::vector<std::string>>{{"ANA LÓPEZ", "jjm"}}));
    EXPECT_EQ(u.Expira(), 30);
    // Modificar writes a history row even when the password is unchanged: one from Insertar plus
    // this one makes 2.
    EXPECT_EQ(Cuenta("select * from hpwd where usuario='ana'"), 2u);

    u.SetPwd("nueva1");
    ASSERT_TRUE(u.CambiarPwd());
    // CambiarPwd adds the third.
    EXPECT_EQ(Cuenta("select * from hpwd where usuario='ana'"), 3u);
    EXPECT_TRUE(u.ValidaPwdActual("nueva1"));
    EXPECT_FALSE(u.ValidaPwdActual("abc"));

    // A name without an account saves nothing and so leaves no history.
    clsUsuario nadie = NuevoUsuario("nadie", "abc");
    nadie.Vigencia();
    EXPECT_FALSE(nadie.Modificar());
    EXPECT_FALSE(nadie.CambiarPwd());
    // Both calls refuse the missing account with this text and write no history.
    EXPECT_EQ(nadie.UltimoError(), "El usuario nadie no existe.");
    EXPECT_EQ(Cuenta("select * from hpwd where usuario='nadie'"), 0u);
}

TEST_F(Cuentas, ValidaPwdActualComparaCaracterPorCaracter) {
    // "jjm " is "abc" encoded, followed by a blank.
    Ejecuta("insert into usuarios values ('ana', 'ANA', 'jjm ', getdate())");
    Ejecuta("insert into usuarios values ('luis', 'LUIS', 'jjm', getdate())");
    clsUsuario u = NuevoUsuario("ana", "");
    EXPECT_FALSE(u.ValidaPwdActual("abc")); // the stored trailing blank counts here
    u.SetUsuario("luis");
    EXPECT_TRUE(u.ValidaPwdActual("abc"));
    // "ABC" encodes to other codes than "abc", so case counts.
    EXPECT_FALSE(u.ValidaPwdActual("ABC"));
    u.SetUsuario("pepe");
    // A user with no row never validates.
    EXPECT_FALSE(u.ValidaPwdActual("abc"));
}

TEST_F(Cuentas, BorrarQuitaHistorialYPerfilesPeroNoLaBitacora) {
    clsUsuario u = NuevoUsuario("ana", "abc");
    ASSERT_TRUE(u.Insertar());
    ASSERT_TRUE(NuevoUsuario("luis", "abc").Insertar());
    Ejecuta("insert into perfil_usuarios values (1, 'ana')");
    Ejecuta("insert into perfil_usuarios values (1, 'luis')");
    // Leaves one bitacora row for ana before the delete.
    ASSERT_TRUE(u.Bitacora("B", "B2"));

    // Borrar takes ana's account, hpwd and perfil_usuarios rows and leaves her bitacora row and
    // all of luis's rows.
    ASSERT_TRUE(u.Borrar());
    EXPECT_FALSE(u.Existe());
    EXPECT_EQ(Cuenta("select * from hpwd where usuario='ana'"), 0u);
    EXPECT_EQ(Cuenta("select * from perfil_usuarios where usuario='ana'"), 0u);
    EXPECT_EQ(Cuenta("select * from bitacora where usuario='ana'"), 1u);
    EXPECT_EQ(Cuenta("select * from usuarios"), 1u);
    EXPECT_EQ(Cuenta("select * from hpwd"), 1u);
    EXPECT_EQ(Cuenta("select * from perfil_usuarios"), 1u);
}

TEST_F(Cuentas, ListasDeUsuarios) {
    clsUsuario u = NuevoUsuario("ana", "abc", "ANA");
    // With no accounts, both queries return no recordset at all, not an empty one.
    EXPECT_FALSE(u.obtenTodos().has_value());
    EXPECT_FALSE(u.obtenUsuarios().has_value());

    ASSERT_TRUE(u.Insertar());
    ASSERT_TRUE(NuevoUsuario("luis", "xyz", "LUIS").Insertar());
    auto todos = u.obtenTodos();
    ASSERT_TRUE(todos.has_value());
    // One row per account, with four columns, the fourth a date.
    ASSERT_EQ(todos->FieldsCount(), 4);
    std::vector<std::string> nombres;
    for (; !todos->Eof(); todos->MoveNext()) {
        nombres.push_back(todos->Fields(0).Value.Texto());
        EXPECT_TRUE(todos->Fields(3).Value.EsFecha());
    }
    EXPECT_EQ(nombres.size(), 2u);

    auto uno = u.obtenUsuarios();
    ASSERT_TRUE(uno.has_value());
    // The row of this object's user, with the password still encoded.
    EXPECT_EQ(uno->Fields(1).Value.Texto(), "ANA");
    EXPECT_EQ(uno->Fields(2).Value.Texto(), "jjm");
}

TEST_F(Cuentas, QueOperacionesEstrenanConexion) {
    clsUsuario u = NuevoUsuario("ana", "abc");
    EXPECT_EQ(u.Cnx(), nullptr); // a new instance has none
    // Vigencia opens the connection that every call up to Bitacora reuses.
    u.Vigencia();
    const auto primera = u.Cnx();
    ASSERT_NE(primera, nullptr);
    u.Expira();
    u.DiasAntes();
    u.Existe();
    u.ObtenEmpresa();
    u.Bitacora("B", "B1");
    EXPECT_EQ(u.Cnx(), primera);
    // TienePermiso, and then Login, each leave the object on another connection.
    u.TienePermiso("US", "B", "B1");
    EXPECT_NE(u.Cnx(), primera);
    const auto segunda = u.Cnx();
    u.Login();
    EXPECT_NE(u.Cnx(), segunda);
}

TEST_F(Cuentas, UnPasswordSoloCoincideConsigoMismo) {
    // The database compares without regard to case; the encoding keeps letters apart only by
    // their codes, so without the exact check these passwords would open each other's account.
    const std::pair<const char*, const char*> casos[] = {
        {"Xabc12", "8abc12"}, // "X"+9 and "8"+9 differ only in case once encoded
        {"admin123", "ADMIN123"},
        {"ADMIN123", "admin123"},
    };
    int n = 0;
    // Each stored password must refuse the other spelling through both Login and ValidaPwdActual,
    // yet still accept itself.
    for (const auto& [guardado, tecleado] : casos) {
        clsUsuario u = NuevoUsuario("u" + std::to_string(++n), guardado);
        ASSERT_TRUE(u.Insertar());
        u.SetPwd(tecleado);
        EXPECT_FALSE(u.Login()) << guardado << " / " << tecleado;
        EXPECT_FALSE(u.ValidaPwdActual(tecleado)) << guardado << " / " << tecleado;
        u.SetPwd(guardado);
        EXPECT_TRUE(u.Login()) << guardado;
    }
    // The user name keeps the database's comparison.
    clsUsuario otro = NuevoUsuario("U2", "admin123"); // stored as "u2"
    // "U2" reaches the account u2, made in the loop with "admin123", because user names compare
    // without regard to case.
    EXPECT_TRUE(otro.Login());
}

TEST_F(Cuentas, UnaPoliticaDisparatadaDeOtroProgramaNoDesbordaNada) {
    // Values another program may have stored: beyond int, beyond long long, negative.
    const std::pair<const char*, long> casos[] = {
        {"36500000", 36500}, {"2147483648", 36500}, {"99999999999999999999", 36500}, {"-5", 0},
        {"90", 90},
    };
    int n = 0;
    for (const auto& [vigencia, dias] : casos) {
        SCOPED_TRACE(vigencia);
        Ejecuta("delete from ctrl_usuarios");
        // Validity and warning days get the same odd value.
        Ejecuta(std::string("insert into ctrl_usuarios values (") + vigencia + ", 0, 0, 0, " +
                vigencia + ")");
        clsUsuario u = NuevoUsuario("u" + std::to_string(++n), "abc");
        EXPECT_EQ(u.Vigencia(), dias);
        EXPECT_EQ(u.DiasAntes(), dias);
        ASSERT_TRUE(u.Insertar()) << u.UltimoError();
        EXPECT_EQ(u.Expira(), dias); // a date within what a server keeps
        // Even the 36500-day cap keeps the year within the 1753 to 9999 that a SQL Server datetime
        // holds.
        const Fecha expira = Fecha::Hoy().MasDias(dias);
        EXPECT_GE(expira.anio, 1753);
        EXPECT_LE(expira.anio, 9999);
    }
}
