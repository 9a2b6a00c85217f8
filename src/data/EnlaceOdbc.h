#pragma once

#include "Enlace.h"
#include "ParametrosBD.h"

#include <memory>
#include <string>
#include <vector>

// A connection through ODBC: to Microsoft SQL Server (FreeTDS on Linux, the SQL Server
// driver on Windows), or to whatever a complete ODBC connection string names. Statements go
// to the server as they stand. A query's rows are all read when it opens, so that the
// connection is free again at once (SQL Server serves one open result per connection).
class EnlaceOdbc final : public Enlace {
public:
    // Connects; throws ErrorBD("Open", the driver's message) on failure.
    explicit EnlaceOdbc(const std::string& cadenaOdbc);
    ~EnlaceOdbc() override;

    void Ejecuta(const std::string& sql) override;
    std::unique_ptr<Cursor> Consulta(const std::string& sql) override;
    std::unique_ptr<Cursor> Consulta(const std::string& sql,
                                     const std::vector<Valor>& parametros) override;
    bool Vigente() const override { return vigente_; }

    // The ODBC connection string for the SQL Server that the settings name: `servidor` as
    // host, host\instance or host,port; integrated log-on or the log-in name and password;
    // a login timeout so that a server that does not answer fails within seconds.
    static std::string Cadena(const ParametrosBD& p);
    // A value as it must stand in an ODBC connection string: enclosed in braces (a closing
    // brace doubled) when it holds a character that would end or alter it.
    static std::string Llave(const std::string& valor);

private:
    class Datos;
    std::unique_ptr<Datos> d_;
    bool vigente_ = true;
};
