#include "data/EnlaceSqlite.h"

#include "base/Cadena.h"
#include "base/Fecha.h"
#include "data/Campo.h"
#include "data/ErrorBD.h"
#include "data/SinComprobarVptr.h"
#include "data/Sql.h"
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
    return static_cast<soci::sqlite3_session_backend*>(sesion.get_backend())->conn_;
}

// How long a statement waits for a database that another program holds locked.
constexpr int kEsperaSegundos = 2;

std::string Mayusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// ---- Text comparison as SQL Server's default collation does it: letter case and trailing
// blanks do not count.

char32_t Pliega(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    if (c < 0x80) {
        return c;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 32;
    }
    switch (c) {
    case 0x0152:
    case 0x0160:
    case 0x017D:
        return c + 1;
    case 0x0178:
        return 0xFF;
    default:
        return c;
    }
}

// Reads one character of UTF-8; a stray byte stands for itself.
char32_t LeeCaracter(const unsigned char* s, int n, int& pos) {
    const unsigned char b = s[pos];
    int resto = 0;
    char32_t c = b;
    if (b >= 0xC2 && b <= 0xDF) {
        resto = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        resto = 2;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        resto = 3;
        c = b & 0x07;
    }
    if (resto == 0 || pos + resto >= n) {
        ++pos;
        return b;
    }
    for (int i = 1; i <= resto; ++i) {
        if ((s[pos + i] & 0xC0) != 0x80) {
            ++pos;
            return b;
        }
        c = (c << 6) | (s[pos + i] & 0x3F);
    }
    pos += resto + 1;
    return c;
}

int ComparaSinMayusculas(void*, int n1, const void* p1, int n2, const void* p2) {
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    while (n1 > 0 && a[n1 - 1] == ' ') {
        --n1;
    }
    while (n2 > 0 && b[n2 - 1] == ' ') {
        --n2;
    }
    int i = 0;
    int j = 0;
    while (i < n1 && j < n2) {
        const char32_t x = Pliega(LeeCaracter(a, n1, i));
        const char32_t y = Pliega(LeeCaracter(b, n2, j));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (i < n1) {
        return 1;
    }
    return j < n2 ? -1 : 0;
}

// ---- SQL Server's functions.

void ResultadoTexto(sqlite3_context* ctx, const std::string& texto) {
    auto* copia = static_cast<char*>(sqlite3_malloc(static_cast<int>(texto.size()) + 1));
    if (copia == nullptr) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    std::memcpy(copia, texto.c_str(), texto.size() + 1);
    sqlite3_result_text(ctx, copia, static_cast<int>(texto.size()), sqlite3_free);
}

std::string TextoDe(sqlite3_value* v) {
    const auto* p = sqlite3_value_text(v);
    return p == nullptr ? std::string()
                        : std::string(reinterpret_cast<const char*>(p),
                                      static_cast<std::size_t>(sqlite3_value_bytes(v)));
}

// getdate(): the local date and time, to the second.
void FnGetdate(sqlite3_context* ctx, int, sqlite3_value**) {
    ResultadoTexto(ctx, Fecha::Ahora().TextoIso());
}

// rz_masdias(date, n): the date n days later (n may carry a fraction of a day).
void FnMasDias(sqlite3_context* ctx, int, sqlite3_value** args) {
    Fecha f;
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL ||
        !Fecha::DesdeIso(TextoDe(args[0]), f)) {
        sqlite3_result_null(ctx);
        return;
    }
    using namespace std::chrono;
    const sys_days dia =
        year{f.anio} / month{static_cast<unsigned>(f.mes)} / day{static_cast<unsigned>(f.dia)};
    const sys_seconds momento = dia + hours{f.hora} + minutes{f.minuto} + seconds{f.segundo} +
                                seconds{std::llround(sqlite3_value_double(args[1]) * 86400.0)};
    const sys_days nuevoDia = floor<days>(momento);
    const year_month_day ymd{nuevoDia};
    const hh_mm_ss hms{momento - nuevoDia};
    const Fecha r{static_cast<int>(ymd.year()),
                  static_cast<int>(static_cast<unsigned>(ymd.month())),
                  static_cast<int>(static_cast<unsigned>(ymd.day())),
                  static_cast<int>(hms.hours().count()),
                  static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count())};
    ResultadoTexto(ctx, r.TextoIso());
}

