#include "EnlaceOdbc.h"

#include "Cadena.h"
#include "Campo.h"
#include "ErrorBD.h"
#include "Fecha.h"
#include "SinComprobarVptr.h"
#include "Sql.h"

#include <cstdlib>
#include <ctime>
#include <soci/odbc/soci-odbc.h>
#include <soci/soci.h>
#include <vector>

namespace {

// Seconds a log-in may take before the driver gives up on a server that does not answer.
constexpr int kEsperaLogin = 10;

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

// The ODBC handle under a SOCI statement. SOCI's library exports no type information for
// its backends, so the sanitizer's check of this downcast is left out.
SIN_COMPROBAR_VPTR SQLHSTMT SentenciaCruda(soci::statement& st) {
    return static_cast<soci::odbc_statement_backend*>(st.get_backend())->hstmt_;
}

// A value as the callers expect it for the column's type, whatever the driver handed over
// (the SQLite driver, for one, gives decimals and bits as text).
Valor Convierte(const soci::row& fila, std::size_t i, int ado) {
    if (fila.get_indicator(i) == soci::i_null) {
        return Valor();
    }
    switch (fila.get_properties(i).get_data_type()) {
    case soci::dt_string:
    case soci::dt_xml: {
        std::string s = fila.get<std::string>(i);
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
        Fecha f;
        if ((ado == adDBTimeStamp || ado == adDBDate) && Fecha::DesdeIso(s, f)) {
            return Valor(f.SoloFecha());
        }
        return Valor(std::move(s));
    }
    case soci::dt_integer:
        if (ado == adBoolean) {
            return Valor(fila.get<int>(i) != 0);
        }
        return Valor(fila.get<int>(i));
    case soci::dt_long_long:
        return Valor(fila.get<long long>(i));
    case soci::dt_unsigned_long_long:
        return Valor(static_cast<long long>(fila.get<unsigned long long>(i)));
    case soci::dt_double:
        if (EsEntero(ado)) {
            return Valor(static_cast<long long>(fila.get<double>(i)));
        }
        return Valor(fila.get<double>(i));
    case soci::dt_date: {
        const std::tm t = fila.get<std::tm>(i);
        return Valor(Fecha{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, 0, 0, 0});
    }
    default:
        return Valor();
    }
}

// The whole result, read at once.
class CursorMemoria final : public Cursor {
public:
    std::vector<Columna> columnas;
    std::vector<std::vector<Valor>> filas;
    std::size_t actual = 0;

    bool HayFila() const override { return actual < filas.size(); }
    bool Siguiente() override {
        if (actual < filas.size()) {
            ++actual;
        }
        return HayFila();
    }
    int Columnas() const override { return static_cast<int>(columnas.size()); }
    const Columna& DeColumna(int i) const override {
        return columnas.at(static_cast<std::size_t>(i));
    }
    Valor Dato(int i) const override { return filas.at(actual).at(static_cast<std::size_t>(i)); }
};

} // namespace

class EnlaceOdbc::Datos {
public:
    soci::session sesion;
};

EnlaceOdbc::EnlaceOdbc(const std::string& cadenaOdbc) : d_(std::make_unique<Datos>()) {
    try {
        d_->sesion.open(soci::odbc, cadenaOdbc);
    } catch (const soci::odbc_soci_error& e) {
        const std::string mensaje = reinterpret_cast<const char*>(e.odbc_error_message());
        throw ErrorBD("Open", mensaje.empty() ? std::string(e.what()) : mensaje);
    } catch (const soci::soci_error& e) {
        throw ErrorBD("Open", e.what());
    }
}

EnlaceOdbc::~EnlaceOdbc() = default;

namespace {

[[noreturn]] void Falla(const char* operacion, const soci::odbc_soci_error& e, bool& vigente) {
    const std::string estado = reinterpret_cast<const char*>(e.odbc_error_code());
    if (estado.rfind("08", 0) == 0) {
        vigente = false; // the link to the server is gone
    }
    const std::string mensaje = reinterpret_cast<const char*>(e.odbc_error_message());
    throw ErrorBD(operacion, mensaje.empty() ? std::string(e.what()) : mensaje);
}

} // namespace

void EnlaceOdbc::Ejecuta(const std::string& sql) {
    try {
        d_->sesion << sql;
    } catch (const soci::odbc_soci_error& e) {
        Falla("Execute", e, vigente_);
    } catch (const soci::soci_error& e) {
        throw ErrorBD("Execute", e.what());
    }
}

std::unique_ptr<Cursor> EnlaceOdbc::Consulta(const std::string& sql) {
    return Consulta(sql, {});
}

