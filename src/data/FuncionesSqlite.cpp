/*
 * Gives each SQLite connection of the embedded engine SQL Server's meaning for text comparison,
 * getdate(), adding days to a date and len(), and makes declared text widths binding. Registra
 * installs the collation and the functions and sets how long to wait on a locked file;
 * ImponeAnchos reads the main database's tables and columns and adds temporary triggers for them.
 * Text results are copied into memory that SQLite then owns, and dates travel as ISO text read and
 * written by Fecha.
 */
#include "data/FuncionesSqlite.h"

#include "base/Fecha.h"
#include "data/Sql.h"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace sqlite_api;

namespace {

// ---- Text comparison as SQL Server's default collation does it: letter case and trailing
// blanks do not count.

char32_t Pliega(char32_t c) {
    // Folds to lower case as code points: A–Z go up by 32, as do À–Þ except 0xD7 (the
    // multiplication sign), so 'É' (0xC9) becomes 'é' (0xE9); any other character below 0x80 stays
    // as it is.
    if (c >= 'A' && c <= 'Z') {
        return c + 32;
    }
    if (c < 0x80) {
        return c;
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 32;
    }
    // Three capitals whose small letter is the next code point (Œ, Š, Ž), and Ÿ, whose small
    // letter is ÿ (0xFF); anything else outside this range is compared as it stands.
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
    // The lead byte gives the count of continuation bytes and the payload bits it holds: 0xC2–0xDF
    // one, 0xE0–0xEF two, 0xF0–0xF4 three.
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
    // A sequence cut off by the end of the text, or a byte that starts none, is read as the single
    // byte and `pos` moves by one.
    if (resto == 0 || pos + resto >= n) {
        ++pos;
        return b;
    }
    // Every following byte must have the form 10xxxxxx; on the first that does not, only the lead
    // byte is consumed.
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
    // Trailing blanks are dropped from both sides first, so "abc " and "ABC" compare equal (0).
    while (n1 > 0 && a[n1 - 1] == ' ') {
        --n1;
    }
    while (n2 > 0 && b[n2 - 1] == ' ') {
        --n2;
    }
    int i = 0;
    int j = 0;
    // Order comes from the folded code points, not from any language's alphabet.
    while (i < n1 && j < n2) {
        const char32_t x = Pliega(LeeCaracter(a, n1, i));
        const char32_t y = Pliega(LeeCaracter(b, n2, j));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    // When one text runs out first, the longer one sorts after the other.
    if (i < n1) {
        return 1;
    }
    return j < n2 ? -1 : 0;
}

// ---- SQL Server's functions.

void ResultadoTexto(sqlite3_context* ctx, const std::string& texto) {
    // SQLite is handed a buffer of its own allocator together with sqlite3_free, so the result
    // outlives `texto`; a failed allocation reports out-of-memory instead of a result.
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
    // The length comes from sqlite3_value_bytes, so a value holding a NUL byte is kept whole; a
    // value with no text becomes the empty string.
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
    // A NULL in either argument, or a first argument that Fecha::DesdeIso cannot read, gives NULL.
    if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL ||
        !Fecha::DesdeIso(TextoDe(args[0]), f)) {
        sqlite3_result_null(ctx);
        return;
    }
    using namespace std::chrono;
    const sys_days dia =
        year{f.anio} / month{static_cast<unsigned>(f.mes)} / day{static_cast<unsigned>(f.dia)};
    // The days are turned into seconds and rounded to the nearest one: 23:00 plus 0.25 adds 21600
    // seconds and lands at 05:00 of the next day.
    const sys_seconds momento = dia + hours{f.hora} + minutes{f.minuto} + seconds{f.segundo} +
                                seconds{std::llround(sqlite3_value_double(args[1]) * 86400.0)};
    // Flooring to whole days keeps the time of day positive when n is negative: 01:00 minus 0.5
    // gives 13:00 of the previous day.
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
    // Counts every byte that is not a UTF-8 continuation byte, so "año  " gives 3: the blanks are
    // trimmed and the two bytes of 'ñ' count once.
    sqlite3_int64 n = 0;
    for (const char c : t) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    sqlite3_result_int64(ctx, n);
}

} // namespace

