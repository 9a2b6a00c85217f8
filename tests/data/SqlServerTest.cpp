// The SQL Server path as the server sees it: the program's own connection object, record set
// and transaction helper, through unixODBC and FreeTDS, against the scripted TDS endpoint.
#include "BaseDePrueba.h"
#include "ServidorTds.h"
#include "base/Cadena.h"
#include "data/ConsultaParametrizada.h"
#include "data/TransaccionBD.h"

#include <algorithm>

namespace {

// The value of "clave=valor" among an event's fields, or "(falta)".
std::string CampoDe(const ServidorTds::Evento& e, const std::string& clave) {
    for (const std::string& c : e.campos) {
        if (c.rfind(clave + "=", 0) == 0) {
            return c.substr(clave.size() + 1);
        }
    }
    return "(falta)";
}

// The columns of the "tipos" and "muchas" queries: one of each kind the program reads.
const char* const kColumnas = R"("columnas": [
    {"nombre": "texto", "tipo": "varchar", "largo": 10},
    {"nombre": "nombre", "tipo": "nvarchar", "largo": 20},
    {"nombre": "alta", "tipo": "datetime"},
    {"nombre": "sueldo", "tipo": "decimal", "precision": 10, "escala": 2},
    {"nombre": "n", "tipo": "int"},
    {"nombre": "activo", "tipo": "bit"}],)";

// 3,000 rows for the "muchas" query.
std::string Muchas() {
    std::string filas;
    for (int i = 0; i < 3000; ++i) {
        filas += std::string(i ? "," : "") + "[\"fila" + std::to_string(i) +
                 "\", \"N\", \"2024-01-31 13:45:10\", \"1.50\", " + std::to_string(i) + ", 0]";
    }
    return filas;
}

std::string Guion() {
    return std::string(R"({"renglones": true, "reglas": [
  {"contiene": "from muchas", )") +
           kColumnas + R"( "filas": [)" + Muchas() + R"(]},
  {"contiene": "'rechazado'",
   "error": {"numero": 2627, "clase": 14,
             "mensaje": "Violation of PRIMARY KEY constraint 'PK_perfil_centro'. Cannot insert duplicate key in object 'dbo.perfil_centro'."}},
  {"contiene": "from tipos", )" +
           kColumnas + R"(
   "filas": [[{"hex": "818D8F909DE9"}, "Añón €", "2024-01-31 13:45:10", "12.50", 7, 1],
             [null, null, null, null, null, null]]}
]})";
}

} // namespace

class SqlServer : public BaseDePrueba {
protected:
    explicit SqlServer(const std::string& guion = Guion()) : servidor_(guion) {
        ConfiguraSql("empresa", "app", "clave");
    }

    void ConfiguraSql(const std::string& base, const std::string& id, const std::string& pwd) {
        Configura("127.0.0.1," + std::to_string(servidor_.Puerto()), base, ".F.");
        TIni ini("./config.ini");
        ini.SetEntry("CONFIG", "ID", id);
        ini.SetEntry("CONFIG", "PWD", pwd);
    }

    std::vector<ServidorTds::Evento> Eventos(const std::string& tipo) const {
        std::vector<ServidorTds::Evento> elegidos;
        for (const auto& e : servidor_.Registro()) {
            if (e.tipo == tipo) {
                elegidos.push_back(e);
            }
        }
        return elegidos;
    }

    // The server's transaction count as the program's own record set reads it.
    long long Trancount() { return Abre("select @@trancount").Fields(0).Value.Entero(); }
    bool EnlaceEnTransaccion() { return cnx_.Conexion()->EnlaceFisico()->EnTransaccion(); }

    ServidorTds servidor_;
};

