#include "data/EnlaceOdbc.h"

#include "base/Cp1252.h"
#include "base/Fecha.h"
#include "base/Utf16.h"
#include "data/CadenaOdbc.h"
#include "data/Campo.h"
#include "data/CursorMemoria.h"
#include "data/ErrorBD.h"

#include <algorithm>
#include <cstdlib>
#ifdef _WIN32
#include <windows.h> // the ODBC headers rely on its types there
#endif
#include <sql.h>
#include <sqlext.h>
#include <vector>

namespace {

int AdoDeSql(SQLSMALLINT tipo) {
    switch (tipo) {
    case SQL_CHAR:
        return adChar;
    case SQL_VARCHAR:
        return adVarChar;
    case SQL_LONGVARCHAR:
        return adLongVarChar;
    case SQL_WCHAR:
        return adWChar;
    case SQL_WVARCHAR:
        return adVarWChar;
    case SQL_WLONGVARCHAR:
        return adLongVarWChar;
    case SQL_INTEGER:
        return adInteger;
    case SQL_SMALLINT:
        return adSmallInt;
    case SQL_TINYINT:
        return adUnsignedTinyInt;
    case SQL_BIGINT:
        return adBigInt;
    case SQL_BIT:
        return adBoolean;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
        return adNumeric;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return adDouble;
    case SQL_REAL:
        return adSingle;
    case SQL_TYPE_DATE:
    case SQL_DATE:
        return adDBDate;
    case SQL_TYPE_TIMESTAMP:
    case SQL_TIMESTAMP:
        return adDBTimeStamp;
    default:
        return adVarChar;
    }
}

bool EsNumerico(int ado) {
    return ado == adNumeric || ado == adCurrency || ado == adDouble || ado == adSingle;
}
bool EsEntero(int ado) {
    return ado == adInteger || ado == adSmallInt || ado == adBigInt || ado == adTinyInt ||
           ado == adUnsignedTinyInt;
}
bool EsTextoSimple(int ado) {
    return ado == adChar || ado == adVarChar || ado == adLongVarChar;
}
bool EsTextoAncho(int ado) {
    return ado == adWChar || ado == adVarWChar || ado == adLongVarWChar;
}

// The first diagnostic record of a handle: the SQL state and the driver's message.
struct Diagnostico {
    std::string estado;
    long nativo = 0;
    std::string mensaje;
};

// Text as the wide ODBC calls take it, ended by a zero.
std::vector<SQLWCHAR> Ancho(const std::string& utf8) {
    const std::u16string texto = Utf16::DesdeUtf8(utf8);
    std::vector<SQLWCHAR> ancho(texto.size() + 1, 0);
    std::copy(texto.begin(), texto.end(), ancho.begin());
    return ancho;
}

// `n` wide characters as the program's UTF-8.
std::string DeAncho(const SQLWCHAR* ancho, std::size_t n) {
    std::u16string texto(n, u'\0');
    std::copy(ancho, ancho + n, texto.begin());
    return Utf16::AUtf8(texto);
}

Diagnostico Diagnostica(SQLSMALLINT tipoHandle, SQLHANDLE h) {
    Diagnostico d;
    SQLWCHAR estado[6] = {};
    SQLINTEGER nativo = 0;
    SQLWCHAR mensaje[SQL_MAX_MESSAGE_LENGTH + 1] = {};
    SQLSMALLINT largo = 0;
    for (SQLSMALLINT i = 1;; ++i) {
        const SQLRETURN rc = SQLGetDiagRecW(tipoHandle, h, i, estado, &nativo, mensaje,
                                            SQL_MAX_MESSAGE_LENGTH, &largo);
        if (!SQL_SUCCEEDED(rc)) {
            break;
        }
        const std::string esteEstado = DeAncho(estado, 5);
        // Informational records (a changed database or language) come before the error.
        if (d.mensaje.empty() || esteEstado != "01000") {
            d.estado = esteEstado;
            d.nativo = nativo;
            d.mensaje = DeAncho(mensaje, static_cast<std::size_t>(std::clamp<SQLSMALLINT>(
                                             largo, 0, SQL_MAX_MESSAGE_LENGTH)));
            if (d.estado != "01000") {
                break;
            }
        }
    }
    return d;
}

// A statement handle that is freed whatever happens.
class Sentencia {
public:
    explicit Sentencia(SQLHDBC hdbc) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &h_))) {
            h_ = SQL_NULL_HSTMT;
        }
    }
    ~Sentencia() {
        if (h_ != SQL_NULL_HSTMT) {
            SQLFreeHandle(SQL_HANDLE_STMT, h_);
        }
    }
    Sentencia(const Sentencia&) = delete;
    Sentencia& operator=(const Sentencia&) = delete;
    SQLHSTMT h() const { return h_; }

