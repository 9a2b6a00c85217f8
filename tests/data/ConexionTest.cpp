// The connection class: connection strings from the settings, the message of a failed
// attempt, statements that report whether they ran, and physical connections reused.
#include "BaseDePrueba.h"
#include "EnlaceOdbc.h"
#include "ParametrosBD.h"

TEST(clsConexion, AutowinEligeLaCadenaDeConexion) {
    const std::string sqlLogin = "provider=SQLOLEDB;server=srv;database=emp;uid=sa;pwd=p;w;";
    const std::string integrada =
        "Provider=SQLOLEDB;Server=srv;database=emp;Trusted_Connection=yes";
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
    CarpetaTemporal sinIni;
    EXPECT_EQ(clsConexion::CadenaConexion(),
              "Provider=SQLOLEDB;Server=;database=;Trusted_Connection=yes");
}

TEST(clsConexion, CadenaOdbcParaSqlServer) {
    ParametrosBD p;
    p.servidor = "sql01\\NOMINAS";
    p.base = "empresa";
    p.integrada = true;
    const std::string cola =
        "TDS_Version=7.4;ClientCharset=UTF-8;DMConnAttr=SQL_ATTR_LOGIN_TIMEOUT=10;";
    EXPECT_EQ(EnlaceOdbc::Cadena(p),
              "DRIVER={FreeTDS};Server=sql01\\NOMINAS;Database=empresa;Trusted_Connection=Yes;" +
                  cola);
    p.servidor = "10.0.0.5, 1433";
    p.integrada = false;
    p.usuario = "sa";
    p.clave = "a;b}c";
    EXPECT_EQ(EnlaceOdbc::Cadena(p), "DRIVER={FreeTDS};Server=10.0.0.5;Port=1433;Database=empresa;"
                                     "UID=sa;PWD={a;b}}c};" +
                                         cola);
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
    Configura("datos", "nueva", ".T.");
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr);
    EXPECT_EQ(cnx.Conexion(), nullptr);
    const std::string texto = "Open\r\nNo existe la base de datos \"nueva\" en la carpeta \"" +
                              std::filesystem::absolute("datos").lexically_normal().string() +
                              "\".";
    ASSERT_EQ(avisos_.Mensajes().size(), 2u);
    for (const auto& m : avisos_.Mensajes()) {
        EXPECT_EQ(m.tipo, Avisos::Tipo::Info);
        EXPECT_EQ(m.texto, texto);
        EXPECT_EQ(m.titulo, "CONEXION NO REALIZADA.");
    }
    EXPECT_FALSE(cnx.Ejecuta("insert into sistema values ('X', 'X')"));
    EXPECT_FALSE(cnx.UltimoError().empty());

    // The next read uses the settings as they are then.
    Configura("datos", "empresa", ".T.");
    EXPECT_NE(cnx.Conexion(), nullptr);
    EXPECT_EQ(avisos_.Mensajes().size(), 2u);
}

TEST_F(Conexion, PuertoCerradoDaElMensajeDelControlador) {
    Configura("127.0.0.1,1", "empresa", ".F.");
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_EQ(avisos_.Mensajes()[0].texto.rfind("Open\r\n[FreeTDS]", 0), 0u)
        << avisos_.Mensajes()[0].texto;
    EXPECT_EQ(avisos_.Mensajes()[0].titulo, "CONEXION NO REALIZADA.");
}

TEST_F(Conexion, EjecutaDiceSiLaBaseHizoElCambio) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    EXPECT_TRUE(cnx_.Ejecuta("insert into sistema values ('US', 'USUARIOS')"));
    EXPECT_TRUE(cnx_.UltimoError().empty());
    EXPECT_FALSE(cnx_.Ejecuta("insert into sistema values ('us', 'OTRO')")); // same key
    EXPECT_NE(cnx_.UltimoError().find("UNIQUE"), std::string::npos) << cnx_.UltimoError();
    EXPECT_EQ(Filas("select nombre from sistema"),
              (std::vector<std::vector<std::string>>{{"USUARIOS"}}));

    clsConexion sinUsar; // never read its Conexion: it does not connect by itself
    EXPECT_FALSE(sinUsar.Ejecuta("insert into sistema values ('N', 'N')"));
    EXPECT_FALSE(sinUsar.Desconectar());
    EXPECT_TRUE(cnx_.Desconectar());
}

TEST_F(Conexion, MuchosObjetosCortosUsanUnaSolaConexionFisica) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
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