TEST_F(SqlServer, LosValoresDeConexionLleganComoSeEscribieron) {
    struct Caso {
        std::string id, pwd, base;
    };
    const Caso casos[] = {
        {"app", "se}cr;et", "empresa"},
        {"usuário", "clave;con;ñ€", "nómina_2024"},
        {"a=b", "{abre}", "emp resa"},
        {"x", "termina}", "e"},
    };
    for (const Caso& c : casos) {
        ConfiguraSql(c.base, c.id, c.pwd);
        clsConexion cnx;
        ASSERT_NE(cnx.Conexion(), nullptr) << c.pwd;
        const auto logins = Eventos("login");
        ASSERT_FALSE(logins.empty());
        EXPECT_EQ(CampoDe(logins.back(), "usuario"), c.id);
        EXPECT_EQ(CampoDe(logins.back(), "clave"), c.pwd);
        EXPECT_EQ(CampoDe(logins.back(), "base"), c.base);
    }
    // What the driver cannot carry is not sent half right: the administrator is told why.
    const std::size_t antes = Eventos("login").size();
    ConfiguraSql("empresa", "app", "a};b");
    avisos_.Limpia();
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_NE(avisos_.Mensajes()[0].texto.find("El valor de PWD en config.ini contiene \"};\""),
              std::string::npos);
    EXPECT_EQ(Eventos("login").size(), antes);
}

TEST_F(SqlServer, UnaTransaccionNuncaEsTextoYNoQuedaAbierta) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    {
        TransaccionBD t(cnx_);
        EXPECT_TRUE(t.Ejecuta("delete from perfil_centro where idPerfil=7"));
        EXPECT_TRUE(t.Ejecuta("insert into perfil_centro values ('C1', 7)"));
        EXPECT_TRUE(t.Termina());
    }
    EXPECT_EQ(Trancount(), 0);
    EXPECT_FALSE(EnlaceEnTransaccion());
    {
        // A refusal in the middle of the batch: the statements after it ran on the server
        // (SQL Server goes on with a batch after a refused statement), and all are undone.
        TransaccionBD t(cnx_);
        EXPECT_TRUE(t.Ejecuta("delete from perfil_centro where idPerfil=8"));
        EXPECT_TRUE(t.Ejecuta("insert into perfil_centro values ('rechazado', 8)"));
        EXPECT_TRUE(t.Ejecuta("insert into perfil_centro values ('despues', 8)"));
        EXPECT_FALSE(t.Termina());
        // The server's reason, in Spanish first.
        EXPECT_EQ(t.Error().rfind("Ya existe un registro con esa clave.\r\nDetalle: ", 0), 0u)
            << t.Error();
        EXPECT_NE(t.Error().find("Violation of PRIMARY KEY constraint"), std::string::npos);
    }
    EXPECT_EQ(Trancount(), 0);
    EXPECT_FALSE(EnlaceEnTransaccion());
    try {
        TransaccionBD t(cnx_);
        t.Ejecuta("delete from perfil_centro where idPerfil=9");
        throw std::runtime_error("falla a media acción");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Trancount(), 0);
    EXPECT_FALSE(EnlaceEnTransaccion());

    // The statements of each transaction went together, one batch, each on its own line as
    // it was written; the transactions went to the transaction manager: begun, committed
    // once, rolled back twice.
    std::vector<std::string> lotes;
    for (const auto& e : servidor_.Registro()) {
        ASSERT_NE(e.tipo, "rpc") << e.campos.at(1);
        if (e.tipo == "lote") {
            lotes.push_back(e.campos.at(0));
            const std::string texto = Cadena::Minusculas(e.campos.at(0));
            for (const char* palabra : {"begin", "commit", "rollback", "transaction"}) {
                EXPECT_EQ(texto.find(palabra), std::string::npos) << e.campos.at(0);
            }
        }
    }
    const auto lote = [&](const std::string& texto) {
        return std::find(lotes.begin(), lotes.end(), texto) != lotes.end();
    };
    EXPECT_TRUE(lote("delete from perfil_centro where idPerfil=7\n"
                     "insert into perfil_centro values ('C1', 7)\n"))
        << ::testing::PrintToString(lotes);
    EXPECT_TRUE(lote("delete from perfil_centro where idPerfil=8\n"
                     "insert into perfil_centro values ('rechazado', 8)\n"
                     "insert into perfil_centro values ('despues', 8)\n"));
    // Dropped before its end: nothing of it was sent.
    for (const std::string& texto : lotes) {
        EXPECT_EQ(texto.find("idPerfil=9"), std::string::npos);
    }
    std::vector<std::string> tm;
    for (const auto& e : Eventos("tm")) {
        tm.push_back(e.campos.at(0));
    }
    EXPECT_EQ(std::count(tm.begin(), tm.end(), "commit+nueva"), 1) << ::testing::PrintToString(tm);
    EXPECT_EQ(std::count(tm.begin(), tm.end(), "rollback+nueva"), 2)
        << ::testing::PrintToString(tm);
}

