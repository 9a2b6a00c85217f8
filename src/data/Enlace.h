#pragma once

#include "data/Cursor.h"

#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <vector>

// One physical connection to a database. Connection objects borrow it from the pool, so
// many of them (and their record sets) may use one link at the same time.
class Enlace : public std::enable_shared_from_this<Enlace> {
public:
    // Most statements one batch carries: SQL Server takes far more, but a refusal is found
    // sooner and the request stays a reasonable size.
    static constexpr std::size_t kSentenciasPorLote = 1000;

    virtual ~Enlace() = default;
    // Runs one statement that returns no rows, as one request; throws ErrorBD("Execute", ...)
    // on failure.
    void Ejecuta(const std::string& sql);
    // Runs statements that return no rows, each text unchanged, in as few requests as the
    // engine allows (kSentenciasPorLote a request). Stops at the first refusal and throws
    // ErrorBD("Execute", ...) with its reason; the statements before it have run, so the
    // caller makes the whole one transaction.
    void EjecutaLote(const std::vector<std::string>& sentencias);
    // Runs one query; throws ErrorBD("Open", ...) on failure.
    virtual std::unique_ptr<Cursor> Consulta(const std::string& sql) = 0;
    // Runs one query whose "?" markers take `parametros` in order. The engine binds them, so
    // no value ever becomes part of the statement's text. Throws ErrorBD("Open", ...).
    virtual std::unique_ptr<Cursor> Consulta(const std::string& sql,
                                             const std::vector<Valor>& parametros) = 0;
    // A query that must only read (a report file's): the engine makes sure that nothing it
    // might do takes effect. This one runs it inside a transaction that is always rolled
    // back, so that even a write hidden in a function call is undone; an engine that can tell
    // a writing statement before it runs refuses it instead. Its date-time values keep their
    // time of day, which reports print; the other queries give the date alone, as the
    // screens expect. Throws ErrorBD("Open", ...).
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

    // Requests sent to the database and answered (round trips) by every link since the
    // program started: each statement or batch run, each query opened, each transaction
    // begun or ended. A query's rows come in its answer.
    static long Viajes();
    // Statements and queries those requests carried (a batch carries several).
    static long Sentencias();
    // A wait added to every round trip from now on, to see how the program would do on a
    // slower network than the one it runs on (the benchmarks). Zero: none.
    static void RetrasoPorViaje(std::chrono::microseconds retraso);

protected:
    // Counts one round trip carrying `sentencias` statements (and waits the set delay); the
    // engines call it for each request.
    static void Viaja(long sentencias = 1);
    // One request with several statements; by default the engine runs them in turn.
    virtual void EnviaLote(std::span<const std::string> sentencias);
    // Runs a statement text (one or more statements) that returns no rows, without counting
    // a round trip; throws ErrorBD("Execute", ...) on failure.
    virtual void EjecutaTexto(const std::string& sql) = 0;

    // Consulta with markers, the time of day of date-time values kept.
    virtual std::unique_ptr<Cursor> ConsultaConHora(const std::string& sql,
                                                    const std::vector<Valor>& parametros) = 0;
};
