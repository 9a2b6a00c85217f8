// The embedded engine answers the system's SQL Server statements as SQL Server would.
#include "BaseDePrueba.h"
#include "ContratoRecordSet.h"
#include "data/ErrorBD.h"
#include "data/Sql.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Seconds between two moments (both on the same clock, as texts of the engine).
long long Segundos(const Fecha& a, const Fecha& b) {
    // Days become seconds and the field differences are added with their signs. For example,
    // 23:59:58 to 00:00:02 on the next day gives 86400 − 82800 − 3540 − 56 = 4.
    return a.DiasHasta(b) * 86400LL + (b.hora - a.hora) * 3600LL + (b.minuto - a.minuto) * 60LL +
           (b.segundo - a.segundo);
}

} // namespace

using MotorEmbebido = BaseDePrueba;

TEST_F(MotorEmbebido, CumpleElContratoDelRecordSet) {
    // The embedded engine pads CHAR values, reports CHAR as adChar and reports decimal as
    // adNumeric, so the contract expects EsDecimal to be true for the decimal column.
    CompruebaContrato(cnx_.Conexion(), {true, adChar, adNumeric});
}

TEST_F(MotorEmbebido, GetdateEsLaHoraLocalYSumaDias) {
    // `getdate() + n` adds n whole days. The four spellings cover case, spacing, a zero and a
    // negative offset.
    Ejecuta("Insert into usuarios values ('ana','Ana','jjm', getdate() + 90)");
    Ejecuta("Insert into hpwd values(  'ana', getdate(), 'jjm')");
    Ejecuta("insert into usuarios values ('beto','Beto','x', GETDATE() + 0)");
    Ejecuta("insert into usuarios values ('caro','Caro','x', getdate()-1)");

    // `ahora` is read after the inserts, so the five-second margin below covers the time those
    // statements took.
    const Fecha ahora = Fecha::Ahora();
    const auto filas = Filas("select usuario, expiracion, strftime('%H:%M:%S', expiracion) "
                             "from usuarios order by usuario");
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0][1], ahora.MasDias(90).Texto()); // read back as a date
    EXPECT_EQ(filas[1][1], ahora.Texto());
    EXPECT_EQ(filas[2][1], ahora.MasDias(-1).Texto());
    // The stored moment is the local time of day, not a midnight.
    Fecha guardada = ahora;
    // Only the time fields of a copy of `ahora` are overwritten, so Segundos compares the same
    // day. All three numbers must be parsed.
    ASSERT_EQ(std::sscanf(filas[0][2].c_str(), "%d:%d:%d", &guardada.hora, &guardada.minuto,
                          &guardada.segundo),
              3);
    // The stored time is normally a little before `ahora`, which makes Segundos negative. `llabs`
    // accepts either sign.
    EXPECT_LE(std::llabs(Segundos(ahora, guardada)), 5);

    // Through the record set, a datetime reads as a timestamp type whose value keeps only the
    // date.
    RecordSet servidor = Abre("select getdate(), max(fch_modifico) from hpwd");
    EXPECT_EQ(servidor.Fields(0).Type, adDBTimeStamp);
    EXPECT_EQ(servidor.Fields(0).Value, Valor(ahora.SoloFecha()));
    EXPECT_EQ(servidor.Fields(1).Value, Valor(ahora.SoloFecha()));
    EXPECT_EQ(Filas("select fch_modifico from hpwd where usuario='ana'")[0][0], ahora.Texto());
}