private:
    SQLHSTMT h_ = SQL_NULL_HSTMT;
};

// A parameter's value, held where the driver reads it while the statement runs.
struct Ligado {
    std::string texto;
    std::vector<SQLWCHAR> ancho;
    long long entero = 0;
    double decimal = 0;
    SQL_TIMESTAMP_STRUCT fecha{};
    SQLLEN indicador = 0;
};

// The column's whole value as the driver hands it over in `tipoC`, read in pieces; false for
// NULL.
bool LeeLargo(SQLHSTMT h, SQLUSMALLINT col, SQLSMALLINT tipoC, std::string& valor) {
    valor.clear();
    const std::size_t terminador =
        tipoC == SQL_C_CHAR ? 1 : (tipoC == SQL_C_WCHAR ? sizeof(SQLWCHAR) : 0);
    char trozo[4096];
    for (;;) {
        SQLLEN largo = 0;
        const SQLRETURN rc = SQLGetData(h, col, tipoC, trozo, sizeof trozo, &largo);
        if (rc == SQL_NO_DATA) {
            return true;
        }
        if (!SQL_SUCCEEDED(rc)) {
            return true; // nothing more can be read of it
        }
        if (largo == SQL_NULL_DATA) {
            return false;
        }
        const std::size_t cabe = sizeof trozo - terminador;
        const bool cortado = largo == SQL_NO_TOTAL || static_cast<std::size_t>(largo) > cabe;
        valor.append(trozo, cortado ? cabe : static_cast<std::size_t>(largo));
        if (!cortado) {
            return true;
        }
    }
}

} // namespace

class EnlaceOdbc::Datos {
public:
    SQLHENV henv = SQL_NULL_HENV;
    SQLHDBC hdbc = SQL_NULL_HDBC;
    bool conectado = false;
    // SQL Server's char and varchar columns hold Windows-1252 bytes; they are read as bytes
    // and converted here, because the driver's own conversion loses the five codes that the
    // code page leaves undefined.
    // The same server's nvarchar columns, statements and text parameters go as UTF-16.
    bool sqlServer = false;

    Datos() = default;
    Datos(const Datos&) = delete;
    Datos& operator=(const Datos&) = delete;
    ~Datos() {
        if (conectado) {
            SQLDisconnect(hdbc);
        }
        if (hdbc != SQL_NULL_HDBC) {
            SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
        }
        if (henv != SQL_NULL_HENV) {
            SQLFreeHandle(SQL_HANDLE_ENV, henv);
        }
    }