class SqlServerSinTransacciones : public SqlServer {
protected:
    SqlServerSinTransacciones()
        : SqlServer(R"({"reglas": [{"peticion": "tm", "contiene": "begin",
            "error": {"numero": 3988, "mensaje": "New transaction is not allowed because there are other threads running in the session."}}]})") {
    }
};

TEST_F(SqlServerSinTransacciones, UnComienzoRechazadoNoEnviaNadaYDejaElEnlaceLimpio) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    {
        TransaccionBD t(cnx_);
        EXPECT_FALSE(t.Correcta());
        EXPECT_NE(t.Error().find("New transaction is not allowed"), std::string::npos) << t.Error();
        EXPECT_FALSE(t.Ejecuta("delete from perfil_centro where idPerfil=7"));
        EXPECT_FALSE(t.Termina());
    }
    EXPECT_TRUE(Eventos("lote").empty());
    // The next user of the link finds autocommit on and nothing open.
    clsConexion otra;
    ASSERT_NE(otra.Conexion(), nullptr);
    EXPECT_FALSE(otra.Conexion()->EnlaceFisico()->EnTransaccion());
    RecordSet rs;
    rs.ActiveConnection(otra.Conexion());
    rs.Open("select @@trancount");
    EXPECT_EQ(rs.Fields(0).Value.Entero(), 0);
}

// The program's count of round trips is the server's count of requests: an action's
// statements go as one batch between the transaction's beginning and end, and the rows of a
// query, however many, come in its one answer.
TEST_F(SqlServer, LasIdasYVueltasContadasSonLasPeticionesQueElServidorRecibe) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    const auto peticiones = [&] {
        std::size_t n = 0;
        for (const auto& e : servidor_.Registro()) {
            n += e.tipo == "lote" || e.tipo == "rpc" || e.tipo == "tm" ? 1 : 0;
        }
        return static_cast<long>(n);
    };
    long antesServidor = peticiones();
    long antes = Enlace::Viajes();
    {
        TransaccionBD t(cnx_);
        for (int i = 0; i < 50; ++i) {
            t.Ejecuta("insert into perfil_centro values ('C" + std::to_string(i) + "', 7)");
        }
        ASSERT_TRUE(t.Termina()) << t.Error();
    }
    EXPECT_EQ(Enlace::Viajes() - antes, peticiones() - antesServidor);
    EXPECT_LE(Enlace::Viajes() - antes, 4); // begin, the batch, commit, the driver's end

    // A refused one: rolled back, counted the same way.
    antesServidor = peticiones();
    antes = Enlace::Viajes();
    {
        TransaccionBD t(cnx_);
        t.Ejecuta("insert into perfil_centro values ('rechazado', 7)");
        EXPECT_FALSE(t.Termina());
    }
    EXPECT_EQ(Enlace::Viajes() - antes, peticiones() - antesServidor);

    antesServidor = peticiones();
    antes = Enlace::Viajes();
    RecordSet rs = Abre("select texto, nombre, alta, sueldo, n, activo from muchas");
    long filas = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        ++filas;
    }
    EXPECT_EQ(filas, 3000);
    EXPECT_EQ(Enlace::Viajes() - antes, 1);
    EXPECT_EQ(peticiones() - antesServidor, 1);
}

