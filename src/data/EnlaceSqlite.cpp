/*
 * Opens a SQLite database file from a folder, or an in-memory one for "master", through SOCI, and
 * runs the program's statements on it after TraductorSql rewrites them. Datos holds the session,
 * the raw sqlite3 handle and the list of attached databases, and answers the translator's
 * catalogue questions, attaching other databases of the same folder on demand. Statement texts run
 * on the raw handle one statement at a time. Queries are prepared, checked for their marker count
 * and, for reports, for being read-only, then bound and handed to CursorSqlite with a shared
 * pointer to the link. Static helpers list, locate and create the folder's database files.
 */
#include "data/EnlaceSqlite.h"

#include "base/Cadena.h"
#include "base/Fecha.h"
#include "data/Campo.h"
#include "data/CursorSqlite.h"
#include "data/ErrorBD.h"
#include "data/FuncionesSqlite.h"
#include "data/SinComprobarVptr.h"
#include "data/Sql.h"
#include "data/SqliteBase.h"
#include "data/TraductorSql.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

// The SOCI header declares the SQLite API inside namespace sqlite_api; <sqlite3.h> itself
// must not be included.
using namespace sqlite_api;
namespace fs = std::filesystem;

namespace {

// The SQLite handle under a SOCI session. SOCI's library exports no type information for
// its backends, so the sanitizer's check of this downcast is left out.
SIN_COMPROBAR_VPTR sqlite3* ConexionCruda(soci::session& sesion) {
    // Reads the raw handle out of the SOCI backend; nothing in this file closes it, so the session
    // still owns it.
    return static_cast<soci::sqlite3_session_backend*>(sesion.get_backend())->conn_;
}

// Lists the user tables and views of another database file. The file is opened read-only on a
// handle of its own, so the main connection is untouched. Names starting with sqlite_ are left
// out; the '!' escape is needed because '_' alone would match any character.
std::vector<std::string> TablasDe(const fs::path& archivo, const std::string& base) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(archivo.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tablas;
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, SqliteBase::kEsperaSegundos * 1000);
        rc = sqlite3_prepare_v2(db,
                                "select name from sqlite_master where type in ('table', 'view') "
                                "and name not like 'sqlite!_%' escape '!'",
                                -1, &st, nullptr);
    }
    // A failed open or prepare leaves rc neither OK nor ROW, so the loop is skipped and st is
    // still null when it is finalized.
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
    }
    // SQLITE_DONE is the only clean end; the message for any other code is taken before the handle
    // is closed.
    const std::string mensaje = rc == SQLITE_DONE ? "" : SqliteBase::Mensaje(db, rc, base);
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!mensaje.empty()) {
        throw ErrorBD("Open", mensaje);
    }
    return tablas;
}

// Why a database of the folder cannot be found: the folder may keep the program out.
std::string NoExiste(const std::string& base, const fs::path& carpeta) {
    // If the folder can be listed, the status of the expected file may still report a permission
    // error of its own.
    std::error_code ec;
    fs::directory_iterator lista(carpeta, ec);
    if (!ec) {
        [[maybe_unused]] const auto estado =
            fs::status(carpeta / (base + EnlaceSqlite::Extension()), ec);
    }
    // Only a permission error gets its own message; any other error, or none, is reported as a
    // missing database.
    if (ec == std::errc::permission_denied) {
        return "No hay permiso para leer la carpeta \"" + carpeta.string() +
               "\" de las bases de datos: pida que se lo den al usuario con el que se abre el "
               "programa.";
    }
    return "No existe la base de datos \"" + base + "\" en la carpeta \"" + carpeta.string() +
           "\".";
}

} // namespace

// The connection and what the translation asks of it.
class EnlaceSqlite::Datos final : public TraductorSql::Catalogo {
public:
    fs::path carpeta;
    std::string base;
    fs::path archivo; // empty for "master"
    std::unique_ptr<soci::session> sesion;
    // Raw handle of the session, used for every direct sqlite3 call.
    sqlite3* db = nullptr;
    std::vector<std::string> adjuntas; // the other databases attached, by lower-case name

    std::string BaseActual() const override { return base; }