// len(text): characters without the trailing blanks.
void FnLen(sqlite3_context* ctx, int, sqlite3_value** args) {
    if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string t = TextoDe(args[0]);
    while (!t.empty() && t.back() == ' ') {
        t.pop_back();
    }
    sqlite3_int64 n = 0;
    for (const char c : t) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    sqlite3_result_int64(ctx, n);
}

void Registra(sqlite3* db) {
    sqlite3_create_collation_v2(db, "rz_ci", SQLITE_UTF8, nullptr, ComparaSinMayusculas, nullptr);
    sqlite3_create_function_v2(db, "getdate", 0, SQLITE_UTF8, nullptr, FnGetdate, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "rz_masdias", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               FnMasDias, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FnLen,
                               nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, kEsperaSegundos * 1000);
}

// The description of a failure, in the user's terms where the cause is the database itself.
std::string Mensaje(sqlite3* db, int rc, const std::string& base) {
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "La base de datos \"" + base + "\" está bloqueada por otro programa; se esperó " +
               std::to_string(kEsperaSegundos) +
               " segundos sin que la liberara. Intente de nuevo más tarde.";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return "El archivo de la base de datos \"" + base + "\" no es una base de datos válida.";
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return "No se puede escribir en la base de datos \"" + base +
               "\": revise los permisos del archivo y de su carpeta.";
    default:
        return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
}

bool EsTextoEntero(const char* p, long long& n) {
    char* fin = nullptr;
    errno = 0;
    n = std::strtoll(p, &fin, 10);
    return fin != p && *fin == '\0' && errno == 0;
}

bool EsTextoNumero(const char* p, double& d) {
    char* fin = nullptr;
    d = std::strtod(p, &fin);
    return fin != p && *fin == '\0';
}

// Reads "YYYY-MM-DD[ HH:MM:SS]" quickly, as getdate() writes it; anything else goes to the
// general reader.
bool LeeFecha(const unsigned char* p, int n, Fecha& f) {
    auto dig = [p](int i) { return p[i] - '0'; };
    auto sonDigitos = [p](std::initializer_list<int> pos) {
        for (const int i : pos) {
            if (p[i] < '0' || p[i] > '9') {
                return false;
            }
        }
        return true;
    };
    if ((n == 10 || n == 19) && p[4] == '-' && p[7] == '-' &&
        sonDigitos({0, 1, 2, 3, 5, 6, 8, 9}) &&
        (n == 10 ||
         (p[10] == ' ' && p[13] == ':' && p[16] == ':' && sonDigitos({11, 12, 14, 15, 17, 18})))) {
        f = Fecha{dig(0) * 1000 + dig(1) * 100 + dig(2) * 10 + dig(3), dig(5) * 10 + dig(6),
                  dig(8) * 10 + dig(9)};
        return f.mes >= 1 && f.mes <= 12 && f.dia >= 1 && f.dia <= 31;
    }
    return Fecha::DesdeIso(
        std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)), f);
}

// How the values of a column are read.
enum class Lectura { Texto, TextoFijo, Entero, Decimal, Logico, Fecha, Dinamico };

struct Clase {
    Lectura lectura;
    int ado;
};

// From the declared type of a column, as SQL Server would describe it.
Clase Clasifica(const char* declarado, int& ancho) {
    ancho = 0;
    if (declarado == nullptr) {
        return {Lectura::Dinamico, 0};
    }
    std::string tipo = Mayusculas(declarado);
    const auto abre = tipo.find('(');
    if (abre != std::string::npos) {
        ancho = std::atoi(tipo.c_str() + abre + 1);
        tipo.erase(abre);
    }
    while (!tipo.empty() && tipo.back() == ' ') {
        tipo.pop_back();
    }
    if (tipo == "CHAR" || tipo == "CHARACTER") {
        return {Lectura::TextoFijo, adChar};
    }
    if (tipo == "NCHAR") {
        return {Lectura::TextoFijo, adWChar};
    }
    if (tipo == "VARCHAR") {
        return {Lectura::Texto, adVarChar};
    }
    if (tipo == "NVARCHAR") {
        return {Lectura::Texto, adVarWChar};
    }
    if (tipo == "TEXT" || tipo == "CLOB") {
        return {Lectura::Texto, adLongVarChar};
    }
    if (tipo == "NTEXT") {
        return {Lectura::Texto, adLongVarWChar};
    }
    if (tipo == "INT" || tipo == "INTEGER" || tipo == "MEDIUMINT") {
        return {Lectura::Entero, adInteger};
    }
    if (tipo == "SMALLINT") {
        return {Lectura::Entero, adSmallInt};
    }
    if (tipo == "TINYINT") {
        return {Lectura::Entero, adUnsignedTinyInt};
    }
    if (tipo == "BIGINT") {
        return {Lectura::Entero, adBigInt};
    }
    if (tipo == "BIT" || tipo == "BOOLEAN") {
        return {Lectura::Logico, adBoolean};
    }
    if (tipo == "DECIMAL" || tipo == "NUMERIC") {
        return {Lectura::Decimal, adNumeric};
    }
    if (tipo == "MONEY" || tipo == "SMALLMONEY") {
        return {Lectura::Decimal, adCurrency};
    }
    if (tipo == "FLOAT" || tipo == "DOUBLE" || tipo == "DOUBLE PRECISION") {
        return {Lectura::Decimal, adDouble};
    }
    if (tipo == "REAL") {
        return {Lectura::Decimal, adSingle};
    }
    if (tipo == "DATETIME" || tipo == "SMALLDATETIME" || tipo == "DATETIME2" ||
        tipo == "TIMESTAMP") {
        return {Lectura::Fecha, adDBTimeStamp};
    }
    if (tipo == "DATE") {
        return {Lectura::Fecha, adDBDate};
    }
    if (tipo.find("INT") != std::string::npos) {
        return {Lectura::Entero, adInteger};
    }
    if (tipo.find("CHAR") != std::string::npos || tipo.find("TEXT") != std::string::npos) {
        return {Lectura::Texto, adVarChar};
    }
    return {Lectura::Dinamico, 0};
}