TEST_F(MotorEmbebido, NombresEntreCorchetesYDeTresPartes) {
    Ejecuta("insert into usuarios values ('ana','Ana','x', getdate())");
    // Bracketed names, three-part names, `dbo.` and the `..` form with different case all reach
    // the same table.
    EXPECT_EQ(Filas("select [usuario] from [usuarios] where [usuario]='ana'").size(), 1u);
    EXPECT_EQ(Filas("select usuario from [empresa].[dbo].[usuarios]").size(), 1u);
    EXPECT_EQ(Filas("select usuario from dbo.usuarios").size(), 1u);
    EXPECT_EQ(Filas("select usuario from EMPRESA..Usuarios").size(), 1u);
    // Another database of the folder, read and written by its three-part name.
    Ejecuta("insert into [archivo].[dbo].[empresas] values (9, 'Archivo', 'R9')");
    EXPECT_EQ(Filas("select nombre_empresa from [archivo].[dbo].[empresas]"),
              (std::vector<std::vector<std::string>>{{"Archivo"}}));
    // A three-part name that names no existing database fails on Open and does not create one.
    EXPECT_THROW(Abre("select * from [nada].[dbo].[usuarios]"), ErrorBD);
}

TEST_F(MotorEmbebido, CatalogosDelServidorComoLosLeeLaPantallaDeConexion) {
    ASSERT_NE(cnx_.Conexion(), nullptr); // on the company database
    // Only connections built after this line use `master`. The fixture's connection stays on the
    // company database.
    Configura("datos", "master", ".T.");
    clsConexion master;
    RecordSet bases;
    bases.ActiveConnection(master.Conexion());
    bases.Open(" select name from sysdatabases ");
    std::vector<std::string> todas;
    std::vector<std::string> empresas;
    while (!bases.Eof()) {
        const std::string nombre = bases.Fields(0).Value.Texto();
        todas.push_back(nombre);
        RecordSet objetos;
        objetos.ActiveConnection(master.Conexion());
        // For each database, a three-part lookup in its own sysobjects finds out whether it has an
        // `empleados` table. Only those databases count as companies.
        objetos.Open(" select [name]  from [" + nombre + "].[dbo].[sysobjects]" +
                     " where [name]='empleados'");
        if (!objetos.Eof()) {
            empresas.push_back(nombre);
        }
        objetos.Close();
        bases.MoveNext();
    }
    EXPECT_EQ(todas, (std::vector<std::string>{"master", "archivo", "empresa"}));
    EXPECT_EQ(empresas, std::vector<std::string>{"empresa"});

    // From a company database too, with names compared as the server compares them.
    EXPECT_EQ(Filas("select name from sysobjects where name='EMPLEADOS'").size(), 1u);
    EXPECT_EQ(Filas("select name from [archivo].[dbo].[sysobjects] where name='usuarios'").size(),
              1u);
    // sysdatabases is visible from a company database too, and it lists the same three names.
    EXPECT_EQ(Filas("select name from sysdatabases").size(), 3u);
}

TEST_F(MotorEmbebido, InsercionPosicionalSaltaLaIdentidad) {
    // Six values fill a seven-column table. The leading identity `idPerfil` is skipped and
    // numbered 1, then 2, across both spellings of the table name.
    Ejecuta(" Insert into perfiles values  ('UNO','US','{}','{}','S','N')");
    Ejecuta(" Insert into [empresa].[dbo].[perfiles] values  ('DOS','NOM','{1}','{2}','N','S')");
    // `perfil_funcion` has no identity column, so its three values fill its three columns in
    // order.
    Ejecuta("insert into perfil_funcion Values ( 'B','B1',2)");
    EXPECT_EQ(Filas("select * from perfiles order by idPerfil"),
              (std::vector<std::vector<std::string>>{{"1", "UNO", "US", "{}", "{}", "S", "N"},
                                                     {"2", "DOS", "NOM", "{1}", "{2}", "N", "S"}}));
    EXPECT_EQ(Filas("select * from perfil_funcion"),
              (std::vector<std::vector<std::string>>{{"B", "B1", "2"}}));
}

