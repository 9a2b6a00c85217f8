// The connection class: connection strings from the settings, the message of a failed
// attempt, statements that report whether they ran, and physical connections reused.
#include "BaseDePrueba.h"
#include "data/CadenaOdbc.h"
#include "data/ErrorBD.h"
#include "data/ParametrosBD.h"
#include "data/RechazoBD.h"
#include "data/TIni.h"

TEST(clsConexion, AutowinEligeLaCadenaDeConexion) {
    // The two expected strings differ in the case of their key names, so each branch's exact text
    // is pinned.
    const std::string sqlLogin = "provider=SQLOLEDB;server=srv;database=emp;uid=sa;pwd=p;w;";
    const std::string integrada =
        "Provider=SQLOLEDB;Server=srv;database=emp;Trusted_Connection=yes";
    // Only ".F." in any letter case, with surrounding blanks trimmed, selects the SQL login;
    // anything else, including "F", ".F" and the empty text, gives integrated log-on without user
    // or password.
    const std::pair<const char*, std::string> casos[] = {
        {".F.", sqlLogin},  {".f.", sqlLogin},  {"  .f.  ", sqlLogin},
        {".T.", integrada}, {".t.", integrada}, {"F", integrada},
        {"no", integrada},  {"", integrada},    {".F", integrada},
    };
    for (const auto& [autowin, esperada] : casos) {
        // A value holding ";" goes in unchanged.
        EXPECT_EQ(clsConexion::CadenaConexion("srv", "emp", "sa", "p;w", autowin), esperada)
            << "AUTOWIN=" << autowin;
    }
    // In a temporary folder with no config.ini, the no-argument overload finds no entries and
    // builds an integrated string with an empty server and database.
    CarpetaTemporal sinIni;
    EXPECT_EQ(clsConexion::CadenaConexion(),
              "Provider=SQLOLEDB;Server=;database=;Trusted_Connection=yes");
}

TEST(clsConexion, ElControladorYLaConfianzaSalenDeConfigIni) {
    CarpetaTemporal carpeta;
    // Without config.ini the driver name is empty and the certificate is not trusted.
    EXPECT_EQ(clsConexion::ParametrosDeConfig().controlador, "");
    EXPECT_FALSE(clsConexion::ParametrosDeConfig().confiarCertificado);
    TIni ini("./config.ini");
    ini.SetEntry("CONFIG", "CONTROLADOR", "ODBC Driver 18 for SQL Server");
    ini.SetEntry("CONFIG", "CONFIAR_CERTIFICADO", ".T.");
    ini.SetEntry("CONFIG", "AUTOWIN", ".F.");
    const ParametrosBD p = clsConexion::ParametrosDeConfig();
    EXPECT_EQ(p.controlador, "ODBC Driver 18 for SQL Server");
    EXPECT_TRUE(p.confiarCertificado);
    // AUTOWIN=.F. makes integrada false, the same rule CadenaConexion follows.
    EXPECT_FALSE(p.integrada);
}