// Text columns hold at most their declared width, as on SQL Server, so both engines refuse
// the same values. SQLite itself keeps any length; triggers of this connection alone (kept
// in memory, the file is not changed) refuse a longer text with SQL Server's own words.
void ImponeAnchos(sqlite3* db) {
    std::vector<std::string> tablas;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select name from main.sqlite_master where type = 'table'", -1, &st,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
    }
    sqlite3_finalize(st);
    for (const std::string& tabla : tablas) {
        std::string condiciones;
        const std::string pragma = "pragma main.table_info(" + Sql::Identificador(tabla) + ")";
        if (sqlite3_prepare_v2(db, pragma.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::string columna =
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                int ancho = 0;
                const Clase clase =
                    Clasifica(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), ancho);
                if (ancho <= 0 ||
                    (clase.lectura != Lectura::Texto && clase.lectura != Lectura::TextoFijo)) {
                    continue;
                }
                const std::string mensaje = "String or binary data would be truncated in table '" +
                                            tabla + "', column '" + columna + "' (" +
                                            std::to_string(ancho) + ").";
                condiciones += " select raise(abort, " + Sql::Texto(mensaje) +
                               ") where length(new." + Sql::Identificador(columna) + ") > " +
                               std::to_string(ancho) + ";";
            }
        }
        sqlite3_finalize(st);
        if (condiciones.empty()) {
            continue;
        }
        for (const char* cuando : {"insert", "update"}) {
            const std::string disparador =
                "create temp trigger if not exists " +
                Sql::Identificador("rz_ancho_" + tabla + "_" + cuando) + " before " + cuando +
                " on main." + Sql::Identificador(tabla) + " begin" + condiciones + " end";
            sqlite3_exec(db, disparador.c_str(), nullptr, nullptr, nullptr);
        }
    }
}

