/*
 * Wraps a prepared SQLite statement as a forward-only Cursor over its rows. The constructor takes
 * the first step before anything else, then settles how each column will be read, from its
 * declared type or, for an expression, from the first row's value. Dato applies that reading to
 * the current row, and a value the reading cannot take falls back to its storage class. The
 * statement is reset once the rows run out or a step fails, and finalized with the cursor.
 */
#include "data/CursorSqlite.h"

#include "base/Fecha.h"
#include "data/Campo.h"
#include "data/ErrorBD.h"

#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <vector>

using namespace sqlite_api;

namespace {

using Lectura = SqliteBase::Lectura;

// The whole text must be the number. "42" gives 42, while "42a", "" or a value beyond long long
// (errno set) give false.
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
    // Only exactly 10 or 19 bytes with dashes, a space and colons at fixed places take the quick
    // way. Digits 0-3 are the year, 5-6 the month and 8-9 the day; 11-12, 14-15 and 17-18 are the
    // hour, minute and second.
    if ((n == 10 || n == 19) && p[4] == '-' && p[7] == '-' &&
        sonDigitos({0, 1, 2, 3, 5, 6, 8, 9}) &&
        (n == 10 ||
         (p[10] == ' ' && p[13] == ':' && p[16] == ':' && sonDigitos({11, 12, 14, 15, 17, 18})))) {
        f = Fecha{dig(0) * 1000 + dig(1) * 100 + dig(2) * 10 + dig(3), dig(5) * 10 + dig(6),
                  dig(8) * 10 + dig(9)};
        if (n == 19) {
            f.hora = dig(11) * 10 + dig(12);
            f.minuto = dig(14) * 10 + dig(15);
            f.segundo = dig(17) * 10 + dig(18);
        }
        // A text of the right shape with month 13 or day 32 gives false here and never reaches
        // DesdeIso.
        return f.mes >= 1 && f.mes <= 12 && f.dia >= 1 && f.dia <= 31;
    }
    return Fecha::DesdeIso(
        std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)), f);
}

// A query's rows, read straight from the SQLite statement as they come.
class FilasSqlite final : public Cursor {
public:
    FilasSqlite(std::shared_ptr<Enlace> dueno, sqlite3* db, sqlite3_stmt* st, std::string base,
                bool conHora)
        : dueno_(std::move(dueno)), db_(db), st_(st), base_(std::move(base)), conHora_(conHora) {
        try {
            // The first row is fetched before the columns are read, since an expression column is
            // typed by that row's value. On failure the statement is finalized here, because the
            // destructor does not run for an object whose constructor threw.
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
            const SqliteBase::Clase c =
                SqliteBase::Clasifica(sqlite3_column_decltype(st_, i), anchos_[k]);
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
                // This is decided on the first row alone. A 19-byte text that reads as a date-time
                // makes the whole column a date column, with no row the column is taken as text,
                // and later rows that do not read as dates come out by their storage class.
                if (clase == SQLITE_TEXT && sqlite3_column_bytes(st_, i) == 19 &&
                    LeeFecha(sqlite3_column_text(st_, i), 19, f)) {
                    lecturas_[k] = Lectura::Fecha;
                    columnas_[k].tipoAdo = adDBTimeStamp;
                }
            }
        }
    }

    ~FilasSqlite() override { sqlite3_finalize(st_); }
    FilasSqlite(const FilasSqlite&) = delete;
    FilasSqlite& operator=(const FilasSqlite&) = delete;

    bool HayFila() const override { return hayFila_; }

    bool Siguiente() override {
        // After the last row the statement has been reset, and stepping it again would run the
        // query anew, so the end stays the end.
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
        // NULL is checked before any reading, so it gives an empty Valor whatever the column's
        // type.
        if (clase == SQLITE_NULL) {
            return Valor();
        }
        switch (lectura) {
        case Lectura::Texto:
            return Valor(Texto(i));
        case Lectura::TextoFijo: {
            std::string t = Texto(i);
            int largo = 0;
            // Counts characters, not bytes, by skipping UTF-8 continuation bytes. "año" is 4 bytes
            // but 3 characters, so in a column 5 wide it gets 2 spaces.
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
                return Valor(conHora_ ? f : f.SoloFecha());
            }
            return PorClase(i, clase);
        }
        case Lectura::Logico:
            if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT) {
                return Valor(sqlite3_column_double(st_, i) != 0);
            }
            return PorClase(i, clase);
        case Lectura::Entero:
            // An integer stored as text, such as "42", comes back as the number; integer and float
            // values go by their class.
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
                // Numeric text is given as parsed, and stored numbers are read as double, so an
                // integer 3 gives 3.0.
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
        // The text is asked for before its length, so the length counted is that of the UTF-8 text
        // SQLite just produced; a null pointer gives empty text.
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
        // The reason is read first. The statement is then reset so it holds no read, and the error
        // goes out under the caller's operation name.
        const std::string m = SqliteBase::Mensaje(db_, rc, base_);
        sqlite3_reset(st_);
        throw ErrorBD(operacion, m);
    }

    std::shared_ptr<Enlace> dueno_; // keeps the connection open while the rows are read
    sqlite3* db_;
    sqlite3_stmt* st_;
    std::string base_;
    bool conHora_;
    bool hayFila_ = false;
    std::vector<Columna> columnas_;
    std::vector<Lectura> lecturas_;
    std::vector<int> anchos_;
};

} // namespace

std::unique_ptr<Cursor> CursorSqlite::Abre(std::shared_ptr<Enlace> dueno, sqlite3* db,
                                           sqlite3_stmt* st, const std::string& base,
                                           bool conHora) {
    return std::make_unique<FilasSqlite>(std::move(dueno), db, st, base, conHora);
}
