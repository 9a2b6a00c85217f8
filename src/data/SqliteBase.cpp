/*
 * Collects helpers for the embedded engine. Clasifica maps a column's declared type text to a
 * reading strategy and an ADO type code, using exact names first and then substring fallbacks.
 * Mensaje turns an SQLite result code into a Spanish message for the causes a user can act on.
 * Mayusculas upper-cases text for the comparisons.
 */
#include "data/SqliteBase.h"

#include "data/Campo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

using namespace sqlite_api;

std::string SqliteBase::Mayusculas(std::string s) {
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

SqliteBase::Clase SqliteBase::Clasifica(const char* declarado, int& ancho) {
    ancho = 0;
    // A column with no declared type, such as a computed expression, is read dynamically with ADO
    // code 0.
    if (declarado == nullptr) {
        return {Lectura::Dinamico, 0};
    }
    std::string tipo = Mayusculas(declarado);
    const auto abre = tipo.find('(');
    if (abre != std::string::npos) {
        // The width is the number right after '('. "NVARCHAR(50)" gives 50 and type "NVARCHAR".
        // "DECIMAL(10,2)" gives 10, because atoi stops at the comma. "VARCHAR(MAX)" gives 0.
        ancho = std::atoi(tipo.c_str() + abre + 1);
        tipo.erase(abre);
    }
    // Blanks left before the '(' are cut, so "CHAR (10)" matches "CHAR". Leading blanks are not
    // trimmed.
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
    // Fallbacks after the exact names: any type name containing INT, such as "UNSIGNED BIG INT",
    // reads as a 4-byte integer.
    if (tipo.find("INT") != std::string::npos) {
        return {Lectura::Entero, adInteger};
    }
    // Names such as "VARYING CHARACTER" or "LONGTEXT" land here and read as variable text.
    if (tipo.find("CHAR") != std::string::npos || tipo.find("TEXT") != std::string::npos) {
        return {Lectura::Texto, adVarChar};
    }
    // Anything else, BLOB for instance, matches none of the rules above and is read dynamically.
    return {Lectura::Dinamico, 0};
}

std::string SqliteBase::Mensaje(sqlite3* db, int rc, const std::string& base) {
    // Masking with 0xFF reduces an extended result code to its primary code, so variants such as
    // SQLITE_BUSY_SNAPSHOT reach the same cases.
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        // The wait quoted to the user is kEsperaSegundos, the same constant the class publishes
        // for how long a statement waits.
        return "La base de datos \"" + base + "\" está bloqueada por otro programa; se esperó " +
               std::to_string(kEsperaSegundos) +
               " segundos sin que la liberara. Intente de nuevo más tarde.";
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return "El archivo de la base de datos \"" + base + "\" no es una base de datos válida.";
    case SQLITE_READONLY:
    // Failing to open the file is reported together with permission errors, as a matter of file
    // and folder rights.
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return "No se puede escribir en la base de datos \"" + base +
               "\": revise los permisos del archivo y de su carpeta.";
    default:
        // For other codes, the connection's latest message is used when there is a connection, and
        // otherwise the generic text for the code. sqlite3_errmsg reflects the most recent call on
        // db, so this must run before any other call on it.
        return db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    }
}