// A query's rows, read straight from the SQLite statement as they come.
class CursorSqlite final : public Cursor {
public:
    CursorSqlite(std::shared_ptr<Enlace> dueno, sqlite3* db, sqlite3_stmt* st, std::string base)
        : dueno_(std::move(dueno)), db_(db), st_(st), base_(std::move(base)) {
        try {
            Paso("Open");
        } catch (...) {
            sqlite3_finalize(st_);
            throw;
        }
        const int n = sqlite3_column_count(st_);
        columnas_.resize(static_cast<std::size_t>(n));
        lecturas_.resize(static_cast<std::size_t>(n));
        anchos_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const char* nombre = sqlite3_column_name(st_, i);
            columnas_[k].nombre = nombre != nullptr ? nombre : "";
            const Clase c = Clasifica(sqlite3_column_decltype(st_, i), anchos_[k]);
            lecturas_[k] = c.lectura;
            columnas_[k].tipoAdo = c.ado;
            if (c.lectura == Lectura::Dinamico) {
                // An expression has no declared type: the first row's value tells.
                const int clase = hayFila_ ? sqlite3_column_type(st_, i) : SQLITE_TEXT;
                columnas_[k].tipoAdo = clase == SQLITE_INTEGER ? adInteger
                                       : clase == SQLITE_FLOAT ? adDouble
                                                               : adVarChar;
                // getdate() or max() of a date-time column: a moment, as the server gives it.
                Fecha f;
                if (clase == SQLITE_TEXT && sqlite3_column_bytes(st_, i) == 19 &&
                    LeeFecha(sqlite3_column_text(st_, i), 19, f)) {
                    lecturas_[k] = Lectura::Fecha;
                    columnas_[k].tipoAdo = adDBTimeStamp;
                }
            }
        }
    }

    ~CursorSqlite() override { sqlite3_finalize(st_); }
    CursorSqlite(const CursorSqlite&) = delete;
    CursorSqlite& operator=(const CursorSqlite&) = delete;

    bool HayFila() const override { return hayFila_; }

    bool Siguiente() override {
        if (hayFila_) {
            Paso("MoveNext");
        }
        return hayFila_;
    }

    int Columnas() const override { return static_cast<int>(columnas_.size()); }
    const Columna& DeColumna(int i) const override {
        return columnas_.at(static_cast<std::size_t>(i));
    }

    Valor Dato(int i) const override {
        const auto k = static_cast<std::size_t>(i);
        const Lectura lectura = lecturas_.at(k);
        const int clase = sqlite3_column_type(st_, i);
        if (clase == SQLITE_NULL) {
            return Valor();
        }
        switch (lectura) {
        case Lectura::Texto:
            return Valor(Texto(i));
        case Lectura::TextoFijo: {
            std::string t = Texto(i);
            int largo = 0;
            for (const char c : t) {
                largo += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
            }
            if (largo < anchos_[k]) {
                t.append(static_cast<std::size_t>(anchos_[k] - largo), ' ');
            }
            return Valor(std::move(t));
        }
        case Lectura::Fecha: {
            Fecha f;
            if (clase == SQLITE_TEXT &&
                LeeFecha(sqlite3_column_text(st_, i), sqlite3_column_bytes(st_, i), f)) {
                return Valor(f.SoloFecha());
            }
            return PorClase(i, clase);
        }
        case Lectura::Logico:
            if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT) {
                return Valor(sqlite3_column_double(st_, i) != 0);
            }
            return PorClase(i, clase);
        case Lectura::Entero:
            if (clase == SQLITE_TEXT) {
                long long n = 0;
                if (EsTextoEntero(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), n)) {
                    return Valor(n);
                }
            }
            return PorClase(i, clase);
        case Lectura::Decimal: {
            double d = 0;
            if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT ||
                (clase == SQLITE_TEXT &&
                 EsTextoNumero(reinterpret_cast<const char*>(sqlite3_column_text(st_, i)), d))) {
                return Valor(clase == SQLITE_TEXT ? d : sqlite3_column_double(st_, i));
            }
            return PorClase(i, clase);
        }
        case Lectura::Dinamico:
            break;
        }
        return PorClase(i, clase);
    }

private:
    std::string Texto(int i) const {
        const auto* p = sqlite3_column_text(st_, i);
        return p == nullptr ? std::string()
                            : std::string(reinterpret_cast<const char*>(p),
                                          static_cast<std::size_t>(sqlite3_column_bytes(st_, i)));
    }

    Valor PorClase(int i, int clase) const {
        switch (clase) {
        case SQLITE_INTEGER:
            return Valor(static_cast<long long>(sqlite3_column_int64(st_, i)));
        case SQLITE_FLOAT:
            return Valor(sqlite3_column_double(st_, i));
        case SQLITE_NULL:
            return Valor();
        default:
            return Valor(Texto(i));
        }
    }

    void Paso(const char* operacion) {
        const int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) {
            hayFila_ = true;
            return;
        }
        hayFila_ = false;
        if (rc == SQLITE_DONE) {
            sqlite3_reset(st_); // ends the read at once, so other programs may write
            return;
        }
        const std::string m = Mensaje(db_, rc, base_);
        sqlite3_reset(st_);
        throw ErrorBD(operacion, m);
    }

    std::shared_ptr<Enlace> dueno_; // keeps the connection open while the rows are read
    sqlite3* db_;
    sqlite3_stmt* st_;
    std::string base_;
    bool hayFila_ = false;
    std::vector<Columna> columnas_;
    std::vector<Lectura> lecturas_;
    std::vector<int> anchos_;
};

