#pragma once

#include "data/Cursor.h"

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
    // A query that must only read (a report file's): the engine makes sure that nothing it
    // might do takes effect. This one runs it inside a transaction that is always rolled
    // back, so that even a write hidden in a function call is undone; an engine that can tell
    // a writing statement before it runs refuses it instead. Throws ErrorBD("Open", ...).
    virtual std::unique_ptr<Cursor> ConsultaLectura(const std::string& sql,
                                                    const std::vector<Valor>& parametros);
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
