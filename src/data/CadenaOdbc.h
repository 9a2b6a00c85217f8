#pragma once

#include "data/ParametrosBD.h"

#include <string>

// The ODBC connection string for the SQL Server that the settings name. Every value reaches
// the server exactly as written in config.ini.
class CadenaOdbc {
public:
    // Seconds a log-in may take before the driver gives up on a server that does not answer.
    static constexpr int kEsperaLogin = 10;

    // The driver `p.controlador` names, or the platform's (ControladorPorOmision); `servidor`
    // as host, host\instance or host,port; integrated log-on or the log-in name and password;
    // with FreeTDS a login timeout so that a server that does not answer fails within seconds,
    // with another driver the server's own certificate trusted when `p.confiarCertificado`.
    // A complete ODBC string in `p.odbc` is used as it stands. Throws ErrorBD("Open", ...) in
    // Spanish when a value cannot be carried to the driver.
    static std::string De(const ParametrosBD& p);
    // "SQL Server" on Windows (it comes with the system), "FreeTDS" elsewhere.
    static std::string ControladorPorOmision();
    static bool EsFreeTds(const std::string& controlador);
    // A value as it must stand in the connection string, or false when the driver cannot
    // take it. FreeTDS reads a braced value up to the first "}" that ends the string or comes
    // before ";", and keeps every other "}" as it is (it does not undo a doubled one); other
    // drivers follow ODBC's rule, a "}" inside braces doubled.
    static bool Escribe(const std::string& valor, bool freetds, std::string& escrito);
};