void FuncionesSqlite::Registra(sqlite3* db) {
    // The collation is registered for UTF-8 text; statements name it as rz_ci.
    sqlite3_create_collation_v2(db, "rz_ci", SQLITE_UTF8, nullptr, ComparaSinMayusculas, nullptr);
    // getdate is left non-deterministic, since its value changes between calls, while the two
    // functions below are marked deterministic.
    sqlite3_create_function_v2(db, "getdate", 0, SQLITE_UTF8, nullptr, FnGetdate, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "rz_masdias", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               FnMasDias, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "len", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FnLen,
                               nullptr, nullptr, nullptr);
    // A statement that finds the file locked by another connection keeps retrying for
    // SqliteBase::kEsperaSegundos seconds, here given in milliseconds.
    sqlite3_busy_timeout(db, SqliteBase::kEsperaSegundos * 1000);
}

// Text columns hold at most their declared width, as on SQL Server, so both engines refuse
// the same values. SQLite itself keeps any length; triggers of this connection alone (kept
// in memory, the file is not changed) refuse a longer text with SQL Server's own words.
void FuncionesSqlite::ImponeAnchos(sqlite3* db) {
    // Every table name is gathered and the catalogue statement finalized before any trigger is
    // created, so the catalogue is not changed while it is being read.
    std::vector<std::string> tablas;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "select name from main.sqlite_master where type = 'table'", -1, &st,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            tablas.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        }
    }
    // sqlite3_finalize accepts a null statement, so this is also reached when preparing failed.
    sqlite3_finalize(st);
    for (const std::string& tabla : tablas) {
        std::string condiciones;
        const std::string pragma = "pragma main.table_info(" + Sql::Identificador(tabla) + ")";
        if (sqlite3_prepare_v2(db, pragma.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::string columna =
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
                int ancho = 0;
                const SqliteBase::Clase clase = SqliteBase::Clasifica(
                    reinterpret_cast<const char*>(sqlite3_column_text(st, 2)), ancho);
                // Only columns that SqliteBase::Clasifica reads as text or fixed text and for
                // which it gives a positive width get a check; other columns and undeclared widths
                // are skipped.
                if (ancho <= 0 || (clase.lectura != SqliteBase::Lectura::Texto &&
                                   clase.lectura != SqliteBase::Lectura::TextoFijo)) {
                    continue;
                }
                const std::string mensaje = "String or binary data would be truncated in table '" +
                                            tabla + "', column '" + columna + "' (" +
                                            std::to_string(ancho) + ").";
                // One condition per checked column: with a width of 30, a new value whose length
                // is more than 30 characters aborts the statement with the message built above.
                condiciones += " select raise(abort, " + Sql::Texto(mensaje) +
                               ") where length(new." + Sql::Identificador(columna) + ") > " +
                               std::to_string(ancho) + ";";
            }
        }
        sqlite3_finalize(st);
        // A table without any width to check gets no triggers.
        if (condiciones.empty()) {
            continue;
        }
        // Two triggers per table, named rz_ancho_<table>_insert and rz_ancho_<table>_update; "if
        // not exists" makes a second call on the same connection add nothing.
        for (const char* cuando : {"insert", "update"}) {
            const std::string disparador =
                "create temp trigger if not exists " +
                Sql::Identificador("rz_ancho_" + tabla + "_" + cuando) + " before " + cuando +
                " on main." + Sql::Identificador(tabla) + " begin" + condiciones + " end";
            sqlite3_exec(db, disparador.c_str(), nullptr, nullptr, nullptr);
        }
    }
}