    // "master" comes first, then the folder's databases in the order Bases gives, which never
    // includes a file named master.
    std::vector<std::string> Bases() const override {
        std::vector<std::string> bases{"master"};
        for (std::string& b : EnlaceSqlite::Bases(carpeta)) {
            bases.push_back(std::move(b));
        }
        return bases;
    }

    // A name that Archivo rejects or cannot find gives the same not-found message that opening it
    // would.
    std::vector<std::string> Tablas(const std::string& otra) override {
        const fs::path ruta = EnlaceSqlite::Archivo(carpeta, otra);
        if (ruta.empty()) {
            throw ErrorBD("Open", NoExiste(otra, carpeta));
        }
        return TablasDe(ruta, otra);
    }

    // Maps a database name to the schema that translated statements use: main for the open
    // database, or else the lower-case name under which its file is attached, attaching it on
    // first use. For example, with base "Ventas", "VENTAS" gives main, while "Compras" attaches
    // the folder's file for that name as compras and returns compras.
    std::string Esquema(const std::string& otra) override {
        const std::string nombre = Cadena::Minusculas(otra);
        if (nombre == Cadena::Minusculas(base)) {
            return "main";
        }
        if (std::find(adjuntas.begin(), adjuntas.end(), nombre) != adjuntas.end()) {
            return nombre;
        }
        const fs::path ruta = EnlaceSqlite::Archivo(carpeta, otra);
        // master has no file to attach, even if the folder holds one by that name.
        if (ruta.empty() || nombre == "master") {
            throw ErrorBD("Open", NoExiste(otra, carpeta));
        }
        // Only the names whose detach succeeds leave the list; those SQLite refuses stay attached
        // and keep counting towards the limit.
        if (adjuntas.size() >= 8) {
            // SQLite attaches at most ten: let go of those no statement is reading.
            std::erase_if(adjuntas, [this](const std::string& a) {
                return sqlite3_exec(db, ("detach database " + Sql::Identificador(a)).c_str(),
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
            });
        }
        sqlite3_stmt* st = nullptr;
        // The path and name are bound rather than spliced into the text, so neither needs quoting.
        // The binds pass no destructor, so ruta8 and nombre must outlive the step, which they do.
        int rc = sqlite3_prepare_v2(db, "attach database ?1 as ?2", -1, &st, nullptr);
        const std::string ruta8 = ruta.string();
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st, 1, ruta8.c_str(), -1, nullptr);
            sqlite3_bind_text(st, 2, nombre.c_str(), -1, nullptr);
            rc = sqlite3_step(st);
        }
        // The name is recorded only after the attach ends with SQLITE_DONE.
        const std::string mensaje = rc == SQLITE_DONE ? "" : SqliteBase::Mensaje(db, rc, otra);
        sqlite3_finalize(st);
        if (!mensaje.empty()) {
            throw ErrorBD("Open", mensaje);
        }
        adjuntas.push_back(nombre);
        return nombre;
    }

    // Returns the columns an insert must list when the table's key is a single INTEGER PRIMARY
    // KEY, with that key left out; any other key shape gives an empty list. In table_info, column
    // 5 is the column's position in the primary key (0 if it is not part of it) and column 2 its
    // declared type. For example, (id INTEGER PRIMARY KEY, nombre TEXT) gives {nombre}, while a
    // key of two columns makes claves 2 and gives {}.
    std::vector<std::string> ColumnasInsertables(const std::string& esquema,
                                                 const std::string& tabla) override {
        const std::string sql = "pragma " + Sql::Identificador(esquema) + ".table_info(" +
                                Sql::Identificador(tabla) + ")";
        sqlite3_stmt* st = nullptr;
        std::vector<std::string> otras;
        int claves = 0;
        bool identidad = false;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::string nombre =
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                const auto* tipo = sqlite3_column_text(st, 2);
                if (sqlite3_column_int(st, 5) > 0) {
                    ++claves;
                    // Only an INTEGER PRIMARY KEY takes its value from SQLite.
                    identidad =
                        tipo != nullptr &&
                        SqliteBase::Mayusculas(reinterpret_cast<const char*>(tipo)) == "INTEGER";
                    if (identidad) {
                        continue;
                    }
                }
                otras.push_back(nombre);
            }
        }
        sqlite3_finalize(st);
        if (!identidad || claves != 1) {
            return {};
        }
        return otras;
    }

    // Translation errors are rethrown under the caller's operation, so a failing query reports
    // Open and a failing statement reports Execute.
    std::string Traduce(const std::string& sql, const char* operacion) {
        try {
            return TraductorSql::Traduce(sql, *this);
        } catch (const ErrorBD& e) {
            throw ErrorBD(operacion, e.Descripcion());
        }
    }
};