std::vector<std::string> TablasDe(const fs::path& archivo, const std::string& base) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(archivo.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> tablas;
    sqlite3_stmt* st = nullptr;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kEsperaSegundos * 1000);
        rc = sqlite3_prepare_v2(db,
                                "select name from sqlite_master where type in ('table', 'view') "
                                "and name not like 'sqlite!_%' escape '!'",
                                -1, &st, nullptr);
    }
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
    }
    const std::string mensaje = rc == SQLITE_DONE ? "" : Mensaje(db, rc, base);
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!mensaje.empty()) {
        throw ErrorBD("Open", mensaje);
    }
    return tablas;
}

// Why a database of the folder cannot be found: the folder may keep the program out.
std::string NoExiste(const std::string& base, const fs::path& carpeta) {
    std::error_code ec;
    fs::directory_iterator lista(carpeta, ec);
    if (!ec) {
        [[maybe_unused]] const auto estado =
            fs::status(carpeta / (base + EnlaceSqlite::Extension()), ec);
    }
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
    sqlite3* db = nullptr;
    std::vector<std::string> adjuntas; // the other databases attached, by lower-case name

    std::string BaseActual() const override { return base; }

    std::vector<std::string> Bases() const override {
        std::vector<std::string> bases{"master"};
        for (std::string& b : EnlaceSqlite::Bases(carpeta)) {
            bases.push_back(std::move(b));
        }
        return bases;
    }

    std::vector<std::string> Tablas(const std::string& otra) override {
        const fs::path ruta = EnlaceSqlite::Archivo(carpeta, otra);
        if (ruta.empty()) {
            throw ErrorBD("Open", NoExiste(otra, carpeta));
        }
        return TablasDe(ruta, otra);
    }

    std::string Esquema(const std::string& otra) override {
        const std::string nombre = Cadena::Minusculas(otra);
        if (nombre == Cadena::Minusculas(base)) {
            return "main";
        }
        if (std::find(adjuntas.begin(), adjuntas.end(), nombre) != adjuntas.end()) {
            return nombre;
        }
        const fs::path ruta = EnlaceSqlite::Archivo(carpeta, otra);
        if (ruta.empty() || nombre == "master") {
            throw ErrorBD("Open", NoExiste(otra, carpeta));
        }
        if (adjuntas.size() >= 8) {
            // SQLite attaches at most ten: let go of those no statement is reading.
            std::erase_if(adjuntas, [this](const std::string& a) {
                return sqlite3_exec(db, ("detach database " + Sql::Identificador(a)).c_str(),
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
            });
        }
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "attach database ?1 as ?2", -1, &st, nullptr);
        const std::string ruta8 = ruta.string();
        if (rc == SQLITE_OK) {
            sqlite3_bind_text(st, 1, ruta8.c_str(), -1, nullptr);
            sqlite3_bind_text(st, 2, nombre.c_str(), -1, nullptr);
            rc = sqlite3_step(st);
        }
        const std::string mensaje = rc == SQLITE_DONE ? "" : Mensaje(db, rc, otra);
        sqlite3_finalize(st);
        if (!mensaje.empty()) {
            throw ErrorBD("Open", mensaje);
        }
        adjuntas.push_back(nombre);
        return nombre;
    }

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
                    identidad = tipo != nullptr &&
                                Mayusculas(reinterpret_cast<const char*>(tipo)) == "INTEGER";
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

    std::string Traduce(const std::string& sql, const char* operacion) {
        try {
            return TraductorSql::Traduce(sql, *this);
        } catch (const ErrorBD& e) {
            throw ErrorBD(operacion, e.Descripcion());
        }
    }
};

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
            soci::sqlite3, "db=\"" + destino + "\" timeout=" + std::to_string(kEsperaSegundos));
    } catch (const soci::soci_error& e) {
        throw ErrorBD("Open", "No se pudo abrir la base de datos \"" + d_->base +
                                  "\": " + std::string(e.what()));
    }
    d_->db = ConexionCruda(*d_->sesion);
    Registra(d_->db);
    if (!master) {
        // Reading the catalogue proves that the file is a database nobody keeps locked.
        const int rc =
            sqlite3_exec(d_->db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            throw ErrorBD("Open", Mensaje(d_->db, rc, d_->base));
        }
        ImponeAnchos(d_->db);
    }
}

EnlaceSqlite::~EnlaceSqlite() = default;

bool EnlaceSqlite::Vigente() const {
    return d_->archivo.empty() || fs::exists(d_->archivo);
}