TEST(clsConexion, CadenaOdbcParaSqlServer) {
    ParametrosBD p;
    p.servidor = "sql01\\NOMINAS";
    p.base = "empresa";
    p.integrada = true;
    // Every FreeTDS string ends with this tail: TDS version 7.4, a UTF-8 client charset and a
    // 10-second login timeout set through the driver manager.
    const std::string cola =
        "TDS_Version=7.4;ClientCharset=UTF-8;DMConnAttr=SQL_ATTR_LOGIN_TIMEOUT=10;";
    EXPECT_EQ(CadenaOdbc::De(p),
              "DRIVER={FreeTDS};Server=sql01\\NOMINAS;Database=empresa;Trusted_Connection=Yes;" +
                  cola);
    // For FreeTDS a "host, port" server is split into Server and Port, and the blank after the
    // comma is dropped.
    p.servidor = "10.0.0.5, 1433";
    p.integrada = false;
    p.usuario = "sa";
    p.clave = "a;b}c";
    // FreeTDS reads a braced value up to the "}" before ";" and keeps every other "}".
    EXPECT_EQ(CadenaOdbc::De(p), "DRIVER={FreeTDS};Server=10.0.0.5;Port=1433;Database=empresa;"
                                 "UID=sa;PWD={a;b}c};" +
                                     cola);
    p.clave = "se}cr";
    // A value holding "}" without ";" is still braced, and the "}" is kept as it is.
    EXPECT_NE(CadenaOdbc::De(p).find(";PWD={se}cr};"), std::string::npos);
    // What the driver cannot take is refused in Spanish, naming the setting.
    const auto rechazo = [](const ParametrosBD& q) {
        try {
            CadenaOdbc::De(q);
        } catch (const ErrorBD& e) {
            return e.Descripcion();
        }
        return std::string("(aceptada)");
    };
    // Here "}" comes right before ";", which FreeTDS would take as the end of the braced value, so
    // ErrorBD is thrown instead.
    p.clave = "a};b";
    EXPECT_NE(rechazo(p).find("El valor de PWD en config.ini"), std::string::npos);
    // Another driver named in config.ini: the server as written, ODBC's braces, and the
    // server's own certificate trusted only when asked.
    p.clave = "a;b}c";
    // The driver name is trimmed before it is put in braces.
    p.controlador = " ODBC Driver 18 for SQL Server ";
    // With a named driver the server is kept as written, and each "}" inside a braced value is
    // doubled, as ODBC reads it.
    EXPECT_EQ(CadenaOdbc::De(p), "DRIVER={ODBC Driver 18 for SQL Server};Server=10.0.0.5, 1433;"
                                 "Database=empresa;UID=sa;PWD={a;b}}c};");
    p.confiarCertificado = true;
    // TrustServerCertificate=Yes is appended after PWD only when confiarCertificado is set.
    EXPECT_EQ(CadenaOdbc::De(p).substr(CadenaOdbc::De(p).rfind("PWD")),
              "PWD={a;b}}c};TrustServerCertificate=Yes;");
    // A driver name that would close its braces and start another key is refused.
    p.controlador = "mal};DRIVER={otro";
    EXPECT_NE(rechazo(p).find("El valor de CONTROLADOR en config.ini"), std::string::npos);
    // Read back, a braced value is whole again.
    const ParametrosBD leidos =
        ParametrosBD::DesdeCadena("Server=h;database=d;uid=u;pwd={a;b}}c};");
    EXPECT_EQ(leidos.clave, "a;b}c");
    EXPECT_FALSE(leidos.integrada);
    EXPECT_TRUE(
        ParametrosBD::DesdeCadena(clsConexion::CadenaConexion("s", "d", "", "", "")).integrada);
}

using Conexion = BaseDePrueba;

TEST_F(Conexion, UnIntentoFallidoAvisaCadaVezYElSiguienteReintenta) {
    // Base "nueva" was never created in the fixture's folder, so opening it fails.
    Configura("datos", "nueva", ".T.");
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr);
    // The second read tries again and posts the message again, so the failure is not remembered;
    // two identical messages are expected.
    EXPECT_EQ(cnx.Conexion(), nullptr);
    // The message is the failing step, CRLF, then a Spanish sentence naming the base and the
    // absolute, normalized folder path.
    const std::string texto = "Open\r\nNo existe la base de datos \"nueva\" en la carpeta \"" +
                              std::filesystem::absolute("datos").lexically_normal().string() +
                              "\".";
    ASSERT_EQ(avisos_.Mensajes().size(), 2u);
    for (const auto& m : avisos_.Mensajes()) {
        EXPECT_EQ(m.tipo, Avisos::Tipo::Info);
        EXPECT_EQ(m.texto, texto);
        EXPECT_EQ(m.titulo, "CONEXION NO REALIZADA.");
    }
    // After a failed open, Ejecuta returns false and leaves UltimoError set.
    EXPECT_FALSE(cnx.Ejecuta("insert into sistema values ('X', 'X')"));
    EXPECT_FALSE(cnx.UltimoError().empty());

    // The next read uses the settings as they are then.
    Configura("datos", "empresa", ".T.");
    // With the settings corrected, the same object connects on its next read and posts no further
    // message.
    EXPECT_NE(cnx.Conexion(), nullptr);
    EXPECT_EQ(avisos_.Mensajes().size(), 2u);
}

TEST_F(Conexion, PuertoCerradoDaElMensajeDelControlador) {
    // Port 1 on the local host with SQL login, so the driver cannot reach a server.
    Configura("127.0.0.1,1", "empresa", ".F.");
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    // A Spanish sentence first, the driver's own words after it as detail.
    const std::string& texto = avisos_.Mensajes()[0].texto;
    EXPECT_EQ(texto.rfind("Open\r\nNo se pudo llegar al servidor", 0), 0u) << texto;
    EXPECT_NE(texto.find("\r\nDetalle: [FreeTDS]"), std::string::npos) << texto;
    EXPECT_EQ(avisos_.Mensajes()[0].titulo, "CONEXION NO REALIZADA.");
}