    // Connects through the wide call: the narrow one hands the driver the log-on values in
    // a code page of its choosing, and accented ones reach the server changed.
    void Conecta(const std::string& cadena) {
        if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv)) ||
            !SQL_SUCCEEDED(SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION,
                                         reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0)) ||
            !SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, henv, &hdbc))) {
            throw ErrorBD("Open", "No se pudo preparar el controlador ODBC (unixODBC).");
        }
        SQLSetConnectAttr(
            hdbc, SQL_ATTR_LOGIN_TIMEOUT,
            reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(CadenaOdbc::kEsperaLogin)), 0);
        std::vector<SQLWCHAR> texto = Ancho(cadena);
        const SQLRETURN rc = SQLDriverConnectW(hdbc, nullptr, texto.data(), SQL_NTS, nullptr, 0,
                                               nullptr, SQL_DRIVER_NOPROMPT);
        if (!SQL_SUCCEEDED(rc)) {
            const Diagnostico d = Diagnostica(SQL_HANDLE_DBC, hdbc);
            throw ErrorBD("Open",
                          d.mensaje.empty() ? "El controlador ODBC no pudo conectar." : d.mensaje);
        }
        conectado = true;
        SQLCHAR producto[128] = {};
        SQLSMALLINT largo = 0;
        SQLGetInfo(hdbc, SQL_DBMS_NAME, producto, sizeof producto, &largo);
        sqlServer = std::string(reinterpret_cast<const char*>(producto)).find("SQL Server") !=
                    std::string::npos;
    }

    // Runs a statement text as it stands, in one request. To SQL Server it goes as UTF-16;
    // other drivers (the SQLite one has no wide calls, and the driver manager would turn
    // UTF-16 into Latin-1 for it) take the program's UTF-8 as it is.
    SQLRETURN EjecutaTexto(SQLHSTMT h, const std::string& sql) const {
        if (sqlServer) {
            std::vector<SQLWCHAR> texto = Ancho(sql);
            return SQLExecDirectW(h, texto.data(), SQL_NTS);
        }
        std::string texto = sql;
        return SQLExecDirect(h, reinterpret_cast<SQLCHAR*>(texto.data()), SQL_NTS);
    }

    // A value of column `col` of the current row, read as its type asks.
    Valor Lee(SQLHSTMT h, SQLUSMALLINT col, int ado, bool conHora) const {
        std::string s;
        if (EsTextoSimple(ado)) {
            if (!LeeLargo(h, col, sqlServer ? SQL_C_BINARY : SQL_C_CHAR, s)) {
                return Valor();
            }
            return Valor(sqlServer ? Cp1252::AUtf8(s) : s);
        }
        if (sqlServer && EsTextoAncho(ado)) {
            if (!LeeLargo(h, col, SQL_C_WCHAR, s)) {
                return Valor();
            }
            return Valor(
                DeAncho(reinterpret_cast<const SQLWCHAR*>(s.data()), s.size() / sizeof(SQLWCHAR)));
        }
        if (ado == adDBTimeStamp || ado == adDBDate) {
            SQL_TIMESTAMP_STRUCT t{};
            SQLLEN largo = 0;
            if (!SQL_SUCCEEDED(SQLGetData(h, col, SQL_C_TYPE_TIMESTAMP, &t, sizeof t, &largo)) ||
                largo == SQL_NULL_DATA) {
                return Valor();
            }
            // The time of day is dropped, as the screens expect of a date-time column.
            return conHora ? Valor(Fecha{t.year, t.month, t.day, t.hour, t.minute, t.second})
                           : Valor(Fecha{t.year, t.month, t.day, 0, 0, 0});
        }
        if (!LeeLargo(h, col, SQL_C_CHAR, s)) {
            return Valor();
        }
        char* fin = nullptr;
        if (EsNumerico(ado)) {
            const double d = std::strtod(s.c_str(), &fin);
            return fin != s.c_str() && *fin == '\0' ? Valor(d) : Valor(std::move(s));
        }
        if (EsEntero(ado)) {
            const long long n = std::strtoll(s.c_str(), &fin, 10);
            return fin != s.c_str() && *fin == '\0' ? Valor(n) : Valor(std::move(s));
        }
        if (ado == adBoolean) {
            return Valor(s == "1" || s == "true" || s == "TRUE");
        }
        return Valor(std::move(s));
    }

    SQLRETURN Liga(SQLHSTMT h, SQLUSMALLINT n, const Valor& v, Ligado& l) const {
        if (v.EsNulo()) {
            l.indicador = SQL_NULL_DATA;
            return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr,
                                    0, &l.indicador);
        }
        if (v.EsLogico() || v.EsEntero()) {
            l.entero = v.Entero();
            return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                    &l.entero, 0, nullptr);
        }
        if (v.EsDecimal()) {
            l.decimal = v.Numero();
            return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                    &l.decimal, 0, nullptr);
        }
        if (v.EsFecha()) {
            const Fecha f = v.ComoFecha();
            l.fecha = {static_cast<SQLSMALLINT>(f.anio),
                       static_cast<SQLUSMALLINT>(f.mes),
                       static_cast<SQLUSMALLINT>(f.dia),
                       static_cast<SQLUSMALLINT>(f.hora),
                       static_cast<SQLUSMALLINT>(f.minuto),
                       static_cast<SQLUSMALLINT>(f.segundo),
                       0};
            return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP,
                                    19, 0, &l.fecha, 0, nullptr);
        }
        l.texto = v.Texto();
        if (sqlServer) {
            // As Unicode, which no code page conversion can spoil.
            l.ancho = Ancho(l.texto);
            const std::size_t caracteres = l.ancho.size() - 1;
            l.indicador = static_cast<SQLLEN>(caracteres * sizeof(SQLWCHAR));
            return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_WCHAR, SQL_WVARCHAR,
                                    std::max<std::size_t>(caracteres, 1), 0, l.ancho.data(),
                                    static_cast<SQLLEN>(l.ancho.size() * sizeof(SQLWCHAR)),
                                    &l.indicador);
        }
        l.indicador = static_cast<SQLLEN>(l.texto.size());
        return SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                std::max<std::size_t>(l.texto.size(), 1), 0, l.texto.data(),
                                static_cast<SQLLEN>(l.texto.size() + 1), &l.indicador);
    }
};