// An empty name, or master in any case, opens an in-memory database. Any other name must match a
// file in the folder, found without regard to case.
EnlaceSqlite::EnlaceSqlite(const fs::path& carpeta, const std::string& base)
    : d_(std::make_unique<Datos>()) {
    d_->carpeta = carpeta;
    const bool master = base.empty() || Cadena::Minusculas(base) == "master";
    d_->base = master ? "master" : base;
    std::string destino = ":memory:";
    if (!master) {
        d_->archivo = Archivo(carpeta, base);
        if (d_->archivo.empty()) {
            throw ErrorBD("Open", NoExiste(base, carpeta));
        }
        destino = d_->archivo.string();
    }
    try {
        d_->sesion = std::make_unique<soci::session>(
            soci::sqlite3,
            "db=\"" + destino + "\" timeout=" + std::to_string(SqliteBase::kEsperaSegundos));
    } catch (const soci::soci_error& e) {
        throw ErrorBD("Open", "No se pudo abrir la base de datos \"" + d_->base +
                                  "\": " + std::string(e.what()));
    }
    d_->db = ConexionCruda(*d_->sesion);
    // The functions are registered on both kinds of connection; ImponeAnchos below runs only for a
    // file.
    FuncionesSqlite::Registra(d_->db);
    if (!master) {
        // Reading the catalogue proves that the file is a database nobody keeps locked.
        const int rc =
            sqlite3_exec(d_->db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            throw ErrorBD("Open", SqliteBase::Mensaje(d_->db, rc, d_->base));
        }
        FuncionesSqlite::ImponeAnchos(d_->db);
    }
}

EnlaceSqlite::~EnlaceSqlite() = default;

// An in-memory link stays usable. A file link stops being given out once its file is gone from the
// folder.
bool EnlaceSqlite::Vigente() const {
    return d_->archivo.empty() || fs::exists(d_->archivo);
}

void EnlaceSqlite::Comienza() {
    Viaja();
    try {
        d_->sesion->begin();
    } catch (const soci::soci_error&) {
        // The message comes from the raw handle's last error code, not from the SOCI exception's
        // text.
        throw ErrorBD("BeginTrans", SqliteBase::Mensaje(d_->db, sqlite3_errcode(d_->db), d_->base));
    }
}

void EnlaceSqlite::Confirma() {
    Viaja();
    try {
        d_->sesion->commit();
    } catch (const soci::soci_error&) {
        // A commit that waited in vain for a lock leaves the transaction open.
        throw ErrorBD("CommitTrans",
                      SqliteBase::Mensaje(d_->db, sqlite3_errcode(d_->db), d_->base));
    }
}

// If SOCI's rollback throws, a plain rollback is tried on the raw handle; either way nothing
// escapes this noexcept function.
void EnlaceSqlite::Deshace() noexcept {
    // SQLite itself ends the transaction after some failures; there is nothing left then.
    if (!EnTransaccion()) {
        return;
    }
    Viaja();
    try {
        d_->sesion->rollback();
    } catch (...) {
        sqlite3_exec(d_->db, "rollback", nullptr, nullptr, nullptr);
    }
}

// Autocommit is off exactly while a transaction is open on the handle, including one that
// statement text began.
bool EnlaceSqlite::EnTransaccion() const {
    return sqlite3_get_autocommit(d_->db) == 0;
}