TEST_F(MotorEmbebido, DistinctYTextosQueIgnoranMayusculasYBlancosFinales) {
    for (const char* sql :
         {"insert into nominas values (0, 'NINGUNA')", "insert into nominas values (1, 'SEMANAL')",
          "insert into nominas values (2, 'QUINCENAL')",
          "insert into centros values ('              ', 'BLANCO')",
          "insert into centros values ('99999999999997', 'AJUSTES')",
          "insert into centros values ('C1', 'VENTAS')",
          "insert into funciones values ('A', 'Uno', 'US')",
          "insert into funciones values ('B', 'Dos', 'US')",
          "insert into usuarios values ('Ana', 'Ana', 'jjm', getdate())"}) {
        Ejecuta(sql);
    }
    // As the SQL helper library builds them.
    RecordSet nominas =
        Abre("select distinct(tiponom),nomina FROM nominas WHERE (tiponom <> 0) ORDER BY tiponom");
    EXPECT_EQ(nominas.FieldType(0), adInteger);
    EXPECT_TRUE(nominas.Fields(0).Value.EsEntero());
    EXPECT_EQ(Filas("select distinct(tiponom),nomina FROM nominas WHERE (tiponom <> 0) ORDER BY "
                    "tiponom"),
              (std::vector<std::vector<std::string>>{{"1", "SEMANAL"}, {"2", "QUINCENAL"}}));
    // Both functions share the system 'US', so one row remains.
    EXPECT_EQ(Filas("Select Distinct(sistema) from funciones").size(), 1u);
    // The all-blank centre and the 99999999999997 centre are excluded. `C1` comes back with
    // trailing blanks up to the width of the blank value.
    EXPECT_EQ(Filas("select distinct(centro),nomdepto FROM centros WHERE (centro <> '          "
                    "    ' and centro <> '99999999999997') ORDER BY centro"),
              (std::vector<std::vector<std::string>>{{"C1            ", "VENTAS"}}));
    // An empty literal equals the all-blank centre, because trailing blanks are ignored when
    // comparing.
    EXPECT_EQ(Filas("select * from centros where centro=''").size(), 1u);

    // `'ANA  '` matches `Ana` and `'JJM'` matches `jjm`: case and trailing blanks are ignored. The
    // row returned is the stored spelling.
    EXPECT_EQ(Filas(" Select usuario from usuarios  where usuario='ANA  ' and password='JJM'"),
              (std::vector<std::vector<std::string>>{{"Ana"}}));
    // Uppercase table and column names resolve, and an empty table gives zero rows rather than an
    // error.
    EXPECT_EQ(Filas(" Select DIAS_VIGENCIA from CTRL_USUARIOS").size(), 0u);
    // Stored values come back exactly, without blanks added.
    EXPECT_EQ(Filas("select password from usuarios")[0][0], "jjm");
}

TEST_F(MotorEmbebido, UnaComillaDentroDeUnValorNoCambiaLaSentencia) {
    Ejecuta("insert into usuarios values ('ana','Ana','x', getdate())");
    // The value holds a quote, a semicolon and a comment marker. The test requires Sql::Texto to
    // keep all of them inside the literal.
    const std::string malicioso = "x'); delete from usuarios; --"; // fits usuario's 30
    Ejecuta("insert into usuarios values (" + Sql::Texto(malicioso) + ", " +
            Sql::Texto("d'Artagnan") + ", 'x', getdate())");
    EXPECT_EQ(Filas("select descripcion from usuarios where usuario=" + Sql::Texto(malicioso)),
              (std::vector<std::vector<std::string>>{{"d'Artagnan"}}));
    // Two rows, `ana` and the quoted value, show that the embedded delete never ran.
    EXPECT_EQ(Filas("select usuario from usuarios").size(), 2u);
}