TEST_F(SqlServer, LosValoresLleganComoElServidorLosGuarda) {
    RecordSet rs = Abre("select texto, nombre, alta, sueldo, n, activo from tipos");
    ASSERT_FALSE(rs.Eof());
    // varchar holds Windows-1252 bytes, the five codes it leaves undefined included.
    EXPECT_EQ(rs.Fields(0).Value, Valor("\u0081\u008D\u008F\u0090\u009D\u00E9"));
    EXPECT_EQ(rs.Fields(0).Type, adVarChar);
    EXPECT_EQ(rs.Fields(1).Value, Valor("Añón €"));
    EXPECT_EQ(rs.Fields(2).Value, Valor(Fecha{2024, 1, 31, 0, 0, 0}));
    EXPECT_EQ(rs.Fields(3).Value, Valor(12.5));
    EXPECT_EQ(rs.Fields(3).Type, adNumeric);
    EXPECT_EQ(rs.Fields(4).Value, Valor(7));
    EXPECT_EQ(rs.Fields(5).Value, Valor(true));
    rs.MoveNext();
    ASSERT_FALSE(rs.Eof());
    for (int i = 0; i < rs.FieldsCount(); ++i) {
        EXPECT_TRUE(rs.Fields(i).Value.EsNulo()) << i;
    }
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());

    // Text goes out so that the server stores the same codes.
    Ejecuta("insert into usuarios values ('x', 'Ñandú', '\u0081\u009D', getdate())");
    EXPECT_EQ(Eventos("lote").back().campos.at(0),
              "insert into usuarios values ('x', 'Ñandú', '\u0081\u009D', getdate())");
}

TEST_F(SqlServer, UnaConsultaDeReporteCorreEnUnaTransaccionQueSiempreSeDeshace) {
    ASSERT_NE(cnx_.Conexion(), nullptr);
    const auto cursor = ConsultaParametrizada("select texto from tipos where n = @n")
                            .Abre(*cnx_.Conexion(), {{"n", Valor(7)}});
    EXPECT_TRUE(cursor->HayFila());
    // Whatever the query did on the server (a write hidden in a function call) was undone.
    std::vector<std::string> pasos;
    for (const auto& e : servidor_.Registro()) {
        if (e.tipo == "tm" || e.tipo == "rpc" || e.tipo == "lote") {
            pasos.push_back(e.tipo + " " + e.campos.at(e.tipo == "rpc" ? 1 : 0));
        }
    }
    // Begun, the query, rolled back, and autocommit again (which drops the empty next one).
    ASSERT_GE(pasos.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(pasos.end() - 4, pasos.end()),
              (std::vector<std::string>{"tm begin", "rpc select texto from tipos where n = @P1",
                                        "tm rollback+nueva", "tm rollback"}));
    EXPECT_EQ(Trancount(), 0);
    EXPECT_FALSE(EnlaceEnTransaccion());
    // A report prints the time of day that the screens leave out.
    const auto tipos =
        ConsultaParametrizada("select texto, nombre, alta from tipos").Abre(*cnx_.Conexion(), {});
    ASSERT_TRUE(tipos->HayFila());
    EXPECT_EQ(tipos->Dato(2), Valor(Fecha{2024, 1, 31, 13, 45, 10}));
}

TEST(SqlServerMudo, UnServidorQueNoContestaSeAbandonaAlTiempoDeEsperaDelLogin) {
    ServidorTds mudo("{\"reglas\": []}", true);
    CarpetaTemporal carpeta;
    AvisosGrabados avisos;
    TIni ini("./config.ini");
    ini.SetEntry("CONFIG", "SERVER", "127.0.0.1," + std::to_string(mudo.Puerto()));
    ini.SetEntry("CONFIG", "BD", "empresa");
    ini.SetEntry("CONFIG", "AUTOWIN", ".F.");
    ini.SetEntry("CONFIG", "ID", "app");
    ini.SetEntry("CONFIG", "PWD", "clave");
    clsConexion cnx;
    EXPECT_EQ(cnx.Conexion(), nullptr); // abandoned by the login timeout, not left hanging
    ASSERT_EQ(avisos.Mensajes().size(), 1u);
    EXPECT_EQ(avisos.Mensajes()[0].titulo, "CONEXION NO REALIZADA.");
    EXPECT_EQ(avisos.Mensajes()[0].texto.rfind("Open\r\nEl servidor no respondió a tiempo", 0), 0u)
        << avisos.Mensajes()[0].texto;
    PoolEnlaces::Vacia();
}