void EnlaceSqlite::EjecutaTexto(const std::string& sql) {
    const std::string texto = d_->Traduce(sql, "Execute");
    const char* resto = texto.c_str();
    const char* const fin = texto.c_str() + texto.size();
    // A text may hold several statements, as a batch does.
    while (resto < fin) {
        sqlite3_stmt* st = nullptr;
        // prepare_v2 moves resto past the statement it compiled, so each pass takes the next one.
        // For "create table t(a); insert into t values(1);", the first pass compiles the create
        // and leaves resto at the insert.
        int rc = sqlite3_prepare_v2(d_->db, resto, static_cast<int>(fin - resto), &st, &resto);
        if (rc == SQLITE_OK && st != nullptr) {
            // Any rows a statement yields are stepped through and dropped, because this path
            // returns none.
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            const std::string m = SqliteBase::Mensaje(d_->db, rc, d_->base);
            sqlite3_finalize(st);
            throw ErrorBD("Execute", m);
        }
        sqlite3_finalize(st);
        // A null statement with no error means the rest of the text held nothing to run.
        if (st == nullptr) {
            break; // only blanks or comments were left
        }
    }
}

std::unique_ptr<Cursor> EnlaceSqlite::Consulta(const std::string& sql) {
    return Consulta(sql, {});
}

namespace {

// Binds one value to marker `n` (from 1). Texts are copied, so the value need not outlive
// the statement.
int Liga(sqlite3_stmt* st, int n, const Valor& v) {
    if (v.EsNulo()) {
        return sqlite3_bind_null(st, n);
    }
    if (v.EsLogico() || v.EsEntero()) {
        return sqlite3_bind_int64(st, n, v.Entero());
    }
    if (v.EsDecimal()) {
        return sqlite3_bind_double(st, n, v.Numero());
    }
    // Dates as the engine stores them: "YYYY-MM-DD HH:MM:SS".
    const std::string texto = v.EsFecha() ? v.ComoFecha().TextoIso() : v.Texto();
    // SQLite takes the copy and frees it with sqlite3_free once the binding is done with it.
    auto* copia = static_cast<char*>(sqlite3_malloc64(texto.size() + 1));
    if (copia == nullptr) {
        return SQLITE_NOMEM;
    }
    std::memcpy(copia, texto.c_str(), texto.size() + 1);
    return sqlite3_bind_text64(st, n, copia, texto.size(), sqlite3_free, SQLITE_UTF8);
}

} // namespace

std::unique_ptr<Cursor> EnlaceSqlite::Consulta(const std::string& sql,
                                               const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, false, false);
}

std::unique_ptr<Cursor> EnlaceSqlite::ConsultaConHora(const std::string& sql,
                                                      const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, false, true);
}

// Report queries get both flags: a statement SQLite says could write is refused before it runs,
// and date-times keep their time of day. This overrides the base class's rolled-back transaction.
std::unique_ptr<Cursor> EnlaceSqlite::ConsultaLectura(const std::string& sql,
                                                      const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, true, true);
}

std::unique_ptr<Cursor> EnlaceSqlite::Abre(const std::string& sql,
                                           const std::vector<Valor>& parametros, bool soloLectura,
                                           bool conHora) {
    // The trip is counted before translation, so a query that the translator rejects still counts
    // as one.
    Viaja();
    const std::string texto = d_->Traduce(sql, "Open");
    sqlite3_stmt* st = nullptr;
    // Only the first statement of the text is compiled, because no tail pointer is asked for.
    const int rc =
        sqlite3_prepare_v2(d_->db, texto.c_str(), static_cast<int>(texto.size()), &st, nullptr);
    // A text that is blank or only comments prepares with no statement and no error.
    if (rc != SQLITE_OK || st == nullptr) {
        const std::string m = rc != SQLITE_OK ? SqliteBase::Mensaje(d_->db, rc, d_->base)
                                              : std::string("La consulta está vacía.");
        sqlite3_finalize(st);
        throw ErrorBD("Open", m);
    }
    // Checked before anything is bound or stepped, so a writing query never runs.
    if (soloLectura && !sqlite3_stmt_readonly(st)) {
        sqlite3_finalize(st);
        throw ErrorBD("Open", "La consulta modificaría la base de datos; no se ejecutó.");
    }
    // The counts must match exactly: a marker left unbound would run as NULL, and extra values
    // would have nowhere to go.
    if (sqlite3_bind_parameter_count(st) != static_cast<int>(parametros.size())) {
        const std::string m = "La consulta espera " +
                              std::to_string(sqlite3_bind_parameter_count(st)) +
                              " parámetros y recibió " + std::to_string(parametros.size()) + ".";
        sqlite3_finalize(st);
        throw ErrorBD("Open", m);
    }
    for (std::size_t i = 0; i < parametros.size(); ++i) {
        const int r = Liga(st, static_cast<int>(i) + 1, parametros[i]);
        if (r != SQLITE_OK) {
            const std::string m = SqliteBase::Mensaje(d_->db, r, d_->base);
            sqlite3_finalize(st);
            throw ErrorBD("Open", m);
        }
    }
    // st is handed on without being finalized here, together with a shared pointer to this link.
    // shared_from_this requires the link to be owned by a shared_ptr already.
    return CursorSqlite::Abre(shared_from_this(), d_->db, st, d_->base, conHora);
}

