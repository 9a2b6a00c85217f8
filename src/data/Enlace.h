#pragma once

#include "Cursor.h"

#include <memory>
#include <string>
#include <vector>

// One physical connection to a database. Connection objects borrow it from the pool, so
// many of them (and their record sets) may use one link at the same time.
class Enlace : public std::enable_shared_from_this<Enlace> {
public:
    virtual ~Enlace() = default;
    // Runs one statement that returns no rows; throws ErrorBD("Execute", ...) on failure.
    virtual void Ejecuta(const std::string& sql) = 0;
    // Runs one query; throws ErrorBD("Open", ...) on failure.
    virtual std::unique_ptr<Cursor> Consulta(const std::string& sql) = 0;
    // Runs one query whose "?" markers take `parametros` in order. The engine binds them, so
    // no value ever becomes part of the statement's text. Throws ErrorBD("Open", ...).
    virtual std::unique_ptr<Cursor> Consulta(const std::string& sql,
                                             const std::vector<Valor>& parametros) = 0;
    // False once the link is known to be broken, so the pool makes a new one.
    virtual bool Vigente() const { return true; }

    // A transaction through the engine's own interface, never as statement text (a server
    // refuses a change of its transaction count inside a prepared call). Comienza and
    // Confirma throw ErrorBD("BeginTrans" / "CommitTrans", ...) on failure; Deshace never
    // throws, and afterwards the link is back in autocommit mode whatever happened.
    virtual void Comienza() = 0;
    virtual void Confirma() = 0;
    virtual void Deshace() noexcept = 0;
    // True while a transaction is open on the link.
    virtual bool EnTransaccion() const = 0;
};