TEST_F(MotorEmbebido, SelectAsteriscoDaLasColumnasEnElOrdenDelContrato) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> tablas = {
        {"usuarios", {"usuario", "descripcion", "password", "expiracion"}},
        {"hpwd", {"usuario", "fch_modifico", "password"}},
        {"ctrl_usuarios",
         {"dias_vigencia", "longitud_password", "rotacion_password", "requiere_numeros",
          "dias_aviso"}},
        {"perfiles",
         {"idPerfil", "descripcion", "sistema", "empresas", "nomina", "actualizar", "sueldo"}},
        {"perfil_usuarios", {"idPerfil", "usuario"}},
        {"perfil_funcion", {"funcion", "opcion", "idPerfil"}},
        {"perfil_centro", {"centro", "idPerfil"}},
        {"bitacora",
         {"empresa", "fecha", "hora", "funcion", "empleado", "opcion", "valor_anterior",
          "valor_nuevo", "usuario", "tabla", "llave", "sistema"}},
        {"sistema", {"sistema", "nombre"}},
        {"funciones", {"funcion", "descripcion", "sistema"}},
        {"opciones", {"opcion", "descripcion", "sistema", "funcion"}},
        {"empresas", {"empresa", "nombre_empresa", "registro_patronal"}},
        {"nominas", {"tiponom", "nomina"}},
        {"centros", {"centro", "nomdepto"}},
    };
    const std::string sqlServer = Esquema::SqlServer();
    for (const auto& [tabla, columnas] : tablas) {
        // This is the column order that `select *` gives on the embedded engine for each table.
        RecordSet rs = Abre("select * from " + tabla);
        std::vector<std::string> halladas;
        for (int i = 0; i < rs.FieldsCount(); ++i) {
            halladas.push_back(rs.FieldName(i));
        }
        EXPECT_EQ(halladas, columnas) << tabla;

        // The SQL Server script declares the same columns in the same order.
        const auto inicio = sqlServer.find("CREATE TABLE " + tabla + " (");
        ASSERT_NE(inicio, std::string::npos) << tabla;
        // `fin` is the newline just before the first `);` after the CREATE, so the loop stops
        // before the line that closes the table.
        const auto fin = sqlServer.rfind('\n', sqlServer.find(");", inicio));
        std::vector<std::string> declaradas;
        // Reading starts on the line after `CREATE TABLE`.
        std::size_t pos = sqlServer.find('\n', inicio) + 1;
        while (pos < fin) {
            const auto eol = sqlServer.find('\n', pos);
            const std::string linea = sqlServer.substr(pos, eol - pos);
            const auto a = linea.find_first_not_of(' ');
            // The first word after the indentation is taken as the column name. A `PRIMARY` line
            // is a key clause, not a column.
            const std::string nombre = linea.substr(a, linea.find(' ', a) - a);
            if (nombre != "PRIMARY") {
                declaradas.push_back(nombre);
            }
            pos = eol + 1;
        }
        EXPECT_EQ(declaradas, columnas) << tabla;
    }
    // And the T-SQL script makes the profile key an identity column.
    EXPECT_NE(sqlServer.find("idPerfil    INT IDENTITY(1,1)"), std::string::npos);

    // It runs on a company database that has some of these objects already: every batch
    // creates one object, and only where it is missing.
    std::size_t batches = 0;
    // Each batch runs from a line that starts with `IF ` up to the next line that is just `GO`.
    std::size_t desde = sqlServer.find("\nIF ");
    while (desde != std::string::npos) {
        const std::size_t go = sqlServer.find("\nGO\n", desde);
        ASSERT_NE(go, std::string::npos);
        // The slice skips the leading newline and ends on the newline before `GO`.
        const std::string batch = sqlServer.substr(desde + 1, go - desde);
        // `rfind(x, 0) == 0` is a starts-with test.
        EXPECT_TRUE(batch.rfind("IF OBJECT_ID(N'dbo.", 0) == 0 ||
                    batch.rfind("IF NOT EXISTS (SELECT 1 FROM sys.indexes", 0) == 0)
            << batch;
        // When `find` equals `rfind`, the batch holds at most one CREATE. Together with the count
        // at 315, the number of CREATEs equals the number of batches.
        EXPECT_EQ(batch.find("CREATE "), batch.rfind("CREATE ")) << batch;
        ++batches;
        desde = sqlServer.find("\nIF ", go);
    }
    std::size_t creates = 0;
    // This counts every `CREATE ` in the whole script, including any outside an IF batch.
    for (auto p = sqlServer.find("CREATE "); p != std::string::npos;
         p = sqlServer.find("CREATE ", p + 1)) {
        ++creates;
    }
    EXPECT_EQ(batches, creates);
}