EnlaceOdbc::EnlaceOdbc(const std::string& cadenaOdbc) : d_(std::make_unique<Datos>()) {
    d_->Conecta(cadenaOdbc);
}

EnlaceOdbc::~EnlaceOdbc() {
    // A link is never closed inside a transaction that someone forgot.
    Deshace();
}

void EnlaceOdbc::Falla(const char* operacion, short tipoHandle, void* handle) {
    const Diagnostico d = Diagnostica(tipoHandle, handle);
    if (d.estado.rfind("08", 0) == 0) {
        vigente_ = false; // the link to the server is gone
    }
    throw ErrorBD(operacion, d.mensaje.empty()
                                 ? "El controlador ODBC no dio el motivo (estado " + d.estado + ")."
                                 : d.mensaje);
}

void EnlaceOdbc::EnviaLote(std::span<const std::string> sentencias) {
    std::string lote;
    for (const std::string& sql : sentencias) {
        lote += sql;
        lote += '\n';
    }
    Viaja(static_cast<long>(sentencias.size()));
    EjecutaTexto(lote);
}

void EnlaceOdbc::EjecutaTexto(const std::string& sql) {
    Sentencia st(d_->hdbc);
    if (st.h() == SQL_NULL_HSTMT) {
        Falla("Execute", SQL_HANDLE_DBC, d_->hdbc);
    }
    // Sent as it stands, as one batch: no statement is prepared on the server.
    SQLRETURN rc = d_->EjecutaTexto(st.h(), sql);
    // A batch answers each statement in turn; a refusal of any of them is the batch's.
    while (rc != SQL_NO_DATA) {
        if (!SQL_SUCCEEDED(rc) && rc != SQL_NEED_DATA) {
            Falla("Execute", SQL_HANDLE_STMT, st.h());
        }
        rc = SQLMoreResults(st.h());
    }
}

std::unique_ptr<Cursor> EnlaceOdbc::Consulta(const std::string& sql) {
    return Consulta(sql, {});
}

std::unique_ptr<Cursor> EnlaceOdbc::Consulta(const std::string& sql,
                                             const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, false);
}

std::unique_ptr<Cursor> EnlaceOdbc::ConsultaConHora(const std::string& sql,
                                                    const std::vector<Valor>& parametros) {
    return Abre(sql, parametros, true);
}

