#pragma once

#include "data/Enlace.h"

#include <memory>
#include <string>
#include <vector>

// A connection through ODBC: to Microsoft SQL Server (FreeTDS on Linux, the SQL Server
// driver on Windows), or to whatever a complete ODBC connection string names. Statements go
// to the server as they stand, each text as one batch. A query's rows are all read when it
// opens, so that the connection is free again at once (SQL Server serves one open result per
// connection). Transactions use the driver's own interface (autocommit off, then the end of
// the transaction), never statement text.
//
// It speaks the ODBC API itself rather than through SOCI, whose ODBC backend connects with
// the narrow call (FreeTDS then changes accented log-on values), prepares every statement
// (a prepared call on the server, where a transaction cannot begin or end) and reads varchar
// columns through the driver's code page conversion (which loses bytes that Windows clients
// store).
class EnlaceOdbc final : public Enlace {
public:
    // Connects; throws ErrorBD("Open", the driver's message) on failure.
    explicit EnlaceOdbc(const std::string& cadenaOdbc);
    ~EnlaceOdbc() override;

    std::unique_ptr<Cursor> Consulta(const std::string& sql) override;
    std::unique_ptr<Cursor> Consulta(const std::string& sql,
                                     const std::vector<Valor>& parametros) override;
    bool Vigente() const override { return vigente_; }
    void Comienza() override;
    void Confirma() override;
    void Deshace() noexcept override;
    bool EnTransaccion() const override;

protected:
    // The statements as one batch, a line each.
    void EnviaLote(std::span<const std::string> sentencias) override;
    // Sent as one batch.
    void EjecutaTexto(const std::string& sql) override;
    std::unique_ptr<Cursor> ConsultaConHora(const std::string& sql,
                                            const std::vector<Valor>& parametros) override;

private:
    std::unique_ptr<Cursor> Abre(const std::string& sql, const std::vector<Valor>& parametros,
                                 bool conHora);

    class Datos;
    std::unique_ptr<Datos> d_;
    bool vigente_ = true;

    // Throws ErrorBD(operacion, the driver's message) for the last failure on an ODBC handle
    // of kind `tipoHandle`; a lost link is marked so the pool opens a new one.
    [[noreturn]] void Falla(const char* operacion, short tipoHandle, void* handle);
};