void EnlaceSqlite::Comienza() {
    try {
        d_->sesion->begin();
    } catch (const soci::soci_error&) {
        throw ErrorBD("BeginTrans", Mensaje(d_->db, sqlite3_errcode(d_->db), d_->base));
    }
}

void EnlaceSqlite::Confirma() {
    try {
        d_->sesion->commit();
    } catch (const soci::soci_error&) {
        // A commit that waited in vain for a lock leaves the transaction open.
        throw ErrorBD("CommitTrans", Mensaje(d_->db, sqlite3_errcode(d_->db), d_->base));
    }
}

void EnlaceSqlite::Deshace() noexcept {
    // SQLite itself ends the transaction after some failures; there is nothing left then.
    if (!EnTransaccion()) {
        return;
    }
    try {
        d_->sesion->rollback();
    } catch (...) {
        sqlite3_exec(d_->db, "rollback", nullptr, nullptr, nullptr);
    }
}

bool EnlaceSqlite::EnTransaccion() const {
    return sqlite3_get_autocommit(d_->db) == 0;
}

void EnlaceSqlite::Ejecuta(const std::string& sql) {
    const std::string texto = d_->Traduce(sql, "Execute");
    const char* resto = texto.c_str();
    const char* const fin = texto.c_str() + texto.size();
    // A text may hold several statements, as a batch does.
    while (resto < fin) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(d_->db, resto, static_cast<int>(fin - resto), &st, &resto);
        if (rc == SQLITE_OK && st != nullptr) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE) {
            const std::string m = Mensaje(d_->db, rc, d_->base);
            sqlite3_finalize(st);
            throw ErrorBD("Execute", m);
        }
        sqlite3_finalize(st);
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
    return Abre(sql, parametros, false);
}

std::unique_ptr<Cursor> EnlaceSqlite::ConsultaLectura(const std::string& sql,
                                                      const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, true);
}

std::unique_ptr<Cursor> EnlaceSqlite::Abre(const std::string& sql,
                                           const std::vector<Valor>& parametros, bool soloLectura) {
    const std::string texto = d_->Traduce(sql, "Open");
    sqlite3_stmt* st = nullptr;
    const int rc =
        sqlite3_prepare_v2(d_->db, texto.c_str(), static_cast<int>(texto.size()), &st, nullptr);
    if (rc != SQLITE_OK || st == nullptr) {
        const std::string m = rc != SQLITE_OK ? Mensaje(d_->db, rc, d_->base)
                                              : std::string("La consulta está vacía.");
        sqlite3_finalize(st);
        throw ErrorBD("Open", m);
    }
    if (soloLectura && !sqlite3_stmt_readonly(st)) {
        sqlite3_finalize(st);
        throw ErrorBD("Open", "La consulta modificaría la base de datos; no se ejecutó.");
    }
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
            const std::string m = Mensaje(d_->db, r, d_->base);
            sqlite3_finalize(st);
            throw ErrorBD("Open", m);
        }
    }
    return std::make_unique<CursorSqlite>(shared_from_this(), d_->db, st, d_->base);
}

const char* EnlaceSqlite::Extension() {
    return ".db";
}

std::vector<std::string> EnlaceSqlite::Bases(const fs::path& carpeta) {
    std::vector<std::string> bases;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code ec2;
        if (it->is_regular_file(ec2) && Cadena::Minusculas(p.extension().string()) == Extension() &&
            Cadena::Minusculas(p.stem().string()) != "master") {
            bases.push_back(p.stem().string());
        }
    }
    std::sort(bases.begin(), bases.end(), [](const std::string& a, const std::string& b) {
        return Cadena::Minusculas(a) < Cadena::Minusculas(b);
    });
    return bases;
}

fs::path EnlaceSqlite::Archivo(const fs::path& carpeta, const std::string& base) {
    if (base.empty() || base == "." || base == ".." ||
        base.find_first_of("/\\") != std::string::npos) {
        return {};
    }
    std::error_code ec;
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
        Registra(db);
        char* error = nullptr;
        // One transaction: the tables are written to disk once, not once each.
        rc =
            sqlite3_exec(db, ("begin;\n" + guion + ";\ncommit;").c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) {
            mensaje = error != nullptr ? error : Mensaje(db, rc, base);
        }
        sqlite3_free(error);
    } else {
        mensaje = Mensaje(db, rc, base);
    }
    sqlite3_close(db);
    if (!mensaje.empty()) {
        std::error_code ec;
        fs::remove(ruta, ec);
        throw ErrorBD("Create", "No se pudo crear la base de datos \"" + base + "\": " + mensaje);
    }
}
