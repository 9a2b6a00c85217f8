// Walking 100,000 rows through the record set against the same query through SOCI
// directly, and the time to get a connection when the pool already holds it.
#include "Medicion.h"
#include "data/ConexionBD.h"
#include "data/EnlaceSqlite.h"
#include "data/Esquema.h"
#include "data/PoolEnlaces.h"
#include "data/RecordSet.h"
#include "data/TIni.h"
#include "data/clsConexion.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

namespace {

// Rows generated into the table and walked each round.
constexpr int kFilas = 100000;
// Rounds per method; the median is the 4th of the 7 sorted times.
constexpr int kVueltas = 7;
const char* const kConsulta = "select id, nombre, importe, fecha from movimientos";

} // namespace

// A plain bench folder, not the demo company: this program creates its own database.
int main() {
    const CarpetaBench carpeta("datos");
    // Relative to the bench folder, which is now the working folder.
    fs::create_directories("datos");
    {
        // The engine is given an absolute path, so the database file lands in the bench folder's
        // datos.
        EnlaceSqlite::Crea(fs::absolute("datos"), "bench", Esquema::Sqlite());
        // The config in the working folder tells clsConexion to use the new database: folder
        // datos, database bench.
        TIni ini("./config.ini");
        ini.SetEntry("CONFIG", "SERVER", "datos");
        ini.SetEntry("CONFIG", "BD", "bench");
        ini.SetEntry("CONFIG", "AUTOWIN", ".T.");

        clsConexion cnx;
        cnx.Conexion()->Execute("create table movimientos (id int, nombre varchar(30), "
                                "importe decimal(12,2), fecha datetime)");
        // A recursive CTE makes 1..kFilas in a single statement. Example: i = 4 gives 'empleado 4'
        // with importe 5.00.
        cnx.Conexion()->Execute(
            "with recursive n(i) as (select 1 union all select i + 1 from n where i < " +
            std::to_string(kFilas) +
            ") insert into movimientos select i, 'empleado ' || i, i * 1.25, getdate() from n");

        // Summed by both walkers and printed, so the values read in each loop have an observable
        // result.
        long revisados = 0;
        std::vector<double> conRecordSet;
        std::vector<double> conSoci;
        for (int v = 0; v < kVueltas; ++v) {
            // Each round opens a new RecordSet on the connection already held by cnx and reads all
            // four fields of every row.
            conRecordSet.push_back(Mide([&] {
                RecordSet rs;
                rs.ActiveConnection(cnx.Conexion());
                rs.Open(kConsulta);
                while (!rs.Eof()) {
                    for (int i = 0; i < 4; ++i) {
                        revisados += rs.Fields(i).Value.EsNulo() ? 0 : 1;
                    }
                    rs.MoveNext();
                }
            }));
            // SOCI opens its own session on the same file each round, so its time includes
            // connecting.
            conSoci.push_back(Mide([&] {
                soci::session sql(soci::sqlite3,
                                  "db=\"" + (carpeta.Ruta() / "datos" / "bench.db").string() +
                                      "\"");
                soci::rowset<soci::row> filas = (sql.prepare << kConsulta);
                for (const soci::row& r : filas) {
                    // Each column is read with its C++ type, which adds conversion to each of the
                    // four reads.
                    revisados += r.get<int>(0) > 0 ? 1 : 0;
                    revisados += r.get<std::string>(1).empty() ? 0 : 1;
                    revisados += r.get<double>(2) > 0 ? 1 : 0;
                    revisados += r.get<std::tm>(3).tm_year > 0 ? 1 : 0;
                }
            }));
        }
        const double rs = Mediana(conRecordSet);
        const double soci = Mediana(conSoci);
        std::printf("Recorrer %d filas (mediana de %d vueltas, %ld valores leídos)\n", kFilas,
                    kVueltas, revisados);
        std::printf("  RecordSet:       %8.1f ms\n", rs);
        std::printf("  SOCI directo:    %8.1f ms\n", soci);
        // Example: 130 ms / 100 ms = 1.30 meets the goal; 131 ms does not.
        std::printf("  Razón RecordSet/SOCI: %.2f (meta <= 1.3)\n", rs / soci);

        // Connection objects as the account operations make them: many, short-lived.
        const long antes = PoolEnlaces::Abiertos();
        std::vector<double> obtener;
        // Each object lives one iteration, as in short account operations.
        for (int i = 0; i < 2000; ++i) {
            clsConexion corta;
            // Only the Conexion() call is timed, in microseconds; construction happens before t0.
            const auto t0 = Reloj::now();
            const bool ok = corta.Conexion() != nullptr;
            obtener.push_back(std::chrono::duration<double, std::micro>(Reloj::now() - t0).count());
            if (!ok) {
                std::printf("no se pudo conectar\n");
                return 1;
            }
        }
        // The difference in the pool's open count: zero when every object reused a pooled link.
        std::printf("Obtener una conexión del pool: mediana %.1f us (2000 objetos, %ld conexiones "
                    "físicas nuevas)\n",
                    Mediana(obtener), PoolEnlaces::Abiertos() - antes);
    }
    return 0;
}
