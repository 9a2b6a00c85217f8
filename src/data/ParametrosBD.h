#pragma once

#include <string>

// What a connection needs to know: the five settings of config.ini with their meaning, or
// a complete ODBC connection string that is used as it stands.
struct ParametrosBD {
    std::string
        servidor;     // a folder (embedded engine) or a SQL Server: host, host\instance, host,port
    std::string base; // the database; empty or "master" means the server's catalogue
    std::string usuario; // SQL Server log-in, used unless `integrada`
    std::string clave;
    bool integrada = true;           // integrated (Windows) log-on
    std::string odbc;                // when not empty, the ODBC connection string to use instead
    std::string controlador;         // the ODBC driver; empty: the platform's usual one
    bool confiarCertificado = false; // trust a server certificate of the server's own making

    // Reads a connection string, either an ADO one ("Provider=SQLOLEDB;Server=...;database=...;
    // uid=...;pwd=..." or "...;Trusted_Connection=yes") or an ODBC one (with DRIVER= or DSN=),
    // which is then kept whole in `odbc`. Values may be enclosed in braces.
    static ParametrosBD DesdeCadena(const std::string& cadena);
};