std::unique_ptr<Cursor> EnlaceOdbc::Abre(const std::string& sql,
                                         const std::vector<Valor>& parametros, bool conHora) {
    Viaja();
    Sentencia st(d_->hdbc);
    const SQLHSTMT h = st.h();
    if (h == SQL_NULL_HSTMT) {
        Falla("Open", SQL_HANDLE_DBC, d_->hdbc);
    }
    std::vector<Ligado> ligados(parametros.size());
    for (std::size_t i = 0; i < parametros.size(); ++i) {
        if (!SQL_SUCCEEDED(
                d_->Liga(h, static_cast<SQLUSMALLINT>(i + 1), parametros[i], ligados[i]))) {
            Falla("Open", SQL_HANDLE_STMT, h);
        }
    }
    const SQLRETURN rc = d_->EjecutaTexto(h, sql);
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        Falla("Open", SQL_HANDLE_STMT, h);
    }
    auto cursor = std::make_unique<CursorMemoria>();
    SQLSMALLINT n = 0;
    SQLNumResultCols(h, &n);
    for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(n); ++i) {
        SQLWCHAR nombre[256] = {};
        SQLSMALLINT largo = 0;
        SQLSMALLINT tipo = 0;
        SQLULEN tamano = 0;
        SQLSMALLINT decimales = 0;
        SQLSMALLINT nulos = 0;
        SQLDescribeColW(h, i, nombre, 255, &largo, &tipo, &tamano, &decimales, &nulos);
        cursor->columnas.push_back(
            {DeAncho(nombre, static_cast<std::size_t>(std::clamp<SQLSMALLINT>(largo, 0, 255))),
             AdoDeSql(tipo)});
    }
    // The whole result is read now, so that the link is free for the next statement.
    SQLRETURN f = n > 0 ? SQLFetch(h) : SQL_NO_DATA;
    while (SQL_SUCCEEDED(f)) {
        std::vector<Valor> valores;
        valores.reserve(cursor->columnas.size());
        for (std::size_t i = 0; i < cursor->columnas.size(); ++i) {
            valores.push_back(
                d_->Lee(h, static_cast<SQLUSMALLINT>(i + 1), cursor->columnas[i].tipoAdo, conHora));
        }
        cursor->filas.push_back(std::move(valores));
        f = SQLFetch(h);
    }
    if (f != SQL_NO_DATA) {
        Falla("Open", SQL_HANDLE_STMT, h);
    }
    return cursor;
}

void EnlaceOdbc::Comienza() {
    Viaja();
    if (!SQL_SUCCEEDED(SQLSetConnectAttr(d_->hdbc, SQL_ATTR_AUTOCOMMIT,
                                         reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0))) {
        const Diagnostico d = Diagnostica(SQL_HANDLE_DBC, d_->hdbc);
        Deshace();
        throw ErrorBD("BeginTrans",
                      d.mensaje.empty() ? "El servidor no inició la transacción." : d.mensaje);
    }
}

void EnlaceOdbc::Confirma() {
    Viaja();
    if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, d_->hdbc, SQL_COMMIT))) {
        Falla("CommitTrans", SQL_HANDLE_DBC, d_->hdbc);
    }
    // Committed: back to autocommit. The driver began the next transaction with the commit
    // and now ends it, which is one more request to the server.
    Viaja(0);
    SQLSetConnectAttr(d_->hdbc, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

void EnlaceOdbc::Deshace() noexcept {
    if (d_->hdbc == SQL_NULL_HDBC) {
        return;
    }
    // Ending the transaction first: switching autocommit back on would commit it.
    if (EnTransaccion()) {
        Viaja();
        if (!SQL_SUCCEEDED(SQLEndTran(SQL_HANDLE_DBC, d_->hdbc, SQL_ROLLBACK))) {
            vigente_ = false; // a link that cannot roll back is not given out again
        }
        Viaja(0); // as after a commit, the driver ends the transaction it began next
    }
    SQLSetConnectAttr(d_->hdbc, SQL_ATTR_AUTOCOMMIT,
                      reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
}

bool EnlaceOdbc::EnTransaccion() const {
    SQLULEN modo = SQL_AUTOCOMMIT_ON;
    if (!SQL_SUCCEEDED(SQLGetConnectAttr(d_->hdbc, SQL_ATTR_AUTOCOMMIT, &modo, 0, nullptr))) {
        return false;
    }
    return modo == SQL_AUTOCOMMIT_OFF;
}
