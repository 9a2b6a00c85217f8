/*
 * Builds SELECT statements from a table name, a field list and optional clauses, runs them through
 * a RecordSet on the program's connection, and turns each row into a Fila. Quotes are rewritten as
 * single quotes, and names and clauses are lowercased, except for text inside the condition's
 * literals. Each field's type letter decides how its column is read back: L as a logical, D as a
 * date, the rest with whole numbers as integers. A field whose expression is bitmap is left out of
 * the query but gets an empty text slot in each row.
 */
#include "data/sqlado.h"

#include "base/Cadena.h"
#include "data/RecordSet.h"

#include <cctype>
#include <cmath>

namespace {

bool EsMarcador(const SqlAdoCampo& campo) {
    return Cadena::Minusculas(campo.expresion) == "bitmap";
}

// The upper-cased first letter of the field's type, or '\0' when the type is empty, so l and L
// both mean logical.
char Letra(const SqlAdoCampo& campo) {
    return campo.tipo.empty()
               ? '\0'
               : static_cast<char>(std::toupper(static_cast<unsigned char>(campo.tipo[0])));
}

// Whole numbers come back as integers, whatever the column's type; the rest as read.
Valor Normaliza(const Valor& v) {
    if (v.EsDecimal()) {
        const double d = v.Numero();
        // Only finite values with no fraction and a size below 9e15 become integers, which keeps
        // them within what a double holds exactly: 42.0 becomes 42, while 42.5 and 1e16 stay
        // decimals.
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
            return Valor(static_cast<long long>(d));
        }
    }
    return v;
}

Valor Logico(const Valor& v) {
    if (v.EsLogico()) {
        return v; // a bit column is a logical already
    }
    const std::string t = v.Texto();
    // Any other value is true when its text starts with T or S, upper case only: "Si" is true, "t"
    // and an empty text are false.
    return Valor(!t.empty() && (t[0] == 'T' || t[0] == 'S'));
}