TEST_F(MotorEmbebido, BaseInexistenteOBloqueadaFallaConClaridad) {
    // A missing database yields no connection and exactly one message, and `datos/nada.db` is not
    // created.
    Configura("datos", "nada", ".T.");
    clsConexion inexistente;
    EXPECT_EQ(inexistente.Conexion(), nullptr);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_NE(avisos_.Mensajes()[0].texto.find("No existe la base de datos \"nada\""),
              std::string::npos);
    EXPECT_FALSE(fs::exists("datos/nada.db")); // never creates an empty database

    // Another program holds the database locked: the connection waits briefly, then fails.
    Configura("datos", "empresa", ".T.");
    sqlite3* otro = nullptr;
    // A separate SQLite handle on the same file. `begin exclusive` keeps other connections out
    // until it commits.
    ASSERT_EQ(sqlite3_open("datos/empresa.db", &otro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otro, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
    avisos_.Limpia();
    // Opening while the lock is held gives up and leaves one message that names the lock.
    clsConexion bloqueada;
    EXPECT_EQ(bloqueada.Conexion(), nullptr);
    ASSERT_EQ(avisos_.Mensajes().size(), 1u);
    EXPECT_NE(avisos_.Mensajes()[0].texto.find("bloqueada por otro programa"), std::string::npos);
    // Once the lock is released, the test expects the same object to yield a connection.
    sqlite3_exec(otro, "commit", nullptr, nullptr, nullptr);

    // Already connected when the lock comes: the write is refused and says why.
    ASSERT_NE(bloqueada.Conexion(), nullptr);
    // A lock taken after connecting makes Ejecuta return false and sets UltimoError. After the
    // commit and close, the same insert succeeds.
    sqlite3_exec(otro, "begin exclusive", nullptr, nullptr, nullptr);
    EXPECT_FALSE(bloqueada.Ejecuta("insert into sistema values ('X', 'X')"));
    EXPECT_NE(bloqueada.UltimoError().find("bloqueada por otro programa"), std::string::npos);
    sqlite3_exec(otro, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    EXPECT_TRUE(bloqueada.Ejecuta("insert into sistema values ('X', 'X')"));
}

#ifndef _WIN32
TEST_F(MotorEmbebido, UnaCarpetaSinPermisoSeDiceComoTal) {
    // The folder loses every permission, so the engine cannot read it.
    fs::permissions("datos", fs::perms::none);
    // The superuser reads any folder: the check runs as an ordinary user then.
    int tubo[2];
    // The pipe carries the child's error text back to the parent.
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        // `setgid` must come before `setuid`, because after `setuid` the process can no longer
        // change its group. A failed drop ends the child with code 2.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(2);
        }
        std::string texto;
        try {
            // EnlaceSqlite is called directly so that its ErrorBD text can be captured.
            EnlaceSqlite(fs::absolute("datos"), "empresa");
        } catch (const ErrorBD& e) {
            texto = e.Descripcion();
        }
        const auto escrito = write(tubo[1], texto.data(), texto.size());
        // The child exits with 0 only when every byte was written, and with 3 otherwise.
        _exit(escrito == static_cast<ssize_t>(texto.size()) ? 0 : 3);
    }
    // The parent closes its write end so that `read` sees end-of-file once the child exits.
    close(tubo[1]);
    std::string texto;
    char trozo[512];
    // Reads continue until `read` returns 0 at end-of-file, or −1.
    for (ssize_t n; (n = read(tubo[0], trozo, sizeof trozo)) > 0;) {
        texto.append(trozo, static_cast<std::size_t>(n));
    }
    close(tubo[0]);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // Permissions are restored before any assertion can end the test, so the folder stays usable
    // whatever the outcome.
    fs::permissions("datos", fs::perms::owner_all);
    // A raw wait status of 0 means the child exited normally with code 0.
    ASSERT_EQ(estado, 0);
    // The message must begin with the permission text; `rfind(x, 0) == 0` checks the prefix.
    EXPECT_EQ(texto.rfind("No hay permiso para leer la carpeta \"", 0), 0u) << texto;
}
#endif