TEST_F(Conexion, EjecutaDiceSiLaBaseHizoElCambio) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    EXPECT_TRUE(cnx_.Ejecuta("insert into sistema values ('US', 'USUARIOS')"));
    EXPECT_TRUE(cnx_.UltimoError().empty());
    // Lowercase "us" collides with "US", so keys compare without letter case on this engine as
    // they do on SQL Server.
    EXPECT_FALSE(cnx_.Ejecuta("insert into sistema values ('us', 'OTRO')")); // same key
    EXPECT_EQ(cnx_.UltimoError().rfind("Ya existe un registro con esa clave.\r\nDetalle: ", 0), 0u)
        << cnx_.UltimoError();
    // After the Spanish sentence and "Detalle: " comes the engine's own text, which contains
    // UNIQUE.
    EXPECT_NE(cnx_.UltimoError().find("UNIQUE"), std::string::npos) << cnx_.UltimoError();
    // Texts never longer than their column, on this engine as on SQL Server.
    EXPECT_FALSE(cnx_.Ejecuta("insert into usuarios values ('" + std::string(31, 'u') +
                              "', 'x', 'p', getdate())"));
    EXPECT_EQ(cnx_.UltimoError().rfind(
                  "El texto es más largo de lo que admite la base de datos.\r\nDetalle: String "
                  "or binary data would be truncated in table 'usuarios', column 'usuario' (30).",
                  0),
              0u)
        << cnx_.UltimoError();
    EXPECT_TRUE(cnx_.Ejecuta("insert into usuarios values ('" + std::string(30, 'u') +
                             "', 'x', 'p', getdate())"));
    // A 51-character password is longer than its column and is refused as well.
    EXPECT_FALSE(cnx_.Ejecuta("update usuarios set password = '" + std::string(51, 'p') + "'"));
    // Only the first insert took effect.
    EXPECT_EQ(Filas("select nombre from sistema"),
              (std::vector<std::vector<std::string>>{{"USUARIOS"}}));

    clsConexion sinUsar; // never read its Conexion: it does not connect by itself
    EXPECT_FALSE(sinUsar.Ejecuta("insert into sistema values ('N', 'N')"));
    // Desconectar returns false when nothing was ever connected and true after a real connection.
    EXPECT_FALSE(sinUsar.Desconectar());
    EXPECT_TRUE(cnx_.Desconectar());
}

TEST_F(Conexion, MuchosObjetosCortosUsanUnaSolaConexionFisica) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    // Counting open physical links before and after 50 short-lived objects: at most one new link
    // means each object reuses a pooled link instead of opening its own.
    const long antes = PoolEnlaces::Abiertos();
    for (int i = 0; i < 50; ++i) {
        clsConexion cnx; // one per permission question, as the account operations do
        RecordSet rs;
        rs.ActiveConnection(cnx.Conexion());
        rs.Open("select usuario from usuarios where usuario=" + std::to_string(i));
        EXPECT_TRUE(rs.Eof());
    }
    EXPECT_LE(PoolEnlaces::Abiertos() - antes, 1);
    // A record set left open does not keep another object from writing.
    RecordSet abierto = Abre("select name from sysobjects");
    clsConexion otra;
    ASSERT_NE(otra.Conexion(), nullptr);
    EXPECT_TRUE(otra.Ejecuta("insert into sistema values ('X', 'X')")) << otra.UltimoError();
    EXPECT_FALSE(abierto.Eof());
}

TEST(RechazoBD, UnaFraseEnEspanolYLuegoElTextoDelMotor) {
    // Each known engine message maps to one Spanish sentence, and the full engine text follows
    // after "Detalle: ".
    const std::pair<std::string, std::string> casos[] = {
        {"[FreeTDS][SQL Server]Violation of PRIMARY KEY constraint 'PK_u'. Cannot insert "
         "duplicate key in object 'dbo.usuarios'.",
         "Ya existe un registro con esa clave."},
        {"[FreeTDS][SQL Server]String or binary data would be truncated.",
         "El texto es más largo de lo que admite la base de datos."},
        {"[FreeTDS][SQL Server]Lock request time out period exceeded.",
         "La base de datos está ocupada por otro programa; intente de nuevo en un momento."},
        {"[FreeTDS][SQL Server]Failed to update database \"E\" because the database is read-only.",
         "La base de datos es de sólo lectura: no admite cambios."},
        {"[FreeTDS][SQL Server]The INSERT permission was denied on the object 'usuarios'.",
         "El usuario de SQL Server no tiene permiso para esta operación en la base de datos."},
        {"[FreeTDS][SQL Server]Login failed for user 'app'.",
         "El servidor rechazó el usuario o el password de SQL Server (ID y PWD de config.ini)."},
        {"[FreeTDS][SQL Server]Write to the server failed",
         "Se perdió la conexión con la base de datos; vuelva a intentarlo."},
    };
    for (const auto& [motor, frase] : casos) {
        EXPECT_EQ(RechazoBD::Explica(motor), frase + "\r\nDetalle: " + motor);
    }
    // What is not known, or is Spanish already, stays as it is.
    EXPECT_EQ(RechazoBD::Explica("La base de datos \"e\" está bloqueada por otro programa."),
              "La base de datos \"e\" está bloqueada por otro programa.");
}