// Reads cuantos digits from position desde into n; false as soon as one is missing or is not a
// digit.
bool Digitos(const std::string& s, std::size_t desde, std::size_t cuantos, int& n) {
    n = 0;
    for (std::size_t i = desde; i < desde + cuantos; ++i) {
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) {
            return false;
        }
        n = n * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

// Makes every literal single-quoted: the apostrophes of a double-quoted literal are doubled, so
// "O'Neil" becomes 'O''Neil', while a double quote inside a single-quoted literal stays as it is.
// An unclosed literal runs to the end of the text.
std::string QUITACOMILLA(const std::string& cTexto) {
    std::string r;
    r.reserve(cTexto.size());
    char abierta = '\0'; // quote that opened the literal being walked, '\0' outside one
    for (const char c : cTexto) {
        if (abierta == '\0') {
            if (c == '"' || c == '\'') {
                abierta = c;
                r += '\'';
            } else {
                r += c;
            }
        } else if (c == abierta) {
            abierta = '\0';
            r += '\'';
        } else if (abierta == '"' && c == '\'') {
            r += "''";
        } else {
            r += c;
        }
    }
    return r;
}

// Lowercases everything outside quotes and copies literals unchanged, so the values the condition
// compares keep their case.
std::string CHECACONDICION(const std::string& cCondicion) {
    std::string r;
    r.reserve(cCondicion.size());
    char abierta = '\0';
    for (const char c : cCondicion) {
        if (abierta == '\0') {
            if (c == '"' || c == '\'') {
                abierta = c;
                r += c;
            } else {
                r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
        } else {
            if (c == abierta) {
                abierta = '\0';
            }
            r += c;
        }
    }
    return r;
}

// A null value becomes the empty value of its column's type: 0 for integer and numeric columns,
// empty text for character columns, kFechaVacia for timestamps, and a default Valor for any other
// type.
Valor ADOVALTYPE(const Campo& oField) {
    if (!oField.Value.EsNulo()) {
        return oField.Value;
    }
    switch (oField.Type) {
    case adInteger:
    case adNumeric:
        return Valor(0);
    case adVarChar:
    case adChar:
        return Valor(std::string());
    case adDBTimeStamp:
        return Valor(kFechaVacia);
    default:
        return Valor();
    }
}

Valor CHARTODATE(const Valor& xValor) {
    if (xValor.EsFecha()) {
        return xValor;
    }
    if (xValor.EsTexto()) {
        const std::string& t = xValor.Texto();
        int anio = 0;
        int mes = 0;
        int dia = 0;
        // Accepts text shaped like yyyy-mm-dd with any separators, with month 1 to 12 and day 1 to
        // 31 whatever the month; characters after the tenth are ignored and the time is zero.
        // Anything else, non-text values included, gives kFechaVacia.
        if (t.size() >= 10 && Digitos(t, 0, 4, anio) && Digitos(t, 5, 2, mes) &&
            Digitos(t, 8, 2, dia) && mes >= 1 && mes <= 12 && dia >= 1 && dia <= 31) {
            return Valor(Fecha{anio, mes, dia, 0, 0, 0});
        }
    }
    return Valor(kFechaVacia);
}

std::string SqlAdoSentencia(const std::string& cTabla, const SqlAdoCampos& aFields,
                            const std::string& cCondition, const std::string& cOrder,
                            const std::string& cJoin, int nDistinct, const std::string& cGroup) {
    const std::string tabla = Cadena::Minusculas(cTabla);
    const std::string orden = Cadena::Minusculas(cOrder);
    const std::string join = Cadena::Minusculas(cJoin);

    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < aFields.size(); ++i) {
        const SqlAdoCampo& campo = aFields[i];
        if (EsMarcador(campo)) {
            continue;
        }
        // nDistinct counts from 1 over the whole list, the placeholder included; a join gives each
        // field without a dot the table as its prefix.
        if (nDistinct > 0 && static_cast<std::size_t>(nDistinct) == i + 1) {
            sql += "DISTINCT ";
        }
        if (!join.empty() && campo.expresion.find('.') == std::string::npos) {
            sql += tabla + ".";
        }
        sql += campo.expresion;
        sql += ",";
    }
    // The whole select list is lowercased, literals in field expressions included.
    sql = Cadena::Minusculas(sql);
    sql.pop_back(); // the last comma (or, with no field at all, the blank after "select")
    sql += " FROM " + tabla;
    if (!join.empty()) {
        sql += " " + join;
    }
    // A condition of blanks alone is no condition: it would give an empty WHERE clause.
    const std::string condicion = Cadena::Recorta(CHECACONDICION(QUITACOMILLA(cCondition)));
    if (!condicion.empty()) {
        sql += " WHERE (" + condicion + ")";
    }
    if (!cGroup.empty()) {
        sql += " GROUP BY " + Cadena::Minusculas(cGroup);
    }
    if (!orden.empty()) {
        sql += " ORDER BY " + orden;
    }
    // A second pass leaves single-quoted literals as they are, doubled apostrophes included,
    // because each pair closes and reopens a literal; it still rewrites double quotes that the
    // field list, join, group or order carry.
    return QUITACOMILLA(sql);
}

std::vector<Fila> SQLQUERY(clsConexion& oCnx, const std::string& cTabla,
                           const SqlAdoCampos& aFields, const std::string& cCondition,
                           const std::string& cOrder, const std::string& cJoin, bool /*lNum_Emp*/,
                           int nDistinct, const std::string& cGroup, bool lMulti) {
    RecordSet oRs;
    oRs.ActiveConnection(oCnx.Conexion());
    oRs.Open(SqlAdoSentencia(cTabla, aFields, cCondition, cOrder, cJoin, nDistinct, cGroup));

    std::size_t marcador = 0; // position of the placeholder in the field list, from 1
    // Only the first bitmap field counts as the placeholder.
    for (std::size_t i = 0; i < aFields.size() && marcador == 0; ++i) {
        if (EsMarcador(aFields[i])) {
            marcador = i + 1;
        }
    }

    std::vector<Fila> resultado;
    Fila plano;
    const auto columnas = static_cast<std::size_t>(oRs.FieldsCount());
    while (!oRs.Eof()) {
        Fila fila;
        fila.reserve(columnas + (marcador > 0 ? 1 : 0));
        for (std::size_t n = 1; n <= columnas; ++n) {
            std::size_t entrada = n; // the field-list entry of column n, from 1
            // The recordset has no column for the placeholder, so from it on, column n takes its
            // letter from entry n+1: with fields A, bitmap, C, column 2 first gets the empty slot
            // and then reads C's letter.
            if (marcador > 0 && n >= marcador) {
                if (n == marcador) {
                    fila.emplace_back(std::string());
                }
                entrada = n + 1;
            }
            // Nulls are replaced by their type's empty value before the letter's conversion.
            const Valor valor = ADOVALTYPE(oRs.Fields(static_cast<int>(n - 1)));
            // A column beyond the field list has no letter and is read as a plain value.
            const char letra = entrada <= aFields.size() ? Letra(aFields[entrada - 1]) : '\0';
            if (letra == 'L') {
                fila.push_back(Logico(valor));
            } else if (letra == 'D') {
                fila.push_back(CHARTODATE(valor));
            } else if (lMulti) {
                fila.push_back(Normaliza(valor));
            } else {
                plano.push_back(Normaliza(valor));
            }
        }
        // A placeholder that ends the list still gets its slot.
        if (marcador > 0 && marcador == columnas + 1) {
            fila.emplace_back(std::string());
        }
        if (lMulti) {
            resultado.push_back(std::move(fila));
        }
        oRs.MoveNext();
    }
    oRs.Close();
    // With lMulti false, the result is one flat Fila holding, in order, the plain values of every
    // row, or no Fila at all when none was read.
    if (!lMulti && !plano.empty()) {
        resultado.push_back(std::move(plano));
    }
    return resultado;
}

std::vector<Fila> SQLSELECT(clsConexion& oCnx, const std::string& cTabla,
                            const SqlAdoCampos& aFields, const std::string& cCondition,
                            const std::string& cOrder, const std::string& cJoin, bool lNum_Emp,
                            int nDistinct, const std::string& cGroup, bool lMulti) {
    // Passes every argument on to SQLQUERY unchanged.
    return SQLQUERY(oCnx, cTabla, aFields, cCondition, cOrder, cJoin, lNum_Emp, nDistinct, cGroup,
                    lMulti);
}