namespace {

// A parameter's value, held where the driver reads it while the statement runs.
struct Ligado {
    std::string texto;
    long long entero = 0;
    double decimal = 0;
    std::tm fecha{};
    soci::indicator indicador = soci::i_ok;
};

void Liga(soci::statement& st, const Valor& v, Ligado& l) {
    if (v.EsNulo()) {
        l.indicador = soci::i_null;
        st.exchange(soci::use(l.texto, l.indicador));
    } else if (v.EsLogico() || v.EsEntero()) {
        l.entero = v.Entero();
        st.exchange(soci::use(l.entero));
    } else if (v.EsDecimal()) {
        l.decimal = v.Numero();
        st.exchange(soci::use(l.decimal));
    } else if (v.EsFecha()) {
        const Fecha f = v.ComoFecha();
        l.fecha.tm_year = f.anio - 1900;
        l.fecha.tm_mon = f.mes - 1;
        l.fecha.tm_mday = f.dia;
        l.fecha.tm_hour = f.hora;
        l.fecha.tm_min = f.minuto;
        l.fecha.tm_sec = f.segundo;
        st.exchange(soci::use(l.fecha));
    } else {
        l.texto = v.Texto();
        st.exchange(soci::use(l.texto));
    }
}

} // namespace

std::unique_ptr<Cursor> EnlaceOdbc::Consulta(const std::string& sql,
                                             const std::vector<Valor>& parametros) {
    auto cursor = std::make_unique<CursorMemoria>();
    std::vector<Ligado> ligados(parametros.size());
    try {
        soci::row fila;
        soci::statement st(d_->sesion);
        st.exchange(soci::into(fila));
        for (std::size_t i = 0; i < parametros.size(); ++i) {
            Liga(st, parametros[i], ligados[i]);
        }
        st.alloc();
        st.prepare(sql);
        st.define_and_bind();
        bool hay = st.execute(true);
        SQLHSTMT h = SentenciaCruda(st);
        SQLSMALLINT n = 0;
        SQLNumResultCols(h, &n);
        for (SQLUSMALLINT i = 1; i <= static_cast<SQLUSMALLINT>(n); ++i) {
            SQLCHAR nombre[256] = {};
            SQLSMALLINT largo = 0;
            SQLSMALLINT tipo = 0;
            SQLULEN tamano = 0;
            SQLSMALLINT decimales = 0;
            SQLSMALLINT nulos = 0;
            SQLDescribeCol(h, i, nombre, sizeof nombre, &largo, &tipo, &tamano, &decimales, &nulos);
            cursor->columnas.push_back({reinterpret_cast<const char*>(nombre), AdoDeSql(tipo)});
        }
        while (hay) {
            std::vector<Valor> valores;
            valores.reserve(fila.size());
            for (std::size_t i = 0; i < fila.size(); ++i) {
                const int ado =
                    i < cursor->columnas.size() ? cursor->columnas[i].tipoAdo : adVarChar;
                valores.push_back(Convierte(fila, i, ado));
            }
            cursor->filas.push_back(std::move(valores));
            hay = st.fetch();
        }
    } catch (const soci::odbc_soci_error& e) {
        Falla("Open", e, vigente_);
    } catch (const soci::soci_error& e) {
        throw ErrorBD("Open", e.what());
    }
    return cursor;
}

std::string EnlaceOdbc::Llave(const std::string& valor) {
    const bool simple = valor.find_first_of(";{}=") == std::string::npos &&
                        (valor.empty() || (valor.front() != ' ' && valor.back() != ' '));
    if (simple) {
        return valor;
    }
    return Sql::Delimita(valor, '{', '}');
}

std::string EnlaceOdbc::Cadena(const ParametrosBD& p) {
    if (!p.odbc.empty()) {
        return p.odbc;
    }
#ifdef _WIN32
    std::string s = "DRIVER={SQL Server};Server=" + Llave(Cadena::Recorta(p.servidor)) + ";";
#else
    // FreeTDS takes the port apart; host\instance it resolves itself.
    std::string host = Cadena::Recorta(p.servidor);
    std::string puerto;
    const auto coma = host.rfind(',');
    if (coma != std::string::npos) {
        puerto = Cadena::Recorta(host.substr(coma + 1));
        host = Cadena::Recorta(host.substr(0, coma));
    }
    std::string s = "DRIVER={FreeTDS};Server=" + Llave(host) + ";";
    if (!puerto.empty()) {
        s += "Port=" + Llave(puerto) + ";";
    }
#endif
    if (!p.base.empty()) {
        s += "Database=" + Llave(p.base) + ";";
    }
    if (p.integrada) {
        s += "Trusted_Connection=Yes;";
    } else {
        s += "UID=" + Llave(p.usuario) + ";PWD=" + Llave(p.clave) + ";";
    }
#ifndef _WIN32
    s += "TDS_Version=7.4;ClientCharset=UTF-8;DMConnAttr=SQL_ATTR_LOGIN_TIMEOUT=" +
         std::to_string(kEsperaLogin) + ";";
#endif
    return s;
}