const char* EnlaceSqlite::Extension() {
    return ".db";
}

std::vector<std::string> EnlaceSqlite::Bases(const fs::path& carpeta) {
    std::vector<std::string> bases;
    std::error_code ec;
    // An error while reading the folder ends the listing with what was found so far; a missing
    // folder gives an empty list.
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code ec2;
        // The extension is matched without regard to case, so Ventas.DB counts. A file named
        // master in any case is left out, since that name means the in-memory database.
        if (it->is_regular_file(ec2) && Cadena::Minusculas(p.extension().string()) == Extension() &&
            Cadena::Minusculas(p.stem().string()) != "master") {
            bases.push_back(p.stem().string());
        }
    }
    // Sorted without regard to case, for example alfa, Beta, gamma.
    std::sort(bases.begin(), bases.end(), [](const std::string& a, const std::string& b) {
        return Cadena::Minusculas(a) < Cadena::Minusculas(b);
    });
    return bases;
}

fs::path EnlaceSqlite::Archivo(const fs::path& carpeta, const std::string& base) {
    // A name with a path separator, or "." or "..", is refused, so it cannot reach outside the
    // folder.
    if (base.empty() || base == "." || base == ".." ||
        base.find_first_of("/\\") != std::string::npos) {
        return {};
    }
    std::error_code ec;
    // The exact name is tried first. Only if that is not a file is the folder scanned for a match
    // that ignores case, and then the file's own spelling is returned.
    const fs::path exacto = carpeta / (base + Extension());
    if (fs::is_regular_file(exacto, ec)) {
        return exacto;
    }
    for (const std::string& b : Bases(carpeta)) {
        if (Cadena::Minusculas(b) == Cadena::Minusculas(base)) {
            return carpeta / (b + Extension());
        }
    }
    return {};
}

void EnlaceSqlite::Crea(const fs::path& carpeta, const std::string& base,
                        const std::string& guion) {
    // An existing file that matches the name in any case blocks creation.
    if (!Archivo(carpeta, base).empty()) {
        throw ErrorBD("Create", "Ya existe la base de datos \"" + base + "\" en la carpeta \"" +
                                    carpeta.string() + "\".");
    }
    const fs::path ruta = carpeta / (base + Extension());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(ruta.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    std::string mensaje;
    if (rc == SQLITE_OK) {
        FuncionesSqlite::Registra(db);
        char* error = nullptr;
        // One transaction: the tables are written to disk once, not once each.
        rc =
            sqlite3_exec(db, ("begin;\n" + guion + ";\ncommit;").c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            // The engine's text for the failing statement is preferred; the handle's message
            // covers a failure that left none.
            mensaje = error != nullptr ? error : SqliteBase::Mensaje(db, rc, base);
        }
        sqlite3_free(error);
    } else {
        mensaje = SqliteBase::Mensaje(db, rc, base);
    }
    sqlite3_close(db);
    if (!mensaje.empty()) {
        std::error_code ec;
        // Any failure removes the file just made, so the name stays free for another attempt.
        fs::remove(ruta, ec);
        throw ErrorBD("Create", "No se pudo crear la base de datos \"" + base + "\": " + mensaje);
    }
}
